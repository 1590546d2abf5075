#pragma once

#include <QString>

// The folder of the program file, ending in a separator.
QString ProgramFolder();

// The folder of the data that comes with the program (clip art, help pages), ending in a
// separator: share/stampwell beside the program's bin folder in an installed copy, else the
// program folder itself (the build tree, a portable copy).
QString ShippedDataFolder();

// The clip art that comes with the program, in the shipped data folder (no separator at
// the end).
QString ClipArtFolder();

// Whether the program runs from an installation prefix rather than from where it was built
// or unpacked.
bool IsInstalledCopy();

// Where the files that live beside the program in a portable install are kept (the
// settings file, the return address, the private clipboard, new documents): ending in a
// separator. $STAMPWELL_HOME when set; else the program folder when it holds SW.ini and
// is not an installed copy, which never writes beside itself; else the per-user data
// folder, created on first use.
QString DataFolder();

// The settings file, "SW.ini" in the data folder.
QString GetSettingsFileName();

// Where the open and save dialogs start and new documents are proposed, ending in a
// separator: the data folder in a portable install ($STAMPWELL_HOME set, or SW.ini beside
// the program), else the user's documents folder.
QString DocumentsFolder();
