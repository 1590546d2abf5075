#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

class PropertyReader;
class PropertySink;
class QWidget;
class TGGraphicControl;

// What the stream knows of one object kind. The common properties (Tag to Unselectable)
// are the stream's own; a kind adds a walk over its further properties in stored order
// (which the document writer and --dump both use) and a mirrored reader of one of them by
// name. The envelope's kinds make both from one list (PropertyListStreamClass).
struct StreamClass {
    QString name;
    std::function<TGGraphicControl *(QWidget *parent)> create;
    std::function<void(PropertySink &out, const TGGraphicControl &object)> writeProperties;
    // False when the kind has no property of the name being resolved.
    std::function<bool(PropertyReader &in, TGGraphicControl &object)> readProperty;
};

// The kinds a reader can create, found by class name without regard to case.
class StreamClasses {
public:
    // Replaces a kind registered under the same name.
    void Register(const StreamClass &kind);
    const StreamClass *Find(QStringView name) const;

private:
    std::vector<StreamClass> classes_;
};

// The kinds documents, the clipboard and cloning use; the envelope panel registers them.
StreamClasses &RegisteredStreamClasses();
