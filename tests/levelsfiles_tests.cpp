// The levels in scenario files: opened, changed, saved with their prevalence
// and emptied by File > New; changes discarded at the end not there at the
// next start.

#include "caserecord.h"
#include "controlwindow.h"
#include "levelswindowfixture.h"
#include "scenario.h"
#include "scenariodocument.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

class LevelsFilesTest : public LevelsWindowFixture {
    Q_OBJECT

private slots:
    void levelsTravelInScenarioFiles();
    void discardedChangesDoNotComeBack();

private:
    static bool writeScenario(const QString &path, const scenario::Scenario &scenario)
    {
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(scenario::Write(scenario, u"3.0"_s)) > 0;
    }
};

// A scenario opened shows its levels; an edit marks the case changed, and
// File > New empties the table.
void LevelsFilesTest::levelsTravelInScenarioFiles()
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
void LevelsFilesTest::discardedChangesDoNotComeBack()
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

QUORVANE_TEST_MAIN(LevelsFilesTest)
#include "levelsfiles_tests.moc"
