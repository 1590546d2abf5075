/*
 * Stores an envelope size as a list of three values and reads it back. The values carry no names,
 * only their position, so the writer and the reader must keep the same order.
 */
#include "surface/stream/EnvelopeSize.h"

#include "surface/stream/StreamError.h"
#include "surface/stream/ValueReader.h"
#include "surface/stream/ValueWriter.h"

namespace {

// The panel is sized from these, so a damaged file must not ask for a vast one.
constexpr float kLargestSideInches = 40.0f;

float Side(float inches)
{
    // The test is negated so that a NaN, which fails both comparisons, is refused along with zero,
    // negative sides and sides over 40.
    if (!(inches > 0.0f && inches <= kLargestSideInches))
        throw StreamError::InvalidValue();
    return inches;
}

}  // namespace

void WriteEnvelopeList(ValueWriter &values, const EnvelopeSize &size)
{
    values.WriteListStart();
    values.WriteFloat(size.ShortSideInches);
    values.WriteFloat(size.LongSideInches);
    values.WriteInteger(size.PaperSizeCode);
    values.WriteListEnd();
}

EnvelopeSize ReadEnvelopeList(ValueReader &values)
{
    EnvelopeSize size;
    values.ReadListStart();
    size.ShortSideInches = Side(values.ReadSingle());
    size.LongSideInches = Side(values.ReadSingle());
    size.PaperSizeCode = values.ReadInteger();
    values.ReadListEnd();
    return size;
}
