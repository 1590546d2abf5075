/*
 * Drives the Insert Intelligent Mail Barcode dialog with real clicks and keystrokes and checks
 * what comes of it: the label on the envelope, the undo step, the merged PDF and the refusals.
 * SetUp writes an address document with five merge fields and opens it, so the dialog has fields
 * to offer. Insert queues a callback and then opens the dialog from the menu; the callback fills
 * the dialog in by object name and has to close it with OK or Esc. Barcodes then reads the result
 * back from the envelope panel.
 */
#include "BarcodeReader.h"
#include "DocumentDriver.h"
#include "MainWindowTest.h"
#include "MenuDriver.h"
#include "PdfRaster.h"
#include "PrintTestSupport.h"

#include "app/TMainForm.h"
#include "app/TMergeDialog.h"
#include "objects/TELabel.h"
#include "surface/PanelHistory.h"
#include "surface/TSEnvelopePanel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>
#include <functional>
#include <memory>

namespace {

// The resolution the PDF is rendered at, used both to cut out the region and to turn dots back
// into inches, so the two must agree.
constexpr int kDotsPerInch = 1200;

template <typename Part>
Part *PartOf(QWidget *dialog, const char *name)
{
    // Looks the part up by type and object name at any depth. A part renamed in the dialog shows
    // up here as a failure with its name.
    Part *part = dialog->findChild<Part *>(QLatin1String(name));
    EXPECT_TRUE(part) << name;
    return part;
}

void TypeOver(QWidget *dialog, const char *name, const QString &text)
{
    // Goes through key events because QLineEdit's setText bypasses the validator. The old text is
    // deleted first, so nothing of it is left even when some of the typed characters are refused.
    auto *edit = PartOf<QLineEdit>(dialog, name);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void Click(QWidget *dialog, const char *name)
{
    auto *button = PartOf<QAbstractButton>(dialog, name);
    // Clicks near the left edge: a radio button reacts only on its mark and text, and the middle
    // of one stretched wide by its layout can miss both.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

QPushButton *Ok(QWidget *dialog)
{
    return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

class InsertBarcodeTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The base class comes first, as the steps below use the main window.
        MainWindowTest::SetUp();
        document_ = DataPath("letter.SW");
        // The last line holds three fields, so the design has five in all, the ones the first test
        // expects in the dialog.
        WriteAddressDocument(document_, {"{Name}", "{Street}", "{City} {State} {Zip}"});
        ASSERT_TRUE(form_->OpenEnvelopeFile(document_));
        Idle();
    }

    // Edit > Insert Intelligent Mail Barcode…, the dialog filled in by fill.
    void Insert(const std::function<void(QWidget *)> &fill)
    {
        // The answer is queued before the menu command, because the modal dialog keeps control
        // until it closes.
        AnswerModals({[fill](QWidget *dialog) { fill(dialog); }});
        ASSERT_TRUE(ChooseMenuCommand(form_, {"Edit", "Insert Intelligent Mail Barcode…"}));
        Idle();
        // An answer left over means that the dialog never came up and fill never ran.
        EXPECT_EQ(ForgetUnusedAnswers(), 0);
    }

    // Collects the labels that are barcodes at the moment of the call. Call it again after an
    // undo, a redo or another insertion instead of keeping an earlier list.
    QList<TELabel *> Barcodes() const
    {
        QList<TELabel *> barcodes;
        for (TGGraphicControl *object : form_->EnvelopePanel()->Objects())
            if (auto *label = qobject_cast<TELabel *>(object); label && label->IsBarcode())
                barcodes.append(label);
        return barcodes;
    }

    QString document_;
};

}  // namespace

// The dialog's choices become one barcode object in the clear zone, at the standard's place,
// which one undo takes away again; merged, each envelope prints its own serial and routing.
TEST_F(InsertBarcodeTest, ChoicesBecomeOneBarcodeAtTheStandardsPlaceThatMergesAndUndoes)
{
    // Opening the document may leave steps of its own, so the insertion is measured against this
    // count.
    const int stepsBefore = form_->EnvelopePanel()->History()->Stack().count();
    Insert([](QWidget *dialog) {
        TypeOver(dialog, "ServiceType", "300");
        TypeOver(dialog, "MailerIdentifier", "123456");
        Click(dialog, "NumberEachEnvelope");
        Click(dialog, "FieldRouting");
        // The design's fields are offered, the ZIP Code's first.
        auto *fields = PartOf<QComboBox>(dialog, "RoutingField");
        QStringList offered;
        for (int index = 0; index < fields->count(); ++index)
            offered << fields->itemText(index);
        // The order is that of the design, with the line of three fields taken apart.
        EXPECT_EQ(offered, (QStringList{"Name", "Street", "City", "State", "Zip"}));
        EXPECT_EQ(fields->currentText(), "Zip");
        EXPECT_TRUE(Ok(dialog)->isEnabled()) << PartOf<QLabel>(dialog, "Problem")->text().toStdString();
        QTest::mouseClick(Ok(dialog), Qt::LeftButton);
    });
    const QList<TELabel *> barcodes = Barcodes();
    ASSERT_EQ(barcodes.size(), 1);
    // The parts are parted by blanks. The leading 00 was not typed but is the dialog's starting
    // value; {Record:9} comes from numbering each envelope and {Zip} from the routing field.
    EXPECT_EQ(barcodes.first()->Caption(), "00 300 123456 {Record:9} {Zip}");
    // 96 pixels to the inch: 4 in from the right edge of 9.5 in, 3/16 in above the bottom of 4.125.
    const QRect stored = barcodes.first()->StoredBounds();
    // 9.5 - 4 = 5.5 in, times 96 is 528.
    EXPECT_EQ(stored.left(), 528);
    // 4.125 in is 396 pixels and 3/16 in is 18, which leaves 378.
    EXPECT_EQ(stored.top() + stored.height(), 378);
    // The stored bounds are whole pixels, so they only have to be wide enough for the bars; the
    // exact size is checked in inches below.
    EXPECT_GE(stored.width() / 96.0, IntelligentMail::BoxInches().width());
    const QRectF bars = barcodes.first()->BarcodeInches();
    EXPECT_DOUBLE_EQ(bars.left(), 5.5);
    EXPECT_DOUBLE_EQ(bars.bottom(), 4.125 - 3.0 / 16);
    EXPECT_DOUBLE_EQ(bars.width(), IntelligentMail::BoxInches().width());
    EXPECT_DOUBLE_EQ(bars.height(), IntelligentMail::kFullBarHeight);
    QUndoStack &stack = form_->EnvelopePanel()->History()->Stack();
    EXPECT_EQ(stack.count(), stepsBefore + 1);

    // The program run below reads the document from disk, so the barcode has to be saved first.
    ASSERT_TRUE(form_->SaveEnvelopeFile(document_));
    const QString list = DataPath("list.csv");
    {
        // The inner block closes the file, which writes out its buffer before the program reads
        // the list. The records have a ZIP Code of 5 and one of 9 digits, so both lengths of
        // routing are drawn.
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Name,Street,City,State,Zip\nA,1 Main St,Springfield,IL,62701\nB,2 Oak Ave,Austin,TX,787011234\n");
    }
    const QString pdf = DataPath("letter.pdf");
    const ProgramRun run = RunStampwell({"--pdf", document_, pdf, "--merge", list}, home_.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // In inches: a little more than the barcode's place on each side, from 5.2 to 8.8 across and
    // 3.5 to 4.1 down, while the bars start at 5.5 and end at 3.9375.
    const QRectF search(5.2, 3.5, 3.6, 0.6);
    const QRect region(int(search.left() * kDotsPerInch), int(search.top() * kDotsPerInch),
                       int(search.width() * kDotsPerInch), int(search.height() * kDotsPerInch));
    // The caption with the record's data filled in and the blanks gone. For record 1: 00, 300,
    // 123456, the record number as 000000001, then 62701, 25 digits in all; record 2 has 29.
    const char *expected[] = {"0030012345600000000162701", "00300123456000000002787011234"};
    for (int page = 1; page <= 2; ++page) {
        // The corner of the region is passed along so that the bars come back in inches of the
        // page and not of the cut-out.
        const ReadBarcode read =
            ReadBarcodeFrom(RenderPdfRegion(pdf, kDotsPerInch, region, page), kDotsPerInch, search.topLeft());
        // Stops here on a wrong count, as the next line needs a first bar.
        ASSERT_EQ(read.bars.size(), IntelligentMail::kBarCount) << page;
        EXPECT_NEAR(read.bars.first().inches.left(), 5.5, 2.0 / kDotsPerInch);
        // Encodes the expected digits directly, so this compares what was merged, drawn and read
        // back with the encoder's own result.
        EXPECT_EQ(read.Letters(), IntelligentMail::BarString(IntelligentMail::Encode(expected[page - 1]).bars)) << page;
    }

    stack.undo();
    Idle();
    // Saving in between has not cut off the undo step.
    EXPECT_TRUE(Barcodes().isEmpty());
    stack.redo();
    Idle();
    EXPECT_EQ(Barcodes().size(), 1);
}

// Choices that make no barcode keep OK disabled and say why; Cancel adds nothing.
TEST_F(InsertBarcodeTest, ChoicesThatMakeNoBarcodeAreRefusedWithTheReason)
{
    // Each case spoils one field of an otherwise good barcode, and reason is a piece of the
    // message expected. The mailer identifiers show the rule from both sides: 912345 has 6 digits
    // but begins with 9, 123456789 has 9 but does not.
    const struct {
        const char *field;
        const char *text;
        const char *reason;
    } cases[] = {
        {"BarcodeIdentifier", "05", "0 to 4"},
        {"ServiceType", "27", "service type has 3 digits"},
        {"MailerIdentifier", "12345", "6 digits, or 9"},
        {"MailerIdentifier", "912345", "never begins with 9"},
        {"MailerIdentifier", "123456789", "begins with 9"},
    };
    Insert([&cases](QWidget *dialog) {
        for (const auto &c : cases) {
            // Puts all three fields right again, so the case before cannot cause this refusal, and
            // checks that OK comes back once the fault is gone.
            TypeOver(dialog, "BarcodeIdentifier", "00");
            TypeOver(dialog, "ServiceType", "270");
            TypeOver(dialog, "MailerIdentifier", "123456");
            EXPECT_TRUE(Ok(dialog)->isEnabled());
            TypeOver(dialog, c.field, c.text);
            EXPECT_FALSE(Ok(dialog)->isEnabled()) << c.text;
            EXPECT_TRUE(PartOf<QLabel>(dialog, "Problem")->text().contains(c.reason))
                << PartOf<QLabel>(dialog, "Problem")->text().toStdString();
        }
        // A mailer identifier of 9 digits leaves 6 for the serial number, where one of 6 leaves 9;
        // together they make 15 either way. So 12345 is one digit short.
        TypeOver(dialog, "MailerIdentifier", "987654321");
        Click(dialog, "TypedSerial");
        TypeOver(dialog, "SerialNumber", "12345");
        EXPECT_FALSE(Ok(dialog)->isEnabled());
        EXPECT_TRUE(PartOf<QLabel>(dialog, "Problem")->text().contains("has 6 digits"));
        TypeOver(dialog, "SerialNumber", "123456");
        Click(dialog, "TypedRouting");
        TypeOver(dialog, "RoutingDigits", "1234");
        EXPECT_FALSE(Ok(dialog)->isEnabled());
        // 11 digits are a full routing code, while the 4 before are no ZIP Code.
        TypeOver(dialog, "RoutingDigits", "12345678901");
        EXPECT_TRUE(Ok(dialog)->isEnabled());
        // Only digits go in, whatever is typed.
        TypeOver(dialog, "BarcodeIdentifier", "x4y1");
        EXPECT_EQ(PartOf<QLineEdit>(dialog, "BarcodeIdentifier")->text(), "41");
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(Barcodes().isEmpty());
}

// Merge Print's Save as PDF refuses a record whose data makes no barcode before asking where
// to save, naming the object and the record.
TEST_F(InsertBarcodeTest, MergeSaveAsPdfRefusesARecordWithBadData)
{
    Insert([](QWidget *dialog) {
        // The other choices stay as the dialog starts with them, which includes routing by the Zip
        // field; the bad ZIP Code below depends on that.
        TypeOver(dialog, "MailerIdentifier", "123456");
        QTest::mouseClick(Ok(dialog), Qt::LeftButton);
    });
    ASSERT_EQ(Barcodes().size(), 1);
    const QString list = DataPath("list.csv");
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Record 1 is good and record 2 has a ZIP Code of 4 digits, so the message has to name the
        // right record.
        file.write("Name,Street,City,State,Zip\nA,1 Main St,Springfield,IL,62701\nB,2 Oak Ave,Austin,TX,7870\n");
    }
    auto merge = std::make_unique<TMergeDialog>(*form_);
    merge->show();
    Settle();
    // Each answer is queued before the click that opens its dialog.
    AnswerModals({ChooseFile(list)});
    QTest::mouseClick(merge->findChild<QPushButton *>("ChooseSource"), Qt::LeftButton);
    Settle();
    SeenMessage refusal;
    // The only answer queued is for the refusal, whose text is kept in refusal for the checks
    // below.
    AnswerModals({ClickButton("OK", &refusal)});
    QTest::mouseClick(merge->findChild<QPushButton *>("SaveMergePdf"), Qt::LeftButton);
    Settle();
    // The merge draws a copy of the document as read, whose objects are named as a read names them.
    EXPECT_TRUE(refusal.text.contains("The barcode Component1 of record 2")) << refusal.text.toStdString();
    EXPECT_TRUE(refusal.text.contains("it has 4")) << refusal.text.toStdString();
    EXPECT_TRUE(QDir(home_.path()).entryList({"*.pdf"}).isEmpty());
}

// List… offers the fields of an address list the user picks, its ZIP Code field first.
TEST_F(InsertBarcodeTest, ListOffersTheFieldsOfAChosenList)
{
    const QString list = DataPath("contacts.csv");
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The column names differ from the design's, so the offer shows which of the two it came
        // from.
        file.write("Full Name,Mailing Street,PostalCode\nA,1 Main St,62701\n");
    }
    Insert([&list](QWidget *dialog) {
        TypeOver(dialog, "MailerIdentifier", "123456");
        // Queued while the barcode dialog is still open, as the file dialog comes up on top of it.
        AnswerModals({ChooseFile(list)});
        Click(dialog, "ListFields");
        auto *fields = PartOf<QComboBox>(dialog, "RoutingField");
        QStringList offered;
        for (int index = 0; index < fields->count(); ++index)
            offered << fields->itemText(index);
        // The list's own columns first, then what the merge composes from them.
        EXPECT_EQ(offered.mid(0, 3), (QStringList{"Full Name", "Mailing Street", "PostalCode"}));
        // Zip is a field of the design; the chosen list replaces those fields and does not add to
        // them.
        EXPECT_FALSE(offered.contains("Zip"));
        EXPECT_EQ(fields->currentText(), "PostalCode");
        QTest::mouseClick(Ok(dialog), Qt::LeftButton);
    });
    ASSERT_EQ(Barcodes().size(), 1);
    EXPECT_EQ(Barcodes().first()->Caption(), "00 270 123456 {Record:9} {PostalCode}");
}
