/*
 * Carries out --dump and --resave and holds the steps that batch commands share: opening a
 * document, loading a merge list and naming the files a command reads. Both commands open the
 * document first and stop with status 1 when that fails. Stream and merge errors caught here
 * become text on err and a false, empty or 1 result. LoadMergeJob needs a panel that is already
 * loaded, as it compares the list with the design.
 */
#include "batch/BatchCommands.h"

#include "batch/CommandLine.h"
#include "envelope/EnvelopeSizes.h"
#include "merge/DesignMerge.h"
#include "merge/MergeError.h"
#include "merge/RecordRanges.h"
#include "platform/system/ProgramPaths.h"
#include "surface/TSEnvelopePanel.h"
#include "surface/stream/JsonPropertyWriter.h"
#include "surface/stream/JsonStreamWriter.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/StreamError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <QWidget>
#include <new>

QStringList CommandInputs(const CommandRequest &request, const QStringList &documents)
{
    QStringList inputs = documents;
    inputs << GetSettingsFileName();
    if (const std::optional<QString> &source = request.options.merge)
        inputs << (*source == QLatin1String("-") ? QStringLiteral("/dev/stdin") : *source);
    return inputs;
}

bool OpenBatchDocument(TSEnvelopePanel &panel, const QString &path, QTextStream &err)
{
    // A missing file gets its own message, so that it is not reported as possibly corrupted.
    if (!QFileInfo::exists(path)) {
        err << QCoreApplication::translate("BatchCommands", "File %1 does not exist").arg(path) << '\n';
        return false;
    }
    // Both handlers only fill in the reason, so a failed allocation is reported in the same form
    // as an unreadable file.
    QString reason;
    try {
        panel.ClearObjects();
        panel.LoadFromFile(path);
        // The size passed is the one the panel holds after loading, so this must come after
        // LoadFromFile.
        SetEnvelopeSizeFromInches(panel, panel.Envelope().ShortSideInches, panel.Envelope().LongSideInches);
        panel.HookAllObjects();
        return true;
    } catch (const StreamError &error) {
        reason = error.Message();
    } catch (const std::bad_alloc &) {
        reason = StreamError::OutOfMemory().Message();
    }
    err << QCoreApplication::translate("BatchCommands",
                                       "Unable to open %1. Possibly corrupted, possibly not a Stampwell file")
               .arg(path)
        << '\n'
        << reason << '\n';
    return false;
}

bool AsksForMerge(const CommandRequest &request)
{
    // --records alone counts as well, so that LoadMergeJob gets to refuse it instead of the option
    // being silently ignored.
    return request.options.merge || request.options.records;
}

std::optional<MergeJob> LoadMergeJob(const CommandRequest &request, const TSEnvelopePanel &design, QTextStream &err)
{
    if (!request.options.merge) {
        err << QCoreApplication::translate("PrintCommands", "--records needs --merge") << '\n';
        return std::nullopt;
    }
    try {
        MergeJob job;
        job.sourcePath = *request.options.merge;
        job.source = LoadMergeList(job.sourcePath);
        // The fields are checked before any record is chosen, so a list that does not suit the
        // design is refused first.
        RequireFields(design, job.source);
        const int count = job.source.Count();
        if (request.options.records) {
            job.records = ChosenRecords(*request.options.records, count);
        } else {
            // Indices start at 0 although the user counts records from 1: a list of three gives 0,
            // 1, 2.
            for (int index = 0; index < count; ++index)
                job.records.append(index);
        }
        return job;
    } catch (const MergeError &error) {
        err << error.Message() << '\n';
        return std::nullopt;
    }
}

int DumpCommand(const CommandRequest &request, QTextStream &out, QTextStream &err)
{
    // ParseCommandLine has already matched the number of operands to the command's form, so at()
    // finds them here and in ResaveCommand.
    const QString path = request.operands.at(0);
    DocumentPanel document;
    TSEnvelopePanel &panel = *document.panel;
    if (!OpenBatchDocument(panel, path, err))
        return 1;
    // Written as it goes: a large document's JSON is never held whole.
    JsonStreamWriter json(out);
    // The JSON begins only once the document is open, so a failed open leaves nothing on out.
    json.BeginObject();
    json.Key(QStringLiteral("envelope"));
    json.BeginObject();
    const EnvelopeSize &size = panel.Envelope();
    json.Key(QStringLiteral("PaperSizeCode"));
    json.Integer(size.PaperSizeCode);
    json.Key(QStringLiteral("ShortSideInches"));
    json.Single(size.ShortSideInches);
    json.Key(QStringLiteral("LongSideInches"));
    json.Single(size.LongSideInches);
    json.EndObject();
    json.Key(QStringLiteral("objects"));
    json.BeginArray();
    for (const TGGraphicControl *object : panel.Objects())
        WriteObjectJson(json, RegisteredStreamClasses(), *object);
    json.EndArray();
    json.EndObject();
    return 0;
}

int ResaveCommand(const CommandRequest &request, QTextStream &, QTextStream &err)
{
    const QString in = request.operands.at(0);
    const QString outPath = request.operands.at(1);
    DocumentPanel document;
    TSEnvelopePanel &panel = *document.panel;
    if (!OpenBatchDocument(panel, in, err))
        return 1;
    // A std::bad_alloc that gets this far is not caught here; it passes on to RunBatchCommand,
    // which also ends with status 1.
    try {
        panel.PurgeObjects();
        // The document itself may be the target: it is replaced as Save replaces it.
        panel.SaveToFile(outPath, CommandInputs(request, {}));
    } catch (const StreamError &error) {
        err << QCoreApplication::translate("BatchCommands", "Unable to save %1").arg(outPath) << '\n'
            << error.Message() << '\n';
        return 1;
    }
    return 0;
}
