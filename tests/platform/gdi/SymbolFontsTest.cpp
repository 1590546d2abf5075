/*
 * Checks how codes of symbol fonts are turned into Unicode characters and a font that can draw
 * them. The mapping table is read from the source tree and each row is resolved and looked up in
 * the installed fonts, so the outcome depends on the machine's fonts. Further tests cover font
 * names, text decoded in different ways, and the position of drawn and turned text.
 */
#include "PictureTestSupport.h"

#include "platform/gdi/SymbolFonts.h"

#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QRawFont>
#include <gtest/gtest.h>
#include <iostream>

namespace {

struct Row {
    QString font;
    uchar code;
    char32_t unicode;
};

// A file that cannot be opened gives an empty list, which the caller's check of the row count
// turns into a failure.
QList<Row> TableRows()
{
    QList<Row> rows;
    QFile file(QStringLiteral(STAMPWELL_SOURCE_DIR "/resources/symbol-fonts.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    // The first line holds no mapping and is skipped.
    file.readLine();
    while (!file.atEnd()) {
        // The second field is the code in hexadecimal. The third has two characters in front of
        // its hexadecimal digits, which mid(2) drops. Lines with fewer than three fields are
        // passed over.
        const QList<QByteArray> fields = file.readLine().trimmed().split('\t');
        if (fields.size() >= 3)
            rows.append(Row{QString::fromLatin1(fields[0]), uchar(fields[1].toUInt(nullptr, 16)),
                            char32_t(fields[2].mid(2).toUInt(nullptr, 16))});
    }
    return rows;
}

// Qt quietly substitutes another font for a missing family and borrows missing glyphs from others.
// Comparing the family name rules out the first and NoFontMerging the second, so true means that
// this very font has the character.
bool Draws(const QString &family, char32_t character)
{
    QFont font(family);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(font);
    return raw.isValid() && raw.familyName() == family && raw.supportsCharacter(uint(character));
}

// Every code the table maps draws as its equivalent in an installed font that has it.
TEST(SymbolFonts, EveryMappedCodeDrawsInAnInstalledFont)
{
    const QList<Row> rows = TableRows();
    // Fixes the size of the table, so lost or unreadable rows cannot pass as full coverage; it
    // also keeps the division below from having a zero divisor.
    ASSERT_EQ(rows.size(), 1059);
    int drawn = 0;
    // Gaps are collected instead of stopping at the first, so one run names all of them.
    QStringList missing;
    for (const Row &row : rows) {
        const SymbolGlyph glyph = ResolveSymbol(row.font, row.code);
        ASSERT_TRUE(glyph.substituted) << row.font.toStdString();
        if (glyph.text == QString::fromUcs4(&row.unicode, 1) && Draws(glyph.family, row.unicode))
            ++drawn;
        else
            missing.append(QStringLiteral("%1 %2").arg(row.font).arg(row.code, 2, 16, QLatin1Char('0')));
    }
    const double coverage = double(drawn) / rows.size();
    ::testing::Test::RecordProperty("coverage", QString::number(coverage, 'f', 4).toStdString());
    std::cout << "symbol codes drawn: " << drawn << " of " << rows.size() << "\n";
    EXPECT_EQ(coverage, 1.0) << missing.join(QStringLiteral(", ")).toStdString();
}

struct Known {
    const char *font;
    uchar code;
    char32_t unicode;
};

TEST(SymbolFonts, DocumentFontNamesFindTheirTableWhateverTheirCase)
{
    const Known known[] = {
        {"WingDings", 0x5B, U'\u262F'},   {"Wingdings", 0x4A, U'\u263A'},     {"wingdings 2", 0x50, U'\U0001F5F8'},
        {"Wingdings 3", 0xD5, U'\U0001F864'}, {"Webdings", 0xFC, U'\U0001F30D'}, {"Symbol", 0x61, U'\u03B1'},
        {"SYMBOL", 0x44, U'\u0394'},
    };
    for (const Known &k : known) {
        const SymbolGlyph glyph = ResolveSymbol(QString::fromLatin1(k.font), k.code);
        EXPECT_TRUE(glyph.substituted) << k.font;
        // Characters above U+FFFF, such as U+1F5F8, take two QChars; fromUcs4 builds that pair, so
        // whole strings are compared.
        EXPECT_EQ(glyph.text, QString::fromUcs4(&k.unicode, 1)) << k.font << " " << int(k.code);
    }
    // Wingdings has no equivalent for its last code: nothing is drawn rather than a wrong sign.
    EXPECT_TRUE(ResolveSymbol(QStringLiteral("Wingdings"), 0xFF).text.isEmpty());
}

TEST(SymbolFonts, OrdinaryFontsDrawTheirOwnCharacters)
{
    EXPECT_FALSE(IsSubstitutedSymbolFont(QStringLiteral("DejaVu Sans")));
    // The same code, 0x4A, becomes a smiling face in Wingdings; in an ordinary font it must stay
    // the letter J.
    const SymbolGlyph glyph = ResolveSymbol(QStringLiteral("DejaVu Sans"), 'J');
    EXPECT_FALSE(glyph.substituted);
    EXPECT_EQ(glyph.text, QStringLiteral("J"));
    EXPECT_EQ(glyph.family, QStringLiteral("DejaVu Sans"));
}

TEST(SymbolFonts, TextFromDocumentsMapsWhicheverWayItWasDecoded)
{
    QString symbolText;
    for (const SymbolRun &run : ResolveSymbolText(QStringLiteral("Symbol"), QStringLiteral("abc")))
        symbolText += run.text;
    // Symbol assigns c to chi, U+03C7, and not to gamma, so the result is not simply the Greek
    // alphabet in order.
    EXPECT_EQ(symbolText, QStringLiteral("\u03B1\u03B2\u03C7"));

    // Code 0x80 read through the code page is the euro sign; in the font's own private
    // range it is U+F080; raw, it is U+0080.
    const QString zero = ResolveSymbol(QStringLiteral("Wingdings"), 0x80).text;
    for (const QString &text : {QStringLiteral("\u20AC"), QStringLiteral("\uF080"), QStringLiteral("\u0080")}) {
        const QList<SymbolRun> runs = ResolveSymbolText(QStringLiteral("Wingdings"), text);
        ASSERT_EQ(runs.size(), 1);
        EXPECT_EQ(runs[0].text, zero);
    }
}

TEST(SymbolFonts, SubstitutedRunsNeverFallBackToAnotherFont)
{
    for (const SymbolRun &run : ResolveSymbolText(QStringLiteral("Webdings"), QStringLiteral("\xFC"))) {
        const QFont font = RunFont(QFont(QStringLiteral("Webdings")), run);
        // QFont holds the family that was asked for, QFontInfo the one that was actually matched;
        // they agree only if the run's family is installed.
        EXPECT_EQ(QFontInfo(font).family(), run.family);
        EXPECT_TRUE(font.styleStrategy() & QFont::NoFontMerging);
    }
}

// Three equal glyphs make the text clearly wider than high, so its direction can be read from the
// shape of the ink.
QImage DrawnText(double escapement)
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    QFont font(QStringLiteral("Wingdings"));
    font.setPixelSize(40);
    DrawFontText(painter, QPointF(150, 150), QStringLiteral("JJJ"), font, escapement);
    painter.end();
    return image;
}

TEST(SymbolFonts, TextTurnsCounterClockwiseAboutItsTopLeftCorner)
{
    const QRect level = InkBounds(DrawnText(0));
    // The text starts at 150; one pixel is allowed for soft edges.
    EXPECT_GE(level.left(), 149);
    EXPECT_GE(level.top(), 149);
    EXPECT_GT(level.width(), level.height());

    // Turned by 90 degrees the text climbs from the same corner: its ink stays to the right of the
    // origin and above it, and the former width becomes the height, within 3 pixels for rounding.
    const QRect upright = InkBounds(DrawnText(90));
    EXPECT_GE(upright.left(), 149);
    EXPECT_LE(upright.bottom(), 151);
    EXPECT_GT(upright.height(), upright.width());
    EXPECT_NEAR(upright.height(), level.width(), 3);

    QFont font(QStringLiteral("Wingdings"));
    font.setPixelSize(40);
    EXPECT_GE(FontTextSize(QStringLiteral("JJJ"), font).width(), level.width());
}

}  // namespace
