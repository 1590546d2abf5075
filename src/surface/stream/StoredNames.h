#pragma once

#include "objects/ObjectTypes.h"
#include "platform/gdi/GdiStyles.h"
#include "platform/gdi/StoredColor.h"
#include "platform/gdi/StoredFont.h"

#include <QLatin1String>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

// The names documents give to enumeration values, in ordinal order, letter for letter.
template <typename Enum>
struct StoredEnumNames;

template <>
struct StoredEnumNames<TAlignment> {
    static constexpr std::array<const char *, 3> names{"taLeftJustify", "taRightJustify", "taCenter"};
};
template <>
struct StoredEnumNames<THighlightDirection> {
    static constexpr std::array<const char *, 6> names{"hdNone", "hdright", "hdLeft", "hdUpRight", "hdUpLeft", "hdUp"};
};
template <>
struct StoredEnumNames<TShadowDirection> {
    static constexpr std::array<const char *, 6> names{"sdNone", "sdRight", "sdLeft", "sdDownRight", "sdDownLeft", "sdDown"};
};
template <>
struct StoredEnumNames<TLabelBorderStyle> {
    static constexpr std::array<const char *, 2> names{"bsNone", "bsSingle"};
};
template <>
struct StoredEnumNames<TShapeType> {
    static constexpr std::array<const char *, 6> names{"stRectangle", "stSquare", "stRoundRect",
                                                       "stRoundSquare", "stEllipse", "stCircle"};
};
template <>
struct StoredEnumNames<TLineStyle> {
    static constexpr std::array<const char *, 4> names{"stHorizontal", "stVertical", "stAngleSlopingUp",
                                                       "stAngleSlopingDown"};
};
template <>
struct StoredEnumNames<TPenStyle> {
    static constexpr std::array<const char *, 7> names{"psSolid", "psDash", "psDot", "psDashDot",
                                                       "psDashDotDot", "psClear", "psInsideFrame"};
};
template <>
struct StoredEnumNames<TPenMode> {
    static constexpr std::array<const char *, 16> names{
        "pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot", "pmMaskPenNot",
        "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor", "pmNotXor"};
};
template <>
struct StoredEnumNames<TBrushStyle> {
    static constexpr std::array<const char *, 8> names{"bsSolid", "bsClear", "bsHorizontal", "bsVertical",
                                                       "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"};
};
template <>
struct StoredEnumNames<TFontPitch> {
    static constexpr std::array<const char *, 3> names{"fpDefault", "fpVariable", "fpFixed"};
};

// The name of a value; empty for a value outside its type.
template <typename Enum>
QLatin1String StoredName(Enum value)
{
    const auto &names = StoredEnumNames<Enum>::names;
    const auto ordinal = static_cast<std::size_t>(value);
    return ordinal < names.size() ? QLatin1String(names[ordinal]) : QLatin1String();
}

// Case-insensitive, as documents are read; nothing for a name the type does not have.
template <typename Enum>
std::optional<Enum> EnumFromStoredName(QStringView name)
{
    const auto &names = StoredEnumNames<Enum>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return static_cast<Enum>(i);
    return std::nullopt;
}

// Colours that documents store by name; any other value is stored as its number.
std::optional<QLatin1String> StoredColorName(TColor color);
std::optional<TColor> ColorFromStoredName(QStringView name);

// StoredFont::style bits and the set member names, in ascending order.
QStringList FontStyleMembers(int style);
// Names that are not font styles are ignored, as in documents.
int FontStyleFromMembers(const QStringList &members);
