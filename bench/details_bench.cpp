// Time for the Details window to follow a calculation (the figures computed
// and the whole window painted) and a move of its "what if" slider, and for
// the levels window to follow an edit of one count at 20 levels, offscreen:
// each must fit in one frame, 16 ms.

#include "calculationrecord.h"
#include "caserecord.h"
#include "detailswindow.h"
#include "levelswindow.h"
#include "quorvane.h"
#include "startup.h"

#include <QCoreApplication>
#include <QImage>
#include <QSlider>
#include <QTableWidget>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

const QStringList kInputs[] = {
    {u"15"_s, u"299"_s, u"15"_s, u"9671"_s, {}, {}, {}},
    {{}, {}, {}, {}, u"10"_s, u"90"_s, u"9"_s},
};

DetailsWindow *Details()
{
    DetailsWindow *window = DetailsWnd();
    window->resize(940, 1400); // everything laid out and painted, none of it scrolled away
    return window;
}

void UpdateAfterCalculate(benchmark::State &state)
{
    DetailsWindow *window = Details();
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        LastCalculation()->record(kInputs[state.range(0)]);
        QCoreApplication::sendPostedEvents(); // the layout and the table's fitting, as before a frame
        window->render(&image);
    }
}
BENCHMARK(UpdateAfterCalculate)->DenseRange(0, 1)->ArgName("example")->Unit(benchmark::kMillisecond);

void WhatIfSliderMove(benchmark::State &state)
{
    DetailsWindow *window = Details();
    LastCalculation()->record(kInputs[0]);
    auto *slider = window->findChild<QSlider *>(u"prevalenceSlider"_s);
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    int position = 0;
    for (auto _ : state) {
        slider->setValue(position = (position + 37) % slider->maximum());
        window->render(&image);
    }
}
BENCHMARK(WhatIfSliderMove)->Unit(benchmark::kMillisecond);

void LevelsEditAtTwentyLevels(benchmark::State &state)
{
    QList<scenario::LevelRow> rows;
    for (int level = 0; level < 20; ++level)
        rows.append({u"Score %1"_s.arg(20 - level), QString::number(40 - 2 * level), QString::number(3 + 4 * level)});
    TheCase()->setLevels(rows);
    LevelsWindow *window = LevelsWnd();
    window->resize(940, 2400); // everything laid out and painted, none of it scrolled away
    auto *input = window->findChild<QTableWidget *>(u"levelsInput"_s);
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    int count = 0;
    for (auto _ : state) {
        input->item(7, 1)->setText(QString::number(10 + (++count % 7)));
        QCoreApplication::sendPostedEvents(); // the layout and the tables' fitting, as before a frame
        window->render(&image);
    }
}
BENCHMARK(LevelsEditAtTwentyLevels)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto app = EarlyStartup(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
