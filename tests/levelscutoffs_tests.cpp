// A cut-off of the levels window sent to the calculator, by Return on its row
// or a click on its point and the button; one with an empty cell explained
// and kept back.

#include "caserecord.h"
#include "controlwindow.h"
#include "levelswindowfixture.h"
#include "roccurve.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

class LevelsCutOffsTest : public LevelsWindowFixture {
    Q_OBJECT

private slots:
    void aCutOffGoesToTheCalculator();
    void aCutOffWithAnEmptyCellStaysHere();
};

// Return on a cut-off, or a click on its point and the button, fills the
// calculator's four counts and calculates.
void LevelsCutOffsTest::aCutOffGoesToTheCalculator()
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
void LevelsCutOffsTest::aCutOffWithAnEmptyCellStaysHere()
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

QUORVANE_TEST_MAIN(LevelsCutOffsTest)
#include "levelscutoffs_tests.moc"
