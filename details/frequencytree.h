#pragma once

#include "chartstyle.h"

#include <optional>

// The natural frequencies as a tree: the population, split by disorder, then
// each part by test result. The two boxes of people who test positive are
// picked out, so the positive predictive value reads as one of them out of
// both.
class FrequencyTree : public Chart {
    Q_OBJECT

public:
    explicit FrequencyTree(QWidget *parent = nullptr);

    void setFrequencies(const calc::Frequencies &frequencies);

    [[nodiscard]] QString description() const override;

protected:
    void paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const override;

private:
    [[nodiscard]] QString ppvSentence() const;

    std::optional<calc::Frequencies> m_frequencies;
};
