/*
 * Runs the command line's document jobs: printing, writing a design as JSON, and loading a
 * document to save it again. IsBatchCommand looks through the raw arguments to tell whether such a
 * job is asked for; RunBatchCommand then carries it out and gives its exit status, or nullopt when
 * no command matched. Dump and Resave each load into a panel of their own through
 * OpenBatchDocument and stop with status 1 when that fails. Status 2 means that --dump or --resave
 * lacks a file name.
 */
#include "app/BatchCommands.h"

#include "app/PrintCommands.h"
#include "envelope/EnvelopeSizes.h"
#include "surface/TSEnvelopePanel.h"
#include "surface/stream/JsonPropertyWriter.h"
#include "surface/stream/JsonStreamWriter.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/StreamError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <QWidget>
#include <cstring>
#include <new>

// Nothing is rolled back on failure: the former objects are gone and the new ones may be
// incomplete, so a caller must give up the panel after false, as Dump and Resave do.
bool OpenBatchDocument(TSEnvelopePanel &panel, const QString &path, QTextStream &err)
{
    if (!QFileInfo::exists(path)) {
        err << QCoreApplication::translate("BatchCommands", "File %1 no longer exists").arg(path) << '\n';
        return false;
    }
    // The handlers only fill in the reason, so an unreadable document and a lack of memory share
    // one message and one way out below.
    QString reason;
    try {
        panel.ClearObjects();
        panel.LoadFromFile(path);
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

namespace {

int Dump(const QString &path, QTextStream &out, QTextStream &err)
{
    DocumentPanel document;
    TSEnvelopePanel &panel = *document.panel;
    if (!OpenBatchDocument(panel, path, err))
        return 1;
    // Written as it goes: a large document's JSON is never held whole.
    JsonStreamWriter json(out);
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

int Resave(const QString &in, const QString &outPath, QTextStream &err)
{
    DocumentPanel document;
    TSEnvelopePanel &panel = *document.panel;
    if (!OpenBatchDocument(panel, in, err))
        return 1;
    // Only a StreamError is told here; a bad_alloc from purging or saving passes on to
    // RunBatchCommand.
    try {
        panel.PurgeObjects();
        panel.SaveToFile(outPath);
    } catch (const StreamError &error) {
        err << QCoreApplication::translate("BatchCommands", "Unable to save %1").arg(outPath) << '\n'
            << error.Message() << '\n';
        return 1;
    }
    return 0;
}

std::optional<int> RunCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // The test is whether a status came back, not its value: a print command that ended with 0
    // returns here too.
    if (const std::optional<int> status = RunPrintCommand(arguments, out, err))
        return status;
    const qsizetype dump = arguments.indexOf(QStringLiteral("--dump"));
    if (dump >= 0) {
        // The file name must follow directly: with --dump at index 1 of a list of two, 1 + 1 >= 2
        // gives the usage line.
        if (dump + 1 >= arguments.size()) {
            err << QCoreApplication::translate("BatchCommands", "Usage: stampwell --dump FILE.SW") << '\n';
            return 2;
        }
        return Dump(arguments[dump + 1], out, err);
    }
    const qsizetype resave = arguments.indexOf(QStringLiteral("--resave"));
    if (resave >= 0) {
        // Two names are needed: with --resave at index 1, a list of three fails as 1 + 2 >= 3, and
        // a list of four passes.
        if (resave + 2 >= arguments.size()) {
            err << QCoreApplication::translate("BatchCommands", "Usage: stampwell --resave IN.SW OUT.SW") << '\n';
            return 2;
        }
        return Resave(arguments[resave + 1], arguments[resave + 2], err);
    }
    return std::nullopt;
}

}  // namespace

bool IsBatchCommand(int argc, char **argv)
{
    // A command counts at any position; index 0 is skipped because it holds the program's own
    // name.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--dump") == 0 || std::strcmp(argv[i], "--resave") == 0 || IsPrintCommand(argv[i]))
            return true;
    return false;
}

std::optional<int> RunBatchCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    try {
        return RunCommand(arguments, out, err);
    } catch (const std::bad_alloc &) {
        // Opening reports this as an unreadable document; here it struck later (the JSON,
        // the save), or reporting it took the last memory.
        err << StreamError::OutOfMemory().Message() << '\n';
        return 1;
    }
}
