/*
 * Draws the people who test positive as a square grid of icons, split into those with the disorder
 * and those without. setFrequencies stores the result and rounds the split to whole icons;
 * paintChart and description both read that stored count, so picture and text agree. Both also
 * test for a missing result or no positives before using the numbers.
 */
#include "iconarray.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// The cell size in paintChart divides the height by kColumns too, so kIcons must stay kColumns
// squared. The texts also state 1 % per icon, which holds only for 100.
constexpr int kIcons = 100;
constexpr int kColumns = 10;

// A figure with a round head in a cell: one connected shape.
void DrawPerson(QPainter &painter, const QRectF &cell)
{
    // The head spans 0.09 to 0.45 of the cell and the body starts at 0.42, and this overlap joins
    // them.
    const qreal s = cell.width();
    painter.setPen(Qt::NoPen);
    painter.setBrush(chart::kDisorder);
    painter.drawEllipse(QPointF(cell.center().x(), cell.top() + 0.27 * s), 0.18 * s, 0.18 * s);
    painter.drawRoundedRect(QRectF(cell.center().x() - 0.3 * s, cell.top() + 0.42 * s, 0.6 * s, 0.5 * s), 0.22 * s,
                            0.22 * s);
}

void DrawSquare(QPainter &painter, const QRectF &cell)
{
    const qreal s = cell.width();
    painter.setPen(Qt::NoPen);
    painter.setBrush(chart::kNoDisorder);
    painter.drawRect(QRectF(cell.left() + 0.17 * s, cell.top() + 0.17 * s, 0.66 * s, 0.66 * s));
}

} // namespace

// Rounds each share down, then gives the units left over to the largest fractions, so the counts
// add up to total. Weights 0.166 and 0.834 with total 100 give 16 and 83, one short; 0.6 beats
// 0.4, so the result is 17 and 83.
std::vector<int> LargestRemainder(const std::vector<double> &weights, int total)
{
    std::vector<int> counts(weights.size(), 0);
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    // The negated test also catches a NaN sum. Empty or all-zero weights end here too, with counts
    // that are all zero rather than adding up to total.
    if (!(sum > 0) || !std::isfinite(sum))
        return counts;
    std::vector<double> remainders(weights.size());
    int given = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double exact = weights[i] / sum * total;
        counts[i] = static_cast<int>(std::floor(exact));
        remainders[i] = exact - counts[i];
        given += counts[i];
    }
    std::vector<std::size_t> order(weights.size());
    std::iota(order.begin(), order.end(), 0);
    // Being stable, the sort lets the earlier weight win a tie: 0.125 and 0.875 of 100 become 13
    // and 87.
    std::stable_sort(order.begin(), order.end(),
                     [&remainders](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    for (std::size_t k = 0; given < total && k < order.size(); ++k, ++given)
        ++counts[order[k]];
    return counts;
}

IconArray::IconArray(QWidget *parent) : Chart(u"Icon array"_s, parent) {}

void IconArray::setFrequencies(const calc::Frequencies &frequencies)
{
    m_frequencies = frequencies;
    // Element 0 is the share with the disorder; the other icons are always taken as kIcons minus
    // it.
    m_withDisorder =
        std::isfinite(frequencies.ppv) ? LargestRemainder({frequencies.ppv, 1 - frequencies.ppv}, kIcons)[0] : 0;
    changed();
}

QString IconArray::description() const
{
    if (!m_frequencies)
        return u"Icon array: nothing to show until there is a result."_s;
    if (!(m_frequencies->testPositive > 0) || !std::isfinite(m_frequencies->ppv))
        return u"Icon array: nobody tests positive."_s;
    const auto icons = [](int count, const QString &one, const QString &many) {
        return QString::number(count) + u' ' + (count == 1 ? one : many);
    };
    // The percentage comes from ppv itself, not from the rounded icon count. A percent sign
    // without a digit after it is no placeholder and stays in the text.
    return u"Icon array of the %1 people who test positive, as 100 icons of 1 % each: %2 for those with the disorder "
           u"and %3 for those without it. The positive predictive value is %4 %."_s.arg(
               QString::fromStdString(calc::FormatCount(m_frequencies->testPositive)),
               icons(m_withDisorder, u"round figure"_s, u"round figures"_s),
               icons(kIcons - m_withDisorder, u"square"_s, u"squares"_s), chart::Percent(m_frequencies->ppv));
}

void IconArray::paintChart(QPainter &painter, const QRectF &area) const
{
    if (!m_frequencies || !(m_frequencies->testPositive > 0) || !std::isfinite(m_frequencies->ppv))
        return;
    const qreal margin = 8;
    const qreal titleHeight = 22;
    chart::DrawFittedText(painter,
                          QRectF(area.left() + margin, area.top() + margin, area.width() - 2 * margin, titleHeight),
                          u"The %1 people who test positive, as 100 icons"_s.arg(
                              QString::fromStdString(calc::FormatCount(m_frequencies->testPositive))),
                          chart::Font(12, true), Qt::AlignLeft | Qt::AlignVCenter);

    const qreal top = area.top() + margin + titleHeight + 4;
    // The tighter of height and width decides, and 0.56 leaves room for the legend. An area of 400
    // by 300 allows 25.8 by height but 22.4 by width, so cells are 22.4.
    const qreal cell = std::min((area.bottom() - margin - top) / kColumns, area.width() * 0.56 / kColumns);
    for (int i = 0; i < kIcons; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        const QRectF rect(area.left() + margin + column * cell, top + row * cell, cell, cell);
        // Icons fill row by row, people first: with 17 of them, the last is at row 1, column 6,
        // counted from zero.
        if (i < m_withDisorder)
            DrawPerson(painter, rect);
        else
            DrawSquare(painter, rect);
    }

    // The legend, right of the grid.
    const qreal left = area.left() + margin + kColumns * cell + 12;
    const qreal textLeft = left + cell + 6;
    const qreal textWidth = area.right() - margin - textLeft;
    // Pen and font are set on every call because DrawPerson and DrawSquare leave the painter
    // without a pen, which would make the text invisible.
    const auto legendText = [&](qreal y, const QString &text) {
        painter.setPen(chart::kText);
        painter.setFont(chart::Font(12));
        painter.drawText(QRectF(textLeft, y, textWidth, 3 * cell), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         text);
    };
    DrawPerson(painter, QRectF(left, top, cell, cell));
    legendText(top + 2, u"%1 %2 the disorder"_s.arg(QString::number(m_withDisorder),
                                                    m_withDisorder == 1 ? u"has"_s : u"have"_s));
    DrawSquare(painter, QRectF(left, top + 2.5 * cell, cell, cell));
    legendText(top + 2.5 * cell + 2, u"%1 %2 not"_s.arg(QString::number(kIcons - m_withDisorder),
                                                        kIcons - m_withDisorder == 1 ? u"does"_s : u"do"_s));
    legendText(top + 5 * cell, u"Each icon is 1 % of them. The positive predictive value is %1 %."_s.arg(
                                   chart::Percent(m_frequencies->ppv)));
}
