/*
 * Carries a panel's objects through one clipboard file: copy and cut write the selection or a
 * single object to it, and paste reads it back. SelectionClipboardAction and ObjectClipboardAction
 * choose the steps. The filer's calls run inside ShowingStreamErrors, whose false result lets a
 * cut keep its objects when the save failed. Loading and cloning are wrapped in the panel's
 * AddingObjects, and paste, cut and clone then hand the panel a name for the change.
 */
#include "surface/PanelClipboard.h"

#include "objects/TGGraphicControl.h"
#include "platform/system/ProgramPaths.h"
#include "platform/system/Tick.h"
#include "platform/widgets/Messages.h"
#include "objects/DesignSurface.h"
#include "surface/ClipboardSubject.h"
#include "surface/PanelHistory.h"
#include "surface/TGLabelObjectFiler.h"
#include "surface/stream/StreamError.h"

#include <QFile>
#include <QSet>
#include <functional>

namespace {

// A clipboard or clone failure is shown and ends that command; the program goes on.
bool ShowingStreamErrors(const std::function<void()> &action)
{
    // Only StreamError is caught; any other exception passes on to the caller.
    try {
        action();
        return true;
    } catch (const StreamError &error) {
        ShowError(error.Message());
        return false;
    }
}

TGLabelObjectFiler FilerFor(ClipboardSubject &panel)
{
    return TGLabelObjectFiler(panel.ClipboardPanel()->window());
}

}  // namespace

PanelClipboard::PanelClipboard(ClipboardSubject &panel)
    : panel_(panel), fileName_(DataFolder() + QStringLiteral("Clipbrd.tmp"))
{
}

PanelClipboard::~PanelClipboard()
{
    QFile::remove(fileName_);
}

bool PanelClipboard::SaveSelectionToClipboard()
{
    const QList<TGGraphicControl *> selected = panel_.ClipboardSelection();
    // Returning before the filer is called leaves an earlier copy in the file, still there to
    // paste.
    if (selected.isEmpty())
        return false;
    return ShowingStreamErrors([&]() { FilerFor(panel_).SaveSelection(selected, fileName_); });
}

void PanelClipboard::PasteFromClipboard()
{
    if (!QFile::exists(fileName_))
        return;
    // A second paste within a second of the last one is taken for a key bounce.
    const std::uint32_t now = MillisecondTick();
    // The subtraction is unsigned, so a tick counter that wraps still gives the true distance:
    // 0xFFFFFF00 to 0x00000100 is 512 ms, and the paste is refused.
    if (lastPasteTick_ == 0)
        lastPasteTick_ = now;
    else if (now - lastPasteTick_ < 1000)
        return;
    // The load reports no list of what it read, so the new objects are found as those that were
    // not on the panel before it.
    const QList<TGGraphicControl *> before = panel_.ClipboardObjects();
    const QSet<TGGraphicControl *> there(before.cbegin(), before.cend());
    // Objects read before a failure stay, so they are hooked and selected like the others.
    panel_.AddingObjects([this]() {
        ShowingStreamErrors([this]() {
            FilerFor(panel_).LoadObjects(panel_.ClipboardPanel(), fileName_);
        });
    });
    DesignSurface &surface = panel_.ClipboardSurface();
    surface.HookAllObjects();
    // The copies become the selection: the next move or delete takes what was pasted.
    QList<TGGraphicControl *> pasted = panel_.ClipboardObjects();
    pasted.removeIf([&there](TGGraphicControl *object) { return there.contains(object); });
    // When nothing was read, the old selection stays as it was.
    if (!pasted.isEmpty()) {
        surface.ClearSelection();
        for (TGGraphicControl *object : pasted)
            surface.AddToSelection(object);
    }
    surface.DoLabelChanged();
    panel_.NameClipboardChange(PanelHistory::tr("Paste"));
    ProcessMessages();
    // Taken again once the pending events have run, so a load that lasts three seconds still has a
    // full second after it in which a repeat is refused.
    lastPasteTick_ = MillisecondTick();
}

void PanelClipboard::SelectionClipboardAction(TClipboardAction action)
{
    if (action == TClipboardAction::caCopy) {
        SaveSelectionToClipboard();
        return;
    }
    if (action == TClipboardAction::caPaste) {
        PasteFromClipboard();
        return;
    }
    // A cut with nothing selected or a failed save stops here, before an object is freed that the
    // file does not hold.
    if (action == TClipboardAction::caCut && !SaveSelectionToClipboard())
        return;
    if (action == TClipboardAction::caCut || action == TClipboardAction::caDelete) {
        // The loop walks a list of its own, whatever freeing an object does to the selection.
        const QList<TGGraphicControl *> selected = panel_.ClipboardSelection();
        for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
            panel_.FreeClipboardObject(*it);
            panel_.ClipboardSurface().DoLabelChanged();
        }
        if (action == TClipboardAction::caCut)
            panel_.NameClipboardChange(PanelHistory::tr("Cut"));
    }
}

void PanelClipboard::ObjectClipboardAction(TGGraphicControl *object, TClipboardAction action)
{
    if (panel_.ClipboardSurface().IndexOfSelected(object) >= 0) {
        SelectionClipboardAction(action);
        return;
    }
    // The save runs only for cut and copy, and its failure returns before the object is freed.
    // Delete goes past it without touching the file.
    if ((action == TClipboardAction::caCut || action == TClipboardAction::caCopy)
        && !ShowingStreamErrors([&]() { FilerFor(panel_).SaveObject(*object, fileName_); }))
        return;
    if (action == TClipboardAction::caCut || action == TClipboardAction::caDelete) {
        panel_.ClipboardSurface().DoLabelChanged();
        panel_.FreeClipboardObject(object);
        if (action == TClipboardAction::caCut)
            panel_.NameClipboardChange(PanelHistory::tr("Cut"));
    }
}

TGGraphicControl *PanelClipboard::CloneObject(TGGraphicControl *object)
{
    // Stays null when the filer throws, because the assignment is then never reached; no name is
    // given to the change in that case.
    TGGraphicControl *copy = nullptr;
    panel_.AddingObjects([&]() {
        ShowingStreamErrors([&]() {
            copy = FilerFor(panel_).CloneObject(*object, panel_.ClipboardPanel());
        });
    });
    if (copy)
        panel_.NameClipboardChange(PanelHistory::tr("Clone"));
    return copy;
}
