#pragma once

#include "platform/StoredFont.h"

// The symbol picker belongs to the dialogs layer; declaring it here keeps the symbol
// object free of the dialog class. font: the symbol's font, handed back as chosen there;
// index: the character code less 32, or -1 when none is chosen. True on OK; on Cancel
// both are left as they were.
bool ExecSymbolPicker(StoredFont &font, int &index);

// The character code (32..255) a symbol's caption shows, or -1 when it shows none.
int SymbolCode(const QString &caption);
// The one-character caption for a code, in the code page documents keep text in.
QString SymbolCaption(int code);
