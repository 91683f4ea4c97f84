// The arithmetic the Details window's pictures are drawn by, as exact lists:
// log scales both ways, their ticks, icons rounded to a hundred, labels
// spread apart, and a box's label kept to one line.

#include "chartsfixture.h"
#include "guitest.h"
#include "iconarray.h"
#include "logscale.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The tables hold QList columns while the tick functions return std::vector, so the values are
// copied over for the comparison.
QList<double> ToList(const std::vector<double> &values) { return {values.begin(), values.end()}; }

} // namespace

class ChartLayoutTest : public ChartsFixture {
    Q_OBJECT

private slots:
    void logScaleMapsBothWaysAndClamps_data();
    void logScaleMapsBothWaysAndClamps();
    void ticksAreExactLists_data();
    void ticksAreExactLists();
    void largestRemainderAddsUpToTheTotal_data();
    void largestRemainderAddsUpToTheTotal();
    void labelsSpreadApartWithinBounds_data();
    void labelsSpreadApartWithinBounds();
    void fittedTextStaysOnOneLineInItsBox();
};

void ChartLayoutTest::logScaleMapsBothWaysAndClamps_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("position");
    // Differs from value where the input was clamped: 1e-9 maps to 0, and 0 maps back to 0.001.
    QTest::addColumn<double>("back"); // invert(position)

    QTest::newRow("lowest") << 0.001 << 1.0 << 0.0 << 300.0 << 0.001 << 0.0 << 0.001;
    QTest::newRow("a decade up") << 0.001 << 1.0 << 0.0 << 300.0 << 0.01 << 100.0 << 0.01;
    QTest::newRow("highest") << 0.001 << 1.0 << 0.0 << 300.0 << 1.0 << 300.0 << 1.0;
    // The square root of 0.1 is 10 to the power -0.5, which is 2.5 decades above 0.001 and so at
    // 250.
    QTest::newRow("between") << 0.001 << 1.0 << 0.0 << 300.0 << std::sqrt(0.1) << 250.0 << std::sqrt(0.1);
    QTest::newRow("below, clamped") << 0.001 << 1.0 << 0.0 << 300.0 << 1e-9 << 0.0 << 0.001;
    // Zero has no finite logarithm, so it must be caught and placed at the low end.
    QTest::newRow("zero, clamped") << 0.001 << 1.0 << 0.0 << 300.0 << 0.0 << 0.0 << 0.001;
    // Every ordering comparison with NaN is false, so NaN can slip through a plain range check. It
    // too belongs at the low end.
    QTest::newRow("NaN, clamped") << 0.001 << 1.0 << 0.0 << 300.0 << qQNaN() << 0.0 << 0.001;
    QTest::newRow("above, clamped") << 0.001 << 1.0 << 0.0 << 300.0 << 7.0 << 300.0 << 1.0;
    // Here from is greater than to, as on a vertical axis whose pixels count downwards. The value
    // 1 is three of six decades up, so it lies halfway, at 150.
    QTest::newRow("upwards, middle") << 0.001 << 1000.0 << 300.0 << 0.0 << 1.0 << 150.0 << 1.0;
    QTest::newRow("upwards, top") << 0.001 << 1000.0 << 300.0 << 0.0 << 1000.0 << 0.0 << 1000.0;
}

void ChartLayoutTest::logScaleMapsBothWaysAndClamps()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, value);
    QFETCH(double, position);
    QFETCH(double, back);
    const LogScale scale(low, high, from, to);
    QVERIFY2(std::abs(scale.map(value) - position) < 1e-9, qPrintable(QString::number(scale.map(value))));
    // The tolerance is relative, because the values run from 0.001 to 1000; positions, above, are
    // held to an absolute one.
    QVERIFY2(std::abs(scale.invert(position) / back - 1) < 1e-12, qPrintable(QString::number(scale.invert(position))));
    // Positions beyond the ends give the ends themselves, for a slider.
    QCOMPARE(scale.invert(from - (to - from)), low);
    // Goes one whole length past the end. Written with from and to, it works in both directions:
    // 600 on a scale from 0 to 300, and -300 on one from 300 to 0.
    QCOMPARE(scale.invert(to + (to - from)), high);
}

void ChartLayoutTest::ticksAreExactLists_data()
{
    QTest::addColumn<QList<double>>("ticks");
    QTest::addColumn<QList<double>>("expected");

    // Without a third argument the ticks are 1, 2 and 5 times each power of ten. The next, 100, is
    // beyond 99.9, so the list ends at 50.
    QTest::newRow("prevalence, per cent")
        << ToList(LogTicks(0.1, 99.9)) << QList<double>{0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50};
    QTest::newRow("likelihood ratio, decades")
        << ToList(LogTicks(0.001, 1000, {1})) << QList<double>{0.001, 0.01, 0.1, 1, 10, 100, 1000};
    QTest::newRow("likelihood ratio, 1-2-5")
        << ToList(LogTicks(0.001, 1000)) << QList<double>{0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1,
                                                          2,     5,     10,    20,   50,   100,  200, 500, 1000};
    // Leaving 1 out of the multipliers drops the decades themselves, so these ticks and those of
    // the decades row together make the full 1-2-5 list.
    QTest::newRow("minor ticks only") << ToList(LogTicks(0.001, 1000, {2, 5}))
                                      << QList<double>{0.002, 0.005, 0.02, 0.05, 0.2, 0.5, 2, 5, 20, 50, 200, 500};
    // The ends are not made into ticks: 2 and 50 lie outside 3 to 40, and neither 3 nor 40 is
    // added.
    QTest::newRow("ends off the ticks") << ToList(LogTicks(3, 40)) << QList<double>{5, 10, 20};
    // Above 50 the ticks mirror those below it: 80 is 100 - 20, and 99 is 100 - 1.
    QTest::newRow("probability, logit axis")
        << ToList(ProbabilityTicks(0.1, 99)) << QList<double>{0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 80, 90, 95, 98, 99};
    QTest::newRow("probability, to 99.9") << ToList(ProbabilityTicks(1, 99.9))
                                          << QList<double>{1, 2, 5, 10, 20, 50, 80, 90, 95, 98, 99, 99.5, 99.8, 99.9};
}

void ChartLayoutTest::ticksAreExactLists()
{
    QFETCH(QList<double>, ticks);
    QFETCH(QList<double>, expected);
    QCOMPARE(ticks, expected);
}

void ChartLayoutTest::largestRemainderAddsUpToTheTotal_data()
{
    QTest::addColumn<QList<double>>("weights");
    QTest::addColumn<QList<int>>("expected");

    // Of 314 in all, 15 is 4.78 per cent and 299 is 95.22. Rounded down they make 4 + 95 = 99, and
    // the one left over goes to the larger remainder, 0.78, giving 5 and 95.
    QTest::newRow("colorectal, 4.78 %") << QList<double>{15, 299} << QList<int>{5, 95};
    QTest::newRow("0.4 %") << QList<double>{0.4, 99.6} << QList<int>{0, 100};
    QTest::newRow("99.6 %") << QList<double>{99.6, 0.4} << QList<int>{100, 0};
    // The same shares as fractions of 1: only the proportions of the weights count, not their sum.
    QTest::newRow("fractions") << QList<double>{0.0477707, 0.9522293} << QList<int>{5, 95};
    // Each share is 33.33, so one icon is left over among equal remainders, and it goes to the
    // first.
    QTest::newRow("tie, first wins") << QList<double>{1, 1, 1} << QList<int>{34, 33, 33};
    // With no weight at all there is nothing to share out, so the counts stay 0 and do not add up
    // to 100.
    QTest::newRow("nothing") << QList<double>{0, 0} << QList<int>{0, 0};
}

void ChartLayoutTest::largestRemainderAddsUpToTheTotal()
{
    QFETCH(QList<double>, weights);
    QFETCH(QList<int>, expected);
    const std::vector<int> counts = LargestRemainder({weights.begin(), weights.end()}, 100);
    QCOMPARE(QList<int>(counts.begin(), counts.end()), expected);
}

void ChartLayoutTest::labelsSpreadApartWithinBounds_data()
{
    // A start is the label's lower edge, so a label that is free to stay centred starts at its
    // centre less 5.
    QTest::addColumn<QList<double>>("centres"); // each label 10 long, placed from 0 to 100
    QTest::addColumn<QList<double>>("starts");

    QTest::newRow("apart, centred") << QList<double>{20, 50} << QList<double>{15, 45};
    // Centred, the second would start at 47, inside the first, which covers 45 to 55. It moves up
    // to 55, and the first stays.
    QTest::newRow("close, pushed apart") << QList<double>{50, 52} << QList<double>{45, 55};
    // The starts come back in the order the labels were given, not in order of position.
    QTest::newRow("out of order") << QList<double>{52, 50} << QList<double>{55, 45};
    // The label centred on 99 would end at 104, so it is held at 90, and its neighbour has to give
    // way downwards to 80.
    QTest::newRow("at the high end") << QList<double>{99, 98} << QList<double>{90, 80};
    QTest::newRow("at the low end") << QList<double>{1, 2, 3} << QList<double>{0, 10, 20};
}

void ChartLayoutTest::labelsSpreadApartWithinBounds()
{
    QFETCH(QList<double>, centres);
    QFETCH(QList<double>, starts);
    std::vector<chart::Label> labels;
    // The text is left empty, as only the centre and the length of 10 are given for the placing.
    for (const double centre : centres)
        labels.push_back({centre, QString(), 10});
    const std::vector<qreal> placed = chart::SpreadApart(labels, 0, 100);
    QCOMPARE(QList<double>(placed.begin(), placed.end()), starts);
}

// A box's label shrinks, and is cut short at the least size, but never
// wraps onto a second line that the box would clip: at any width, and with
// the picture scaled to its place in the window. One line's ink is less
// tall than a line of the largest size.
void ChartLayoutTest::fittedTextStaysOnOneLineInItsBox()
{
    const QFont font = chart::Font(11);
    for (const qreal scale : {1.0, 0.83, 1.27}) {
        // The ink is measured in the image's pixels, after scaling, so the limit has to be scaled
        // as well.
        const qreal oneLine = QFontMetricsF(font).height() * scale;
        // Each text has a space, where a line could break.
        for (const QString &text : {u"Dann negativ"_s, u"Then negative"_s, u"Primero positivo"_s}) {
            // The small fractional step tries nearly 600 widths for each text and scale, so that a
            // wrap occurring only within a narrow range of widths is still found.
            for (qreal width = 20; width <= 120; width += 0.17) {
                // Large enough for the widest box at the largest scale: (10 + 120) x 1.27 is about
                // 165, and (20 + 30) x 1.27 about 64. Greater widths or scales need a larger
                // image, or ink would be lost at its edge.
                QImage image(200, 80, QImage::Format_RGB32);
                image.fill(Qt::white);
                {
                    // The painter lives in a block of its own so that it has finished with the
                    // image before the pixels are read.
                    QPainter painter(&image);
                    painter.scale(scale, scale);
                    painter.setPen(Qt::black);
                    chart::DrawFittedText(painter, QRectF(10, 20, width, 30), text, font);
                }
                // Both start outside the image, on the wrong side, so that the first dark pixel
                // sets them both.
                int top = image.height();
                int bottom = -1;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        // Only fairly dark pixels count as ink; the palest edges of smoothed
                        // letters do not add to the height.
                        if (qGray(image.pixel(x, y)) < 160) {
                            top = std::min(top, y);
                            bottom = std::max(bottom, y);
                        }
                    }
                }
                // Both rows belong to the ink, hence the + 1: from row 30 to row 41 is 12 pixels.
                if (bottom - top + 1 > oneLine)
                    QFAIL(qPrintable(u"“%1” at %2 px wide, scaled by %3: %4 px of ink, more than a line"_s.arg(text)
                                         .arg(width)
                                         .arg(scale)
                                         .arg(bottom - top + 1)));
            }
        }
    }
}

QUORVANE_TEST_MAIN(ChartLayoutTest)
#include "chartlayout_tests.moc"
