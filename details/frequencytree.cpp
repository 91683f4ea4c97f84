/*
 * Draws a population split in two steps, by disorder and then by test result, as three rows of
 * boxes joined by lines, with a sentence below giving the share of positives who have the
 * disorder. The frequencies set last feed both the picture and the spoken description, and both
 * take their closing sentence from the same method, so they agree. Until frequencies are set,
 * nothing is painted and the description says so.
 */
#include "frequencytree.h"

#include "figuretext.h"
#include "wording.h"

#include <QPainter>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Chooses a box's colours, not its place in the tree: false negatives share Disorder with their
// parent box, true negatives share NoDisorder with theirs, and both test-positive leaves are
// Positive.
enum class Kind { Population, Disorder, NoDisorder, Positive };

struct Box {
    QString label;
    double count;
    Kind kind;
};

void DrawBox(QPainter &painter, const QRectF &rect, const Box &box, const chart::Colors &colors)
{
    const bool positive = box.kind == Kind::Positive;
    const QColor border = box.kind == Kind::Population   ? colors.muted
                          : box.kind == Kind::NoDisorder ? chart::kNoDisorder
                          : box.kind == Kind::Disorder   ? chart::kDisorder
                                                         : chart::kHighlight;
    const qreal width = positive ? 3 : 1.5;
    painter.setPen(chart::Pen(border, width));
    painter.setBrush(positive ? colors.highlightFill : colors.background);
    // The pen is centred on the outline, so the rectangle shrinks by half the pen's width to keep
    // the border inside it: 1.5 on each side for the thick border of 3.
    painter.drawRoundedRect(rect.adjusted(width / 2, width / 2, -width / 2, -width / 2), 4, 4);

    painter.setPen(colors.text);
    const QRectF inner = rect.adjusted(5, 3, -5, -3);
    // The label takes the upper half and the count the lower, each fitted to its own half.
    const qreal half = inner.height() / 2;
    chart::DrawFittedText(painter, QRectF(inner.left(), inner.top(), inner.width(), half), box.label, chart::Font(11));
    chart::DrawFittedText(painter, QRectF(inner.left(), inner.top() + half, inner.width(), half),
                          FigureText::count(box.count), chart::Font(13, true));
}

} // namespace

FrequencyTree::FrequencyTree(QWidget *parent) : Chart(tr("Frequency tree"), parent) {}

void FrequencyTree::setFrequencies(const calc::Frequencies &frequencies)
{
    m_frequencies = frequencies;
    changed();
}

// "Of the 314 people who test positive (thick orange boxes), 15 have the disorder: 4.78 %."
QString FrequencyTree::ppvSentence() const
{
    // Needs frequencies to be set; both callers return early when there are none.
    const calc::Frequencies &f = *m_frequencies;
    // Written as a negated comparison so that a NaN count is caught as well as zero, before a
    // share of nobody could be put into words.
    if (!(f.testPositive > 0) || !std::isfinite(f.ppv))
        return tr("Nobody tests positive.");
    //: %1 is "314 people who test positive", %2 "15 have the disorder", %3 "4.78 %".
    return tr("Of the %1 (thick orange boxes), %2: %3.")
        .arg(Wording::peopleWhoTestPositive(f.testPositive), Wording::haveTheDisorder(f.truePositive),
             FigureText::withPercentSign(FigureText::fraction(f.ppv)));
}

QString FrequencyTree::description() const
{
    if (!m_frequencies)
        return tr("Frequency tree: nothing to show until there is a result.");
    const calc::Frequencies &f = *m_frequencies;
    // All eight texts go into one arg() call, which replaces them in a single pass, so a percent
    // sign within the closing sentence is not taken for a placeholder.
    const auto count = [](double people) { return FigureText::count(people); };
    //: The boxes of the tree, top to bottom, left to right; %1 to %7 are numbers of people, %8 the sentence
    //: under the tree.
    return tr("Frequency tree. At the top, all the people: %1. Below them, with the disorder: %2, and without it: %3. "
              "With the disorder, test positive: %4, test negative: %5. Without it, test positive: %6, test "
              "negative: %7. %8")
        .arg(count(f.population), count(f.withDisorder), count(f.withoutDisorder), count(f.truePositive),
             count(f.falseNegative), count(f.falsePositive), count(f.trueNegative), ppvSentence());
}

void FrequencyTree::paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const
{
    if (!m_frequencies)
        return;
    const calc::Frequencies &f = *m_frequencies;
    const qreal margin = 8;
    const qreal sentenceHeight = 46; // two lines and a gap above them
    const qreal boxHeight = 40;
    const QRectF tree = area.adjusted(margin, margin, -margin, -margin - sentenceHeight);
    // Spreads three rows so that the last ends at the tree's bottom: a height of 240 gives a step
    // of 100, with tops at 0, 100 and 200 and the last box ending at 240.
    const qreal rowStep = (tree.height() - boxHeight) / 2;
    const auto boxAt = [&](int row, qreal centreFraction, qreal width) {
        return QRectF(tree.left() + centreFraction * tree.width() - width / 2, tree.top() + row * rowStep, width,
                      boxHeight);
    };

    // A quarter of the width less 8 leaves a gap of 8 between neighbours and 4 at each end: in a
    // width of 400, leaves are 92 wide and the first two span 4 to 96 and 104 to 196.
    const qreal leafWidth = tree.width() / 4 - 8;
    const QRectF root = boxAt(0, 0.5, tree.width() * 0.34);
    const std::array<QRectF, 2> parts = {boxAt(1, 0.25, tree.width() * 0.4), boxAt(1, 0.75, tree.width() * 0.4)};
    const std::array<QRectF, 4> leaves = {boxAt(2, 0.125, leafWidth), boxAt(2, 0.375, leafWidth),
                                          boxAt(2, 0.625, leafWidth), boxAt(2, 0.875, leafWidth)};

    // Lines come before the boxes, so that the borders are painted over their ends.
    painter.setPen(chart::Pen(colors.muted, 1.5));
    for (int i = 0; i < 2; ++i) {
        painter.drawLine(QPointF(root.center().x(), root.bottom()), QPointF(parts[i].center().x(), parts[i].top()));
        for (int j = 0; j < 2; ++j) {
            // Part i owns leaves 2i and 2i + 1, the positive one first: the part without the
            // disorder, i = 1, joins leaves 2 and 3.
            const QRectF &leaf = leaves[2 * i + j];
            painter.drawLine(QPointF(parts[i].center().x(), parts[i].bottom()), QPointF(leaf.center().x(), leaf.top()));
        }
    }

    DrawBox(painter, root, {tr("People"), f.population, Kind::Population}, colors);
    DrawBox(painter, parts[0], {tr("Disorder"), f.withDisorder, Kind::Disorder}, colors);
    DrawBox(painter, parts[1], {tr("No disorder"), f.withoutDisorder, Kind::NoDisorder}, colors);
    DrawBox(painter, leaves[0], {tr("Test positive"), f.truePositive, Kind::Positive}, colors);
    DrawBox(painter, leaves[1], {tr("Test negative"), f.falseNegative, Kind::Disorder}, colors);
    DrawBox(painter, leaves[2], {tr("Test positive"), f.falsePositive, Kind::Positive}, colors);
    DrawBox(painter, leaves[3], {tr("Test negative"), f.trueNegative, Kind::NoDisorder}, colors);

    painter.setPen(colors.text);
    painter.setFont(chart::Font(12));
    // The tree ends 54 above the area's bottom and the text runs from 40 to 4 above it, which
    // leaves 14 clear between them.
    chart::DrawWrappedText(painter, QRectF(area.left() + margin, area.bottom() - 40, area.width() - 2 * margin, 36),
                           ppvSentence(), Qt::AlignCenter);
}
