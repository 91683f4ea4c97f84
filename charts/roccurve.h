#pragma once

#include "chartstyle.h"
#include "levels.h"

#include <QStringList>

#include <optional>

// The empirical ROC curve of a test read in levels: a point for every
// cut-off, labelled with the least suggestive level it counts as positive,
// joined from (0, 0) to (1, 1), with the chance diagonal and the area under
// the curve. The chosen cut-off is ringed; a click on a point chooses it.
class RocCurve : public Chart {
    Q_OBJECT

public:
    explicit RocCurve(QWidget *parent = nullptr);

    // labels: one for each of levels.levels, as the window shows them.
    void setLevels(const calc::Levels &levels, const QStringList &labels);
    void clear();
    // The ringed cut-off, an index into Levels::cutOffs; none for nullopt.
    void setChosen(std::optional<std::size_t> cutOff);

    [[nodiscard]] QString description() const override;

    // What PairedRocCurve shares: the square plot in the logical space, a
    // point's place in it, and the grid, ticks, axis titles and chance diagonal.
    [[nodiscard]] static QRectF plotArea(const QRectF &area);
    [[nodiscard]] static QPointF pointAt(const QRectF &plot, const calc::RocPoint &point);
    static void paintAxes(QPainter &painter, const QRectF &area, const QRectF &plot, const chart::Colors &colors);

signals:
    // A person clicked the point of this cut-off.
    void cutOffClicked(std::size_t cutOff);

protected:
    void paintChart(QPainter &painter, const QRectF &area, const chart::Colors &colors) const override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::optional<calc::Levels> m_levels;
    QStringList m_labels;
    std::optional<std::size_t> m_chosen;
};
