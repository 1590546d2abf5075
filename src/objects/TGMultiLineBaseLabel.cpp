/*
 * Shows a list of text lines inside the object's bounds, either as stored or wrapped to the
 * object's width. With word wrap on, Rewrap derives the display lines from the items, and it has
 * to run after a change of text, font, zoom or width, since drawing only reads its result. DrawTo
 * serves both the screen and the picture recorded for a report, so the two show the same lines.
 */
#include "objects/TGMultiLineBaseLabel.h"

#include "objects/TextObjectParts.h"
#include "platform/widgets/FontDialog.h"
#include "platform/gdi/GdiText.h"

#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <QTextLayout>
#include <algorithm>

namespace {

// A word-wrapping edit box of the object's width loses its sunken frame and a small inner
// margin on each side before the text.
constexpr int kEditBoxFrame = 2;
constexpr int kEditBoxInnerMargin = 1;

bool OnlyBlanks(const QString &line)
{
    // Also true for an empty line.
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

}  // namespace

TGMultiLineBaseLabel::TGMultiLineBaseLabel(QWidget *parent) : TGGraphicControl(parent)
{
    font_.SetPointSize(10);
    // Plain resize avoids BoundsChanged, so construction reports nothing.
    resize(190, 33);
}

void TGMultiLineBaseLabel::SetItems(const QStringList &items)
{
    items_ = items;
    // Keeps the display lines in step whoever sets the text.
    Rewrap();
    update();
}

void TGMultiLineBaseLabel::SetFont(const StoredFont &font)
{
    if (font == font_)
        return;
    font_ = font;
    Rewrap();
    update();
    if (!Loading())
        NotifyChanged();
}

// Does not report the change itself; the alignment menu's handler calls NotifyChanged after it.
void TGMultiLineBaseLabel::SetAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    update();
}

void TGMultiLineBaseLabel::SetWordWrap(bool wordWrap)
{
    if (wordWrap == wordWrap_)
        return;
    wordWrap_ = wordWrap;
    Rewrap();
    update();
    if (!Loading())
        NotifyChanged();
}

QFont TGMultiLineBaseLabel::CanvasFont() const
{
    return ZoomedFont(font_, ObjectZoom());
}

int TGMultiLineBaseLabel::LineHeight() const
{
    return MeasureFont(CanvasFont()).Height();
}

void TGMultiLineBaseLabel::Rewrap()
{
    // Without wrapping the old display lines are left alone, as nothing reads them; SetWordWrap
    // rebuilds them when wrapping is turned on.
    if (!wordWrap_)
        return;
    wrappedLines_.clear();
    const QFont font = CanvasFont();
    // The default width of 190 leaves 190 - 2 * 3 = 184 pixels for text. The minimum of 1 keeps
    // the line width positive on very narrow objects.
    const int width = std::max(1, Width() - 2 * (kEditBoxFrame + kEditBoxInnerMargin));
    QTextOption option;
    // Breaks between words where possible and inside a word that is wider than the whole line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &item : items_) {
        // An empty item yields exactly one empty display line, so blank lines keep their height.
        if (item.isEmpty()) {
            wrappedLines_.append(QString());
            continue;
        }
        QTextLayout layout(item, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides where the line ends, so it must be set before the text range is
            // read or the next line is created.
            line.setLineWidth(width);
            wrappedLines_.append(item.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    update();
}

void TGMultiLineBaseLabel::DrawTo(QPainter &canvas)
{
    // A copy, so the placeholder never enters the stored text.
    QStringList lines = wordWrap_ ? wrappedLines_ : items_;
    if (lines.isEmpty())
        lines.append(tr("<blank>"));
    if (lines.size() == 1 && OnlyBlanks(lines.first()))
        lines.append(tr("<blank>"));

    const QFont font = CanvasFont();
    const int lineHeight = MeasureFont(font).Height();
    canvas.save();
    // What lies below the object is cut off on paper as on screen.
    canvas.setClipRect(QRect(0, 0, Width(), Height()), Qt::IntersectClip);
    int y = 0;
    for (const QString &line : lines) {
        // Lines starting below the object are skipped; one that is partly inside is cut by the
        // clip.
        if (y >= Height())
            break;
        const int width = TextWidth(font, line);
        int x = 0;
        if (alignment_ == TAlignment::taRightJustify)
            x = Width() - width - 1;
        else if (alignment_ == TAlignment::taCenter)
            x = Width() / 2 - width / 2 + 1;
        DrawTextAt(canvas, font, font_.color, QPoint(x, y), 0, line, QRect(0, y, Width(), lineHeight));
        y += lineHeight;
    }
    canvas.restore();
}

void TGMultiLineBaseLabel::Paint(QPainter &painter)
{
    DrawTo(painter);
    // Comes last so that the selection squares lie on top of the text.
    TGGraphicControl::Paint(painter);
}

void TGMultiLineBaseLabel::BoundsChanged()
{
    // Wraps first, so the display lines already match the new width and zoom when the base class
    // reports the change.
    Rewrap();
    TGGraphicControl::BoundsChanged();
}

void TGMultiLineBaseLabel::FitToLines()
{
    const QFont font = CanvasFont();
    Rewrap();
    const QStringList &lines = wordWrap_ ? wrappedLines_ : items_;
    // The width starts from the current one and can only grow, while the height is set to exactly
    // the lines' total: three lines of 16 pixels give 48, and no lines give 0.
    int width = Width();
    for (const QString &line : lines)
        width = std::max(width, TextWidth(font, line));
    SetBounds(Left(), Top(), width, MeasureFont(font).Height() * int(lines.size()));
    update();
}

void TGMultiLineBaseLabel::SetObjectFont(const StoredFont &font)
{
    SetFont(font);
}

void TGMultiLineBaseLabel::ChooseFont()
{
    // The dialog works on a copy, so cancelling leaves the object's font untouched.
    StoredFont font = font_;
    if (ExecFontDialog(font, window()))
        SetFont(font);
}

QPicture TGMultiLineBaseLabel::MakeMetafile()
{
    // Records through DrawTo rather than Paint, which keeps the selection squares out of the
    // picture.
    return RecordDrawing(size(), [this](QPainter &recorder) { DrawTo(recorder); });
}

void TGMultiLineBaseLabel::PrintOnReport(TBaseReport &report, double xOffset, double yOffset)
{
    QPicture picture = MakeMetafile();
    StretchOverObject(report, *this, xOffset, yOffset, picture);
}

void TGMultiLineBaseLabel::BuildObjectMenu(QMenu &menu)
{
    TGGraphicControl::BuildObjectMenu(menu);
    menu.addSeparator();
    connect(menu.addAction(tr("Font")), &QAction::triggered, this, &TGMultiLineBaseLabel::ChooseFont);
    // SetAlignment only stores and repaints, so the handler adds the change report and moves the
    // tick.
    alignmentMenu_ = AddAlignmentMenu(&menu, this, [this](TAlignment value) {
        SetAlignment(value);
        NotifyChanged();
        UpdateMenuChecks();
    });
}

void TGMultiLineBaseLabel::UpdateMenuChecks()
{
    TickByData(alignmentMenu_, int(alignment_));
}
