#pragma once

// What the suites of the window of results at several levels share: every
// test function starts with the calculator open as the splash leaves it; the
// example's levels typed key by key, and the window's tables, texts and cells
// found by name.

#include "guitest.h"
#include "levelswindow.h"

#include <QLabel>
#include <QStringView>
#include <QTableWidget>

#include <array>
#include <utility>

// Levels of a test from most to least suggestive: with, without the disorder.
constexpr std::array<std::pair<QStringView, QStringView>, 5> kExample = {
    {{u"30", u"2"}, {u"20", u"8"}, {u"15", u"20"}, {u"10", u"40"}, {u"5", u"130"}}};

class LevelsWindowFixture : public CalculatorTest {
    Q_OBJECT

protected:
    void typeExample(LevelsWindow *window);
    static QTableWidget *table(LevelsWindow *window, const char *name)
    {
        return window->findChild<QTableWidget *>(QString::fromLatin1(name));
    }
    static QString text(LevelsWindow *window, const char *name)
    {
        return window->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
    static QString cell(QTableWidget *table, int row, int column) { return table->item(row, column)->text(); }
    // Types into a cell as a person does: the first key opens the editor,
    // the rest go to it, Tab ends it.
    static void typeCell(QTableWidget *table, int row, int column, const QString &keys);
};
