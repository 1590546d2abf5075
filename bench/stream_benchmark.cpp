#include "objects/TELineShape.h"
#include "objects/TGGraphicControl.h"
#include "platform/gdi/GdiStyles.h"
#include "surface/TSEnvelopePanel.h"
#include "surface/stream/EnvelopeSize.h"
#include "surface/stream/ObjectKindStreams.h"
#include "surface/stream/ObjectReader.h"
#include "surface/stream/ObjectWriter.h"
#include "surface/stream/PropertyReader.h"
#include "surface/stream/PropertySink.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/StreamError.h"
#include "surface/stream/ValueReader.h"
#include "surface/stream/ValueWriter.h"

#include "support/StreamTestKind.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A record about as large as a text object's: geometry, a caption, a font, a pen, lines.
class Note : public TGGraphicControl {
public:
    using TGGraphicControl::TGGraphicControl;
    QString ClassName() const override { return QStringLiteral("TNote"); }

    QString caption = QStringLiteral("Mr and Mrs J. Smith");
    StoredFont font;
    GdiPen pen{0x0000FF, TPenStyle::psDash, 2, TPenMode::pmCopy};
    QStringList lines{QStringLiteral("12 High Street"), QStringLiteral("Springfield")};
};

void RegisterNote()
{
    RegisteredStreamClasses().Register(
        {QStringLiteral("TNote"), [](QWidget *parent) { return new Note(parent); },
         [](PropertySink &out, const TGGraphicControl &object) {
             const auto &note = static_cast<const Note &>(object);
             out.String(QStringLiteral("Caption"), note.caption);
             out.Font(QStringLiteral("Font"), note.font);
             out.Pen(QStringLiteral("Pen"), note.pen);
             out.Strings(QStringLiteral("Items"), note.lines);
         },
         [](PropertyReader &in, TGGraphicControl &object) {
             auto &note = static_cast<Note &>(object);
             if (in.Is(QLatin1String("Caption")))
                 note.caption = in.String();
             else if (in.Is(QLatin1String("Font")))
                 in.Font(note.font);
             else if (in.Is(QLatin1String("Pen")))
                 in.Pen(note.pen);
             else if (in.Is(QLatin1String("Items")))
                 in.Strings(note.lines);
             else
                 return false;
             return true;
         }});
}

// An envelope in a window, as the main window holds it, with a number of notes at 100 %.
struct Envelope {
    explicit Envelope(int objects)
    {
        RegisterNote();
        panel = new TSEnvelopePanel(&window);
        panel->resize(912, 396);
        for (int i = 0; i < objects; ++i) {
            auto *note = new Note(panel);
            note->setObjectName(QStringLiteral("Special") + QString::number(i + 1));
            note->SetBounds(i % 500, i % 200, 150, 40);
            note->ObjectLoaded();
        }
    }

    void Clear() { qDeleteAll(panel->Objects()); }

    QByteArray Records() const
    {
        QByteArray bytes;
        QBuffer device(&bytes);
        device.open(QIODevice::WriteOnly);
        ValueWriter values(device);
        WriteObjectList(values, RegisteredStreamClasses(), panel->Objects());
        values.Flush();
        return bytes;
    }

    QWidget window;
    TSEnvelopePanel *panel = nullptr;
    QTemporaryDir folder;
};

void WriteRecords(benchmark::State &state)
{
    const Envelope envelope(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(envelope.Records());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WriteRecords)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Onto the panel, named and stacked as the panel's own reads do.
void ReadRecords(benchmark::State &state)
{
    Envelope envelope(int(state.range(0)));
    const QByteArray bytes = envelope.Records();
    envelope.Clear();
    for (auto _ : state) {
        ValueReader values(bytes);
        ObjectReader reader(values, RegisteredStreamClasses());
        reader.NameHandler = ComponentNamer({});
        const TGBasePanel::ObjectBatch batch(*envelope.panel);
        reader.ReadObjectList(envelope.panel);
        state.PauseTiming();
        envelope.Clear();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadRecords)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Saving and opening as the user does: a shown envelope at 60 %, through a file.
void SaveDocument(benchmark::State &state)
{
    Envelope envelope(int(state.range(0)));
    envelope.panel->SetZoomFactor(0.6f);
    envelope.window.show();
    const QString path = envelope.folder.filePath(QStringLiteral("bench.SW"));
    for (auto _ : state)
        envelope.panel->SaveToFile(path);
}
BENCHMARK(SaveDocument)->Arg(1000)->Unit(benchmark::kMillisecond);

void OpenDocument(benchmark::State &state)
{
    Envelope envelope(int(state.range(0)));
    const QString path = envelope.folder.filePath(QStringLiteral("bench.SW"));
    envelope.panel->SaveToFile(path);
    envelope.Clear();
    envelope.panel->SetZoomFactor(0.6f);
    envelope.window.show();
    for (auto _ : state) {
        envelope.panel->LoadFromFile(path);
        // Until the user sees it.
        QCoreApplication::processEvents();
        state.PauseTiming();
        envelope.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenDocument)->Arg(1000)->Unit(benchmark::kMillisecond);

// A whole document read onto an envelope as Open does, hidden and at 100 %, so that the
// cost of adding each object as the panel's newest child shows beside the parsing.
void ReadDocumentOntoPanel(benchmark::State &state)
{
    Envelope envelope(int(state.range(0)));
    const QString path = envelope.folder.filePath(QStringLiteral("bench.SW"));
    envelope.panel->SaveToFile(path);
    envelope.Clear();
    for (auto _ : state) {
        envelope.panel->LoadFromFile(path);
        state.PauseTiming();
        envelope.Clear();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadDocumentOntoPanel)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A document of the envelope's own kinds, the shipped examples' objects over and over, and
// the window and panel it opens into at 100 %, as the batch commands open it.
struct ExampleDocument {
    explicit ExampleDocument(int objects)
    {
        panel = new TSEnvelopePanel(&window);
        const QDir examples(QStringLiteral(STAMPWELL_SOURCE_DIR "/examples"));
        const QStringList files = examples.entryList({QStringLiteral("*.SW")}, QDir::Files, QDir::Name);
        for (int i = 0; panel->Objects().size() < objects; ++i)
            panel->LoadFromFile(examples.filePath(files[i % files.size()]));
        const QList<TGGraphicControl *> extra = panel->Objects().mid(objects);
        qDeleteAll(extra);
        path = folder.filePath(QStringLiteral("examples.SW"));
        panel->SaveToFile(path);
        Clear();
    }

    void Clear() { qDeleteAll(panel->Objects()); }

    QWidget window;
    TSEnvelopePanel *panel = nullptr;
    QTemporaryDir folder;
    QString path;
};

// Opening a document of text, shapes and lines; the objects read go again between runs.
void ReadEnvelopeDocument(benchmark::State &state)
{
    ExampleDocument document(int(state.range(0)));
    for (auto _ : state) {
        document.panel->LoadFromFile(document.path);
        state.PauseTiming();
        document.Clear();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadEnvelopeDocument)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The document reader as its fuzz target drives it: any bytes onto an envelope panel, with
// the envelope's kinds and the test kind, refused documents included.
struct FuzzedReading {
    FuzzedReading()
    {
        panel = new TSEnvelopePanel(&window);
        panel->resize(400, 200);
    }

    void Read(QByteArrayView bytes)
    {
        ValueReader values(bytes);
        ObjectReader reader(values, classes);
        reader.NameHandler = ComponentNamer({});
        // As the panel's own reads do: the frame goes back on top once, at the end.
        const TGBasePanel::ObjectBatch batch(*panel);
        try {
            reader.ReadObjectList(panel);
            ReadEnvelopeList(values);
        } catch (const StreamError &) {
        }
    }

    void Clear() { qDeleteAll(panel->Objects()); }

    const StreamClasses classes = TestStreamClasses();
    QWidget window;
    TSEnvelopePanel *panel = nullptr;
};

void ReadFuzzInput(benchmark::State &state, const QByteArray &bytes)
{
    FuzzedReading reading;
    for (auto _ : state) {
        reading.Read(bytes);
        state.PauseTiming();
        reading.Clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The fuzz target's seeds and the slowest inputs fuzzing has found, one case each.
void RegisterFuzzInputs()
{
    for (const char *folder : {"tests/data/fuzz/DocumentReader", "tests/data/fuzz/DocumentReader-slowest"}) {
        const QDir inputs(QStringLiteral(STAMPWELL_SOURCE_DIR "/") + QLatin1String(folder));
        for (const QFileInfo &input : inputs.entryInfoList({QStringLiteral("*.SW")}, QDir::Files, QDir::Name)) {
            QFile file(input.filePath());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const std::string name = ("ReadFuzzInput/" + input.fileName()).toStdString();
            benchmark::RegisterBenchmark(name.c_str(), ReadFuzzInput, file.readAll())
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

// One line's record, between list tags, as WriteObjectList gives it.
QByteArray LineRecordList()
{
    QWidget parent;
    auto *line = new TELineShape(&parent);
    line->setObjectName(QStringLiteral("Line"));
    line->SetBounds(10, 20, 100, 15);
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    ValueWriter values(device);
    StreamClasses classes;
    RegisterEnvelopeStreamClasses(classes);
    WriteObjectList(values, classes, {line});
    values.Flush();
    return bytes;
}

// Reads the document over and over, the objects read going again between runs.
void TimeRefusedReading(benchmark::State &state, const QByteArray &document)
{
    FuzzedReading reading;
    for (auto _ : state) {
        reading.Read(document);
        state.PauseTiming();
        reading.Clear();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// A document that repeats one object's record and ends without its envelope, so that all
// of it is read before it is refused: the cost must grow with the count, no faster.
void ReadRepeatedRecordRefused(benchmark::State &state)
{
    const QByteArray list = LineRecordList();
    const QByteArray record = list.mid(1, list.size() - 2);
    const QByteArray document = list.first(1) + record.repeated(int(state.range(0))) + list.last(1);
    TimeRefusedReading(state, document);
}
BENCHMARK(ReadRepeatedRecordRefused)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One object whose record repeats a property, refused at its end for a missing envelope.
void ReadRepeatedPropertyRefused(benchmark::State &state)
{
    const QByteArray list = LineRecordList();
    // The record ends with the end tags of its properties and its children.
    const qsizetype propertiesEnd = list.size() - 3;
    QByteArray left;
    QBuffer device(&left);
    device.open(QIODevice::WriteOnly);
    ValueWriter values(device);
    values.WriteShortString(QStringLiteral("Left"));
    values.WriteInteger(10);
    values.Flush();
    const QByteArray document = list.first(propertiesEnd) + left.repeated(int(state.range(0)))
                                + list.sliced(propertiesEnd);
    TimeRefusedReading(state, document);
}
BENCHMARK(ReadRepeatedPropertyRefused)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    RegisterFuzzInputs();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
