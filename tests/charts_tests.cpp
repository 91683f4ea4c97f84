// The Details window's pictures, rendered into images at a fixed size and
// device pixel ratio and probed pixel by pixel; their axis mappings, ticks
// and rounding as exact lists; and what screen readers get from them.

#include "chainednomogram.h"
#include "fagannomogram.h"
#include "frequencytree.h"
#include "guitest.h"
#include "iconarray.h"
#include "logscale.h"
#include "prevalencecurves.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Ten thousand people, 30 of them with the disorder (a prevalence of 0.3 %). 15 + 299 = 314 test
// positive, so the PPV is 15/314 = 4.78 %, and the positive likelihood ratio is (15/30) /
// (299/9970) = 16.7. Many expectations below are worked out from these counts, so changing one
// changes those too.
const calc::EntryTexts kColorectal{.tp = "15", .fp = "299", .fn = "15", .tn = "9671"};
// The same kind of data as percentages. Per 1,000 people, 100 have the disorder and 90 of them
// test positive, as do 9 % of the other 900, which is 81. The PPV is 90/171 = 52.6 % and the
// positive likelihood ratio 90/9 = 10.
const calc::EntryTexts kClinic{.pre = "10", .dt = "90", .t = "9"};

// Counts as texts, kept for the whole run since entry texts only view them.
std::string_view Tiny() // 1e-300
{
    // With 299 zeros after the point, the 1 stands in the 300th decimal place.
    static const std::string text = "0." + std::string(299, '0') + "1";
    return text;
}

std::string_view Huge() // 1e300
{
    static const std::string text = "1" + std::string(300, '0');
    return text;
}

// Gives the vectors of the chart helpers the list type that the test data columns are declared
// with.
QList<double> ToList(const std::vector<double> &values) { return {values.begin(), values.end()}; }

// The picture of a kind, with the measures' data set as the Details window sets it.
std::unique_ptr<Chart> MakeChart(const QString &kind, const std::optional<calc::Measures> &measures)
{
    // A kind that matches none of the branches falls through to the Fagan nomogram at the end, so
    // "nomogram" is never compared, and a misspelt kind would quietly get that picture too.
    if (kind == u"tree") {
        auto tree = std::make_unique<FrequencyTree>();
        // Without measures the chart stays as it was constructed, which is the state that
        // withoutDataOnlyTheBackground() probes.
        if (measures)
            tree->setFrequencies(measures->frequencies);
        return tree;
    }
    if (kind == u"icons") {
        auto icons = std::make_unique<IconArray>();
        if (measures)
            icons->setFrequencies(measures->frequencies);
        return icons;
    }
    if (kind == u"curves") {
        auto curves = std::make_unique<PrevalenceCurves>();
        if (measures) {
            curves->setMeasures(*measures);
            // The prevalence goes in twice, as the fraction 0.1 to calculate with and as the text
            // "10" for the wording. The two must agree, or the description would name another
            // prevalence than the one its values belong to.
            curves->setWhatIf(0.1, u"10"_s);
        }
        return curves;
    }
    if (kind == u"chained") {
        auto chained = std::make_unique<ChainedNomogram>();
        // The second test finds 90 of 100 people with the disorder and is falsely positive in 50
        // of 1,000 without it. Its likelihood ratios are 0.9/0.05 = 18 and 0.1/0.95 = 0.105, the
        // numbers that chainedNomogramRunsThroughBothRatios() writes out.
        const calc::SecondTestReading second = calc::ReadSecondTest({"90", "50", "10", "950"});
        if (measures)
            chained->setTests(*measures, *second.test, calc::CombineTests(*measures, *second.test, 0.1), u"10"_s);
        return chained;
    }
    // No prevalence is set here, so the nomogram starts from that of the measures themselves:
    // 0.300 % for the colorectal counts, as its expected description says.
    auto nomogram = std::make_unique<FaganNomogram>();
    if (measures)
        nomogram->setMeasures(*measures);
    return nomogram;
}

// Paints a chart the way a screen of the given pixel ratio would show it. The size is in logical
// pixels, whereas the image is probed in physical ones: 420 by 300 at ratio 2 gives an image of
// 840 by 600.
QImage Render(const Chart &chart, QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    // Must be set before the painter is opened, since the painter takes its scaling from the image
    // then. Otherwise the chart would fill only a quarter of an image at ratio 2.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta); // whatever render() leaves unpainted shows
    QPainter painter(&image);
    chart.render(painter, QRectF(QPointF(), size));
    return image;
}

// Compares channel by channel and ignores alpha. The tolerance takes in small rounding differences
// from blending, while the stronger mixtures at antialiased edges fall outside it.
bool Near(QRgb pixel, const QColor &color, int tolerance = 8)
{
    return std::abs(qRed(pixel) - color.red()) <= tolerance && std::abs(qGreen(pixel) - color.green()) <= tolerance &&
           std::abs(qBlue(pixel) - color.blue()) <= tolerance;
}

// Connected areas of at least minPixels pixels of a colour.
int CountBlobs(const QImage &image, const QColor &color, int minPixels)
{
    const int width = image.width();
    const int height = image.height();
    // One flag per pixel, at index y * width + x. In an image 420 wide, index 421 is column 1 of
    // row 1.
    std::vector<bool> seen(std::size_t(width) * height);
    int blobs = 0;
    for (int start = 0; start < width * height; ++start) {
        if (seen[start] || !Near(image.pixel(start % width, start / width), color))
            continue;
        int pixels = 0;
        // A flood fill with its own stack instead of recursion, as an area may cover the whole
        // picture, 126,000 pixels at 420 by 300, which would be too deep for nested calls.
        std::vector<int> stack{start};
        // Pixels are marked when they are pushed, not when they are popped. Otherwise a pixel with
        // several neighbours in the area would be pushed and counted more than once.
        seen[start] = true;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++pixels;
            const int x = at % width;
            const int y = at / width;
            // Only the four direct neighbours connect, so shapes that merely touch at a corner
            // count as separate.
            for (const auto &[dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                const int next = ny * width + nx;
                // The bounds must be tested before seen[next] is read. The test of nx also stops
                // an area from running over the edge: one step right of the last column, the index
                // would be that of the first pixel in the next row.
                if (nx >= 0 && nx < width && ny >= 0 && ny < height && !seen[next] &&
                    Near(image.pixel(nx, ny), color)) {
                    seen[next] = true;
                    stack.push_back(next);
                }
            }
        }
        // Leaves out specks, such as stray edge pixels that happen to blend to the colour. With a
        // minimum of 1 even a single pixel counts.
        if (pixels >= minPixels)
            ++blobs;
    }
    return blobs;
}

// Pixels of a colour within radius physical pixels of a logical point.
bool ColorNear(const QImage &image, QPointF logical, const std::function<bool(QRgb)> &matches, int radius)
{
    // The charts' layouts give logical points, so they are scaled up to the image's own pixels
    // first. The radius is already physical, which is why callers multiply theirs by the ratio.
    const QPoint centre = (logical * image.devicePixelRatio()).toPoint();
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            // The search covers a square of 2 * radius + 1 pixels a side and skips the part
            // outside the image, so points close to an edge can be probed. A radius of 0 tests the
            // one pixel.
            if (image.valid(x, y) && matches(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

// The mean column of the "what if" line's bluish green, or -1 without one.
double WhatIfColumn(const QImage &image)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Greys have equal channels and fail both conditions, and a blue fails the second.
            // Paler pixels at the line's antialiased edges still pass, so the mean can fall
            // between two columns.
            if (qGreen(pixel) - qRed(pixel) > 30 && qGreen(pixel) - qBlue(pixel) > 10) {
                sum += x;
                ++count;
            }
        }
    }
    // Columns count from 0, so a mean cannot be -1. The result is in physical pixels and doubles
    // with the pixel ratio.
    return count > 0 ? sum / count : -1;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration. A slot named like a test with
// _data added runs before it and fills the table, and the test then runs once for each row,
// fetching the columns by name and type. The names in QFETCH must therefore match those in
// addColumn.
class ChartsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void logScaleMapsBothWaysAndClamps_data();
    void logScaleMapsBothWaysAndClamps();
    void ticksAreExactLists_data();
    void ticksAreExactLists();
    void largestRemainderAddsUpToTheTotal_data();
    void largestRemainderAddsUpToTheTotal();
    void labelsSpreadApartWithinBounds_data();
    void labelsSpreadApartWithinBounds();
    void fittedTextStaysOnOneLineInItsBox();

    void iconArrayHasOneIconPerPerCent_data();
    void iconArrayHasOneIconPerPerCent();
    void treePicksOutTheTestPositiveBoxes_data();
    void treePicksOutTheTestPositiveBoxes();
    void treeMakesRoomForALongSentence();
    void whatIfMarkerFollowsTheLogAxis_data();
    void whatIfMarkerFollowsTheLogAxis();
    void nomogramLineRunsThroughTheRatioToCalcsValue_data();
    void nomogramLineRunsThroughTheRatioToCalcsValue();
    void chainedNomogramRunsThroughBothRatios_data();
    void chainedNomogramRunsThroughBothRatios();

    void picturesFollowThePaletteAndPaperIsWhite_data();
    void picturesFollowThePaletteAndPaperIsWhite();
    void withoutDataOnlyTheBackground_data();
    void withoutDataOnlyTheBackground();
    void accessibleAsGraphicsWithTheirNumbers_data();
    void accessibleAsGraphicsWithTheirNumbers();
    void extremesRenderWithoutJunk_data();
    void extremesRenderWithoutJunk();
};

// Runs once, before the first test, so that accessibleAsGraphicsWithTheirNumbers() finds the
// charts' accessibility in place when it queries their interfaces.
void ChartsTest::initTestCase() { InstallChartAccessibility(); }

// The pattern matches any message, so a single Qt warning, such as one from a misused painter,
// fails the test it appears in. Qt Test drops these patterns after each test function, which is
// why this stands in init() and not in initTestCase().
void ChartsTest::init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

void ChartsTest::logScaleMapsBothWaysAndClamps_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("back"); // invert(position)

    QTest::newRow("lowest") << 0.001 << 1.0 << 0.0 << 300.0 << 0.001 << 0.0 << 0.001;
    // Three decades share 300 pixels, 100 for each, so one decade above the lowest value is at
    // 100.
    QTest::newRow("a decade up") << 0.001 << 1.0 << 0.0 << 300.0 << 0.01 << 100.0 << 0.01;
    QTest::newRow("highest") << 0.001 << 1.0 << 0.0 << 300.0 << 1.0 << 300.0 << 1.0;
    // The square root of 0.1 is 10 to the power of -0.5, which is 2.5 decades above 0.001 and so
    // at 250.
    QTest::newRow("between") << 0.001 << 1.0 << 0.0 << 300.0 << std::sqrt(0.1) << 250.0 << std::sqrt(0.1);
    // On the clamped rows the way back does not return the value that went in but the end it was
    // clamped to, hence the separate column.
    QTest::newRow("below, clamped") << 0.001 << 1.0 << 0.0 << 300.0 << 1e-9 << 0.0 << 0.001;
    QTest::newRow("zero, clamped") << 0.001 << 1.0 << 0.0 << 300.0 << 0.0 << 0.0 << 0.001;
    // NaN compares false with everything, so a plain clamp might let it through. The scale has to
    // place it at the low end, like zero.
    QTest::newRow("NaN, clamped") << 0.001 << 1.0 << 0.0 << 300.0 << qQNaN() << 0.0 << 0.001;
    QTest::newRow("above, clamped") << 0.001 << 1.0 << 0.0 << 300.0 << 7.0 << 300.0 << 1.0;
    // The positions run from 300 down to 0, as on a vertical axis whose values grow upwards while
    // y grows downwards. 1 is the middle of the six decades and so at 150.
    QTest::newRow("upwards, middle") << 0.001 << 1000.0 << 300.0 << 0.0 << 1.0 << 150.0 << 1.0;
    QTest::newRow("upwards, top") << 0.001 << 1000.0 << 300.0 << 0.0 << 1000.0 << 0.0 << 1000.0;
}

void ChartsTest::logScaleMapsBothWaysAndClamps()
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
    // The error is taken relative to the value, because an absolute limit that suits 1000 would
    // say little about 0.001.
    QVERIFY2(std::abs(scale.invert(position) / back - 1) < 1e-12, qPrintable(QString::number(scale.invert(position))));
    // Positions beyond the ends give the ends themselves, for a slider.
    QCOMPARE(scale.invert(from - (to - from)), low);
    // Both probes lie a whole axis length beyond their end, whichever way the axis runs. From 300
    // to 0 they are at 600 and at -300.
    QCOMPARE(scale.invert(to + (to - from)), high);
}

void ChartsTest::ticksAreExactLists_data()
{
    QTest::addColumn<QList<double>>("ticks");
    QTest::addColumn<QList<double>>("expected");

    QTest::newRow("prevalence, per cent")
        << ToList(LogTicks(0.1, 99.9)) << QList<double>{0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50};
    // The list in braces holds the leading digits that get a tick in each decade: {1} gives the
    // decades alone, and the default gives 1, 2 and 5. The {2, 5} of a later row gives just what
    // the decades leave out, so major and minor ticks never coincide.
    QTest::newRow("likelihood ratio, decades")
        << ToList(LogTicks(0.001, 1000, {1})) << QList<double>{0.001, 0.01, 0.1, 1, 10, 100, 1000};
    QTest::newRow("likelihood ratio, 1-2-5")
        << ToList(LogTicks(0.001, 1000)) << QList<double>{0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1,
                                                          2,     5,     10,    20,   50,   100,  200, 500, 1000};
    QTest::newRow("minor ticks only") << ToList(LogTicks(0.001, 1000, {2, 5}))
                                      << QList<double>{0.002, 0.005, 0.02, 0.05, 0.2, 0.5, 2, 5, 20, 50, 200, 500};
    // The ends get no tick of their own: 2 lies below 3 and 50 above 40, which leaves 5, 10 and
    // 20.
    QTest::newRow("ends off the ticks") << ToList(LogTicks(3, 40)) << QList<double>{5, 10, 20};
    // Above 50 the ticks mirror those below it, as the distances from 100: 20, 10, 5, 2 and 1 give
    // 80, 90, 95, 98 and 99. Up to 99.9 the series goes on with 0.5, 0.2 and 0.1.
    QTest::newRow("probability, logit axis")
        << ToList(ProbabilityTicks(0.1, 99)) << QList<double>{0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 80, 90, 95, 98, 99};
    QTest::newRow("probability, to 99.9") << ToList(ProbabilityTicks(1, 99.9))
                                          << QList<double>{1, 2, 5, 10, 20, 50, 80, 90, 95, 98, 99, 99.5, 99.8, 99.9};
}

void ChartsTest::ticksAreExactLists()
{
    QFETCH(QList<double>, ticks);
    QFETCH(QList<double>, expected);
    QCOMPARE(ticks, expected);
}

void ChartsTest::largestRemainderAddsUpToTheTotal_data()
{
    QTest::addColumn<QList<double>>("weights");
    QTest::addColumn<QList<int>>("expected");

    // The exact shares are 4.78 and 95.22. Rounded down they make 4 + 95 = 99, and the one left
    // over goes to the larger remainder, 0.78, which gives 5 and 95.
    QTest::newRow("colorectal, 4.78 %") << QList<double>{15, 299} << QList<int>{5, 95};
    QTest::newRow("0.4 %") << QList<double>{0.4, 99.6} << QList<int>{0, 100};
    QTest::newRow("99.6 %") << QList<double>{99.6, 0.4} << QList<int>{100, 0};
    QTest::newRow("fractions") << QList<double>{0.0477707, 0.9522293} << QList<int>{5, 95};
    // Each share is 33.33, so the remainders are equal and the one left over goes to the earliest
    // weight.
    QTest::newRow("tie, first wins") << QList<double>{1, 1, 1} << QList<int>{34, 33, 33};
    // With no weight at all there is nothing to share out, so the counts stay 0 and do not add up
    // to the total.
    QTest::newRow("nothing") << QList<double>{0, 0} << QList<int>{0, 0};
}

void ChartsTest::largestRemainderAddsUpToTheTotal()
{
    QFETCH(QList<double>, weights);
    QFETCH(QList<int>, expected);
    const std::vector<int> counts = LargestRemainder({weights.begin(), weights.end()}, 100);
    QCOMPARE(QList<int>(counts.begin(), counts.end()), expected);
}

void ChartsTest::labelsSpreadApartWithinBounds_data()
{
    QTest::addColumn<QList<double>>("centres"); // each label 10 long, placed from 0 to 100
    QTest::addColumn<QList<double>>("starts");

    QTest::newRow("apart, centred") << QList<double>{20, 50} << QList<double>{15, 45};
    // Centred, the labels would start at 45 and 47 and overlap. The second one moves on to 55,
    // where the first one ends.
    QTest::newRow("close, pushed apart") << QList<double>{50, 52} << QList<double>{45, 55};
    // The labels are placed by their centres, but the starts come back in the order in which the
    // labels went in.
    QTest::newRow("out of order") << QList<double>{52, 50} << QList<double>{55, 45};
    // Centred on 99 the label would reach 104, so it is moved back to start at 90. That pushes the
    // other, centred on 98, down to 80.
    QTest::newRow("at the high end") << QList<double>{99, 98} << QList<double>{90, 80};
    QTest::newRow("at the low end") << QList<double>{1, 2, 3} << QList<double>{0, 10, 20};
}

void ChartsTest::labelsSpreadApartWithinBounds()
{
    QFETCH(QList<double>, centres);
    QFETCH(QList<double>, starts);
    std::vector<chart::Label> labels;
    for (const double centre : centres)
        labels.push_back({centre, QString(), 10});
    const std::vector<qreal> placed = chart::SpreadApart(labels, 0, 100);
    QCOMPARE(QList<double>(placed.begin(), placed.end()), starts);
}

// A box's label shrinks, and is cut short at the least size, but never
// wraps onto a second line that the box would clip: at any width, and with
// the picture scaled to its place in the window. One line's ink is less
// tall than a line of the largest size.
void ChartsTest::fittedTextStaysOnOneLineInItsBox()
{
    const QFont font = chart::Font(11);
    // At the fractional scales a text's width in device pixels need not be its logical width times
    // the scale, so a text that fits by its measure can be a little too wide when drawn.
    for (const qreal scale : {1.0, 0.83, 1.27}) {
        const qreal oneLine = QFontMetricsF(font).height() * scale;
        for (const QString &text : {u"Dann negativ"_s, u"Then negative"_s, u"Primero positivo"_s}) {
            // The small uneven step takes the width through many fractions of a pixel, around 590
            // widths for each text, to meet those where the text only just fits.
            for (qreal width = 20; width <= 120; width += 0.17) {
                // Large enough for the largest scale: the box reaches at most 130 by 50 logical
                // pixels, which at 1.27 is about 165 by 64.
                QImage image(200, 80, QImage::Format_RGB32);
                image.fill(Qt::white);
                {
                    // The block closes the painter, so that the drawing is finished before the
                    // image is read.
                    QPainter painter(&image);
                    painter.scale(scale, scale);
                    painter.setPen(Qt::black);
                    chart::DrawFittedText(painter, QRectF(10, 20, width, 30), text, font);
                }
                // Both start beyond the opposite edge, so the first dark pixel found sets both of
                // them.
                int top = image.height();
                int bottom = -1;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        if (qGray(image.pixel(x, y)) < 160) {
                            top = std::min(top, y);
                            bottom = std::max(bottom, y);
                        }
                    }
                }
                if (bottom - top + 1 > oneLine)
                    QFAIL(qPrintable(u"“%1” at %2 px wide, scaled by %3: %4 px of ink, more than a line"_s.arg(text)
                                         .arg(width)
                                         .arg(scale)
                                         .arg(bottom - top + 1)));
            }
        }
    }
}

void ChartsTest::iconArrayHasOneIconPerPerCent_data()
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
void ChartsTest::iconArrayHasOneIconPerPerCent()
{
    QFETCH(calc::EntryTexts, texts);
    QFETCH(qreal, ratio);
    QFETCH(int, withDisorder);
    const auto measures = calc::ComputeMeasures(texts);
    QVERIFY(measures);
    IconArray icons;
    icons.setFrequencies(measures->frequencies);
    const QImage image = Render(icons, {420, 300}, ratio);
    // The least area of an icon grows with the square of the ratio: 20 pixels at ratio 1 and 80 at
    // ratio 2.
    const int minPixels = qRound(20 * ratio * ratio);
    // The 1 added is the legend's icon. When everyone has the disorder, 101 areas of this colour
    // are expected and just the legend's one of the other.
    QCOMPARE(CountBlobs(image, chart::kDisorder, minPixels), withDisorder + 1);
    QCOMPARE(CountBlobs(image, chart::kNoDisorder, minPixels), 100 - withDisorder + 1);
}

void ChartsTest::treePicksOutTheTestPositiveBoxes_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

// The leaves are, left to right: disorder and test positive, disorder and
// test negative, no disorder and test positive, no disorder and test negative.
void ChartsTest::treePicksOutTheTestPositiveBoxes()
{
    QFETCH(qreal, ratio);
    const auto measures = calc::ComputeMeasures(kColorectal);
    QVERIFY(measures);
    FrequencyTree tree;
    tree.setFrequencies(measures->frequencies);
    const QImage image = Render(tree, {420, 300}, ratio);
    int highlighted[4] = {};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Near(image.pixel(x, y), chart::ColorsOf(tree.palette()).highlightFill) ||
                Near(image.pixel(x, y), chart::kHighlight))
                ++highlighted[4 * x / image.width()];
        }
    }
    // The highlighted strips need more than 1,800 logical pixels of colour, which a thick border
    // alone could hardly supply: the fill has to be there too.
    const int boxArea = qRound(60 * 30 * ratio * ratio);
    QVERIFY2(highlighted[0] > boxArea && highlighted[2] > boxArea,
             qPrintable(u"%1 %2"_s.arg(highlighted[0]).arg(highlighted[2])));
    QCOMPARE(highlighted[1], 0);
    QCOMPARE(highlighted[3], 0);
}

// The sentence under a tree, as a translation may write it: at great length.
class LongTreeSentence : public QTranslator {
public:
    // The base class counts as empty while no translation file is loaded. This one makes its text
    // in code, so it has to say that it is not.
    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means that there is no translation here, so Qt goes on to other
        // translators and at last to the source text. Only the one sentence becomes longer.
        if (qstrcmp(context, "Wording") != 0 || !QByteArray(source).startsWith("Of the %1 people positive on both"))
            return {};
        // The source text comes first and keeps its place markers, so the numbers are filled in as
        // they are in any translation.
        return QString::fromUtf8(source) + u" This is said again in other words, and then once more, so that "
                                           u"the sentence under the tree takes five lines or so at the width "
                                           u"of the picture, as a wordy translation of it could."_s;
    }
};

// The tree leaves the sentence all the lines it takes, below its boxes.
void ChartsTest::treeMakesRoomForALongSentence()
{
    // The translator lives on the stack. If a QVERIFY below returns early, its destructor takes it
    // out of the application again.
    LongTreeSentence translator;
    QCoreApplication::installTranslator(&translator);
    const auto measures = calc::ComputeMeasures(kColorectal);
    const calc::SecondTestReading second = calc::ReadSecondTest({"90", "50", "10", "950"});
    QVERIFY(measures && second.test);
    FrequencyTree tree;
    // The frequencies are those after two tests, since the sentence that the translator lengthens
    // is about people positive on both. 0.003 is the prevalence in the counts themselves, 30 of
    // 10,000.
    tree.setFrequencies(calc::CombineTests(*measures, *second.test, 0.003).frequencies);
    const QImage image = Render(tree, {420, 300}, 1);
    // Removed only after rendering, so that the long sentence is in force while the tree is laid
    // out and painted, but not in later tests.
    QCoreApplication::removeTranslator(&translator);

    // The boxes' borders are in colour, the sentence in grey to black: the
    // sentence's ink below the last box, when it is neither cut nor drawn
    // over the boxes, is the height of all its lines.
    const auto rowHas = [&image](int y, const std::function<bool(const QColor &)> &test) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(QColor::fromRgb(image.pixel(x, y))))
                return true;
        }
        return false;
    };
    // Saturation runs from 0 to 255 and is 0 for any grey, so the sentence's antialiased pixels do
    // not pass for a box.
    const auto coloured = [](const QColor &pixel) { return pixel.hsvSaturation() > 120; };
    const auto dark = [](const QColor &pixel) { return pixel.value() < 100; };
    // Searches upwards from the bottom edge, so the first coloured row met is the lower border of
    // the lowest box.
    int boxesBottom = image.height() - 1;
    while (boxesBottom > 0 && !rowHas(boxesBottom, coloured))
        --boxesBottom;
    int sentenceTop = boxesBottom + 1;
    while (sentenceTop < image.height() && !rowHas(sentenceTop, dark))
        ++sentenceTop;
    int sentenceBottom = image.height() - 1;
    while (sentenceBottom > sentenceTop && !rowHas(sentenceBottom, dark))
        --sentenceBottom;
    const qreal lineSpacing = QFontMetricsF(chart::Font(12)).lineSpacing();
    // More than three line spacings of ink takes at least four lines. Without any ink below the
    // boxes the top ends at the image's height and the bottom just above it, a difference of -1,
    // which fails as well.
    QVERIFY2(sentenceBottom - sentenceTop > 3 * lineSpacing,
             qPrintable(u"below the boxes, %1 px of the sentence"_s.arg(sentenceBottom - sentenceTop)));
}

void ChartsTest::whatIfMarkerFollowsTheLogAxis_data()
{
    QTest::addColumn<calc::EntryTexts>("texts");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("counts") << kColorectal << 1.0;
    QTest::newRow("percentages, ratio 2") << kClinic << 2.0;
}

// From 1 % to 10 % is a decade, from 10 % to 50 % log10(5) of one.
void ChartsTest::whatIfMarkerFollowsTheLogAxis()
{
    QFETCH(calc::EntryTexts, texts);
    QFETCH(qreal, ratio);
    const auto measures = calc::ComputeMeasures(texts);
    QVERIFY(measures);
    PrevalenceCurves curves;
    curves.setMeasures(*measures);
    // Before a "what if" prevalence is set the line must be missing. This also shows that nothing
    // else in the curves has its colour, which would shift the mean columns measured below.
    QCOMPARE(WhatIfColumn(Render(curves, {420, 300}, ratio)), -1.0);

    double columns[3] = {};
    const double prevalences[3] = {0.01, 0.1, 0.5};
    for (int i = 0; i < 3; ++i) {
        curves.setWhatIf(prevalences[i], QString::number(100 * prevalences[i]));
        columns[i] = WhatIfColumn(Render(curves, {420, 300}, ratio));
    }
    QVERIFY(columns[0] > 0);
    QVERIFY(columns[0] < columns[1] && columns[1] < columns[2]);
    const double decade = columns[1] - columns[0];
    // Only the quotient of two distances counts, so neither the plot's margins nor the pixel ratio
    // matter. If a decade took 100 columns, 10 % to 50 % should take 69.9. The 0.03 allows for
    // columns being whole pixels.
    QVERIFY2(std::abs((columns[2] - columns[1]) / decade - std::log10(5.0)) < 0.03,
             qPrintable(u"%1 %2 %3"_s.arg(columns[0]).arg(columns[1]).arg(columns[2])));
}

void ChartsTest::nomogramLineRunsThroughTheRatioToCalcsValue_data()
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
void ChartsTest::nomogramLineRunsThroughTheRatioToCalcsValue()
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
    // The right-hand scale shows the probability of having the disorder. After a negative result
    // that is 1 - NPV, because the NPV is the probability of not having it.
    for (const auto &[row, postTest] : {std::pair{calc::Row::PositiveLikelihoodRatio, *values.ppv},
                                        std::pair{calc::Row::NegativeLikelihoodRatio, 1 - *values.npv}}) {
        const calc::Measure *lr = measures->find(row);
        QVERIFY(lr && lr->value);
        // The ratio scale stands halfway between the outer two, so a straight line crosses it at
        // the mean of its end heights. For the clinic, odds of 1/9 times the ratio 10 give 10/9, a
        // probability of 0.526.
        const double crossing = (scale.preTestY(prevalence) + scale.postTestY(postTest)) / 2;
        QVERIFY2(std::abs(crossing - scale.ratioY(*lr->value)) < 1e-9, qPrintable(QString::number(int(row))));
    }

    FaganNomogram nomogram;
    nomogram.setMeasures(*measures);
    nomogram.setPrevalence(prevalence);
    const QImage image = Render(nomogram, {420, 300}, ratio);
    // Wide enough for the line's paler, blended edge pixels, while greys, with red and blue alike,
    // are left out.
    const auto vermillion = [](QRgb pixel) { return qRed(pixel) > 150 && qRed(pixel) - qBlue(pixel) > 100; };
    const double lr = *measures->find(calc::Row::PositiveLikelihoodRatio)->value;
    QVERIFY(ColorNear(image, {layout.ratioX, scale.ratioY(lr)}, vermillion, qRound(2 * ratio)));
    // Probes one pixel to the left of the scale, where the line arrives, so that the scale's own
    // stroke does not cover it.
    QVERIFY(ColorNear(image, {layout.postTestX - 1, scale.postTestY(*values.ppv)}, vermillion, qRound(2 * ratio)));
    // Twelve pixels further down the colour must be gone. Otherwise a coloured scale would pass
    // for the end of the line.
    QVERIFY(!ColorNear(image, {layout.postTestX - 1, scale.postTestY(*values.ppv) + 12}, vermillion, 0));
}

void ChartsTest::picturesFollowThePaletteAndPaperIsWhite_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"tree", "icons", "curves", "nomogram", "chained"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// On a dark desktop a picture is dark with light text, the hues unchanged;
// on paper it is black on white whatever the desktop.
void ChartsTest::picturesFollowThePaletteAndPaperIsWhite()
{
    QFETCH(QString, kind);
    const std::unique_ptr<Chart> chart = MakeChart(kind, calc::ComputeMeasures(kColorectal));
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    chart->setPalette(dark);

    const auto count = [](const QImage &image, const QColor &color) {
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                pixels += Near(image.pixel(x, y), color, 12) ? 1 : 0;
        }
        return pixels;
    };
    const QImage screen = Render(*chart, {420, 300}, 1);
    QCOMPARE(QColor(screen.pixel(0, 0)), QColor(0x20, 0x20, 0x20));
    QVERIFY(count(screen, QColor(0xF0, 0xF0, 0xF0)) > 50); // text
    // The light text is 0xF0, 15 away from white in each channel and so outside the tolerance of
    // 12. Only real white counts here, as a background that ignored the palette would leave it.
    QCOMPARE(count(screen, Qt::white), 0);
    // Either colour will do, since not every picture need use both of them.
    QVERIFY(count(screen, chart::kDisorder) > 20 || count(screen, chart::kHighlight) > 20);

    QImage paper(420, 300, QImage::Format_ARGB32_Premultiplied);
    paper.fill(Qt::magenta);
    {
        QPainter painter(&paper);
        // The paper colours are passed in while the dark palette is still set on the chart, so
        // they have to win over it.
        chart->render(painter, QRectF(0, 0, 420, 300), chart::Paper());
    }
    QCOMPARE(QColor(paper.pixel(0, 0)), QColor(Qt::white));
    // The corner opposite the first, to show that the white background reaches across the whole
    // target and covers the magenta.
    QCOMPARE(QColor(paper.pixel(419, 299)), QColor(Qt::white));
    QVERIFY(count(paper, Qt::black) > 50);
    QVERIFY(count(paper, Qt::white) > 420 * 300 / 2);
}

void ChartsTest::chainedNomogramRunsThroughBothRatios_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

// Two steps: from the pre-test probability through the first test's ratio to
// calc's probability after it, then on from there through the second test's
// ratios to calc's values after both; the second step runs the other way up.
void ChartsTest::chainedNomogramRunsThroughBothRatios()
{
    QFETCH(qreal, ratio);
    const auto first = calc::ComputeMeasures(kColorectal);
    const calc::SecondTestReading second = calc::ReadSecondTest({"90", "50", "10", "950"});
    QVERIFY(first && second.test);
    const calc::TwoTests tests = calc::CombineTests(*first, *second.test, 0.05);
    // The odds 0.05/0.95 times 16.7 come to about 0.88, a probability of 0.47. The first step ends
    // at this value and the second step starts from it.
    const double afterFirst = *calc::PredictiveValuesAt(*first, 0.05).ppv;
    const auto layout = ChainedNomogram::layout(QRectF(0, 0, 420, 300));
    const FaganScale &scale = layout.scale;
    const double ratio1 = *first->find(calc::Row::PositiveLikelihoodRatio)->value;
    QVERIFY(std::abs((scale.preTestY(0.05) + scale.postTestY(afterFirst)) / 2 - scale.ratioY(ratio1)) < 1e-9);
    // The second step starts at the height where the first one ended and ends on a scale that runs
    // like the pre-test one, so the ratios between them lie the other way up. 18 is 0.9/0.05, from
    // the counts read above.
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
    // The expected text has a no-break space before the per cent sign. An ordinary space there
    // would look the same in the failure message and still not match.
    QVERIFY2(nomogram.description().startsWith(u"Fagan nomogram of two tests: from a pre-test probability of 5\u00a0%, "
                                               u"a positive first result (likelihood ratio 16.7) gives"_s),
             qPrintable(nomogram.description()));
}

void ChartsTest::withoutDataOnlyTheBackground_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"tree", "icons", "curves", "nomogram", "chained"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void ChartsTest::withoutDataOnlyTheBackground()
{
    QFETCH(QString, kind);
    const std::unique_ptr<Chart> chart = MakeChart(kind, std::nullopt);
    const QImage image = Render(*chart, {420, 300}, 1);
    for (int y = 0; y < image.height(); ++y) {
        // An exact comparison of all the pixels, unlike the tolerant ones elsewhere, so even a
        // faint trace of an axis or a label fails.
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(QColor(image.pixel(x, y)), chart::ColorsOf(chart->palette()).background);
    }
    QVERIFY(chart->description().contains(u"nothing to show"_s));
}

void ChartsTest::accessibleAsGraphicsWithTheirNumbers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<calc::EntryTexts>("texts");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("numbers");

    QTest::newRow("tree") << u"tree"_s << kColorectal << u"Frequency tree"_s
                          << QStringList{u"all the people: 10,000"_s, u"with the disorder: 30, and without it: 9,970"_s,
                                         u"Without it, test positive: 299, test negative: 9,671."_s,
                                         u"Of the 314 people who test positive (thick orange boxes), 15 have the "
                                         u"disorder: 4.78\u00a0%."_s};
    QTest::newRow("tree, clinic") << u"tree"_s << kClinic << u"Frequency tree"_s
                                  << QStringList{
                                         u"all the people: 1,000"_s, u"with the disorder: 100"_s,
                                         u"Of the 171 people who test positive (thick orange boxes), 90 have the "
                                         u"disorder: 52.6\u00a0%."_s};
    // One person of two, for the singular: the sentence must say "1 has" where the other rows say
    // "have".
    QTest::newRow("tree, one of each") << u"tree"_s << calc::EntryTexts{.tp = "1", .fp = "1", .fn = "1", .tn = "1"}
                                       << u"Frequency tree"_s
                                       << QStringList{u"Of the 2 people who test positive (thick orange boxes), 1 "
                                                      u"has the disorder: 50.0\u00a0%."_s};
    QTest::newRow("icons") << u"icons"_s << kColorectal << u"Icon array"_s
                           << QStringList{u"314 people who test positive"_s, u"5 have the disorder, 95 do not"_s,
                                          u"4.78\u00a0%"_s};
    QTest::newRow("icons, below 1 %") << u"icons"_s
                                      << calc::EntryTexts{.tp = "9999", .fp = "1", .fn = "1", .tn = "9999"}
                                      << u"Icon array"_s
                                      << QStringList{u"99 have the disorder, 1 does not"_s,
                                                     u"A share below 1\u00a0% is shown as one icon."_s,
                                                     u"99.990\u00a0%"_s};
    // At 10 % the odds 1/9 times the ratio 16.7 give 1.85, a probability of 64.9 %. The counts
    // allow confidence intervals, which this row expects. In the clinic's row, from percentages,
    // the sentence ends right after the NPV.
    QTest::newRow("curves") << u"curves"_s << kColorectal << u"Predictive values across prevalence"_s
                            << QStringList{
                                   u"confidence bands"_s,
                                   u"prevalence 0.300\u00a0%, PPV 4.78\u00a0%, NPV 99.85\u00a0%"_s,
                                   u"What if the prevalence were 10\u00a0%: PPV 64.9\u00a0% (95\u00a0% interval"_s};
    QTest::newRow("curves, clinic") << u"curves"_s << kClinic << u"Predictive values across prevalence"_s
                                    << QStringList{u"prevalence 10.0\u00a0%, PPV 52.6\u00a0%"_s,
                                                   u"PPV 52.6\u00a0%, NPV 98.8\u00a0%."_s};
    // The value after a negative result is 1 - NPV: 15 of the 9,686 people who test negative have
    // the disorder, which is 0.155 %.
    QTest::newRow("nomogram") << u"nomogram"_s << kColorectal << u"Fagan nomogram"_s
                              << QStringList{u"pre-test probability of 0.300\u00a0%"_s,
                                             u"a positive result, likelihood ratio 16.7, gives 4.78\u00a0%"_s,
                                             u"a negative result, likelihood ratio 0.515, gives 0.155\u00a0%"_s};
}

void ChartsTest::accessibleAsGraphicsWithTheirNumbers()
{
    QFETCH(QString, kind);
    QFETCH(calc::EntryTexts, texts);
    QFETCH(QString, name);
    QFETCH(QStringList, numbers);
    const std::unique_ptr<Chart> chart = MakeChart(kind, calc::ComputeMeasures(texts));
    // Qt keeps and owns the interface, so it is not deleted here, and it must not be used once the
    // chart is gone.
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(chart.get());
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::Graphic);
    QCOMPARE(item->text(QAccessible::Name), name);
    const QString description = item->text(QAccessible::Description);
    // The screen reader's text is the chart's own description, so the numbers checked below hold
    // for both.
    QCOMPARE(description, chart->description());
    for (const QString &number : numbers)
        QVERIFY2(description.contains(number), qPrintable(description));
}

void ChartsTest::extremesRenderWithoutJunk_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<calc::EntryTexts>("texts");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("says"); // in the description of the tree and the nomogram

    const calc::EntryTexts ppvNearZero{.tp = "1", .fp = Huge(), .fn = "1", .tn = "1"};
    const calc::EntryTexts everyoneHasIt{.pre = "100", .dt = "50", .t = "10"};
    // Everyone without the disorder tests positive, so the specificity is 0 and the negative
    // likelihood ratio, 0.1/0, has no value.
    const calc::EntryTexts noNegativeRatio{.pre = "10", .dt = "90", .t = "100"};
    // The ratio is 0.5 divided by about 1e-600, some 5e599, far beyond the largest double of about
    // 1.8e308.
    const calc::EntryTexts ratioTooLarge{.tp = "1", .fp = Tiny(), .fn = "1", .tn = Huge()};
    // The four counts add up to 1e12, more than a 32-bit integer holds.
    const calc::EntryTexts trillion{
        .tp = "100000000000", .fp = "200000000000", .fn = "100000000000", .tn = "600000000000"};
    const calc::EntryTexts notWhole{.pre = "0.0001", .dt = "33.3", .t = "0.7"};
    for (const char *kind : {"tree", "icons", "curves", "nomogram", "chained"}) {
        const QString k = QString::fromLatin1(kind);
        const bool nomogram = k == u"nomogram";
        // Puts the kind in front of the name, as in "tree, 10x10", so that row names stay distinct
        // across the kinds.
        const auto row = [kind](const char *name) -> QTestData & { return QTest::addRow("%s, %s", kind, name); };
        row("10x10") << k << kColorectal << QSize(10, 10) << u""_s;
        row("1x300") << k << kClinic << QSize(1, 300) << u""_s;
        row("PPV near 0") << k << ppvNearZero << QSize(420, 300)
                          << (nomogram ? u"gives <0.000000001\u00a0%, off the scales, so no line is drawn"_s : u""_s);
        row("PPV 100 %") << k << everyoneHasIt << QSize(420, 300)
                         << (nomogram ? u"pre-test probability of 100\u00a0%"_s : u""_s);
        row("LR- not defined") << k << noNegativeRatio << QSize(420, 300)
                               << (nomogram ? u"for a negative result the likelihood ratio is not defined"_s : u""_s);
        row("LR+ too large") << k << ratioTooLarge << QSize(420, 300)
                             << (nomogram ? u"Too large to write as a number"_s : u""_s);
        row("1e12 people") << k << trillion << QSize(420, 300)
                           << (k == u"tree" ? u"all the people: 1,000,000,000,000"_s : u""_s);
        row("not whole") << k << notWhole << QSize(800, 300) << u""_s;
    }
}

void ChartsTest::extremesRenderWithoutJunk()
{
    QFETCH(QString, kind);
    QFETCH(calc::EntryTexts, texts);
    QFETCH(QSize, size);
    QFETCH(QString, says);
    const auto measures = calc::ComputeMeasures(texts);
    QVERIFY(measures);
    const std::unique_ptr<Chart> chart = MakeChart(kind, measures);
    for (const qreal ratio : {1.0, 2.0}) {
        // The whole target is painted, the background at least.
        const QImage image = Render(*chart, size, ratio);
        // With a minimum of 1, a single pixel left in the magenta fill fails, also at ratio 2 and
        // in a picture one pixel wide.
        QCOMPARE(CountBlobs(image, Qt::magenta, 1), 0);
    }
    const QString description = chart->description();
    // Looks for numbers that went wrong, as not-a-number, infinity or minus zero. It matches
    // inside words too, so a description that used a word such as "information" would fail here.
    QVERIFY2(!description.contains(QRegularExpression(u"nan|inf|-0\\b"_s, QRegularExpression::CaseInsensitiveOption)),
             qPrintable(description));
    QVERIFY2(description.contains(says), qPrintable(description));
}

// The moc include after this is needed because the Q_OBJECT class is defined in a source file and
// not in a header. It must come after the class, which the generated code refers to.
QUORVANE_TEST_MAIN(ChartsTest)
#include "charts_tests.moc"
