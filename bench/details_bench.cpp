// Time for the Details window to follow a calculation (the figures computed
// and the whole window painted) and a move of its "what if" slider, offscreen:
// each must fit in one frame, 16 ms.

#include "calculationrecord.h"
#include "detailswindow.h"
#include "quorvane.h"
#include "startup.h"

#include <QCoreApplication>
#include <QImage>
#include <QSlider>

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
