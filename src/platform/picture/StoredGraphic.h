#pragma once

#include "platform/system/ScreenMetrics.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QPicture>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

class QPainter;
struct PictureDataRead;

// One graphic as documents keep it: "TBitmap" (a complete .BMP file), "TMetafile" (an
// enhanced metafile, or a Windows metafile behind its 22-byte placeable header) or "TIcon"
// (the bytes of an .ICO file). The stored bytes are kept exactly as read, so a document
// read and written again is byte for byte the same. Copies share their decoded form.
class StoredGraphic {
public:
    enum class Kind { Bitmap, Metafile, Icon };

    // Reads a "Picture.Data" block (the bytes after its length).
    static PictureDataRead FromPictureData(QByteArrayView block);
    // The block as documents store it: the class name as a short string, then the data.
    QByteArray PictureData() const;

    // A .BMP file, kept as it is.
    static StoredGraphic FromBitmapFile(const QByteArray &bmp);
    // Any picture, stored as a bitmap file (transparent parts laid over white).
    static StoredGraphic FromImage(const QImage &image);
    // An enhanced or Windows metafile; a plain Windows metafile gets its placeable header.
    // Nothing when the bytes are no metafile.
    static std::optional<StoredGraphic> FromMetafileFile(QByteArrayView bytes);
    // An .ICO file, kept as it is.
    static StoredGraphic FromIconFile(const QByteArray &ico);

    Kind GraphicKind() const { return kind_; }
    QString ClassName() const;
    // The .BMP file, the metafile (with any placeable header) or the .ICO file.
    QByteArrayView FileBytes() const;

    // Nothing to draw: no data, or data that cannot be decoded (the bytes are kept).
    bool IsEmpty() const { return NaturalSize().isEmpty(); }
    // Pixels; a metafile's frame measured at the given resolution.
    QSize NaturalSize(int pixelsPerInch = ScreenPixelsPerInch()) const;
    // A bitmap's or an icon's pixels (for an icon, the image of its natural size); null
    // for metafiles and for data that cannot be decoded.
    QImage Image() const;

    // Stretched into `target`: bitmaps and icons scaled, metafiles played as vectors, on
    // any painter (screen, printer, PDF).
    void Draw(QPainter &painter, const QRectF &target) const;
    // The graphic recorded at its natural size; the picture's bounding rectangle is that
    // size, so stretching it fills a rectangle as Draw does.
    QPicture ToPicture() const;

private:
    struct Decoded;

    StoredGraphic(Kind kind, QByteArray stored, qsizetype fileOffset);
    const Decoded &Decode() const;

    Kind kind_ = Kind::Bitmap;
    QByteArray stored_;  // the class's data exactly as documents hold it
    qsizetype fileOffset_ = 0;  // where the file's bytes start within stored_
    qsizetype fileLength_ = 0;
    std::shared_ptr<Decoded> decoded_;
};

struct PictureDataRead {
    std::optional<StoredGraphic> graphic;
    bool unknownClass = false;  // a class of graphic other than the three: no error
    QString error;              // the block is cut short; empty when it was read
};
