#pragma once

#include "merge/MergeList.h"
#include "surface/TSEnvelopePanel.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

struct CommandRequest;
class QTextStream;

// The commands for scripts, which need no window. Each returns the exit status: 0, or 1
// after telling on err why the file could not be read or written.

// --dump FILE.SW: prints the design as JSON on out.
int DumpCommand(const CommandRequest &request, QTextStream &out, QTextStream &err);

// --resave IN.SW OUT.SW: reads a document as Open does and writes it as Save As does.
int ResaveCommand(const CommandRequest &request, QTextStream &out, QTextStream &err);

// A panel as the main window holds one, at 100 %, never shown. The process ends with its
// one command, so the window and the objects read into it are left to the process instead
// of being taken apart one by one; the pointer that stays set keeps them reachable, which
// tells leak checkers they were kept on purpose.
struct DocumentPanel {
    DocumentPanel() { kept = window; }
    QWidget *window = new QWidget;
    TSEnvelopePanel *panel = new TSEnvelopePanel(window);
    static inline QWidget *kept = nullptr;
};

// What a command that writes reads, which its output must never replace: the settings file,
// the --merge list (standard input's file for "-") and the documents given.
QStringList CommandInputs(const CommandRequest &request, const QStringList &documents);

// Reads a document onto the panel as Open does; false after telling why on err.
bool OpenBatchDocument(TSEnvelopePanel &panel, const QString &path, QTextStream &err);

// What --merge asks for: the source and, in its order, the records --records chooses (all
// without it), as indices into the source.
struct MergeJob {
    QString sourcePath;
    MergeList source;
    QList<int> records;
};

bool AsksForMerge(const CommandRequest &request);

// The source read and checked against the design before anything is drawn; nothing after
// telling why on err.
std::optional<MergeJob> LoadMergeJob(const CommandRequest &request, const TSEnvelopePanel &design, QTextStream &err);
