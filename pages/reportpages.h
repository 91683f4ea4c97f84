#pragma once

// A window's report (Details', the levels window's) laid out for paper or
// for one picture: rich-text blocks and pairs of pictures, one under another
// down a fixed logical width, each block kept whole on a page.
//   layout(pageHeight) --> where each block goes: a page, and a rectangle on it.
//                          A pair of pictures that does not fit the rest of a
//                          page shrinks to fit, down to kSmallestScale, before
//                          it moves to the next page.
//   print, PDF: paint(painter, pages) draws page after page
//   PNG:        image(ratio) draws one long page

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <limits>

class Chart;
class QPagedPaintDevice;
class QPainter;

class ReportPages {
    Q_DECLARE_TR_FUNCTIONS(ReportPages)

public:
    static constexpr qreal kWidth = 700;          // logical units across a page
    static constexpr qreal kSmallestScale = 0.75; // of a pair of pictures, still legible
    static constexpr qreal kOnePage = std::numeric_limits<qreal>::infinity();

    void addText(const QString &html);
    // Two pictures side by side; without right, left alone in the middle.
    void addCharts(const Chart *left, const Chart *right);

    struct Placed {
        int page;
        QRectF rect;
        bool pictures; // a pair of pictures, else text
    };
    // Where each block goes, in the order added, on pages pageHeight units high.
    [[nodiscard]] QList<Placed> layout(qreal pageHeight = kOnePage) const;

    // The height of everything on one long page.
    [[nodiscard]] qreal height() const;

    // Paints onto painter, which is open on pages, starting a new page where
    // layout() says, with the page's number at its foot; the page's width is
    // mapped to kWidth.
    void paint(QPainter &painter, QPagedPaintDevice *pages) const;

    // Everything on one long page, ratio pixels for each logical unit, on white.
    [[nodiscard]] QImage image(qreal ratio) const;

private:
    struct Block {
        qreal height; // at full size
        bool shrinks; // a pair of pictures, which may be drawn smaller
        std::function<void(QPainter &painter, const QRectF &rect)> paint;
    };
    void paintBlocks(QPainter &painter, const QList<Placed> &placed, int page) const;

    QList<Block> m_blocks;
};
