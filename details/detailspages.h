#pragma once

// The Details window's content laid out for paper or for one image: text
// blocks and the pictures, one under another down a fixed logical width,
// each block kept whole on a page.
//   print, PDF: paint(painter, pages) starts a new page wherever a block
//               would not fit
//   PNG:        paint(painter) draws one page of height() units

#include <QList>
#include <QString>

#include <functional>

class Chart;
class QPagedPaintDevice;
class QPainter;
class QSizeF;

class DetailsPages {
public:
    static constexpr qreal kWidth = 700; // logical units across a page

    // Text blocks are rich text; a pair of charts stands side by side.
    void addText(const QString &html);
    void addChart(const Chart *chart, qreal widthShare = 1);
    void addCharts(const Chart *left, const Chart *right);

    // The height of everything on one long page.
    [[nodiscard]] qreal height() const;

    // Paints onto painter, which is open on pages (then a new page starts
    // where a block would not fit), or on one long page (pages is null) whose
    // width the painter maps to kWidth.
    void paint(QPainter &painter, QPagedPaintDevice *pages = nullptr) const;

private:
    struct Block {
        qreal height;
        std::function<void(QPainter &painter, qreal top)> paint;
    };
    QList<Block> m_blocks;
};
