// The case kept in a scenario file, through the File menu, the dialogs and
// a drop, as a person uses them.

#include "documentfixture.h"

#include "calculationrecord.h"
#include "caserecord.h"
#include "controlwindow.h"
#include "detailswindow.h"
#include "menubar.h"
#include "scenario.h"
#include "scenariodocument.h"

#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextEdit>
#include <QUrl>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

DetailsWindow *OpenDetails()
{
    if (!Activate(ControlWnd()) || !ChooseMenuItem(u"DetailsMenuItem"_s))
        return nullptr;
    DetailsWindow *details = DetailsWnd();
    return Activate(details) ? details : nullptr;
}

// The report without its second line, the date and time it was made.
QString Undated(const QString &report)
{
    QStringList lines = report.split(u'\n');
    lines.removeAt(1);
    return lines.join(u'\n');
}

} // namespace

class DocumentTest : public DocumentFixture {
    Q_OBJECT

private slots:
    void savedCaseOpensAsItWasAndSavesTheSameBytes();
    void numbersTravelBetweenLanguages();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void withoutFilesTheProgramEndsWithoutAsking();
    void badFilesSayWhatIsWrongAndChangeNothing_data();
    void badFilesSayWhatIsWrongAndChangeNothing();
    void aCaseThatWouldNotOpenAgainIsNotSaved();
    void aFileDroppedOnTheCalculatorOpens();
    void examplesOpenAsNewCasesWithTheirSource();
    void recentFilesOpenAgain();
};

// Everything a case holds survives the file: the same fields, the same
// report; and saving it again writes the same bytes.
void DocumentTest::savedCaseOpensAsItWasAndSavesTheSameBytes()
{
    enterCounts({u"15"_s, u"299"_s, u"15"_s, u"9671"_s});
    calculate();
    DetailsWindow *details = OpenDetails();
    QVERIFY(details);
    auto *whatIf = details->findChild<QLineEdit *>(u"prevalenceFld"_s);
    whatIf->setFocus();
    whatIf->selectAll();
    QTest::keyClicks(whatIf, u"2.5"_s);
    for (const auto &[name, count] : {std::pair{"secondTpFld", u"90"_s},
                                      {"secondFpFld", u"50"_s},
                                      {"secondFnFld", u"10"_s},
                                      {"secondTnFld", u"950"_s}}) {
        auto *field = details->findChild<QLineEdit *>(QString::fromLatin1(name));
        field->setFocus();
        QTest::keyClicks(field, count);
    }
    auto *title = details->findChild<QLineEdit *>(u"titleFld"_s);
    title->setFocus();
    QTest::keyClicks(title, u"Ward 4 "_s);
    QInputMethodEvent composed; // as an input method commits what QTest cannot type
    composed.setCommitString(u"— 東京"_s);
    QApplication::sendEvent(title, &composed);
    auto *note = details->findChild<QPlainTextEdit *>(u"noteFld"_s);
    note->setFocus();
    QTest::keyClicks(note, u"Register 2026"_s);
    const QString report = details->report();

    const QString file = path(u"ward 4.quorvane"_s);
    ChooseFile(file);
    QVERIFY(ChooseMenuItem(u"FileSaveAs"_s));
    const QByteArray saved = Contents(file);
    const scenario::Reading reading = scenario::Read(saved);
    QVERIFY2(reading.scenario, qPrintable(reading.error));
    QCOMPARE(reading.scenario->entries,
             (QStringList{u"15"_s, u"299"_s, u"15"_s, u"9671"_s, QString(), QString(), QString()}));
    QCOMPARE(reading.scenario->whatIf, u"2.5"_s);
    QCOMPARE(reading.scenario->secondTest, (QStringList{u"90"_s, u"50"_s, u"10"_s, u"950"_s, QString(), QString()}));
    QCOMPARE(reading.scenario->title, u"Ward 4 — 東京"_s);
    QCOMPARE(reading.scenario->note, u"Register 2026"_s);
    QCOMPARE(details->windowTitle(), u"Details — ward 4.quorvane[*]"_s);
    QVERIFY(!details->isWindowModified());

    QVERIFY(ChooseMenuItem(u"FileNew"_s));
    QVERIFY(m_calculator->entryTexts().join(QString()).isEmpty());
    QVERIFY(!LastCalculation()->measures());
    QVERIFY(title->text().isEmpty());

    QVERIFY(Document()->openFile(file));
    QCOMPARE(m_calculator->entryTexts(),
             (QStringList{u"15"_s, u"299"_s, u"15"_s, u"9671"_s, QString(), QString(), QString()}));
    QCOMPARE(m_calculator->pppFld()->text(), u"4.8"_s);
    QCOMPARE(Undated(details->report()), Undated(report));
    QVERIFY(!details->isWindowModified());

    QVERIFY(WriteFile(file, QByteArray()));
    QVERIFY(ChooseMenuItem(u"FileSave"_s));
    QCOMPARE(Contents(file), saved);
}

// A German run writes "0,3" as "0.3"; a French run shows it as "0,3", an
// English one as "0.3", and both calculate the same.
void DocumentTest::numbersTravelBetweenLanguages()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const auto &[field, text] : {std::pair{m_calculator->preFld(), u"0,3"_s},
                                      {m_calculator->dtFld(), u"50"_s},
                                      {m_calculator->tFld(), u"3"_s}})
        QTest::keyClicks(field, text);
    calculate();
    QCOMPARE(m_calculator->pppFld()->text(), u"4,8"_s);
    const QString file = path(u"german.quorvane"_s);
    ChooseFile(file);
    QVERIFY(ChooseMenuItem(u"FileSaveAs"_s));
    QVERIFY(Contents(file).contains(R"("prevalence": "0.3")"));

    for (const auto &[language, prevalence, result] :
         {std::tuple{QLocale::French, u"0,3"_s, u"4,8"_s}, {QLocale::English, u"0.3"_s, u"4.8"_s}}) {
        QLocale::setDefault(QLocale(language));
        QVERIFY(ChooseMenuItem(u"FileNew"_s));
        QVERIFY(Document()->openFile(file));
        QCOMPARE(m_calculator->preFld()->text(), prevalence);
        QCOMPARE(m_calculator->pppFld()->text(), result);
        QVERIFY(!Document()->isModified());
    }
}

void DocumentTest::unsavedChangesAreAskedAbout_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    // New, and the question the program's end asks; Quit and closing the
    // calculator are cancelled here, as ending would end the test too.
    for (const QString &command : {u"new"_s, u"end"_s}) {
        QTest::addRow("%s, save", qPrintable(command)) << command << QMessageBox::Save;
        QTest::addRow("%s, discard", qPrintable(command)) << command << QMessageBox::Discard;
        QTest::addRow("%s, cancel", qPrintable(command)) << command << QMessageBox::Cancel;
    }
    QTest::newRow("quit, cancel") << u"quit"_s << QMessageBox::Cancel;
    QTest::newRow("close, cancel") << u"close"_s << QMessageBox::Cancel;
}

// Once a file is in use, changes since it was saved are not lost without a
// question: Save keeps them in the file, Discard lets them go, Cancel goes
// back to them with every window still open.
void DocumentTest::unsavedChangesAreAskedAbout()
{
    QFETCH(QString, command);
    QFETCH(QMessageBox::StandardButton, answer);

    enterCounts({u"15"_s, u"299"_s, u"15"_s, u"9671"_s});
    const QString file = path(u"asked.quorvane"_s);
    ChooseFile(file);
    QVERIFY(ChooseMenuItem(u"FileSaveAs"_s));
    DetailsWindow *details = OpenDetails();
    QVERIFY(details);
    QVERIFY(!details->isWindowModified());
    enterCounts({u"16"_s, u"299"_s, u"15"_s, u"9671"_s});
    QVERIFY(details->isWindowModified());

    const std::shared_ptr<Asked> asked = Answer(answer);
    bool goesOn = false;
    if (command == u"new") {
        QVERIFY(ChooseMenuItem(u"FileNew"_s));
        goesOn = m_calculator->entryTexts().constFirst() == u"16";
    } else if (command == u"end") {
        goesOn = !Document()->mayEnd();
    } else if (command == u"quit") {
        QEvent quit(QEvent::Quit);
        QApplication::sendEvent(qApp, &quit);
        goesOn = !quit.isAccepted();
    } else {
        goesOn = !m_calculator->close();
    }
    QCOMPARE(asked->text, u"Do you want to save the changes to “asked.quorvane”?"_s);
    QCOMPARE(goesOn, answer == QMessageBox::Cancel);
    QCOMPARE(scenario::ReadFile(file).scenario->entries.constFirst(), answer == QMessageBox::Save ? u"16"_s : u"15"_s);
    if (goesOn) {
        QVERIFY(m_calculator->isVisible());
        QVERIFY(details->isVisible());
        QVERIFY(details->isWindowModified());
    }
}

// A person who never opened or saved a file sees the program end at once,
// whatever they typed; New and Open still ask before typed work goes.
void DocumentTest::withoutFilesTheProgramEndsWithoutAsking()
{
    enterCounts({u"15"_s, u"299"_s, u"15"_s, u"9671"_s});
    QVERIFY(!Document()->filesUsed());
    QVERIFY(Document()->mayEnd());
    QCOMPARE(DetailsWnd()->windowTitle(), u"Details"_s);

    const std::shared_ptr<Asked> asked = Answer(QMessageBox::Cancel);
    QVERIFY(ChooseMenuItem(u"FileNew"_s));
    QTRY_COMPARE(asked->text, u"Do you want to save the changes to “Untitled”?"_s);
    QCOMPARE(m_calculator->entryTexts().constFirst(), u"15"_s);
}

void DocumentTest::badFilesSayWhatIsWrongAndChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // no file at all when null
    QTest::addColumn<QString>("why");
    const QByteArray head = R"({"format": "quorvane-scenario", "version": 1, )";
    QTest::newRow("not JSON") << u"notes.quorvane"_s << QByteArray("tp=15, fp=299") << u"not valid JSON"_s;
    QTest::newRow("empty") << u"empty.quorvane"_s << QByteArray("") << u"The file is empty."_s;
    QTest::newRow("binary") << u"picture.quorvane"_s << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << u"binary data"_s;
    QTest::newRow("too large") << u"large.quorvane"_s << QByteArray(2 << 20, ' ') << u"larger than 1 MiB"_s;
    QTest::newRow("newer") << u"newer.quorvane"_s << QByteArray(R"({"format": "quorvane-scenario", "version": 9})")
                           << u"newer version"_s;
    QTest::newRow("wrong type") << u"type.quorvane"_s << head + R"("counts": {"tp": true}})"
                                << u"“counts.tp” is neither a text nor a number"_s;
    QTest::newRow("negative count") << u"count.quorvane"_s << head + R"("counts": {"tp": "-5"}})"
                                    << u"“counts.tp” is “-5”"_s;
    QTest::newRow("huge count") << u"huge.quorvane"_s << head + R"("counts": {"fp": "2000000000000000"}})"
                                << u"more than 10^15"_s;
    QTest::newRow("percentage") << u"percent.quorvane"_s << head + R"("percentages": {"prevalence": "150"}})"
                                << u"“percentages.prevalence” is “150”"_s;
    QTest::newRow("missing") << u"gone.quorvane"_s << QByteArray() << u"There is no such file."_s;
    QTest::newRow("any script") << u"Øst — 東京 — Ελλάδα.quorvane"_s << QByteArray("[1, 2]") << u"no JSON object"_s;
}

// Every fault gets a message that names the file and says what is wrong;
// the case on the screen stays, saved state and all.
void DocumentTest::badFilesSayWhatIsWrongAndChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);

    enterCounts({u"15"_s, u"299"_s, u"15"_s, u"9671"_s});
    calculate();
    TheCase()->setTitle(u"Kept"_s);
    const QString kept = path(u"kept.quorvane"_s);
    ChooseFile(kept);
    QVERIFY(ChooseMenuItem(u"FileSaveAs"_s));
    const QStringList entries = m_calculator->entryTexts();
    const QString file = path(name);
    QVERIFY(bytes.isNull() || WriteFile(file, bytes));

    const std::shared_ptr<Asked> asked = Answer(QMessageBox::Ok);
    QVERIFY(!Document()->openFile(file));
    QCOMPARE(asked->text, u"Quorvane could not open “%1”."_s.arg(name));
    QVERIFY2(asked->informativeText.contains(why), qPrintable(asked->informativeText));
    QCOMPARE(m_calculator->entryTexts(), entries);
    QVERIFY(LastCalculation()->measures());
    QCOMPARE(TheCase()->title(), u"Kept"_s);
    QCOMPARE(Document()->filePath(), kept);
    QVERIFY(!Document()->isModified());
    QCOMPARE(Document()->recentFiles(), QStringList{kept});
}

// A field holding what no key could type would make a file that does not
// open again: the field's fault is named, and the file already there keeps
// what it had.
void DocumentTest::aCaseThatWouldNotOpenAgainIsNotSaved()
{
    enterCounts({u"15"_s, u"299"_s, u"15"_s, u"9671"_s});
    const QString file = path(u"kept.quorvane"_s);
    ChooseFile(file);
    QVERIFY(ChooseMenuItem(u"FileSaveAs"_s));
    const QByteArray before = Contents(file);

    m_calculator->tpFld()->setPlainText(u"-5"_s); // as a paste leaves it
    const std::shared_ptr<Asked> asked = Answer(QMessageBox::Ok);
    QVERIFY(ChooseMenuItem(u"FileSave"_s));
    QTRY_COMPARE(asked->text, u"Quorvane could not save “kept.quorvane”."_s);
    QVERIFY2(asked->informativeText.contains(u"“-5”"_s), qPrintable(asked->informativeText));
    QCOMPARE(Contents(file), before);
    QVERIFY(Document()->isModified());

    // The file's folder gone, a plain file in its place: the system's reason.
    const QString folder = path(u"folder"_s);
    QVERIFY(QDir().mkdir(folder));
    m_calculator->tpFld()->setPlainText(u"15"_s);
    ChooseFile(folder + u"/case.quorvane"_s);
    QVERIFY(ChooseMenuItem(u"FileSaveAs"_s));
    QVERIFY(QDir(folder).removeRecursively() && WriteFile(folder, "x"));
    m_calculator->tpFld()->setPlainText(u"16"_s);
    const std::shared_ptr<Asked> refused = Answer(QMessageBox::Ok);
    QVERIFY(ChooseMenuItem(u"FileSave"_s));
    QTRY_COMPARE(refused->text, u"Quorvane could not save “case.quorvane”."_s);
    QVERIFY(!refused->informativeText.isEmpty());
    QCOMPARE(Contents(folder), QByteArray("x"));
    QVERIFY(Document()->isModified());
}

// A file dragged from a file manager opens wherever it is dropped on the
// calculator, a count cell included, instead of landing in it as text.
void DocumentTest::aFileDroppedOnTheCalculatorOpens()
{
    const QString file = path(u"dropped.quorvane"_s);
    QVERIFY(WriteFile(file, R"({"format": "quorvane-scenario", "version": 1,
                                "percentages": {"prevalence": "1", "sensitivity": "80", "falsePositiveRate": "9.6"}})"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    data.setText(file);

    QWidget *cell = m_calculator->tpFld()->viewport();
    const QPoint centre = cell->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(centre, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &drop);
    QVERIFY(drop.isAccepted());

    QTRY_COMPARE(m_calculator->preFld()->text(), u"1"_s);
    QCOMPARE(m_calculator->tFld()->text(), u"9.6"_s);
    QCOMPARE(m_calculator->pppFld()->text(), u"7.8"_s);
    QVERIFY(m_calculator->tpFld()->toPlainText().isEmpty());
    QCOMPARE(Document()->filePath(), file);
}

// Each shipped example opens as a new case, not yet saved, with its title
// and source in Details, and gives the answer its source states.
void DocumentTest::examplesOpenAsNewCasesWithTheirSource()
{
    QVERIFY(ChooseMenuItem(u"DetailsMenuItem"_s)); // the title and the note are Details'
    QMenu *examples = Menu()->Item(u"FileExamples"_s)->menu();
    emit examples->aboutToShow();
    QStringList titles;
    for (QAction *example : examples->actions())
        titles << example->text();
    QCOMPARE(titles, (QStringList{u"&Colorectal cancer screening with the haemoccult test"_s,
                                  u"&Gynaecologists’ training session on mammography"_s, u"&Mammography screening"_s,
                                  u"&The Harvard Medical School question"_s}));

    QHash<QString, QString> notes; // by title, as the files have them
    for (const QString &file : ScenarioDocument::examples()) {
        const std::optional<scenario::Scenario> example = scenario::ReadFile(file, u"en"_s).scenario;
        QVERIFY(example);
        notes.insert(example->title, example->note);
    }
    const QStringList answers = {u"4.8"_s, u"9.2"_s, u"7.8"_s, u"2"_s};
    for (qsizetype i = 0; i < titles.size(); ++i) {
        emit examples->aboutToShow();
        QVERIFY(Menu()->Item(u"FileExamples"_s)->isEnabled());
        examples->actions().at(i)->trigger();
        QCOMPARE(m_calculator->pppFld()->text(), answers[i]);
        QCOMPARE(TheCase()->title(), QString(titles[i]).remove(u'&'));
        QVERIFY(!TheCase()->note().isEmpty());
        QCOMPARE(TheCase()->note(), notes.value(TheCase()->title())); // no-break spaces and all
        QVERIFY(Document()->filePath().isEmpty());
        QVERIFY(!Document()->isModified());
        QCOMPARE(DetailsWnd()->windowTitle(), u"Details — Untitled[*]"_s);
    }
}

// Open Recent lists the files used lately, the newest first, and opens them.
void DocumentTest::recentFilesOpenAgain()
{
    QVERIFY(Menu()->Item(u"FileOpenRecent"_s)->isEnabled() == !Document()->recentFiles().isEmpty());
    for (const QString &name : {u"first.quorvane"_s, u"second & third.quorvane"_s}) {
        enterCounts({u"15"_s, u"299"_s, u"15"_s, name.startsWith(u'f') ? u"9671"_s : u"9000"_s});
        ChooseFile(path(name));
        QVERIFY(ChooseMenuItem(u"FileSaveAs"_s));
    }
    Menu()->EnableMenuItems();
    QVERIFY(Menu()->Item(u"FileOpenRecent"_s)->isEnabled());
    QMenu *recent = Menu()->Item(u"FileOpenRecent"_s)->menu();
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().at(0)->text(), u"&1 second && third.quorvane"_s);
    QCOMPARE(recent->actions().at(1)->text(), u"&2 first.quorvane"_s);
    QVERIFY(recent->actions().at(1)->isEnabled());

    recent->actions().at(1)->trigger();
    QCOMPARE(m_calculator->tnFld()->toPlainText(), u"9671"_s);
    QCOMPARE(Document()->filePath(), path(u"first.quorvane"_s));
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().at(0)->text(), u"&1 first.quorvane"_s);

    // One gone since is named and taken off the list; the case stays.
    QVERIFY(QFile::remove(path(u"second & third.quorvane"_s)));
    const std::shared_ptr<Asked> asked = Answer(QMessageBox::Ok);
    recent->actions().at(1)->trigger();
    QCOMPARE(asked->text, u"Quorvane could not open “second & third.quorvane”."_s);
    QCOMPARE(Document()->recentFiles(), QStringList{path(u"first.quorvane"_s)});
    QCOMPARE(Document()->filePath(), path(u"first.quorvane"_s));
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().at(0)->text(), u"&1 first.quorvane"_s);
    QVERIFY(recent->actions().at(1)->isSeparator());
}

QUORVANE_TEST_MAIN(DocumentTest)
#include "document_tests.moc"
