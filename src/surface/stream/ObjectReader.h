#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class QWidget;
class StreamClasses;
class TGGraphicControl;
class ValueReader;

// Reads a list of root records, creating each object as the newest child of the parent.
// Every object is flagged as loading while its properties are read; once the whole list
// has been read, or reading has failed, each complete object has its flag cleared and runs
// ObjectLoaded, in reading order. An object whose record fails part-way is deleted; those
// before it stay with the parent, unless memory ran out: then every object read is deleted
// and the error is StreamError::OutOfMemory. Errors inside a property record read
// "Error reading <object>.<path>: <cause>".
class ObjectReader {
public:
    ObjectReader(ValueReader &values, const StreamClasses &classes);

    // Gives each object its name from the name stored with it; by default the stored one.
    std::function<QString(const QString &storedName)> NameHandler;
    // Runs right after each object has been read, before any of them is told it is loaded.
    std::function<void(TGGraphicControl &object)> ObjectRead;

    QList<TGGraphicControl *> ReadObjectList(QWidget *parent);

private:
    TGGraphicControl *ReadRootObject(QWidget *parent);

    ValueReader &values_;
    const StreamClasses &classes_;
};

// The name handler of documents, the clipboard and cloning: "Component" with the first
// number from 0 to 1000 that is not taken, without regard to case; the stored name when all
// of them are. Nothing else gets named while a list is read, so the names taken before it
// and those given since are all it needs to know, and one read stays linear.
class ComponentNamer {
public:
    explicit ComponentNamer(const QStringList &takenNames);
    // Taken: the names of the scope and of everything it holds.
    static ComponentNamer Within(const QObject &scope);
    QString operator()(const QString &storedName);

private:
    QSet<QString> taken_;
    int next_ = 0;
};
