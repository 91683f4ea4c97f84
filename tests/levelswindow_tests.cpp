// The window of results at several levels, driven as a person would: open it
// from the Window menu, type or paste the levels, read the figures, send a
// cut-off to the calculator.

#include "caserecord.h"
#include "controlwindow.h"
#include "guitest.h"
#include "levelsreport.h"
#include "levelswindow.h"
#include "roccurve.h"
#include "scenario.h"
#include "scenariodocument.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include <array>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(scenario::LevelRow)

namespace {

// Levels of a test from most to least suggestive: with, without the disorder.
constexpr std::array<std::pair<QStringView, QStringView>, 5> kExample = {
    {{u"30", u"2"}, {u"20", u"8"}, {u"15", u"20"}, {u"10", u"40"}, {u"5", u"130"}}};

// What a screen reader says of the column headed name, besides its name.
QString ColumnHeaderDescription(QTableWidget *table, const QString &name)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(table);
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface *child = accessible->child(i);
        if (child->role() == QAccessible::ColumnHeader && child->text(QAccessible::Name) == name)
            return child->text(QAccessible::Description);
    }
    return u"no column headed “%1”"_s.arg(name);
}

} // namespace

class LevelsWindowTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void figuresOfEachLevelAndCutOff();
    void eachLevelInWords_data();
    void eachLevelInWords();
    void shareColumnsSayOfWhom();
    void figuresKeepThreeFiguresAtAnyScale_data();
    void figuresKeepThreeFiguresAtAnyScale();
    void aCutOffGoesToTheCalculator();
    void aCutOffWithAnEmptyCellStaysHere();
    void discardedChangesDoNotComeBack();
    void countCellsTakeOnlyCounts();
    void aCountBeingTypedIsNotLost();
    void rowsAddedMovedRemovedAndKept();
    void copyHoldsEveryTable_data();
    void copyHoldsEveryTable();
    void aScenariosLevelsReportAsTheWindowCopies();
    void levelsTravelInScenarioFiles();
    void exportsHoldTheTablesAndTheCurve();
    void accessKeysAreUniqueAndShowTheirField();
    void nothingReachesPastTheRightEdge_data();
    void nothingReachesPastTheRightEdge();

private:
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
    static bool writeScenario(const QString &path, const scenario::Scenario &scenario)
    {
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(scenario::Write(scenario, u"3.0"_s)) > 0;
    }
    // Types into a cell as a person does: the first key opens the editor,
    // the rest go to it, Tab ends it.
    static void typeCell(QTableWidget *table, int row, int column, const QString &keys);
};

void LevelsWindowTest::typeCell(QTableWidget *table, int row, int column, const QString &keys)
{
    table->setFocus();
    table->setCurrentCell(row, column);
    QTest::keyClick(table, keys.at(0).toLatin1());
    QTest::keyClicks(QApplication::focusWidget(), keys.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void LevelsWindowTest::typeExample(LevelsWindow *window)
{
    QTableWidget *input = table(window, "levelsInput");
    for (int row = 0; row < int(kExample.size()); ++row) {
        if (row >= input->rowCount())
            QTest::mouseClick(window->findChild<QPushButton *>(u"addLevelBtn"_s), Qt::LeftButton);
        typeCell(input, row, 0, u"Level %1"_s.arg(5 - row));
        typeCell(input, row, 1, kExample[std::size_t(row)].first.toString());
        typeCell(input, row, 2, kExample[std::size_t(row)].second.toString());
    }
}

// The figures a reference gives for this table, and the words for a level.
void LevelsWindowTest::figuresOfEachLevelAndCutOff()
{
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QVERIFY(!window->findChild<QWidget *>(u"results"_s)->isVisibleTo(window));
    QCOMPARE(text(window, "problemText"), u"Type the counts of at least 2 levels."_s);
    typeExample(window);
    QVERIFY(window->findChild<QWidget *>(u"results"_s)->isVisibleTo(window));
    QVERIFY(!window->findChild<QWidget *>(u"problemText"_s)->isVisibleTo(window)); // no empty Tab stop

    QTableWidget *levels = table(window, "levelsTable");
    QCOMPARE(levels->rowCount(), 5);
    const QStringList ratios = {u"37.5 (9.18–153)"_s, u"6.25 (2.87–13.6)"_s, u"1.88 (1.01–3.48)"_s,
                                u"0.625 (0.329–1.19)"_s, u"0.0962 (0.0409–0.226)"_s};
    for (int row = 0; row < 5; ++row)
        QCOMPARE(cell(levels, row, 2), ratios[row]);
    QCOMPARE(cell(levels, 0, 0), u"37.5\u00a0%"_s);
    QCOMPARE(cell(levels, 0, 3), u"93.8\u00a0%"_s);
    QCOMPARE(text(window, "levelText"),
             u"Level 5: A result of this level multiplies the odds of the disorder by 37.5: "
             "in this study’s group, its probability goes from 28.6\u00a0% to 93.8\u00a0%."_s);

    QTableWidget *cutOffs = table(window, "cutOffsTable");
    QCOMPARE(cutOffs->rowCount(), 4);
    QCOMPARE(cutOffs->verticalHeaderItem(1)->text(), u"Level 4 or more suggestive"_s);
    QCOMPARE(cell(cutOffs, 1, 0), u"62.5\u00a0% (51.5–72.3\u00a0%)"_s);
    QCOMPARE(cell(cutOffs, 1, 2), u"12.5"_s);
    QVERIFY(text(window, "aucText").startsWith(u"Area under the curve: 0.898 (95\u00a0% interval 0.857–0.940)"_s));
    QVERIFY(window->findChild<RocCurve *>()->description().contains(u"0.898"_s));

    // A typed prevalence moves every probability after a result.
    auto *prevalence = window->findChild<QLineEdit *>(u"prevalenceFld"_s);
    prevalence->setFocus();
    QTest::keyClicks(prevalence, u"10"_s);
    QCOMPARE(cell(levels, 0, 3), u"80.6\u00a0%"_s);
    QVERIFY(text(window, "levelText")
                .contains(u"in a group where 10\u00a0% have it, its probability goes from 10\u00a0% to 80.6\u00a0%"_s));
    // One that is no prevalence leaves the study's in use, and says so.
    QTest::keyClicks(prevalence, u"0"_s);
    QCOMPARE(cell(levels, 0, 3), u"93.8\u00a0%"_s);
    QVERIFY(text(window, "levelText").endsWith(u"Choose a prevalence above 0\u00a0% and below 100\u00a0%."_s));
}

void LevelsWindowTest::eachLevelInWords_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("prevalence"); // typed; empty for the study's
    QTest::addColumn<QString>("sentence");
    // The study's prevalence is 80 of 280 people; a ratio multiplies the
    // odds (80 / 200 = 0.4), below 1 it divides them.
    QTest::newRow("above 1, the study's group")
        << 2 << QString()
        << u"Level 3: A result of this level multiplies the odds of the disorder by 1.88: in this study’s group, its "
           "probability goes from 28.6\u00a0% to 42.9\u00a0%."_s;
    QTest::newRow("below 1, the study's group")
        << 4 << QString()
        << u"Level 1: A result of this level divides the odds of the disorder by 10.4 (likelihood ratio 0.0962): in "
           "this study’s group, its probability goes from 28.6\u00a0% to 3.70\u00a0%."_s;
    QTest::newRow("below 1, a typed prevalence")
        << 4 << u"10"_s
        << u"Level 1: A result of this level divides the odds of the disorder by 10.4 (likelihood ratio 0.0962): in a "
           "group where 10\u00a0% have it, its probability goes from 10\u00a0% to 1.06\u00a0%."_s;
}

// The sentence under the table follows the level chosen with the arrow keys;
// the probability's cell says the same to a mouse and a screen reader.
void LevelsWindowTest::eachLevelInWords()
{
    QFETCH(int, row);
    QFETCH(QString, prevalence);
    QFETCH(QString, sentence);
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    typeExample(window);
    if (!prevalence.isEmpty()) {
        auto *field = window->findChild<QLineEdit *>(u"prevalenceFld"_s);
        field->setFocus();
        QTest::keyClicks(field, prevalence);
    }
    QTableWidget *levels = table(window, "levelsTable");
    levels->setFocus();
    levels->setCurrentCell(0, 0);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(levels, Qt::Key_Down);
    QCOMPARE(levels->currentRow(), row);
    QCOMPARE(text(window, "levelText"), sentence);
    const QTableWidgetItem *after = levels->item(row, 3);
    QCOMPARE(after->toolTip(), sentence);
    QCOMPARE(after->data(Qt::AccessibleDescriptionRole).toString(), after->toolTip());
}

// The shares are of all the people with (without) the disorder, not of the
// level's people: heading, tooltip and a screen reader's description say so.
void LevelsWindowTest::shareColumnsSayOfWhom()
{
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    typeExample(window);
    QTableWidget *levels = table(window, "levelsTable");
    QAccessibleTableInterface *accessible = QAccessible::queryAccessibleInterface(levels)->tableInterface();
    QVERIFY(accessible);
    const struct {
        int column;
        QString heading, description, cell, cellDescription;
    } columns[] = {{0, u"Of those with the disorder"_s,
                    u"Of all the people with the disorder, the share who had this result."_s, u"37.5\u00a0%"_s,
                    u"30 of the 80 people with the disorder had this result."_s},
                   {1, u"Of those without the disorder"_s,
                    u"Of all the people without the disorder, the share who had this result."_s, u"1.00\u00a0%"_s,
                    u"2 of the 200 people without the disorder had this result."_s}};
    for (const auto &expected : columns) {
        const QTableWidgetItem *heading = levels->horizontalHeaderItem(expected.column);
        QCOMPARE(heading->text(), expected.heading);
        QCOMPARE(heading->toolTip(), expected.description);
        QCOMPARE(ColumnHeaderDescription(levels, expected.heading), expected.description);
        const QTableWidgetItem *cell = levels->item(0, expected.column);
        QCOMPARE(cell->text(), expected.cell);
        QCOMPARE(cell->toolTip(), expected.cellDescription);
        QCOMPARE(accessible->cellAt(0, expected.column)->text(QAccessible::Description), expected.cellDescription);
    }
    // The headings are there before any figure, for the window's first width.
    QCOMPARE(table(window, "cutOffsTable")->horizontalHeaderItem(4)->text(), u"Youden’s J"_s);
}

void LevelsWindowTest::figuresKeepThreeFiguresAtAnyScale_data()
{
    QTest::addColumn<QList<scenario::LevelRow>>("levels");
    QTest::addColumn<QString>("prevalence");
    QTest::addColumn<QStringList>("cells"); // table:row:column=text
    QTest::addColumn<QString>("curve");     // in the curve's description
    const QList<scenario::LevelRow> extreme = {{u"high"_s, u"1000000000000"_s, u"1"_s},
                                               {u"low"_s, u"1"_s, u"1000000000000"_s}};
    QTest::newRow("10^12 people") << extreme << QString()
                                  << QStringList{u"levelsTable:0:1=1.00 × 10⁻¹⁰\u00a0%"_s,
                                                 u"levelsTable:0:0=>99.999999999\u00a0%"_s,
                                                 u"levelsTable:1:2=1.00 × 10⁻¹² (1.41 × 10⁻¹³–7.10 × 10⁻¹²)"_s,
                                                 u"cutOffsTable:0:2=1.00 × 10¹²"_s, u"cutOffsTable:0:3=1.00 × 10⁻¹²"_s}
                                  << u"false-positive rate 1.00 × 10⁻¹⁰\u00a0%"_s;
    QTest::newRow("a prevalence of 0.0000001 %")
        << QList<scenario::LevelRow>() << u"0.0000001"_s
        << QStringList{u"levelsTable:4:3=9.62 × 10⁻⁹\u00a0%"_s, u"levelsTable:0:3=0.00000375\u00a0%"_s}
        << u"sensitivity 37.5\u00a0%"_s;
    // The level that suggests the disorder less comes first: J below 0.
    QTest::newRow("a negative J") << QList<scenario::LevelRow>{{u"a"_s, u"1"_s, u"10"_s}, {u"b"_s, u"10"_s, u"1"_s}}
                                  << QString() << QStringList{u"cutOffsTable:0:4=\u22120.818"_s}
                                  << u"false-positive rate 90.9\u00a0%"_s;
}

// Very large and very small figures are written with three significant
// figures and a power of ten, a negative one with the minus sign.
void LevelsWindowTest::figuresKeepThreeFiguresAtAnyScale()
{
    QFETCH(QList<scenario::LevelRow>, levels);
    QFETCH(QString, prevalence);
    QFETCH(QStringList, cells);
    QFETCH(QString, curve);
    TheCase()->setLevels(levels);
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    if (levels.isEmpty())
        typeExample(window);
    if (!prevalence.isEmpty()) {
        auto *field = window->findChild<QLineEdit *>(u"prevalenceFld"_s);
        field->setFocus();
        QTest::keyClicks(field, prevalence);
    }
    for (const QString &expected : cells) {
        const QStringList where = expected.section(u'=', 0, 0).split(u':');
        QTableWidget *shown = table(window, where[0].toLatin1().constData());
        QCOMPARE(cell(shown, where[1].toInt(), where[2].toInt()), expected.section(u'=', 1));
    }
    const QString description = window->findChild<RocCurve *>()->description();
    QVERIFY2(description.contains(curve), qPrintable(description));
    if (!prevalence.isEmpty()) {
        table(window, "levelsTable")->setFocus();
        QTest::keyClick(table(window, "levelsTable"), Qt::Key_End, Qt::ControlModifier);
        QVERIFY2(text(window, "levelText").contains(u"from 0.0000001\u00a0% to 9.62 × 10⁻⁹\u00a0%"_s),
                 qPrintable(text(window, "levelText")));
    }
}

// Return on a cut-off, or a click on its point and the button, fills the
// calculator's four counts and calculates.
void LevelsWindowTest::aCutOffGoesToTheCalculator()
{
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    typeExample(window);
    QTableWidget *cutOffs = table(window, "cutOffsTable");
    cutOffs->setFocus();
    cutOffs->setCurrentCell(0, 0);
    QTest::keyClick(cutOffs, Qt::Key_Down);
    QVERIFY(text(window, "cutOffText")
                .contains(u"true positives 50, false positives 10, false negatives 30, true negatives 190"_s));
    QTest::keyClick(cutOffs, Qt::Key_Return);
    const QStringList sent = m_calculator->entryTexts();
    QCOMPARE(sent.mid(0, 4), (QStringList{u"50"_s, u"10"_s, u"30"_s, u"190"_s}));
    QVERIFY(!m_calculator->pppFld()->text().isEmpty());

    // The third cut-off's point on the curve (15 % false positives, 81.25 %
    // sensitivity), where render() draws it: the plot's logical square is
    // 226 wide at (56, 30), scaled to the widget.
    auto *curve = window->findChild<RocCurve *>();
    QApplication::processEvents();
    const qreal scale = std::min(curve->width() / 420.0, curve->height() / 300.0);
    QTest::mouseClick(curve, Qt::LeftButton, {},
                      QPoint(qRound((56 + 0.15 * 226) * scale), qRound((30 + 226 - 0.8125 * 226) * scale)));
    QCOMPARE(cutOffs->currentRow(), 2);
    QTest::mouseClick(window->findChild<QPushButton *>(u"sendCutOffBtn"_s), Qt::LeftButton);
    QCOMPARE(m_calculator->entryTexts().mid(0, 4), (QStringList{u"65"_s, u"30"_s, u"15"_s, u"170"_s}));
}

// The calculator takes no 0: such a cut-off is explained here and not sent.
void LevelsWindowTest::aCutOffWithAnEmptyCellStaysHere()
{
    TheCase()->setLevels({{u"high"_s, u"10"_s, u"0"_s}, {u"middle"_s, u"5"_s, u"5"_s}, {u"low"_s, u"1"_s, u"10"_s}});
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QTableWidget *cutOffs = table(window, "cutOffsTable");
    cutOffs->setFocus();
    cutOffs->setCurrentCell(0, 0);
    QVERIFY(text(window, "cutOffText").contains(u"cannot go to it"_s));
    QVERIFY(!window->findChild<QPushButton *>(u"sendCutOffBtn"_s)->isEnabled());
    QCOMPARE(cell(cutOffs, 0, 2), u"infinite"_s);
    QTest::keyClick(cutOffs, Qt::Key_Return);
    QCOMPARE(m_calculator->entryTexts().mid(0, 4), QStringList(4));
    // The corrected ratio of a level with a 0 is marked and said.
    QVERIFY(cell(table(window, "levelsTable"), 0, 2).contains(u'\u2020'));
    QVERIFY(text(window, "levelText").contains(u"0.5 was added"_s));
}

void LevelsWindowTest::countCellsTakeOnlyCounts()
{
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QTableWidget *input = table(window, "levelsInput");
    typeCell(input, 0, 1, u"1a2-3.4"_s);
    QCOMPARE(cell(input, 0, 1), u"1234"_s);
    QApplication::clipboard()->setText(u"-5"_s);
    input->setCurrentCell(1, 1);
    QTest::keyClick(input, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(cell(input, 1, 1), QString());
    // A label takes any text.
    typeCell(input, 0, 0, u"BI-RADS 4a"_s);
    QCOMPARE(cell(input, 0, 0), u"BI-RADS 4a"_s);
}

// Escape in a cell being typed ends the typing, as in any table, and leaves
// the window open; a window closed while a count is typed keeps it.
void LevelsWindowTest::aCountBeingTypedIsNotLost()
{
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QTableWidget *input = table(window, "levelsInput");
    typeCell(input, 0, 1, u"30"_s);
    input->setCurrentCell(0, 2);
    QTest::keyClick(input, Qt::Key_4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QCOMPARE(cell(input, 0, 2), QString());
    QTest::keyClick(input, Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());

    window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    input = table(window, "levelsInput");
    input->setCurrentCell(0, 2);
    QTest::keyClick(input, Qt::Key_1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    window->close();
    QCOMPARE(TheCase()->levels().value(0).withoutDisorder, u"12"_s);
}

// The buttons change the rows; closing the window and opening it again,
// as a new run does, shows them as they were.
void LevelsWindowTest::rowsAddedMovedRemovedAndKept()
{
    TheCase()->setLevels({{u"a"_s, u"1"_s, u"2"_s}, {u"b"_s, u"3"_s, u"4"_s}, {u"c"_s, u"5"_s, u"6"_s}});
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QTableWidget *input = table(window, "levelsInput");
    const auto labels = [&window] {
        QString all;
        for (const scenario::LevelRow &row : window->rows())
            all += row.label.isEmpty() ? u"_"_s : row.label;
        return all;
    };
    const auto press = [&window](const char *button) {
        QTest::mouseClick(window->findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
    };
    input->setCurrentCell(0, 0);
    press("moveDownBtn");
    QCOMPARE(labels(), u"bac"_s);
    QCOMPARE(input->currentRow(), 1);
    press("addLevelBtn");
    typeCell(input, 2, 0, u"new"_s);
    QCOMPARE(labels(), u"banewc"_s);
    input->setCurrentCell(0, 0);
    press("removeLevelBtn");
    QCOMPARE(labels(), u"anewc"_s);
    press("moveUpBtn"); // already first
    QCOMPARE(labels(), u"anewc"_s);

    auto *prevalence = window->findChild<QLineEdit *>(u"prevalenceFld"_s);
    prevalence->setFocus();
    QTest::keyClicks(prevalence, u"2,5"_s);

    window->close();
    QTRY_VERIFY(!window->isVisible());
    window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QCOMPARE(labels(), u"anewc"_s);
    QCOMPARE(window->findChild<QLineEdit *>(u"prevalenceFld"_s)->text(), u"2.5"_s); // in English
    CaseRecord kept; // as the next run reads the settings
    QCOMPARE(kept.levels(), window->rows());
}

void LevelsWindowTest::copyHoldsEveryTable_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("lines");
    // Each figure as Details' Copy writes its measures: value, lower, upper
    // and unit in columns of their own, the numbers as a spreadsheet of the
    // reader's locale reads them.
    QTest::newRow("English") << QLocale(QLocale::English)
                             << QStringList{u"Level 5\t30\t2"_s,
                                            u"Level\tMeasure\tValue\tLower\tUpper\tUnit"_s,
                                            u"Level 5\tOf those with the disorder\t37.5\t\t\t%"_s,
                                            u"Level 5\tOf those without the disorder\t1.00\t\t\t%"_s,
                                            u"Level 5\tLikelihood ratio\t37.5\t9.18\t153\t"_s,
                                            u"Level 5\tProbability after this result\t93.8\t\t\t%"_s,
                                            u"Level 1\tLikelihood ratio\t0.0962\t0.0409\t0.226\t"_s,
                                            u"Positive\tMeasure\tValue\tLower\tUpper\tUnit"_s,
                                            u"Level 4 or more suggestive\tSensitivity\t62.5\t51.5\t72.3\t%"_s,
                                            u"Level 4 or more suggestive\tPositive likelihood ratio\t12.5\t"_s,
                                            u"Level 4 or more suggestive\tYouden’s J\t0.575\t\t\t"_s,
                                            u"Area under the curve\t0.898\t0.857\t0.940\t"_s};
    QTest::newRow("German numbers") << QLocale(QLocale::German)
                                    << QStringList{u"Level 5\tOf those without the disorder\t1,00\t\t\t%"_s,
                                                   u"Level 5\tLikelihood ratio\t37,5\t9,18\t153\t"_s,
                                                   u"Area under the curve\t0,898\t0,857\t0,940\t"_s};
}

// Edit > Copy: every table as rows for a spreadsheet, and the words after each.
void LevelsWindowTest::copyHoldsEveryTable()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, lines);
    const QLocale before;
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QVERIFY(window->report().isEmpty());
    typeExample(window);
    window->findChild<QLineEdit *>(u"prevalenceFld"_s)->setFocus(); // empty: Copy goes to the window
    QVERIFY(ChooseMenuItem(u"EditCopy"_s));
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, window->report());
    QVERIFY(copied.startsWith(u"Results at Several Levels\n"_s +
                              QLocale().toString(QDate::currentDate(), QLocale::LongFormat)));
    const QStringList copiedLines = copied.split(u'\n');
    for (const QString &line : lines) {
        QVERIFY2(copiedLines.contains(line) || (line.endsWith(u'\t') && copied.contains(u'\n' + line)),
                 qPrintable(line));
    }
    // The words follow their tables.
    const qsizetype sentence = copied.indexOf(u"Level 5: A result of this level multiplies the odds"_s);
    QVERIFY(sentence > copied.indexOf(u"Level 1\tProbability after this result"_s));
    QVERIFY(copied.indexOf(u"Youden’s J is highest"_s) > copied.indexOf(u"Youden’s J\t"_s));
    QVERIFY(copied.contains(u"Area under the curve: 0"_s));
}

// The report built from a scenario's rows alone, as a program without
// windows builds it, is what the window copies: blank and empty rows left
// out alike, labels and numbers the same.
void LevelsWindowTest::aScenariosLevelsReportAsTheWindowCopies()
{
    const QList<scenario::LevelRow> rows = {{u"< 15 µg/l"_s, u"474"_s, u"20"_s},
                                            {QString(), u"0"_s, u"0"_s},
                                            {u"15–34"_s, u"175"_s, u"79"_s},
                                            {u"≥ 35"_s, u"82"_s, u"0"_s}};
    TheCase()->setLevels(rows);
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QTableWidget *cutOffs = table(window, "cutOffsTable");
    cutOffs->setFocus();
    cutOffs->setCurrentCell(0, 0);
    QTest::keyClick(cutOffs, Qt::Key_Down);
    const auto withoutDate = [](const QString &report) { return report.section(u'\n', 2); };
    const LevelsReport report(rows);
    QCOMPARE(withoutDate(report.text(QDateTime::currentDateTime(), 1)), withoutDate(window->report()));
    QVERIFY(report.text(QDateTime::currentDateTime()).contains(u"≥ 35\tLikelihood ratio †\t"_s));
    QVERIFY(!report.text(QDateTime::currentDateTime()).contains(u"the calculator’s table is"_s));
    QVERIFY(LevelsReport({{u"a"_s, u"1"_s, u"2"_s}}).text(QDateTime::currentDateTime()).isEmpty());
}

// A scenario opened shows its levels; an edit marks the case changed, and
// File > New empties the table.
void LevelsWindowTest::levelsTravelInScenarioFiles()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"ferritin.quorvane"_s);
    scenario::Scenario saved;
    saved.levels = {
        {u"< 15 µg/l"_s, u"474"_s, u"20"_s}, {u"15–34"_s, u"175"_s, u"79"_s}, {u"≥ 35"_s, u"82"_s, u"171"_s}};
    QVERIFY(writeScenario(file, saved));
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QVERIFY(Document()->openFile(file));
    QCOMPARE(window->rows(), saved.levels);
    QVERIFY(!Document()->isModified());
    QCOMPARE(table(window, "cutOffsTable")->rowCount(), 2);

    typeCell(table(window, "levelsInput"), 2, 2, u"170"_s);
    QVERIFY(Document()->isModified());
    auto *prevalence = window->findChild<QLineEdit *>(u"prevalenceFld"_s);
    prevalence->setFocus();
    QTest::keyClicks(prevalence, u"2,5"_s);
    const QString atPrevalence = cell(table(window, "levelsTable"), 0, 3);
    QVERIFY(ChooseMenuItem(u"FileSave"_s));
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const scenario::Reading reading = scenario::Read(in.readAll());
    QVERIFY2(reading.scenario, qPrintable(reading.error));
    QCOMPARE(reading.scenario->levels.at(2).withoutDisorder, u"170"_s);
    QCOMPARE(reading.scenario->levelsPrevalence, u"2.5"_s);

    // New empties the prevalence with the rows; Open brings back the file's.
    QVERIFY(Activate(m_calculator) && ChooseMenuItem(u"FileNew"_s));
    QVERIFY(window->rows().isEmpty());
    QVERIFY(prevalence->text().isEmpty());
    QVERIFY(Document()->openFile(file));
    QCOMPARE(prevalence->text(), u"2.5"_s);
    QCOMPARE(cell(table(window, "levelsTable"), 0, 3), atPrevalence);
    QVERIFY(!Document()->isModified());
    // An older file, without a prevalence, leaves the study's in use.
    const QString older = folder.filePath(u"older.quorvane"_s);
    QVERIFY(writeScenario(older, saved));
    QVERIFY(Document()->openFile(older));
    QVERIFY(prevalence->text().isEmpty());
    QCOMPARE(window->rows(), saved.levels);
}

// Changes the person let go when the program ended are not there at the
// next start, which shows the case as it was saved.
void LevelsWindowTest::discardedChangesDoNotComeBack()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"saved.quorvane"_s);
    scenario::Scenario saved;
    saved.levels = {{u"high"_s, u"30"_s, u"2"_s}, {u"low"_s, u"5"_s, u"130"_s}};
    saved.levelsPrevalence = u"10"_s;
    QVERIFY(writeScenario(file, saved));
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    QVERIFY(Document()->openFile(file));
    typeCell(table(window, "levelsInput"), 0, 1, u"99"_s);
    auto *prevalence = window->findChild<QLineEdit *>(u"prevalenceFld"_s);
    prevalence->setFocus();
    prevalence->selectAll();
    QTest::keyClicks(prevalence, u"5"_s);
    QCOMPARE(CaseRecord().levels().at(0).withDisorder, u"99"_s); // kept as typed, as ever

    const auto asked = std::make_shared<QString>();
    WhenModal([asked](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        *asked = box->text();
        box->button(QMessageBox::Discard)->click();
        return true;
    });
    const bool mayEnd = Document()->mayEnd();
    QCOMPARE(*asked, u"Do you want to save the changes to “saved.quorvane”?"_s);
    QVERIFY(mayEnd);
    const CaseRecord next; // as the next run reads the settings
    QCOMPARE(next.levels(), saved.levels);
    QCOMPARE(next.levelsPrevalence(), u"10"_s);
}

// The PDF reads as the window does; the PNG has the curve under the tables.
void LevelsWindowTest::exportsHoldTheTablesAndTheCurve()
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("poppler-utils are not installed");
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    typeExample(window);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"levels.pdf"_s);
    QVERIFY(window->saveExport(pdf));
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {pdf, u"-"_s});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    for (const QString &expected :
         {u"Results at Several Levels"_s, u"Level 5 37.5 % 1.00 % 37.5 (9.18–153) 93.8 %"_s,
          u"Level 4 or more suggestive 62.5 % (51.5–72.3 %)"_s,
          u"Area under the curve: 0.898 (95 % interval 0.857–0.940)"_s, u"Of those with the disorder"_s,
          u"Level 5: A result of this level multiplies the odds of the disorder by 37.5"_s})
        QVERIFY2(text.contains(expected), qPrintable(expected + u" not in: "_s + text));

    const QString png = folder.filePath(u"levels.png"_s);
    QVERIFY(window->saveExport(png));
    const QImage image(png);
    QVERIFY(!image.isNull());
    // The curve's vermillion, in the picture at the foot of the page only.
    const auto vermillionRows = [&image](int from, int to) {
        int rows = 0;
        for (int y = from; y < to; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == chart::kDisorder) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    };
    QVERIFY(vermillionRows(image.height() * 2 / 3, image.height()) > 50);
    QCOMPARE(vermillionRows(0, image.height() / 3), 0);
}

void LevelsWindowTest::accessKeysAreUniqueAndShowTheirField()
{
    TheCase()->setLevels({{u"a"_s, u"1"_s, u"2"_s}, {u"b"_s, u"3"_s, u"4"_s}});
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    window->resize(window->minimumWidth(), 300);
    QTRY_COMPARE(window->height(), 300);
    QList<QLabel *> labels;
    const QStringList keys = AccessKeys(window, &labels);
    for (const QString &key : keys)
        QVERIFY2(keys.count(key) == 1, qPrintable(key + u" in "_s + keys.join(u", "_s)));
    QCOMPARE(labels.size(), 2); // the levels' table and the prevalence
    auto *page = window->findChild<QScrollArea *>(u"contentPage"_s);
    auto *send = window->findChild<QPushButton *>(u"sendCutOffBtn"_s);
    for (QLabel *label : labels) {
        send->setFocus(); // at the foot: the field lies out of view
        const QKeyCombination key = QKeySequence::mnemonic(label->text())[0];
        QTest::keyClick(window->focusWidget(), key.key(), key.keyboardModifiers());
        QTRY_COMPARE(window->focusWidget(), label->buddy());
        const QRect shown(label->buddy()->mapTo(page->viewport(), QPoint()), label->buddy()->size());
        QVERIFY2(page->viewport()->rect().intersects(shown), qPrintable(label->objectName()));
    }
}

void LevelsWindowTest::nothingReachesPastTheRightEdge_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<qreal>("fontSize");
    // Beside the calculator on 1024- and 1366-pixel screens at scales 1 to
    // 2, in logical pixels, and the least width.
    for (const int width : {0, 330, 416, 505, 841}) {
        for (const qreal fontSize : {0.0, 15.0}) {
            const QByteArray name = (width ? QByteArray::number(width) + " px" : QByteArray("least width")) +
                                    (fontSize > 0 ? ", 15 pt" : "");
            QTest::newRow(name.constData()) << width << fontSize;
        }
    }
}

void LevelsWindowTest::nothingReachesPastTheRightEdge()
{
    QFETCH(int, width);
    QFETCH(qreal, fontSize);
    const ApplicationFontSize font(fontSize);
    QList<scenario::LevelRow> rows;
    for (const auto &[with, without] : kExample)
        rows.append({u"Ferritin 15 to 34 µg/l"_s, with.toString(), without.toString()});
    TheCase()->setLevels(rows);
    LevelsWindow *window = OpenLevelsWindow(m_calculator);
    QVERIFY(window);
    // The content's least width; the window may be narrower where the
    // calculator leaves less room, and then scrolls.
    auto *page = window->findChild<QScrollArea *>(u"contentPage"_s);
    const int least = page->widget()->minimumSizeHint().width() + page->verticalScrollBar()->sizeHint().width();
    QVERIFY(least > 0);
    // Beside the calculator moved to the edge of a 1024-pixel screen.
    QVERIFY2(least <= 505 || fontSize > 0, qPrintable(u"least width %1"_s.arg(least)));
    window->resize(std::max(width, least), 700);
    QTRY_COMPARE(window->width(), std::max(width, least));
    QApplication::processEvents();

    const QStringList past = WhatDoesNotFit(page, window);
    QVERIFY2(past.isEmpty(), qPrintable(u"view %1 wide: "_s.arg(page->viewport()->width()) + past.join(u", "_s)));
    QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
}

QUORVANE_TEST_MAIN(LevelsWindowTest)
#include "levelswindow_tests.moc"
