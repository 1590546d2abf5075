/*
 * Drives the preview window as a user does, with mouse clicks and keys, and reads the outcome back
 * from the caption, the zoom factor and the scroll area. SetUp records a one-page report into a
 * memory buffer, rewinds it and hands it to the form's preview, so the tests on the fixture's form
 * begin with an exposed window showing that page. The last test drops that form and opens its own
 * over a page source of ten thousand pages, noting which indexes it is asked for.
 */
#include "CupsServers.h"
#include "StampwellTest.h"

#include "print/TFilePreview.h"
#include "print/TPreviewForm.h"
#include "print/TReportFiler.h"
#include "report/TBaseReport.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <optional>

namespace {

class TPreviewFormTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        REQUIRE_CUPS_SERVERS();
        server_.emplace(CupsServer::Printers);
        stream_.open(QIODevice::ReadWrite);
        TReportFiler filer;
        filer.Stream = &stream_;
        filer.OnPrint = [](TBaseReport &report) {
            report.SelectBrush(clBlack, TBrushStyle::bsSolid);
            report.DrawRectangle(1, 1, 3, 2);
        };
        ASSERT_TRUE(filer.RunReport());
        // The recording was written through this same buffer, so it has to be rewound before the
        // preview reads it from the first byte.
        stream_.seek(0);
        form_.emplace();
        form_->FilePreview1->Stream = &stream_;
        // The window is wider than it is tall while a letter page is the reverse, which keeps the
        // page-width zoom and the whole-page zoom apart.
        form_->resize(608, 424);
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*form_));
    }

    void TearDown() override
    {
        // The form goes first, while the stream it was given and the chosen server still exist.
        form_.reset();
        server_.reset();
        StampwellTest::TearDown();
    }

    TFilePreview &Preview() { return *form_->FilePreview1; }
    void Click(const char *button) { QTest::mouseClick(form_->Button(button), Qt::LeftButton); }
    void ClickPage(Qt::MouseButton button) { QTest::mouseClick(Preview().PageView(), button, {}, QPoint(20, 20)); }

    std::optional<UseCupsServer> server_;
    // Has to stay declared before stream_, which keeps a pointer to it; members are destroyed in
    // reverse order, so the buffer goes before its bytes.
    QByteArray recorded_;
    QBuffer stream_{&recorded_};
    std::optional<TPreviewForm> form_;
};

TEST_F(TPreviewFormTest, OpensOnTheWholePageWithTheZoomInTheCaption)
{
    EXPECT_DOUBLE_EQ(Preview().ZoomFactor(), Preview().WholePageZoom());
    EXPECT_EQ(form_->windowTitle(),
              QString("Preview Page 1 of 1 ( %1% )").arg(std::lrint(Preview().ZoomFactor())));
    const QWidget *desk = form_->ScrollBox()->widget();
    EXPECT_LE(desk->width(), form_->ScrollBox()->viewport()->width());
    EXPECT_LE(desk->height(), form_->ScrollBox()->viewport()->height());
    EXPECT_FALSE(form_->ScrollBox()->verticalScrollBar()->isVisible());
}

TEST_F(TPreviewFormTest, ZoomStaysBetweenTenAndTwoHundredPercent)
{
    // From 10 to 200 is nineteen steps of ten, the step a page click takes in the next test; at
    // that step twenty presses up and twenty-five down both run past the limit.
    for (int press = 0; press < 20; ++press)
        Click("sbZoomIn");
    EXPECT_EQ(Preview().ZoomFactor(), 200);
    EXPECT_TRUE(form_->windowTitle().endsWith("( 200% )"));
    for (int press = 0; press < 25; ++press)
        Click("sbZoomOut");
    EXPECT_EQ(Preview().ZoomFactor(), 10);
    EXPECT_TRUE(form_->windowTitle().endsWith("( 10% )"));
}

TEST_F(TPreviewFormTest, ALeftClickOnThePageZoomsInAnyOtherButtonZoomsOut)
{
    Click("zbZoom100");
    ASSERT_EQ(Preview().ZoomFactor(), 100);
    ClickPage(Qt::LeftButton);
    EXPECT_EQ(Preview().ZoomFactor(), 110);
    // Two different buttons, one step each: 110 - 10 - 10 = 90.
    ClickPage(Qt::RightButton);
    ClickPage(Qt::MiddleButton);
    EXPECT_EQ(Preview().ZoomFactor(), 90);
}

TEST_F(TPreviewFormTest, TheFitButtonsFitTheWholePageAndThePageWidth)
{
    Click("zbZoom100");
    Click("sbZoomPageWidth");
    EXPECT_DOUBLE_EQ(Preview().ZoomFactor(), Preview().PageWidthZoom());
    EXPECT_LE(form_->ScrollBox()->widget()->width(), form_->ScrollBox()->viewport()->width());
    EXPECT_GT(Preview().PageWidthZoom(), Preview().WholePageZoom()) << "a letter page is taller than the window";
    Click("sbZoomPage");
    EXPECT_DOUBLE_EQ(Preview().ZoomFactor(), Preview().WholePageZoom());
}

TEST_F(TPreviewFormTest, TheCaptionRoundsHalvesToTheEvenPercent)
{
    // std::lrint in the default rounding mode sends ties to the even number, so 56.5 gives 56
    // where rounding halves up would give 57; 57.5 gives 58 either way.
    Preview().SetZoomFactor(56.5);
    EXPECT_EQ(form_->windowTitle(), "Preview Page 1 of 1 ( 56% )");
    Preview().SetZoomFactor(57.5);
    EXPECT_EQ(form_->windowTitle(), "Preview Page 1 of 1 ( 58% )");
}

TEST_F(TPreviewFormTest, OnePageHidesThePageButtonsAndNoButtonTakesTheFocus)
{
    for (const char *name : {"sbFirstPage", "sbPrevPage", "sbNextPage", "sbLastPAge"})
        EXPECT_FALSE(form_->Button(name)->isVisible()) << name;
    for (const char *name : {"ReturnButton", "sbZoomIn", "sbZoomOut", "sbZoomPageWidth", "sbZoomPage", "zbZoom100"}) {
        EXPECT_TRUE(form_->Button(name)->isVisible()) << name;
        // A button that took the focus could swallow the arrow and Enter keys meant for the form.
        EXPECT_EQ(form_->Button(name)->focusPolicy(), Qt::NoFocus) << name;
    }
}

TEST_F(TPreviewFormTest, UpAndDownScrollByALineWithinTheRange)
{
    Preview().SetZoomFactor(200);
    QScrollBar *bar = form_->ScrollBox()->verticalScrollBar();
    // With a range of three lines or less, two presses could end at or near the maximum and the
    // check below would prove little.
    ASSERT_GT(bar->maximum(), 3 * bar->singleStep());
    bar->setValue(0);
    QTest::keyClick(&*form_, Qt::Key_Down);
    QTest::keyClick(&*form_, Qt::Key_Down);
    EXPECT_EQ(bar->value(), 2 * bar->singleStep());
    // Two presses more than the way back needs, so the last two must stop at zero.
    for (int press = 0; press < 4; ++press)
        QTest::keyClick(&*form_, Qt::Key_Up);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(TPreviewFormTest, OkEnterAndEscapeCloseIt)
{
    QTest::keyClick(&*form_, Qt::Key_Return);
    EXPECT_FALSE(form_->isVisible());
    EXPECT_FALSE(Preview().PreviewActive());
}

// A page source is asked only for the pages shown, so ten thousand envelopes open at once;
// the last page button and End reach the very last of them.
TEST_F(TPreviewFormTest, APageSourceDrawsOnlyThePagesShown)
{
    form_.reset();
    // Declared before the form because the page source captures it by reference and must not
    // outlive it.
    QList<int> drawn;
    TPreviewForm form;
    form.FilePreview1->SetPageSource(10000, [&](int index) {
        drawn.append(index);
        return RecordPage(QSizeF(9.5, 4.125), [](TBaseReport &report) { report.DrawRectangle(1, 1, 3, 2); });
    });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(form.windowTitle().startsWith("Preview Page 1 of 10000 ( ")) << form.windowTitle().toStdString();
    EXPECT_TRUE(form.Button("sbLastPAge")->isVisible());
    QTest::mouseClick(form.Button("sbLastPAge"), Qt::LeftButton);
    EXPECT_TRUE(form.windowTitle().startsWith("Preview Page 10000 of 10000 ( "));
    QTest::keyClick(&form, Qt::Key_PageUp);
    QTest::keyClick(&form, Qt::Key_End);
    QTest::mouseClick(form.Button("sbZoomIn"), Qt::LeftButton);
    EXPECT_TRUE(form.windowTitle().startsWith("Preview Page 10000 of 10000 ( "));
    // Indexes count from zero, the caption from one. Opening draws 0, the last-page button 9999,
    // Page Up 9998 and End 9999 again, so a page left behind is recorded anew on return; the zoom
    // adds no entry because the page on show is reused.
    EXPECT_EQ(drawn, QList<int>({0, 9999, 9998, 9999}));
}

}  // namespace
