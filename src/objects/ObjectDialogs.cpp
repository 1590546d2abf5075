/*
 * Holds one dialog set for the whole program; installing another replaces it.
 */
#include "objects/ObjectDialogs.h"

namespace {
ObjectDialogs *installed = nullptr;
}

void InstallObjectDialogs(ObjectDialogs *dialogs)
{
    installed = dialogs;
}

ObjectDialogs *InstalledObjectDialogs()
{
    return installed;
}
