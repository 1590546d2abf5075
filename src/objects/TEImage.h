#pragma once

#include "objects/TGGraphicControl.h"
#include "platform/picture/StoredGraphic.h"

#include <QPointer>
#include <optional>

// A picture on the envelope: a bitmap or a metafile (documents may also hold an icon).
// On screen at zoom 1.0 it is drawn at its natural size in the top-left corner or stretched
// to the object; at any other zoom and on paper it always fills the object.
class TEImage : public TGGraphicControl {
    Q_OBJECT
public:
    explicit TEImage(QWidget *parent = nullptr);
    QString ClassName() const override { return QStringLiteral("TEImage"); }

    // None when the object holds no picture.
    const std::optional<StoredGraphic> &Picture() const { return picture_; }
    void SetPicture(const std::optional<StoredGraphic> &picture);
    // Turning Stretch or AutoSize on turns the other off, except while a reader fills in
    // stored values: those are taken as stored, so a document reads back as it was written.
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    // Sizes an auto-sized object to its picture and decides whether the panel need paint
    // the background under it.
    void PictureChanged();
    // Whether the object covers all of its area, so the panel paints nothing under it.
    bool Opaque() const;

    // Takes a picture from the clip-art browser, which starts in the folder the object's
    // picture was last taken from, else in the program's clip art.
    void LoadImageFromDisk();

    void UpdateMenuChecks() override;
    void PrintOnReport(TBaseReport &report, double xOffset, double yOffset) override;

protected:
    void BuildObjectMenu(QMenu &menu) override;
    void Paint(QPainter &painter) override;

private:
    bool HasPicture() const { return picture_ && !picture_->IsEmpty(); }

    std::optional<StoredGraphic> picture_;
    // Where picture_ was loaded from in this session; documents keep no file names.
    QString pictureFolder_;
    bool stretch_ = true;
    bool autoSize_ = false;
    QPointer<QAction> stretchItem_;
    QPointer<QAction> autoSizeItem_;
};
