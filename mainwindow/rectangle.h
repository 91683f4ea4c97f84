#pragma once

#include <QColor>
#include <QWidget>

// A filled box with a two-colour border: one colour on the top and left
// edges, another on the bottom and right, so that it looks raised or sunken.
// Its colours and thickness are set as properties by the window's .ui file.
class Rectangle : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fillColor MEMBER m_fillColor)
    Q_PROPERTY(QColor topLeftBorderColor MEMBER m_topLeftBorderColor)
    Q_PROPERTY(QColor bottomRightBorderColor MEMBER m_bottomRightBorderColor)
    Q_PROPERTY(int borderThickness MEMBER m_borderThickness)

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fillColor = Qt::lightGray;
    QColor m_topLeftBorderColor = Qt::gray;
    QColor m_bottomRightBorderColor = Qt::darkGray;
    int m_borderThickness = 1;
};
