/*
 * Fills the placeholders of a design with records from an address list and checks the text, size
 * and drawing of the objects that result. The fixture keeps two panels: most tests place objects
 * on document_, carry them to copy_ through a saved file and apply records to copy_, so document_
 * can show that the original was left alone. Objects added to document_ after that step do not
 * reach the copy, which one test uses to set typed text beside merged text. The tests on missing
 * fields need no copy and query document_ directly.
 */
#include "ModalDriver.h"
#include "objects/ObjectMenuDriver.h"
#include "StampwellTest.h"

#include "merge/DesignMerge.h"
#include "merge/MergeError.h"
#include "merge/CsvReader.h"
#include "merge/PlainTextReader.h"
#include "objects/TELabel.h"
#include "objects/TEMultiLineLabel.h"
#include "surface/TSEnvelopePanel.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Gives an empty array when the file cannot be opened, so a caller comparing two files has to rule
// out empty first, or two failed reads would count as equal.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Plays the object's recorded drawing onto white. A type other than the two handled here leaves
// the image white.
QImage Drawn(TGGraphicControl &object)
{
    // A side of 0 would give a null image that cannot be painted on, and an object whose lines all
    // drop has height 0.
    QImage image(std::max(1, object.Width()), std::max(1, object.Height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (auto *label = qobject_cast<TELabel *>(&object))
        label->MakeMetafile().play(&painter);
    else if (auto *lines = qobject_cast<TEMultiLineLabel *>(&object))
        lines->MakeMetafile().play(&painter);
    return image;
}

bool Blank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

const QString kDesign = QStringLiteral(STAMPWELL_TEST_DATA "/merge/placeholders-no10.SW");

// A window with the document's panel and one with the copy the merge fills, as the print
// job keeps them apart.
class DesignMergeTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        document_ = AddPanel(documentWindow_);
        copy_ = AddPanel(copyWindow_);
    }

    // The window is the panel's parent and deletes it, so the returned pointer must not be
    // deleted.
    TSEnvelopePanel *AddPanel(QWidget &window)
    {
        window.resize(1000, 500);
        auto *panel = new TSEnvelopePanel(&window);
        panel->setGeometry(0, 0, 912, 396);
        window.show();
        return panel;
    }

    // Going through a file gives the copy objects of its own. Call it once the document is
    // complete, since later changes are not carried over.
    void CopyDocument()
    {
        document_->SaveToFile(DataPath("copy.SW"));
        copy_->LoadFromFile(DataPath("copy.SW"));
        Settle();
    }

    // Returns the first object of the kind without looking for a second, or null if there is none.
    // The tests dereference the result directly, so the panel must hold one.
    template <typename Kind> Kind *Only(TSEnvelopePanel *panel)
    {
        for (TGGraphicControl *object : panel->Objects())
            if (auto *found = qobject_cast<Kind *>(object))
                return found;
        return nullptr;
    }

    // Fitting comes after the caption is set, so that the size follows the text and not the
    // rectangle used for placing.
    TELabel *AddLabel(TSEnvelopePanel *panel, const QString &caption)
    {
        auto *label = new TELabel;
        label->ObjectLoaded();
        panel->PlaceCreatedObject(label, {30, 20, 90, 40});
        label->SetCaption(caption);
        label->FitToText();
        return label;
    }

    TEMultiLineLabel *AddLines(TSEnvelopePanel *panel, const QStringList &lines)
    {
        auto *object = new TEMultiLineLabel;
        object->ObjectLoaded();
        panel->PlaceCreatedObject(object, {300, 150, 400, 183});
        object->SetItems(lines);
        object->FitToLines();
        return object;
    }

    QWidget documentWindow_;
    QWidget copyWindow_;
    TSEnvelopePanel *document_ = nullptr;
    TSEnvelopePanel *copy_ = nullptr;
};

// The first record has an empty company, to make a line drop. The second has line breaks inside
// quoted cells, so its four fields give six lines.
const QByteArray kList = "Name,Company,Street,City\n"
                         "Erika Mustermann,,Heidestraße 17,51147 Köln\n"
                         "Dr. Maximilian Alexander von Hohenberg-Wittelsbach,\"Hohenberg\nHolding\",\"1 Long Road\n2nd Floor\",Munich\n";

TEST_F(DesignMergeTest, PlaceholdersAreFilledOnTheCopyOnly)
{
    AddLabel(document_, "Dear {Name},");
    // Doubled braces stand for literal ones: "{{{City}}}" reads as "{{", "{City}" and "}}" and
    // becomes "{51147 Köln}". The "{Company}" line is empty for this record and drops out.
    AddLines(document_, {"{Name}", "{Company}", "{Street}", "{City} {{{City}}}"});
    CopyDocument();
    const MergeSource source = ReadCsv(kList, "list.csv");

    ApplyRecord(*copy_, source.Records[0]);
    EXPECT_EQ(Only<TELabel>(copy_)->Caption(), "Dear Erika Mustermann,");
    EXPECT_EQ(Only<TEMultiLineLabel>(copy_)->Items(),
              (QStringList{"Erika Mustermann", "Heidestraße 17", "51147 Köln {51147 Köln}"}));
    EXPECT_EQ(Only<TELabel>(document_)->Caption(), "Dear {Name},");
    EXPECT_EQ(Only<TEMultiLineLabel>(document_)->Items(), (QStringList{"{Name}", "{Company}", "{Street}", "{City} {{{City}}}"}));
}

TEST_F(DesignMergeTest, EachRecordStartsFromThePlaceholders)
{
    AddLabel(document_, "{Name}");
    AddLines(document_, {"{Name}", "{Company}", "{Street}", "{City}"});
    CopyDocument();
    const MergeSource source = ReadCsv(kList, "list.csv");
    // One merger serves all three calls and is made while the copy still has its placeholders,
    // because after the first record they are no longer in the objects' text.
    DesignMerger merger(*copy_);

    merger.Apply(source.Records[0]);
    const QRect shortCaption = Only<TELabel>(copy_)->geometry();
    const QRect shortLines = Only<TEMultiLineLabel>(copy_)->geometry();
    merger.Apply(source.Records[1]);
    EXPECT_EQ(Only<TEMultiLineLabel>(copy_)->Items(),
              (QStringList{"Dr. Maximilian Alexander von Hohenberg-Wittelsbach", "Hohenberg", "Holding", "1 Long Road",
                           "2nd Floor", "Munich"}));
    EXPECT_GT(Only<TELabel>(copy_)->Width(), shortCaption.width());
    EXPECT_GT(Only<TEMultiLineLabel>(copy_)->Height(), shortLines.height());
    // Going back to the short record must also undo the growth, or sizes would depend on the
    // records before.
    merger.Apply(source.Records[0]);
    EXPECT_EQ(Only<TELabel>(copy_)->geometry(), shortCaption);
    EXPECT_EQ(Only<TEMultiLineLabel>(copy_)->geometry(), shortLines);
}

// The merged objects are the objects a user gets by typing the record's text into them.
TEST_F(DesignMergeTest, ALongNameGrowsItsObjectAsTypingItWould)
{
    AddLabel(document_, "{Name}");
    AddLines(document_, {"{Name}", "{Company}", "{Street}", "{City}"});
    CopyDocument();
    const MergeSource source = ReadCsv(kList, "list.csv");
    const MergeRecord &record = source.Records[1];
    ApplyRecord(*copy_, record);

    // From here document_ holds two labels, and Only would return the first, so the typed objects
    // are reached through their own pointers.
    TELabel *typedLabel = AddLabel(document_, "{Name}");
    // The handler is set up before EditText, since a modal dialog holds that call until it is
    // closed. Return closes this dialog; in the memo below it starts a new line, so there the Ok
    // button is clicked.
    WhenModalShows([&](QWidget *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>("LabelText");
        edit->selectAll();
        QTest::keyClicks(edit, record.Value("Name"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    typedLabel->EditText();
    TEMultiLineLabel *typedLines = AddLines(document_, {"{Name}", "{Company}", "{Street}", "{City}"});
    WhenModalShows([&](QWidget *dialog) {
        auto *memo = dialog->findChild<QPlainTextEdit *>("Memo");
        memo->selectAll();
        QTest::keyClicks(memo, "Dr. Maximilian Alexander von Hohenberg-Wittelsbach");
        for (const char *line : {"Hohenberg", "Holding", "1 Long Road", "2nd Floor", "Munich"}) {
            QTest::keyClick(memo, Qt::Key_Return);
            QTest::keyClicks(memo, line);
        }
        QTest::mouseClick(Button(dialog, "Ok"), Qt::LeftButton);
    });
    typedLines->EditLines();
    typedLines->FitToLines();

    EXPECT_EQ(Only<TELabel>(copy_)->Caption(), typedLabel->Caption());
    EXPECT_EQ(Only<TELabel>(copy_)->geometry(), typedLabel->geometry());
    EXPECT_EQ(Only<TEMultiLineLabel>(copy_)->Items(), typedLines->Items());
    EXPECT_EQ(Only<TEMultiLineLabel>(copy_)->geometry(), typedLines->geometry());
    // EXPECT_TRUE on the comparison keeps GoogleTest from trying to print the images when they
    // differ.
    EXPECT_TRUE(Drawn(*Only<TELabel>(copy_)) == Drawn(*typedLabel));
    EXPECT_TRUE(Drawn(*Only<TEMultiLineLabel>(copy_)) == Drawn(*typedLines));
}

TEST_F(DesignMergeTest, AnObjectWhoseLinesAllDropPrintsNothing)
{
    // Both lines drop for the first record, the second one although spaces remain around its empty
    // field.
    AddLines(document_, {"{Company}", " {Company} "});
    CopyDocument();
    ApplyRecord(*copy_, ReadCsv(kList, "list.csv").Records[0]);
    EXPECT_EQ(Only<TEMultiLineLabel>(copy_)->Items(), QStringList());
    EXPECT_EQ(Only<TEMultiLineLabel>(copy_)->Height(), 0);
    // Drawn would give an image only one pixel high here, so a larger page is used to catch any
    // stray drawing.
    QImage page(200, 60, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    Only<TEMultiLineLabel>(copy_)->MakeMetafile().play(&painter);
    painter.end();
    EXPECT_TRUE(Blank(page));
}

TEST_F(DesignMergeTest, UnknownFieldsAreListedOnceInDesignOrder)
{
    // {name} matches the Name column despite its case, and the doubled braces make {{Literal}}
    // plain text. {Salutation} is used twice but reported once.
    AddLabel(document_, "{Salutation} {name} {{Literal}}");
    AddLines(document_, {"{Name}", "{Title} {Salutation}", "{Address}"});
    const MergeSource csv = ReadCsv(kList, "list.csv");
    // The list's street and city columns give it an {Address}.
    EXPECT_EQ(MissingFields(*document_, csv), (QStringList{"Salutation", "Title"}));
    try {
        RequireFields(*document_, csv);
        ADD_FAILURE() << "no error";
    } catch (const MergeError &error) {
        EXPECT_EQ(error.Message(), "The address list has no field named {Salutation}, {Title}");
    }
    // Plain text has only Address, so the name is missing too, and its two spellings are listed
    // separately.
    EXPECT_EQ(MissingFields(*document_, ReadPlainText("A\nB")), (QStringList{"Salutation", "name", "Name", "Title"}));
}

TEST_F(DesignMergeTest, EveryListHasTheRecordNumber)
{
    // The list has no Record column, yet {Record}, {Record:9} and {record:4} are accepted whatever
    // their case. {Record:40} is not, and it is reported with its suffix.
    AddLabel(document_, "{Record} {Record:9}");
    AddLines(document_, {"{record:4}", "{Record:40}"});
    EXPECT_EQ(MissingFields(*document_, ReadPlainText("A\nB")), (QStringList{"Record:40"}));
}

// Placeholders are ordinary text to the document format.
TEST_F(DesignMergeTest, ADocumentWithPlaceholdersResavesByteForByte)
{
    const QByteArray stored = FileBytes(kDesign);
    // Without this, an unreadable design would compare equal to an unreadable result.
    ASSERT_FALSE(stored.isEmpty());
    document_->LoadFromFile(kDesign);
    Settle();
    copy_->LoadFromFile(kDesign);
    Settle();
    // Merging into the copy before the document is saved shows that the record does not leak into
    // the document's file.
    ApplyRecord(*copy_, ReadCsv(kList, "list.csv").Records[1]);
    document_->SaveToFile(DataPath("resaved.SW"));
    EXPECT_EQ(FileBytes(DataPath("resaved.SW")), stored);
    EXPECT_EQ(Only<TEMultiLineLabel>(document_)->Items(), (QStringList{"{Name}", "{Company}", "{Street}", "{City}"}));
}

}  // namespace
