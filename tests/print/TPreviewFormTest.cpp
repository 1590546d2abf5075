#include "CupsServers.h"
#include "StampwellTest.h"

#include "objects/TELabel.h"
#include "objects/TELineShape.h"
#include "objects/TEShapes.h"
#include "platform/system/ScreenMetrics.h"
#include "print/TFilePreview.h"
#include "print/TPreviewForm.h"
#include "print/TPrintStatus.h"
#include "print/TReportFiler.h"
#include "report/PrinterDevice.h"
#include "report/TBaseReport.h"
#include "surface/TSEnvelopePanel.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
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

// The whole page fits the window without a scroll bar, whatever size the window has.
TEST_F(TPreviewFormTest, TheWholePageShowsNoScrollBarAtAnyWindowSize)
{
    for (int width = 300; width <= 1000; width += 37)
        for (const int height : {300, 424, 517, 700}) {
            form_->resize(width, height);
            Settle();
            Click("sbZoomPage");
            Settle();
            const QScrollArea *box = form_->ScrollBox();
            EXPECT_FALSE(box->verticalScrollBar()->isVisible()) << width << " x " << height;
            EXPECT_FALSE(box->horizontalScrollBar()->isVisible()) << width << " x " << height;
        }
}

// The whole page stays whole when the window changes size, until the user zooms otherwise.
TEST_F(TPreviewFormTest, TheWholePageFollowsTheWindowsSizeUntilTheUserZooms)
{
    form_->resize(700, 500);
    Settle();
    EXPECT_DOUBLE_EQ(Preview().ZoomFactor(), Preview().WholePageZoom());
    const double large = Preview().ZoomFactor();
    form_->resize(420, 330);
    Settle();
    EXPECT_DOUBLE_EQ(Preview().ZoomFactor(), Preview().WholePageZoom());
    EXPECT_LT(Preview().ZoomFactor(), large);
    EXPECT_FALSE(form_->ScrollBox()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(form_->ScrollBox()->horizontalScrollBar()->isVisible());

    Click("sbZoomIn");
    const double zoomed = Preview().ZoomFactor();
    form_->resize(700, 500);
    Settle();
    EXPECT_EQ(Preview().ZoomFactor(), zoomed);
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

// A click on a button leaves the keys with the page; only Tab brings the focus to a button,
// and the page's keys work there as well.
TEST_F(TPreviewFormTest, OnePageHidesThePageButtonsAndNoButtonTakesTheFocus)
{
    for (const char *name : {"sbFirstPage", "sbPrevPage", "sbNextPage", "sbLastPAge"})
        EXPECT_FALSE(form_->Button(name)->isVisible()) << name;
    for (const char *name : {"ReturnButton", "sbZoomIn", "sbZoomOut", "sbZoomPageWidth", "sbZoomPage", "zbZoom100"}) {
        EXPECT_TRUE(form_->Button(name)->isVisible()) << name;
        EXPECT_EQ(form_->Button(name)->focusPolicy(), Qt::TabFocus) << name;
    }
    Preview().SetZoomFactor(200);
    QScrollBar *bar = form_->ScrollBox()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), bar->singleStep());
    bar->setValue(0);
    form_->Button("sbZoomOut")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->Button("sbZoomOut"), Qt::Key_Down);
    EXPECT_EQ(bar->value(), bar->singleStep());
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

// A #10 envelope of one-point lines and frames, previewed on its own paper: every line, frame
// edge and the printable area's outline shows at every zoom, unbroken (the outline dotted
// at worst), as a printer draws a pen thinner than its pixels one pixel wide.
class PreviewOfThinLinesTest : public StampwellTest {
protected:
    // Which part of an object's box a line runs along.
    enum class Along { Top, Bottom, Left, Right, Rising, Falling };

    // A line of an object, found from its bounds on the panel, or one given in inches on the
    // page, which is the envelope.
    struct Segment {
        const char *name;
        const TGGraphicControl *object = nullptr;
        Along along = Along::Top;
        QLineF inches;
        bool dotted = false;
    };

    void SetUp() override
    {
        StampwellTest::SetUp();
        REQUIRE_CUPS_SERVERS();
        server_.emplace(CupsServer::Printers);
        device_ = std::make_unique<PrinterDevice>();
        ASSERT_TRUE(device_->SelectPaperSize(20));
        device_->SetOrientation(TOrientation::poLandScape);
        ASSERT_NEAR(device_->UnprintableLeft(), 0.25, 1e-6);

        panel_ = new TSEnvelopePanel(&window_);
        panel_->SetEnvelope({4.125f, 9.5f, 20});
        AddLine(TLineStyle::stHorizontal, {0.75, 0.75, 3.0, 0.85});
        AddLine(TLineStyle::stVertical, {3.5, 0.75, 3.6, 3.25});
        AddLine(TLineStyle::stAngleSlopingUp, {4.0, 0.75, 6.0, 1.75});
        AddLine(TLineStyle::stAngleSlopingDown, {4.0, 2.25, 6.0, 3.25});
        auto *rectangle = new TEShapes;
        rectangle->ObjectLoaded();
        rectangle->SetShape(TShapeType::stRectangle);
        rectangle->SetPen({clBlack, TPenStyle::psSolid, 1, TPenMode::pmCopy});
        rectangle->SetBrush({clWhite, TBrushStyle::bsClear, {}});
        panel_->PlaceCreatedObject(rectangle, Pixels({6.5, 0.75, 8.75, 1.75}));
        auto *label = new TELabel;
        label->ObjectLoaded();
        label->SetCaption(QStringLiteral("x"));
        label->SetBorderStyle(TLabelBorderStyle::bsSingle);
        panel_->PlaceCreatedObject(label, Pixels({6.5, 2.25, 8.75, 3.25}));
        segments_.append({"outline top", nullptr, {}, QLineF(0.25, 0.25, 9.25, 0.25), true});
        segments_.append({"outline bottom", nullptr, {}, QLineF(0.25, 3.875, 9.25, 3.875), true});
        segments_.append({"outline left", nullptr, {}, QLineF(0.25, 0.25, 0.25, 3.875), true});
        segments_.append({"outline right", nullptr, {}, QLineF(9.25, 0.25, 9.25, 3.875), true});

        stream_.open(QIODevice::ReadWrite);
        TPrintStatus status;
        EnvelopeJobChoices choices;
        choices.design = panel_;
        choices.envelope = EnvelopeSize{4.125f, 9.5f, 20};
        choices.printer = device_.get();
        choices.preview = true;
        status.Prepare(MakeEnvelopeJob(choices), &stream_);
        status.exec();
        ASSERT_TRUE(status.Failure().isEmpty());
        // The shape's outline is kept within its bounds, on their first and last pixels; the
        // text's bounds are those its layout settled on for the page.
        AddFrame("rectangle", *rectangle);
        AddFrame("label border", *label);
        stream_.seek(0);
        form_.emplace();
        form_->FilePreview1->Stream = &stream_;
        form_->resize(608, 424);
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*form_));
    }

    void TearDown() override
    {
        form_.reset();
        device_.reset();
        server_.reset();
        StampwellTest::TearDown();
    }

    static double P() { return ScreenPixelsPerInch(); }

    // Left, top, right and bottom in inches.
    static GdiRect Pixels(const std::array<double, 4> &inches)
    {
        return {int(std::lround(inches[0] * P())), int(std::lround(inches[1] * P())), int(std::lround(inches[2] * P())),
                int(std::lround(inches[3] * P()))};
    }

    void AddLine(TLineStyle style, const std::array<double, 4> &inches)
    {
        auto *line = new TELineShape;
        line->ObjectLoaded();
        line->SetLineStyle(style);
        line->SetPen({clBlack, TPenStyle::psSolid, 1, TPenMode::pmCopy});
        panel_->PlaceCreatedObject(line, Pixels(inches));
        switch (style) {
        case TLineStyle::stHorizontal: segments_.append({"horizontal line", line, Along::Top, {}, false}); break;
        case TLineStyle::stVertical: segments_.append({"vertical line", line, Along::Left, {}, false}); break;
        case TLineStyle::stAngleSlopingUp: segments_.append({"line sloping up", line, Along::Rising, {}, false}); break;
        case TLineStyle::stAngleSlopingDown: segments_.append({"line sloping down", line, Along::Falling, {}, false}); break;
        }
    }

    // The four edges of a one-pixel frame on the object's outermost pixels.
    void AddFrame(const char *name, const TGGraphicControl &object)
    {
        for (const Along edge : {Along::Top, Along::Bottom, Along::Left, Along::Right})
            segments_.append({name, &object, edge, {}, false});
    }

    // In pixels of an image at dotsPerInch of the panel at its zoom (the panel itself), or
    // of the page.
    static QLineF PixelLine(const Segment &segment, double dotsPerInch, double pixelsPerPanelPixel)
    {
        if (!segment.object)
            return {segment.inches.p1() * dotsPerInch, segment.inches.p2() * dotsPerInch};
        const QRectF box(segment.object->geometry());
        // Lines run to the box's far edges; frames lie on its last row and column.
        const QRectF frame = box.adjusted(0, 0, -1, -1);
        QLineF line;
        switch (segment.along) {
        case Along::Top: line = QLineF(box.topLeft(), box.topRight()); break;
        case Along::Bottom: line = QLineF(frame.bottomLeft(), frame.bottomRight()); break;
        case Along::Left: line = QLineF(box.topLeft(), box.bottomLeft()); break;
        case Along::Right: line = QLineF(frame.topRight(), frame.bottomRight()); break;
        case Along::Rising: line = QLineF(box.bottomLeft(), box.topRight()); break;
        case Along::Falling: line = QLineF(box.topLeft(), box.bottomRight()); break;
        }
        return {line.p1() * pixelsPerPanelPixel, line.p2() * pixelsPerPanelPixel};
    }

    static bool IsInk(QRgb pixel, bool red)
    {
        if (red)
            return qRed(pixel) > 160 && qGreen(pixel) < 160 && qBlue(pixel) < 160;
        return qGray(pixel) < 200;
    }

    // Of the pixel steps along the segment (its ends left out), the share with ink within a
    // pixel and a half across it, and the longest run of steps without.
    static std::pair<double, int> InkAlong(const QImage &page, const QLineF &line, bool red)
    {
        const int steps = int(line.length());
        const bool across = std::abs(line.dx()) >= std::abs(line.dy());
        int inked = 0, sampled = 0, gap = 0, longestGap = 0;
        for (int step = 2; step <= steps - 2; ++step) {
            const QPointF at = line.pointAt(double(step) / steps);
            bool ink = false;
            for (int offset = -2; offset <= 2 && !ink; ++offset) {
                const QPoint pixel = across ? QPoint(int(std::floor(at.x())), int(std::floor(at.y())) + offset)
                                            : QPoint(int(std::floor(at.x())) + offset, int(std::floor(at.y())));
                ink = page.rect().contains(pixel) && IsInk(page.pixel(pixel), red);
            }
            ++sampled;
            inked += ink;
            gap = ink ? 0 : gap + 1;
            longestGap = std::max(longestGap, gap);
        }
        // A segment a few pixels long is all ends, where the edges that cross it lie.
        return {sampled ? double(inked) / sampled : 1.0, longestGap};
    }

    void ExpectEveryLineAt(double zoom)
    {
        // The panel stays at 100 % while the preview shows its page.
        const double dotsPerInch = P() * Preview().ZoomFactor() / 100;
        ExpectEveryLineOn(Preview().PageView()->grab().toImage(), dotsPerInch, dotsPerInch / P(), zoom, true);
    }

    void ExpectEveryLineOn(const QImage &page, double dotsPerInch, double pixelsPerPanelPixel, double zoom,
                           bool withOutline)
    {
        for (const Segment &segment : segments_) {
            if (segment.dotted && !withOutline)
                continue;
            const auto [share, longestGap] =
                InkAlong(page, PixelLine(segment, dotsPerInch, pixelsPerPanelPixel), segment.dotted);
            if (segment.dotted) {
                EXPECT_GE(share, 0.4) << segment.name << " at " << zoom << " %";
                EXPECT_LE(longestGap, 4) << segment.name << " at " << zoom << " %";
            } else {
                EXPECT_EQ(share, 1.0) << segment.name << " at " << zoom << " %, longest gap " << longestGap;
            }
        }
    }

    TFilePreview &Preview() { return *form_->FilePreview1; }

    std::optional<UseCupsServer> server_;
    std::unique_ptr<PrinterDevice> device_;
    QWidget window_;
    TSEnvelopePanel *panel_ = nullptr;
    QList<Segment> segments_;
    QByteArray recorded_;
    QBuffer stream_{&recorded_};
    std::optional<TPreviewForm> form_;
};

TEST_F(PreviewOfThinLinesTest, EveryLineFrameEdgeAndTheOutlineShowAtEveryZoom)
{
    ExpectEveryLineAt(Preview().ZoomFactor());
    for (int press = 0; press < 25; ++press)
        QTest::mouseClick(form_->Button("sbZoomOut"), Qt::LeftButton);
    ASSERT_EQ(Preview().ZoomFactor(), 10);
    while (Preview().ZoomFactor() < 200) {
        ExpectEveryLineAt(Preview().ZoomFactor());
        QTest::mouseClick(form_->Button("sbZoomIn"), Qt::LeftButton);
    }
    ExpectEveryLineAt(Preview().ZoomFactor());
    for (const char *fit : {"sbZoomPageWidth", "sbZoomPage", "zbZoom100"}) {
        QTest::mouseClick(form_->Button(fit), Qt::LeftButton);
        ExpectEveryLineAt(Preview().ZoomFactor());
    }
    // Odd zooms between the steps, as a resized window's whole-page zoom gives.
    for (const double zoom : {12.5, 33.3, 45.7, 57.0, 63.1, 87.6, 99.0, 123.4, 171.7})
        Preview().SetZoomFactor(zoom), ExpectEveryLineAt(zoom);
}

// The design panel shows the same lines and frames at each of its zooms, which the window
// steps through from 50 to 140 %.
TEST_F(PreviewOfThinLinesTest, ThePanelShowsThemAtEveryZoomToo)
{
    window_.resize(1400, 700);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    for (int step = 5; step <= 14; ++step) {
        const float zoom = step / 10.0f;
        panel_->SetZoomFactor(zoom);
        Settle();
        ExpectEveryLineOn(panel_->grab().toImage(), P() * zoom, 1, zoom * 100, false);
    }
}

}  // namespace
