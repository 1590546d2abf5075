#include "CupsServers.h"
#include "DocumentDriver.h"
#include "MainWindowTest.h"
#include "MenuDriver.h"
#include "ModalDriver.h"
#include "PrintTestSupport.h"

#include "app/TMainForm.h"
#include "app/TMergeDialog.h"
#include "envelope/TEnvelopePrePrint.h"
#include "objects/TEMultiLineLabel.h"
#include "platform/system/IniFile.h"
#include "platform/system/ProgramPaths.h"
#include "platform/system/ScreenMetrics.h"
#include "print/TFilePreview.h"
#include "print/TPreviewForm.h"
#include "surface/TSEnvelopePanel.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <optional>

namespace {

bool IsGuideBlue(QRgb pixel)
{
    return qBlue(pixel) > 180 && qRed(pixel) < 60 && qGreen(pixel) < 140;
}

// Pixels of the panel as it shows, within a rectangle given in inches from the envelope's
// top-left corner.
int CountIn(const QImage &image, const QRectF &inches, float zoom, bool (*test)(QRgb))
{
    const double scale = ScreenPixelsPerInch() * double(zoom);
    const QRect area = QRect(QPoint(int(inches.left() * scale), int(inches.top() * scale)),
                             QPoint(int(inches.right() * scale), int(inches.bottom() * scale)))
                           .intersected(image.rect());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

bool IsHatchBlue(QRgb pixel)
{
    return qBlue(pixel) > qRed(pixel) + 20 && qBlue(pixel) > 200;
}

class PostalGuidesTest : public MainWindowTest {
protected:
    TSEnvelopePanel &Panel() const { return *form_->EnvelopePanel(); }
    QAction *Guides() const { return form_->Action(QStringLiteral("mnuShowPostalGuides")); }
    QImage Shown() const { return Panel().grab().toImage(); }

    void ChooseGuides()
    {
        ASSERT_TRUE(ChooseMenuCommand(form_, {"View", "Show Postal Guides"}));
        Idle();
    }
};

}  // namespace

// The View menu sits between Edit and Online and holds the guides, off until chosen.
TEST_F(PostalGuidesTest, TheViewMenuSitsBetweenEditAndOnline)
{
    QStringList titles;
    for (QAction *menu : form_->menuBar()->actions())
        titles << menu->text().remove('&');
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "View", "Online", "Help"}));
    EXPECT_EQ(MenuCaptions(form_->menuBar()->findChild<QMenu *>("ViewMenu")), QStringList{"Show Postal Guides"});
    EXPECT_FALSE(Guides()->isChecked());
}

// On a #10 envelope the guides draw the read area as a dashed blue frame and the clear zone
// hatched, under the objects; turned off, not a pixel of either is left.
TEST_F(PostalGuidesTest, TheGuidesShowOnTheLetterSizePanelAndGoAway)
{
    OpenExample("season-greetings.SW", "greetings.SW");
    const float zoom = Panel().ZoomFactor();
    const double across = Panel().Envelope().LongSideInches;
    const double down = Panel().Envelope().ShortSideInches;
    // The read area's bottom edge, a strip around it left of the clear zone, and the zone.
    const QRectF readBottom(0.5, down - 0.625 - 0.03, 3.5, 0.06);
    const QRectF readLeft(0.47, down - 2.7, 0.06, 2.0);
    const QRectF zone(across - 4.6, down - 0.55, 4.5, 0.5);
    const QImage off = Shown();
    EXPECT_EQ(CountIn(off, readBottom, zoom, IsGuideBlue), 0);
    EXPECT_EQ(CountIn(off, zone, zoom, IsHatchBlue), 0);

    ASSERT_TRUE(Guides()->isEnabled());
    ChooseGuides();
    ASSERT_TRUE(Guides()->isChecked());
    const QImage on = Shown();
    EXPECT_GT(CountIn(on, readBottom, zoom, IsGuideBlue), 20);
    EXPECT_GT(CountIn(on, readLeft, zoom, IsGuideBlue), 20);
    // Dashed: part of the edge's run of pixels is left as the envelope shows it.
    const int edgeLength = int(3.5 * ScreenPixelsPerInch() * zoom);
    EXPECT_LT(CountIn(on, readBottom, zoom, IsGuideBlue), edgeLength);
    EXPECT_GT(CountIn(on, zone, zoom, IsHatchBlue), 100);
    // The address still shows over the guides: its own dark pixels are there.
    EXPECT_EQ(CountIn(on, QRectF(3.9, 1.75, 1.5, 0.6), zoom, [](QRgb p) { return qGray(p) < 80; }),
              CountIn(off, QRectF(3.9, 1.75, 1.5, 0.6), zoom, [](QRgb p) { return qGray(p) < 80; }));

    // At another zoom the guides follow the envelope.
    for (int step = 0; step < 4; ++step)
        form_->ZoomIn();
    Idle();
    const float zoomed = Panel().ZoomFactor();
    ASSERT_GT(zoomed, zoom);
    const QImage larger = Shown();
    EXPECT_GT(CountIn(larger, readBottom, zoomed, IsGuideBlue), 20);
    EXPECT_GT(CountIn(larger, zone, zoomed, IsHatchBlue), 100);
    for (int step = 0; step < 4; ++step)
        form_->ZoomOut();
    Idle();

    ChooseGuides();
    EXPECT_FALSE(Guides()->isChecked());
    EXPECT_EQ(Shown(), off);
}

// The choice is kept in SW.ini and a new window starts with it.
TEST_F(PostalGuidesTest, TheChoiceIsKeptInTheSettings)
{
    OpenExample("season-greetings.SW", "greetings.SW");
    ChooseGuides();
    EXPECT_TRUE(IniFile(GetSettingsFileName()).ReadBool("View", "PostalGuides", false));
    {
        TMainForm again;
        EXPECT_TRUE(again.Action(QStringLiteral("mnuShowPostalGuides"))->isChecked());
    }
    ChooseGuides();
    EXPECT_FALSE(IniFile(GetSettingsFileName()).ReadBool("View", "PostalGuides", true));
}

// On a C5 envelope the item is disabled and its tool tip says why; the panel shows none of
// the guides even with the choice on.
TEST_F(PostalGuidesTest, OtherSizesDisableTheItemAndSayWhy)
{
    OpenExample("business-c5.SW", "c5.SW");
    Idle();
    const QImage withoutGuides = Shown();
    OpenExample("season-greetings.SW", "greetings.SW");
    ChooseGuides();
    ASSERT_TRUE(Guides()->isChecked());
    OpenExample("business-c5.SW", "c5-again.SW");
    Idle();
    EXPECT_FALSE(Guides()->isEnabled());
    EXPECT_TRUE(Guides()->toolTip().contains("letter-size")) << Guides()->toolTip().toStdString();
    EXPECT_TRUE(Guides()->toolTip().contains("9 in long and 6.375 in high")) << Guides()->toolTip().toStdString();
    EXPECT_EQ(Shown(), withoutGuides);
}

namespace {

class PrintCheckTest : public PostalGuidesTest {
protected:
    void SetUp() override
    {
        REQUIRE_CUPS_SERVERS();
        server_.emplace(CupsServer::Printers);
        PostalGuidesTest::SetUp();
    }

    // File > Preview through the pre-print dialog; the page the preview shows.
    QImage PreviewPage(const std::function<void(TEnvelopePrePrint *)> &inDialog = {})
    {
        form_->Action(QStringLiteral("mnuWarnifEnvelopeSizeNotSupported"))->setChecked(false);
        WhenShown<TEnvelopePrePrint>([&](TEnvelopePrePrint *setup) {
            if (inDialog)
                inDialog(setup);
            QTest::mouseClick(setup->OkButton, Qt::LeftButton);
        });
        QImage page;
        WhenShown<TPreviewForm>([&](TPreviewForm *preview) {
            Settle();
            page = preview->findChild<PreviewPageView *>()->grab().toImage();
            QTest::mouseClick(preview->Button(QStringLiteral("ReturnButton")), Qt::LeftButton);
        });
        form_->mnuPreviewClick();
        Idle();
        return page;
    }

    std::optional<UseCupsServer> server_;
};

}  // namespace

// Guides are for the screen: the preview's page is the same pixel for pixel either way.
TEST_F(PrintCheckTest, ThePreviewIsTheSameWithGuidesOnAndOff)
{
    ASSERT_TRUE(form_->PrinterAvailable);
    OpenExample("season-greetings.SW", "greetings.SW");
    const QImage off = PreviewPage();
    ChooseGuides();
    ASSERT_TRUE(Guides()->isChecked());
    const QImage on = PreviewPage();
    ASSERT_FALSE(off.isNull());
    EXPECT_EQ(on, off);
}

// The pre-print dialog says what the envelope check found, lists it behind Details, and
// prints all the same.
TEST_F(PrintCheckTest, ThePrePrintDialogTellsTheChecksFindings)
{
    ASSERT_TRUE(form_->PrinterAvailable);
    OpenExample("season-greetings.SW", "greetings.SW");
    QString line;
    bool detailsEnabled = true;
    PreviewPage([&](TEnvelopePrePrint *setup) {
        line = setup->findChild<QLabel *>("EnvelopeCheckLabel")->text();
        detailsEnabled = setup->findChild<QPushButton *>("CheckDetailsButton")->isEnabled();
    });
    EXPECT_EQ(line, "Envelope check: no findings");
    EXPECT_FALSE(detailsEnabled);

    // The address dragged down into the clear zone: two findings, listed in the details.
    TEMultiLineLabel *address = Panel().MailingAddressObject();
    ASSERT_TRUE(address);
    const QRect bounds = address->StoredBounds();
    address->SetStoredBounds(bounds.translated(0, int(3.6 * ScreenPixelsPerInch()) - bounds.bottom()));
    QString details;
    const QImage page = PreviewPage([&](TEnvelopePrePrint *setup) {
        line = setup->findChild<QLabel *>("EnvelopeCheckLabel")->text();
        QPushButton *button = setup->findChild<QPushButton *>("CheckDetailsButton");
        ASSERT_TRUE(button->isEnabled());
        WhenShown<QDialog>([&](QDialog *list) {
            details = list->findChild<QPlainTextEdit *>("Findings")->toPlainText();
            list->reject();
        });
        QTest::mouseClick(button, Qt::LeftButton);
    });
    EXPECT_EQ(line, "Envelope check: 2 findings");
    EXPECT_TRUE(details.contains("The mailing address reaches 0.5")) << details.toStdString();
    EXPECT_TRUE(details.contains("barcode clear zone")) << details.toStdString();
    EXPECT_FALSE(page.isNull()) << "the preview went ahead";
}

// --pdf writes the same page whatever the window's guides are set to.
TEST_F(PostalGuidesTest, ThePdfIsTheSameWithGuidesOnAndOff)
{
    const QString document = DataPath("greetings.SW");
    ASSERT_TRUE(QFile::copy(STAMPWELL_SOURCE_DIR "/examples/season-greetings.SW", document));
    const QRegularExpression creation("/CreationDate \\(D:[0-9]+[^)]*\\)");
    QList<QByteArray> pages;
    for (const bool on : {false, true}) {
        IniFile(GetSettingsFileName()).WriteBool("View", "PostalGuides", on);
        const QString pdf = DataPath(on ? "on.pdf" : "off.pdf");
        const ProgramRun run = RunStampwell({"--pdf", document, pdf}, home_.path());
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        pages.append(QString::fromLatin1(file.readAll()).remove(creation).toLatin1());
    }
    EXPECT_EQ(pages.at(0), pages.at(1));
}

// Over a merge the pre-print dialog counts what every chosen record's envelope gives, and
// the details name the records concerned.
TEST_F(PrintCheckTest, AMergesPrePrintDialogNamesTheRecordsConcerned)
{
    ASSERT_TRUE(form_->PrinterAvailable);
    OpenExample("season-greetings-merge.SW", "merge.SW");
    // The address block moved down so that its six lines run out of the read area while
    // four still fit.
    TEMultiLineLabel *address = Panel().MailingAddressObject();
    ASSERT_TRUE(address);
    const QRect bounds = address->StoredBounds();
    address->SetStoredBounds(bounds.translated(0, int(2.45 * ScreenPixelsPerInch()) - bounds.top()));
    const QString list = DataPath("list.csv");
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Name,Company,Street,Street2,Town,Country\n"
                   "Ann Lee,,22 Baker Street,,London NW1 6XE,\n"
                   "Bo Chen,,1 Main St,,Springfield IL 62701,\n"
                   "Dr. Max von Hohenberg,Hohenberg & Co,Marienplatz 8,Hinterhaus,80331 München,Germany\n"
                   "Zoë Brown,,4 Willow Row,,Bristol BS1 4DJ,\n");
    }
    form_->Action(QStringLiteral("mnuWarnifEnvelopeSizeNotSupported"))->setChecked(false);
    TMergeDialog dialog(*form_);
    dialog.show();
    Settle();
    AnswerModals({ChooseFile(list)});
    QTest::mouseClick(dialog.findChild<QPushButton *>("ChooseSource"), Qt::LeftButton);
    Settle();
    QString line;
    QString details;
    WhenShown<TEnvelopePrePrint>([&](TEnvelopePrePrint *setup) {
        line = setup->findChild<QLabel *>("EnvelopeCheckLabel")->text();
        WhenShown<QDialog>([&](QDialog *findings) {
            details = findings->findChild<QPlainTextEdit *>("Findings")->toPlainText();
            findings->reject();
        });
        QTest::mouseClick(setup->findChild<QPushButton *>("CheckDetailsButton"), Qt::LeftButton);
        QTest::mouseClick(setup->OkButton, Qt::LeftButton);
    });
    WhenShown<TPreviewForm>([](TPreviewForm *preview) {
        QTest::mouseClick(preview->Button(QStringLiteral("ReturnButton")), Qt::LeftButton);
    });
    QTest::mouseClick(dialog.findChild<QPushButton *>("PreviewMerge"), Qt::LeftButton);
    Idle();
    // Record 3 runs low, into the clear zone as well.
    EXPECT_EQ(line, "Envelope check: 2 findings");
    EXPECT_TRUE(details.startsWith("1 record has findings:\n\nRecord 3:\n  The mailing address reaches")) << details.toStdString();
    EXPECT_EQ(ForgetUnusedAnswers(), 0);
}
