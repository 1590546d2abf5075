#pragma once

#include "platform/gdi/StoredFont.h"
#include "platform/picture/StoredGraphic.h"

#include <QString>
#include <QStringList>
#include <optional>

class TGBaseLabel;

struct ImageBrowserChoice {
    // The folder the browser shows first; the process's current directory when empty.
    QString startFolder;
    bool stretch = true;
    bool autoSize = false;
    // Filled on OK: the previewed picture (a bitmap or a metafile; none when the chosen
    // file could not be read) and the chosen file's path (empty when none was chosen).
    std::optional<StoredGraphic> picture;
    QString fileName;
};

// The dialogs a design object opens. They live in a layer above the objects (the effects
// dialog shows a live text object), which implements this; the application installs one
// set at start-up and objects reach it through their panel. Each call is modal, returns
// true on OK with the result written back, and leaves everything untouched on Cancel.
class ObjectDialogs {
public:
    virtual ~ObjectDialogs() = default;

    virtual bool EditLabelText(QString &caption) = 0;
    // lines: one string per line; font: the one the lines are shown in.
    virtual bool EditMultiLineText(QStringList &lines, const StoredFont &font) = 0;
    // Writes the chosen effects and font colour into object on OK.
    virtual bool EditFont3DEffects(TGBaseLabel &object) = 0;
    // Opens the clip-art browser with the two option boxes set from choice.
    virtual bool BrowseImage(ImageBrowserChoice &choice) = 0;
    // font: the symbol's font, handed back as chosen; index: the character code less 32,
    // or -1 when none is chosen.
    virtual bool PickSymbol(StoredFont &font, int &index) = 0;
};

// The set in use; none until the application installs one (every dialog then answers
// as Cancel would). The set is not owned.
void InstallObjectDialogs(ObjectDialogs *dialogs);
ObjectDialogs *InstalledObjectDialogs();
