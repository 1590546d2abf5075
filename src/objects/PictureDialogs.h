#pragma once

#include "platform/StoredGraphic.h"

#include <QString>
#include <optional>

// The clip-art browser belongs to the dialogs layer; declaring it here keeps the picture
// object free of the dialog class.
struct ImageBrowserChoice {
    bool stretch = true;
    bool autoSize = false;
    // Filled on OK: the previewed picture (a bitmap or a metafile; none when the chosen
    // file could not be read) and the chosen file's path (empty when none was chosen).
    std::optional<StoredGraphic> picture;
    QString fileName;
};

// Opens the browser with the two option boxes set from choice; true on OK with choice
// filled in, false on Cancel with choice untouched.
bool ExecImageBrowser(ImageBrowserChoice &choice);
