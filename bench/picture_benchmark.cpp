#include "platform/picture/PictureFile.h"
#include "platform/picture/StoredGraphic.h"
#include "platform/picture/TgaDecoder.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QList<StoredGraphic> ShippedMetafiles()
{
    QList<StoredGraphic> graphics;
    const QDir folder(QStringLiteral(STAMPWELL_SOURCE_DIR "/clipart"));
    for (const QString &name : folder.entryList({QStringLiteral("*.wmf")}, QDir::Files, QDir::Name)) {
        if (const std::optional<StoredGraphic> graphic = LoadPictureFile(folder.filePath(name)))
            graphics.append(*graphic);
    }
    return graphics;
}

// Every shipped metafile drawn at its natural size, as a repaint of the envelope draws
// its pictures: the goal is under 1 ms a picture, so a design full of clip art still
// repaints within a frame.
void PaintShippedClipArt(benchmark::State &state)
{
    const QList<StoredGraphic> graphics = ShippedMetafiles();
    QImage screen(600, 300, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&screen);
        for (const StoredGraphic &graphic : graphics)
            graphic.Draw(painter, QRectF(QPointF(0, 0), QSizeF(graphic.NaturalSize())));
        painter.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
    state.counters["pictures"] = double(graphics.size());
}
BENCHMARK(PaintShippedClipArt)->Unit(benchmark::kMillisecond);

// The same set on a page at printer resolution: the goal is under 100 ms.
void PrintShippedClipArt(benchmark::State &state)
{
    const QList<StoredGraphic> graphics = ShippedMetafiles();
    QTemporaryDir folder;
    for (auto _ : state) {
        QPdfWriter pdf(folder.filePath(QStringLiteral("page.pdf")));
        pdf.setResolution(600);
        QPainter painter(&pdf);
        for (const StoredGraphic &graphic : graphics)
            graphic.Draw(painter, QRectF(600, 600, 1200, 1200));
        painter.end();
    }
}
BENCHMARK(PrintShippedClipArt)->Unit(benchmark::kMillisecond);

// A photograph-sized run-length coded picture: the goal is under 30 ms, so the browser's
// preview follows the selection without a pause.
void DecodeLargeTga(benchmark::State &state)
{
    constexpr int kSide = 1500;
    QByteArray tga(18, '\0');
    tga[2] = 10;
    tga[12] = char(kSide & 0xFF);
    tga[13] = char(kSide >> 8);
    tga[14] = char(kSide & 0xFF);
    tga[15] = char(kSide >> 8);
    tga[16] = 24;
    for (int i = 0; i < kSide * kSide / 16; ++i) {
        // A run of eight pixels, then eight pixels each of its own.
        tga.append(char(0x87)).append(char(i)).append(char(i >> 3)).append(char(i >> 6));
        tga.append(char(0x07));
        for (int k = 0; k < 8; ++k)
            tga.append(char(k * 30)).append(char(i)).append(char(k));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeTga(tga).constBits());
}
BENCHMARK(DecodeLargeTga)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
