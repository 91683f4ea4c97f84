/*
 * Turns the positive predictive value into a count of icons out of 100 and paints them as a grid
 * with a legend. setFrequencies does the rounding once and stores the result; the painting and the
 * description both read that stored count, so they give the same numbers. title and scaleText read
 * the optional frequencies without a check, so showsPeople has to be true before either is called.
 * LargestRemainder is a free function that shares no state with the class.
 */
#include "iconarray.h"

#include "figuretext.h"
#include "wording.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

constexpr int kIcons = 100;
constexpr int kColumns = 10;

// A figure with a round head in a cell: one connected shape.
void DrawPerson(QPainter &painter, const QRectF &cell)
{
    // Sizes are shares of the cell's width. The head reaches from 0.09 to 0.45 and the body starts
    // at 0.42, so the two overlap and join; without a pen no outline shows where they meet.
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
    // 0.17 + 0.66 + 0.17 = 1: an equal gap on each side keeps neighbouring squares apart.
    painter.drawRect(QRectF(cell.left() + 0.17 * s, cell.top() + 0.17 * s, 0.66 * s, 0.66 * s));
}

} // namespace

std::vector<int> LargestRemainder(const std::vector<double> &weights, int total)
{
    std::vector<int> counts(weights.size(), 0);
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    // Written as a negation so that a NaN sum also ends here, before the division and the
    // conversion to int.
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
    std::stable_sort(order.begin(), order.end(),
                     [&remainders](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    // {0.29, 0.71} of 100: 0.29 * 100 comes out just under 29 in binary, so the floors are 28 and
    // 71. The one unit left goes to the remainder of almost 1, giving 29 and 71.
    for (std::size_t k = 0; given < total && k < order.size(); ++k, ++given)
        ++counts[order[k]];
    return counts;
}

IconArray::IconArray(QWidget *parent) : Chart(tr("Icon array"), parent) {}

// Each icon is one per cent; a share that is not nothing, or not everyone,
// keeps at least one icon, so that no share below 1 % reads as none.
void IconArray::setFrequencies(const calc::Frequencies &frequencies)
{
    m_frequencies = frequencies;
    const double ppv = frequencies.ppv;
    const int rounded = std::isfinite(ppv) ? LargestRemainder({ppv, 1 - ppv}, kIcons)[0] : 0;
    // 0.004 rounds to 0 icons and is raised to 1; 0.996 rounds to 100 and is lowered to 99, which
    // leaves one square. Exactly 0 and 1 keep 0 and 100. With NaN both comparisons are false, so
    // the limits are 0 and 100 and the count stays 0.
    m_withDisorder = std::clamp(rounded, ppv > 0 ? 1 : 0, ppv < 1 ? kIcons - 1 : kIcons);
    // True only when the clamp moved the count: 0.007 rounds to one icon by itself and leaves this
    // false.
    m_oneIconForLess = m_withDisorder != rounded;
    changed();
}

bool IconArray::showsPeople() const
{
    // The optional is tested first because the other two conditions dereference it.
    return m_frequencies && m_frequencies->testPositive > 0 && std::isfinite(m_frequencies->ppv);
}

QString IconArray::title() const
{
    if (m_frequencies->testPositive == 1)
        return tr("The one person who tests positive, as 100 icons");
    // The number passed to tr picks the plural form; the figure itself goes in through %1, as
    // FigureText writes it.
    return tr("The %1 people who test positive, as 100 icons", nullptr, Wording::agreement(m_frequencies->testPositive))
        .arg(FigureText::count(m_frequencies->testPositive));
}

QString IconArray::withDisorderText() const { return tr("%n have the disorder", nullptr, m_withDisorder); }

// Derived rather than stored, so that the two counts add up to 100.
QString IconArray::withoutDisorderText() const { return tr("%n do not", nullptr, kIcons - m_withDisorder); }

QString IconArray::scaleText() const
{
    QString text = tr("Each icon is 1\u00a0% of them.");
    if (m_oneIconForLess)
        text += u' ' + tr("A share below 1\u00a0% is shown as one icon.");
    //: %1 is a percentage, "4.78 %".
    return text + u' ' + tr("The positive predictive value is %1.").arg(FigureText::percentage(m_frequencies->ppv));
}

QString IconArray::description() const
{
    if (!m_frequencies)
        return tr("Icon array: nothing to show until there is a result.");
    if (!showsPeople())
        return tr("Icon array: nobody tests positive.");
    //: %1 is "The 314 people who test positive, as 100 icons", %2 "5 have the disorder", %3 "95 do not".
    return tr("Icon array. %1: round figures for those with the disorder, squares for those without it. %2, %3. %4")
        .arg(title(), withDisorderText(), withoutDisorderText(), scaleText());
}

void IconArray::paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const
{
    if (!showsPeople())
        return;
    const qreal margin = 8;
    const qreal titleHeight = 22;
    chart::DrawFittedText(painter,
                          QRectF(area.left() + margin, area.top() + margin, area.width() - 2 * margin, titleHeight),
                          title(), chart::Font(12, true), Qt::AlignLeft | Qt::AlignVCenter);

    const qreal top = area.top() + margin + titleHeight + 4;
    // The tighter of height and width decides. In an area of 400 by 300, the height allows (300 -
    // 8 - 34) / 10 = 25.8 and the width 22.4, so cells are 22.4 wide and the rest of the width is
    // left to the legend.
    const qreal cell = std::min((area.bottom() - margin - top) / kColumns, area.width() * 0.56 / kColumns);
    for (int i = 0; i < kIcons; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        const QRectF rect(area.left() + margin + column * cell, top + row * cell, cell, cell);
        // Icons fill row by row from the top left: 25 with the disorder take two full rows and
        // half of the third.
        if (i < m_withDisorder)
            DrawPerson(painter, rect);
        else
            DrawSquare(painter, rect);
    }

    // The legend, right of the grid.
    const qreal left = area.left() + margin + kColumns * cell + 12;
    const qreal textLeft = left + cell + 6;
    const qreal textWidth = area.right() - margin - textLeft;
    const auto legendText = [&](qreal y, const QString &text, qreal lines = 3) {
        painter.setPen(colors.text);
        painter.setFont(chart::Font(12));
        painter.drawText(QRectF(textLeft, y, textWidth, lines * cell), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         text);
    };
    DrawPerson(painter, QRectF(left, top, cell, cell));
    legendText(top + 2, withDisorderText());
    DrawSquare(painter, QRectF(left, top + 2.5 * cell, cell, cell));
    legendText(top + 2.5 * cell + 2, withoutDisorderText());
    // Five cells down and five cells high, so this box ends level with the grid's bottom edge.
    legendText(top + 5 * cell, scaleText(), 5);
}
