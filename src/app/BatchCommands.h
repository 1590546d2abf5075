#pragma once

struct CommandRequest;
class QTextStream;

// The commands for scripts, which need no window. Each returns the exit status: 0, or 1
// after telling on err why the file could not be read or written.

// --dump FILE.SW: prints the design as JSON on out.
int DumpCommand(const CommandRequest &request, QTextStream &out, QTextStream &err);

// --resave IN.SW OUT.SW: reads a document as Open does and writes it as Save As does.
int ResaveCommand(const CommandRequest &request, QTextStream &out, QTextStream &err);
