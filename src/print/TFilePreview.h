#pragma once

#include "report/RecordedPage.h"

#include <QList>
#include <QObject>
#include <QWidget>
#include <functional>
#include <limits>

class QIODevice;
class QScrollArea;

// One recorded page as the preview shows it: the white sheet at the preview's scale.
class PreviewPageView : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPageView(QWidget *parent = nullptr);
    void ShowRecordedPage(const RecordedPage *page, double dotsPerInch);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const RecordedPage *page_ = nullptr;
    double dotsPerInch_ = 96;
};

// The report engine's preview component: shows the pages a TReportFiler wrote to the
// caller's stream, or those a page source draws, one at a time, in a scroll box. ZoomFactor
// is in percent of true size on the screen and stays between 10 and 200; every change of it
// fires ZoomChange.
class TFilePreview : public QObject {
    Q_OBJECT
public:
    explicit TFilePreview(QScrollArea *scrollBox, QObject *parent = nullptr);

    QIODevice *Stream = nullptr;  // not owned; read from its current position
    double ZoomInc = 10;
    double MarginPercent = 2.5;   // the desk around the page, in percent of the page's width
    int FirstPage = 1;
    int LastPage = std::numeric_limits<int>::max();

    // Pages drawn only when shown, in place of Stream's: pageCount of them, drawPage making
    // the one at an index from 0. Set before StartPreview; only the page shown is kept, so
    // any number of pages previews at once and in little memory.
    void SetPageSource(int pageCount, std::function<RecordedPage(int index)> drawPage);

    void StartPreview();
    void EndPreview();
    bool PreviewActive() const { return active_; }

    void ShowPage(int pageNumber);
    void PreviousPage();
    void NextPage();
    int CurrentPageNumber() const { return currentPage_; }
    int PreviewPageCount() const { return pageCount_; }

    double ZoomFactor() const { return zoom_; }
    void SetZoomFactor(double percent);
    void ZoomIn();
    void ZoomOut();
    double PageWidthZoom() const;
    double WholePageZoom() const;

    // The view the page is drawn in, once the preview has started.
    PreviewPageView *PageView() const { return view_; }

Q_SIGNALS:
    void ZoomChange();
    void PageChange();

private:
    QSizeF PagePixelsAt100() const;
    // Where the shown page lies on the desk at a zoom, in whole pixels; the desk is the page
    // with that margin on every side.
    QRect PagePlace(double zoom) const;
    void Layout();

    QScrollArea *scrollBox_;
    QWidget *desk_ = nullptr;
    PreviewPageView *view_ = nullptr;
    std::function<RecordedPage(int index)> pageSource_;
    int pageSourceCount_ = 0;
    // While the preview runs: the pages read from Stream, when it has no page source.
    QList<RecordedPage> streamPages_;
    int pageCount_ = 0;
    RecordedPage shownPage_;
    int shownIndex_ = -1;
    bool active_ = false;
    int currentPage_ = 0;
    double zoom_ = 100;
};
