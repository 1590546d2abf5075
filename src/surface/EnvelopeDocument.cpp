/*
 * Reads the modified state from the panel's history; without one, false.
 */
#include "surface/EnvelopeDocument.h"

#include "surface/PanelCommands.h"
#include "surface/PanelHistory.h"

bool EnvelopeDocument::Modified() const
{
    return panel_.History() && panel_.History()->Modified();
}
