#pragma once

#include <QStringList>
#include <optional>

class QTextStream;

// The commands for scripts, which need no window: "--dump FILE.SW" prints the design as
// JSON, "--resave IN.SW OUT.SW" reads a document as Open does and writes it as Save As
// does. Nothing when the arguments name no such command; otherwise the exit status.
std::optional<int> RunBatchCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);

// Whether the arguments ask for a batch command, so the program can start without a display.
bool IsBatchCommand(int argc, char **argv);
