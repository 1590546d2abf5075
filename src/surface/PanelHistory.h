#pragma once

#include "surface/PanelGesture.h"
#include "surface/stream/EnvelopeSize.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QUndoStack>

class QAction;
class TGGraphicControl;
class HistorySubject;

// One object's root record, cut into pieces where its bytes say so: a large part that
// comes back unchanged in another record (a picture pasted again, named and placed anew)
// makes the same pieces, which are then held once.
using ObjectRecord = QList<QByteArray>;

// The document as undo keeps it. Objects are known by their place in records, never by
// pointer, so a state stays valid whatever widgets come and go. Records of unchanged
// objects share their bytes with the state before (QByteArray's implicit sharing).
struct DesignSnapshot {
    QList<ObjectRecord> records;  // each object's root record at its stored bounds, back to front
    QList<QRect> bounds;          // the same objects' stored bounds, as they go back
    QList<int> selection;         // places in records, in selection order
    EnvelopeSize envelope;
    QSize panelSize;              // in panel pixels at panelZoom
    float panelZoom = 1.0f;

    // The same document: objects, their order and the envelope (the selection aside).
    bool SameDocument(const DesignSnapshot &other) const;
};

// Undo and redo for the envelope panel, known here only as a HistorySubject. Every change
// the panel reports marks the design changed; when the event loop next waits for input at
// the level where the change began (so after a whole drag, a paste of many objects, or a
// creation with its dialog), the changes become one command on the stack, named by
// comparing the states before and after. Undo and redo rebuild the panel's objects from a
// state and push nothing themselves.
class PanelHistory : public QObject {
    Q_OBJECT
public:
    explicit PanelHistory(HistorySubject &panel);
    ~PanelHistory() override;

    QUndoStack &Stack() { return stack_; }
    // The bytes of every distinct record piece the commands and the current state hold:
    // what undo costs in memory, shared pieces counted once.
    qsizetype HeldRecordBytes() const;

    // The panel reports a change; false while a state is being restored, when the change
    // is none of the user's.
    bool TakeChange();
    // Names the command the current changes will make ("Paste"); the first name given wins.
    void NameChange(const QString &name);
    // Turns the changes made since the last command into one now.
    void Commit();

    // Both do nothing while a drag or nudge is in progress.
    void Undo();
    void Redo();
    // Forgets every command; the design as it is now is where undo stops, and saved.
    void Clear();
    // The design as it is now is the saved one.
    void SetClean();

    // The design differs from the saved one: the stack is away from its clean state, or a
    // change it holds no step for was marked since the stack was last clean.
    bool Modified() const { return unheldChange_ || !stack_.isClean(); }
    // Marks such a change (a new envelope, a size confirmed as it was, a change that left
    // the design as it was); it lasts until the stack is next clean.
    void MarkChanged();

    // Menu items that follow the stack: "Undo Move", disabled when there is nothing to undo.
    QAction *CreateUndoAction(QObject *parent);
    QAction *CreateRedoAction(QObject *parent);

    // Rebuilds the panel as the state has it; used by the commands.
    void Restore(const DesignSnapshot &state);

Q_SIGNALS:
    // Modified turned.
    void ModifiedChanged();

private:
    DesignSnapshot Take();
    void EventLoopIdle();
    void TakeBaseline();
    void ForgetUnheldPieces();
    void RefreshSelection();
    void FollowModified();
    QString Describe(const DesignSnapshot &before, const DesignSnapshot &after) const;

    HistorySubject &panel_;
    QUndoStack stack_;
    DesignSnapshot committed_;
    // The widgets of committed_, place by place, to share unchanged records.
    QList<QPointer<TGGraphicControl>> committedObjects_;
    // Every record piece some state holds, once.
    QSet<QByteArray> pieces_;
    bool haveBaseline_ = false;
    bool unheldChange_ = false;
    bool modified_ = false;  // Modified as last reported
    bool dirty_ = false;
    bool restoring_ = false;
    int changeLoopLevel_ = 0;  // the event loop level where the current changes began
    PanelGesture::State changeGesture_{};  // the gesture the current changes came from
    QString changeName_;
};
