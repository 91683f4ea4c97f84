// Two tests' ROC curves on one plot, rendered and probed pixel by pixel:
// test A solid in vermillion, test B dashed in blue, nothing without
// curves; and what a screen reader reads.

#include "chartsfixture.h"
#include "guitest.h"
#include "pairedroccurve.h"
#include "roccurve.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The worked example's curves (paired_tests works them out by hand).
PairedRocCurve::Curve CurveA()
{
    return {u"Test A"_s,
            {{0, 0}, {6 / 46.0, 11 / 20.0}, {20 / 46.0, 18 / 20.0}, {1, 1}},
            {u"3"_s, u"2"_s, u"1"_s},
            0.7934783};
}

PairedRocCurve::Curve CurveB()
{
    return {u"Test B"_s,
            {{0, 0}, {6 / 46.0, 10 / 20.0}, {21 / 46.0, 17 / 20.0}, {1, 1}},
            {u"3"_s, u"2"_s, u"1"_s},
            0.7554348};
}

// Of the samples along the middle third of a curve's segment between its
// second and third points, how many have the colour within a pixel.
int Covered(const QImage &image, const PairedRocCurve::Curve &curve, const QColor &color)
{
    const QRectF plot = RocCurve::plotArea(QRectF(QPointF(), chart::kLogicalSize));
    const QPointF from = RocCurve::pointAt(plot, curve.points[1]);
    const QPointF to = RocCurve::pointAt(plot, curve.points[2]);
    const qreal ratio = image.devicePixelRatio();
    int covered = 0;
    for (int i = 0; i <= 40; ++i) {
        const QPointF at = (from + (to - from) * (1 + i / 40.0) / 3) * ratio;
        bool found = false;
        for (int dx = -1; dx <= 1 && !found; ++dx) {
            for (int dy = -1; dy <= 1 && !found; ++dy)
                found = Near(image.pixel(int(at.x()) + dx, int(at.y()) + dy), color, 40);
        }
        covered += found ? 1 : 0;
    }
    return covered;
}

} // namespace

class PairedRocCurveTest : public ChartsFixture {
    Q_OBJECT

private slots:
    void bothCurvesSolidAndDashed_data();
    void bothCurvesSolidAndDashed();
};

void PairedRocCurveTest::bothCurvesSolidAndDashed_data()
{
    QTest::addColumn<bool>("curves");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("two curves") << true << 1.0;
    QTest::newRow("two curves, ratio 2") << true << 2.0;
    QTest::newRow("nothing") << false << 1.0;
}

void PairedRocCurveTest::bothCurvesSolidAndDashed()
{
    QFETCH(bool, curves);
    QFETCH(qreal, ratio);
    PairedRocCurve chart;
    chart.setCurves(CurveA(), CurveB());
    if (!curves)
        chart.clear();
    const QImage image = Render(chart, chart::kLogicalSize.toSize(), ratio);
    const int solid = Covered(image, CurveA(), chart::kDisorder);
    const int dashed = Covered(image, CurveB(), chart::kNoDisorder);
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(&chart);
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::Graphic);
    const QString description = item->text(QAccessible::Description);
    QCOMPARE(description, chart.description());
    if (!curves) {
        QCOMPARE(solid + dashed, 0);
        QCOMPARE(CountBlobs(image, chart::kDisorder, 1) + CountBlobs(image, chart::kNoDisorder, 1), 0);
        QVERIFY2(description.startsWith(u"ROC curves: nothing to show"_s), qPrintable(description));
        return;
    }
    // A's line has no gaps; B's has some, and is drawn.
    QCOMPARE(solid, 41);
    QVERIFY2(dashed > 10 && dashed < 36, qPrintable(QString::number(dashed)));
    for (const QString &words :
         {u"Test A: area under the curve 0.793, a solid line with round points."_s,
          u"Test B: area under the curve 0.755, a dashed line with square points."_s,
          u"Positive from level 2 on: sensitivity 85.0\u00a0%, false-positive rate 45.7\u00a0%."_s})
        QVERIFY2(description.contains(words), qPrintable(description));
}

QUORVANE_TEST_MAIN(PairedRocCurveTest)
#include "pairedroccurve_tests.moc"
