/*
 * Turns a caption into the states of the 65 bars and gives the measures for drawing them. Encode
 * drops the separators, has Validate judge the digits, hands them to zint and reads the bars back
 * from zint's module rows. A refusal by Validate or by zint comes back as text in the error field,
 * with the bars still at their initial state. BoxInches and Span work only from the header's
 * constants.
 */
#include "barcode/IntelligentMail.h"

#include <QCoreApplication>
#include <memory>
#include <zint.h>

namespace IntelligentMail {

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("IntelligentMail", text);
}

bool IsSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('-');
}

// The reason the digits make no barcode, or nothing.
QString Validate(const QString &caption, const QString &digits)
{
    // Only ASCII digits pass, because Encode later converts them with toLatin1, which cannot carry
    // the digits of other scripts.
    for (const QChar c : caption) {
        if (!IsSeparator(c) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return Tr("The barcode may hold only digits, spaces and hyphens; it holds \"%1\".").arg(c);
    }
    if (digits.isEmpty())
        return Tr("The barcode holds no digits: it needs a 20-digit tracking code and a routing code of "
                  "0, 5, 9 or 11 digits.");
    if (digits.size() < kTrackingDigits)
        return Tr("The tracking code needs 20 digits; the barcode holds only %1.").arg(digits.size());
    // 25 digits leave a routing code of 5 and 31 leave 11; 26 leave 6, which is refused.
    const qsizetype routing = digits.size() - kTrackingDigits;
    if (routing != 0 && routing != 5 && routing != 9 && routing != 11)
        return Tr("The routing code (ZIP Code) must have 0, 5, 9 or 11 digits; it has %1.").arg(routing);
    // Index 1 exists here, since anything shorter than 20 digits has already returned.
    if (digits[1] > QLatin1Char('4'))
        return Tr("The second digit of the barcode identifier must be 0 to 4; it is %1.").arg(digits[1]);
    return {};
}

// Column 10, for example, is bit 2 of byte 1.
bool ModuleSet(const zint_symbol &symbol, int row, int column)
{
    // zint packs each row's modules eight to a byte, the first in the lowest bit.
    return (symbol.encoded_data[row][column >> 3] >> (column & 7)) & 1;
}

}  // namespace

Encoding Encode(const QString &caption)
{
    Encoding encoding;
    // A value-initialised Bar is zero, which is none of the enumerators, so the array is filled
    // before any early return.
    encoding.bars.fill(Bar::Tracker);
    for (const QChar c : caption) {
        if (!IsSeparator(c))
            encoding.digits += c;
    }
    encoding.error = Validate(caption, encoding.digits);
    if (!encoding.Valid())
        return encoding;

    // zint takes the routing code after a hyphen: 25 digits become 20, a hyphen and 5.
    QByteArray data = encoding.digits.left(kTrackingDigits).toLatin1();
    if (encoding.digits.size() > kTrackingDigits)
        data += '-' + encoding.digits.mid(kTrackingDigits).toLatin1();
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    if (!symbol) {
        encoding.error = Tr("Out of memory");
        return encoding;
    }
    symbol->symbology = BARCODE_USPS_IMAIL;
    // A status below ZINT_ERROR is only a warning and is accepted. The shape is checked too,
    // because the loop reads rows 0 and 2 at even columns up to 128.
    const int status = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char *>(data.constData()),
                                       int(data.size()));
    // Three rows (ascenders, tracker, descenders), each bar followed by a space.
    if (status >= ZINT_ERROR || symbol->rows != 3 || symbol->width != 2 * kBarCount - 1) {
        encoding.error = Tr("The barcode cannot be encoded: %1").arg(QString::fromLatin1(symbol->errtxt));
        return encoding;
    }
    for (int bar = 0; bar < kBarCount; ++bar) {
        const bool up = ModuleSet(*symbol, 0, 2 * bar);
        const bool down = ModuleSet(*symbol, 2, 2 * bar);
        encoding.bars[std::size_t(bar)] = up && down ? Bar::Full : up ? Bar::Ascender : down ? Bar::Descender : Bar::Tracker;
    }
    return encoding;
}

QString BarString(const std::array<Bar, kBarCount> &bars)
{
    QString letters;
    letters.reserve(kBarCount);
    for (const Bar bar : bars)
        letters += QLatin1Char(char(bar));
    return letters;
}

QSizeF BoxInches()
{
    // 64 pitches of 1/22 inch plus 0.020 come to about 2.929 inches.
    return {(kBarCount - 1) * kBarPitch + kBarWidth, kFullBarHeight};
}

BarSpan Span(Bar bar)
{
    // The extender is (0.145 - 0.048) / 2 = 0.0485 inch, so an ascender spans 0.0485 to 0.145 and
    // a descender 0 to 0.0965.
    const double trackerBottom = kExtenderHeight;
    const double trackerTop = kExtenderHeight + kTrackerHeight;
    switch (bar) {
    case Bar::Full: return {0, kFullBarHeight};
    case Bar::Ascender: return {trackerBottom, kFullBarHeight};
    case Bar::Descender: return {0, trackerTop};
    case Bar::Tracker: break;
    }
    return {trackerBottom, trackerTop};
}

}  // namespace IntelligentMail
