#include "merge/SourceText.h"

#include "platform/system/Windows1252.h"

#include <QBuffer>
#include <QIODevice>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace {

// Text has no NUL characters, so NUL bytes tell UTF-16 without its mark: the high bytes of
// ASCII letters, digits, commas and line breaks, at odd offsets in little-endian order and
// at even ones in big-endian order. The opening stretch is enough to tell; a stray NUL in
// eight-bit text, or NULs on both sides alike as in binary data, are not.
constexpr qsizetype kUtf16SampleBytes = 4096;

std::optional<QStringConverter::Encoding> UnmarkedUtf16(const QByteArray &bytes)
{
    const qsizetype sample = std::min(bytes.size(), kUtf16SampleBytes);
    qsizetype evenNuls = 0;
    qsizetype oddNuls = 0;
    for (qsizetype at = 0; at < sample; ++at) {
        if (bytes.at(at) == '\0')
            ++(at % 2 == 0 ? evenNuls : oddNuls);
    }
    const qsizetype high = std::max(evenNuls, oddNuls);
    const qsizetype low = std::min(evenNuls, oddNuls);
    if (high == 0 || high * 8 < sample / 2 || low * 2 >= high)
        return std::nullopt;
    return oddNuls > evenNuls ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
}

// UTF-16 that is not well formed keeps its lone surrogates; they are no characters, and the
// readers' patterns match only well-formed text.
void ReplaceLoneSurrogates(QString &text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar unit = text.at(at);
        if (unit.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
            ++at;
        else if (unit.isSurrogate())
            text[at] = QChar::ReplacementCharacter;
    }
}

constexpr qint64 kPieceBytes = 64 * 1024;

// A decoder that can tell whether a character is still waiting for its last bytes, which
// is how a list cut inside a character shows.
class Utf8Decoder : public QStringDecoder {
public:
    Utf8Decoder() : QStringDecoder(QStringDecoder::Utf8) {}
    bool Waiting() const { return state.remainingChars > 0; }
};

bool ReadPiece(QIODevice &device, QByteArray &bytes)
{
    bytes.resize(kPieceBytes);
    const qint64 got = device.read(bytes.data(), kPieceBytes);
    bytes.resize(got > 0 ? qsizetype(got) : 0);
    return got > 0;
}

}  // namespace

QString DecodeSourceText(const QByteArray &bytes)
{
    // Decided and decoded as a streamed list is, so that a text reads the same either way.
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    SourceTextReader reader(device, DetectSourceEncoding(device));
    return reader.ReadAll();
}

SourceEncoding DetectSourceEncoding(QIODevice &device, const std::function<void(qint64)> &progress)
{
    SourceEncoding encoding;
    device.seek(0);
    QByteArray bytes;
    Utf8Decoder utf8;
    bool first = true;
    while (ReadPiece(device, bytes)) {
        if (first) {
            // The mark is told by up to four bytes and UTF-16 without one by its opening
            // stretch, which a pipe may give a few bytes at a time.
            QByteArray more;
            while (bytes.size() < kUtf16SampleBytes && ReadPiece(device, more))
                bytes.append(more);
            first = false;
            if (const auto marked = QStringConverter::encodingForData(bytes); marked && *marked != QStringConverter::Utf8) {
                encoding.marked = marked;
                break;
            }
            if (!QStringConverter::encodingForData(bytes)) {
                // The opening stretch tells UTF-16 without its mark, as for a whole text.
                if (const auto unmarked = UnmarkedUtf16(bytes)) {
                    encoding.marked = unmarked;
                    break;
                }
            }
        }
        // The decoder works only when its result is taken.
        const QString decoded = utf8(bytes);
        if (progress)
            progress(device.pos());
        if (utf8.hasError())
            break;
    }
    encoding.windows1252 = !encoding.marked && (utf8.hasError() || utf8.Waiting());
    device.seek(0);
    return encoding;
}

SourceTextReader::SourceTextReader(QIODevice &device, const SourceEncoding &encoding,
                                   const std::function<void(qint64)> &progress)
    : device_(device), encoding_(encoding), progress_(progress)
{
    device_.seek(0);
    if (encoding_.marked)
        decoder_ = std::make_unique<QStringDecoder>(*encoding_.marked);
    else if (!encoding_.windows1252)
        decoder_ = std::make_unique<QStringDecoder>(QStringDecoder::Utf8);
}

SourceTextReader::~SourceTextReader() = default;

bool SourceTextReader::Fill()
{
    text_.clear();
    position_ = 0;
    // A piece may decode to nothing (a character split over pieces, a mark alone).
    while (text_.isEmpty()) {
        if (!ReadPiece(device_, bytes_)) {
            if (heldBack_.isEmpty())
                return false;
            // A high surrogate at the very end has no partner.
            text_ = QString(QChar::ReplacementCharacter);
            heldBack_.clear();
            return true;
        }
        text_ = heldBack_ + (decoder_ ? (*decoder_)(bytes_) : FromWindows1252(bytes_));
        heldBack_.clear();
        if (encoding_.marked) {
            // A pair split over two pieces is joined before lone surrogates are replaced.
            if (!text_.isEmpty() && text_.back().isHighSurrogate()) {
                heldBack_ = text_.back();
                text_.chop(1);
            }
            ReplaceLoneSurrogates(text_);
        }
        if (!started_ && !text_.isEmpty()) {
            started_ = true;
            // The decoder drops the mark itself; a second one, as some programs write, goes too.
            if (!encoding_.marked && !encoding_.windows1252 && text_.startsWith(QChar(0xFEFF)))
                text_.remove(0, 1);
        }
        if (progress_)
            progress_(device_.pos());
    }
    return true;
}

QString SourceTextReader::ReadAll()
{
    QString text;
    while (!AtEnd()) {
        text.append(QStringView(text_).sliced(position_));
        position_ = text_.size();
    }
    return text;
}

bool SourceTextReader::ReadLine(QString &line)
{
    if (linesDone_)
        return false;
    line.clear();
    while (!AtEnd()) {
        const qsizetype start = position_;
        while (position_ < text_.size() && text_[position_] != u'\n' && text_[position_] != u'\r')
            ++position_;
        line.append(QStringView(text_).sliced(start, position_ - start));
        if (position_ < text_.size()) {
            const QChar brk = text_[position_++];
            if (brk == u'\r' && !AtEnd() && Peek() == u'\n')
                ++position_;
            return true;
        }
    }
    linesDone_ = true;
    return true;
}
