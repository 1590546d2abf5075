#include "merge/SourceText.h"

#include "platform/system/Windows1252.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace {

// Text has no NUL characters, so NUL bytes tell UTF-16 without its mark: the high bytes of
// ASCII letters, digits, commas and line breaks, at odd offsets in little-endian order and
// at even ones in big-endian order. The opening stretch is enough to tell; a stray NUL in
// eight-bit text, or NULs on both sides alike as in binary data, are not.
std::optional<QStringConverter::Encoding> UnmarkedUtf16(const QByteArray &bytes)
{
    constexpr qsizetype kSampleBytes = 4096;
    const qsizetype sample = std::min(bytes.size(), kSampleBytes);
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

}  // namespace

QString DecodeSourceText(const QByteArray &bytes)
{
    // Spreadsheets save "Unicode text" as UTF-16 with its byte order mark; some tools leave
    // the mark out.
    auto utf16 = QStringConverter::encodingForData(bytes);
    if (utf16 == QStringConverter::Utf8)
        utf16.reset();
    else if (!utf16)
        utf16 = UnmarkedUtf16(bytes);
    if (utf16) {
        QStringDecoder decoder(*utf16);
        QString text = decoder(bytes);
        ReplaceLoneSurrogates(text);
        return text;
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
