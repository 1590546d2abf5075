/*
 * Turns the bytes of a PCX picture into a QImage. DecodePcx reads the header, settles on one of
 * five pixel layouts, checks the sizes before it allocates, and builds a palette where the layout
 * needs one. It then has RunReader unpack one scan line at a time and converts that line to
 * pixels. RunReader carries an unfinished run from line to line, so the lines must be filled in
 * order, starting at the end of the header. A failure at any step gives a null image, not a partly
 * filled one.
 */
#include "platform/picture/PcxDecoder.h"

#include "platform/picture/ByteReader.h"
#include "platform/picture/ImageLimits.h"

#include <QList>
#include <array>

namespace {

constexpr int kHeaderBytes = 128;
// The count of a run has six bits, so one code yields at most 63 bytes.
constexpr int kLongestRun = 63;

constexpr std::array<QRgb, 16> kEgaPalette = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

// Unpacks the run-length coded scan lines one at a time; a run may carry over a line end.
class RunReader {
public:
    RunReader(ByteReader &in, bool compressed) : in_(in), compressed_(compressed) {}

    // Fills the whole line, all planes included, or returns false when the input runs out.
    bool Fill(QByteArray &line)
    {
        for (qsizetype i = 0; i < line.size();) {
            // Uncompressed data needs no state between lines: the whole line is copied in the
            // first pass.
            if (!compressed_) {
                const QByteArrayView raw = in_.Bytes(line.size());
                if (in_.Failed())
                    return false;
                std::copy(raw.begin(), raw.end(), line.begin());
                return true;
            }
            if (pending_ == 0) {
                const int code = in_.U8();
                // Both top bits set mark a count with the value in the next byte: C5 20 gives 0x20
                // five times. Lower bytes stand for themselves, so a value of 0xC0 or more has to
                // be written as a run, if only of one. A count of zero writes nothing and the loop
                // reads the next code.
                if ((code & 0xC0) == 0xC0) {
                    pending_ = code & 0x3F;
                    value_ = char(in_.U8());
                } else {
                    pending_ = 1;
                    value_ = char(code);
                }
                if (in_.Failed())
                    return false;
            }
            // What does not fit stays pending: a run of 10 with 4 bytes left in the line writes 4
            // and leaves 6 for the next call.
            const qsizetype take = std::min<qsizetype>(pending_, line.size() - i);
            std::fill_n(line.begin() + i, take, value_);
            i += take;
            pending_ -= int(take);
        }
        return true;
    }

private:
    ByteReader &in_;
    bool compressed_;
    int pending_ = 0;
    char value_ = 0;
};

QList<QRgb> HeaderPalette(QByteArrayView header, int version)
{
    QList<QRgb> colors;
    bool allBlack = true;
    for (int i = 0; i < 16; ++i) {
        const QRgb color = qRgb(uchar(header[16 + 3 * i]), uchar(header[17 + 3 * i]), uchar(header[18 + 3 * i]));
        // qRgb sets the alpha byte, so it is masked off before the test for black.
        allBlack = allBlack && (color & 0xFFFFFF) == 0;
        colors.append(color);
    }
    // Version 3 files carry no palette; others sometimes leave it empty too.
    if (version == 3 || allBlack)
        colors = QList<QRgb>(kEgaPalette.begin(), kEgaPalette.end());
    return colors;
}

}  // namespace

QImage DecodePcx(QByteArrayView data)
{
    ByteReader in(data);
    const int manufacturer = in.U8();
    const int version = in.U8();
    const int encoding = in.U8();
    const int bitsPerPixel = in.U8();
    const int xMin = in.U16();
    const int yMin = in.U16();
    const int xMax = in.U16();
    const int yMax = in.U16();
    // Skips the resolution, the 16-colour palette from byte 16 and one more byte; HeaderPalette
    // picks the colours out later.
    in.Seek(65);
    const int planes = in.U8();
    const int bytesPerLine = in.U16();
    if (in.Failed() || data.size() < kHeaderBytes || manufacturer != 0x0A || encoding > 1
        || (version != 0 && version != 2 && version != 3 && version != 4 && version != 5))
        return {};
    // The corners are inclusive: 0 to 319 is 320 pixels wide.
    const int width = xMax - xMin + 1;
    const int height = yMax - yMin + 1;
    if (!ImageSizeAcceptable(width, height))
        return {};

    enum class Layout { Mono, Packed, Planar, Rgb, Rgba } layout;
    if (bitsPerPixel == 1 && planes == 1)
        layout = Layout::Mono;
    else if ((bitsPerPixel == 2 || bitsPerPixel == 4 || bitsPerPixel == 8) && planes == 1)
        layout = Layout::Packed;
    else if (bitsPerPixel == 1 && planes >= 2 && planes <= 4)
        layout = Layout::Planar;
    else if (bitsPerPixel == 8 && planes == 3)
        layout = Layout::Rgb;
    else if (bitsPerPixel == 8 && planes == 4)
        layout = Layout::Rgba;
    else
        return {};
    // Each plane's line must hold the full width, which keeps the indexing below within the line:
    // 10 pixels of 1 bit need 2 bytes. Longer lines are fine, as the padding is never looked at.
    if (qint64(bytesPerLine) * 8 < qint64(width) * bitsPerPixel)
        return {};
    // Refuse before allocating: the scan lines must fit the limits, and the file must hold
    // enough runs to fill them.
    const qint64 lineBytes = qint64(bytesPerLine) * planes;
    const qint64 totalBytes = lineBytes * height;
    const qint64 available = data.size() - kHeaderBytes;
    // With runs, 1000 bytes of data can fill no more than 63000, so a larger claim cannot be true.
    if (totalBytes > kMaxImagePixels * 4 || available * (encoding ? kLongestRun : 1) < totalBytes)
        return {};

    QList<QRgb> palette;
    if (layout == Layout::Packed && bitsPerPixel == 8) {
        // 769 is the marker byte plus 256 colours of three bytes, counted from the end of the
        // file. Without the marker the indexes are shown as shades of grey.
        if (data.size() >= kHeaderBytes + 769 && data[data.size() - 769] == 0x0C) {
            const QByteArrayView entries = data.last(768);
            for (int i = 0; i < 256; ++i)
                palette.append(qRgb(uchar(entries[3 * i]), uchar(entries[3 * i + 1]), uchar(entries[3 * i + 2])));
        } else {
            for (int i = 0; i < 256; ++i)
                palette.append(qRgb(i, i, i));
        }
    } else if (layout == Layout::Mono) {
        palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    } else if (layout != Layout::Rgb && layout != Layout::Rgba) {
        palette = HeaderPalette(data.first(kHeaderBytes), version);
    }

    QImage image(width, height, layout == Layout::Rgba ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    in.Seek(kHeaderBytes);
    RunReader runs(in, encoding == 1);
    QByteArray line(lineBytes, '\0');
    // The planes of a line follow one another, bytesPerLine apart.
    const auto bytes = [&](int plane) { return reinterpret_cast<const uchar *>(line.constData()) + plane * bytesPerLine; };
    for (int y = 0; y < height; ++y) {
        if (!runs.Fill(line))
            return {};
        QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            switch (layout) {
            case Layout::Mono:
            case Layout::Planar: {
                int index = 0;
                // Plane 0 gives the lowest bit of the index, and the leftmost pixel is the top bit
                // of its byte. Bits 1, 0, 1 from planes 0 to 2 make index 5.
                for (int plane = 0; plane < planes; ++plane)
                    index |= ((bytes(plane)[x / 8] >> (7 - x % 8)) & 1) << plane;
                out[x] = palette.value(index, qRgb(0, 0, 0));
                break;
            }
            case Layout::Packed: {
                const int perByte = 8 / bitsPerPixel;
                // The leftmost pixel has the highest bits. At 2 bits, x = 5 is the second pixel of
                // byte 1, and the shift is 8 - 2 * 2 = 4.
                const int shift = 8 - bitsPerPixel * (x % perByte + 1);
                const int index = (bytes(0)[x / perByte] >> shift) & ((1 << bitsPerPixel) - 1);
                out[x] = palette.value(index, qRgb(0, 0, 0));
                break;
            }
            case Layout::Rgb: out[x] = qRgb(bytes(0)[x], bytes(1)[x], bytes(2)[x]); break;
            case Layout::Rgba: out[x] = qRgba(bytes(0)[x], bytes(1)[x], bytes(2)[x], bytes(3)[x]); break;
            }
        }
    }
    return image;
}
