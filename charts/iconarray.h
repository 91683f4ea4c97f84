#pragma once

#include "chartstyle.h"

#include <optional>
#include <vector>

// The people who test positive as 100 icons of one per cent each: those with
// the disorder as round figures, the others as squares, with a legend.
class IconArray : public Chart {
    Q_OBJECT

public:
    explicit IconArray(QWidget *parent = nullptr);

    void setFrequencies(const calc::Frequencies &frequencies);

    [[nodiscard]] QString description() const override;

protected:
    void paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const override;

private:
    [[nodiscard]] bool showsPeople() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString withDisorderText() const;
    [[nodiscard]] QString withoutDisorderText() const;
    [[nodiscard]] QString scaleText() const;

    std::optional<calc::Frequencies> m_frequencies;
    int m_withDisorder = 0;        // icons of 100
    bool m_oneIconForLess = false; // a share below 1 % shown as one icon
};

// Whole numbers in proportion to weights that add up to total: each share
// rounded down, then the units left over go to the largest remainders, the
// earlier weight first on a tie. All 0 when the weights add up to nothing.
[[nodiscard]] std::vector<int> LargestRemainder(const std::vector<double> &weights, int total);
