#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QObject;
class QWidget;
class TGGraphicControl;

// Cut, copy, paste and clone through the object stream: a list of root records without the
// envelope list, in the private clipboard file or in memory. Objects are written at the
// geometry they have on screen. Objects read are the newest children of the panel, named
// "Component" with the first number free within the owner. Errors are StreamError; objects
// read before one stay on the panel.
class TGLabelObjectFiler {
public:
    explicit TGLabelObjectFiler(QObject *owner);

    // Nothing is written, and the file stays as it was, when nothing is selected.
    void SaveSelection(const QList<TGGraphicControl *> &selection, const QString &fileName);
    void SaveObject(const TGGraphicControl &object, const QString &fileName);
    // Each object comes 15 pixels right of and below where it was copied; nothing happens
    // when there is no file.
    QList<TGGraphicControl *> LoadObjects(QWidget *panel, const QString &fileName);
    // The copy has the object's geometry, stored bounds and zoom.
    TGGraphicControl *CloneObject(const TGGraphicControl &object, QWidget *panel);

private:
    // Each object read is moved by the offset right and down.
    QList<TGGraphicControl *> ReadObjects(const QByteArray &bytes, QWidget *panel, int offset);

    QObject *owner_;
};
