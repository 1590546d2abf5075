/*
 * Passes each request on to the function that runs the matching dialog and returns that function's
 * result unchanged; edits come back through the reference parameters.
 */
#include "dialogs/StandardObjectDialogs.h"

#include "dialogs/TGFont3DEffects.h"
#include "dialogs/TGImageBrowser.h"
#include "dialogs/TGetLabelText.h"
#include "dialogs/TGetSymbol.h"
#include "dialogs/TMultiLineTextEditor.h"

bool StandardObjectDialogs::EditLabelText(QString &caption)
{
    return ExecLabelTextDialog(caption);
}

bool StandardObjectDialogs::EditMultiLineText(QStringList &lines, const StoredFont &font)
{
    // The font is const here, so only the lines can be changed through this call.
    return ExecMultiLineTextDialog(lines, font);
}

bool StandardObjectDialogs::EditFont3DEffects(TGBaseLabel &object)
{
    return ExecFont3DEffectsDialog(object);
}

bool StandardObjectDialogs::BrowseImage(ImageBrowserChoice &choice)
{
    return ExecImageBrowser(choice);
}

bool StandardObjectDialogs::PickSymbol(StoredFont &font, int &index)
{
    return ExecSymbolPicker(font, index);
}
