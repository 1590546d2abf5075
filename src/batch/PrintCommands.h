#pragma once

struct CommandRequest;
class QTextStream;

// The printing commands for scripts, which need no window. Each returns the exit status:
// 0, or 1 after telling on err why.

// --print FILE.SW [--printer NAME] [--force]: prints as the Print command does, without
// dialogs, and writes the job id on out once the print server has taken the job.
int PrintCommand(const CommandRequest &request, QTextStream &out, QTextStream &err);

// --printers: every printer as the program sees it, as JSON on out.
int PrintersCommand(const CommandRequest &request, QTextStream &out, QTextStream &err);

// --pdf FILE.SW OUT.pdf [--paper CODE_OR_NAME] [--orientation portrait|landscape]
// [--facing up|down] [--position left|right|center] [--clockwise]: the page the print job
// would draw, as a one-page PDF.
int PdfCommand(const CommandRequest &request, QTextStream &out, QTextStream &err);
