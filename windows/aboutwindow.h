#pragma once

// The About box, which is also the start-up splash. Its timer, a key press or
// a mouse press hides it and brings the calculator window to the front.

#include <QDialog>

#include <memory>

class Canvas;
class QLabel;
class QTimer;

namespace Ui {
class AboutWindow;
}

class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);
    ~AboutWindow() override;

    [[nodiscard]] QTimer *Timer1() const { return m_timer; }
    [[nodiscard]] Canvas *Canvas1() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Timer1_Action();
    bool Event_KeyDown(const QString &key);
    bool Event_MouseDown(qint64 x, qint64 y);

    std::unique_ptr<Ui::AboutWindow> ui;
    QTimer *m_timer = nullptr;
};

// The one About box: created, shown and timed on the first call, the same box
// after that, a new one once the user has closed it.
AboutWindow *AboutWnd();

// Shows the About box in front without waiting; false, as every menu handler.
bool ShowAboutBox();
