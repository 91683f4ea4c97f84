#pragma once

// Helpers for Qt Test GUI tests that act as a person would.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <memory>

// Waits (without blocking the event loop) for the next modal message box,
// records its text and presses its OK button. Gives up after two seconds so
// that a box that never opens cannot hang the test; text() is then empty.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer() : m_text(std::make_shared<QString>()) { poll(m_text, 200); }

    [[nodiscard]] QString text() const { return *m_text; }

private:
    static void poll(const std::shared_ptr<QString> &text, int triesLeft)
    {
        QTimer::singleShot(10, qApp, [text, triesLeft] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                *text = box->text();
                box->button(QMessageBox::Ok)->click();
            } else if (triesLeft > 0) {
                poll(text, triesLeft - 1);
            }
        });
    }

    std::shared_ptr<QString> m_text;
};
