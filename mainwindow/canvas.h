#pragma once

#include <QPixmap>
#include <QWidget>

// Shows a backdrop picture at its top-left corner and nothing else. A mouse
// press is announced and then left to the parent, as the canvas claims none.
// A canvas whose presses someone listens to is a button to screen readers,
// which press it through its accessible action.
class Canvas : public QWidget {
    Q_OBJECT

public:
    explicit Canvas(QWidget *parent = nullptr);

    void setBackdrop(const QPixmap &picture);
    [[nodiscard]] QPixmap backdrop() const { return m_backdrop; }
    [[nodiscard]] bool reactsToPress() const;

signals:
    void mousePressed(QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap m_backdrop;
};
