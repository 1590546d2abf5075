#include "envelope/TEnvelopePrePrint.h"

#include "ModalDriver.h"
#include "StampwellTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class EnvelopeCheckLineTest : public StampwellTest {
protected:
    // The dialog's own controls, each with its place.
    static QList<std::pair<QWidget *, QRect>> Controls(const QDialog &dialog)
    {
        QList<std::pair<QWidget *, QRect>> controls;
        for (QWidget *child : dialog.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isHidden())
                controls.append({child, child->geometry()});
        return controls;
    }
};

}  // namespace

// Print Setup never shows the line: the dialog is as it always was.
TEST_F(EnvelopeCheckLineTest, ADialogWithoutTheCheckHasNoLine)
{
    TEnvelopePrePrint dialog;
    EXPECT_EQ(dialog.findChild<QLabel *>("EnvelopeCheckLabel"), nullptr);
    EXPECT_EQ(dialog.findChild<QPushButton *>("CheckDetailsButton"), nullptr);
}

// The line takes a row of its own below the calibration: what was below it moves down by that
// row, nothing overlaps, and the dialog grows to hold it; a second call only changes the text.
TEST_F(EnvelopeCheckLineTest, TheLineTakesARowOfItsOwn)
{
    TEnvelopePrePrint dialog;
    const QSize before = dialog.size();
    const int checkBoxTop = dialog.DoNotShowSetupWhenPrinting->y();
    const int okTop = dialog.OkButton->y();
    dialog.ShowEnvelopeCheck("Envelope check: 2 findings", "first\nsecond");
    dialog.ShowEnvelopeCheck("Envelope check: 2 findings", "first\nsecond");
    QLabel *line = dialog.findChild<QLabel *>("EnvelopeCheckLabel");
    QPushButton *details = dialog.findChild<QPushButton *>("CheckDetailsButton");
    ASSERT_TRUE(line && details);
    EXPECT_EQ(dialog.findChildren<QLabel *>("EnvelopeCheckLabel").size(), 1);
    EXPECT_EQ(line->text(), "Envelope check: 2 findings");
    EXPECT_TRUE(details->isEnabled());
    const int grown = dialog.height() - before.height();
    EXPECT_GT(grown, line->height());
    EXPECT_EQ(dialog.width(), before.width());
    EXPECT_EQ(dialog.DoNotShowSetupWhenPrinting->y(), checkBoxTop + grown);
    EXPECT_EQ(dialog.OkButton->y(), okTop + grown);
    EXPECT_GE(line->y(), dialog.CalibrationLabel->geometry().bottom());
    const auto controls = Controls(dialog);
    for (const auto &[control, place] : controls) {
        EXPECT_TRUE(dialog.rect().contains(place)) << control->objectName().toStdString();
        for (const auto &[other, otherPlace] : controls) {
            if (control != other && (control == line || control == details)) {
                EXPECT_FALSE(place.intersects(otherPlace))
                    << control->objectName().toStdString() << " / " << other->objectName().toStdString();
            }
        }
    }

    dialog.ShowEnvelopeCheck("Envelope check: no findings", {});
    EXPECT_EQ(dialog.height() - before.height(), grown);
    EXPECT_EQ(line->text(), "Envelope check: no findings");
    EXPECT_FALSE(details->isEnabled());
}

// Details lists the findings in a window of their own.
TEST_F(EnvelopeCheckLineTest, DetailsListsTheFindings)
{
    TEnvelopePrePrint dialog;
    dialog.ShowEnvelopeCheck("Envelope check: 2 findings", "The mailing address reaches 0.42 in\nA rectangle reaches");
    dialog.show();
    QString listed;
    WhenShown<QDialog>([&](QDialog *findings) {
        listed = findings->findChild<QPlainTextEdit *>("Findings")->toPlainText();
        EXPECT_TRUE(findings->findChild<QPlainTextEdit *>("Findings")->isReadOnly());
        QTest::keyClick(findings, Qt::Key_Escape);
    });
    QTest::mouseClick(dialog.findChild<QPushButton *>("CheckDetailsButton"), Qt::LeftButton);
    EXPECT_EQ(listed, "The mailing address reaches 0.42 in\nA rectangle reaches");
    EXPECT_TRUE(dialog.isVisible());
}
