#pragma once

#include "chartstyle.h"
#include "prevalence.h"

#include <optional>
#include <vector>

// The positive and negative predictive values across prevalence on a log
// axis, with 95 % bands when the measures come from counts; marks this
// test's group and a "what if" prevalence with its values.
class PrevalenceCurves : public Chart {
    Q_OBJECT

public:
    explicit PrevalenceCurves(QWidget *parent = nullptr);

    void setMeasures(const calc::Measures &measures);
    // A prevalence, and as the person typed it in per cent; outside 0.1 %
    // to 99.9 % it is not marked. One from a sample has its Wilson interval
    // shaded on the prevalence axis.
    void setWhatIf(const calc::Prevalence &prevalence, const QString &percentText);
    void clearWhatIf();

    [[nodiscard]] QString description() const override;

protected:
    void paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const override;

private:
    struct Sample {
        double prevalence;
        calc::PredictiveValues values;
    };

    std::optional<calc::Measures> m_measures;
    std::vector<Sample> m_samples; // the curves, left to right
    struct WhatIf {
        calc::Prevalence prevalence;
        QString text;
    };
    std::optional<WhatIf> m_whatIf;
};
