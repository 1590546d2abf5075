#pragma once

#include "objects/ObjectTypes.h"
#include "objects/TGGraphicControl.h"
#include "platform/gdi/StoredFont.h"

#include <QMenu>
#include <QPointer>
#include <QStringList>

class QPicture;

// Lines of text in one font, aligned left, centred or right, optionally word-wrapped to the
// object's width. Only the text is drawn: no background, frame, rotation or effects.
class TGMultiLineBaseLabel : public TGGraphicControl {
    Q_OBJECT
public:
    explicit TGMultiLineBaseLabel(QWidget *parent = nullptr);

    // One string per stored line.
    QStringList Items() const { return items_; }
    void SetItems(const QStringList &items);
    const StoredFont &Font() const { return font_; }
    void SetFont(const StoredFont &font);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    // Kept for documents; nothing depends on it.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

    // The display lines of the last Rewrap.
    QStringList WrappedLines() const { return wrappedLines_; }
    // Breaks Items into display lines at the object's width, as a word-wrapping edit box of
    // that width would; does nothing unless WordWrap.
    virtual void Rewrap();
    // The distance between lines at the current zoom.
    int LineHeight() const;
    void DrawTo(QPainter &canvas);
    // Sets the height to the lines and widens to the widest line.
    void FitToLines();
    // The content recorded at the object's size, as the single-line text's.
    QPicture MakeMetafile();

    void UpdateMenuChecks() override;
    void SetObjectFont(const StoredFont &font) override;
    void PrintOnReport(TBaseReport &report, double xOffset, double yOffset) override;

protected:
    void BuildObjectMenu(QMenu &menu) override;
    void Paint(QPainter &painter) override;
    void BoundsChanged() override;
    QFont CanvasFont() const;

private:
    void ChooseFont();

    QStringList items_;
    StoredFont font_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    bool wordWrap_ = false;
    bool autoSize_ = false;
    QStringList wrappedLines_;
    QPointer<QMenu> alignmentMenu_;
};
