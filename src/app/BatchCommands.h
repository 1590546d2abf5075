#pragma once

#include "surface/TSEnvelopePanel.h"

#include <QStringList>
#include <QWidget>
#include <optional>

class QTextStream;

// The commands for scripts, which need no window: "--dump FILE.SW" prints the design as
// JSON, "--resave IN.SW OUT.SW" reads a document as Open does and writes it as Save As
// does. Nothing when the arguments name no such command; otherwise the exit status.
std::optional<int> RunBatchCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);

// Whether the arguments ask for a batch command, so the program can start without a display.
bool IsBatchCommand(int argc, char **argv);

// A panel as the main window holds one, at 100 %, never shown.
struct DocumentPanel {
    QWidget window;
    TSEnvelopePanel *panel = new TSEnvelopePanel(&window);
};

// Reads a document onto the panel as Open does; false after telling why on err.
bool OpenBatchDocument(TSEnvelopePanel &panel, const QString &path, QTextStream &err);
