#pragma once

#include "chartstyle.h"
#include "levels.h"

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// Two tests' empirical ROC curves on one plot, for the same people: test A
// a solid line with round points, test B a dashed one with square points,
// over the chance diagonal, with a legend of their names and areas. The axes
// are RocCurve's.
class PairedRocCurve : public Chart {
    Q_OBJECT

public:
    struct Curve {
        QString name;
        std::vector<calc::RocPoint> points; // (0, 0), a point for each cut-off, (1, 1)
        QStringList labels;                 // the level of each point after (0, 0)
        double area = 0;
    };

    explicit PairedRocCurve(QWidget *parent = nullptr);

    void setCurves(const Curve &a, const Curve &b);
    void clear();

    [[nodiscard]] QString description() const override;

protected:
    void paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const override;

private:
    std::optional<std::array<Curve, 2>> m_curves;
};
