/*
 * Opens the calculator for each test, drives it through its windows and menu items, and clears
 * windows and settings away again. The fixture's setup and cleanup both forget the settings, so a
 * test neither inherits nor leaves a case. Modal boxes are handled by a chain of single-shot
 * timers, which has to be started before the call that opens the box, as that call may block until
 * the box closes. The remaining functions measure a window's layout and collect its access keys
 * for a test to compare.
 */
#include "guitest.h"

#include "aboutwindow.h"
#include "caserecord.h"
#include "controlwindow.h"
#include "levelswindow.h"
#include "menubar.h"
#include "scenariodocument.h"
#include "singleinstance.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTest>
#include <QTimer>

void CalculatorTest::init()
{
    // Comes before the calculator opens, so that its windows start from empty settings.
    ForgetDetailsSettings();
    m_calculator = OpenCalculator();
    QVERIFY(m_calculator);
}

void CalculatorTest::cleanup()
{
    DeleteAllWindows();
    ForgetDetailsSettings();
}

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
    // trigger() does nothing on a disabled action, hence the check above: a false result tells the
    // caller that the item was not chosen.
    item->trigger();
    return true;
}

LevelsWindow *OpenLevelsWindow(QWidget *calculator)
{
    if (!Activate(calculator) || !ChooseMenuItem(QStringLiteral("LevelsMenuItem")))
        return nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // A levels window that exists but is hidden is passed over.
        if (auto *levels = qobject_cast<LevelsWindow *>(window); levels && levels->isVisible())
            return Activate(levels) ? levels : nullptr;
    }
    return nullptr;
}

void DeleteAllWindows()
{
    // Deleting one window may delete another in the list; its QPointer then turns null, and
    // deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // A window with a parent is left out because its parent deletes it. Menu() outlives the
        // tests' windows.
        if (!window->parentWidget() && window != Menu())
            windows.append(window);
    }
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
}

// The case record and the document keep what they read from the settings:
// new ones read them as a new run would.
void ForgetDetailsSettings()
{
    delete Document();
    delete TheCase();
    QSettings settings(QStringLiteral("Quorvane"), QStringLiteral("Quorvane"));
    settings.remove(QStringLiteral("Details"));
    settings.remove(QStringLiteral("Levels"));
    settings.remove(QStringLiteral("Compare"));
    settings.remove(QStringLiteral("Files"));
    settings.remove(QStringLiteral("Practice"));
}

namespace {

// Polls every 10 ms until step takes the modal window or the tries run out.
void PollModal(const std::function<bool(QWidget *modal)> &step, int triesLeft)
{
    // Each try is a new timer, so polling goes on inside the event loop that a modal box runs. The
    // lambda copies step, which therefore outlives the caller's own.
    QTimer::singleShot(10, qApp, [step, triesLeft] {
        QWidget *modal = QApplication::activeModalWidget();
        if ((!modal || !step(modal)) && triesLeft > 0)
            PollModal(step, triesLeft - 1);
    });
}

} // namespace

// 200 further tries at 10 ms each make the limit of about two seconds.
void WhenModal(const std::function<bool(QWidget *modal)> &step) { PollModal(step, 200); }

MessageBoxAnswerer::MessageBoxAnswerer() : m_text(std::make_shared<QString>())
{
    // Holds the text weakly, so that a box opening after the answerer is gone is left alone.
    WhenModal([text = std::weak_ptr<QString>(m_text)](QWidget *modal) {
        const std::shared_ptr<QString> answer = text.lock();
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!answer)
            return true;
        // Another kind of modal window is left open, and polling waits for a message box.
        if (!box)
            return false;
        *answer = box->text();
        // The text is stored before the click, which closes the box.
        box->button(QMessageBox::Ok)->click();
        return true;
    });
}

ApplicationFontSize::ApplicationFontSize(qreal pointSize) : m_normal(QApplication::font())
{
    if (pointSize > 0) {
        QFont large = m_normal;
        large.setPointSizeF(pointSize);
        QApplication::setFont(large);
    }
}

ApplicationFontSize::~ApplicationFontSize() { QApplication::setFont(m_normal); }

QStringList WhatDoesNotFit(const QScrollArea *page, const QWidget *window)
{
    const QWidget *view = page->viewport();
    QStringList past;
    for (QWidget *child : page->widget()->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(window) || child->width() == 0)
            continue;
        // The x just past the child's last pixel: in a view 400 wide, a child at 300 that is 100
        // wide gives 400 and fits, while one 101 wide gives 401 and is listed.
        const int right = child->mapTo(view, QPoint(child->width(), 0)).x();
        // The parts Qt's own widgets are made of (a table's headers) size themselves.
        const bool ours = !child->objectName().isEmpty() && !child->objectName().startsWith(u"qt_");
        if (right > view->width() || (ours && child->width() < child->minimumSizeHint().width()))
            past << QStringLiteral("%1 (right edge %2, %3 of at least %4 wide)")
                        .arg(child->objectName())
                        .arg(right)
                        .arg(child->width())
                        .arg(child->minimumSizeHint().width());
    }
    return past;
}

QStringList AccessKeys(const QMainWindow *window, QList<QLabel *> *labels)
{
    QStringList keys;
    for (const QAction *menu : window->menuBar()->actions())
        keys << QKeySequence::mnemonic(menu->text()).toString();
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (const QKeySequence key = QKeySequence::mnemonic(label->text()); label->buddy() && !key.isEmpty()) {
            keys << key.toString();
            if (labels)
                labels->append(label);
        }
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        keys << QKeySequence::mnemonic(button->text()).toString();
    // Texts without an access key gave empty strings. Duplicates stay, so a key used twice appears
    // twice.
    keys.removeAll(QString());
    return keys;
}
