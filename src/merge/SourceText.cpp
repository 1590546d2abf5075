#include "merge/SourceText.h"

#include "platform/system/Windows1252.h"

#include <QStringDecoder>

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
