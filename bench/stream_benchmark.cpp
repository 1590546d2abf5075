#include "objects/TGGraphicControl.h"
#include "platform/gdi/GdiStyles.h"
#include "surface/TSEnvelopePanel.h"
#include "surface/stream/ObjectReader.h"
#include "surface/stream/ObjectWriter.h"
#include "surface/stream/PropertyReader.h"
#include "surface/stream/PropertySink.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/ValueReader.h"
#include "surface/stream/ValueWriter.h"

#include <QApplication>
#include <QBuffer>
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

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
