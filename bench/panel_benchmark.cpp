/*
 * Times three costs of a panel that holds many objects: changing its zoom, painting it whole and
 * taking on children. The zoom and repaint cases share one fixture of a thousand boxes, while the
 * adding case fills an empty panel itself. Each case does its setup before the timed loop, and
 * main creates the QApplication first because the cases build widgets.
 */
#include "objects/TGGraphicControl.h"
#include "surface/TGBasePanel.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <random>

namespace {

class Box : public TGGraphicControl {
public:
    QString ClassName() const override { return QStringLiteral("TBox"); }

protected:
    void Paint(QPainter &painter) override
    {
        painter.fillRect(rect(), QColor(220, 220, 255));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        TGGraphicControl::Paint(painter);
    }
};

// An envelope-sized panel at 60 % holding a thousand objects, as a busy design would.
struct BusyPanel {
    BusyPanel()
    {
        panel.resize(1400, 600);
        panel.SetShowGrid(true);
        panel.SetDrawOutline(true);
        std::mt19937 random(7);
        for (int i = 0; i < 1000; ++i) {
            auto *box = new Box;
            box->ObjectLoaded();
            panel.PlaceDroppedObject(box, {int(random() % 1300), int(random() % 550), 0, 0});
            box->SetBounds(box->Left(), box->Top(), 20 + int(random() % 80), 15 + int(random() % 40));
        }
        panel.SetZoomFactor(0.6f);
        panel.show();
        // Delivers the events that showing the panel has queued, so they do not land in the first
        // timed iteration.
        QCoreApplication::processEvents();
    }
    TGBasePanel panel;
};

void ZoomStep(benchmark::State &state)
{
    BusyPanel busy;
    bool up = true;
    for (auto _ : state) {
        // The fixture leaves the zoom at 0.6, so the first step goes up, and alternating makes
        // each iteration a real change.
        busy.panel.SetZoomFactor(up ? 0.70000005f : 0.6f);
        up = !up;
    }
}
BENCHMARK(ZoomStep)->Unit(benchmark::kMillisecond);

void FullRepaint(benchmark::State &state)
{
    BusyPanel busy;
    QImage target(busy.panel.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        busy.panel.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

// Objects arriving as a read brings them: each in turn becomes the panel's newest child.
void AddObjectsAsARead(benchmark::State &state)
{
    TGBasePanel panel;
    panel.resize(1400, 600);
    QList<Box *> boxes;
    for (int i = 0; i < state.range(0); ++i)
        boxes.append(new Box);
    for (auto _ : state) {
        {
            // The inner scope ends the batch before the clock pauses, so what its destructor does
            // is timed as well.
            const TGBasePanel::ObjectBatch batch(panel);
            for (Box *box : boxes)
                box->setParent(&panel);
        }
        state.PauseTiming();
        for (Box *box : boxes)
            box->setParent(nullptr);
        state.ResumeTiming();
    }
    // The loop leaves the boxes without a parent; giving them back lets the panel delete them.
    for (Box *box : boxes)
        box->setParent(&panel);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(AddObjectsAsARead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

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
