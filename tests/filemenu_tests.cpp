// The File menu where things go wrong or keys are wanted: a file that will
// not open named before any question, counts saved as they read back, access
// keys in the unsaved-changes question and the Examples menu, and a save the
// system refuses told in the person's language.

#include "documentfixture.h"

#include "controlwindow.h"
#include "fileerror.h"
#include "menubar.h"
#include "scenariodocument.h"
#include "translations.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMimeData>
#include <QTextEdit>
#include <QUrl>

using namespace Qt::StringLiterals;

class FileMenuTest : public DocumentFixture {
    Q_OBJECT

private slots:
    void aFileThatWillNotOpenIsNamedBeforeAnyQuestion();
    void countsAreSavedAsTheyAreRead();
    void accessKeysInTheQuestionAndTheExamples();
    void aRefusedSaveSaysWhyInThePersonsLanguage();
};

// A dropped file that is no scenario is named at once: no question about
// the case on the screen, which stays as it was.
void FileMenuTest::aFileThatWillNotOpenIsNamedBeforeAnyQuestion()
{
    enterCounts({u"15"_s, u"299"_s, u"15"_s, u"9671"_s});
    const QString kept = path(u"kept.quorvane"_s);
    ChooseFile(kept);
    QVERIFY(ChooseMenuItem(u"FileSaveAs"_s));
    enterCounts({u"16"_s, u"299"_s, u"15"_s, u"9671"_s});
    QVERIFY(Document()->isModified());

    const QString picture = path(u"picture.png"_s);
    QVERIFY(WriteFile(picture, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(picture)});
    QWidget *cell = m_calculator->tpFld()->viewport();
    QDragEnterEvent enter(cell->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(cell->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The first box must be the complaint: a question in its place has no OK
    // and is cancelled, and its text fails the comparison.
    const std::shared_ptr<Asked> asked = Answer(QMessageBox::Ok);
    QApplication::sendEvent(cell, &drop);
    QTRY_COMPARE(asked->text, u"Quorvane could not open “picture.png”."_s);
    QVERIFY(drop.isAccepted());
    QVERIFY2(asked->informativeText.contains(u"binary data"_s), qPrintable(asked->informativeText));
    QTest::qWait(50);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_calculator->entryTexts().constFirst(), u"16"_s);
    QCOMPARE(Document()->filePath(), kept);
    QVERIFY(Document()->isModified());
}

// A Return typed after a count is no part of it in the file: the file holds
// the count as it reads back, and opening then saving keeps its bytes.
void FileMenuTest::countsAreSavedAsTheyAreRead()
{
    enterCounts({u"15"_s, u"299"_s, u"15"_s, u"9671"_s});
    QTest::keyClick(m_calculator->tnFld(), Qt::Key_Return);
    const QString file = path(u"counts.quorvane"_s);
    ChooseFile(file);
    QVERIFY(ChooseMenuItem(u"FileSaveAs"_s));
    const QByteArray saved = Contents(file);
    QVERIFY2(saved.contains(R"("counts": {"tp": "15", "fp": "299", "fn": "15", "tn": "9671"})"), saved.constData());
    QVERIFY(!Document()->isModified());

    QVERIFY(ChooseMenuItem(u"FileNew"_s));
    QVERIFY(Document()->openFile(file));
    QVERIFY(!Document()->isModified());
    QVERIFY(ChooseMenuItem(u"FileSave"_s));
    QCOMPARE(Contents(file), saved);
}

// The question before changes are lost, and the examples' menu: each item
// has an access key, none the same, in every language.
void FileMenuTest::accessKeysInTheQuestionAndTheExamples()
{
    QMenu *examples = Menu()->Item(u"FileExamples"_s)->menu();
    emit examples->aboutToShow();
    QStringList keys;
    for (QAction *example : examples->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(example->text());
        QVERIFY2(!key.isEmpty(), qPrintable(example->text()));
        QVERIFY2(!keys.contains(key.toString()), qPrintable(example->text()));
        keys << key.toString();
    }
    QCOMPARE(keys.size(), ScenarioDocument::examples().size());

    enterCounts({u"15"_s, u"299"_s, u"15"_s, u"9671"_s});
    const auto buttons = std::make_shared<QStringList>();
    WhenModal([buttons](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        *buttons = {box->button(QMessageBox::Save)->text(), box->button(QMessageBox::Discard)->text()};
        box->button(QMessageBox::Cancel)->click();
        return true;
    });
    QVERIFY(ChooseMenuItem(u"FileNew"_s));
    QTRY_COMPARE(buttons->size(), 2);
    const QKeySequence save = QKeySequence::mnemonic(buttons->at(0));
    const QKeySequence discard = QKeySequence::mnemonic(buttons->at(1));
    QVERIFY2(!save.isEmpty() && !discard.isEmpty() && save != discard, qPrintable(buttons->join(u", "_s)));
}

// A save the system refuses says why in the person's language, not in the
// system's words.
void FileMenuTest::aRefusedSaveSaysWhyInThePersonsLanguage()
{
    enterCounts({u"15"_s, u"299"_s, u"15"_s, u"9671"_s});
    const QString folder = path(u"folder"_s);
    QVERIFY(WriteFile(folder, "x")); // a file where the folder should be
    const std::shared_ptr<Asked> refused = Answer(QMessageBox::Ok);
    ChooseFile(folder + u"/case.quorvane"_s);
    QVERIFY(ChooseMenuItem(u"FileSaveAs"_s));
    QTRY_COMPARE(refused->informativeText, FileError::tr("The folder does not exist."));
    if (!TranslationLanguage().isEmpty() && TranslationLanguage() != u"en")
        QVERIFY(refused->informativeText != u"The folder does not exist."_s);
    QCOMPARE(Contents(folder), QByteArray("x"));
}

QUORVANE_TEST_MAIN(FileMenuTest)
#include "filemenu_tests.moc"
