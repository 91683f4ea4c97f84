#pragma once

// Helpers for Qt Test GUI suites that act as a person would.

#include "quorvane.h"
#include "startup.h"

#include <QApplication>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

class ControlWindow;
class LevelsWindow;
class QLabel;
class QMainWindow;
class QScrollArea;
class QWidget;

// Creates the application object as the program does, then runs the suite.
#define QUORVANE_TEST_MAIN(TestClass)                                                                                  \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        const auto app = EarlyStartup(argv[0]);                                                                        \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

// The fixture of the GUI suites: every test function starts with the
// calculator open as the splash leaves it and ends with all windows gone.
class CalculatorTest : public QObject {
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    ControlWindow *m_calculator = nullptr;
};

// The calculator as the splash leaves it: shown and active, with the About
// box hidden and its timer stopped so that it cannot fire in mid-test.
ControlWindow *OpenCalculator();

// Shows, raises and activates a window; false when it did not become active.
[[nodiscard]] bool Activate(QWidget *window);

// Runs the enabling pass as a menu about to open does, then chooses the item
// by name; false when the item is disabled.
[[nodiscard]] bool ChooseMenuItem(const QString &name);

// The levels window opened from calculator's Window menu, in front; null
// when it did not open or become active.
[[nodiscard]] LevelsWindow *OpenLevelsWindow(QWidget *calculator);

// Deletes every window, as if the user had closed them.
void DeleteAllWindows();

// The number of top-level windows of class Window.
template <typename Window> int CountWindows()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += qobject_cast<Window *>(window) != nullptr;
    return count;
}

// Forgets the Details window's and the levels window's place and size, the
// case they keep (the "what if" prevalence, the second test, the title, the
// note and the levels), the files used lately and the practice window's place
// and progress, as a new account starts.
void ForgetDetailsSettings();

// Waits (without blocking the event loop) until a modal window that step
// takes is open, and lets step act on it; step returns false to wait on.
// Gives up after two seconds.
void WhenModal(const std::function<bool(QWidget *modal)> &step);

// Waits (without blocking the event loop) for the next modal message box,
// records its text and presses its OK button. Gives up after two seconds so
// that a box that never opens cannot hang the test; text() is then empty.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer();
    [[nodiscard]] QString text() const { return *m_text; }

private:
    std::shared_ptr<QString> m_text;
};

// Sets the application's font to pointSize while it lives; 0 leaves it.
class ApplicationFontSize {
public:
    explicit ApplicationFontSize(qreal pointSize);
    ~ApplicationFontSize();
    ApplicationFontSize(const ApplicationFontSize &) = delete;
    ApplicationFontSize &operator=(const ApplicationFontSize &) = delete;

private:
    QFont m_normal;
};

// What of page's content, shown in window, reaches past the right edge of
// page's view, or is one of the named widgets and narrower than its least width, each with where it ends
// and how wide it is; empty when everything fits.
[[nodiscard]] QStringList WhatDoesNotFit(const QScrollArea *page, const QWidget *window);

// The access keys of window: its menus', its buttons' and those of its
// labels that have a buddy (a label's "&" is an access key only then), which
// go into labels when it is given.
[[nodiscard]] QStringList AccessKeys(const QMainWindow *window, QList<QLabel *> *labels = nullptr);
