#pragma once

// What the pictures share: the palette, pens and fonts, the
// base class whose render() serves screen, print and export alike, and the
// accessible interface that reads a picture's description to screen readers.
//
//   calc::Measures / calc::Frequencies --set...()--> a Chart
//   Chart::render --> a logical space of at least kLogicalSize, scaled to the target
//   Chart::description --> the accessible description (role Graphic)

#include "measures.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPen>
#include <QWidget>

#include <vector>

class QPainter;

namespace chart {

// Okabe-Ito colours, safe for colour-blind readers, each paired with a second
// cue. Vermillion is the disorder and the positive predictive value (round
// icons, solid lines), blue its absence and the negative predictive value
// (square icons, dashed lines).
inline constexpr QColor kDisorder{0xD5, 0x5E, 0x00};   // vermillion
inline constexpr QColor kNoDisorder{0x00, 0x72, 0xB2}; // blue
inline constexpr QColor kHighlight{0xE6, 0x9F, 0x00};  // orange: the people who test positive
inline constexpr QColor kHighlightFill{0xF8, 0xE2, 0xB3};
inline constexpr QColor kWhatIf{0x00, 0x9E, 0x73}; // bluish green

// The rest follows the background the picture is drawn on: the palette's on
// screen, so that a dark desktop gets a dark picture, and white on paper.
struct Colors {
    QColor text, background;
    QColor muted;         // axes, this test's group
    QColor grid;          // grid lines
    QColor band;          // a 95 % band, in a legend
    QColor veil;          // under text that lies over lines
    QColor highlightFill; // inside the boxes of the people who test positive
};
[[nodiscard]] Colors ColorsOf(const QPalette &palette);
[[nodiscard]] Colors Paper();
// A hue made darker on a light background and lighter on a dark one, for text.
[[nodiscard]] QColor Readable(const QColor &hue, const Colors &colors);

// Pictures are laid out for this size and scaled to wherever they are drawn.
inline constexpr QSizeF kLogicalSize{420, 300};

// Fonts in logical pixels, so that text scales with the picture.
[[nodiscard]] QFont Font(qreal pixelSize = 12, bool bold = false);

// A pen whose width is in logical pixels, with flat ends.
[[nodiscard]] QPen Pen(const QColor &color, qreal width = 1, Qt::PenStyle style = Qt::SolidLine);

// Draws text in box on one line, at the font's size or down to half of it so
// that it fits the width, elided in the middle if it still does not.
void DrawFittedText(QPainter &painter, const QRectF &box, const QString &text, QFont font,
                    Qt::Alignment alignment = Qt::AlignCenter);

// The font at which every text fits its box on at most lines lines, wrapped
// at spaces: font's size, or smaller down to half of it, one size for all.
[[nodiscard]] QFont FittingFont(const QPainter &painter, const std::vector<std::pair<QRectF, QString>> &texts,
                                QFont font, int lines = 1);

// One line of a legend in row, 16 high: a stroke of the pen, then the text,
// fitted to the rest of the row as DrawFittedText does.
void DrawLegendLine(QPainter &painter, const QRectF &row, const QPen &pen, const QColor &textColor,
                    const QString &text);

// Draws text wrapped at spaces in box, or anywhere when a word is too wide.
void DrawWrappedText(QPainter &painter, const QRectF &box, const QString &text, Qt::Alignment alignment);

// A label wanted centred at a place along one direction, with its extent
// along that direction.
struct Label {
    qreal at;
    QString text;
    qreal extent;
};

// Where the labels start along their direction: each centred at its place
// where it can be, else pushed apart so that none overlaps the next, and all
// kept from low to high.
[[nodiscard]] std::vector<qreal> SpreadApart(const std::vector<Label> &labels, qreal low, qreal high);

} // namespace chart

// A picture drawn from the calculation's numbers. paintEvent only calls
// render(), which draws in a logical space scaled to the target, so the
// screen, a printer and an exported image all get the same picture.
class Chart : public QWidget {
    Q_OBJECT

public:
    explicit Chart(const QString &name, QWidget *parent = nullptr);

    // QWidget's own render() overloads stay callable.
    using QWidget::render;
    // In the colours of the widget's palette, or in the colours given.
    void render(QPainter &painter, const QRectF &target) const;
    void render(QPainter &painter, const QRectF &target, const chart::Colors &colors) const;

    // What the picture shows, in words; says so when there is nothing to show.
    [[nodiscard]] virtual QString description() const = 0;

    // The logical size, grown with the desktop's font so that the text in
    // the picture is as large as the font; a picture grows no larger, stays
    // legible down to 60 % of that, and keeps its shape at any width.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    // The width below which the picture is only drawn to fit a narrow window:
    // its text at 80 % of the desktop font's size.
    [[nodiscard]] int legibleWidth() const;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    // Draws into area, the logical space, at least kLogicalSize; the
    // background is already painted.
    virtual void paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const = 0;

    // Repaints and tells screen readers that the description changed.
    void changed();

    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FitToFont();
};

// Exposes every Chart to screen readers as a graphic with its name and its
// description. Call it before the first Chart is shown; calling again is harmless.
void InstallChartAccessibility();
