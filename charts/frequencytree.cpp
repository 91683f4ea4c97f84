/*
 * Draws a tree of boxes with numbers of people, for one test or for two in a row, above a sentence
 * that sums it up. Each setFrequencies() replaces the list of nodes, the sentence and the spoken
 * description together and then calls changed(), so the three stay in step. paintChart() does not
 * know which tree it has: it takes the rows from the nodes' levels and the connecting lines from
 * their parent indexes.
 */
#include "frequencytree.h"

#include "figuretext.h"
#include "wording.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using Kind = FrequencyTree::Node::Kind;

namespace {

void DrawBox(QPainter &painter, const QRectF &rect, const FrequencyTree::Node &node, const chart::Colors &colors)
{
    const bool positive = node.kind == Kind::Positive;
    // The last branch is left for the positive boxes, which also get a thicker border and a fill,
    // so that they do not depend on hue alone.
    const QColor border = node.kind == Kind::Population   ? colors.muted
                          : node.kind == Kind::NoDisorder ? chart::kNoDisorder
                          : node.kind == Kind::Disorder   ? chart::kDisorder
                                                          : chart::kHighlight;
    const qreal width = positive ? 3 : 1.5;
    painter.setPen(chart::Pen(border, width));
    painter.setBrush(positive ? colors.highlightFill : colors.background);
    // A pen straddles its path, so the path is moved in by half the width, 1.5 for a positive box,
    // to keep the border inside the rectangle.
    painter.drawRoundedRect(rect.adjusted(width / 2, width / 2, -width / 2, -width / 2), 4, 4);

    painter.setPen(colors.text);
    const QRectF inner = rect.adjusted(4, 3, -4, -3);
    // A box 40 high leaves 34 inside, 17 for the label and 17 for the count. The two are fitted
    // separately, so a long label does not shrink the number.
    const qreal half = inner.height() / 2;
    chart::DrawFittedText(painter, QRectF(inner.left(), inner.top(), inner.width(), half), node.label, chart::Font(11));
    chart::DrawFittedText(painter, QRectF(inner.left(), inner.top() + half, inner.width(), half),
                          FigureText::count(node.count), chart::Font(13, true));
}

QString Count(double count) { return FigureText::count(count); }

} // namespace

FrequencyTree::FrequencyTree(QWidget *parent) : Chart(tr("Frequency tree"), parent) {}

void FrequencyTree::setFrequencies(const calc::Frequencies &f)
{
    // The first two numbers are centre and width as shares of the tree's width, then come the row
    // and the parent's index in this list, -1 for the top box. Inserting or moving a node means
    // renumbering the parents. Neighbours must not overlap: 0.125 with a width of 0.23 ends at
    // 0.24, and the next box begins at 0.26.
    m_nodes = {
        {0.5, 0.34, 0, -1, tr("People"), f.population, Kind::Population},
        {0.25, 0.4, 1, 0, tr("Disorder"), f.withDisorder, Kind::Disorder},
        {0.75, 0.4, 1, 0, tr("No disorder"), f.withoutDisorder, Kind::NoDisorder},
        {0.125, 0.23, 2, 1, tr("Test positive"), f.truePositive, Kind::Positive},
        {0.375, 0.23, 2, 1, tr("Test negative"), f.falseNegative, Kind::Disorder},
        {0.625, 0.23, 2, 2, tr("Test positive"), f.falsePositive, Kind::Positive},
        {0.875, 0.23, 2, 2, tr("Test negative"), f.trueNegative, Kind::NoDisorder},
    };
    // Set before the description, which ends with it.
    m_sentence = Wording::treeSentence(f);
    //: The boxes of the tree, top to bottom, left to right; %1 to %7 are numbers of people, %8 the sentence
    //: under the tree.
    m_description =
        tr("Frequency tree. At the top, all the people: %1. Below them, with the disorder: %2, and "
           "without it: %3. With the disorder, test positive: %4, test negative: %5. Without it, test "
           "positive: %6, test negative: %7. %8")
            .arg(Count(f.population), Count(f.withDisorder), Count(f.withoutDisorder), Count(f.truePositive),
                 Count(f.falseNegative), Count(f.falsePositive), Count(f.trueNegative), m_sentence);
    changed();
}

void FrequencyTree::setFrequencies(const calc::TwoTestFrequencies &f)
{
    // The negative counts are what the positive ones leave: of 100 with the disorder and 90 first
    // positive, 10 are first negative.
    const double firstNegative = f.withDisorder - f.firstPositive;
    const double falseFirstNegative = f.withoutDisorder - f.falseFirstPositive;
    // Just the two first-positive boxes, indexes 3 and 5, have children, as the others get no
    // second test here. A first positive keeps its branch's colour; the highlight is kept for
    // those positive twice.
    m_nodes = {
        {0.5, 0.34, 0, -1, tr("People"), f.population, Kind::Population},
        {0.25, 0.4, 1, 0, tr("Disorder"), f.withDisorder, Kind::Disorder},
        {0.75, 0.4, 1, 0, tr("No disorder"), f.withoutDisorder, Kind::NoDisorder},
        {0.175, 0.22, 2, 1, tr("First positive"), f.firstPositive, Kind::Disorder},
        {0.4, 0.18, 2, 1, tr("First negative"), firstNegative, Kind::Disorder},
        {0.625, 0.22, 2, 2, tr("First positive"), f.falseFirstPositive, Kind::NoDisorder},
        {0.86, 0.18, 2, 2, tr("First negative"), falseFirstNegative, Kind::NoDisorder},
        {0.09, 0.17, 3, 3, tr("Then positive"), f.bothPositive, Kind::Positive},
        {0.265, 0.17, 3, 3, tr("Then negative"), f.firstPositive - f.bothPositive, Kind::Disorder},
        {0.54, 0.17, 3, 5, tr("Then positive"), f.falseBothPositive, Kind::Positive},
        {0.715, 0.17, 3, 5, tr("Then negative"), f.falseFirstPositive - f.falseBothPositive, Kind::NoDisorder},
    };
    // The first arg() call below fills the nine lowest placeholders and the second the remaining
    // three, so the arguments must stay in the order of the numbers. The sentence goes in last,
    // and nothing in it is substituted again.
    m_sentence = Wording::treeSentence(f);
    //: The boxes of the tree of two tests; %1 to %11 are numbers of people, %12 the sentence under the tree.
    m_description =
        tr("Frequency tree of two tests. At the top, all the people: %1. Below them, with the disorder: "
           "%2, and without it: %3. With the disorder, first test positive: %4, negative: %5; of those "
           "positive, second test positive: %6, negative: %7. Without the disorder, first test positive: "
           "%8, negative: %9; of those positive, second test positive: %10, negative: %11. %12")
            .arg(Count(f.population), Count(f.withDisorder), Count(f.withoutDisorder), Count(f.firstPositive),
                 Count(firstNegative), Count(f.bothPositive), Count(f.firstPositive - f.bothPositive),
                 Count(f.falseFirstPositive), Count(falseFirstNegative))
            .arg(Count(f.falseBothPositive), Count(f.falseFirstPositive - f.falseBothPositive), m_sentence);
    changed();
}

void FrequencyTree::clear()
{
    // An empty list is the sign for having nothing to show, which description() and paintChart()
    // both test.
    m_nodes.clear();
    m_sentence.clear();
    m_description.clear();
    changed();
}

QString FrequencyTree::description() const
{
    return m_nodes.empty() ? tr("Frequency tree: nothing to show until there is a result.") : m_description;
}

void FrequencyTree::paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const
{
    // Also protects the search for the deepest level, whose result is dereferenced and needs at
    // least one node.
    if (m_nodes.empty())
        return;
    const qreal margin = 8;
    const qreal boxHeight = 40;
    // The sentence takes the lines it needs, two at the least, and the tree the rest.
    painter.setFont(chart::Font(12));
    const qreal sentenceWidth = area.width() - 2 * margin;
    // Measured with the font set just above and at the width used for drawing, so the height
    // matches the wrapped text.
    const qreal sentenceHeight =
        std::max<qreal>(36, QFontMetricsF(painter.font(), painter.device())
                                .boundingRect(QRectF(0, 0, sentenceWidth, area.height()), Qt::TextWordWrap, m_sentence)
                                .height());
    const QRectF sentence(area.left() + margin, area.bottom() - 4 - sentenceHeight, sentenceWidth, sentenceHeight);
    // Moves the bottom edge to 14 above the sentence. In an area of 420 by 300 with a sentence 36
    // high, the sentence starts at 260 and the tree runs from 8 to 246.
    const QRectF tree = area.adjusted(margin, margin, -margin, sentence.top() - 14 - area.bottom());
    const int levels = std::max_element(m_nodes.begin(), m_nodes.end(), [](const Node &a, const Node &b) {
                           return a.level < b.level;
                       })->level;
    // The box height is taken off first, so that the lowest row ends at the tree's bottom: 238 -
    // 40 over two steps is 99, over three 66. The max avoids dividing by zero for a lone top box.
    const qreal rowStep = (tree.height() - boxHeight) / std::max(levels, 1);
    std::vector<QRectF> boxes;
    // One box per node in the same order, so that a parent index works in both lists.
    for (const Node &node : m_nodes) {
        const qreal width = node.width * tree.width();
        boxes.emplace_back(tree.left() + node.centre * tree.width() - width / 2, tree.top() + node.level * rowStep,
                           width, boxHeight);
    }

    // Lines go first and the boxes over them. They run from the middle of the parent's lower edge
    // to the middle of the child's upper edge.
    painter.setPen(chart::Pen(colors.muted, 1.5));
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        // Must come before the index is made unsigned, where -1 would turn into a huge number.
        if (m_nodes[i].parent < 0)
            continue;
        const QRectF &parent = boxes[std::size_t(m_nodes[i].parent)];
        painter.drawLine(QPointF(parent.center().x(), parent.bottom()), QPointF(boxes[i].center().x(), boxes[i].top()));
    }
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
        DrawBox(painter, boxes[i], m_nodes[i], colors);

    // DrawBox() leaves its own pen and font on the painter. The font must be the one the sentence
    // was measured with, and DrawWrappedText() reads it from the painter.
    painter.setPen(colors.text);
    painter.setFont(chart::Font(12));
    chart::DrawWrappedText(painter, sentence, m_sentence, Qt::AlignCenter);
}
