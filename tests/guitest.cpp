#include "guitest.h"

#include "aboutwindow.h"
#include "controlwindow.h"
#include "menubar.h"
#include "singleinstance.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

void CalculatorTest::init()
{
    m_calculator = OpenCalculator();
    QVERIFY(m_calculator);
}

void CalculatorTest::cleanup() { DeleteAllWindows(); }

ControlWindow *OpenCalculator()
{
    AboutWnd()->Timer1()->stop();
    AboutWnd()->hide();
    ControlWindow *window = ControlWnd();
    return Activate(window) ? window : nullptr;
}

bool Activate(QWidget *window)
{
    BringToFront(window);
    return QTest::qWaitForWindowActive(window);
}

bool ChooseMenuItem(const QString &name)
{
    Menu()->EnableMenuItems();
    QAction *item = Menu()->Item(name);
    if (!item || !item->isEnabled())
        return false;
    item->trigger();
    return true;
}

void DeleteAllWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget() && window != Menu())
            windows.append(window);
    }
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
}

namespace {

// Polls until the box opens, the tries run out, or the answerer is gone.
void AnswerWhenOpen(const std::shared_ptr<QString> &text, int triesLeft)
{
    QTimer::singleShot(10, qApp, [text, triesLeft] {
        if (text.use_count() == 1)
            return;
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (triesLeft > 0) {
            AnswerWhenOpen(text, triesLeft - 1);
        }
    });
}

} // namespace

MessageBoxAnswerer::MessageBoxAnswerer() : m_text(std::make_shared<QString>()) { AnswerWhenOpen(m_text, 200); }
