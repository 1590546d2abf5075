/*
 * Compares a symbol object on a live panel with values worked out independently of it. MappedGlyph
 * resolves a code to a face and text, FittedSize turns its metrics into the expected size, and
 * InkBox and InkCount compare pixels on screen and on paper. Later tests drive the menus and the
 * picker with simulated mouse and key events. Those dialogs are modal, so the code that operates
 * one is queued with WhenModalShows or InNextPicker before the command that opens it is chosen.
 */
#include "ModalDriver.h"
#include "ObjectMenuDriver.h"
#include "ObjectOnPanel.h"

#include "dialogs/TGetSymbol.h"
#include "objects/TELabel.h"
#include "objects/TGSymbolLabel.h"
#include "objects/TESymbol.h"
#include "platform/gdi/SymbolFonts.h"
#include "surface/TGHandle.h"

#include <QComboBox>
#include <QFontDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

constexpr uchar kYinYangCode = '[';

// The face and character the mapping draws a WingDings code with, at a pixel size.
struct MappedGlyph {
    QFont face;
    QString text;

    // Callers pass points times 96 / 72, rounded: 24 points give 32 pixels, 36 give 48 and 14 give
    // 19. Font merging is off so that metrics and picture come from the resolved face alone;
    // otherwise Qt could borrow a character the face lacks from another font and hide the
    // mismatch.
    MappedGlyph(uchar code, int pixels)
    {
        const SymbolGlyph glyph = ResolveSymbol(QStringLiteral("WingDings"), code);
        face = QFont(glyph.family);
        face.setPixelSize(pixels);
        face.setStyleStrategy(QFont::NoFontMerging);
        text = glyph.text;
    }

    int Advance() const { return QFontMetrics(face).horizontalAdvance(text); }
    int Cell() const { return QFontMetrics(face).ascent() + QFontMetrics(face).descent(); }
    // What the text layout needs for one line: the cell, the part of it beyond the em again
    // and the face's leading.
    int Line() const { return Cell() + std::max(0, Cell() - face.pixelSize()) + QFontMetrics(face).leading(); }
    // The glyph as the mapped face draws it, black on the surface, text cell at (0, 0).
    QImage Drawn(QSize size, QRgb surface) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(surface);
        QPainter painter(&image);
        painter.setFont(face);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(0, QFontMetrics(face).ascent()), text);
        return image;
    }
};

bool Dark(QRgb pixel)
{
    // qGray weighs the channels into 0 to 255. The limit of 100 keeps black strokes and leaves out
    // lighter edge pixels and a mid-grey shadow of 128.
    return qGray(pixel) < 100;
}

QRect InkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Dark(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

int InkCount(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += Dark(image.pixel(x, y));
    return count;
}

class SymbolTest : public ObjectOnPanelTest {
protected:
    TESymbol *AddSymbol(QPoint at = QPoint(40, 40)) { return Place<TESymbol>(QRect(at, QSize(142, 33))); }

    // Presses the frame's lower-right handle and pulls it by `by`.
    void PullCorner(QPoint by)
    {
        const QPoint corner = FrameBounds().bottomRight() - QPoint(1, 1);
        Move(corner, Qt::NoButton);
        Press(corner);
        Advance(200);
        Move(corner + by / 2);
        Move(corner + by);
        Release(corner + by);
    }

    // The size a symbol in WingDings takes: its glyph's advance and cell and 10 % more,
    // never lower than the line the text layout needs.
    static QSize FittedSize(const MappedGlyph &glyph, QPoint spread = {})
    {
        // The spread is added after the 10 %, so a shadow's depth counts pixel for pixel. With an
        // advance of 32, a cell of 36 and a line of 40, the size is int(35.2) = 35 by max(39, 40)
        // = 40; a spread of (3, 3) makes it 38 by 43.
        return {int(glyph.Advance() * 1.1) + spread.x(),
                std::max(int(glyph.Cell() * 1.1) + spread.y(), glyph.Line() + spread.y())};
    }

    // The next symbol picker, once showing, runs `inPicker` and then presses `button`.
    static void InNextPicker(std::function<void(TGetSymbol *)> inPicker, const QString &button)
    {
        // The callback runs after this function has returned, so it holds its own copies of both
        // arguments. A failed assertion ends only the callback and leaves the button unpressed.
        WhenModalShows([inPicker, button](QWidget *dialog) {
            auto *picker = qobject_cast<TGetSymbol *>(dialog);
            ASSERT_TRUE(picker);
            inPicker(picker);
            QTest::mouseClick(Button(picker, button), Qt::LeftButton);
        });
    }

    // Opens the font dialog from the picker's font button and types a size into it.
    static void ChooseFontSize(TGetSymbol *picker, int points)
    {
        // Runs while the picker is already open: the handler for the second, nested dialog is
        // queued here before the click on the last line opens that dialog.
        WhenModalShows([points](QWidget *dialog) {
            auto *faces = dialog->findChild<QFontDialog *>("Faces");
            ASSERT_TRUE(faces);
            // The font dialog has several line edits, so the size field is recognised by its
            // content, the current point size as text. If more than one matched, the last would
            // win.
            QLineEdit *size = nullptr;
            for (QLineEdit *edit : faces->findChildren<QLineEdit *>())
                if (edit->text() == QString::number(faces->currentFont().pointSize()))
                    size = edit;
            ASSERT_TRUE(size);
            size->selectAll();
            QTest::keyClicks(size, QString::number(points));
            QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
        });
        QTest::mouseClick(picker->Fontbutton(), Qt::LeftButton);
    }

    static void ClickItem(QListWidget *list, int row)
    {
        // visualItemRect is relative to the viewport, so the row has to be scrolled into view
        // before its centre is a point that can be clicked.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
};

}  // namespace

TEST_F(SymbolTest, TheWingDingsYinYangIsMappedToItsUnicodeEquivalent)
{
    // The symbol font Linux lacks is drawn through an installed face that has the picture.
    ASSERT_TRUE(IsSubstitutedSymbolFont("WingDings"));
    const SymbolGlyph glyph = ResolveSymbol("WingDings", kYinYangCode);
    EXPECT_EQ(glyph.text, QString(QChar(0x262F)));
    EXPECT_TRUE(QFontMetrics(MappedGlyph(kYinYangCode, 32).face).inFont(QChar(0x262F)));
}

TEST_F(SymbolTest, ANewSymbolIsTheYinYangOfWingDingsAtItsGlyphSize)
{
    TESymbol *symbol = AddSymbol();
    EXPECT_EQ(symbol->Font().name, "WingDings");
    EXPECT_EQ(symbol->Font().PointSize(), 24);
    EXPECT_EQ(symbol->Font().color, clBlack);
    EXPECT_EQ(symbol->Caption(), "[");
    EXPECT_EQ(symbol->ClassName(), "TESymbol");
    // The 142 by 33 pixels AddSymbol asks for do not last; only the position does. The size comes
    // from the glyph at 24 * 96 / 72 = 32 pixels.
    EXPECT_EQ(Bounds(symbol), QRect(QPoint(40, 40), FittedSize(MappedGlyph(kYinYangCode, 32))));

    // Showing it again and again neither moves it nor flags the document.
    for (int round = 0; round < 3; ++round) {
        symbol->repaint();
        Settle();
    }
    EXPECT_EQ(Bounds(symbol), QRect(QPoint(40, 40), FittedSize(MappedGlyph(kYinYangCode, 32))));
    EXPECT_EQ(changes_, 0);
}

TEST_F(SymbolTest, TheScreenShowsTheMappedGlyph)
{
    TESymbol *symbol = AddSymbol();
    const QImage shown = OnScreen(symbol->geometry());
    const QImage expected = MappedGlyph(kYinYangCode, 32).Drawn(symbol->size(), kSurface);
    // Ink against clear surface; edge pixels, which the screen may blend a shade darker,
    // count as neither.
    const auto clear = [](QRgb pixel) { return qGray(pixel) > 190; };
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb on = shown.pixel(x, y);
            const QRgb want = expected.pixel(x, y);
            differing += (Dark(on) && clear(want)) || (clear(on) && Dark(want));
        }
    // Two blank images would also differ nowhere, so the expected picture must hold a fair amount
    // of ink for the next check to mean anything.
    EXPECT_GT(InkCount(expected), 150);
    EXPECT_EQ(differing, 0);
}

TEST_F(SymbolTest, PaperShowsTheMappedGlyphAtItsTrueSize)
{
    TESymbol *symbol = AddSymbol(QPoint(96, 48));
    // One screen pixel is 300 / 96 printer dots; the glyph scales with it.
    const QImage reference = MappedGlyph(kYinYangCode, 100).Drawn(QSize(200, 200), 0xFFFFFFFF);
    const QRect expected = InkBox(reference);
    const int expectedInk = InkCount(reference);
    // The position scales like the size: 96 pixels across are one inch or 300 dots, and 48 down
    // are 150. The added dot makes up for the fraction int drops, so the crop does not fall short
    // at the right and bottom.
    const QRect page(300, 150, int(symbol->Width() * 300.0 / 96) + 1, int(symbol->Height() * 300.0 / 96) + 1);
    for (const QImage &sheet : {PrintedSheet(QSizeF(3, 2), 300), PrintedPdf(QSizeF(3, 2))}) {
        ASSERT_FALSE(sheet.isNull());
        const QImage printed = sheet.copy(page);
        const QRect ink = InkBox(printed);
        EXPECT_NEAR(ink.width(), expected.width(), 3);
        EXPECT_NEAR(ink.height(), expected.height(), 3);
        EXPECT_NEAR(ink.left(), expected.left(), 3);
        EXPECT_NEAR(ink.top(), expected.top(), 3);
        EXPECT_NEAR(double(InkCount(printed)) / expectedInk, 1.0, 0.08);
        // Nothing of it lies outside the symbol's place.
        EXPECT_EQ(InkCount(sheet), InkCount(printed));
    }
}

TEST_F(SymbolTest, ResizingWithTheFrameSnapsBackToTheGlyph)
{
    TESymbol *symbol = AddSymbol();
    const QRect fitted = Bounds(symbol);
    Click(fitted.center());
    ASSERT_EQ(Selection().size(), 1);
    const QRect frame = FrameBounds();
    PullCorner(QPoint(40, 30));
    EXPECT_EQ(Bounds(symbol), fitted);
    // The frame follows the symbol back rather than staying where it was pulled.
    EXPECT_TRUE(FrameBounds().contains(fitted));
    EXPECT_LE(FrameBounds().width(), frame.width() + 1);
    EXPECT_LE(FrameBounds().height(), frame.height() + 1);

    // Moving it is another matter.
    Drag(fitted.center(), fitted.center() + QPoint(30, 20));
    EXPECT_EQ(Bounds(symbol), fitted.translated(30, 20));
}

TEST_F(SymbolTest, AShadowGrowsTheSymbolSoThatItStaysInside)
{
    TESymbol *symbol = AddSymbol();
    // Queued before the menu opens the dialog. Each Down key moves the focused depth box one
    // entry, so three presses lead to the depth of 3 asserted below.
    WhenModalShows([](QWidget *dialog) {
        auto *depth = dialog->findChild<QComboBox *>("ShadowDepth");
        depth->setFocus();
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(depth, Qt::Key_Down);
        QTest::mouseClick(Button(dialog, "Ok"), Qt::LeftButton);
    });
    ChooseFromMenu(symbol, {"3D Effects"});
    symbol->repaint();
    Settle();
    ASSERT_EQ(symbol->DepthShadow(), 3);
    ASSERT_EQ(symbol->DirectionShadow(), TShadowDirection::sdDownRight);
    EXPECT_EQ(symbol->size(), FittedSize(MappedGlyph(kYinYangCode, 32), QPoint(3, 3)));
    EXPECT_GT(changes_, 0);

    // The grey shadow shows below and to the right of the face.
    const QImage shown = OnScreen(symbol->geometry());
    // Dark stops at 100, so this box covers the black face alone and its right edge marks where
    // the face ends. The looser limit of 160 then finds the shadow in the columns beyond. A box
    // that took in the shadow would leave none to find there.
    const QRect face = InkBox(shown);
    bool shadowSeen = false;
    for (int y = face.top(); y < shown.height(); ++y)
        for (int x = face.right() + 1; x < shown.width(); ++x)
            shadowSeen |= qGray(shown.pixel(x, y)) < 160;
    EXPECT_TRUE(shadowSeen);
}

TEST_F(SymbolTest, AtAnotherZoomTheGlyphIsMeasuredAtTheZoomedSize)
{
    TESymbol *symbol = AddSymbol();
    panel_->SetZoomFactor(0.6f);
    Settle();
    // 24 points times 0.6, cut to 14 points: 19 pixels at 96 pixels per inch.
    EXPECT_EQ(symbol->size(), FittedSize(MappedGlyph(kYinYangCode, 19)));
    panel_->SetZoomFactor(1.0f);
    Settle();
    // The size must come from the stored 24 points again. Deriving it from the zoomed and
    // truncated 14 would not lead back to 32 pixels.
    EXPECT_EQ(symbol->size(), FittedSize(MappedGlyph(kYinYangCode, 32)));
}

TEST_F(SymbolTest, TheMenuIsTheTextMenuWithoutFontAlignmentAndTextAndEndsInTheSelector)
{
    TESymbol *symbol = AddSymbol();
    EXPECT_EQ(MenuCaptions(ShownObjectMenu(symbol)),
              (QStringList{"Bring To Front", "Send To Back", "Cut", "Copy", "Delete", "Clone", "-", "Locked",
                           "Unselectable", "-", "Center Vertically", "Center Horizontally", "-", "3D Effects",
                           "Transparent", "Background Color", "Border", "-", "Symbol Selector"}));
    // With a border and an opaque background, Border is the sole tick expected. The menu has to be
    // open for the check and is closed afterwards so that it does not stay up.
    symbol->SetBorderStyle(TLabelBorderStyle::bsSingle);
    symbol->SetTransparent(false);
    symbol->PopupObjectMenu(symbol->mapToGlobal(QPoint(2, 2)));
    EXPECT_EQ(Ticked(symbol->ObjectMenu()), QStringList{"Border"});
    symbol->ObjectMenu()->close();
}

TEST_F(SymbolTest, ThePanelsFontCommandLeavesSymbolsAlone)
{
    auto *label = Place<TELabel>(QRect(40, 150, 142, 33));
    TESymbol *symbol = AddSymbol();
    const StoredFont symbolFont = symbol->Font();
    const QSize symbolSize = symbol->size();
    // Both objects are selected, the second by a Shift click that adds to the selection, so the
    // symbol is within the command's reach when it is passed over.
    Click(Bounds(label).center());
    Click(Bounds(symbol).center(), Qt::ShiftModifier);
    ASSERT_EQ(Selection().size(), 2);

    WhenModalShows([](QWidget *dialog) {
        auto *faces = dialog->findChild<QFontDialog *>("Faces");
        QFont bigger(faces->currentFont().family());
        bigger.setPointSize(16);
        bigger.setBold(true);
        faces->setCurrentFont(bigger);
        QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    });
    panel_->PopupPanelMenu(panel_->mapToGlobal(QPoint(300, 250)));
    ASSERT_TRUE(ChooseInOpenMenu({"Font"}));
    Settle();
    EXPECT_EQ(label->Font().PointSize(), 16);
    EXPECT_TRUE(label->Font().Has(StoredFont::fsBold));
    EXPECT_EQ(symbol->Font(), symbolFont);
    EXPECT_EQ(symbol->size(), symbolSize);
}

TEST_F(SymbolTest, ThePickerOpensOnTheSymbolsCharacter)
{
    TESymbol *symbol = AddSymbol();
    QList<int> selected;
    QString button;
    InNextPicker(
        [&](TGetSymbol *picker) {
            for (QListWidgetItem *item : picker->SymbolList()->selectedItems())
                selected.append(picker->SymbolList()->row(item));
            button = picker->Fontbutton()->text();
        },
        "Cancel");
    ChooseFromMenu(symbol, {"Symbol Selector"});
    // Rows start at code 32, so '[', which is 91, sits in row 91 - 32 = 59. Comparing the whole
    // list also rules out a second selected row.
    EXPECT_EQ(selected, QList<int>{59});
    // The button names the 20 points of the picker's list and not the symbol's 24, and the
    // trailing blank is part of the text.
    EXPECT_EQ(button, "WingDings, 20pt ");
}

TEST_F(SymbolTest, AFontChosenInThePickerReachesTheSymbolOnOkWhileTheListKeepsItsSize)
{
    TESymbol *symbol = AddSymbol();
    const QSize before = symbol->size();
    StoredFont listFont;
    QString button;
    QRect itemBefore;
    QRect itemAfter;
    // Item 59 is measured on both sides of the font dialog to show that choosing 36 points does
    // not enlarge the list. The click on row 60 then picks code 92, the backslash.
    InNextPicker(
        [&](TGetSymbol *picker) {
            itemBefore = picker->SymbolList()->visualItemRect(picker->SymbolList()->item(59));
            ChooseFontSize(picker, 36);
            listFont = picker->SymbolListFont();
            button = picker->Fontbutton()->text();
            itemAfter = picker->SymbolList()->visualItemRect(picker->SymbolList()->item(59));
            ClickItem(picker->SymbolList(), 60);
        },
        "Ok");
    ChooseFromMenu(symbol, {"Symbol Selector"});

    // A negative height gives the em in pixels: 20 points are 26.67, rounded to 27. The chosen 36
    // points show up only in the symbol.
    EXPECT_EQ(listFont.height, -27);
    EXPECT_EQ(button, "WingDings, 20pt ");
    EXPECT_EQ(itemAfter.size(), itemBefore.size());
    EXPECT_EQ(symbol->Font().name, "WingDings");
    EXPECT_EQ(symbol->Font().PointSize(), 36);
    EXPECT_EQ(symbol->Caption(), "\\");
    EXPECT_EQ(symbol->size(), FittedSize(MappedGlyph('\\', 48)));
    EXPECT_GT(symbol->Height(), before.height());
    EXPECT_GT(changes_, 0);
}

TEST_F(SymbolTest, CancelKeepsTheFontAndTheCharacter)
{
    TESymbol *symbol = AddSymbol();
    const StoredFont font = symbol->Font();
    const QRect bounds = Bounds(symbol);
    InNextPicker(
        [&](TGetSymbol *picker) {
            // A new size and another character, row 100 or code 132, are both pending when Cancel
            // is pressed, so there is something of each to discard.
            ChooseFontSize(picker, 36);
            ClickItem(picker->SymbolList(), 100);
        },
        "Cancel");
    ChooseFromMenu(symbol, {"Symbol Selector"});
    EXPECT_EQ(symbol->Font(), font);
    EXPECT_EQ(symbol->Caption(), "[");
    EXPECT_EQ(Bounds(symbol), bounds);
    EXPECT_EQ(changes_, 0);
}

TEST_F(SymbolTest, CodesOfTheWholeRangeSurviveAsCaptions)
{
    // Captions hold the code page's characters, so documents write back the same byte.
    for (int code = 32; code < 256; ++code) {
        const QString caption = SymbolCaption(code);
        ASSERT_EQ(caption.size(), 1);
        EXPECT_EQ(SymbolCode(caption), code) << code;
    }
    EXPECT_EQ(SymbolCaption(0x80), QString(QChar(0x20AC)));
    // The symbol fonts' private-use form of a code, and text read as Latin-1, give the code.
    EXPECT_EQ(SymbolCode(QString(QChar(0xF05B))), 0x5B);
    EXPECT_EQ(SymbolCode(QString(QChar(0x80))), 0x80);
    EXPECT_EQ(SymbolCode(QString()), -1);
}

TEST_F(SymbolTest, ASymbolBeingReadTakesItsStoredBoundsAndFitsItsGlyphOnceShown)
{
    // A reader sets the stored properties one by one while the object is flagged as loading.
    auto *symbol = new TESymbol(panel_);
    symbol->SetLoading(true);
    // 300 by 200 is far from the fitted size, so a fit made during loading would show in the
    // bounds check below. The font and the caption set next would each be an occasion for one.
    symbol->SetBounds(30, 40, 300, 200);
    StoredFont font = symbol->Font();
    font.SetPointSize(36);
    symbol->SetFont(font);
    symbol->SetCaption("J");
    EXPECT_EQ(Bounds(symbol), QRect(30, 40, 300, 200));
    // ObjectLoaded is called while the loading flag is still up; the flag is cleared before the
    // object is shown and takes its glyph's size.
    symbol->ObjectLoaded();
    symbol->SetLoading(false);
    symbol->show();
    symbol->repaint();
    Settle();
    EXPECT_EQ(Bounds(symbol), QRect(QPoint(30, 40), FittedSize(MappedGlyph('J', 48))));
}
