/*
 * Translates colours and font styles between their values and the names documents hold. Both
 * directions scan the same constant tables, so a name written here is understood when read back.
 * Writing uses the table's exact spelling, while reading ignores case. An unknown colour is
 * reported as an empty optional, but an unknown style is passed over.
 */
#include "surface/stream/StoredNames.h"

namespace {

struct NamedColor {
    const char *name;
    TColor color;
};

// The lowest byte is red and the third is blue, so clRed is 0x0000FF. The count must equal the
// number of rows: too large a count still compiles and adds rows with a null name and colour 0.
constexpr std::array<NamedColor, 42> kNamedColors{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clScrollBar", 0x80000000},
    {"clBackground", 0x80000001},
    {"clActiveCaption", 0x80000002},
    {"clInactiveCaption", 0x80000003},
    {"clMenu", 0x80000004},
    {"clWindow", 0x80000005},
    {"clWindowFrame", 0x80000006},
    {"clMenuText", 0x80000007},
    {"clWindowText", 0x80000008},
    {"clCaptionText", 0x80000009},
    {"clActiveBorder", 0x8000000A},
    {"clInactiveBorder", 0x8000000B},
    {"clAppWorkSpace", 0x8000000C},
    {"clHighlight", 0x8000000D},
    {"clHighlightText", 0x8000000E},
    {"clBtnFace", 0x8000000F},
    {"clBtnShadow", 0x80000010},
    {"clGrayText", 0x80000011},
    {"clBtnText", 0x80000012},
    {"clInactiveCaptionText", 0x80000013},
    {"clBtnHighlight", 0x80000014},
    {"cl3DDkShadow", 0x80000015},
    {"cl3DLight", 0x80000016},
    {"clInfoText", 0x80000017},
    {"clInfoBk", 0x80000018},
    {"clNone", 0x1FFFFFFF},
}};

// The position is the bit number in the style value, so reordering these would change the meaning
// of stored fonts.
constexpr std::array<const char *, 4> kFontStyleNames{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};

}  // namespace

std::optional<QLatin1String> StoredColorName(TColor color)
{
    // An exact match on the whole value: 0x80000005 gives clWindow, although clWhite may look the
    // same on screen.
    for (const NamedColor &named : kNamedColors)
        if (named.color == color)
            return QLatin1String(named.name);
    return std::nullopt;
}

std::optional<TColor> ColorFromStoredName(QStringView name)
{
    for (const NamedColor &named : kNamedColors)
        if (name.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.color;
    return std::nullopt;
}

QStringList FontStyleMembers(int style)
{
    QStringList members;
    // Style 5 has bits 0 and 2 set and gives fsBold and fsUnderline; bits above 3 have no name and
    // are dropped.
    for (std::size_t bit = 0; bit < kFontStyleNames.size(); ++bit)
        if (style & (1 << bit))
            members.append(QLatin1String(kFontStyleNames[bit]));
    return members;
}

int FontStyleFromMembers(const QStringList &members)
{
    int style = 0;
    // The order of members does not matter and a repeated one changes nothing, since bits are
    // combined with OR: fsItalic and fsStrikeOut give 2 | 8 = 10.
    for (const QString &member : members)
        for (std::size_t bit = 0; bit < kFontStyleNames.size(); ++bit)
            if (member.compare(QLatin1String(kFontStyleNames[bit]), Qt::CaseInsensitive) == 0)
                style |= 1 << bit;
    return style;
}
