#pragma once

#include "chartstyle.h"

#include <optional>
#include <vector>

// Heights on Fagan's nomogram. Since logit(post) = logit(pre) + ln LR, three
// parallel, equally spaced vertical scales (pre-test logit reversed, ln LR at
// half the unit in the middle, post-test logit) put the post-test
// probability on the straight line from the pre-test one through the ratio.
class FaganScale {
public:
    // top and bottom: the heights of 0.1 % and 99.9 % on the pre-test scale,
    // which are those of 99.9 % and 0.1 % on the post-test scale.
    FaganScale(double top, double bottom);

    [[nodiscard]] double preTestY(double probability) const;
    [[nodiscard]] double ratioY(double ratio) const;
    [[nodiscard]] double postTestY(double probability) const;
    // A chain of two steps turns the second step over: the first post-test
    // scale, which grows upwards, is the second pre-test scale, so the second
    // ratio and post-test scales grow downwards.
    [[nodiscard]] double downwardRatioY(double ratio) const;

private:
    double m_middle;
    double m_unit; // height per unit of logit
};

// What a nomogram's scales span: probabilities from 0.1 % to 99 % (99.9 % on
// a post-test scale, which mirrors the pre-test one), ratios from 0.001 to 1000.
namespace fagan {
inline constexpr double kLowest = 0.001;
inline constexpr double kPreTestHighest = 0.99;
inline constexpr double kRatioLowest = 0.001;
inline constexpr double kRatioHighest = 1000;
} // namespace fagan

// Draws a nomogram's vertical scales: a line with a title above it, and
// labelled ticks on one side. All titles have one size: the largest at which
// each fits over its scale.
class NomogramScales {
public:
    // The scales' places and titles; titles get titleShare of the area's
    // width, centred over their scale, on up to titleLines lines.
    struct Title {
        qreal x;
        QString text;
    };
    NomogramScales(QPainter &painter, const QRectF &area, const FaganScale &scale, const chart::Colors &colors,
                   const std::vector<Title> &titles, qreal titleShare = 0.3, int titleLines = 1);

    // A probability scale growing upwards (post-test) or downwards
    // (pre-test), its labels on side (+1 right, -1 left).
    void probability(qreal x, bool upwards, int side, const QString &title) const;
    // A likelihood ratio scale, its labels on the right.
    void ratio(qreal x, bool upwards, const QString &title) const;

private:
    void line(qreal x, qreal top, qreal bottom, const QString &title) const;
    void tick(qreal x, qreal y, int side, const QString &label) const;
    [[nodiscard]] QRectF titleBox(qreal x) const;

    QPainter &m_painter;
    QRectF m_area;
    const FaganScale &m_scale;
    const chart::Colors &m_colors;
    qreal m_titleWidth;
    int m_titleLines;
    QFont m_titleFont;
};

// Where the three scales of a nomogram stand in a logical space.
struct FaganLayout {
    double preTestX, ratioX, postTestX;
    FaganScale scale;
};

// Fagan's nomogram for a test at a prevalence: the pre-test probability on
// the left, the likelihood ratios in the middle, and the lines of a positive
// and a negative result on to their post-test probabilities on the right.
class FaganNomogram : public Chart {
    Q_OBJECT

public:
    explicit FaganNomogram(QWidget *parent = nullptr);

    // Also sets the prevalence to the measures' own.
    void setMeasures(const calc::Measures &measures);
    // The pre-test probability, a fraction, shown as percentText (as the
    // person typed it) or else as the figure of the fraction.
    void setPrevalence(double fraction, const QString &percentText = {});

    [[nodiscard]] QString description() const override;

    // The scales' places for a logical space, as render() draws them.
    [[nodiscard]] static FaganLayout layout(const QRectF &area);

protected:
    void paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const override;

private:
    // One result: its likelihood ratio's row, the post-test probability when
    // there is one, and whether its line fits on the scales.
    struct Result {
        const calc::Measure *ratio = nullptr;
        std::optional<double> postTest;
        bool drawn = false;
    };
    [[nodiscard]] Result result(calc::Row ratioRow, const std::optional<double> &postTest) const;
    [[nodiscard]] Result positive() const;
    [[nodiscard]] Result negative() const;
    [[nodiscard]] bool preTestOnScale() const;
    [[nodiscard]] static QString resultText(const QString &name, const Result &result);

    std::optional<calc::Measures> m_measures;
    double m_prevalence = 0;
    QString m_prevalenceText; // "10 %"
};
