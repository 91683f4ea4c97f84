/*
 * Stacks text blocks and chart pairs down a fixed logical width, then draws them on a paged device
 * or into one picture. Adding a block stores its full-size height with a function that draws it
 * into a given rectangle. Both outputs call layout() first and hand the result to paintBlocks(),
 * which matches rectangles to blocks by index, so layout() must return exactly one entry per
 * block, in the order added.
 */
#include "reportpages.h"

#include "chartstyle.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include <cmath>
#include <memory>

namespace {

constexpr qreal kGap = 14;
constexpr qreal kFooter = 24;

qreal ChartHeight(qreal width) { return width * chart::kLogicalSize.height() / chart::kLogicalSize.width(); }

} // namespace

void ReportPages::addText(const QString &html)
{
    // Shared because std::function must be copyable and the document has to live as long as the
    // block. The width is set before the height is read, since wrapping decides the height.
    auto document = std::make_shared<QTextDocument>();
    document->setHtml(html);
    document->setTextWidth(kWidth);
    m_blocks.append({document->size().height(), false, [document](QPainter &painter, const QRectF &rect) {
                         painter.save();
                         painter.translate(rect.topLeft());
                         document->drawContents(&painter);
                         painter.restore();
                     }});
}

void ReportPages::addCharts(const Chart *left, const Chart *right)
{
    const qreal width = (kWidth - kGap) / 2;
    // Only the pointers are kept, so both charts must outlive the last painting. The extra kGap
    // leaves space below the pair.
    m_blocks.append({ChartHeight(width) + kGap, true, [left, right](QPainter &painter, const QRectF &rect) {
                         // Taken from the rectangle, which may be shrunk: 525 across gives charts
                         // (525 - 14) / 2 = 255.5 wide.
                         const qreal width = (rect.width() - kGap) / 2;
                         const qreal height = ChartHeight(width);
                         if (!right) {
                             left->render(painter, QRectF(rect.center().x() - width / 2, rect.top(), width, height),
                                          chart::Paper());
                             return;
                         }
                         left->render(painter, QRectF(rect.left(), rect.top(), width, height), chart::Paper());
                         right->render(painter, QRectF(rect.right() - width, rect.top(), width, height),
                                       chart::Paper());
                     }});
}

QList<ReportPages::Placed> ReportPages::layout(qreal pageHeight) const
{
    QList<Placed> placed;
    int page = 0;
    qreal top = 0;
    for (const Block &block : m_blocks) {
        qreal scale = 1;
        // A block at the top of a page never moves on, which would leave an empty page. With
        // pageHeight 1000 and top 800, a pair 250 high has fits = 0.8 and stays, 560 wide from x =
        // 70. The infinite kOnePage never breaks.
        if (top > 0 && top + block.height > pageHeight) {
            const qreal fits = (pageHeight - top) / block.height;
            if (block.shrinks && fits >= kSmallestScale) {
                scale = fits;
            } else {
                ++page;
                top = 0;
            }
        }
        // A block taller than a page is drawn smaller, to fit one.
        scale = std::min(scale, pageHeight / block.height);
        const qreal width = kWidth * (block.shrinks ? scale : 1);
        placed.append({page, QRectF((kWidth - width) / 2, top, width, block.height * scale), block.shrinks});
        top += block.height * scale;
    }
    return placed;
}

qreal ReportPages::height() const
{
    const QList<Placed> placed = layout();
    return placed.isEmpty() ? 0 : placed.last().rect.bottom();
}

void ReportPages::paintBlocks(QPainter &painter, const QList<Placed> &placed, int page) const
{
    for (qsizetype i = 0; i < placed.size(); ++i) {
        if (placed[i].page == page)
            m_blocks[i].paint(painter, placed[i].rect);
    }
}

void ReportPages::paint(QPainter &painter, QPagedPaintDevice *pages) const
{
    const QRect page = painter.viewport();
    const qreal scale = page.width() / kWidth;
    painter.scale(scale, scale);
    // The page number goes in a band at the foot of each page.
    const qreal height = page.height() / scale;
    // Laid out without the footer band, so blocks cannot run into the page number.
    const QList<Placed> placed = layout(height - kFooter);
    const int last = placed.isEmpty() ? 0 : placed.last().page;
    QFont font = painter.font();
    font.setPixelSize(10); // logical units, as the page is

    for (int i = 0; i <= last; ++i) {
        // The painter is already open on the first page. An empty report still gets that one page,
        // numbered 1 of 1.
        if (i > 0)
            pages->newPage();
        paintBlocks(painter, placed, i);
        painter.save();
        painter.setFont(font);
        painter.setPen(Qt::darkGray);
        //: At the foot of each printed page: %1 is the page's number, %2 the number of pages.
        painter.drawText(QRectF(0, height - kFooter, kWidth, kFooter), Qt::AlignRight | Qt::AlignBottom,
                         tr("Page %1 of %2").arg(i + 1).arg(last + 1));
        painter.restore();
    }
}

QImage ReportPages::image(qreal ratio) const
{
    // Rounded up so that a fraction of a pixel at the bottom is not cut off.
    QImage image(QSizeF(kWidth * ratio, std::ceil(height() * ratio)).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    paintBlocks(painter, layout(), 0);
    return image;
}
