#include "objects/TEImage.h"
#include "objects/TELabel.h"
#include "objects/TELineShape.h"
#include "objects/TEMultiLineLabel.h"
#include "objects/TEShapes.h"
#include "platform/picture/PictureFile.h"
#include "surface/TSEnvelopePanel.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Whole-process times of "stampwell --pdf", as a script that prints envelopes meets them:
// start-up, reading the document, drawing and writing the file.
namespace {

// GdiRect holds edges, not a size: At(24, 24, 160, 60) gives left 24, top 24, right 184, bottom
// 84.
GdiRect At(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

void AddAddress(TSEnvelopePanel &panel, const QStringList &lines, const GdiRect &rect)
{
    auto *address = new TEMultiLineLabel;
    address->ObjectLoaded();
    panel.PlaceCreatedObject(address, rect);
    address->SetItems(lines);
}

// The plain and the merge design both come from here and differ only in the recipient's lines, so
// their times can be compared.
void AddTypicalDesignTo(TSEnvelopePanel &panel, const QStringList &recipient)
{
    AddAddress(panel, {"Ada Gardener", "4 Willow Row", "Bristol BS1 4DJ"}, At(24, 24, 160, 60));
    AddAddress(panel, recipient, At(370, 170, 220, 70));
    auto *rotated = new TELabel;
    rotated->ObjectLoaded();
    panel.PlaceCreatedObject(rotated, At(800, 20, 40, 200));
    rotated->SetCaption("PRIORITY");
    rotated->SetAngle(90);
    rotated->SetDepthShadow(3);
    rotated->SetDepthHighlight(2);
    auto *picture = new TEImage;
    picture->ObjectLoaded();
    panel.PlaceCreatedObject(picture, At(650, 20, 96, 96));
    picture->SetStretch(true);
    picture->SetPicture(LoadPictureFile(QStringLiteral(STAMPWELL_SOURCE_DIR "/clipart/bell.wmf")));
    auto *shape = new TEShapes;
    shape->ObjectLoaded();
    shape->SetShape(TShapeType::stRoundRect);
    panel.PlaceCreatedObject(shape, At(540, 10, 300, 120));
    auto *line = new TELineShape;
    line->ObjectLoaded();
    line->SetLineStyle(TLineStyle::stHorizontal);
    panel.PlaceCreatedObject(line, At(20, 110, 180, 15));
}

void AddTypicalDesign(TSEnvelopePanel &panel)
{
    AddTypicalDesignTo(panel, {"Mr and Mrs T. Hughes", "27 Harbour View", "Penzance TR18 4AA"});
}

// The typical design with the recipient's lines taken from an address list.
void AddTypicalMergeDesign(TSEnvelopePanel &panel)
{
    // The names in braces are the column heads that WriteAddressList puts in the first row; change
    // both together.
    AddTypicalDesignTo(panel, {"{Name}", "{Street}", "{City}"});
}

// Gives 250 each of labels, ellipses, sloping lines and two-line addresses, picked by i % 4. The
// fixed seed keeps the document the same from run to run.
void AddThousandObjects(TSEnvelopePanel &panel)
{
    std::mt19937 random(7);
    for (int i = 0; i < 1000; ++i) {
        const GdiRect rect = At(int(random() % 800), int(random() % 330), 40, 20);
        switch (i % 4) {
        case 0: {
            auto *text = new TELabel;
            text->ObjectLoaded();
            panel.PlaceCreatedObject(text, rect);
            text->SetCaption(QString::number(i));
            break;
        }
        case 1: {
            auto *shape = new TEShapes;
            shape->ObjectLoaded();
            shape->SetShape(TShapeType::stEllipse);
            panel.PlaceCreatedObject(shape, rect);
            break;
        }
        case 2: {
            auto *line = new TELineShape;
            line->ObjectLoaded();
            line->SetLineStyle(TLineStyle::stAngleSlopingUp);
            panel.PlaceCreatedObject(line, rect);
            break;
        }
        default: AddAddress(panel, {"Line one", "Line two"}, rect); break;
        }
    }
}

// The window is never shown and takes the panel with it on return, so only the saved file remains.
// That file lasts as long as the caller's folder, which must outlive the runs that read it.
QString WriteDocument(const QTemporaryDir &folder, const QString &name, void (*design)(TSEnvelopePanel &))
{
    QWidget window;
    auto *panel = new TSEnvelopePanel(&window);
    design(*panel);
    const QString path = folder.filePath(name);
    panel->SaveToFile(path);
    return path;
}

void RunPdf(benchmark::State &state, void (*design)(TSEnvelopePanel &))
{
    QTemporaryDir folder;
    const QString document = WriteDocument(folder, QStringLiteral("envelope.SW"), design);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("STAMPWELL_HOME"), folder.path());
    environment.remove(QStringLiteral("DISPLAY"));
    // main sets this to offscreen for the benchmark itself and the child would inherit it. With it
    // removed, the program starts as it would from a script, and RunCommand chooses offscreen on
    // its own.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(STAMPWELL_PROGRAM),
                      {QStringLiteral("--pdf"), document, folder.filePath(QStringLiteral("envelope.pdf"))});
        // The wait gives up after 60 seconds and also returns false when the program could not
        // start. SkipWithError does not leave the loop by itself, so the break has to follow.
        if (!program.waitForFinished(60000) || program.exitCode() != 0) {
            state.SkipWithError("stampwell --pdf failed");
            break;
        }
    }
}

// Target: under 0.2 s.
void TypicalEnvelopeToPdf(benchmark::State &state)
{
    RunPdf(state, AddTypicalDesign);
}
// Real time is needed because the work happens in the child, which this process's own CPU time
// does not include.
BENCHMARK(TypicalEnvelopeToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// Target: under 0.5 s.
void ThousandObjectsToPdf(benchmark::State &state)
{
    RunPdf(state, AddThousandObjects);
}
BENCHMARK(ThousandObjectsToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// An address list of as many rows as asked, names and places varying from row to row.
QString WriteAddressList(const QTemporaryDir &folder, int rows)
{
    const char *const givenNames[] = {"Erika", "John", "Ann", "Maximilian", "Zoë", "Liam", "Sofia", "Jürgen"};
    const char *const familyNames[] = {"Mustermann", "Public", "Lee", "von Hohenberg-Wittelsbach", "Brown", "Müller"};
    const char *const cities[] = {"51147 Köln", "Washington DC 20500", "London NW1 6XE", "Springfield, IL 62701"};
    QByteArray csv = "Name,Street,City\n";
    // Row 3 becomes: Maximilian von Hohenberg-Wittelsbach,4 Harbour View,"Springfield, IL 62701".
    // The city is quoted because it may hold a comma. Names and cities repeat together every 24
    // rows; the house number keeps the rows distinct.
    for (int row = 0; row < rows; ++row)
        csv += QStringLiteral("%1 %2,%3 Harbour View,\"%4\"\n")
                   .arg(QString::fromUtf8(givenNames[row % 8]), QString::fromUtf8(familyNames[row % 6]))
                   .arg(row + 1)
                   .arg(QString::fromUtf8(cities[row % 4]))
                   .toUtf8();
    const QString path = folder.filePath(QStringLiteral("list.csv"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The QFile closes on return, which flushes the rows to disk before the program opens the
    // list.
    file.write(csv);
    return path;
}

constexpr const char *kPeakOf = "--peak-of";

// Runs the program to its end; false when it failed. The peak memory is its own, in bytes:
// the program is started by a small process of this binary (PeakOf), since a child started
// straight from here would count this process's own peak as its own.
bool RunProgram(const QStringList &arguments, const QString &home, long &peakBytes)
{
    std::vector<std::string> strings{"/proc/self/exe", kPeakOf, STAMPWELL_PROGRAM};
    for (const QString &argument : arguments)
        strings.push_back(argument.toStdString());
    std::vector<char *> argv;
    for (std::string &text : strings)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment{"STAMPWELL_HOME=" + home.toStdString()};
    for (char **variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (!text.starts_with("DISPLAY=") && !text.starts_with("QT_QPA_PLATFORM=") && !text.starts_with("STAMPWELL_HOME="))
            environment.push_back(text);
    }
    std::vector<char *> envp;
    for (std::string &text : environment)
        envp.push_back(text.data());
    envp.push_back(nullptr);
    int output[2];
    if (pipe(output) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], 3);
    pid_t child = 0;
    const bool started = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    char peak[32] = {};
    const ssize_t got = started ? read(output[0], peak, sizeof peak - 1) : -1;
    close(output[0]);
    int status = 0;
    if (!started || waitpid(child, &status, 0) != child || got <= 0)
        return false;
    peakBytes = std::atol(peak);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// "--peak-of PROGRAM ARGUMENTS...": runs the program from this process, still small, and
// writes its peak memory in bytes to descriptor 3; exits with the program's status.
int PeakOf(char **argv)
{
    const pid_t child = fork();
    if (child == 0) {
        close(3);
        execv(argv[0], argv);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return 1;
    const std::string peak = std::to_string(usage.ru_maxrss * 1024L);
    if (write(3, peak.data(), peak.size()) != ssize_t(peak.size()))
        return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// The typical design merged with an address list of as many rows into one PDF, as a whole
// process. Target: under 10 s for 10,000 envelopes, linear in the number of records, peak
// memory under 300 MB.
void TypicalMergeToPdf(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString document = WriteDocument(folder, QStringLiteral("envelope.SW"), AddTypicalMergeDesign);
    const QString list = WriteAddressList(folder, int(state.range(0)));
    long peakBytes = 0;
    for (auto _ : state) {
        if (!RunProgram({QStringLiteral("--pdf"), document, folder.filePath(QStringLiteral("merged.pdf")),
                         QStringLiteral("--merge"), list},
                        folder.path(), peakBytes)) {
            state.SkipWithError("stampwell --pdf --merge failed");
            break;
        }
    }
    state.counters["peak_MB"] = double(peakBytes) / (1024 * 1024);
    // Counts the envelopes once per iteration and divides by the elapsed time: 10000 envelopes in
    // 8 seconds show as 1250 per second.
    state.counters["envelopes"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pdf_MB"] = double(QFileInfo(folder.filePath(QStringLiteral("merged.pdf"))).size()) / (1024 * 1024);
}
BENCHMARK(TypicalMergeToPdf)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// --pdf --merge of ten records out of a list of as many rows, as a whole process: the list
// streams through a temporary file, so the peak memory hardly grows with the list (target:
// under 100 MB for 1,000,000 rows).
void MergeListPeakMemory(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString document = WriteDocument(folder, QStringLiteral("envelope.SW"), AddTypicalMergeDesign);
    const QString list = WriteAddressList(folder, int(state.range(0)));
    long peakBytes = 0;
    for (auto _ : state) {
        if (!RunProgram({QStringLiteral("--pdf"), document, folder.filePath(QStringLiteral("merged.pdf")),
                         QStringLiteral("--merge"), list, QStringLiteral("--records"), QStringLiteral("1-10")},
                        folder.path(), peakBytes)) {
            state.SkipWithError("stampwell --pdf --merge failed");
            break;
        }
    }
    state.counters["peak_MB"] = double(peakBytes) / (1024 * 1024);
    state.counters["list_MB"] = double(QFileInfo(list).size()) / (1024 * 1024);
}
BENCHMARK(MergeListPeakMemory)->Arg(1000)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One envelope whose street is a single field of as many megabytes, as a whole process
// (target: time and memory linear in the field's length).
void LongFieldToPdf(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString document = WriteDocument(folder, QStringLiteral("envelope.SW"), AddTypicalMergeDesign);
    const QString list = folder.filePath(QStringLiteral("list.csv"));
    {
        QFile file(list);
        file.open(QIODevice::WriteOnly);
        file.write("Name,Street,City\nErika Mustermann,");
        file.write(QByteArray(qsizetype(state.range(0)) * 1024 * 1024, 'x'));
        file.write(",51147 Koeln\n");
    }
    long peakBytes = 0;
    for (auto _ : state) {
        if (!RunProgram({QStringLiteral("--pdf"), document, folder.filePath(QStringLiteral("merged.pdf")),
                         QStringLiteral("--merge"), list},
                        folder.path(), peakBytes)) {
            state.SkipWithError("stampwell --pdf --merge failed");
            break;
        }
    }
    state.counters["peak_MB"] = double(peakBytes) / (1024 * 1024);
}
BENCHMARK(LongFieldToPdf)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A private print server of the test suite's kind (scripts/cups-test-server) for as long as
// it lives, made the one the program prints to.
class PrivateCupsServer {
public:
    PrivateCupsServer()
    {
        started_ = QProcess::execute(QString::fromUtf8(kServerScript), {QStringLiteral("start"), folder_.path()}) == 0;
        // Changes this process's own environment, which RunProgram copies at each call, so the
        // server must exist before the program is run.
        if (started_)
            qputenv("CUPS_SERVER", QFile::encodeName(folder_.filePath(QStringLiteral("cups.sock"))));
    }
    // The folder is a member and is removed only after this body, so the script can still use it
    // to stop the server.
    ~PrivateCupsServer()
    {
        qunsetenv("CUPS_SERVER");
        QProcess::execute(QString::fromUtf8(kServerScript), {QStringLiteral("stop"), folder_.path()});
    }
    PrivateCupsServer(const PrivateCupsServer &) = delete;
    PrivateCupsServer &operator=(const PrivateCupsServer &) = delete;
    bool Started() const { return started_; }

private:
    static constexpr const char *kServerScript = STAMPWELL_SOURCE_DIR "/scripts/cups-test-server";
    QTemporaryDir folder_;
    bool started_ = false;
};

// --print --merge of the typical design as a whole process, until the server has taken the
// one job: the pages stream into the job as they are drawn, so the peak memory stays as flat
// as the PDF file's (target: under 300 MB for 10,000).
void TypicalMergeToPrinter(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString document = WriteDocument(folder, QStringLiteral("envelope.SW"), AddTypicalMergeDesign);
    const QString list = WriteAddressList(folder, int(state.range(0)));
    const PrivateCupsServer server;
    // Without the server CUPS_SERVER is not set here, and the loop would print to whatever server
    // the program finds by default.
    if (!server.Started()) {
        state.SkipWithError("the private print server did not start");
        return;
    }
    long peakBytes = 0;
    for (auto _ : state) {
        if (!RunProgram({QStringLiteral("--print"), document, QStringLiteral("--force"), QStringLiteral("--merge"), list},
                        folder.path(), peakBytes)) {
            state.SkipWithError("stampwell --print --merge failed");
            break;
        }
    }
    state.counters["peak_MB"] = double(peakBytes) / (1024 * 1024);
    state.counters["envelopes"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(TypicalMergeToPrinter)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && std::string(argv[1]) == kPeakOf)
        return PeakOf(argv + 2);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
