#pragma once

#include "fagannomogram.h"
#include "secondtest.h"

#include <optional>

// Fagan's nomogram of two tests in a chain: the pre-test probability, the
// first test's positive likelihood ratio, the probability after a positive
// first result, which is the second test's pre-test probability, the second
// test's likelihood ratios, and the probabilities after a positive and after
// a negative second result. Five scales, left to right; every line labelled.
class ChainedNomogram : public Chart {
    Q_OBJECT

public:
    explicit ChainedNomogram(QWidget *parent = nullptr);

    // prevalenceText: the pre-test probability in per cent as the person typed it.
    void setTests(const calc::Measures &first, const calc::SecondTest &second, const calc::TwoTests &tests,
                  const QString &prevalenceText);
    void clear();

    [[nodiscard]] QString description() const override;

    // Where the five scales stand in a logical space, left to right, and
    // their heights, as render() draws them.
    struct Layout {
        std::array<double, 5> x;
        FaganScale scale;
    };
    [[nodiscard]] static Layout layout(const QRectF &area);

protected:
    void paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const override;

private:
    struct Step {
        std::optional<double> ratio; // the likelihood ratio, when defined
        std::optional<double> after; // the probability it leads to
        [[nodiscard]] bool drawn(double before) const;
    };
    struct Chain {
        double prevalence;
        QString prevalenceText;
        Step first, secondPositive, secondNegative;
    };
    [[nodiscard]] static QString stepText(const QString &result, const Step &step);

    std::optional<Chain> m_chain;
};
