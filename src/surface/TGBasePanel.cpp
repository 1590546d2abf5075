/*
 * Hosts the design objects as child widgets, so that child order is stacking order, and paints a
 * cached background beneath them. The selection lives in the frame and the objects' mouse input
 * goes to the gesture; the frame and the drag overlay are kept above the objects. A new object
 * passes through PlaceObject, which parents, names, sizes, hooks and zooms it before reporting the
 * change. DoLabelChanged asks the history first and tells LabelChangedEvent only if the change
 * counts. Setters that alter the background drop the cached image, which is rebuilt at the next
 * paint.
 */
#include "surface/TGBasePanel.h"

#include "objects/ObjectDialogs.h"
#include "objects/TGGraphicControl.h"
#include "platform/gdi/GdiCanvas.h"
#include "platform/system/RoundHalfEven.h"
#include "platform/widgets/Messages.h"
#include "surface/DragFrameOverlay.h"
#include "surface/PanelHistory.h"
#include "surface/TGHandle.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <algorithm>

namespace {

// WM_USER + 42 of the original message loop: objects whose bounds changed ask for a re-fit.
const QEvent::Type kFitSelectionEvent = QEvent::Type(1066);

}  // namespace

TGBasePanel::TGBasePanel(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // Holds because Paint covers the whole widget with the background image, which is filled white
    // even outside the label shape.
    setAttribute(Qt::WA_OpaquePaintEvent);
    frame_ = new TGHandle(this);
    overlay_ = new DragFrameOverlay(this);
    overlay_->hide();
    // The gesture keeps to the frame it is built with, so the frame has to exist first and learns
    // of the gesture only afterwards.
    gesture_ = std::make_unique<PanelGesture>(static_cast<GestureSubject &>(*this), *frame_);
    frame_->SetGesture(gesture_.get());
    connect(frame_, &TGHandle::Raised, this, [this]() { overlay_->raise(); });
    frame_->SetSnapToGrid(false);
    BuildPanelMenu();
}

TGBasePanel::~TGBasePanel()
{
    // Objects still report while the widget tree goes; nothing may record them by then,
    // nor may the frame hand its last events to a gesture already gone.
    history_.reset();
    frame_->SetGesture(nullptr);
}

QList<TGGraphicControl *> TGBasePanel::ClipboardSelection() const
{
    return frame_->SelectedObjects();
}

// Adds many objects with one restacking at the end instead of one per object; the batch closes
// even if add throws.
void TGBasePanel::AddingObjects(const std::function<void()> &add)
{
    const ObjectBatch batch(*this);
    add();
}

void TGBasePanel::NameClipboardChange(const QString &name)
{
    if (history_)
        history_->NameChange(name);
}

// The panel owns the history and drops any earlier one. Without a history, changes go straight to
// LabelChangedEvent and names given to them are ignored.
void TGBasePanel::SetHistory(std::unique_ptr<PanelHistory> history)
{
    history_ = std::move(history);
}

// Qt reorders children() when a widget is raised or lowered, so the list runs from back to front.
// It is a copy, which callers rely on when they free objects while walking it.
QList<TGGraphicControl *> TGBasePanel::Objects() const
{
    QList<TGGraphicControl *> objects;
    for (QObject *child : children())
        if (auto *object = dynamic_cast<TGGraphicControl *>(child))
            objects.append(object);
    return objects;
}

QList<TGGraphicControl *> TGBasePanel::Selected() const
{
    return frame_->SelectedObjects();
}

// The tests on frame_ and overlay_ cover the constructor, where each of the two arrives as a child
// before its member is assigned. Inside a batch the restacking is left to the batch's end.
void TGBasePanel::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    // A new object lands on top of the stack; the frame and the drag frames stay above it.
    if (event->added() && openBatches_ == 0 && frame_ && overlay_ && event->child() != frame_
        && event->child() != overlay_ && event->child()->isWidgetType())
        KeepFrameOnTop();
}

// Batches may nest: the counter returns to zero only with the outermost one, and that one
// restacks.
TGBasePanel::ObjectBatch::ObjectBatch(TGBasePanel &panel) : panel_(panel)
{
    ++panel_.openBatches_;
}

TGBasePanel::ObjectBatch::~ObjectBatch()
{
    if (--panel_.openBatches_ == 0)
        panel_.KeepFrameOnTop();
}

void TGBasePanel::KeepFrameOnTop()
{
    frame_->raise();
    overlay_->raise();
}

void TGBasePanel::SetShape(TLabelShapeType shape)
{
    if (shape == shape_)
        return;
    shape_ = shape;
    InvalidateBackground();
}

void TGBasePanel::SetGridSize(TGridSize size)
{
    gridSize_ = size;
    const int step = size == TGridSize::gs4x4 ? 4 : 8;
    frame_->SetGridX(step);
    frame_->SetGridY(step);
    InvalidateBackground();
}

void TGBasePanel::SetShowGrid(bool show)
{
    if (show == showGrid_)
        return;
    showGrid_ = show;
    InvalidateBackground();
}

void TGBasePanel::SetSnapToGrid(bool snap)
{
    if (snap == snapToGrid_)
        return;
    snapToGrid_ = snap;
    frame_->SetSnapToGrid(snap);
    if (snap) {
        const int step = gridSize_ == TGridSize::gs4x4 ? 4 : 8;
        frame_->SetGridX(step);
        frame_->SetGridY(step);
        frame_->SetSnapToGrid(true);
    }
}

void TGBasePanel::SetDrawOutline(bool draw)
{
    drawOutline_ = draw;
    InvalidateBackground();
}

void TGBasePanel::SetPicture(const QImage &picture)
{
    picture_ = picture;
    InvalidateBackground();
}

void TGBasePanel::SetColorPicture(const QImage &picture)
{
    colorPicture_ = picture;
    InvalidateBackground();
}

// Background checks its cache only for presence and size, so whatever else changes the drawing has
// to come through here.
void TGBasePanel::InvalidateBackground()
{
    background_ = QImage();
    update();
}

// The area is one pixel larger than the panel each way, which keeps the last column and row inside
// the clip.
QPainterPath TGBasePanel::ShapePath() const
{
    QPainterPath path;
    const QRectF area(0, 0, width() + 1, height() + 1);
    switch (shape_) {
    case TLabelShapeType::lsRectangle: path.addRect(area); break;
    case TLabelShapeType::lsRoundRect: path.addRoundedRect(area, 12, 12); break;
    case TLabelShapeType::lsEllipse: path.addEllipse(area); break;
    }
    return path;
}

// Layers go down in a fixed order: white, picture, colour picture, outline, grid. The size test
// rebuilds the image even when the panel has been resized but its resize event has not arrived
// yet.
const QImage &TGBasePanel::Background()
{
    if (!background_.isNull() && background_.size() == size())
        return background_;
    // A QImage with a zero side is null and cannot be painted on, hence at least one pixel each
    // way.
    background_ = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    background_.fill(Qt::white);
    QPainter painter(&background_);
    const QPainterPath clip = ShapePath();
    if (!picture_.isNull()) {
        painter.save();
        painter.setClipPath(clip);
        painter.drawImage(QRect(0, 0, width(), height()), picture_);
        painter.restore();
    }
    if (!colorPicture_.isNull()) {
        painter.save();
        painter.setClipPath(clip);
        painter.drawImage(QRect(0, 0, width(), height()), colorPicture_);
        painter.restore();
    }
    if (drawOutline_) {
        GdiCanvas canvas(painter);
        canvas.SetPen({clBlack, TPenStyle::psDot, 1, TPenMode::pmCopy});
        canvas.SetBrush({clWhite, TBrushStyle::bsClear, {}});
        switch (shape_) {
        case TLabelShapeType::lsRectangle: canvas.Rectangle(0, 0, width(), height()); break;
        // RoundRect takes the corner ellipse's full width and height, so 24 here matches the
        // radius of 12 in ShapePath.
        case TLabelShapeType::lsRoundRect: canvas.RoundRect(0, 0, width(), height(), 24, 24); break;
        case TLabelShapeType::lsEllipse: canvas.Ellipse(0, 0, width(), height()); break;
        }
    }
    if (showGrid_) {
        // White AND anything keeps it; the green dots darken what lies under them.
        const int step = gridSize_ == TGridSize::gs4x4 ? 4 : 8;
        // One 8 by 8 tile serves both grids: step 4 sets dots at 2 and 6 on each axis, four in
        // all, while step 8 sets only the one at (2, 2).
        QImage pattern(8, 8, QImage::Format_RGB32);
        pattern.fill(Qt::white);
        for (int y = 2; y < 8; y += step)
            for (int x = 2; x < 8; x += step)
                pattern.setPixel(x, y, qRgb(0, 128, 0));
        painter.setClipPath(clip);
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.fillRect(QRect(0, 0, width(), height()), QBrush(pattern));
    }
    painter.end();
    return background_;
}

void TGBasePanel::Paint(QPainter &painter)
{
    painter.drawImage(0, 0, Background());
}

void TGBasePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint(painter);
}

void TGBasePanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    InvalidateBackground();
}

bool TGBasePanel::event(QEvent *event)
{
    if (event->type() == kFitSelectionEvent) {
        // Cleared before the fit, so that a bounds change during it can post a new request.
        fitPending_ = false;
        frame_->FitToSelection();
        return true;
    }
    return QWidget::event(event);
}

void TGBasePanel::PostFitSelection()
{
    // A re-fit is idempotent, so one pending request serves a burst of bounds changes.
    if (fitPending_)
        return;
    fitPending_ = true;
    QCoreApplication::postEvent(this, new QEvent(kFitSelectionEvent));
}

// Resizes the panel and passes the new zoom to the objects. While zooming_ is set DoLabelChanged
// stays silent, so changing the view does not count as changing the design.
void TGBasePanel::SetZoomFactor(float zoom)
{
    if (zoom == zoomFactor_)
        return;
    zooming_ = true;
    // ZoomedSize divides by the old factor, so a zero is replaced first.
    if (zoomFactor_ * 10 == 0)
        zoomFactor_ = 1.0f;
    // Must come before zoomFactor_ is updated, or the ratio would always be 1.
    resize(ZoomedSize(zoom));
    zoomFactor_ = zoom;
    // One repaint for the whole panel instead of one per moved object.
    setUpdatesEnabled(false);
    for (TGGraphicControl *object : Objects())
        object->SetObjectZoom(zoom);
    setUpdatesEnabled(true);
    // Runs while zooming_ is still set, so changes reported by events handled here are ignored
    // too.
    ProcessMessages();
    zooming_ = false;
}

// Scales the current size by new over old zoom: a panel 400 wide going from 1.0 to 1.5 becomes
// 600.
QSize TGBasePanel::ZoomedSize(float zoom) const
{
    const float ratio = float(static_cast<long double>(zoom) / zoomFactor_);
    return QSize(RoundHalfEven(static_cast<long double>(width()) * ratio),
                 RoundHalfEven(static_cast<long double>(height()) * ratio));
}

// The zoom test comes first, so the history never hears of zooming. TakeChange returns false
// during a restore, which keeps undo and redo from being announced as edits here.
void TGBasePanel::DoLabelChanged()
{
    if (zooming_ || (history_ && !history_->TakeChange()))
        return;
    if (LabelChangedEvent)
        LabelChangedEvent();
}

void TGBasePanel::DropObject(const GdiRect &) {}

// Objects print from back to front, so overlapping ones follow the panel's stacking.
void TGBasePanel::PrintEnvelopeObjects(TBaseReport &report, double xOffset, double yOffset)
{
    for (TGGraphicControl *object : Objects())
        object->PrintOnReport(report, xOffset, yOffset);
}

// Unparenting takes the object out of Objects() at once, while deleteLater keeps it alive until
// the event loop runs, so code still working with it can finish.
void TGBasePanel::FreeObject(TGGraphicControl *object)
{
    frame_->RemoveFromSelection(object);
    object->hide();
    object->setParent(nullptr);
    object->deleteLater();
}

void TGBasePanel::ClearObjects()
{
    frame_->ClearSelection();
    const QList<TGGraphicControl *> objects = Objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        FreeObject(*it);
}

// Pulls back objects lying too far right or down. On a panel 400 by 300, a top of 320 becomes 290
// and a left of 390 becomes 380; negative positions are left alone.
void TGBasePanel::ClampObjects()
{
    frame_->ClearSelection();
    const QList<TGGraphicControl *> objects = Objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        TGGraphicControl *object = *it;
        if (object->Top() > height() - 10)
            object->SetTop(height() - 10);
        if (object->Left() > width() - 20)
            object->SetLeft(width() - 20);
    }
}

void TGBasePanel::PurgeObjects()
{
    frame_->ClearSelection();
    const QList<TGGraphicControl *> objects = Objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        if (Purged((*it)->geometry(), size()))
            FreeObject(*it);
    }
}

// The limits themselves still pass: on a panel 400 by 300, an object at top 290 stays and one at
// 291 goes. Empty bounds go wherever they lie.
bool TGBasePanel::Purged(const QRect &bounds, const QSize &panelSize)
{
    return bounds.top() > panelSize.height() - 10 || bounds.left() > panelSize.width() - 10 || bounds.width() < 1
           || bounds.height() < 1;
}

void TGBasePanel::HookObject(TGGraphicControl *object)
{
    object->SetMouseHook(gesture_.get());
}

void TGBasePanel::HookAllObjects()
{
    const QList<TGGraphicControl *> objects = Objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        HookObject(*it);
        (*it)->AssignObjectZoom(zoomFactor_);
    }
    KeepFrameOnTop();
}

// Compares without regard to case against all objects below the window, not just this panel's.
// With "Special1" and "special2" taken, the prefix "Special" gives "Special3"; if all numbers up
// to 1000 are taken the result is a null string.
QString TGBasePanel::GetUniqueName(const QString &prefix) const
{
    QSet<QString> taken;
    for (const QObject *component : window()->findChildren<QObject *>())
        taken.insert(component->objectName().toLower());
    for (int n = 1; n <= 1000; ++n) {
        const QString name = prefix + QString::number(n);
        if (!taken.contains(name.toLower()))
            return name;
    }
    return QString();
}

void TGBasePanel::PlaceDroppedObject(TGGraphicControl *object, const GdiRect &rect)
{
    PlaceObject(object, QStringLiteral("Special"), rect, ZoomOfBounds::Zoomed);
}

void TGBasePanel::PlaceObject(TGGraphicControl *object, const QString &namePrefix, const GdiRect &rect,
                              ZoomOfBounds zoom)
{
    object->hide();
    object->setParent(this);
    // Already a child by now, the object is part of the search, so its own old name counts as
    // taken.
    object->setObjectName(GetUniqueName(namePrefix));
    object->SetTop(rect.top);
    object->SetLeft(rect.left);
    object->SetWidth(rect.right - rect.left);
    object->SetHeight(rect.bottom - rect.top);
    // A tiny rectangle, such as one of 4 by 4, still yields an object of 10 by 15.
    if (object->Width() < 10)
        object->SetWidth(10);
    if (object->Height() < 15)
        object->SetHeight(15);
    HookObject(object);
    // Bounds already at the panel's zoom take the same call as HookAllObjects; others take the one
    // SetZoomFactor uses to bring objects to a new zoom.
    if (zoom == ZoomOfBounds::Zoomed)
        object->AssignObjectZoom(zoomFactor_);
    else
        object->SetObjectZoom(zoomFactor_);
    object->show();
    KeepFrameOnTop();
    DoLabelChanged();
    // Comes last, so the object is hooked, zoomed, shown and reported before waiting events are
    // handled.
    ProcessMessages();
}

int TGBasePanel::IndexOfSelected(const TGGraphicControl *object) const
{
    return frame_->IndexOfSelected(object);
}

int TGBasePanel::SelectedCount() const
{
    return frame_->SelectedCount();
}

void TGBasePanel::AddToSelection(TGGraphicControl *object)
{
    frame_->AddToSelection(object);
}

void TGBasePanel::RemoveFromSelection(TGGraphicControl *object)
{
    frame_->RemoveFromSelection(object);
}

void TGBasePanel::ClearSelection()
{
    frame_->ClearSelection();
}

TColor TGBasePanel::SelectionColor() const
{
    return frame_->Color();
}

TColor TGBasePanel::SecondarySelectionColor() const
{
    return frame_->SecondaryColor();
}

// Raising puts the object above the frame and overlay too, so these are raised again; lowering
// needs no such step.
void TGBasePanel::BringObjectToFront(TGGraphicControl *object)
{
    object->raise();
    KeepFrameOnTop();
}

void TGBasePanel::SendObjectToBack(TGGraphicControl *object)
{
    object->lower();
}

void TGBasePanel::DrawDragFrame(const GdiRect &rect)
{
    overlay_->Toggle(rect);
}

void TGBasePanel::EraseDragFrames(const GdiRect &area)
{
    overlay_->EraseWithin(area);
    // One pixel more on the right and bottom takes in lines drawn on the far edges.
    update(area.ToQRect().adjusted(0, 0, 1, 1));
}

void TGBasePanel::RepaintAll()
{
    overlay_->Clear();
    update();
}

ObjectDialogs *TGBasePanel::Dialogs() const
{
    return InstalledObjectDialogs();
}
