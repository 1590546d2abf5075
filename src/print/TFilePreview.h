#pragma once

#include "report/RecordedPage.h"

#include <QList>
#include <QObject>
#include <QWidget>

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
// caller's stream, one at a time, in a scroll box. ZoomFactor is in percent of true size
// on the screen and stays between 10 and 200; every change of it fires ZoomChange.
class TFilePreview : public QObject {
    Q_OBJECT
public:
    explicit TFilePreview(QScrollArea *scrollBox, QObject *parent = nullptr);

    QIODevice *Stream = nullptr;  // not owned; read from its current position
    double ZoomInc = 10;
    double MarginPercent = 2.5;   // the desk around the page, in percent of the page's width
    int FirstPage = 1;
    int LastPage = 9999;

    void StartPreview();
    void EndPreview();
    bool PreviewActive() const { return active_; }

    void ShowPage(int pageNumber);
    void PreviousPage();
    void NextPage();
    int CurrentPageNumber() const { return currentPage_; }
    int PreviewPageCount() const { return int(pages_.size()); }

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
    void Layout();

    QScrollArea *scrollBox_;
    QWidget *desk_ = nullptr;
    PreviewPageView *view_ = nullptr;
    QList<RecordedPage> pages_;
    bool active_ = false;
    int currentPage_ = 0;
    double zoom_ = 100;
};
