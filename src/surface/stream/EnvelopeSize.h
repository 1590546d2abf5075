#pragma once

class ValueReader;
class ValueWriter;

// The envelope's size: its Windows paper code and its sides, as a document ends with them.
// A new one is the #10 envelope.
struct EnvelopeSize {
    float ShortSideInches = 4.125f;
    float LongSideInches = 9.5f;
    int PaperSizeCode = 20;

    bool operator==(const EnvelopeSize &) const = default;
};

void WriteEnvelopeList(ValueWriter &values, const EnvelopeSize &size);
// Sides given as integers are taken as they are; a side that no envelope could have
// (not a positive number of inches up to a metre or so) is "Invalid property value".
EnvelopeSize ReadEnvelopeList(ValueReader &values);
