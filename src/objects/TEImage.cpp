/*
 * Draws one picture on a design panel, prints it on a report and lets the user replace it through
 * the clip-art browser. PictureChanged brings the picture and the AutoSize option together: it
 * resizes the object and records whether the background under it can be left out. Paint then works
 * from the same values, while printing goes by the object's inch rectangle and ignores both sizing
 * options.
 */
#include "objects/TEImage.h"

#include "objects/ObjectDialogs.h"
#include "platform/gdi/GdiCanvas.h"
#include "platform/system/ProgramPaths.h"
#include "platform/widgets/Messages.h"
#include "report/TBaseReport.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>

TEImage::TEImage(QWidget *parent) : TGGraphicControl(parent)
{
    resize(105, 105);
}

void TEImage::SetPicture(const std::optional<StoredGraphic> &picture)
{
    picture_ = picture;
    PictureChanged();
}

void TEImage::SetStretch(bool stretch)
{
    const bool changed = stretch != stretch_;
    stretch_ = stretch;
    if (Loading())
        return;
    // The nested call passes false, so it never calls back here and the two setters cannot loop.
    // It runs even when stretch_ was already true, which settles a document stored with both
    // options on.
    if (stretch)
        SetAutoSize(false);
    if (stretchItem_)
        stretchItem_->setChecked(stretch_);
    update();
    // A stored property: the document must know it changed.
    if (changed)
        NotifyChanged();
}

void TEImage::SetAutoSize(bool autoSize)
{
    const bool changed = autoSize != autoSize_;
    autoSize_ = autoSize;
    if (Loading())
        return;
    if (autoSize)
        SetStretch(false);
    if (autoSizeItem_)
        autoSizeItem_->setChecked(autoSize_);
    PictureChanged();
    if (changed)
        NotifyChanged();
}

void TEImage::PictureChanged()
{
    const QSize natural = HasPicture() ? picture_->NaturalSize() : QSize();
    // Resizing comes first because the opacity test compares natural with size(). An auto-sized
    // bitmap of 200 by 100 makes the object 200 by 100 and, without an alpha channel, counts as
    // opaque.
    if (autoSize_ && !natural.isEmpty())
        SetBounds(Left(), Top(), natural.width(), natural.height());
    // The panel leaves out the background only under a bitmap that covers every pixel.
    const bool opaque = HasPicture() && picture_->GraphicKind() == StoredGraphic::Kind::Bitmap
                     && natural == size() && !picture_->Image().hasAlphaChannel();
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    update();
}

bool TEImage::Opaque() const
{
    return testAttribute(Qt::WA_OpaquePaintEvent);
}

void TEImage::Paint(QPainter &painter)
{
    const bool unzoomed = ObjectZoom() == 1.0f;
    const QSize natural = HasPicture() ? picture_->NaturalSize() : QSize();
    // SetAutoSize returns before sizing while a document loads, so a paint at zoom 1.0 may have to
    // catch up here. Other zooms are left out because natural is in unzoomed pixels.
    if (unzoomed && autoSize_ && !natural.isEmpty() && natural != size())
        SetBounds(Left(), Top(), natural.width(), natural.height());

    if (HasPicture()) {
        const QRect target = stretch_ || !unzoomed ? QRect(0, 0, Width(), Height()) : QRect(QPoint(0, 0), natural);
        if (picture_->GraphicKind() == StoredGraphic::Kind::Icon)
            picture_->Draw(painter, QRect(target.topLeft(), natural));
        else
            picture_->Draw(painter, target);
    } else {
        GdiCanvas canvas(painter);
        canvas.Rectangle(0, 0, Width(), Height());
    }
    TGGraphicControl::Paint(painter);
}

void TEImage::PrintOnReport(TBaseReport &report, double xOffset, double yOffset)
{
    if (!HasPicture() || picture_->GraphicKind() == StoredGraphic::Kind::Icon)
        return;
    const InchBounds place = InchRect(xOffset, yOffset);
    if (picture_->GraphicKind() == StoredGraphic::Kind::Bitmap) {
        report.DrawBitmap(picture_->Image(), place.left, place.top, place.right, place.bottom);
        return;
    }
    QPicture metafile = picture_->ToPicture();
    report.StretchGraphic(report.InchRectToDevice(place.left, place.top, place.right, place.bottom), metafile);
}

void TEImage::LoadImageFromDisk()
{
    // The browser walks the folders by moving the current directory.
    const QString startFolder = QDir::currentPath();
    ImageBrowserChoice choice;
    // The process's current folder says nothing to the user; the picture's own folder or
    // the clip art does.
    choice.startFolder = !pictureFolder_.isEmpty() && QFileInfo(pictureFolder_).isDir() ? pictureFolder_ : ClipArtFolder();
    choice.stretch = stretch_;
    choice.autoSize = autoSize_;
    ObjectDialogs *dialogs = Dialogs();
    if (dialogs && dialogs->BrowseImage(choice) && !choice.fileName.isEmpty()) {
        if (choice.picture && !choice.picture->IsEmpty()) {
            // Set directly instead of through the setters, so PictureChanged runs once, with the
            // picture and both options in place.
            picture_ = choice.picture;
            pictureFolder_ = QFileInfo(choice.fileName).absolutePath();
            stretch_ = choice.stretch;
            autoSize_ = choice.autoSize;
            PictureChanged();
            NotifyChanged();
        } else {
            // A chosen file that gave no usable picture clears the old one; pictureFolder_ and
            // both options stay as they were.
            ShowError(tr("Error loading file!"));
            SetPicture(std::nullopt);
            NotifyChanged();
        }
    }
    QDir::setCurrent(startFolder);
}

void TEImage::BuildObjectMenu(QMenu &menu)
{
    TGGraphicControl::BuildObjectMenu(menu);
    menu.addSeparator();
    connect(menu.addAction(tr("Load Image From Disk")), &QAction::triggered, this, &TEImage::LoadImageFromDisk);
    menu.addSeparator();
    stretchItem_ = menu.addAction(tr("Stretch to Fit"));
    stretchItem_->setCheckable(true);
    // The stored value is toggled and the setter then sets the tick from it; setChecked does not
    // emit triggered, so this does not run again.
    connect(stretchItem_, &QAction::triggered, this, [this]() { SetStretch(!stretch_); });
    autoSizeItem_ = menu.addAction(tr("AutoSize"));
    autoSizeItem_->setCheckable(true);
    connect(autoSizeItem_, &QAction::triggered, this, [this]() { SetAutoSize(!autoSize_); });
}

void TEImage::UpdateMenuChecks()
{
    // A QPointer turns null when its action is deleted, so the checks cover a menu not yet built
    // and one already gone.
    if (stretchItem_)
        stretchItem_->setChecked(stretch_);
    if (autoSizeItem_)
        autoSizeItem_->setChecked(autoSize_);
}
