#pragma once

#include "chartstyle.h"

#include <optional>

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

private:
    double m_middle;
    double m_unit; // height per unit of logit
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
