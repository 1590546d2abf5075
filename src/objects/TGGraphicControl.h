#pragma once

#include "platform/gdi/StoredFont.h"

#include <QWidget>
#include <array>

class QAction;
class QMenu;
class QPainter;
class DesignSurface;
class ObjectDialogs;
class ObjectMouseHook;
class TBaseReport;

// A place on the report page in inches, (left, top, right, bottom).
struct InchBounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The base of every design object: a windowless child of its panel whose bounds are panel
// pixels at ObjectZoom, with the common popup menu, the Locked and Unselectable flags,
// selection squares and change reporting to the panel.
class TGGraphicControl : public QWidget {
    Q_OBJECT
public:
    explicit TGGraphicControl(QWidget *parent = nullptr);
    ~TGGraphicControl() override;

    // The class name documents store.
    virtual QString ClassName() const = 0;

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    void SetBounds(int left, int top, int width, int height);

    float ObjectZoom() const { return objectZoom_; }
    // Bounds from the stored ones at the factor; nothing a zoom does reaches the stored bounds.
    void SetObjectZoom(float factor);
    // The bounds a document keeps, in pixels at 100 %. A change of the bounds other than a
    // zoom changes them on the sides it moved (taken back from the zoom), and only there:
    // zooming, saving, printing and undo never round them again.
    QRect StoredBounds() const;
    // Puts stored bounds back as they were (an undo, the end of a record preview) and shows
    // them at the zoom; an object that fits itself to its contents fits only its pixels.
    void SetStoredBounds(const QRect &stored);
    // For objects whose bounds are already in zoomed pixels (just placed, pasted, cloned):
    // their stored bounds are taken back from the factor.
    void AssignObjectZoom(float factor);

    bool Locked() const { return locked_; }
    void SetLocked(bool locked);
    bool Unselectable() const { return unselectable_; }
    void SetUnselectable(bool unselectable);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    int CursorId() const { return cursorId_; }
    void SetCursorId(int cursor) { cursorId_ = cursor; }
    QString Hint() const { return hint_; }
    void SetHint(const QString &hint) { hint_ = hint; }

    // Set while a reader fills in stored properties: no bounds reports, no menu updates,
    // no change notifications from the flag setters.
    bool Loading() const { return loading_; }
    void SetLoading(bool loading) { loading_ = loading; }

    void SetMouseHook(ObjectMouseHook *hook) { hook_ = hook; }

    // Runs once after creation or after reading, when the stored properties are in.
    virtual void ObjectLoaded() {}
    // Null until the menu first pops up: a document of thousands of objects opens without
    // building thousands of menus that are mostly never shown.
    QMenu *ObjectMenu() const { return objectMenu_; }
    // Builds the menu on first use, then ticks it by the object's state.
    void PopupObjectMenu(const QPoint &globalPosition);
    virtual void UpdateMenuChecks() {}

    virtual void SetObjectFont(const StoredFont &font);
    // Draws the object on the open report page; offsets in inches, geometry at zoom 1.0.
    virtual void PrintOnReport(TBaseReport &report, double xOffset, double yOffset);
    // The object's place on the page: its bounds at zoom 1.0 turned into inches by the
    // screen's pixels per inch, offset by (x, y) inches.
    InchBounds InchRect(double x, double y) const;

    // Selection squares in panel coordinates; origin is where the panel's (0, 0) lies in
    // the painter.
    void DrawGrabSquares(QPainter &painter, QPoint origin) const;

    void CenterVertically();
    void CenterHorizontally();
    void NotifyChanged();
    // A copy 25 pixels lower on top of the panel, taking the object's place in the selection.
    void Clone();

protected:
    // While one lives (and is active), bounds set change the pixels only, as a zoom's do:
    // an object fitting itself anew to its contents at a zoom keeps what it stores.
    class PixelsOnly {
    public:
        PixelsOnly(TGGraphicControl &object, bool active);
        ~PixelsOnly();
        PixelsOnly(const PixelsOnly &) = delete;
        PixelsOnly &operator=(const PixelsOnly &) = delete;

    private:
        TGGraphicControl &object_;
        bool active_;
        bool wasRescaling_;
    };
    // True while the bounds follow a zoom, or a fit to it.
    bool Rescaling() const { return rescaling_; }

    // The common items; kinds append their own after calling this.
    virtual void BuildObjectMenu(QMenu &menu);
    virtual void Paint(QPainter &painter);
    virtual void BoundsChanged();

    DesignSurface *Surface() const;
    // The dialogs this object may open: its panel's; null off a panel.
    ObjectDialogs *Dialogs() const;

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // The stored bounds once more up to date: geometry() is then what storedFrom_ was.
    void KeepStoredBounds();

    float objectZoom_ = 1.0f;
    QRect storedBounds_;
    QRect storedFrom_;  // the pixels storedBounds_ was last brought up to date with
    bool rescaling_ = false;
    // The pixels the object had at a zoom it left, with the stored bounds of then: going
    // back to that zoom unchanged (after a print at 100 %, say) shows it where it was.
    float leftZoom_ = 0.0f;
    QRect leftStored_;
    QRect leftPixels_;
    bool locked_ = false;
    bool unselectable_ = false;
    std::array<int, 4> lastBounds_{};  // left, top, right, bottom seen by the last BoundsChanged
    bool inBoundsChanged_ = false;
    bool loading_ = false;
    int tag_ = 0;
    int cursorId_ = 0;
    QString hint_;
    QMenu *objectMenu_ = nullptr;
    QAction *lockedItem_ = nullptr;
    ObjectMouseHook *hook_ = nullptr;
};
