#pragma once

class ValueReader;
class ValueWriter;

// The envelope's size as a document ends with it.
struct StoredEnvelopeSize {
    float ShortSideInches = 0.0f;
    float LongSideInches = 0.0f;
    int PaperSizeCode = 0;

    bool operator==(const StoredEnvelopeSize &) const = default;
};

void WriteEnvelopeList(ValueWriter &values, const StoredEnvelopeSize &size);
// Sides given as integers are taken as they are; a side that no envelope could have
// (not a positive number of inches up to a metre or so) is "Invalid property value".
StoredEnvelopeSize ReadEnvelopeList(ValueReader &values);
