#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class MergeList;
class TSEnvelopePanel;

// What the check found on one envelope: the rule ("read-area", "clear-zone", "small-type",
// "rotated-address", "below-address", "off-envelope", "barcode-data", "barcode-position"),
// the object's name, the record it was found on (counted from 1; none without a merge) and
// a sentence for the user with the figure measured.
struct EnvelopeFinding {
    QString rule;
    QString object;
    std::optional<int> record;
    QString message;

    bool operator==(const EnvelopeFinding &) const = default;
};

// Checks a design against what the post's reading machines need, from its stored (100 %)
// geometry, in the order of the rules above. The mailing address is the panel's
// MailingAddressObject, measured by the lines it draws. The read-area, clear-zone and barcode
// rules hold for letter-size envelopes only (IsLetterSize).
QList<EnvelopeFinding> CheckEnvelope(const TSEnvelopePanel &design, std::optional<int> record = std::nullopt);

// The same for every chosen record (indices into source, in order) filled into a copy of the
// design that holds the placeholders, as the merge prints them; found gets each finding as
// it is made. The copy holds its placeholders again afterwards. A MergeError when the list's
// records cannot be read back.
void CheckMergedEnvelopes(TSEnvelopePanel &copy, const MergeList &source, const QList<int> &records,
                          const std::function<void(const EnvelopeFinding &)> &found);
