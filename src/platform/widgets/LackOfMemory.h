#pragma once

#include <QApplication>
#include <QString>

// Running out of memory ends the program with a message and status 1, never with a signal.
// The line is made while there is memory to make it, and written without allocating.
void PrepareOutOfMemoryLine(const QString &message);
void WriteOutOfMemoryLine();
// Once memory has run out and that has been said, the way out (a message box, Qt's own
// clean-up after an exception went through it) may still fall over; the end is the same.
void EndEveryCrashWithStatusOne();
// Held from the start and given back when memory runs out, so that the window can still say so.
void HoldMemoryReserve();
// The message on standard error, then in a message box when the window was up to show one,
// then status 1.
[[noreturn]] void EndForLackOfMemory(bool windowShown);

// Qt does not survive an allocation failing inside it, and an exception must not unwind
// through its event loop: painting, the allocation-heaviest of its work, starts only with room
// to spare, and running out of memory anywhere in an event ends the program with a message.
class MemoryGuardedApplication : public QApplication {
public:
    MemoryGuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    bool windowShown = false;
};
