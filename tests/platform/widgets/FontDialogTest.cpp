/*
 * Works the modal font dialog as a user would and checks what ExecFontDialog writes back into a
 * StoredFont. Each test hands WhenModalShows a callback before it calls ExecFontDialog, because
 * that call returns only once the dialog is done. The callback finds the controls by object name
 * or caption, changes them and ends the dialog with OK or Escape. What it sees goes into locals
 * captured by reference, and the test checks those and the font after the call.
 */
#include "ModalDriver.h"
#include "StampwellTest.h"

#include "platform/widgets/ColorCombo.h"
#include "platform/widgets/FontDialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QFontDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class FontDialogTest : public StampwellTest {
protected:
    // The lookup goes by object name, and the tests use the result without a null check, so the
    // name here has to match the one the dialog gives the control.
    static QFontDialog *Faces(QWidget *dialog) { return dialog->findChild<QFontDialog *>("Faces"); }
    static ColorCombo *Colors(QWidget *dialog) { return dialog->findChild<ColorCombo *>("FontColor"); }

    static QCheckBox *Effect(QWidget *dialog, const QString &caption)
    {
        // Captions may hold an ampersand marking the shortcut letter, so "&Underline" has to match
        // "Underline".
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            if (box->text().remove('&') == caption)
                return box;
        ADD_FAILURE() << "no check box " << caption.toStdString();
        return nullptr;
    }

    // On the box itself: a check box takes clicks on its mark and caption only.
    static void Tick(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

    static void ClickOk(QWidget *dialog)
    {
        // Hidden buttons are passed over, so an OK that the user cannot see never counts as the
        // one to press.
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->isVisible() && button->text().remove('&') == "OK") {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no OK button";
    }

    // Picks the colour as a user does: open the list, walk to the entry, confirm.
    static void PickColor(ColorCombo *combo, const QString &name)
    {
        // The keys go to the combo itself: Home selects the first entry and each Down the next.
        // The count bounds the walk, so a name missing from the list ends on the last entry
        // instead of looping for ever, and only the caller's check of the colour notices.
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int step = 0; step < combo->count() && combo->currentText() != name; ++step)
            QTest::keyClick(combo, Qt::Key_Down);
    }
};

}  // namespace

TEST_F(FontDialogTest, OffersColourUnderlineAndStrikeOutAndKeepsTheRest)
{
    StoredFont font;
    font.SetPointSize(10);
    QString shownSize;
    QString shownFace;
    bool visible = false;
    WhenModalShows([&](QWidget *dialog) {
        shownSize = QString::number(Faces(dialog)->currentFont().pointSize());
        shownFace = Faces(dialog)->currentFont().family();
        visible = Effect(dialog, "Underline")->isVisible();
        Tick(Effect(dialog, "Underline"));
        Tick(Effect(dialog, "Strikeout"));
        PickColor(Colors(dialog), "Red");
        ClickOk(dialog);
    });
    ASSERT_TRUE(ExecFontDialog(font, nullptr));
    EXPECT_EQ(shownSize, "10");
    // The stored name is Arial but the dialog shows the face standing in for it. The check of
    // font.name below makes sure that this substitute is not written back.
    EXPECT_EQ(shownFace, "Liberation Sans");
    EXPECT_TRUE(visible);
    EXPECT_EQ(font.style, StoredFont::fsUnderline | StoredFont::fsStrikeOut);
    EXPECT_EQ(font.color, clRed);
    // Nothing else was touched: the stored name and pixel height survive the round trip.
    EXPECT_EQ(font.name, "Arial");
    // 10 points at 96 pixels per inch are 13.33 pixels, held as -13.
    EXPECT_EQ(font.height, -13);
}

// The sample text is drawn in the colour chosen, from the start and after each choice.
TEST_F(FontDialogTest, TheSampleShowsTheChosenColour)
{
    StoredFont font;
    font.SetPointSize(24);
    font.color = RgbColor(0, 128, 0);
    std::function<QColor()> sampleInk;
    QColor atStart;
    QColor afterChoice;
    WhenModalShows([&](QWidget *dialog) {
        auto *sample = dialog->findChild<QLineEdit *>("qt_fontDialog_sampleEdit");
        ASSERT_TRUE(sample);
        // The darkest pixel of the sample is the middle of a stroke of its text.
        sampleInk = [sample]() {
            // Antialiased edges blend the ink with the light background and come out lighter, so
            // the minimum of qGray is pure ink: 64 for the green, 87 for red, 255 for white. The 3
            // pixel margin keeps the field's frame out of the search.
            const QImage shown = sample->grab().toImage();
            QColor darkest = Qt::white;
            for (int y = 3; y < shown.height() - 3; ++y)
                for (int x = 3; x < shown.width() - 3; ++x)
                    if (qGray(shown.pixel(x, y)) < qGray(darkest.rgb()))
                        darkest = shown.pixelColor(x, y);
            return darkest;
        };
        atStart = sampleInk();
        PickColor(Colors(dialog), "Red");
        afterChoice = sampleInk();
        ClickOk(dialog);
    });
    ASSERT_TRUE(ExecFontDialog(font, nullptr));
    EXPECT_EQ(atStart, QColor(0, 128, 0));
    EXPECT_EQ(afterChoice, QColor(255, 0, 0));
    EXPECT_EQ(font.color, clRed);
}

TEST_F(FontDialogTest, ANewSizeInPointsBecomesPixelsOfTheScreen)
{
    StoredFont font;
    WhenModalShows([&](QWidget *dialog) {
        QFont bigger(Faces(dialog)->currentFont().family());
        bigger.setPointSize(14);
        bigger.setBold(true);
        Faces(dialog)->setCurrentFont(bigger);
        ClickOk(dialog);
    });
    ASSERT_TRUE(ExecFontDialog(font, nullptr));
    EXPECT_EQ(font.height, -19);  // 14 points at 96 pixels per inch: 18.67
    // 19 pixels are 14.25 points, and the size must still read as 14.
    EXPECT_EQ(font.PointSize(), 14);
    EXPECT_TRUE(font.Has(StoredFont::fsBold));
}

TEST_F(FontDialogTest, EscapeFromAnyListCancelsTheWholeDialog)
{
    StoredFont font;
    font.color = clRed;
    const StoredFont before = font;
    bool closed = false;
    WhenModalShows([&](QWidget *dialog) {
        // A change is made first, so that the comparison with the copy proves Escape discards it.
        Tick(Effect(dialog, "Underline"));
        QTest::keyClick(Effect(dialog, "Underline"), Qt::Key_Escape);
        // Read inside the callback, so it shows that the key press itself closed the dialog.
        closed = !dialog->isVisible();
    });
    EXPECT_FALSE(ExecFontDialog(font, nullptr));
    EXPECT_TRUE(closed);
    EXPECT_EQ(font, before);
}

TEST_F(FontDialogTest, AColourOutsideTheListIsOfferedAndKept)
{
    StoredFont font;
    font.color = RgbColor(0x12, 0x34, 0x56);
    QString shown;
    WhenModalShows([&](QWidget *dialog) {
        shown = Colors(dialog)->currentText();
        // OK without touching the list: the colour must come back exactly, not as the nearest
        // entry.
        ClickOk(dialog);
    });
    ASSERT_TRUE(ExecFontDialog(font, nullptr));
    EXPECT_EQ(shown, "Custom");
    EXPECT_EQ(font.color, RgbColor(0x12, 0x34, 0x56));
}
