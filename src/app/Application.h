#pragma once

// Runs the program: the command line, the single-instance guard, the main window.
int RunStampwell(int argc, char **argv);
