// Time for the levels window to follow an edit of one count at 20 levels
// (every figure computed, the tables refilled and the whole window laid out
// and painted), offscreen: it must fit in one frame, 16 ms.

#include "caserecord.h"
#include "levelswindow.h"
#include "quorvane.h"
#include "startup.h"

#include <QCoreApplication>
#include <QImage>
#include <QTableWidget>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void EditAtTwentyLevels(benchmark::State &state)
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
BENCHMARK(EditAtTwentyLevels)->Unit(benchmark::kMillisecond);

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
