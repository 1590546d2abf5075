#include "surface/EnvelopeDocument.h"

#include "surface/PanelHistory.h"
#include "surface/TGBasePanel.h"

bool EnvelopeDocument::Modified() const
{
    return panel_.History() && panel_.History()->Modified();
}
