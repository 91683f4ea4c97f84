// The case below every window: the calculator's entries pass through it,
// whether the calculator exists yet or not, and only what Details and the
// levels window add is kept for the next run.

#include "calculationrecord.h"
#include "caserecord.h"
#include "controlwindow.h"
#include "guitest.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTextEdit>

using namespace Qt::StringLiterals;

class CaseTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entriesAreSevenTextsAndSignalOnlyAChange();
    void sentEntriesAreShownAndCalculated_data();
    void sentEntriesAreShownAndCalculated();
    void entriesSentBeforeTheCalculatorIsMadeShowInIt();
    void typingInTheCalculatorReachesTheCase();
    void onlyWhatTheWindowsAddIsKeptForTheNextRun();
};

void CaseTest::init() { ForgetDetailsSettings(); }

void CaseTest::cleanup()
{
    DeleteAllWindows();
    ForgetDetailsSettings();
}

void CaseTest::entriesAreSevenTextsAndSignalOnlyAChange()
{
    CaseRecord *record = TheCase();
    QCOMPARE(record->entries(), QStringList(7));
    QSignalSpy edited(record, &CaseRecord::entriesEdited);
    record->setEntries({u"1"_s, u"2"_s});
    QCOMPARE(record->entries(), (QStringList{u"1"_s, u"2"_s, {}, {}, {}, {}, {}}));
    record->setEntries({u"1"_s, u"2"_s, {}, {}, {}, {}, {}});
    QCOMPARE(edited.count(), 1);

    // Sent entries go to whoever shows them, and the case holds them even
    // when nobody does.
    QSignalSpy sent(record, &CaseRecord::entriesSent);
    record->sendEntries({u"3"_s});
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.constFirst().constFirst().toStringList(), (QStringList{u"3"_s, {}, {}, {}, {}, {}, {}}));
    QCOMPARE(record->entries().constFirst(), u"3"_s);
    QCOMPARE(edited.count(), 2);
}

void CaseTest::sentEntriesAreShownAndCalculated_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("recorded");

    QTest::newRow("counts") << QStringList{u"10"_s, u"5"_s, u"2"_s, u"83"_s, {}, {}, {}} << u"66.7"_s << true;
    QTest::newRow("percentages") << QStringList{{}, {}, {}, {}, u"1"_s, u"80"_s, u"9.6"_s} << u"7.8"_s << true;
    // Calculate would empty the percentages: shown as they are, not
    // calculated, with no message.
    QTest::newRow("both") << QStringList{u"10"_s, u"5"_s, u"2"_s, u"83"_s, u"1"_s, u"80"_s, u"9.6"_s} << QString()
                          << false;
    QTest::newRow("incomplete") << QStringList{u"10"_s, {}, {}, {}, {}, {}, {}} << QString() << false;
}

void CaseTest::sentEntriesAreShownAndCalculated()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, result);
    QFETCH(bool, recorded);
    ControlWindow *calculator = OpenCalculator();
    QVERIFY(calculator);
    TheCase()->sendEntries({u"1"_s, u"1"_s, u"1"_s, u"1"_s, {}, {}, {}});
    QVERIFY(LastCalculation()->measures());

    TheCase()->sendEntries(entries);
    QCOMPARE(calculator->entryTexts(), entries);
    QCOMPARE(calculator->pppFld()->text(), result);
    QCOMPARE(LastCalculation()->measures().has_value(), recorded);
    QCOMPARE(TheCase()->entries(), entries);
    QVERIFY(!QApplication::activeModalWidget());
}

// A file can be opened before the calculator has been made: it shows the
// case once it is.
void CaseTest::entriesSentBeforeTheCalculatorIsMadeShowInIt()
{
    QVERIFY(!ControlWndExists());
    const QStringList entries{u"10"_s, u"5"_s, u"2"_s, u"83"_s, {}, {}, {}};
    TheCase()->sendEntries(entries);
    ControlWindow *calculator = OpenCalculator();
    QVERIFY(calculator);
    QCOMPARE(calculator->entryTexts(), entries);
    QCOMPARE(calculator->pppFld()->text(), u"66.7"_s);
}

void CaseTest::typingInTheCalculatorReachesTheCase()
{
    ControlWindow *calculator = OpenCalculator();
    QVERIFY(calculator);
    calculator->tpFld()->setFocus();
    QTest::keyClicks(calculator->tpFld(), u"12"_s);
    calculator->preFld()->setFocus();
    QTest::keyClicks(calculator->preFld(), u"0.5"_s);
    QCOMPARE(TheCase()->entries(), (QStringList{u"12"_s, {}, {}, {}, u"0.5"_s, {}, {}}));
}

void CaseTest::onlyWhatTheWindowsAddIsKeptForTheNextRun()
{
    TheCase()->sendEntries({u"10"_s, u"5"_s, u"2"_s, u"83"_s});
    TheCase()->setTitle(u"Clinic"_s);
    delete TheCase(); // as the program ends; the next call reads the settings as a new run
    QCOMPARE(TheCase()->entries(), QStringList(7));
    QCOMPARE(TheCase()->title(), u"Clinic"_s);
}

QUORVANE_TEST_MAIN(CaseTest)
#include "case_tests.moc"
