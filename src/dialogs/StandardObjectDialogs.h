/*
 * Declares overrides that take the value to edit by reference and report the outcome as a bool,
 * one for each kind of request.
 */
#pragma once

#include "objects/ObjectDialogs.h"

// The program's own dialogs behind the objects' requests.
class StandardObjectDialogs : public ObjectDialogs {
public:
    bool EditLabelText(QString &caption) override;
    bool EditMultiLineText(QStringList &lines, const StoredFont &font) override;
    bool EditFont3DEffects(TGBaseLabel &object) override;
    bool BrowseImage(ImageBrowserChoice &choice) override;
    bool PickSymbol(StoredFont &font, int &index) override;
};
