// The icon array, rendered and probed pixel by pixel: one icon per
// per cent.

#include "chartsfixture.h"
#include "guitest.h"
#include "iconarray.h"

#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;

class IconArrayTest : public ChartsFixture {
    Q_OBJECT

private slots:
    void iconArrayHasOneIconPerPerCent_data();
    void iconArrayHasOneIconPerPerCent();
};

void IconArrayTest::iconArrayHasOneIconPerPerCent_data()
{
    QTest::addColumn<calc::EntryTexts>("texts");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("withDisorder");

    QTest::newRow("colorectal") << kColorectal << 1.0 << 5;
    QTest::newRow("colorectal, ratio 2") << kColorectal << 2.0 << 5;
    QTest::newRow("clinic, 52.6 %") << kClinic << 1.0 << 53;
    QTest::newRow("everyone has it") << calc::EntryTexts{.pre = "100", .dt = "50", .t = "10"} << 2.0 << 100;
    // Shares below 1 % keep one icon rather than reading as none.
    QTest::newRow("PPV 99.99 %") << calc::EntryTexts{.tp = "9999", .fp = "1", .fn = "1", .tn = "9999"} << 1.0 << 99;
    QTest::newRow("PPV 0.0001 %") << calc::EntryTexts{.tp = "1", .fp = "999999", .fn = "1", .tn = "1"} << 1.0 << 1;
}

// Each icon is one connected shape; the legend shows one of each kind.
void IconArrayTest::iconArrayHasOneIconPerPerCent()
{
    QFETCH(calc::EntryTexts, texts);
    QFETCH(qreal, ratio);
    QFETCH(int, withDisorder);
    const auto measures = calc::ComputeMeasures(texts);
    QVERIFY(measures);
    IconArray icons;
    icons.setFrequencies(measures->frequencies);
    const QImage image = Render(icons, {420, 300}, ratio);
    const int minPixels = qRound(20 * ratio * ratio);
    QCOMPARE(CountBlobs(image, chart::kDisorder, minPixels), withDisorder + 1);
    QCOMPARE(CountBlobs(image, chart::kNoDisorder, minPixels), 100 - withDisorder + 1);
}

QUORVANE_TEST_MAIN(IconArrayTest)
#include "iconarray_tests.moc"
