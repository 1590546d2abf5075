/*
 * Keeps undo and redo as snapshots of the whole design. A reported change only sets dirty_; when
 * the event loop is about to wait, Commit streams the objects again and pushes a command with the
 * states before and after. Undo and redo pass one of these to Restore, which rebuilds the design
 * and makes that state the committed one. Records are cut into pieces that snapshots share through
 * pieces_, so content that stays the same is not stored again for each step.
 */
#include "surface/PanelHistory.h"

#include "objects/TGGraphicControl.h"
#include "platform/widgets/Messages.h"
#include "surface/HistorySubject.h"
#include "surface/stream/ObjectWriter.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/StreamError.h"
#include "surface/stream/ValueReader.h"
#include "surface/stream/ValueWriter.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QThread>
#include <QUndoCommand>
#include <algorithm>
#include <array>

namespace {

// Well beyond the 200 levels a user may step back through.
constexpr int kUndoLevels = 1000;
constexpr int kNudgeCommandId = 1;

// Grows by one with each nested event loop, such as that of a modal dialog; TakeChange and
// EventLoopIdle compare these levels.
int CurrentLoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

template <typename Write>
QByteArray Written(Write write)
{
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    ValueWriter values(device);
    write(values);
    // Flushed here so that the returned bytes hold everything the writer was given.
    values.Flush();
    return bytes;
}

// Pieces end where a hash of the last bytes hits a pattern, so equal runs of bytes are cut
// alike wherever they sit in a record; a short record stays whole.
constexpr qsizetype kMinPiece = 64;
// Ends a piece even when no hash hits the pattern, as can happen in a long run of equal bytes.
constexpr qsizetype kMaxPiece = 16384;
// Eight bits must be zero, which random data meets about once in 256 bytes.
constexpr quint32 kPieceEndMask = 0xff;

// Gives each byte value a mixed number from a fixed start, so equal bytes are cut the same way
// every time.
constexpr std::array<quint32, 256> GearTable()
{
    std::array<quint32, 256> table{};
    quint64 state = 0x9e3779b97f4a7c15ULL;
    for (quint32 &entry : table) {
        state += 0x9e3779b97f4a7c15ULL;
        quint64 mixed = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9ULL;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebULL;
        entry = quint32(mixed ^ (mixed >> 31));
    }
    return table;
}

constexpr std::array<quint32, 256> kGear = GearTable();

ObjectRecord CutIntoPieces(const QByteArray &written)
{
    if (written.size() < 2 * kMinPiece)
        return {written};
    ObjectRecord pieces;
    qsizetype start = 0;
    quint32 hash = 0;
    for (qsizetype i = 0; i < written.size(); ++i) {
        // Each step shifts older bytes one bit up, so the eight bits tested depend on the last
        // eight bytes only. The hash is not reset at a cut, which lets the cuts fall into step
        // again after an insertion.
        hash = (hash << 1) + kGear[uchar(written[i])];
        const qsizetype length = i + 1 - start;
        if ((length >= kMinPiece && (hash & kPieceEndMask) == 0) || length >= kMaxPiece) {
            pieces.append(written.mid(start, length));
            start = i + 1;
        }
    }
    // The rest may be shorter than kMinPiece. Joined in order, the pieces give the record back
    // byte for byte, which Restore relies on.
    if (start < written.size())
        pieces.append(written.mid(start));
    return pieces;
}

// The plural text reaches tr as a variable, so callers mark it with QT_TRANSLATE_N_NOOP for the
// translation tools to find.
QString Counted(int count, const QString &one, const char *many)
{
    return count == 1 ? one : PanelHistory::tr(many, nullptr, count);
}

// A name for what turned before into after: the entry point's name when it gave one, else
// what the comparison shows.
QString Describe(const DesignSnapshot &before, const DesignSnapshot &after, PanelGesture::State gesture,
                 const QString &given)
{
    // The net difference in the number of objects. With the name Cut, one object fewer gives "Cut"
    // and three fewer give "Cut 3 Objects".
    const qsizetype added = after.records.size() - before.records.size();
    if (added < 0 && !given.isEmpty())
        return added == -1 ? given : PanelHistory::tr("%1 %n Objects", nullptr, int(-added)).arg(given);
    if (added > 0 && !given.isEmpty())
        return given;
    if (added > 0)
        return Counted(int(added), PanelHistory::tr("Create"), QT_TRANSLATE_N_NOOP("PanelHistory", "Create %n Objects"));
    if (added < 0)
        return Counted(int(-added), PanelHistory::tr("Delete"), QT_TRANSLATE_N_NOOP("PanelHistory", "Delete %n Objects"));
    if (!given.isEmpty())
        return given;
    // A different pixel size counts only at an equal zoom, since zooming changes it too.
    if (!(before.envelope == after.envelope)
        || (before.panelZoom == after.panelZoom && before.panelSize != after.panelSize))
        return PanelHistory::tr("Change Envelope Size");
    // Equal records in another order mean that only the stacking changed; sorting both lists shows
    // this without knowing which object is which.
    QList<ObjectRecord> beforeSorted = before.records, afterSorted = after.records;
    std::sort(beforeSorted.begin(), beforeSorted.end());
    std::sort(afterSorted.begin(), afterSorted.end());
    if (beforeSorted == afterSorted) {
        // Sent to the back: a new first object, which came from the top when both ends changed.
        const bool newFirst = after.records.first() != before.records.first();
        // From A B C, sending B back gives B A C with the last unchanged, and sending C back gives
        // C A B with the old last now first. Bringing A to the front gives B C A, which meets
        // neither test.
        const bool sentBack = newFirst
                              && (after.records.last() == before.records.last()
                                  || after.records.first() == before.records.last());
        return sentBack ? PanelHistory::tr("Send To Back") : PanelHistory::tr("Bring To Front");
    }
    bool resized = false, moved = false;
    for (qsizetype i = 0; i < after.records.size(); ++i) {
        if (after.records[i] == before.records[i])
            continue;
        // A changed record with the same bounds, such as one with another text, sets neither flag
        // and ends as "Change".
        resized = resized || after.bounds[i].size() != before.bounds[i].size();
        moved = moved || after.bounds[i].topLeft() != before.bounds[i].topLeft();
    }
    switch (gesture) {
    case PanelGesture::FrameMove: return PanelHistory::tr("Move");
    case PanelGesture::FrameResize: return PanelHistory::tr("Resize");
    // A nudge does both, so the sizes decide: Shift with an arrow resizes.
    case PanelGesture::Nudge: return resized ? PanelHistory::tr("Resize") : PanelHistory::tr("Move");
    case PanelGesture::Idle:
    case PanelGesture::RubberBand:
    case PanelGesture::Creating: break;
    }
    // Aligning and centring only move; anything else that changed an object is a change.
    return moved && !resized ? PanelHistory::tr("Move") : PanelHistory::tr("Change");
}

// One user action: the whole document before and after it.
class DesignCommand : public QUndoCommand {
public:
    DesignCommand(PanelHistory &history, DesignSnapshot before, DesignSnapshot after, PanelGesture::State gesture,
                  const QString &name)
        : history_(history), before_(std::move(before)), after_(std::move(after)), gesture_(gesture)
    {
        // Reads the members, because the parameters have been moved from by now.
        setText(Describe(before_, after_, gesture_, name));
    }

    // QUndoStack offers a new command to the previous one only when their ids are equal and not
    // -1, so nudges alone can merge.
    int id() const override { return gesture_ == PanelGesture::Nudge ? kNudgeCommandId : -1; }

    // Consecutive nudges of the same selection are one step back.
    bool mergeWith(const QUndoCommand *command) override
    {
        // The cast holds because the stack compares the ids first, and this class is the only one
        // pushed.
        const auto *next = static_cast<const DesignCommand *>(command);
        // Selections are places in the object list, so the same places in an equally long list
        // stand for the same objects. All four snapshots must agree, or the nudges stay separate
        // steps.
        if (next->before_.records.size() != after_.records.size() || next->before_.selection != after_.selection
            || next->after_.selection != after_.selection || before_.selection != after_.selection)
            return false;
        after_ = next->after_;
        // Described anew over the whole span: a move followed by a resize becomes "Resize".
        setText(Describe(before_, after_, gesture_, QString()));
        // One nudge right and one left end where they began; the stack then drops the merged
        // command.
        setObsolete(before_.SameDocument(after_));
        return true;
    }

    void undo() override { history_.Restore(before_); }

    const DesignSnapshot &Before() const { return before_; }
    const DesignSnapshot &After() const { return after_; }

    void redo() override
    {
        // Pushing runs redo once; the panel is already in the state after.
        if (!pushed_) {
            pushed_ = true;
            return;
        }
        history_.Restore(after_);
    }

private:
    PanelHistory &history_;
    DesignSnapshot before_;
    DesignSnapshot after_;
    PanelGesture::State gesture_;
    bool pushed_ = false;
};

}  // namespace

bool DesignSnapshot::SameDocument(const DesignSnapshot &other) const
{
    // The panel's size in pixels depends on the zoom; only states at one zoom compare it.
    return records == other.records && envelope == other.envelope
           && (panelZoom != other.panelZoom || panelSize == other.panelSize);
}

PanelHistory::PanelHistory(HistorySubject &panel) : panel_(panel)
{
    // QUndoStack accepts a limit only while it is empty, so this comes before any push.
    stack_.setUndoLimit(kUndoLevels);
    // Waiting for input is the end of whatever the user did.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &PanelHistory::EventLoopIdle);
    connect(&stack_, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (clean)
            unheldChange_ = false;
        FollowModified();
    });
    TakeBaseline();
}

PanelHistory::~PanelHistory()
{
    // A stack that is not clean reports becoming clean as it goes, to a window that may be
    // half destroyed by then.
    stack_.blockSignals(true);
}

qsizetype PanelHistory::HeldRecordBytes() const
{
    // Keyed by the address of the bytes, so a piece shared by many snapshots is counted once.
    QHash<const char *, qsizetype> held;
    auto hold = [&held](const DesignSnapshot &state) {
        for (const ObjectRecord &record : state.records)
            for (const QByteArray &piece : record)
                held.insert(piece.constData(), piece.size());
    };
    hold(committed_);
    for (int i = 0; i < stack_.count(); ++i) {
        const auto *command = static_cast<const DesignCommand *>(stack_.command(i));
        hold(command->Before());
        hold(command->After());
    }
    qsizetype total = 0;
    for (qsizetype size : std::as_const(held))
        total += size;
    return total;
}

bool PanelHistory::TakeChange()
{
    // Changes that Restore itself causes are not a new user action.
    if (restoring_)
        return false;
    const int level = CurrentLoopLevel();
    if (!dirty_) {
        dirty_ = true;
        changeLoopLevel_ = level;
        changeGesture_ = PanelGesture::Idle;
    }
    // Keeps the lowest level of all the reports. If a dialog reports at level 2 and its opener at
    // level 1, the action ends at level 1.
    changeLoopLevel_ = std::min(changeLoopLevel_, level);
    // The first gesture found is kept. The ended one is asked as well because a nudge applies its
    // bounds after Finish.
    if (changeGesture_ == PanelGesture::Idle)
        changeGesture_ = panel_.GestureInProgress() != PanelGesture::Idle ? panel_.GestureInProgress()
                                                                          : panel_.GestureEnded();
    return true;
}

void PanelHistory::NameChange(const QString &name)
{
    // The first name given during an action stays until the action is committed or the loop goes
    // idle.
    if (changeName_.isEmpty())
        changeName_ = name;
}

void PanelHistory::EventLoopIdle()
{
    // dirty_ stays set during a gesture, so the change is committed at the first idle moment after
    // it.
    if (panel_.GestureInProgress() != PanelGesture::Idle)
        return;
    // A dialog or menu opened by the action runs a loop of its own; the action ends when
    // control is back where it started.
    if (dirty_ && CurrentLoopLevel() > changeLoopLevel_)
        return;
    // Without a change only the selection may differ. It is refreshed so that undoing the next
    // change selects what was selected just before it.
    if (dirty_)
        Commit();
    else
        RefreshSelection();
    // Dropped even when nothing was committed, or they would describe the next action.
    changeName_.clear();
    panel_.ForgetGestureEnded();
}

DesignSnapshot PanelHistory::Take()
{
    DesignSnapshot state;
    const QList<TGGraphicControl *> objects = panel_.DesignObjects();
    QHash<const TGGraphicControl *, qsizetype> committedPlace;
    for (qsizetype i = 0; i < committedObjects_.size(); ++i)
        if (committedObjects_[i])
            committedPlace.insert(committedObjects_[i].data(), i);
    const StreamClasses &classes = RegisteredStreamClasses();
    for (const TGGraphicControl *object : objects) {
        // Read once, so the record and the bounds kept beside it agree.
        const QRect bounds = object->StoredBounds();
        const QByteArray written =
            Written([&](ValueWriter &values) { WriteRootObject(values, classes, *object, bounds); });
        ObjectRecord record = CutIntoPieces(written);
        const qsizetype place = committedPlace.value(object, -1);
        // Equal bytes are replaced by the committed copy, so both snapshots share its memory and
        // the fresh copy is freed.
        if (place >= 0 && committed_.records[place] == record) {
            record = committed_.records[place];
        } else {
            // A changed record still shares the pieces that are known already; only those around
            // the change add memory.
            for (QByteArray &piece : record) {
                if (const auto known = pieces_.constFind(piece); known != pieces_.cend())
                    piece = *known;
                else
                    pieces_.insert(piece);
            }
        }
        state.records.append(record);
        state.bounds.append(bounds);
    }
    // Stored as places and not pointers, because Restore creates new objects.
    for (const TGGraphicControl *selected : panel_.SelectedDesignObjects())
        if (const qsizetype place = objects.indexOf(selected); place >= 0)
            state.selection.append(int(place));
    state.envelope = panel_.DesignEnvelope();
    state.panelSize = panel_.DesignPixelSize();
    state.panelZoom = panel_.DesignZoom();
    return state;
}

void PanelHistory::TakeBaseline()
{
    // Cleared before the attempt, so a failed one is not repeated at every idle moment.
    dirty_ = false;
    try {
        committed_ = Take();
    } catch (const StreamError &) {
        // An object no document can hold: there is nothing undo could bring back.
        haveBaseline_ = false;
        committedObjects_.clear();
        return;
    }
    haveBaseline_ = true;
    committedObjects_.clear();
    for (TGGraphicControl *object : panel_.DesignObjects())
        committedObjects_.append(object);
}

void PanelHistory::Commit()
{
    if (!dirty_)
        return;
    // With no earlier state to return to, the design as it is now becomes the starting point and
    // no step is made.
    if (!haveBaseline_) {
        TakeBaseline();
        return;
    }
    // Copied, along with the gesture and the name, before TakeBaseline replaces committed_.
    DesignSnapshot before = committed_;
    const PanelGesture::State gesture = changeGesture_;
    const QString name = changeName_;
    changeName_.clear();
    TakeBaseline();
    if (!haveBaseline_) {
        // The steps held so far no longer lead up to the present design, so they go.
        stack_.clear();
        return;
    }
    // A change that was taken back, or that touched only the selection, makes no step.
    if (before.SameDocument(committed_))
        return;
    // The stack owns the command from here on. Pushing also deletes the steps that could have been
    // redone.
    stack_.push(new DesignCommand(*this, std::move(before), committed_, gesture, name));
    // Runs after the push, when the pieces of the deleted steps have lost their other holders.
    ForgetUnheldPieces();
}

void PanelHistory::ForgetUnheldPieces()
{
    // A detached piece has a single reference, the one in pieces_ itself, so no snapshot uses it
    // any more.
    for (auto it = pieces_.begin(); it != pieces_.end();)
        it = it->isDetached() ? pieces_.erase(it) : std::next(it);
}

void PanelHistory::RefreshSelection()
{
    if (!haveBaseline_)
        return;
    QList<int> selection;
    for (const TGGraphicControl *selected : panel_.SelectedDesignObjects())
        for (qsizetype i = 0; i < committedObjects_.size(); ++i)
            if (committedObjects_[i] == selected)
                selection.append(int(i));
    committed_.selection = selection;
}

void PanelHistory::Undo()
{
    if (panel_.GestureInProgress() != PanelGesture::Idle)
        return;
    // A change still waiting for idle becomes a step first; otherwise undo would take back the one
    // before it.
    Commit();
    stack_.undo();
}

void PanelHistory::Redo()
{
    if (panel_.GestureInProgress() != PanelGesture::Idle)
        return;
    // A waiting change is pushed first and, as with any push, leaves nothing to redo.
    Commit();
    stack_.redo();
}

void PanelHistory::Clear()
{
    stack_.clear();
    pieces_.clear();
    TakeBaseline();
    unheldChange_ = false;
    FollowModified();
}

void PanelHistory::SetClean()
{
    // A waiting change belongs to the state marked clean. Committed later, it would make the
    // design count as modified again.
    Commit();
    stack_.setClean();
    unheldChange_ = false;
    FollowModified();
}

void PanelHistory::MarkChanged()
{
    unheldChange_ = true;
    FollowModified();
}

void PanelHistory::FollowModified()
{
    // The signal goes out only when the answer differs from the last one sent.
    if (Modified() == modified_)
        return;
    modified_ = Modified();
    Q_EMIT ModifiedChanged();
}

void PanelHistory::Restore(const DesignSnapshot &state)
{
    restoring_ = true;
    // Resets the flag on every way out, an exception included, or later changes would go
    // unnoticed.
    struct EndRestoring {
        bool &flag;
        ~EndRestoring() { flag = false; }
    } endRestoring{restoring_};
    panel_.ClearDesign();
    // A panel that was the size of its envelope is that size at this zoom.
    const auto sized = [this, &state](float zoom) { return panel_.EnvelopePixelSize(state.envelope, zoom); };
    // The zoom is not part of undo, so a size taken at another zoom is converted. A 400 by 200
    // panel from zoom 1 becomes 800 by 400 at zoom 2; one that matched its envelope is computed
    // from the envelope instead, without rounding twice.
    QSize size = state.panelSize;
    if (state.panelZoom != panel_.DesignZoom())
        size = state.panelSize == sized(state.panelZoom)
                   ? sized(panel_.DesignZoom())
                   : state.panelSize * (double(panel_.DesignZoom()) / double(state.panelZoom));
    panel_.SetEnvelopeSize(state.envelope, size);
    // Writes the pieces of all records back to back between a list start and end, the form
    // ReadDesignObjects is given to read.
    const QByteArray list = Written([&](ValueWriter &values) {
        values.WriteListStart();
        for (const ObjectRecord &record : state.records)
            for (const QByteArray &piece : record)
                values.WriteRaw(piece);
        values.WriteListEnd();
    });
    QList<TGGraphicControl *> objects;
    try {
        ValueReader values(list);
        // If this throws, objects stays empty, and the rest goes on with a design that is not
        // whole.
        objects = panel_.ReadDesignObjects(values);
    } catch (const StreamError &error) {
        ShowError(error.Message());
    }
    // Bounds and selection are matched by place, which works only when every record gave an
    // object.
    const bool whole = objects.size() == state.records.size();
    panel_.HookDesignObjects(objects);
    // Some objects fit themselves to their contents as they are read and zoomed (a symbol
    // to its glyph); the state keeps the bounds they stored, exactly.
    if (whole)
        for (qsizetype i = 0; i < objects.size(); ++i)
            if (objects[i]->StoredBounds() != state.bounds[i])
                objects[i]->SetStoredBounds(state.bounds[i]);
    if (whole)
        for (int place : state.selection)
            panel_.SelectDesignObject(objects[place]);
    // The stored state is taken over as it is and not streamed again, so an undo does not itself
    // look like a change.
    committed_ = state;
    committedObjects_.clear();
    for (TGGraphicControl *object : objects)
        committedObjects_.append(object);
    // After an incomplete read, the next change starts from a new baseline instead of being
    // compared with a state the panel does not show.
    haveBaseline_ = whole;
    dirty_ = false;
    panel_.RepaintDesign();
}

QAction *PanelHistory::CreateUndoAction(QObject *parent)
{
    auto *action = new QAction(parent);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    auto follow = [this, action]() {
        action->setText(stack_.canUndo() ? tr("&Undo %1").arg(stack_.undoText()) : tr("&Undo"));
        action->setEnabled(stack_.canUndo());
    };
    // With the action as context, the connections end when it is destroyed.
    connect(&stack_, &QUndoStack::indexChanged, action, follow);
    connect(&stack_, &QUndoStack::undoTextChanged, action, follow);
    // Goes through the history's own Undo and not the stack's, so a running gesture blocks it and
    // a waiting change is committed first.
    connect(action, &QAction::triggered, this, &PanelHistory::Undo);
    // Sets the first text and state, since the stack signals only later changes.
    follow();
    return action;
}

QAction *PanelHistory::CreateRedoAction(QObject *parent)
{
    auto *action = new QAction(parent);
    action->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    auto follow = [this, action]() {
        action->setText(stack_.canRedo() ? tr("&Redo %1").arg(stack_.redoText()) : tr("&Redo"));
        action->setEnabled(stack_.canRedo());
    };
    connect(&stack_, &QUndoStack::indexChanged, action, follow);
    connect(&stack_, &QUndoStack::redoTextChanged, action, follow);
    // As with undo, the history's own Redo does the gesture check and the commit.
    connect(action, &QAction::triggered, this, &PanelHistory::Redo);
    follow();
    return action;
}
