/*
 * Shows recorded pages one at a time on a desk widget inside a scroll box. StartPreview takes its
 * pages from the page source if one is set, else reads them all from Stream, and ShowPage then
 * fetches the wanted page into shownPage_. Layout sizes the desk and the view from that page and
 * the zoom, and the view paints from a pointer to shownPage_. EndPreview removes the widgets and
 * forgets the pages.
 */
#include "print/TFilePreview.h"

#include "platform/system/ScreenMetrics.h"
#include "print/TReportFiler.h"

#include <QIODevice>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kSmallestZoom = 10;
constexpr double kLargestZoom = 200;

}  // namespace

PreviewPageView::PreviewPageView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PreviewPage"));
    // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewPageView::ShowRecordedPage(const RecordedPage *page, double dotsPerInch)
{
    // Just the pointer is kept: the page must outlive the view or be replaced before the next
    // paint.
    page_ = page;
    dotsPerInch_ = dotsPerInch;
    update();
}

void PreviewPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (page_)
        PlayRecordedPage(painter, *page_, dotsPerInch_);
}

TFilePreview::TFilePreview(QScrollArea *scrollBox, QObject *parent) : QObject(parent), scrollBox_(scrollBox)
{
}

void TFilePreview::SetPageSource(int pageCount, std::function<RecordedPage(int index)> drawPage)
{
    pageSourceCount_ = pageCount;
    pageSource_ = std::move(drawPage);
}

void TFilePreview::StartPreview()
{
    if (pageSource_) {
        pageCount_ = pageSourceCount_;
    } else {
        streamPages_ = Stream ? TReportFiler::ReadPages(*Stream) : QList<RecordedPage>();
        pageCount_ = int(streamPages_.size());
    }
    // No index matches -1, so the first ShowPage fetches its page.
    shownIndex_ = -1;
    desk_ = new QWidget;
    desk_->setObjectName(QStringLiteral("PreviewDesk"));
    view_ = new PreviewPageView(desk_);
    // The scroll area now owns the desk, and the desk its child, the view.
    scrollBox_->setWidget(desk_);
    // Must come before ShowPage, which does nothing while the preview is inactive.
    active_ = true;
    ShowPage(FirstPage);
}

void TFilePreview::EndPreview()
{
    active_ = false;
    // takeWidget gives ownership back, so the desk is deleted here and takes the view with it; a
    // different widget in the box is left alone.
    if (desk_ && scrollBox_->widget() == desk_)
        delete scrollBox_->takeWidget();
    desk_ = nullptr;
    view_ = nullptr;
    streamPages_.clear();
    pageCount_ = 0;
    shownPage_ = RecordedPage();
    shownIndex_ = -1;
    currentPage_ = 0;
}

void TFilePreview::ShowPage(int pageNumber)
{
    if (!active_ || pageCount_ == 0)
        return;
    // Out-of-range numbers land on the nearest page: with three pages from 1, LastPage's huge
    // default becomes 3 and 0 becomes 1.
    currentPage_ = std::clamp(pageNumber, FirstPage, FirstPage + pageCount_ - 1);
    const int index = currentPage_ - FirstPage;
    // Showing the same page again, as after a zoom, doesn't draw a merged page a second time.
    if (index != shownIndex_) {
        shownPage_ = pageSource_ ? pageSource_(index) : streamPages_.at(index);
        shownIndex_ = index;
    }
    Layout();
    Q_EMIT PageChange();
}

void TFilePreview::PreviousPage()
{
    ShowPage(currentPage_ - 1);
}

void TFilePreview::NextPage()
{
    ShowPage(currentPage_ + 1);
}

void TFilePreview::SetZoomFactor(double percent)
{
    zoom_ = std::clamp(percent, kSmallestZoom, kLargestZoom);
    Layout();
    Q_EMIT ZoomChange();
}

void TFilePreview::ZoomIn()
{
    SetZoomFactor(zoom_ + ZoomInc);
}

void TFilePreview::ZoomOut()
{
    SetZoomFactor(zoom_ - ZoomInc);
}

QSizeF TFilePreview::PagePixelsAt100() const
{
    // A default QSizeF counts as empty, which makes both fit zooms return the present zoom.
    if (shownIndex_ < 0)
        return {};
    return shownPage_.paperInches * ScreenPixelsPerInch();
}

// The page and its margin of MarginPercent of its width on every side.
double TFilePreview::PageWidthZoom() const
{
    const QSizeF page = PagePixelsAt100();
    if (page.isEmpty())
        return zoom_;
    // At 96 pixels an inch, a page 8.5 inches wide is 816 pixels, 856.8 with margins; a viewport
    // of 608 then gives about 71 percent.
    const double width = page.width() * (1 + 2 * MarginPercent / 100);
    const double height = page.height() + 2 * MarginPercent / 100 * page.width();
    // The size without scroll bars, so the result doesn't depend on whether any are showing now.
    const QSize viewport = scrollBox_->maximumViewportSize();
    double zoom = viewport.width() / width;
    // Taller than the box at that width, the page brings a vertical scroll bar with it.
    if (height * zoom > viewport.height())
        zoom = (viewport.width() - scrollBox_->style()->pixelMetric(QStyle::PM_ScrollBarExtent)) / width;
    return zoom * 100;
}

double TFilePreview::WholePageZoom() const
{
    const QSizeF page = PagePixelsAt100();
    if (page.isEmpty())
        return zoom_;
    const double margin = MarginPercent / 100 * page.width();
    const QSize viewport = scrollBox_->maximumViewportSize();
    double zoom = std::min(viewport.width() / (page.width() + 2 * margin), viewport.height() / (page.height() + 2 * margin))
                * 100;
    // The page and its margins are rounded to whole pixels one by one, which may add a pixel
    // or two and bring a scroll bar: step down until the laid-out page fits.
    const auto fits = [&]() {
        const QRect page = PagePlace(zoom);
        return page.width() + 2 * page.left() <= viewport.width() && page.height() + 2 * page.top() <= viewport.height();
    };
    // About a pixel of the page a step.
    const double step = zoom / std::max({1, viewport.width(), viewport.height()});
    for (int tries = 0; tries < 8 && !fits(); ++tries)
        zoom -= step;
    return zoom;
}

QRect TFilePreview::PagePlace(double zoom) const
{
    const double dotsPerInch = ScreenPixelsPerInch() * zoom / 100;
    const QSizeF inches = shownPage_.paperInches;
    // At 48 dots an inch, 8.5 by 11 inches is 408 by 528 pixels; the margin, 10.2, becomes 10 and
    // the desk 428 by 548.
    const QSize pageSize(int(std::lround(inches.width() * dotsPerInch)), int(std::lround(inches.height() * dotsPerInch)));
    const int margin = int(std::lround(MarginPercent / 100 * pageSize.width()));
    return QRect(QPoint(margin, margin), pageSize);
}

void TFilePreview::Layout()
{
    // A zoom set before a page is shown is just stored; the first ShowPage lays out with it.
    if (!view_ || shownIndex_ < 0)
        return;
    const RecordedPage &page = shownPage_;
    const double dotsPerInch = ScreenPixelsPerInch() * zoom_ / 100;
    const QRect place = PagePlace(zoom_);
    desk_->resize(place.size() + 2 * QSize(place.left(), place.top()));
    view_->setGeometry(place);
    view_->ShowRecordedPage(&page, dotsPerInch);
}
