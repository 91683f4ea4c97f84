#pragma once

#include <QHash>
#include <QRect>
#include <QWidget>

// A panel laid out for its base size whose children are anchored to all four
// edges: when the panel grows or shrinks, each child keeps its distances to
// the panel's edges as the layout gave them.
class AnchoredPanel : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    [[nodiscard]] QSize sizeHint() const override { return baseSize(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QHash<QWidget *, QRect> m_designGeometry;
};
