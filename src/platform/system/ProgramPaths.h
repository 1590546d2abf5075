#pragma once

#include <QString>

// The folder of the program file, ending in a separator.
QString ProgramFolder();

// Where the files that live beside the program in a portable install are kept (the
// settings file, the return address, the private clipboard, new documents): ending in a
// separator. $STAMPWELL_HOME when set; else the program folder when it holds SW.ini;
// else the per-user data folder, created on first use.
QString DataFolder();
