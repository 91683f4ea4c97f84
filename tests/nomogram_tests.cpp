// The Fagan nomograms of one test and of two, rendered and probed pixel by
// pixel: their lines through the likelihood ratios to calc's values.

#include "chainednomogram.h"
#include "chartsfixture.h"
#include "fagannomogram.h"
#include "guitest.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Pixels of a colour within radius physical pixels of a logical point.
bool ColorNear(const QImage &image, QPointF logical, const std::function<bool(QRgb)> &matches, int radius)
{
    const QPoint centre = (logical * image.devicePixelRatio()).toPoint();
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            if (image.valid(x, y) && matches(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

} // namespace

class NomogramTest : public ChartsFixture {
    Q_OBJECT

private slots:
    void nomogramLineRunsThroughTheRatioToCalcsValue_data();
    void nomogramLineRunsThroughTheRatioToCalcsValue();
    void chainedNomogramRunsThroughBothRatios_data();
    void chainedNomogramRunsThroughBothRatios();
};

void NomogramTest::nomogramLineRunsThroughTheRatioToCalcsValue_data()
{
    QTest::addColumn<calc::EntryTexts>("texts");
    QTest::addColumn<double>("prevalence");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("colorectal") << kColorectal << 0.003 << 1.0;
    QTest::newRow("colorectal at 20 %, ratio 2") << kColorectal << 0.2 << 2.0;
    QTest::newRow("clinic") << kClinic << 0.1 << 1.0;
    QTest::newRow("clinic at 1 %, ratio 2") << kClinic << 0.01 << 2.0;
}

// The geometry: a straight line from the pre-test probability to calc's
// post-test probability crosses the middle scale at the likelihood ratio;
// and the picture: the positive result's line is there, at both points.
void NomogramTest::nomogramLineRunsThroughTheRatioToCalcsValue()
{
    QFETCH(calc::EntryTexts, texts);
    QFETCH(double, prevalence);
    QFETCH(qreal, ratio);
    const auto measures = calc::ComputeMeasures(texts);
    QVERIFY(measures);
    const calc::PredictiveValues values = calc::PredictiveValuesAt(*measures, prevalence);
    QVERIFY(values.ppv && values.npv);
    const FaganLayout layout = FaganNomogram::layout(QRectF(0, 0, 420, 300));
    const FaganScale &scale = layout.scale;
    for (const auto &[row, postTest] : {std::pair{calc::Row::PositiveLikelihoodRatio, *values.ppv},
                                        std::pair{calc::Row::NegativeLikelihoodRatio, 1 - *values.npv}}) {
        const calc::Measure *lr = measures->find(row);
        QVERIFY(lr && lr->value);
        const double crossing = (scale.preTestY(prevalence) + scale.postTestY(postTest)) / 2;
        QVERIFY2(std::abs(crossing - scale.ratioY(*lr->value)) < 1e-9, qPrintable(QString::number(int(row))));
    }

    FaganNomogram nomogram;
    nomogram.setMeasures(*measures);
    nomogram.setPrevalence(prevalence);
    const QImage image = Render(nomogram, {420, 300}, ratio);
    const auto vermillion = [](QRgb pixel) { return qRed(pixel) > 150 && qRed(pixel) - qBlue(pixel) > 100; };
    const double lr = *measures->find(calc::Row::PositiveLikelihoodRatio)->value;
    QVERIFY(ColorNear(image, {layout.ratioX, scale.ratioY(lr)}, vermillion, qRound(2 * ratio)));
    QVERIFY(ColorNear(image, {layout.postTestX - 1, scale.postTestY(*values.ppv)}, vermillion, qRound(2 * ratio)));
    QVERIFY(!ColorNear(image, {layout.postTestX - 1, scale.postTestY(*values.ppv) + 12}, vermillion, 0));
}

void NomogramTest::chainedNomogramRunsThroughBothRatios_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

// Two steps: from the pre-test probability through the first test's ratio to
// calc's probability after it, then on from there through the second test's
// ratios to calc's values after both; the second step runs the other way up.
void NomogramTest::chainedNomogramRunsThroughBothRatios()
{
    QFETCH(qreal, ratio);
    const auto first = calc::ComputeMeasures(kColorectal);
    const calc::SecondTestReading second = calc::ReadSecondTest({"90", "50", "10", "950"});
    QVERIFY(first && second.test);
    const calc::TwoTests tests = calc::CombineTests(*first, *second.test, 0.05);
    const double afterFirst = *calc::PredictiveValuesAt(*first, 0.05).ppv;
    const auto layout = ChainedNomogram::layout(QRectF(0, 0, 420, 300));
    const FaganScale &scale = layout.scale;
    const double ratio1 = *first->find(calc::Row::PositiveLikelihoodRatio)->value;
    QVERIFY(std::abs((scale.preTestY(0.05) + scale.postTestY(afterFirst)) / 2 - scale.ratioY(ratio1)) < 1e-9);
    QVERIFY(std::abs((scale.postTestY(afterFirst) + scale.preTestY(*tests.bothPositive)) / 2 -
                     scale.downwardRatioY(18.0)) < 1e-9);
    QVERIFY(std::abs((scale.postTestY(afterFirst) + scale.preTestY(*tests.positiveThenNegative)) / 2 -
                     scale.downwardRatioY(0.1 / 0.95)) < 1e-9);

    ChainedNomogram nomogram;
    nomogram.setTests(*first, *second.test, tests, u"5"_s);
    const QImage image = Render(nomogram, {420, 300}, ratio);
    const auto vermillion = [](QRgb pixel) { return qRed(pixel) > 150 && qRed(pixel) - qBlue(pixel) > 100; };
    const auto blue = [](QRgb pixel) { return qBlue(pixel) > 120 && qBlue(pixel) - qRed(pixel) > 60; };
    const int near = qRound(2 * ratio);
    QVERIFY(ColorNear(image, {layout.x[3], scale.downwardRatioY(18.0)}, vermillion, near));
    QVERIFY(ColorNear(image, {layout.x[4] - 1, scale.preTestY(*tests.bothPositive)}, vermillion, near));
    // The dashed line may end in a gap of its dashes, 4 pixels long.
    const int dashed = qRound(5 * ratio);
    QVERIFY(ColorNear(image, {layout.x[3], scale.downwardRatioY(0.1 / 0.95)}, blue, dashed));
    QVERIFY(ColorNear(image, {layout.x[4] - 1, scale.preTestY(*tests.positiveThenNegative)}, blue, dashed));
    QVERIFY2(nomogram.description().startsWith(u"Fagan nomogram of two tests: from a pre-test probability of 5\u00a0%, "
                                               u"a positive first result (likelihood ratio 16.7) gives"_s),
             qPrintable(nomogram.description()));
}

QUORVANE_TEST_MAIN(NomogramTest)
#include "nomogram_tests.moc"
