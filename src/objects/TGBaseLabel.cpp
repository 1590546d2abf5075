/*
 * Lays out and draws one line of text together with its shadow and highlight copies, and feeds the
 * same drawing to the screen and to a recording for print. Setters store a value and, where it
 * affects placement, mark the layout stale; nothing is measured until UpdateLayout runs from
 * drawing or printing. UpdateLayout turns font, caption, offsets and angle into boxes and start
 * points, and may resize the object on the way. DrawTo then paints from those results, so code
 * that reads sizes or boxes has to let UpdateLayout run first. Two flags steer this: one says the
 * layout is stale, the other that zoom alone made it so.
 */
#include "objects/TGBaseLabel.h"

#include "objects/ObjectDialogs.h"
#include "objects/TextObjectParts.h"
#include "platform/widgets/ColorDialog.h"
#include "platform/widgets/FontDialog.h"
#include "platform/gdi/GdiCanvas.h"
#include "platform/gdi/GdiText.h"

#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <algorithm>

namespace {

GdiRect Moved(GdiRect rect, QPoint by)
{
    return {rect.left + by.x(), rect.top + by.y(), rect.right + by.x(), rect.bottom + by.y()};
}

// Turned text starts at the corner its first letter's top-left lands on.
QPoint StartCorner(const GdiRect &rect, int angle)
{
    // For a box {0, 0, 20, 100} at 90 degrees this gives (0, 100): the text starts at the
    // bottom-left and runs upwards.
    switch (angle) {
    case 90: return {rect.left, rect.bottom};
    case 180: return {rect.right, rect.bottom};
    case 270: return {rect.right, rect.top};
    default: return {rect.left, rect.top};
    }
}

}  // namespace

TGBaseLabel::TGBaseLabel(QWidget *parent) : TGGraphicControl(parent), caption_(QStringLiteral("Text"))
{
    font_.SetPointSize(10);
    resize(142, 33);
}

void TGBaseLabel::Changed(bool notify)
{
    // Loading holds back the change notice but not the repaint, so reading a document does not
    // mark it as edited.
    update();
    if (notify && !Loading())
        NotifyChanged();
}

void TGBaseLabel::SetCaption(const QString &caption)
{
    // An equal value stops here, so setting the same caption again neither discards the layout nor
    // reports a change.
    if (caption == caption_)
        return;
    caption_ = caption;
    // The text width places aligned text; callers refit the object themselves.
    MarkLayoutStale();
    Changed(true);
}

void TGBaseLabel::SetFont(const StoredFont &font)
{
    if (font == font_)
        return;
    font_ = font;
    MarkLayoutStale();
    Changed(true);
}

void TGBaseLabel::SetAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    MarkLayoutStale();
    Changed(true);
}

// A new angle swaps width and height only when the box lies the wrong way for it. A 142 x 33
// object turned to 90 becomes 33 x 142; going on to 270 keeps that box, and returning to 0 swaps
// it back.
void TGBaseLabel::SetAngle(int angle)
{
    if ((angle != 0 && angle != 90 && angle != 180 && angle != 270) || angle == angle_)
        return;
    if (Loading()) {
        // Stored bounds and alignment already belong to the stored angle.
        angle_ = angle;
        MarkLayoutStale();
        return;
    }
    // Both sizes are read before the swap, because SetHeight below overwrites one of them while
    // the other call still needs it.
    const int width = Width();
    const int height = Height();
    angle_ = angle;
    MarkLayoutStale();
    // UpdateLayout applies the alignment to unturned text alone, so turned text is put back to
    // left.
    if (angle != 0)
        SetAlignment(TAlignment::taLeftJustify);
    const bool lying = angle == 0 || angle == 180;
    if ((lying && width < height) || (!lying && height < width)) {
        SetHeight(width);
        SetWidth(height);
    }
    update();
}

// The depth, direction and effect colour setters send no change notice themselves; OpenEffects
// sends one for the whole dialog. Each depth or direction setter goes through UpdateOffsets, which
// rebuilds both offsets.
void TGBaseLabel::SetDepthShadow(int depth)
{
    depthShadow_ = depth;
    UpdateOffsets();
}

void TGBaseLabel::SetDirectionShadow(TShadowDirection direction)
{
    directionShadow_ = direction;
    UpdateOffsets();
}

void TGBaseLabel::SetDepthHighlight(int depth)
{
    depthHighlight_ = depth;
    UpdateOffsets();
}

void TGBaseLabel::SetDirectionHighlight(THighlightDirection direction)
{
    directionHighlight_ = direction;
    UpdateOffsets();
}

void TGBaseLabel::UpdateOffsets()
{
    // Documents may hold any depth; the copies move at most this far, which keeps the
    // layout arithmetic in range and is far beyond any object.
    constexpr int kDeepestDrawnEffect = 1000;
    // The clamp touches the drawn offset, not the stored depth: 5000 with sdDownLeft draws at
    // (-1000, 1000) and still reads back as 5000. A negative depth reverses the direction.
    const int shadow = std::clamp(depthShadow_, -kDeepestDrawnEffect, kDeepestDrawnEffect);
    switch (directionShadow_) {
    case TShadowDirection::sdNone: shadowOffset_ = {0, 0}; break;
    case TShadowDirection::sdRight: shadowOffset_ = {shadow, 0}; break;
    case TShadowDirection::sdLeft: shadowOffset_ = {-shadow, 0}; break;
    case TShadowDirection::sdDownRight: shadowOffset_ = {shadow, shadow}; break;
    case TShadowDirection::sdDownLeft: shadowOffset_ = {-shadow, shadow}; break;
    case TShadowDirection::sdDown: shadowOffset_ = {0, shadow}; break;
    }
    // The highlight's vertical offsets are negated because y grows downwards: depth 2 with
    // hdUpLeft gives (-2, -2).
    const int highlight = std::clamp(depthHighlight_, -kDeepestDrawnEffect, kDeepestDrawnEffect);
    switch (directionHighlight_) {
    case THighlightDirection::hdNone: highlightOffset_ = {0, 0}; break;
    case THighlightDirection::hdright: highlightOffset_ = {highlight, 0}; break;
    case THighlightDirection::hdLeft: highlightOffset_ = {-highlight, 0}; break;
    case THighlightDirection::hdUpRight: highlightOffset_ = {highlight, -highlight}; break;
    case THighlightDirection::hdUpLeft: highlightOffset_ = {-highlight, -highlight}; break;
    case THighlightDirection::hdUp: highlightOffset_ = {0, -highlight}; break;
    }
    MarkLayoutStale();
    update();
}

void TGBaseLabel::SetcolorShadow(TColor color)
{
    colorShadow_ = color;
    update();
}

void TGBaseLabel::SetcolorHighlight(TColor color)
{
    colorHighlight_ = color;
    update();
}

void TGBaseLabel::SetTransparent(bool transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    // The item is null until the menu has been built. setChecked does not emit triggered, so
    // ticking it here cannot call this setter again.
    if (transparentItem_)
        transparentItem_->setChecked(transparent_);
    Changed(true);
}

void TGBaseLabel::SetBackColor(TColor color)
{
    if (color == backColor_)
        return;
    backColor_ = color;
    Changed(true);
}

void TGBaseLabel::SetBorderStyle(TLabelBorderStyle style)
{
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    if (borderItem_)
        borderItem_->setChecked(borderStyle_ == TLabelBorderStyle::bsSingle);
    Changed(true);
}

QFont TGBaseLabel::CanvasFont() const
{
    // Measuring and drawing both take their font from here; with different fonts the boxes would
    // not match the drawn text.
    return ZoomedFont(font_, ObjectZoom());
}

// Fits the bounds first, then places the text box, derives the copies from it, and last applies
// the alignment. Each stage reads the results of the one before, so the order matters.
void TGBaseLabel::UpdateLayout()
{
    if (!layoutStale_)
        return;
    // When zoom alone made the layout stale, the resizing below stays out of the stored bounds.
    // The guard takes the flag's value now, since BoundsChanged may rewrite the flag during the
    // fit.
    const PixelsOnly zoomFit(*this, layoutFollowsZoom_);
    const QFont font = CanvasFont();
    const TextMetrics metrics = MeasureFont(font);
    const int lineHeight = metrics.Height() + metrics.internalLeading + metrics.externalLeading;
    // The trailing space is part of the measured width, so right-aligned text ends one space short
    // of the edge.
    const int textWidth = TextWidth(font, caption_ + QLatin1Char(' '));

    // Room on the left and top for copies that reach that way. A shadow of (-3, 3) and a highlight
    // of (-2, -2) give a margin of (3, 2).
    textMargin_ = {std::max({0, -shadowOffset_.x(), -highlightOffset_.x()}),
                   std::max({0, -shadowOffset_.y(), -highlightOffset_.y()})};
    // A shadow below and a highlight above both thicken the line: with a line height of 20 and the
    // offsets (-3, 3) and (-2, -2) the thickness is 25.
    const int thickness = lineHeight + shadowOffset_.y() - highlightOffset_.y();

    // Lying text has its height held between the thickness and 1.2 times it: for 25, a height of
    // 40 shrinks to 30, 28 stays and 20 grows to 25. The width is left to the user unless it has
    // collapsed to 5 or less, or exceeds twice the text at 180 degrees.
    if (angle_ == 0 || angle_ == 180) {
        if (angle_ == 180 && 2 * textWidth < Width())
            SetWidth(2 * textWidth);
        if (Width() <= 5)
            SetWidth(textWidth);
        if (1.2 * thickness < Height())
            SetHeight(int(1.2 * thickness));
        if (thickness > Height())
            SetHeight(thickness);
    } else {
        // Turned text swaps the roles: height is the length and width the thickness. A length
        // above 1.2 text widths is cut, so 142 becomes 60 for a text 50 wide, while a short one
        // stays unless it is below 5.
        if (1.2 * textWidth < Height())
            SetHeight(int(1.2 * textWidth));
        if (Height() < 5)
            SetHeight(textWidth);
        if (1.2 * thickness < Width())
            SetWidth(int(1.2 * thickness));
        if (thickness > Width())
            SetWidth(thickness);
    }

    // The margins are measured along and across the text, so they trade places when the text is
    // turned.
    const int mx = textMargin_.x();
    const int my = textMargin_.y();
    GdiRect text;
    if (angle_ == 0 || angle_ == 180)
        text = {mx, my, Width(), lineHeight + my};
    else
        text = {my, mx, my + lineHeight, Height() - my};
    // At 90 and 180 degrees the text starts at the bottom or right edge, so the box is shifted
    // towards it. At 270 the start corner is at the top and the box stays.
    if (angle_ == 90)
        text = Moved(text, {0, Height() - (text.Height() + 1) + highlightOffset_.x()});
    else if (angle_ == 180)
        text = Moved(text, {Width() - (text.Width() + 1) - shadowOffset_.y(), 0});
    // The copies are the text box shifted by their turned offsets, so they follow any change made
    // to it above.
    textRect_ = text;
    shadowRect_ = Moved(text, TurnedOffset(shadowOffset_, angle_));
    highlightRect_ = Moved(text, TurnedOffset(highlightOffset_, angle_));

    textOrigin_ = StartCorner(textRect_, angle_);
    shadowOrigin_ = StartCorner(shadowRect_, angle_);
    highlightOrigin_ = StartCorner(highlightRect_, angle_);

    // The start corners already suit left-aligned and turned text. Here x alone is replaced: in a
    // box from 0 to 142 with a text width of 40, centred text starts at 51 and right-aligned text
    // at 102.
    if (angle_ == 0) {
        int x = textRect_.left;
        if (alignment_ == TAlignment::taRightJustify)
            x = textRect_.right - textWidth;
        else if (alignment_ == TAlignment::taCenter)
            x = (textRect_.right - textRect_.left) / 2 - textWidth / 2;
        textOrigin_.setX(x);
        highlightOrigin_.setX(x + highlightOffset_.x());
        shadowOrigin_.setX(x + shadowOffset_.x());
    }
    // Cleared last, because a resize above that reaches BoundsChanged marks the layout stale
    // again.
    layoutStale_ = false;
    layoutFollowsZoom_ = false;
}

void TGBaseLabel::DrawTo(QPainter &canvas)
{
    // This may resize the object, so Width and Height are read for the clip and the background
    // only afterwards.
    UpdateLayout();
    canvas.save();
    // Offsets may reach past the object; paper cuts them off as the screen does.
    canvas.setClipRect(QRect(0, 0, Width(), Height()), Qt::IntersectClip);
    if (!transparent_)
        canvas.fillRect(QRect(0, 0, Width(), Height()), ToQColor(backColor_));

    const QFont font = CanvasFont();
    // A copy with no offset lies exactly under the face and would show only as a tint of its
    // colour in the face's anti-aliased edges.
    if (!shadowOffset_.isNull())
        DrawTextAt(canvas, font, colorShadow_, shadowOrigin_, angle_, caption_, shadowRect_.ToQRect());
    if (!highlightOffset_.isNull())
        DrawTextAt(canvas, font, colorHighlight_, highlightOrigin_, angle_, caption_, highlightRect_.ToQRect());
    DrawTextAt(canvas, font, font_.color, textOrigin_, angle_, caption_, textRect_.ToQRect());

    canvas.restore();

    // Drawn once the clip is lifted: the border lies inside the object anyway, and a clip
    // played at a coarser scale may round its last row and column away.
    if (borderStyle_ == TLabelBorderStyle::bsSingle) {
        GdiCanvas border(canvas);
        border.SetPen({clBlack, TPenStyle::psSolid, 1, TPenMode::pmCopy});
        border.SetBrush({clBlack, TBrushStyle::bsClear, {}});
        border.Rectangle(0, 0, Width(), Height());
    }
}

void TGBaseLabel::ObjectLoaded()
{
    TGGraphicControl::ObjectLoaded();
    // An object read keeps the bounds it was stored with; its first layout fits them to the
    // text on the screen only, as a zoom's does.
    if (layoutStale_)
        layoutFollowsZoom_ = true;
}

void TGBaseLabel::Paint(QPainter &painter)
{
    // UpdateLayout is what restores a collapsed object, and it does nothing while the layout is
    // current. A layout that is already stale is left alone, since marking it again would clear
    // the note that only the zoom changed.
    if ((Width() < 5 || Height() < 5) && !layoutStale_)
        MarkLayoutStale();
    DrawTo(painter);
    // Comes last so that the selection squares lie over the text and background.
    TGGraphicControl::Paint(painter);
}

void TGBaseLabel::BoundsChanged()
{
    TGGraphicControl::BoundsChanged();
    // A layout stale only because the zoom changed fits the pixels to the text at the zoom,
    // not what the object stores.
    layoutFollowsZoom_ = Rescaling() && (!layoutStale_ || layoutFollowsZoom_);
    // Set after the flag above, which needs the old value: if a new caption had already made the
    // layout stale, a zoom must not turn that fit into a pixels-only one.
    layoutStale_ = true;
    // Keeps at least one pixel each way. SetBounds may call back into this method, but the sizes
    // then pass the test and the recursion ends.
    if (Width() < 1 || Height() < 1)
        SetBounds(Left(), Top(), std::max(1, Width()), std::max(1, Height()));
}

// Uses the boxes of the last layout and only ever enlarges. With a shadow of (3, 3) and a
// highlight of (-2, -2) the rightmost copy starts at 5, so a text measuring 120 with its five
// spaces needs 125, and an object 142 wide keeps its width.
void TGBaseLabel::FitToText()
{
    if (angle_ != 0)
        return;
    const int left = std::max({textRect_.left, shadowRect_.left, highlightRect_.left});
    const int top = std::max({textRect_.top, shadowRect_.top, highlightRect_.top});
    const QFont font = CanvasFont();
    const int width = left + TextWidth(font, caption_ + QStringLiteral("     "));
    if (width > Width())
        SetWidth(width);
    const int height = top + MeasureFont(font).Height();
    if (height > Height())
        SetHeight(height);
    MarkLayoutStale();
    update();
}

bool TGBaseLabel::ChooseFont()
{
    // The dialog edits a copy, so cancelling leaves the font untouched.
    StoredFont font = font_;
    if (!ExecFontDialog(font, window()))
        return false;
    SetFont(font);
    // SetFont returns early for an equal font; marking here makes an accepted dialog refit the
    // object even then.
    MarkLayoutStale();
    return true;
}

void TGBaseLabel::SetObjectFont(const StoredFont &font)
{
    SetFont(font);
    MarkLayoutStale();
}

QPicture TGBaseLabel::MakeMetafile()
{
    // Drawing settles the bounds first, so the recording's size is taken afterwards.
    QPicture picture = RecordDrawing(size(), [this](QPainter &recorder) { DrawTo(recorder); });
    picture.setBoundingRect(QRect(0, 0, Width(), Height()));
    return picture;
}

void TGBaseLabel::PrintOnReport(TBaseReport &report, double xOffset, double yOffset)
{
    // Settle the bounds first so the page rectangle and the recording agree.
    UpdateLayout();
    QPicture picture = MakeMetafile();
    StretchOverObject(report, *this, xOffset, yOffset, picture);
}

void TGBaseLabel::BuildObjectMenu(QMenu &menu)
{
    TGGraphicControl::BuildObjectMenu(menu);
    menu.addSeparator();
    connect(menu.addAction(tr("Font")), &QAction::triggered, this, [this]() { ChooseFont(); });
    connect(menu.addAction(tr("3D Effects")), &QAction::triggered, this, &TGBaseLabel::OpenEffects);

    alignmentMenu_ = AddAlignmentMenu(&menu, this, [this](TAlignment value) {
        SetAlignment(value);
        NotifyChanged();
        UpdateMenuChecks();
    });
    transparentItem_ = menu.addAction(tr("Transparent"));
    transparentItem_->setCheckable(true);
    transparentItem_->setChecked(transparent_);
    // Qt has already flipped the tick when triggered arrives; the setter flips the property and
    // sets the tick from it, which keeps the two together.
    connect(transparentItem_, &QAction::triggered, this, [this]() { SetTransparent(!transparent_); });
    connect(menu.addAction(tr("Background Color")), &QAction::triggered, this, &TGBaseLabel::ChooseBackColor);
    borderItem_ = menu.addAction(tr("Border"));
    borderItem_->setCheckable(true);
    borderItem_->setChecked(borderStyle_ == TLabelBorderStyle::bsSingle);
    connect(borderItem_, &QAction::triggered, this, [this]() {
        SetBorderStyle(borderStyle_ == TLabelBorderStyle::bsSingle ? TLabelBorderStyle::bsNone
                                                                   : TLabelBorderStyle::bsSingle);
    });
    // Kinds that want the submenu call AppendTextCommands after this method; called earlier, its
    // pointer would be dropped here and the rotation ticks would no longer follow the angle.
    rotationMenu_ = nullptr;
}

void TGBaseLabel::AppendTextCommands(QMenu &menu)
{
    menu.addSeparator();
    QAction *text = menu.addAction(tr("Text"));
    text->setData(kTextItemTag);
    connect(text, &QAction::triggered, this, &TGBaseLabel::RunTextDialog);
    menu.addSeparator();
    rotationMenu_ = menu.addMenu(tr("Rotation"));
    // QT_TR_NOOP only marks the captions for translation; tr looks them up when the items are
    // made.
    const std::pair<const char *, int> angles[] = {
        {QT_TR_NOOP("No Rotation"), 0},
        {QT_TR_NOOP("90 Degrees"), 90},
        {QT_TR_NOOP("180 Degrees"), 180},
        {QT_TR_NOOP("270 Degrees"), 270},
    };
    for (const auto &[caption, angle] : angles) {
        QAction *item = rotationMenu_->addAction(tr(caption));
        item->setCheckable(true);
        item->setData(angle);
        // The capture makes its own copy of the angle, because a structured binding cannot be
        // captured by plain name before C++20.
        connect(item, &QAction::triggered, this, [this, angle = angle]() {
            SetAngle(angle);
            UpdateMenuChecks();
        });
    }
    MakeOneOf(rotationMenu_);
}

// Brings the ticks in line with the properties. The alignment and angle setters leave their ticks
// alone, so whoever changes those with a menu in use has to call this.
void TGBaseLabel::UpdateMenuChecks()
{
    if (borderItem_)
        borderItem_->setChecked(borderStyle_ == TLabelBorderStyle::bsSingle);
    if (transparentItem_)
        transparentItem_->setChecked(transparent_);
    TickByData(alignmentMenu_, int(alignment_));
    TickByData(rotationMenu_, angle_);
}

void TGBaseLabel::RunTextDialog()
{
    QString text = caption_;
    ObjectDialogs *dialogs = Dialogs();
    if (!dialogs || !dialogs->EditLabelText(text))
        return;
    // The caption goes in first because FitToText measures the stored one.
    SetCaption(text);
    FitToText();
    update();
}

void TGBaseLabel::OpenEffects()
{
    if (ObjectDialogs *dialogs = Dialogs(); dialogs && dialogs->EditFont3DEffects(*this))
        NotifyChanged();
}

void TGBaseLabel::ChooseBackColor()
{
    TColor color = backColor_;
    if (!ExecColorDialog(color, window()))
        return;
    // Picking a colour also switches the background on, as DrawTo fills it only when not
    // transparent. This holds even if the same colour is picked and SetBackColor does nothing.
    SetBackColor(color);
    SetTransparent(false);
    if (transparentItem_)
        transparentItem_->setChecked(transparent_);
}
