// The window of results at several levels, driven as a person would: open it
// from the Window menu, type the levels, and read the figures of each level
// and cut-off, in words too, what the share columns are of, and figures at
// any scale.

#include "caserecord.h"
#include "controlwindow.h"
#include "levelswindowfixture.h"
#include "roccurve.h"
#include "scenario.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QLineEdit>
#include <QTableWidget>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(scenario::LevelRow)

namespace {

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

class LevelsWindowTest : public LevelsWindowFixture {
    Q_OBJECT

private slots:
    void figuresOfEachLevelAndCutOff();
    void eachLevelInWords_data();
    void eachLevelInWords();
    void shareColumnsSayOfWhom();
    void figuresKeepThreeFiguresAtAnyScale_data();
    void figuresKeepThreeFiguresAtAnyScale();
};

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

QUORVANE_TEST_MAIN(LevelsWindowTest)
#include "levelswindow_tests.moc"
