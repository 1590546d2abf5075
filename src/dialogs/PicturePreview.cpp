/*
 * Keeps a picture with two display settings; the setters store the new value and ask for a
 * repaint, and paintEvent draws from what is stored.
 */
#include "dialogs/PicturePreview.h"

#include <QPainter>

PicturePreview::PicturePreview(QWidget *parent) : QWidget(parent) {}

void PicturePreview::SetPicture(const std::optional<StoredGraphic> &picture)
{
    picture_ = picture;
    FitToPicture();
    update();
}

void PicturePreview::SetStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void PicturePreview::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitToPicture();
    update();
}

QSize PicturePreview::NaturalSize() const
{
    return picture_ ? picture_->NaturalSize() : QSize();
}

void PicturePreview::FitToPicture()
{
    const QSize natural = NaturalSize();
    // Without a picture the view keeps its size, and turning AutoSize off does not bring an
    // earlier size back.
    if (autoSize_ && !natural.isEmpty())
        resize(natural);
}

void PicturePreview::paintEvent(QPaintEvent *)
{
    if (!picture_)
        return;
    QPainter painter(this);
    picture_->Draw(painter, stretch_ ? QRectF(rect()) : QRectF(QPointF(0, 0), QSizeF(NaturalSize())));
}
