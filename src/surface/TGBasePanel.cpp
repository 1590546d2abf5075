#include "surface/TGBasePanel.h"

#include "objects/ObjectDialogs.h"

#include "objects/TGGraphicControl.h"
#include "platform/widgets/Cursors.h"
#include "platform/widgets/FontDialog.h"
#include "platform/gdi/GdiCanvas.h"
#include "platform/widgets/Messages.h"
#include "platform/system/ProgramPaths.h"
#include "platform/system/Tick.h"
#include "surface/TGHandle.h"
#include "surface/TGLabelObjectFiler.h"
#include "surface/stream/StreamError.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <cmath>

namespace {

// WM_USER + 42 of the original message loop: objects whose bounds changed ask for a re-fit.
const QEvent::Type kFitSelectionEvent = QEvent::Type(1066);

bool ShiftDown()
{
    return QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
}

int RoundHalfEven(long double value)
{
    return int(std::nearbyintl(value));
}

// A clipboard or clone failure is shown and ends that command; the program goes on.
bool ShowingStreamErrors(const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const StreamError &error) {
        ShowError(error.Message());
        return false;
    }
}

}  // namespace

// Dotted frames drawn by inverting what lies beneath, over every object and the frame.
class DragFrameOverlay : public QWidget {
public:
    explicit DragFrameOverlay(QWidget *panel) : QWidget(panel)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("DragFrameOverlay"));
    }

    void Toggle(const GdiRect &rect)
    {
        const int index = frames_.indexOf(rect);
        if (index >= 0)
            frames_.removeAt(index);
        else
            frames_.append(rect);
        Sync();
    }

    void EraseWithin(const GdiRect &area)
    {
        frames_.removeIf([&](const GdiRect &frame) {
            const GdiRect f = frame.Normalized();
            return f.left >= area.left && f.top >= area.top && f.right <= area.right && f.bottom <= area.bottom;
        });
        Sync();
    }

    void Clear()
    {
        frames_.clear();
        Sync();
    }

    const QList<GdiRect> &Frames() const { return frames_; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        for (const GdiRect &frame : frames_) {
            const GdiRect f = frame.Normalized();
            if (f.right > f.left && f.bottom > f.top)
                painter.drawRect(f.left, f.top, f.right - f.left - 1, f.bottom - f.top - 1);
        }
    }

private:
    void Sync()
    {
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
        setVisible(!frames_.isEmpty());
        raise();
        update();
    }

    QList<GdiRect> frames_;
};

TGBasePanel::TGBasePanel(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    frame_ = new TGHandle(this);
    overlay_ = new DragFrameOverlay(this);
    overlay_->hide();
    frame_->SetSnapToGrid(false);
    clipboardFileName_ = DataFolder() + QStringLiteral("Clipbrd.tmp");
    lastPasteTick_ = 0;
    BuildPanelMenu();
    frame_->SetPanelMenu(panelMenu_);
}

TGBasePanel::~TGBasePanel()
{
    // The private clipboard lasts one run of the program.
    QFile::remove(clipboardFileName_);
}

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

void TGBasePanel::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    // A new object lands on top of the stack; the frame and the drag frames stay above it.
    if (event->added() && frame_ && overlay_ && event->child() != frame_ && event->child() != overlay_
        && event->child()->isWidgetType())
        KeepFrameOnTop();
}

void TGBasePanel::KeepFrameOnTop()
{
    frame_->raise();
    overlay_->raise();
}

void TGBasePanel::RaiseOverlay()
{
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

void TGBasePanel::InvalidateBackground()
{
    background_ = QImage();
    update();
}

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

const QImage &TGBasePanel::Background()
{
    if (!background_.isNull() && background_.size() == size())
        return background_;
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
        case TLabelShapeType::lsRoundRect: canvas.RoundRect(0, 0, width(), height(), 24, 24); break;
        case TLabelShapeType::lsEllipse: canvas.Ellipse(0, 0, width(), height()); break;
        }
    }
    if (showGrid_) {
        // White AND anything keeps it; the green dots darken what lies under them.
        const int step = gridSize_ == TGridSize::gs4x4 ? 4 : 8;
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

void TGBasePanel::SetZoomFactor(float zoom)
{
    if (zoom == zoomFactor_)
        return;
    zooming_ = true;
    if (zoomFactor_ * 10 == 0)
        zoomFactor_ = 1.0f;
    const float ratio = float(static_cast<long double>(zoom) / zoomFactor_);
    resize(RoundHalfEven(static_cast<long double>(width()) * ratio),
           RoundHalfEven(static_cast<long double>(height()) * ratio));
    zoomFactor_ = zoom;
    // One repaint for the whole panel instead of one per moved object.
    setUpdatesEnabled(false);
    for (TGGraphicControl *object : Objects())
        object->SetObjectZoom(zoom);
    setUpdatesEnabled(true);
    ProcessMessages();
    zooming_ = false;
}

void TGBasePanel::DoLabelChanged()
{
    if (LabelChangedEvent && !zooming_)
        LabelChangedEvent();
}

void TGBasePanel::DropObject(const GdiRect &) {}

void TGBasePanel::PrintEnvelopeObjects(TBaseReport &report, double xOffset, double yOffset)
{
    for (TGGraphicControl *object : Objects())
        object->PrintOnReport(report, xOffset, yOffset);
}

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
        TGGraphicControl *object = *it;
        if (object->Top() > height() - 10 || object->Left() > width() - 10 || object->Width() < 1
            || object->Height() < 1)
            FreeObject(object);
    }
}

void TGBasePanel::HookObject(TGGraphicControl *object)
{
    object->SetMouseHook(this);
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

bool TGBasePanel::NameTaken(const QString &name) const
{
    const QObject *scope = window();
    for (const QObject *component : scope->findChildren<QObject *>())
        if (component->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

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
    object->setObjectName(GetUniqueName(namePrefix));
    object->SetTop(rect.top);
    object->SetLeft(rect.left);
    object->SetWidth(rect.right - rect.left);
    object->SetHeight(rect.bottom - rect.top);
    if (object->Width() < 10)
        object->SetWidth(10);
    if (object->Height() < 15)
        object->SetHeight(15);
    HookObject(object);
    if (zoom == ZoomOfBounds::Zoomed)
        object->AssignObjectZoom(zoomFactor_);
    else
        object->SetObjectZoom(zoomFactor_);
    object->show();
    KeepFrameOnTop();
    DoLabelChanged();
    ProcessMessages();
}

void TGBasePanel::SelectObjectsInRect(const GdiRect &rect)
{
    const bool shift = ShiftDown();
    QList<TGGraphicControl *> list = shift ? Selected() : QList<TGGraphicControl *>();
    frame_->ClearSelection();
    const QList<TGGraphicControl *> objects = Objects();
    const bool empty = rect.right <= rect.left || rect.bottom <= rect.top;
    for (auto it = objects.rbegin(); it != objects.rend() && !empty; ++it) {
        TGGraphicControl *object = *it;
        const bool touches = object->Width() > 0 && object->Height() > 0 && object->Left() < rect.right
                          && object->Left() + object->Width() > rect.left && object->Top() < rect.bottom
                          && object->Top() + object->Height() > rect.top;
        if (!touches)
            continue;
        if (shift && list.contains(object))
            list.removeAll(object);
        else
            list.append(object);
    }
    for (TGGraphicControl *object : list)
        frame_->AddToSelection(object);
}

void TGBasePanel::SurfaceMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    dragRect_ = {x, y, x, y};
    if (button == Qt::LeftButton) {
        rubberBandActive_ = true;
        SetScreenCursor(ScreenCursor::HandPoint);
    } else {
        PopupPanelMenu(mapToGlobal(QPoint(x, y)));
    }
}

void TGBasePanel::SurfaceMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y)
{
    if (!rubberBandActive_)
        return;
    SetScreenCursor(ScreenCursor::HandPoint);
    DrawDragFrame(dragRect_.Normalized());
    dragRect_.right = x;
    dragRect_.bottom = y;
    DrawDragFrame(dragRect_.Normalized());
}

void TGBasePanel::SurfaceMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    if (rubberBandActive_) {
        if (dragRect_.right < dragRect_.left) {
            dragRect_.right = dragRect_.left;
            dragRect_.left = x;
        }
        if (dragRect_.bottom < dragRect_.top) {
            dragRect_.bottom = dragRect_.top;
            dragRect_.top = y;
        }
        overlay_->EraseWithin(dragRect_.Normalized());
        update(dragRect_.Normalized().ToQRect().adjusted(0, 0, 1, 1));
        rubberBandActive_ = false;
        if (pointing_) {
            SelectObjectsInRect(dragRect_);
            frame_->update();
        } else {
            DropObject(dragRect_);
            if (DroppedObjectEvent) {
                GdiRect dropped = dragRect_;
                DroppedObjectEvent(dropped);
            }
        }
    }
    if (pointing_)
        SetScreenCursor(ScreenCursor::Default);
}

void TGBasePanel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    SurfaceMouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TGBasePanel::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    SurfaceMouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

void TGBasePanel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    SurfaceMouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void TGBasePanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (OnDblClick)
        OnDblClick();
    const QPoint at = event->position().toPoint();
    SurfaceMouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TGBasePanel::ObjectMouseDown(TGGraphicControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                  int x, int y)
{
    if (!pointing_ || sender->Unselectable()) {
        SurfaceMouseDown(button, shift, x + sender->Left(), y + sender->Top());
        return;
    }
    if (!(shift & Qt::ShiftModifier))
        frame_->ClearSelection();
    frame_->AddToSelection(sender);
    frame_->update();
    if (frame_->SelectedCount() == 1 && button == Qt::RightButton)
        sender->PopupObjectMenu(sender->mapToGlobal(QPoint(x, y)));
}

void TGBasePanel::ObjectMouseMove(TGGraphicControl *sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift,
                                  int x, int y)
{
    if (pointing_)
        SetScreenCursor(ScreenCursor::HandPoint);
    SurfaceMouseMove(buttons, shift, x + sender->Left(), y + sender->Top());
}

void TGBasePanel::ObjectMouseUp(TGGraphicControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                int x, int y)
{
    SurfaceMouseUp(button, shift, x + sender->Left(), y + sender->Top());
}

void TGBasePanel::ObjectDblClick(TGGraphicControl *sender, int x, int y)
{
    sender->PopupObjectMenu(sender->mapToGlobal(QPoint(x, y)));
    frame_->SetSuppressDrag(true);
}

void TGBasePanel::FrameMouseDown(Qt::MouseButton, Qt::KeyboardModifiers shift, int x, int y)
{
    if (!(shift & Qt::ShiftModifier))
        return;
    QList<TGGraphicControl *> list = Selected();
    frame_->ClearSelection();
    ProcessMessages();
    if (ShiftDown())
        list.removeIf([&](TGGraphicControl *object) {
            return QRect(object->Left(), object->Top(), object->Width(), object->Height()).contains(x, y);
        });
    for (TGGraphicControl *object : list)
        frame_->AddToSelection(object);
}

void TGBasePanel::FrameMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y)
{
    SurfaceMouseMove(buttons, shift, x, y);
}

void TGBasePanel::FrameMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    SurfaceMouseUp(button, shift, x, y);
}

void TGBasePanel::FrameDblClick(int x, int y)
{
    if (frame_->SelectedCount() > 1)
        return;
    if (TGGraphicControl *object = frame_->ObjectAtPoint(QPoint(x, y)))
        object->PopupObjectMenu(mapToGlobal(QPoint(x, y)));
    frame_->SetSuppressDrag(true);
}

void TGBasePanel::FrameKeyDown(QKeyEvent *event)
{
    KeyDownHandling(event);
}

void TGBasePanel::keyPressEvent(QKeyEvent *event)
{
    KeyDownHandling(event);
    event->accept();
}

void TGBasePanel::KeyDownHandling(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control) {
        switch (event->key()) {
        case Qt::Key_C: SelectionClipboardAction(TClipboardAction::caCopy); break;
        case Qt::Key_V: SelectionClipboardAction(TClipboardAction::caPaste); break;
        case Qt::Key_X: SelectionClipboardAction(TClipboardAction::caCut); break;
        default: break;
        }
    } else if (event->key() == Qt::Key_Delete) {
        SelectionClipboardAction(TClipboardAction::caDelete);
    }
    if (OnKeyDown)
        OnKeyDown(event);
}

bool TGBasePanel::SaveSelectionToClipboard()
{
    const QList<TGGraphicControl *> selected = Selected();
    if (selected.isEmpty())
        return false;
    return ShowingStreamErrors([&]() { TGLabelObjectFiler(window()).SaveSelection(selected, clipboardFileName_); });
}

void TGBasePanel::PasteFromClipboard()
{
    if (!QFile::exists(clipboardFileName_))
        return;
    // A second paste within a second of the last one is taken for a key bounce.
    const std::uint32_t now = MillisecondTick();
    if (lastPasteTick_ == 0)
        lastPasteTick_ = now;
    else if (now - lastPasteTick_ < 1000)
        return;
    // Objects read before a failure stay, so they are hooked like the others.
    ShowingStreamErrors([this]() { TGLabelObjectFiler(window()).LoadObjects(this, clipboardFileName_); });
    HookAllObjects();
    DoLabelChanged();
    ProcessMessages();
    lastPasteTick_ = MillisecondTick();
}

void TGBasePanel::SelectionClipboardAction(TClipboardAction action)
{
    if (action == TClipboardAction::caCopy) {
        SaveSelectionToClipboard();
        return;
    }
    if (action == TClipboardAction::caPaste) {
        PasteFromClipboard();
        return;
    }
    if (action == TClipboardAction::caCut && !SaveSelectionToClipboard())
        return;
    if (action == TClipboardAction::caCut || action == TClipboardAction::caDelete) {
        const QList<TGGraphicControl *> selected = Selected();
        for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
            FreeObject(*it);
            DoLabelChanged();
        }
    }
}

void TGBasePanel::ObjectClipboardAction(TGGraphicControl *object, TClipboardAction action)
{
    if (frame_->IndexOfSelected(object) >= 0) {
        SelectionClipboardAction(action);
        return;
    }
    if ((action == TClipboardAction::caCut || action == TClipboardAction::caCopy)
        && !ShowingStreamErrors([&]() { TGLabelObjectFiler(window()).SaveObject(*object, clipboardFileName_); }))
        return;
    if (action == TClipboardAction::caCut || action == TClipboardAction::caDelete) {
        DoLabelChanged();
        FreeObject(object);
    }
}

TGGraphicControl *TGBasePanel::CloneObject(TGGraphicControl *object)
{
    TGGraphicControl *copy = nullptr;
    ShowingStreamErrors([&]() { copy = TGLabelObjectFiler(window()).CloneObject(*object, this); });
    return copy;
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

void TGBasePanel::RepaintAll()
{
    overlay_->Clear();
    update();
}

void TGBasePanel::PopupPanelMenu(const QPoint &globalPosition)
{
    panelMenu_->popup(globalPosition);
}

void TGBasePanel::BuildPanelMenu()
{
    panelMenu_ = new QMenu(this);
    QMenu *menu = panelMenu_;
    auto add = [&](const QString &caption, auto handler, QList<QAction *> *group) {
        QAction *item = menu->addAction(caption);
        connect(item, &QAction::triggered, this, handler);
        if (group)
            group->append(item);
        return item;
    };
    add(tr("Bring To Front"), [this]() {
        if (Selected().isEmpty())
            return;
        frame_->BringSelectionToFront();
        DoLabelChanged();
    }, &needSelection_);
    add(tr("Send To Back"), [this]() {
        if (Selected().isEmpty())
            return;
        frame_->SendSelectionToBack();
        frame_->ClearSelection();
        DoLabelChanged();
    }, &needSelection_);
    menu->addSeparator();
    add(tr("Cut"), [this]() { SelectionClipboardAction(TClipboardAction::caCut); }, &needSelection_);
    add(tr("Copy"), [this]() { SelectionClipboardAction(TClipboardAction::caCopy); }, &needSelection_);
    pasteItem_ = add(tr("Paste"), [this]() { SelectionClipboardAction(TClipboardAction::caPaste); }, nullptr);
    menu->addSeparator();
    add(tr("Delete"), [this]() { SelectionClipboardAction(TClipboardAction::caDelete); }, &needSelection_);
    menu->addSeparator();
    add(tr("Align Left"), [this]() { AlignSelection(0); }, &needSelection_);
    add(tr("Align Right"), [this]() { AlignSelection(1); }, &needSelection_);
    add(tr("Align Tops"), [this]() { AlignSelection(2); }, &needSelection_);
    add(tr("Align Bottoms"), [this]() { AlignSelection(3); }, &needSelection_);
    menu->addSeparator();
    add(tr("Center Vertically"), [this]() {
        for (TGGraphicControl *object : Selected())
            object->CenterVertically();
        update();
    }, &needSelection_);
    add(tr("Center Horizontally"), [this]() {
        for (TGGraphicControl *object : Selected())
            object->CenterHorizontally();
        update();
    }, &needSelection_);
    menu->addSeparator();
    add(tr("Lock All"), [this]() {
        for (TGGraphicControl *object : Objects())
            if (!object->Locked())
                object->SetLocked(true);
    }, &needObjects_);
    add(tr("Unlock All"), [this]() {
        for (TGGraphicControl *object : Objects())
            if (object->Locked())
                object->SetLocked(false);
    }, &needObjects_);
    menu->addSeparator();
    add(tr("Mark All Selectable"), [this]() {
        for (TGGraphicControl *object : Objects())
            object->SetUnselectable(false);
    }, nullptr);
    add(tr("Mark All Unselectable"), [this]() {
        for (TGGraphicControl *object : Objects())
            object->SetUnselectable(true);
    }, nullptr);
    add(tr("Select All"), [this]() {
        frame_->ClearSelection();
        for (TGGraphicControl *object : Objects())
            frame_->AddToSelection(object);
    }, nullptr);
    menu->addSeparator();
    add(tr("Font"), [this]() { ChooseObjectsFont(); }, &needSelection_);
    connect(menu, &QMenu::aboutToShow, this, &TGBasePanel::UpdatePopupItems);
}

void TGBasePanel::UpdatePopupItems()
{
    const bool anySelected = frame_->SelectedCount() > 0;
    for (QAction *item : needSelection_)
        item->setEnabled(anySelected);
    const bool anyObjects = !Objects().isEmpty();
    for (QAction *item : needObjects_)
        item->setEnabled(anyObjects);
    pasteItem_->setEnabled(QFile::exists(clipboardFileName_));
}

void TGBasePanel::AlignSelection(int edge)
{
    const QList<TGGraphicControl *> selected = Selected();
    if (selected.isEmpty())
        return;
    DoLabelChanged();
    switch (edge) {
    case 0: {
        int left = width();
        for (TGGraphicControl *object : selected)
            left = std::min(left, object->Left());
        for (TGGraphicControl *object : selected)
            object->SetLeft(left);
        break;
    }
    case 1: {
        int right = 0;
        for (TGGraphicControl *object : selected)
            right = std::max(right, object->Left() + object->Width());
        for (TGGraphicControl *object : selected)
            object->SetLeft(right - object->Width());
        break;
    }
    case 2: {
        int top = height();
        for (TGGraphicControl *object : selected)
            top = std::min(top, object->Top());
        for (TGGraphicControl *object : selected)
            object->SetTop(top);
        break;
    }
    default: {
        int bottom = 0;
        for (TGGraphicControl *object : selected)
            bottom = std::max(bottom, object->Top() + object->Height());
        for (TGGraphicControl *object : selected)
            object->SetTop(bottom - object->Height());
        break;
    }
    }
    update();
}

void TGBasePanel::ChooseObjectsFont()
{
    const QList<TGGraphicControl *> selected = Selected();
    if (selected.isEmpty())
        return;
    StoredFont font = panelFont_;
    if (!ExecFontDialog(font, this))
        return;
    for (TGGraphicControl *object : selected)
        object->SetObjectFont(font);
    update();
}

ObjectDialogs *TGBasePanel::Dialogs() const
{
    return InstalledObjectDialogs();
}
