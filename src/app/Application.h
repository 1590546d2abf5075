#pragma once

#include <QString>

// Runs the window: the single-instance guard, the main window with the document named by
// operand (none when empty).
int RunStampwell(const QString &operand, int argc, char **argv);
