#include "objects/TGSymbolLabel.h"

#include "objects/DesignSurface.h"
#include "objects/ObjectDialogs.h"
#include "objects/TextObjectParts.h"
#include "platform/gdi/GdiText.h"
#include "platform/system/Windows1252.h"

#include <QCoreApplication>
#include <QMenu>
#include <algorithm>

namespace {

// How far the three passes spread along one axis.
int Spread(int shadow, int highlight)
{
    // The main text sits at 0, so 0 takes part in both extremes: shadow 3 and highlight -2 spread
    // 5, while 3 and 2 spread 3.
    return std::max({0, shadow, highlight}) - std::min({0, shadow, highlight});
}

}  // namespace

// Looks at the first character alone. U+F05B gives 0x5B, that is 91, the same code as a plain "[".
int SymbolCode(const QString &caption)
{
    if (caption.isEmpty())
        return -1;
    const char16_t unit = caption.at(0).unicode();
    // Symbol fonts' own encoding puts the codes at U+F020..U+F0FF; text decoded as Latin-1
    // holds 0x80..0x9F as control characters.
    if (unit >= 0xF020 && unit <= 0xF0FF)
        return unit - 0xF000;
    if (unit >= 0x80 && unit < 0xA0)
        return unit;
    const int code = Windows1252Byte(caption.at(0));
    return code >= 32 ? code : -1;
}

QString SymbolCaption(int code)
{
    return QString(Windows1252Char(uchar(code)));
}

TGSymbolLabel::TGSymbolLabel(QWidget *parent) : TGBaseLabel(parent)
{
    StoredFont font = Font();
    font.name = QStringLiteral("WingDings");
    font.SetPointSize(24);
    SetFont(font);
    SetCaption(QStringLiteral("["));
}

// Deliberately empty, so a font handed to the object from outside leaves the symbol's font as it
// was.
void TGSymbolLabel::SetObjectFont(const StoredFont &) {}

void TGSymbolLabel::ObjectLoaded()
{
    TGBaseLabel::ObjectLoaded();
    // Fitted to its glyph on the screen, stored as it was read.
    const PixelsOnly fit(*this, true);
    UpdateLayout();
    BoundsChanged();
}

void TGSymbolLabel::BuildObjectMenu(QMenu &menu)
{
    TGBaseLabel::BuildObjectMenu(menu);
    // The captions as the text menu shows them.
    const QStringList dropped{TGBaseLabel::tr("Font"), QCoreApplication::translate("TextObject", "Alignment"),
                              TGBaseLabel::tr("Angle")};
    // actions() returns its list by value, so deleting entries does not disturb the loop.
    for (QAction *item : menu.actions()) {
        if (!dropped.contains(item->text()) && item->data().toInt() != kTextItemTag)
            continue;
        // A submenu owns its menu entry, so deleting the submenu removes both; deleting just the
        // entry would leave the submenu behind.
        if (QMenu *submenu = item->menu())
            delete submenu;
        else
            delete item;
    }
    menu.addSeparator();
    connect(menu.addAction(tr("Symbol Selector")), &QAction::triggered, this, &TGSymbolLabel::ChooseSymbol);
}

void TGSymbolLabel::BoundsChanged()
{
    TGBaseLabel::BoundsChanged();
    FitToGlyph();
}

void TGSymbolLabel::Paint(QPainter &painter)
{
    // A new font or new effects leave the layout stale without moving the bounds.
    if (LayoutStale()) {
        const PixelsOnly fit(*this, LayoutFollowsZoom());
        FitToGlyph();
    }
    TGBaseLabel::Paint(painter);
}

void TGSymbolLabel::FitToGlyph()
{
    // Without a surface, or while loading, there is nothing to fit yet; ObjectLoaded triggers the
    // fit afterwards. fitting_ cuts off re-entry through BoundsChanged while the size is being
    // set.
    if (fitting_ || Loading() || !Surface())
        return;
    fitting_ = true;
    const QFont font = CanvasFont();
    const TextMetrics metrics = MeasureFont(font);
    const int glyphWidth = TextWidth(font, Caption());
    const int glyphHeight = metrics.Height();
    const QPoint shadow = TurnedOffset(ShadowOffset(), Angle());
    const QPoint highlight = TurnedOffset(HighlightOffset(), Angle());
    const bool upright = Angle() == 90 || Angle() == 270;
    // A tenth is added around the glyph: 40 becomes 44. Turned by 90 or 270 degrees, the text's
    // width and height swap roles, and the offsets are already turned to page axes.
    int width = int((upright ? glyphHeight : glyphWidth) * 1.1) + Spread(shadow.x(), highlight.x());
    int height = int((upright ? glyphWidth : glyphHeight) * 1.1) + Spread(shadow.y(), highlight.y());

    // The text layout keeps the line between its thickness and 1.2 times that; a fit
    // outside those bounds would be undone at the next repaint and redone after it.
    const int lineHeight = metrics.Height() + metrics.internalLeading + metrics.externalLeading;
    // With a line height of 40, shadow y 2 and highlight y -1 the thickness is 43, so the fit may
    // range from 43 to 51.
    const int thickness = lineHeight + ShadowOffset().y() - HighlightOffset().y();
    const int textWidth = TextWidth(font, Caption() + QLatin1Char(' '));
    if (upright) {
        width = std::clamp(width, thickness, std::max(thickness, int(1.2 * thickness)));
        height = std::clamp(height, 5, std::max(5, int(1.2 * textWidth)));
    } else {
        height = std::clamp(height, thickness, std::max(thickness, int(1.2 * thickness)));
        width = std::clamp(width, 6, std::max(6, Angle() == 180 ? 2 * textWidth : width));
    }

    if (width != Width())
        SetWidth(width);
    if (height != Height())
        SetHeight(height);
    fitting_ = false;
    if (DesignSurface *surface = Surface())
        surface->PostFitSelection();
}

void TGSymbolLabel::ChooseSymbol()
{
    StoredFont font = Font();
    // The picker counts from code 32: "[" is 91 and gives 59. A caption without a symbol gives
    // -33, which the range test below rejects if it comes back unchanged.
    int index = SymbolCode(Caption()) - 32;
    ObjectDialogs *dialogs = Dialogs();
    if (!dialogs || !dialogs->PickSymbol(font, index))
        return;
    SetFont(font);
    if (index >= 0 && index < 224)
        SetCaption(SymbolCaption(index + 32));
    // A new font or caption need not move the bounds, so the refit is requested explicitly.
    BoundsChanged();
    update();
}
