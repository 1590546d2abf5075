#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QTextStream;

// The printing commands for scripts, which need no window:
//   --print FILE.SW [--printer NAME] [--force]   prints as the Print command does, without
//                                                dialogs; the job id on standard output
//   --printers                                    every printer as the program sees it, as JSON
//   --pdf FILE.SW OUT.pdf [--paper CODE_OR_NAME] [--orientation portrait|landscape]
//         [--facing up|down] [--position left|right|center] [--clockwise]
//                                                 the page the print job would draw, as a PDF
// Nothing when the arguments name none of them; otherwise the exit status.
std::optional<int> RunPrintCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);
bool IsPrintCommand(const char *argument);

// The lines that describe the commands above, for the program's help.
QString PrintCommandsHelp();
