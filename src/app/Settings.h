#pragma once

#include "envelope/PrinterCalibration.h"
#include "envelope/PrinterPreferences.h"
#include "envelope/PrinterSettings.h"
#include "platform/system/ProgramPaths.h"

#include <QString>
#include <functional>

class QWidget;

// The maker's web page: "Website" in section "Online", when it is an http or https address.
QString WebsiteAddress();

// Runs settings writes. When the file cannot be written the user is told so in an error
// box, the remaining writes are skipped, and the result is false.
bool WriteSettings(const std::function<void()> &writes);

// A window's normal position and whether it is maximised, kept in the section named after
// its class (with the screen's pixels per inch appended above 96, so every resolution keeps
// its own). The rectangle is the window's client area in screen coordinates. A stored
// rectangle the window cannot be shown in (inverted, too small, off every screen) counts as
// none: the window is centred.
void RestoreFormPlacement(QWidget *window);
void SaveFormPlacement(QWidget *window);


// What the merge dialog last used for a document: the address list's path (empty for
// pasted addresses) and the records chosen as ChosenRecords reads them (empty for all,
// kNoRecordsChosen for none). It
// is kept in the settings, in a section named after the document's full path, never in the
// document.
inline constexpr QLatin1StringView kNoRecordsChosen("none");
struct MergeChoice {
    QString SourcePath;
    QString Records;
};
MergeChoice ReadMergeChoice(const QString &documentPath);
// False after telling the user the settings could not be written.
bool WriteMergeChoice(const QString &documentPath, const MergeChoice &choice);
