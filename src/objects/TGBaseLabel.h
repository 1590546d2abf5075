#pragma once

#include "objects/ObjectTypes.h"
#include "objects/TGGraphicControl.h"
#include "platform/gdi/GdiRect.h"
#include "platform/gdi/StoredColor.h"
#include "platform/gdi/StoredFont.h"

#include <QMenu>
#include <QPoint>
#include <QPointer>

class QPicture;

// One line of text, turned by quarter turns, with a shadow and a highlight copy drawn behind
// it and an optional background and frame. All lengths are object pixels at ObjectZoom; the
// shadow and highlight depths are pixels at any zoom.
class TGBaseLabel : public TGGraphicControl {
    Q_OBJECT
public:
    explicit TGBaseLabel(QWidget *parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    const StoredFont &Font() const { return font_; }
    void SetFont(const StoredFont &font);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    // Degrees counter-clockwise: 0, 90, 180 or 270; other values are ignored.
    int Angle() const { return angle_; }
    void SetAngle(int angle);
    int DepthShadow() const { return depthShadow_; }
    void SetDepthShadow(int depth);
    TShadowDirection DirectionShadow() const { return directionShadow_; }
    void SetDirectionShadow(TShadowDirection direction);
    TColor colorShadow() const { return colorShadow_; }
    void SetcolorShadow(TColor color);
    int DepthHighlight() const { return depthHighlight_; }
    void SetDepthHighlight(int depth);
    THighlightDirection DirectionHighlight() const { return directionHighlight_; }
    void SetDirectionHighlight(THighlightDirection direction);
    TColor colorHighlight() const { return colorHighlight_; }
    void SetcolorHighlight(TColor color);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor color);
    TLabelBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TLabelBorderStyle style);

    // Derived layout, valid after UpdateLayout while LayoutStale() is false.
    QPoint ShadowOffset() const { return shadowOffset_; }
    QPoint HighlightOffset() const { return highlightOffset_; }
    QPoint TextMargin() const { return textMargin_; }
    GdiRect TextRect() const { return textRect_; }
    GdiRect ShadowRect() const { return shadowRect_; }
    GdiRect HighlightRect() const { return highlightRect_; }
    QPoint TextOrigin() const { return textOrigin_; }
    QPoint ShadowOrigin() const { return shadowOrigin_; }
    QPoint HighlightOrigin() const { return highlightOrigin_; }
    bool LayoutStale() const { return layoutStale_; }

    // Recomputes the layout when stale, fitting the bounds to the text's thickness.
    void UpdateLayout();
    // The content in object coordinates on any painter; measures on the screen.
    void DrawTo(QPainter &canvas);
    // Grows the object to its unrotated text.
    virtual void FitToText();
    // True when a font was chosen.
    virtual bool ChooseFont();
    // The content recorded at the object's size; its bounding rectangle is the object in
    // screen pixels, one inch being the screen's pixels per inch.
    QPicture MakeMetafile();

    void ObjectLoaded() override;
    void UpdateMenuChecks() override;
    void SetObjectFont(const StoredFont &font) override;
    void PrintOnReport(TBaseReport &report, double xOffset, double yOffset) override;

protected:
    void BuildObjectMenu(QMenu &menu) override;
    void Paint(QPainter &painter) override;
    void BoundsChanged() override;

    // The object's font at the current zoom.
    QFont CanvasFont() const;
    void MarkLayoutStale()
    {
        layoutStale_ = true;
        layoutFollowsZoom_ = false;
    }
    // The layout is stale only because the zoom changed.
    bool LayoutFollowsZoom() const { return layoutStale_ && layoutFollowsZoom_; }
    // The "Text" command and the "Rotation" submenu of the envelope's text objects. The
    // "Text" item carries the tag 1000 as its data, by which menus that have no use for it
    // find it.
    void AppendTextCommands(QMenu &menu);
    void RunTextDialog();

private:
    void Changed(bool notify);
    void UpdateOffsets();
    void OpenEffects();
    void ChooseBackColor();

    QString caption_;
    StoredFont font_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    int angle_ = 0;
    int depthShadow_ = 0;
    TShadowDirection directionShadow_ = TShadowDirection::sdDownRight;
    TColor colorShadow_ = clGray;
    int depthHighlight_ = 0;
    THighlightDirection directionHighlight_ = THighlightDirection::hdUpLeft;
    TColor colorHighlight_ = clAqua;
    bool transparent_ = true;
    TColor backColor_ = clWhite;
    TLabelBorderStyle borderStyle_ = TLabelBorderStyle::bsNone;

    QPoint shadowOffset_;
    QPoint highlightOffset_;
    QPoint textMargin_;
    GdiRect textRect_;
    GdiRect shadowRect_;
    GdiRect highlightRect_;
    QPoint textOrigin_;
    QPoint shadowOrigin_;
    QPoint highlightOrigin_;
    bool layoutStale_ = true;
    bool layoutFollowsZoom_ = false;

    // Guarded: kinds built on this one may take items out of the menu.
    QPointer<QAction> borderItem_;
    QPointer<QAction> transparentItem_;
    QPointer<QMenu> alignmentMenu_;
    QPointer<QMenu> rotationMenu_;  // null without the "Rotation" submenu
};
