/*
 * Runs the envelope check on one document and writes the findings as a JSON array. Without merge
 * options the findings arrive as a list and go straight to out. With them, each finding arrives
 * through a callback and is written to a buffer, which reaches out only after the check has
 * finished. The status is 1 when the document or the list cannot be used, and otherwise tells
 * whether anything was found.
 */
#include "batch/CheckCommand.h"

#include "batch/BatchCommands.h"
#include "batch/CommandLine.h"
#include "merge/MergeError.h"
#include "postal/EnvelopeCheck.h"
#include "surface/stream/JsonStreamWriter.h"

#include <QTextStream>

namespace {

void WriteFinding(JsonStreamWriter &json, const EnvelopeFinding &finding)
{
    json.BeginObject();
    json.Key(QStringLiteral("rule"));
    json.String(finding.rule);
    json.Key(QStringLiteral("object"));
    json.String(finding.object);
    // The key is written even without a record, so each finding has the same four keys.
    json.Key(QStringLiteral("record"));
    if (finding.record)
        json.Integer(*finding.record);
    else
        json.Null();
    json.Key(QStringLiteral("message"));
    json.String(finding.message);
    json.EndObject();
}

}  // namespace

int CheckCommand(const CommandRequest &request, QTextStream &out, QTextStream &err)
{
    DocumentPanel document;
    TSEnvelopePanel &panel = *document.panel;
    if (!OpenBatchDocument(panel, request.operands.at(0), err))
        return 1;
    // Counts findings over all the chosen records, since the callback leaves no list to test for
    // emptiness.
    int found = 0;
    if (!AsksForMerge(request)) {
        const QList<EnvelopeFinding> findings = CheckEnvelope(panel);
        JsonStreamWriter json(out);
        json.BeginArray();
        for (const EnvelopeFinding &finding : findings)
            WriteFinding(json, finding);
        json.EndArray();
        return findings.isEmpty() ? 0 : kCheckFoundStatus;
    }
    std::optional<MergeJob> job = LoadMergeJob(request, panel, err);
    if (!job)
        return 1;
    // Held until the whole list is checked: a record that cannot be read back leaves no
    // half-written array behind, only the reason.
    QString text;
    {
        QTextStream buffer(&text);
        JsonStreamWriter json(buffer);
        json.BeginArray();
        try {
            CheckMergedEnvelopes(panel, job->source, job->records, [&](const EnvelopeFinding &finding) {
                WriteFinding(json, finding);
                ++found;
            });
        } catch (const MergeError &error) {
            err << error.Message() << '\n';
            return 1;
        }
        json.EndArray();
    }
    out << text;
    return found == 0 ? 0 : kCheckFoundStatus;
}
