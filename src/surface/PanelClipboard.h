#pragma once

#include "objects/DesignSurface.h"

#include <QString>
#include <cstdint>

class ClipboardSubject;
class TGGraphicControl;

// Cut, copy, paste and delete of a panel's objects through the private clipboard file,
// and cloning through memory. The file lasts as long as the clipboard (one run of the
// program). Stream errors are shown and end the command; objects read before one stay on
// the panel, hooked like the others.
class PanelClipboard {
public:
    explicit PanelClipboard(ClipboardSubject &panel);
    ~PanelClipboard();
    PanelClipboard(const PanelClipboard &) = delete;
    PanelClipboard &operator=(const PanelClipboard &) = delete;

    QString FileName() const { return fileName_; }

    void SelectionClipboardAction(TClipboardAction action);
    // An object's own menu: the whole selection when the object is in it, else the object.
    void ObjectClipboardAction(TGGraphicControl *object, TClipboardAction action);
    // The copy, on top of the panel with the object's geometry; null after an error.
    TGGraphicControl *CloneObject(TGGraphicControl *object);

private:
    // False when nothing was written.
    bool SaveSelectionToClipboard();
    void PasteFromClipboard();

    ClipboardSubject &panel_;
    QString fileName_;
    std::uint32_t lastPasteTick_ = 0;  // the end of the last paste; 0 before the first
};
