#include "objects/TEImage.h"
#include "objects/TELabel.h"
#include "objects/TELineShape.h"
#include "objects/TEMultiLineLabel.h"
#include "objects/TEShapes.h"
#include "platform/picture/PictureFile.h"
#include "surface/TSEnvelopePanel.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

// Whole-process times of "stampwell --pdf", as a script that prints envelopes meets them:
// start-up, reading the document, drawing and writing the file.
namespace {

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

void AddTypicalDesign(TSEnvelopePanel &panel)
{
    AddAddress(panel, {"Ada Gardener", "4 Willow Row", "Bristol BS1 4DJ"}, At(24, 24, 160, 60));
    AddAddress(panel, {"Mr and Mrs T. Hughes", "27 Harbour View", "Penzance TR18 4AA"}, At(370, 170, 220, 70));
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
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(STAMPWELL_PROGRAM),
                      {QStringLiteral("--pdf"), document, folder.filePath(QStringLiteral("envelope.pdf"))});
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
BENCHMARK(TypicalEnvelopeToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// Target: under 0.5 s.
void ThousandObjectsToPdf(benchmark::State &state)
{
    RunPdf(state, AddThousandObjects);
}
BENCHMARK(ThousandObjectsToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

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
