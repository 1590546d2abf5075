#include "merge/SourceText.h"

#include "platform/system/Windows1252.h"

#include <QIODevice>
#include <QStringDecoder>

namespace {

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
    // Spreadsheets save "Unicode text" as UTF-16 with its byte order mark.
    if (const auto marked = QStringConverter::encodingForData(bytes);
        marked && *marked != QStringConverter::Utf8) {
        QStringDecoder decoder(*marked);
        return decoder(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        text = FromWindows1252(bytes);
    } else if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    return text;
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
            // The mark is told by up to four bytes, which a pipe may give one at a time.
            QByteArray more;
            while (bytes.size() < 4 && ReadPiece(device, more))
                bytes.append(more);
            first = false;
            if (const auto marked = QStringConverter::encodingForData(bytes); marked && *marked != QStringConverter::Utf8) {
                encoding.marked = marked;
                break;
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
        if (!ReadPiece(device_, bytes_))
            return false;
        text_ = decoder_ ? (*decoder_)(bytes_) : FromWindows1252(bytes_);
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
