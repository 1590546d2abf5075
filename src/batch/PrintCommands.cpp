/*
 * Carries out the --print, --pdf and --printers commands. PdfCommand and PrintCommand take the
 * saved feed method, let the command line override it, open the document and gather the result in
 * an EnvelopeJobChoices, from which MakeEnvelopeJob builds what RunEnvelopeJob draws to a file or
 * a printer. A merge branches off just before that step, with MergedEnvelopes supplying the pages.
 * The order of the steps matters: the printer is selected before its paper, orientation and
 * calibration are asked for. Reasons and summaries go to err, while out is kept for a job id or
 * the JSON list of printers.
 */
#include "batch/PrintCommands.h"

#include "batch/BatchCommands.h"
#include "batch/CommandLine.h"
#include "envelope/EnvelopeSizes.h"
#include "envelope/PrinterSettings.h"
#include "envelope/PrinterSupport.h"
#include "merge/MergeList.h"
#include "platform/system/AtomicFileWriter.h"
#include "platform/system/CupsDestinations.h"
#include "platform/system/IniFile.h"
#include "platform/system/Lengths.h"
#include "platform/system/PrinterCheck.h"
#include "platform/system/ProgramPaths.h"
#include "print/EnvelopeJob.h"
#include "print/MergedEnvelopes.h"
#include "report/TReportPrinter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QTextStream>
#include <algorithm>
#include <utility>

namespace {

QString Translate(const char *text)
{
    return QCoreApplication::translate("PrintCommands", text);
}

// A Windows paper code, or a paper's name or key in any case; "DL" and "C5" stand for the
// envelopes.
std::optional<QPageSize> PaperNamed(const QString &text)
{
    // Text that reads as a whole number is taken as a code and is never tried as a name. With "9"
    // QPageSize::id gives A4; a code Qt does not know gives Custom, which is turned into no paper.
    bool isCode = false;
    const int code = text.toInt(&isCode);
    if (isCode) {
        const QPageSize::PageSizeId id = QPageSize::id(code);
        return id == QPageSize::Custom ? std::nullopt : std::optional(QPageSize(id));
    }
    const auto withoutPrefix = [](const QString &name, const QString &prefix) {
        return name.startsWith(prefix, Qt::CaseInsensitive) ? name.mid(prefix.size()) : QString();
    };
    const std::function<QString(const QPageSize &)> spellings[] = {
        [](const QPageSize &size) { return size.key(); },
        [](const QPageSize &size) { return size.name(); },
        [&](const QPageSize &size) { return withoutPrefix(size.key(), QStringLiteral("Env")); },
        [&](const QPageSize &size) { return withoutPrefix(size.name(), QStringLiteral("Envelope ")); },
    };
    // The spellings are the outer loop, so a full key or name of one size wins over a shortened
    // one of another. "dl" matches no key or name as it stands; the third pass cuts "EnvDL" to
    // "DL" and finds it there.
    for (const auto &spelling : spellings) {
        for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
            const QPageSize size{QPageSize::PageSizeId(id)};
            if (spelling(size).compare(text, Qt::CaseInsensitive) == 0)
                return size;
        }
    }
    return std::nullopt;
}

// A paper the printer --printer names lists, by its keyword or its display name in any case,
// as the sheet its driver gives: the driver's Folio may be another sheet than Qt's.
std::optional<QPageSize> PrinterPaperNamed(const QString &printerName, const QString &text)
{
    // Without a printer name or an answering server there is no list to search. Like an unknown
    // printer or paper, that is no error here: PdfCommand goes on to PaperNamed.
    if (printerName.isEmpty() || !CupsServerAnswers())
        return std::nullopt;
    PrinterDevice device;
    if (!device.SelectPrinterByName(printerName))
        return std::nullopt;
    for (const DriverPaper &paper : PrinterDevice::PapersOf(device.PrinterDeviceName()).choices) {
        // The size is built from the driver's own points, and ExactMatch keeps Qt from replacing
        // it with a standard size that is merely close.
        if (paper.name.compare(text, Qt::CaseInsensitive) == 0 || paper.text.compare(text, Qt::CaseInsensitive) == 0)
            return QPageSize(paper.points, QPageSize::Point, paper.text, QPageSize::ExactMatch);
    }
    return std::nullopt;
}

// The options that replace one field of the feed method each; false after telling why.
bool ApplyFeedOptions(const CommandRequest &request, FeedMethod &feed, QTextStream &err)
{
    // One row per option: the words it accepts and the field it sets. The place of a word in
    // values is the number stored, so the order of the words must not change: "landscape" stores
    // 1, "center" stores 2.
    struct Choice {
        const char *option;
        const std::optional<QString> &given;
        QStringList values;
        int *field;
    };
    const CommandOptions &options = request.options;
    const Choice choices[] = {
        {"--orientation", options.orientation, {QStringLiteral("portrait"), QStringLiteral("landscape")}, &feed.Orientation},
        {"--facing", options.facing, {QStringLiteral("up"), QStringLiteral("down")}, &feed.Facing},
        {"--position", options.position, {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("center")},
         &feed.Position},
    };
    for (const Choice &choice : choices) {
        if (!choice.given)
            continue;
        const qsizetype index = choice.values.indexOf(choice.given->toLower());
        if (index < 0) {
            // Rows before this one may already have changed feed, so after false the caller must
            // drop it; both callers return at once.
            err << Translate("%1 takes one of: %2").arg(QLatin1String(choice.option), choice.values.join(QLatin1String(", ")))
                << '\n';
            return false;
        }
        *choice.field = int(index);
    }
    if (options.clockwise)
        feed.ClockWiseRotation = true;
    return true;
}

int ServerSilent(QTextStream &err)
{
    err << ServerSilentMessage() << '\n';
    return 1;
}

// Whether what the printer device lacks is for a server that stopped answering meanwhile,
// rather than the printer's.
bool ServerWentSilent()
{
    // A server that still listens but gives no answer has gone silent. When nothing listens
    // either, this is false and the caller gives its own message about the printer or the paper.
    return !CupsServerAnswers() && CupsServerListens();
}

// Writes the whole file or leaves whatever was there before untouched.
bool WriteOutputFile(const QString &path, const QStringList &inputs, const QByteArray &bytes, QTextStream &err)
{
    AtomicFileWriter file(path);
    file.SetInputs(inputs);
    // The steps are chained so that Commit is reached only after the open worked and every byte
    // was accepted; a short write counts as a failure.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.Commit())
        return true;
    err << Translate("Unable to write %1: %2").arg(path, file.errorString()) << '\n';
    return false;
}

// The printer's shift for the PDF: --offset as given, else with --printer the one stored for
// that printer, its saved or default slot and the envelope's size, else none. Nothing after
// telling why.
std::optional<PrinterCalibration> PdfCalibration(const CommandRequest &request, const EnvelopeSize &envelope,
                                                 QTextStream &err)
{
    // A given --offset settles the matter without asking for any printer, even when --printer is
    // there too. An unreadable one comes back as nothing, which PdfCommand takes as failure,
    // unlike the default PrinterCalibration returned when neither option is given.
    if (request.options.offset) {
        const std::optional<PrinterCalibration> offset = ParseCalibrationOffset(*request.options.offset);
        if (!offset)
            err << Translate("--offset takes X,Y in millimetres, each from -%1 to %1, such as -1.5,0.8")
                       .arg(kLargestCalibrationMm)
                << '\n';
        return offset;
    }
    const QString printerName = request.options.printer.value_or(QString());
    if (printerName.isEmpty())
        return PrinterCalibration{};
    if (const PrinterCheck check = CheckPrinters(); check != PrinterCheck::Available) {
        err << PrinterCheckMessage(check) << '\n';
        return std::nullopt;
    }
    PrinterDevice device;
    // The preferences are loaded first and the named printer selected after them, so that
    // --printer has the last word on which device ReadCalibrationFor is asked about.
    LoadPrinterPreferences(IniFile(GetSettingsFileName()), device);
    if (!device.SelectPrinterByName(printerName)) {
        err << Translate("No printer is named %1").arg(printerName) << '\n';
        return std::nullopt;
    }
    return ReadCalibrationFor(device, envelope);
}

// A barcode that cannot print stops the command before anything is written or sent.
bool RefusesBarcode(const EnvelopeJob &job, QTextStream &err)
{
    const QString reason = job.InvalidBarcode();
    if (reason.isEmpty())
        return false;
    err << reason << '\n';
    return true;
}

// What a merge did, after the line saying how many records went where: each entry of the
// source that was left out, with the reason.
void WriteMergeSummary(const QString &sourcePath, const MergeList &source, const QString &done, QTextStream &err)
{
    // The summary goes to err although it reports success, so that a script reading the out of
    // --print finds nothing there but the job id.
    err << done << '\n';
    if (source.SkippedCount() == 0)
        return;
    err << Translate("Entries of %1 skipped: %2").arg(sourcePath).arg(source.SkippedCount()) << '\n';
    for (int entry = 0; entry < source.SkippedCount(); ++entry)
        err << "  " << source.Skipped(entry) << '\n';
}

// --pdf with --merge: the whole file or, on any failure, nothing. The document itself is
// never saved, so its panel serves as the merge's copy.
int MergePdfCommand(const CommandRequest &request, EnvelopeJobChoices choices, const QString &outputPath,
                    QTextStream &err)
{
    std::optional<MergeJob> job = LoadMergeJob(request, *choices.design, err);
    if (!job)
        return 1;
    // The source is moved out of job here: from now on it is reached through pages.Source(), while
    // job->sourcePath stays usable for the summary.
    MergedEnvelopes pages(*choices.design, std::move(job->source), job->records);
    // choices is this function's own copy, so it may point at the local pages; pages must outlive
    // envelopes, which is built from choices.
    choices.merged = &pages;
    const EnvelopeJob envelopes = MakeEnvelopeJob(choices);
    if (RefusesBarcode(envelopes, err))
        return 1;
    AtomicFileWriter file(outputPath);
    file.SetInputs(CommandInputs(request, {request.operands.at(0)}));
    // The pages are drawn straight into the writer instead of a buffer in memory. Commit comes
    // last, so a job that fails halfway returns without it and the existing file stays.
    if (file.open(QIODevice::WriteOnly) && RunEnvelopeJob(envelopes, &file) && file.Commit()) {
        WriteMergeSummary(job->sourcePath, pages.Source(),
                          Translate("%1 of %2 records written to %3")
                              .arg(pages.PageCount())
                              .arg(pages.Source().Count())
                              .arg(outputPath),
                          err);
        return 0;
    }
    err << Translate("Unable to write %1: %2").arg(outputPath, file.errorString()) << '\n';
    return 1;
}

// --print with --merge: every chosen record as a page of one job, sent while it is drawn.
int MergePrintCommand(const CommandRequest &request, TReportPrinter &printer, EnvelopeJobChoices choices,
                      QTextStream &out, QTextStream &err)
{
    std::optional<MergeJob> job = LoadMergeJob(request, *choices.design, err);
    if (!job)
        return 1;
    MergedEnvelopes pages(*choices.design, std::move(job->source), job->records);
    choices.merged = &pages;
    const EnvelopeJob envelopes = MakeEnvelopeJob(choices);
    if (RefusesBarcode(envelopes, err))
        return 1;
    if (!RunEnvelopeJob(envelopes, &printer)) {
        err << printer.FailureReason() << '\n';
        return 1;
    }
    WriteMergeSummary(job->sourcePath, pages.Source(),
                      Translate("%1 of %2 records printed on %3")
                          .arg(pages.PageCount())
                          .arg(pages.Source().Count())
                          .arg(printer.PrinterDeviceName()),
                      err);
    out << printer.JobId() << '\n';
    return 0;
}

}  // namespace

int PdfCommand(const CommandRequest &request, QTextStream &, QTextStream &err)
{
    const QString documentPath = request.operands.at(0);
    const QString outputPath = request.operands.at(1);

    FeedMethod feed = ReadFeedMethod(IniFile(GetSettingsFileName()));
    if (!ApplyFeedOptions(request, feed, err))
        return 1;
    std::optional<QPageSize> paper;
    if (request.options.paper) {
        const QString &paperOption = *request.options.paper;
        // The named printer's own papers are searched before Qt's, so the driver's sheet wins
        // where both know the name. Without --paper, paper stays empty and no search is made.
        paper = PrinterPaperNamed(request.options.printer.value_or(QString()), paperOption);
        if (!paper)
            paper = PaperNamed(paperOption);
        if (!paper) {
            err << Translate("Unknown paper %1").arg(paperOption) << '\n';
            return 1;
        }
    }

    DocumentPanel document;
    TSEnvelopePanel &panel = *document.panel;
    if (!OpenBatchDocument(panel, documentPath, err))
        return 1;
    const EnvelopeSize &envelope = panel.Envelope();
    const std::optional<PrinterCalibration> calibration = PdfCalibration(request, envelope, err);
    if (!calibration)
        return 1;
    EnvelopeJobChoices choices;
    choices.design = &panel;
    choices.envelope = envelope;
    choices.feed = feed;
    choices.paper = paper;
    choices.calibration = *calibration;
    if (AsksForMerge(request))
        return MergePdfCommand(request, choices, outputPath, err);
    const EnvelopeJob job = MakeEnvelopeJob(choices);
    if (RefusesBarcode(job, err))
        return 1;
    // One page is made whole before the file is touched.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    RunEnvelopeJob(job, &buffer);
    return WriteOutputFile(outputPath, CommandInputs(request, {documentPath}), pdf, err) ? 0 : 1;
}

int PrintCommand(const CommandRequest &request, QTextStream &out, QTextStream &err)
{
    const QString printerName = request.options.printer.value_or(QString());
    if (const PrinterCheck check = CheckPrinters(); check != PrinterCheck::Available) {
        err << PrinterCheckMessage(check) << '\n';
        return 1;
    }
    TReportPrinter printer;
    FeedMethod feed = LoadPrinterPreferences(IniFile(GetSettingsFileName()), printer).FeedMethod;
    if (!ApplyFeedOptions(request, feed, err))
        return 1;
    // Without --printer the device stays the one the preferences left selected. A failed selection
    // is first checked for a silent server, since a name cannot be found in a list that never
    // came.
    if (!printerName.isEmpty() && !printer.SelectPrinterByName(printerName)) {
        if (ServerWentSilent())
            return ServerSilent(err);
        err << Translate("No printer is named %1").arg(printerName) << '\n';
        return 1;
    }

    DocumentPanel document;
    TSEnvelopePanel &panel = *document.panel;
    if (!OpenBatchDocument(panel, request.operands.at(0), err))
        return 1;
    const EnvelopeSize &envelope = panel.Envelope();
    // The selection stands first in the condition so that it is tried even with --force; the
    // switch only lets a refusal pass.
    if (!SelectEnvelopePaperSize(printer, envelope) && !request.options.force) {
        if (ServerWentSilent())
            return ServerSilent(err);
        err << UnsupportedSizeQuestion(EnvelopeSizeName(envelope), printer.PrinterDeviceName()) << '\n';
        return 1;
    }
    // Done once printer and paper are settled, since the orientation is worked out from the device
    // as well as from the envelope and the feed method.
    printer.SetOrientation(EnvelopeOrientation(printer, envelope, feed));
    EnvelopeJobChoices choices;
    choices.design = &panel;
    choices.envelope = envelope;
    choices.feed = feed;
    choices.printer = &printer;
    choices.calibration = ReadCalibrationFor(printer, envelope);
    if (AsksForMerge(request))
        return MergePrintCommand(request, printer, choices, out, err);
    const EnvelopeJob job = MakeEnvelopeJob(choices);
    if (RefusesBarcode(job, err))
        return 1;
    if (!RunEnvelopeJob(job, &printer)) {
        err << printer.FailureReason() << '\n';
        return 1;
    }
    out << printer.JobId() << '\n';
    return 0;
}

namespace {

QJsonObject PaperJson(const DriverPaper &paper)
{
    // Sizes are held in points, 72 to the inch, so 612 by 792 comes out as 8.5 by 11.
    const QSizeF inches = paper.points / kPointsPerInch;
    const QMarginsF margins = paper.unprintablePoints / kPointsPerInch;
    const int code = paper.windowsCode;
    // A paper whose code is not above 0 gets null, so a script can tell that it has none. The
    // margins are listed left, top, right, bottom.
    return {{"name", paper.name},
            {"code", code > 0 ? QJsonValue(code) : QJsonValue(QJsonValue::Null)},
            {"width", inches.width()},
            {"height", inches.height()},
            {"margins", QJsonArray{margins.left(), margins.top(), margins.right(), margins.bottom()}}};
}

}  // namespace

int PrintersCommand(const CommandRequest &, QTextStream &out, QTextStream &err)
{
    // No server at all is an ordinary answer, an empty list with status 0; a server that listens
    // but stays silent is a failure with status 1.
    if (!CupsServerAnswers()) {
        if (CupsServerListens())
            return ServerSilent(err);
        out << "[]\n";
        return 0;
    }
    PrinterDevice device;
    QStringList names = device.PrinterNames();
    const CupsDestinationList destinations = CupsListDestinations();
    if (!destinations.answered)
        return ServerSilent(err);
    const QString defaultName = destinations.defaultName;
    // Only a default that is really in the list is moved to the front: A, B, C with default B
    // becomes B, A, C, while an unlisted default changes nothing.
    if (names.removeOne(defaultName))
        names.prepend(defaultName);
    QJsonArray printers;
    for (const QString &name : names) {
        // A list half made is never written: each printer is asked only just after the
        // server answered.
        if (!CupsServerAnswers())
            return ServerSilent(err);
        QJsonArray papers;
        for (const DriverPaper &paper : PrinterDevice::PapersOf(name).choices)
            papers.append(PaperJson(paper));
        const CupsDriverChoices choices = CupsDriverChoicesOf(name);
        QJsonArray slots;
        for (const InputSlot &slot : choices.inputSlots.choices)
            slots.append(QJsonObject{{"name", slot.text}, {"value", slot.name}});
        QJsonValue customSizes;
        if (choices.customSizes) {
            const QSizeF smallest = choices.customSizes->smallest / kPointsPerInch;
            const QSizeF largest = choices.customSizes->largest / kPointsPerInch;
            customSizes = QJsonObject{{"smallest", QJsonArray{smallest.width(), smallest.height()}},
                                      {"largest", QJsonArray{largest.width(), largest.height()}}};
        }
        // The support answer of the size dialogs and the paper-size question, from the same device.
        QJsonObject envelopes;
        // SelectPrinter takes a position in the device's own list, from which names may differ
        // once the default has moved. In the example above B comes first here but is still at
        // index 1 there.
        device.SelectPrinter(int(device.PrinterNames().indexOf(name)));
        for (int index = 0; index < kEnvelopeSizeCount; ++index) {
            const int code = EnvelopeSizeCode(index, 0);
            envelopes.insert(QString::number(code), device.PaperSizeSupported(code));
        }
        printers.append(QJsonObject{{"name", name},
                                    {"default", name == defaultName},
                                    {"papers", papers},
                                    {"slots", slots},
                                    {"customSizes", customSizes},
                                    {"envelopes", envelopes}});
    }
    // A driver description the server went silent on reads as none.
    if (!CupsServerAnswers())
        return ServerSilent(err);
    // The list is written in one piece after the last check, so a failure on the way leaves out
    // empty.
    out << QJsonDocument(printers).toJson(QJsonDocument::Indented);
    return 0;
}
