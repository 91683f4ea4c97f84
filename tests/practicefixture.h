#pragma once

// What the Practice suites share: the settings Practice keeps, a label's
// text, keys typed into a box as a person types them, the window opened from
// the Window menu, and a problem solved box by box.

#include "guitest.h"
#include "practicewindow.h"

#include <QSettings>

[[nodiscard]] QSettings PracticeSettings();

[[nodiscard]] QString Text(const PracticeWindow *window, const char *name);

// Types into the box that has the focus, a key for each character (also
// those no key of QTest's names), and leaves it with key.
void TypeAndLeave(const QString &keys, Qt::Key key = Qt::Key_Tab);

// Window > Practice chosen, its window in front; null when it did not open.
[[nodiscard]] PracticeWindow *OpenPractice();

// Tabs from the instruction to the first box and fills in every box right,
// after a wrong first try at the one of those with the disorder with
// oneWrong; false when the focus was not where a person finds it.
[[nodiscard]] bool SolvePractice(PracticeWindow *window, bool oneWrong = false);
