// The predictive values across prevalence, rendered and probed pixel by
// pixel: the "what if" marker on the log axis.

#include "chartsfixture.h"
#include "guitest.h"
#include "prevalencecurves.h"

#include <QImage>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The mean column of the "what if" line's bluish green, or -1 without one.
double WhatIfColumn(const QImage &image)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qGreen(pixel) - qRed(pixel) > 30 && qGreen(pixel) - qBlue(pixel) > 10) {
                sum += x;
                ++count;
            }
        }
    }
    return count > 0 ? sum / count : -1;
}

} // namespace

class PrevalenceCurvesTest : public ChartsFixture {
    Q_OBJECT

private slots:
    void whatIfMarkerFollowsTheLogAxis_data();
    void whatIfMarkerFollowsTheLogAxis();
};

void PrevalenceCurvesTest::whatIfMarkerFollowsTheLogAxis_data()
{
    QTest::addColumn<calc::EntryTexts>("texts");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("counts") << kColorectal << 1.0;
    QTest::newRow("percentages, ratio 2") << kClinic << 2.0;
}

// From 1 % to 10 % is a decade, from 10 % to 50 % log10(5) of one.
void PrevalenceCurvesTest::whatIfMarkerFollowsTheLogAxis()
{
    QFETCH(calc::EntryTexts, texts);
    QFETCH(qreal, ratio);
    const auto measures = calc::ComputeMeasures(texts);
    QVERIFY(measures);
    PrevalenceCurves curves;
    curves.setMeasures(*measures);
    QCOMPARE(WhatIfColumn(Render(curves, {420, 300}, ratio)), -1.0);

    double columns[3] = {};
    const double prevalences[3] = {0.01, 0.1, 0.5};
    for (int i = 0; i < 3; ++i) {
        curves.setWhatIf(calc::Known(prevalences[i]), QString::number(100 * prevalences[i]));
        columns[i] = WhatIfColumn(Render(curves, {420, 300}, ratio));
    }
    QVERIFY(columns[0] > 0);
    QVERIFY(columns[0] < columns[1] && columns[1] < columns[2]);
    const double decade = columns[1] - columns[0];
    QVERIFY2(std::abs((columns[2] - columns[1]) / decade - std::log10(5.0)) < 0.03,
             qPrintable(u"%1 %2 %3"_s.arg(columns[0]).arg(columns[1]).arg(columns[2])));
}

QUORVANE_TEST_MAIN(PrevalenceCurvesTest)
#include "prevalencecurves_tests.moc"
