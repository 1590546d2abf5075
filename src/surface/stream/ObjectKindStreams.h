#pragma once

class StreamClasses;

// Adds the design-object kinds documents hold, each with its stored properties.
void RegisterEnvelopeStreamClasses(StreamClasses &classes);
