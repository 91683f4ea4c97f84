// What every kind of the Details window's pictures has in common: the
// desktop's palette on screen and black on white on paper, only the
// background without data, what screen readers get from them, and extreme
// cases rendered without junk.

#include "chainednomogram.h"
#include "chartsfixture.h"
#include "fagannomogram.h"
#include "frequencytree.h"
#include "guitest.h"
#include "iconarray.h"
#include "prevalencecurves.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Counts as texts, kept for the whole run since entry texts only view them.
std::string_view Tiny() // 1e-300
{
    // Static because an entry text is only a view: a local string would be gone before
    // ComputeMeasures reads it. With 299 zeros after the point the 1 stands in the 300th decimal
    // place, tiny yet still an ordinary double.
    static const std::string text = "0." + std::string(299, '0') + "1";
    return text;
}

std::string_view Huge() // 1e300
{
    // A 1 and 300 zeros, still below the largest double of about 1.8e308, so overflow comes from
    // calculating with the number and not from reading it.
    static const std::string text = "1" + std::string(300, '0');
    return text;
}

// The picture of a kind, with the measures' data set as the Details window sets it.
std::unique_ptr<Chart> MakeChart(const QString &kind, const std::optional<calc::Measures> &measures)
{
    // Kinds are told apart by these exact words, and whatever matches none of the four ends as the
    // Fagan nomogram below. A misspelt kind in a data row would therefore test the nomogram
    // without any complaint.
    if (kind == u"tree") {
        auto tree = std::make_unique<FrequencyTree>();
        // Without measures the setter is not called at all, so the picture stays as constructed,
        // which is the state withoutDataOnlyTheBackground examines.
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
            // The probability and its text are handed over separately and must agree: 0.1 is the
            // 10 % that the description of the curves is later expected to name.
            curves->setWhatIf(calc::Known(0.1), u"10"_s);
        }
        return curves;
    }
    if (kind == u"chained") {
        auto chained = std::make_unique<ChainedNomogram>();
        // These texts must stay readable as a second test, because second.test is dereferenced
        // below without a check.
        const calc::SecondTestReading second = calc::ReadSecondTest({"90", "50", "10", "950"});
        if (measures)
            chained->setTests(*measures, *second.test, calc::CombineTests(*measures, *second.test, 0.1), u"10"_s);
        return chained;
    }
    auto nomogram = std::make_unique<FaganNomogram>();
    if (measures)
        nomogram->setMeasures(*measures);
    return nomogram;
}

} // namespace

// Qt Test runs the private slots as tests and feeds each from the slot of the same name ending in
// _data. The fixture's initTestCase() and init() are protected slots, found by name and not run as
// tests of their own. Most of the tests build their picture with MakeChart(), so a new kind needs
// a branch there and a row in the data functions.
class ChartsTest : public ChartsFixture {
    Q_OBJECT

private slots:
    void picturesFollowThePaletteAndPaperIsWhite_data();
    void picturesFollowThePaletteAndPaperIsWhite();
    void withoutDataOnlyTheBackground_data();
    void withoutDataOnlyTheBackground();
    void accessibleAsGraphicsWithTheirNumbers_data();
    void accessibleAsGraphicsWithTheirNumbers();
    void extremesRenderWithoutJunk_data();
    void extremesRenderWithoutJunk();
};

void ChartsTest::picturesFollowThePaletteAndPaperIsWhite_data()
{
    // The column's name and type must match the QFETCH in the test, which looks it up by name at
    // run time.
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
    // Neither colour is pure black or white, so the screen's colours can be told from those of
    // paper. The text's 0xF0 is 240, 15 short of white's 255 and thus outside the tolerance of 12
    // used below: light text is not counted as white.
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    chart->setPalette(dark);

    // Counts the pixels within 12 of the colour in each channel, which takes in slightly blended
    // edges of thin strokes and letters.
    const auto count = [](const QImage &image, const QColor &color) {
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                pixels += Near(image.pixel(x, y), color, 12) ? 1 : 0;
        }
        return pixels;
    };
    // At a ratio of 1 the image has exactly 420 by 300 pixels, so pixel coordinates and the
    // picture's coordinates are the same.
    const QImage screen = Render(*chart, {420, 300}, 1);
    QCOMPARE(QColor(screen.pixel(0, 0)), QColor(0x20, 0x20, 0x20));
    QVERIFY(count(screen, QColor(0xF0, 0xF0, 0xF0)) > 50); // text
    // A single white pixel here would mean that a part of the picture ignores the palette, such as
    // a box filled with a fixed white.
    QCOMPARE(count(screen, Qt::white), 0);
    // Either hue will do, since the same check serves five different kinds of picture. They are
    // compared with the constants themselves, so a hue adapted to the dark palette would fail.
    QVERIFY(count(screen, chart::kDisorder) > 20 || count(screen, chart::kHighlight) > 20);

    // Painted by hand and not with Render(), which passes no colours. The chart still has its dark
    // palette, so black and white can come only from chart::Paper(). Magenta shows where nothing
    // was painted.
    QImage paper(420, 300, QImage::Format_ARGB32_Premultiplied);
    paper.fill(Qt::magenta);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&paper);
        chart->render(painter, QRectF(0, 0, 420, 300), chart::Paper());
    }
    QCOMPARE(QColor(paper.pixel(0, 0)), QColor(Qt::white));
    // The last pixel of the last row: together with the first it shows that the background reaches
    // opposite corners.
    QCOMPARE(QColor(paper.pixel(419, 299)), QColor(Qt::white));
    QVERIFY(count(paper, Qt::black) > 50);
    // More than 63,000 of the 126,000 pixels must be white, so the page stays mainly blank paper.
    QVERIFY(count(paper, Qt::white) > 420 * 300 / 2);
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
    // Drawn on magenta, so a picture that returned early without painting its background would
    // fail as well as one that drew axes or text.
    const QImage image = Render(*chart, {420, 300}, 1);
    for (int y = 0; y < image.height(); ++y) {
        // The expected colour comes from the chart's own palette, so the test does not depend on
        // the desktop it runs on. The first differing pixel ends the test function.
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
    // Pieces of the description that must all appear, written as the reader gets them: thousands
    // separators, no-break spaces before the percent sign, and rounding.
    QTest::addColumn<QStringList>("numbers");

    // From the counts 15, 299, 15 and 9671: 15 + 15 = 30 with the disorder, 299 + 9671 = 9,970
    // without, 15 + 299 = 314 positive, and 15 / 314 = 4.78 %.
    QTest::newRow("tree") << u"tree"_s << kColorectal << u"Frequency tree"_s
                          << QStringList{u"all the people: 10,000"_s, u"with the disorder: 30, and without it: 9,970"_s,
                                         u"Without it, test positive: 299, test negative: 9,671."_s,
                                         u"Of the 314 people who test positive (thick orange boxes), 15 have the "
                                         u"disorder: 4.78\u00a0%."_s};
    // Entered as percentages, shown as people: of 1,000, 10 % or 100 have the disorder and 90 of
    // them test positive; 9 % of the other 900 are 81. That makes 171 positive, and 90 / 171 =
    // 52.6 %.
    QTest::newRow("tree, clinic") << u"tree"_s << kClinic << u"Frequency tree"_s
                                  << QStringList{
                                         u"all the people: 1,000"_s, u"with the disorder: 100"_s,
                                         u"Of the 171 people who test positive (thick orange boxes), 90 have the "
                                         u"disorder: 52.6\u00a0%."_s};
    // A single person takes the singular, "1 has".
    QTest::newRow("tree, one of each") << u"tree"_s << calc::EntryTexts{.tp = "1", .fp = "1", .fn = "1", .tn = "1"}
                                       << u"Frequency tree"_s
                                       << QStringList{u"Of the 2 people who test positive (thick orange boxes), 1 "
                                                      u"has the disorder: 50.0\u00a0%."_s};
    // A hundred icons stand for the 314 people who test positive, so 4.78 % is rounded to 5 icons
    // while the text keeps the exact share.
    QTest::newRow("icons") << u"icons"_s << kColorectal << u"Icon array"_s
                           << QStringList{u"314 people who test positive"_s, u"5 have the disorder, 95 do not"_s,
                                          u"4.78\u00a0%"_s};
    // 9999 / 10000 is 99.99 %, which plain rounding would draw as 100 icons to 0. The one person
    // without the disorder still gets an icon, leaving 99 for the others.
    QTest::newRow("icons, below 1 %") << u"icons"_s
                                      << calc::EntryTexts{.tp = "9999", .fp = "1", .fn = "1", .tn = "9999"}
                                      << u"Icon array"_s
                                      << QStringList{u"99 have the disorder, 1 does not"_s,
                                                     u"A share below 1\u00a0% is shown as one icon."_s,
                                                     u"99.990\u00a0%"_s};
    // The last text needs the 10 % what-if from MakeChart(): sensitivity 0.5 and a false positive
    // rate of 299 / 9970 = 0.03 give 0.05 / (0.05 + 0.027) = 64.9 %.
    QTest::newRow("curves") << u"curves"_s << kColorectal << u"Predictive values across prevalence"_s
                            << QStringList{
                                   u"confidence bands"_s,
                                   u"prevalence 0.300\u00a0%, PPV 4.78\u00a0%, NPV 99.85\u00a0%"_s,
                                   u"What if the prevalence were 10\u00a0%: PPV 64.9\u00a0% (95\u00a0% interval"_s};
    QTest::newRow("curves, clinic") << u"curves"_s << kClinic << u"Predictive values across prevalence"_s
                                    << QStringList{u"prevalence 10.0\u00a0%, PPV 52.6\u00a0%"_s,
                                                   u"PPV 52.6\u00a0%, NPV 98.8\u00a0%."_s};
    // The ratios are 0.5 / 0.02999 = 16.7 and 0.5 / 0.97 = 0.515; after a negative result 15 of
    // 9,686 people have the disorder, 0.155 %.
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
    // Qt returns null for an object without an interface, and the interface stays Qt's to delete.
    // Its role and texts depend on InstallChartAccessibility(), which the fixture calls before the
    // first test.
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(chart.get());
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::Graphic);
    QCOMPARE(item->text(QAccessible::Name), name);
    const QString description = item->text(QAccessible::Description);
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

    // PPV is 1 / (1 + 1e300), about 1e-300: above zero, but far below what a scale or a fixed
    // number of decimals can show.
    const calc::EntryTexts ppvNearZero{.tp = "1", .fp = Huge(), .fn = "1", .tn = "1"};
    // With a prevalence of 100 % nobody is without the disorder, so a positive result cannot be a
    // false one.
    const calc::EntryTexts everyoneHasIt{.pre = "100", .dt = "50", .t = "10"};
    // Everyone without the disorder tests positive, so specificity is 0 and the negative
    // likelihood ratio would be 0.1 / 0.
    const calc::EntryTexts noNegativeRatio{.pre = "10", .dt = "90", .t = "100"};
    // The false positive rate is about 1e-300 / 1e300 = 1e-600, which a double holds only as 0;
    // the true ratio, 5e599, is beyond its largest value.
    const calc::EntryTexts ratioTooLarge{.tp = "1", .fp = Tiny(), .fn = "1", .tn = Huge()};
    // The four counts add up to 1e12, more than a 32-bit integer holds.
    const calc::EntryTexts trillion{
        .tp = "100000000000", .fp = "200000000000", .fn = "100000000000", .tn = "600000000000"};
    // Percentages that do not come out in whole people: one in a million has the disorder, and
    // 33.3 % of that one is a third of a person.
    const calc::EntryTexts notWhole{.pre = "0.0001", .dt = "33.3", .t = "0.7"};
    for (const char *kind : {"tree", "icons", "curves", "nomogram", "chained"}) {
        const QString k = QString::fromLatin1(kind);
        const bool nomogram = k == u"nomogram";
        // The tag joins kind and case, as in "tree, 10x10". The name goes in as an argument and
        // not as the format, so the percent sign in "PPV 100 %" is harmless.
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
    // Checked first because MakeChart() accepts missing measures: the rows would then draw an
    // empty picture and look free of junk without testing anything.
    QVERIFY(measures);
    const std::unique_ptr<Chart> chart = MakeChart(kind, measures);
    for (const qreal ratio : {1.0, 2.0}) {
        // The whole target is painted, the background at least.
        const QImage image = Render(*chart, size, ratio);
        // A minimum of one pixel: a single spot left magenta fails, at the edges too, where
        // rounding at a ratio of 2 could leave a gap.
        QCOMPARE(CountBlobs(image, Qt::magenta, 1), 0);
    }
    const QString description = chart->description();
    // Matched anywhere and in either case, so a description cannot contain even an ordinary word
    // with "nan" or "inf" in it, such as "information". The last part catches a negative zero
    // written with a hyphen.
    QVERIFY2(!description.contains(QRegularExpression(u"nan|inf|-0\\b"_s, QRegularExpression::CaseInsensitiveOption)),
             qPrintable(description));
    QVERIFY2(description.contains(says), qPrintable(description));
}

QUORVANE_TEST_MAIN(ChartsTest)
#include "charts_tests.moc"
