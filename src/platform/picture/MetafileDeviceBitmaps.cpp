/*
 * Draws bitmaps under GDI raster operation codes. DrawBitmap sends codes that need no source to
 * PatBlt and turns the rest into a composition mode for Blit, which maps image pixels to the
 * painter. Where the device lacks raster operations, an ANDed bitmap is held in pendingMask_. A
 * picture then ORed or XORed onto the same place is merged with it into one image with
 * transparency; otherwise FlushPendingMask draws the mask as an ordinary bitmap before later
 * bitmaps go down.
 */
#include "platform/picture/MetafileDevice.h"

#include <QPaintEngine>

namespace {

// The source must have no zero side, which Blit checks first. With a source 10 wide at 0 and a
// destination at 100 with width -20, pixel 3 lands at 94.
QTransform SourceToDest(const QRectF &source, const QRectF &dest)
{
    // Opposite signs of the two widths (or heights) mirror the picture, as in GDI.
    QTransform map;
    map.translate(dest.x(), dest.y());
    map.scale(dest.width() / source.width(), dest.height() / source.height());
    map.translate(-source.x(), -source.y());
    return map;
}

QImage Inverted(const QImage &image)
{
    QImage copy = image.convertToFormat(QImage::Format_RGB32);
    copy.invertPixels();
    return copy;
}

// The transparent-bitmap idiom: AND with a mask that is white where the picture is
// transparent, then OR (or XOR) the picture, which is black there.
QImage MaskedPicture(const QImage &mask, const QRectF &maskSource, const QImage &picture, const QRectF &pictureSource)
{
    // Only the part of the picture inside its image is kept, so the result's pixel (0, 0) is that
    // part's corner, and DrawBitmap has to shift the source to match.
    const QRect pictureRect = pictureSource.toAlignedRect() & picture.rect();
    QImage result = picture.copy(pictureRect).convertToFormat(QImage::Format_ARGB32);
    // The mask may differ in size from the picture; repeating its pixels keeps its edges hard. The
    // pixel loop relies on both images having 32-bit pixels.
    const QImage scaledMask = mask.copy(maskSource.toAlignedRect() & mask.rect())
                                  .scaled(result.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                  .convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        QRgb *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        const QRgb *in = reinterpret_cast<const QRgb *>(scaledMask.constScanLine(y));
        // White in the mask (255) gives alpha 0 and black gives 255, so the picture shows only
        // where the mask was black.
        for (int x = 0; x < result.width(); ++x)
            out[x] = qRgba(qRed(out[x]), qGreen(out[x]), qBlue(out[x]), 255 - qGray(in[x]));
    }
    return result;
}

}  // namespace

void MetafileDevice::Blit(const QImage &image, const QRectF &source, const QRectF &dest, const QTransform &logical,
                          QPainter::CompositionMode mode)
{
    if (source.width() == 0 || source.height() == 0 || dest.width() == 0 || dest.height() == 0)
        return;
    // Only pixels that exist are drawn, but the transform still uses the whole source, so they
    // land in their proper place: for an image 100 wide, a source of 0 to 200 onto 0 to 400 fills
    // 0 to 200.
    const QRectF inside = source.normalized() & QRectF(image.rect());
    if (inside.isEmpty())
        return;
    const QTransform transform = SourceToDest(source, dest) * logical * base_;
    if (!IsUsableTransform(transform))
        return;
    painter_.setWorldTransform(transform);
    painter_.setCompositionMode(mode);
    // GDI enlarges by repeating pixels unless asked to halftone; reducing smoothly only
    // keeps detail that dropping rows would lose.
    const QRectF onDevice = transform.mapRect(inside);
    const bool reducing = onDevice.width() < inside.width() || onDevice.height() < inside.height();
    // Bitwise modes get unsmoothed pixels, since blended values would combine into colours found
    // in neither bitmap.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform,
                           mode == QPainter::CompositionMode_SourceOver && (reducing || state_.stretchMode == gdi::kStretchHalftone));
    painter_.drawImage(inside.topLeft(), image, inside);
    // Mode and hint go back to the defaults that other drawing on this painter expects.
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void MetafileDevice::FlushPendingMask()
{
    if (!pendingMask_)
        return;
    // The mask is copied and cleared before drawing, so it goes out once. Its stored transform is
    // used because the records may have changed the mapping since.
    const PendingMask mask = *pendingMask_;
    pendingMask_.reset();
    // Alone, ANDing onto white paper leaves the bitmap itself.
    Blit(mask.image, mask.source, mask.dest, mask.logicalToTarget, QPainter::CompositionMode_SourceOver);
}

void MetafileDevice::DrawBitmap(const QImage &image, const QRectF &source, const QRectF &dest, quint32 rop)
{
    // These codes are handled before the null check, so they work without an image.
    switch (rop) {
    case gdi::kBlackness:
    case gdi::kWhiteness:
    case gdi::kDstInvert:
    case gdi::kPatCopy:
    case gdi::kPatInvert:
    case 0x00AA0029:
        PatBlt(dest, rop);
        return;
    default: break;
    }
    if (image.isNull())
        return;
    const QTransform logical = LogicalToTarget();
    const bool raster = HasRasterOperations();
    if (!raster) {
        if (rop == gdi::kSrcAnd) {
            // Only one mask can wait, so an earlier one is drawn first.
            FlushPendingMask();
            pendingMask_ = PendingMask{image, source, dest, logical};
            return;
        }
        // Destination and mapping must both match the mask's; a picture going elsewhere is not its
        // partner.
        if ((rop == gdi::kSrcPaint || rop == gdi::kSrcInvert) && pendingMask_ && pendingMask_->dest == dest
            && pendingMask_->logicalToTarget == logical) {
            const QImage combined = MaskedPicture(pendingMask_->image, pendingMask_->source, image, source);
            pendingMask_.reset();
            const QRectF inside = source.normalized() & QRectF(image.rect());
            // The combined picture starts at the source's corner that lies inside the image.
            QRectF mapped = source;
            // For a source from 20 to 60 in the image, the combined picture holds those pixels as
            // 0 to 40, and the shift by -20 follows.
            mapped.translate(-inside.topLeft());
            Blit(combined, mapped, dest, logical, QPainter::CompositionMode_SourceOver);
            return;
        }
    }
    // Whatever was held back must reach the painter before this bitmap, or the drawing order would
    // change.
    FlushPendingMask();
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    QImage picture = image;
    switch (rop) {
    case gdi::kNotSrcCopy: picture = Inverted(image); break;
    case gdi::kSrcAnd: mode = QPainter::RasterOp_SourceAndDestination; break;
    case gdi::kSrcPaint:
        if (!raster)
            return;  // ORing onto white paper leaves white
        mode = QPainter::RasterOp_SourceOrDestination;
        break;
    case gdi::kSrcInvert:
        // XOR with white paper gives the inverse of the picture.
        if (!raster)
            picture = Inverted(image);
        else
            mode = QPainter::RasterOp_SourceXorDestination;
        break;
    case gdi::kSrcErase: mode = QPainter::RasterOp_SourceAndNotDestination; break;
    case gdi::kNotSrcErase: mode = QPainter::RasterOp_NotSourceAndNotDestination; break;
    case gdi::kMergePaint:
        if (!raster)
            return;
        mode = QPainter::RasterOp_NotSourceOrDestination;
        break;
    default: break;
    }
    if (!raster)
        mode = QPainter::CompositionMode_SourceOver;
    // Bitwise modes work on colour bits, so alpha is dropped first.
    if (mode != QPainter::CompositionMode_SourceOver)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    Blit(picture, source, dest, logical, mode);
}
