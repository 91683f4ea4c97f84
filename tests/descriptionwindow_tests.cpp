// The Description window, driven with real events: one window from the
// information icon, its text with a bold title, its focus, edits that last
// until it closes, its areas following a resize, its commands, and printing
// the whole text.

#include "canvas.h"
#include "controlwindow.h"
#include "descriptionwindow.h"
#include "guitest.h"

#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Gives what the program wrote to standard output, or an empty string when it does not start, runs
// longer than 20 seconds or ends with a non-zero exit code. Callers need no check of their own: a
// failed run shows up as missing text.
QString RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class DescriptionWindowTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void informationIconOpensOneDescriptionWindow();
    void descriptionWindowShowsTextWithBoldTitle();
    void descriptionWindowFocusesItsVisibleText();
    void descriptionEditsLastUntilTheWindowCloses();
    void descriptionAreasFollowResize();
    void descriptionCommandsBringCalculatorForward();
    void printWritesTheWholeText();
};

void DescriptionWindowTest::informationIconOpensOneDescriptionWindow()
{
    // The focus and the digits are set before the window opens, so that the last two checks can
    // show that opening it disturbed neither.
    m_calculator->preFld()->setFocus();
    QTest::keyClicks(m_calculator->preFld(), u"12"_s);

    // The window is asked for three times, twice by the icon and once by the menu, and the count
    // below must still be 1. The calculator is brought forward again before the menu is used, as
    // the new window may have taken its place.
    QTest::mouseClick(m_calculator->Canvas2(), Qt::LeftButton);
    QTest::mouseClick(m_calculator->Canvas2(), Qt::LeftButton);
    QVERIFY(Activate(m_calculator));
    QVERIFY(ChooseMenuItem(u"DescriptionMenuItem"_s));

    QCOMPARE(CountWindows<DescriptionWindow>(), 1);
    QVERIFY(DescriptionWnd()->isVisible());
    // This asks the calculator for the focus it remembers within its own window, which holds even
    // while another window is the active one.
    QCOMPARE(m_calculator->focusWidget(), m_calculator->preFld());
    QCOMPARE(m_calculator->preFld()->text(), u"12"_s);
}

void DescriptionWindowTest::descriptionWindowShowsTextWithBoldTitle()
{
    DescriptionWindow *window = DescriptionWnd();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), u"Description"_s);
    // The size of the area inside the window. The resize test below subtracts the same 427 and
    // 491.
    QCOMPARE(window->centralWidget()->size(), QSize(427, 491));

    const QTextDocument *document = window->DescribeFld2()->document();
    const QString text = document->toPlainText();
    QVERIFY(text.startsWith(u"Quorvane\n\n"_s));
    QVERIFY(text.contains(u"\nReference\nGerd Gigerenzer. Calculated Risks"_s));
    QVERIFY(text.contains(u"\n\n\n\n"_s + QString(15, u' ') + QString(38, u'*') + u'\n'));
    QVERIFY(text.contains(u"24 physicians"_s) && text.contains(u"4.78 percent"_s));
    QVERIFY(text.endsWith(u"arising from miscalculation or misuse."_s));

    // A cursor can only be made on a non-const document, hence the cast; the lambda reads the
    // format and changes nothing.
    const auto boldBefore = [document](int position) { // the character before the position
        QTextCursor cursor(const_cast<QTextDocument *>(document));
        cursor.setPosition(position);
        return cursor.charFormat().fontWeight() == QFont::Bold;
    };
    // The title has eight letters, so positions 1 and 8 test its first and last letter. Position
    // 20 lies beyond the title and the two line breaks after it, and text.size() tests the very
    // last character.
    QVERIFY(boldBefore(1) && boldBefore(8));
    QVERIFY(!boldBefore(20) && !boldBefore(text.size()));
    QCOMPARE(window->DescribeFld2()->verticalScrollBar()->value(), 0);
    QVERIFY(window->DescribeFld()->isReadOnly());
    QVERIFY(window->DescribeFld()->toPlainText().isEmpty());
}

// The reader types into the visible text, at its start, without replacing
// the title; the covered text behind it never takes the focus.
void DescriptionWindowTest::descriptionWindowFocusesItsVisibleText()
{
    DescriptionWindow *window = DescriptionWnd();
    QVERIFY(Activate(window));
    QTextEdit *text = window->DescribeFld2();
    QCOMPARE(QApplication::focusWidget(), text);
    QVERIFY(!text->textCursor().hasSelection());
    QCOMPARE(text->textCursor().position(), 0);

    QTest::keyClick(text, Qt::Key_Tab);
    // The first Tab has to move the focus out of the text, so Shift+Tab is sent to whichever
    // widget holds it now and must lead back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), text);
    QCOMPARE(window->DescribeFld()->focusPolicy(), Qt::NoFocus);

    QTest::keyClicks(text, u"My "_s);
    QVERIFY(text->toPlainText().startsWith(u"My Quorvane\n"_s));
    QTextCursor title(text->document());
    // After "My " is typed in front, position 4 stands just behind the title's first letter, which
    // must have kept its bold.
    title.setPosition(4);
    QCOMPARE(title.charFormat().fontWeight(), QFont::Bold);
}

void DescriptionWindowTest::descriptionEditsLastUntilTheWindowCloses()
{
    // A QPointer turns null when its object is deleted, so the wait after Ctrl+W proves that the
    // window is gone and not just hidden.
    QPointer<DescriptionWindow> window = DescriptionWnd();
    QVERIFY(Activate(window));
    QTextEdit *text = window->DescribeFld2();
    text->setFocus();
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, u" Edited."_s);
    QTest::keyClick(text, Qt::Key_Tab); // inserts no tab
    QVERIFY(text->toPlainText().endsWith(u"misuse. Edited."_s));

    // Asking again while the window is open must give the same window with the edit still in it;
    // only a closed one is replaced by a fresh text.
    QCOMPARE(DescriptionWnd(), window.data());
    QVERIFY(DescriptionWnd()->DescribeFld2()->toPlainText().endsWith(u"Edited."_s));

    // Ctrl+W (File > Close) closes it, from the keyboard.
    QTest::keyClick(text, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(window.isNull());
    DescriptionWindow *reopened = DescriptionWnd();
    QVERIFY(reopened->DescribeFld2()->toPlainText().endsWith(u"misuse."_s));
    QVERIFY(!reopened->DescribeFld2()->textCursor().hasSelection());
}

void DescriptionWindowTest::descriptionAreasFollowResize()
{
    DescriptionWindow *window = DescriptionWnd();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect front = window->DescribeFld2()->geometry();
    const QRect back = window->DescribeFld()->geometry();
    // The two areas start at the same corner but differ in size, so each is compared with its own
    // starting rectangle.
    QCOMPARE(front, QRect(-1, -1, 429, 476));
    QCOMPARE(back, QRect(-1, -1, 427, 478));

    window->resize(window->width() + 100, window->height() + 50);
    // adjusted() moves only the right and bottom edges here: the corner stays at -1, -1 and the
    // front area grows from 429 x 476 to 529 x 526.
    QTRY_COMPARE(window->DescribeFld2()->geometry(), front.adjusted(0, 0, 100, 50));
    QCOMPARE(window->DescribeFld()->geometry(), back.adjusted(0, 0, 100, 50));

    window->resize(10, 10);
    // The request for 10 x 10 is held at a smallest inner area of 64 x 64. The front area shrinks
    // by the same difference, to 429 - 363 = 66 wide and 476 - 427 = 49 high.
    QTRY_COMPARE(window->centralWidget()->size(), QSize(64, 64));
    QCOMPARE(window->DescribeFld2()->geometry(), front.adjusted(0, 0, 64 - 427, 64 - 491));
}

void DescriptionWindowTest::descriptionCommandsBringCalculatorForward()
{
    QVERIFY(Activate(DescriptionWnd()));
    QVERIFY(ChooseMenuItem(u"ControlMenuItem"_s));
    QTRY_COMPARE(QApplication::activeWindow(), m_calculator);
    QVERIFY(!ChooseMenuItem(u"ControlMenuItem"_s)); // disabled with the calculator in front
}

void DescriptionWindowTest::printWritesTheWholeText()
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QFAIL("pdftotext (poppler-utils) is needed");
    QTemporaryDir folder;
    QTextEdit *text = DescriptionWnd()->DescribeFld2();
    text->moveCursor(QTextCursor::End);
    // The added lines make the text long enough to need several pages, so that the page breaks are
    // tested too.
    for (int line = 1; line <= 150; ++line)
        text->insertPlainText(u"\nAdded line %1."_s.arg(line));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(u"description.pdf"_s));
    PrintDescription(*text->document(), &printer);

    const QString info = RunTool(u"pdfinfo"_s, {printer.outputFileName()});
    // When nothing matches, captured(1) is empty and toInt() gives 0, so a failed pdfinfo run also
    // fails the page check.
    const int pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info).captured(1).toInt();
    QVERIFY2(pages >= 3, qPrintable(info));
    const QString printed = RunTool(u"pdftotext"_s, {printer.outputFileName(), u"-"_s});
    // The title, the end of the original text and the last added line are looked for, so a print
    // cut short at either end or after the first page fails.
    QVERIFY(printed.contains(u"Quorvane"_s));
    QVERIFY(printed.contains(u"miscalculation or misuse."_s));
    QVERIFY(printed.contains(u"Added line 150."_s));
}

QUORVANE_TEST_MAIN(DescriptionWindowTest)
#include "descriptionwindow_tests.moc"
