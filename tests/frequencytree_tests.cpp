// The frequency tree, rendered and probed pixel by pixel: the boxes of the
// people who test positive picked out, and room for a long sentence.

#include "chartsfixture.h"
#include "frequencytree.h"
#include "guitest.h"

#include <QImage>
#include <QTest>
#include <QTranslator>

#include <functional>

using namespace Qt::StringLiterals;

class FrequencyTreeTest : public ChartsFixture {
    Q_OBJECT

private slots:
    void treePicksOutTheTestPositiveBoxes_data();
    void treePicksOutTheTestPositiveBoxes();
    void treeMakesRoomForALongSentence();
};

// The sentence under a tree, as a translation may write it: at great length.
class LongTreeSentence : public QTranslator {
public:
    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "Wording") != 0 || !QByteArray(source).startsWith("Of the %1 people positive on both"))
            return {};
        return QString::fromUtf8(source) + u" This is said again in other words, and then once more, so that "
                                           u"the sentence under the tree takes five lines or so at the width "
                                           u"of the picture, as a wordy translation of it could."_s;
    }
};

void FrequencyTreeTest::treePicksOutTheTestPositiveBoxes_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

// The leaves are, left to right: disorder and test positive, disorder and
// test negative, no disorder and test positive, no disorder and test negative.
void FrequencyTreeTest::treePicksOutTheTestPositiveBoxes()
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
    const int boxArea = qRound(60 * 30 * ratio * ratio);
    QVERIFY2(highlighted[0] > boxArea && highlighted[2] > boxArea,
             qPrintable(u"%1 %2"_s.arg(highlighted[0]).arg(highlighted[2])));
    QCOMPARE(highlighted[1], 0);
    QCOMPARE(highlighted[3], 0);
}

// The tree leaves the sentence all the lines it takes, below its boxes.
void FrequencyTreeTest::treeMakesRoomForALongSentence()
{
    LongTreeSentence translator;
    QCoreApplication::installTranslator(&translator);
    const auto measures = calc::ComputeMeasures(kColorectal);
    const calc::SecondTestReading second = calc::ReadSecondTest({"90", "50", "10", "950"});
    QVERIFY(measures && second.test);
    FrequencyTree tree;
    tree.setFrequencies(calc::CombineTests(*measures, *second.test, 0.003).frequencies);
    const QImage image = Render(tree, {420, 300}, 1);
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
    const auto coloured = [](const QColor &pixel) { return pixel.hsvSaturation() > 120; };
    const auto dark = [](const QColor &pixel) { return pixel.value() < 100; };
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
    QVERIFY2(sentenceBottom - sentenceTop > 3 * lineSpacing,
             qPrintable(u"below the boxes, %1 px of the sentence"_s.arg(sentenceBottom - sentenceTop)));
}

QUORVANE_TEST_MAIN(FrequencyTreeTest)
#include "frequencytree_tests.moc"
