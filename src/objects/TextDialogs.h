#pragma once

#include "platform/StoredFont.h"

#include <QString>
#include <QStringList>

class TGBaseLabel;

// The dialogs the text objects open. They belong to the dialogs layer, which builds on the
// objects (the effects dialog shows a live text object); declaring them here keeps the
// objects free of the dialog classes. Each is modal, returns true on OK with the result
// written back, and leaves everything untouched on Cancel.
bool ExecLabelTextDialog(QString &caption);
// lines: one string per line; font: the one the lines are shown in.
bool ExecMultiLineTextDialog(QStringList &lines, const StoredFont &font);
// Writes the chosen effects and font colour into object on OK.
bool ExecFont3DEffectsDialog(TGBaseLabel &object);
