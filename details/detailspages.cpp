/*
 * Collects blocks in call order, each a height paired with a closure that draws it at a given top,
 * then sums the heights or paints the blocks downwards. Heights are fixed when a block is added,
 * so page breaks are decided before a block is drawn. Charts are kept as bare pointers and must
 * outlive the painting.
 */
#include "detailspages.h"

#include "chartstyle.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include <memory>

namespace {

constexpr qreal kGap = 14;

qreal ChartHeight(qreal width) { return width * chart::kLogicalSize.height() / chart::kLogicalSize.width(); }

} // namespace

void DetailsPages::addText(const QString &html)
{
    // Shared because std::function needs a copyable closure and a QTextDocument cannot be copied;
    // the closure keeps the document alive.
    auto document = std::make_shared<QTextDocument>();
    document->setHtml(html);
    document->setTextWidth(kWidth);
    m_blocks.append({document->size().height(), [document](QPainter &painter, qreal top) {
                         painter.save();
                         painter.translate(0, top);
                         document->drawContents(&painter);
                         painter.restore();
                     }});
}

void DetailsPages::addChart(const Chart *chart, qreal widthShare)
{
    const qreal width = kWidth * widthShare;
    // A share of 0.5 gives a width of 350, centred from 175, with kGap left empty below.
    m_blocks.append({ChartHeight(width) + kGap, [chart, width](QPainter &painter, qreal top) {
                         chart->render(painter, QRectF((kWidth - width) / 2, top, width, ChartHeight(width)));
                     }});
}

void DetailsPages::addCharts(const Chart *left, const Chart *right)
{
    const qreal width = (kWidth - kGap) / 2;
    m_blocks.append({ChartHeight(width) + kGap, [left, right, width](QPainter &painter, qreal top) {
                         left->render(painter, QRectF(0, top, width, ChartHeight(width)));
                         right->render(painter, QRectF(kWidth - width, top, width, ChartHeight(width)));
                     }});
}

qreal DetailsPages::height() const
{
    qreal total = 0;
    for (const Block &block : m_blocks)
        total += block.height;
    return total;
}

void DetailsPages::paint(QPainter &painter, QPagedPaintDevice *pages) const
{
    const QRect page = painter.viewport();
    // A viewport 1400 wide gives a scale of 2, so 2000 high becomes 1000 logical units, comparable
    // with block heights.
    const qreal scale = page.width() / kWidth;
    const qreal pageHeight = page.height() / scale;
    painter.scale(scale, scale);

    qreal top = 0;
    for (const Block &block : m_blocks) {
        // Without top > 0, a first block taller than the page would leave a blank page before it.
        if (pages && top > 0 && top + block.height > pageHeight) {
            pages->newPage();
            top = 0;
        }
        block.paint(painter, top);
        top += block.height;
    }
}
