// The application as a whole: menus, routing, the About box and the
// Description window, driven with real events.

#include "aboutwindow.h"
#include "canvas.h"
#include "comparewindow.h"
#include "controlwindow.h"
#include "descriptionwindow.h"
#include "detailswindow.h"
#include "filetypes.h"
#include "guitest.h"
#include "levelswindow.h"
#include "menubar.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

template <typename Window> int CountWindows()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += qobject_cast<Window *>(window) != nullptr;
    return count;
}

// A window with a handler of its own for one command, which records that it
// ran and whether the About box was visible at that moment.
class RecordingWindow : public QWidget, public MenuClient {
public:
    RecordingWindow(const QString &item, bool claims)
    {
        AddMenuHandler(item, [this, claims] {
            calls << (AboutWnd()->isVisible() ? u"window, box shown"_s : u"window, box hidden"_s);
            return claims;
        });
    }
    void Event_EnableMenuItems() override { AboutMenuItem()->setEnabled(true); }

    QStringList calls;
};

QString RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class AppTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void menuTreeIsBuiltOnce();
    void fileTypesAreBuiltAtStartUp();
    void enablingFollowsTheActiveWindow_data();
    void enablingFollowsTheActiveWindow();
    void commandsGoToTheWindowThenTheApplication_data();
    void commandsGoToTheWindowThenTheApplication();
    void aboutCommandsLeaveOneAboutBox_data();
    void aboutCommandsLeaveOneAboutBox();
    void aboutBoxIsDismissedByAnyKeyOrPress_data();
    void aboutBoxIsDismissedByAnyKeyOrPress();
    void activatingCalculatorHidesAboutBox();
    void closedAboutBoxIsRecreatedOnActivation();
    void informationIconOpensOneDescriptionWindow();
    void descriptionWindowShowsTextWithBoldTitle();
    void descriptionWindowFocusesItsVisibleText();
    void descriptionEditsLastUntilTheWindowCloses();
    void descriptionAreasFollowResize();
    void descriptionCommandsBringCalculatorForward();
    void windowMenuBringsEachWindowForward_data();
    void windowMenuBringsEachWindowForward();
    void editCommandsActOnFocusedField();
    void editItemsFollowTheFieldAfterAMenuClosesWithEscape();
    void printWritesTheWholeText();
    void closingTheSplashOpensTheCalculator();
    void splashTimerBringsCalculatorForwardAfter4s();
};

void AppTest::menuTreeIsBuiltOnce()
{
    QCOMPARE(Menu(), App()->menuBar());
    QCOMPARE(Menu(), Menu());
    QStringList presented;
    for (QAction *menu : m_calculator->menuBar()->actions())
        presented << menu->text();
    QCOMPARE(presented, (QStringList{u"&File"_s, u"&Edit"_s, u"&Window"_s}));
    QCOMPARE(DescriptionWnd()->menuBar()->actions(), m_calculator->menuBar()->actions());
    for (const char *name : {"UntitledMenu3", "UntitledMenu4", "UntitledMenu8", "EditClear", "UntitledMenu5"})
        QVERIFY2(Menu()->Item(QString::fromLatin1(name)) && !Menu()->Item(QString::fromLatin1(name))->isVisible(),
                 name);
    QCOMPARE(Menu()->Item(u"FileQuit"_s)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(Menu()->Item(u"FileQuit"_s)->menuRole(), QAction::QuitRole);
    QCOMPARE(AboutOrlix()->menuRole(), QAction::AboutRole);
    QCOMPARE(AboutOrlix()->text(), u"About Quorvane"_s);
    QCOMPARE(AboutMenuItem()->text(), u"About Quorvane"_s);
}

void AppTest::fileTypesAreBuiltAtStartUp()
{
    QCOMPARE(FileTypes::all().size(), 2U);
    QCOMPARE(FileTypes::Text().name, u"text"_s);
    QCOMPARE(FileTypes::Text().macType, u"TEXT"_s);
    QCOMPARE(FileTypes::Text().macCreator, u"R*ch"_s);
    QVERIFY(FileTypes::Text().imported);
    QVERIFY(FileTypes::UntitledType().name.isEmpty());
    QVERIFY(FileTypes::UntitledType().imported);
    FileTypes::Initialize();
    QCOMPARE(FileTypes::all().size(), 2U);
}

void AppTest::enablingFollowsTheActiveWindow_data()
{
    QTest::addColumn<bool>("description");
    QTest::addColumn<QStringList>("enabled");

    const QStringList always = {u"FileQuit"_s,        u"AboutMenuItem"_s,  u"AboutOrlix"_s,
                                u"DetailsMenuItem"_s, u"LevelsMenuItem"_s, u"CompareMenuItem"_s};
    QTest::newRow("calculator in front") << false << (always + QStringList{u"DescriptionMenuItem"_s});
    QTest::newRow("description in front")
        << true << (always + QStringList{u"ControlMenuItem"_s, u"Print"_s, u"FileClose"_s});
}

void AppTest::enablingFollowsTheActiveWindow()
{
    QFETCH(bool, description);
    QFETCH(QStringList, enabled);
    if (description)
        QVERIFY(Activate(DescriptionWnd()));
    QApplication::focusWidget()->clearFocus(); // no text field: Edit items stay off

    Menu()->EnableMenuItems();

    const char *const items[] = {"FileQuit",       "ControlMenuItem", "DescriptionMenuItem",
                                 "AboutMenuItem",  "AboutOrlix",      "Print",
                                 "EditUndo",       "EditCut",         "EditCopy",
                                 "EditPaste",      "EditClear",       "UntitledMenu8",
                                 "FileClose",      "DetailsMenuItem", "LevelsMenuItem",
                                 "CompareMenuItem"};
    for (const char *name : items) {
        const QString item = QString::fromLatin1(name);
        QVERIFY2(Menu()->Item(item)->isEnabled() == enabled.contains(item), name);
    }
}

void AppTest::commandsGoToTheWindowThenTheApplication_data()
{
    QTest::addColumn<bool>("windowClaims");
    QTest::addColumn<bool>("aboutBoxShown");

    QTest::newRow("window declines: application runs too") << false << true;
    QTest::newRow("window claims: application does not run") << true << false;
}

void AppTest::commandsGoToTheWindowThenTheApplication()
{
    QFETCH(bool, windowClaims);
    QFETCH(bool, aboutBoxShown);
    RecordingWindow window(u"AboutMenuItem"_s, windowClaims);
    QVERIFY(Activate(&window));

    QVERIFY(ChooseMenuItem(u"AboutMenuItem"_s));

    QCOMPARE(window.calls, QStringList{u"window, box hidden"_s});
    QCOMPARE(AboutWnd()->isVisible(), aboutBoxShown);
}

void AppTest::aboutCommandsLeaveOneAboutBox_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("AboutOrlix: window and application handlers") << u"AboutOrlix"_s;
    QTest::newRow("AboutMenuItem: application handler") << u"AboutMenuItem"_s;
}

void AppTest::aboutCommandsLeaveOneAboutBox()
{
    QFETCH(QString, item);
    QVERIFY(ChooseMenuItem(item));
    QVERIFY(AboutWnd()->isVisible());
    QVERIFY(Activate(m_calculator));
    QVERIFY(ChooseMenuItem(item));
    QVERIFY(ChooseMenuItem(item));
    QCOMPARE(CountWindows<AboutWindow>(), 1);
    QVERIFY(AboutWnd()->isVisible());
}

void AppTest::aboutBoxIsDismissedByAnyKeyOrPress_data()
{
    QTest::addColumn<int>("key"); // 0: a mouse press
    QTest::addColumn<QString>("target");
    QTest::newRow("letter") << int(Qt::Key_A) << u""_s;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << u""_s;
    QTest::newRow("Return") << int(Qt::Key_Return) << u""_s;
    QTest::newRow("press on the title") << 0 << u"StaticText1"_s;
    QTest::newRow("press on the picture") << 0 << u"Canvas1"_s;
}

void AppTest::aboutBoxIsDismissedByAnyKeyOrPress()
{
    QFETCH(int, key);
    QFETCH(QString, target);
    QVERIFY(Activate(DescriptionWnd()));
    QVERIFY(ChooseMenuItem(u"AboutMenuItem"_s));
    AboutWindow *box = AboutWnd();
    QVERIFY(QTest::qWaitForWindowActive(box));

    if (key)
        QTest::keyClick(box, Qt::Key(key));
    else
        QTest::mouseClick(box->findChild<QWidget *>(target), Qt::LeftButton);

    QVERIFY(!box->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), m_calculator); // not the Description window
}

void AppTest::activatingCalculatorHidesAboutBox()
{
    QVERIFY(ChooseMenuItem(u"AboutOrlix"_s));
    QVERIFY(AboutWnd()->isVisible());
    QVERIFY(Activate(DescriptionWnd()));
    QVERIFY(AboutWnd()->isVisible());

    QVERIFY(Activate(m_calculator));
    QVERIFY(!AboutWnd()->isVisible());
}

void AppTest::closedAboutBoxIsRecreatedOnActivation()
{
    QVERIFY(ChooseMenuItem(u"AboutOrlix"_s));
    QPointer<AboutWindow> closed = AboutWnd();
    closed->close();
    QTRY_VERIFY(closed.isNull());
    QVERIFY(Activate(DescriptionWnd()));

    m_calculator->activateWindow();

    QTRY_COMPARE(CountWindows<AboutWindow>(), 1);
    AboutWindow *box = AboutWnd();
    QVERIFY(!box->isVisible());
    QVERIFY(box->Timer1()->isActive());
    box->Timer1()->stop();
}

void AppTest::informationIconOpensOneDescriptionWindow()
{
    m_calculator->preFld()->setFocus();
    QTest::keyClicks(m_calculator->preFld(), u"12"_s);

    QTest::mouseClick(m_calculator->Canvas2(), Qt::LeftButton);
    QTest::mouseClick(m_calculator->Canvas2(), Qt::LeftButton);
    QVERIFY(Activate(m_calculator));
    QVERIFY(ChooseMenuItem(u"DescriptionMenuItem"_s));

    QCOMPARE(CountWindows<DescriptionWindow>(), 1);
    QVERIFY(DescriptionWnd()->isVisible());
    QCOMPARE(m_calculator->focusWidget(), m_calculator->preFld());
    QCOMPARE(m_calculator->preFld()->text(), u"12"_s);
}

void AppTest::descriptionWindowShowsTextWithBoldTitle()
{
    DescriptionWindow *window = DescriptionWnd();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), u"Description"_s);
    QCOMPARE(window->centralWidget()->size(), QSize(427, 491));

    const QTextDocument *document = window->DescribeFld2()->document();
    const QString text = document->toPlainText();
    QVERIFY(text.startsWith(u"Quorvane\n\n"_s));
    QVERIFY(text.contains(u"\nReference\nGerd Gigerenzer. Calculated Risks"_s));
    QVERIFY(text.contains(u"\n\n\n\n"_s + QString(15, u' ') + QString(38, u'*') + u'\n'));
    QVERIFY(text.contains(u"24 physicians"_s) && text.contains(u"4.78 percent"_s));
    QVERIFY(text.endsWith(u"arising from miscalculation or misuse."_s));

    const auto boldBefore = [document](int position) { // the character before the position
        QTextCursor cursor(const_cast<QTextDocument *>(document));
        cursor.setPosition(position);
        return cursor.charFormat().fontWeight() == QFont::Bold;
    };
    QVERIFY(boldBefore(1) && boldBefore(8));
    QVERIFY(!boldBefore(20) && !boldBefore(text.size()));
    QCOMPARE(window->DescribeFld2()->verticalScrollBar()->value(), 0);
    QVERIFY(window->DescribeFld()->isReadOnly());
    QVERIFY(window->DescribeFld()->toPlainText().isEmpty());
}

// The reader types into the visible text, at its start, without replacing
// the title; the covered text behind it never takes the focus.
void AppTest::descriptionWindowFocusesItsVisibleText()
{
    DescriptionWindow *window = DescriptionWnd();
    QVERIFY(Activate(window));
    QTextEdit *text = window->DescribeFld2();
    QCOMPARE(QApplication::focusWidget(), text);
    QVERIFY(!text->textCursor().hasSelection());
    QCOMPARE(text->textCursor().position(), 0);

    QTest::keyClick(text, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), text);
    QCOMPARE(window->DescribeFld()->focusPolicy(), Qt::NoFocus);

    QTest::keyClicks(text, u"My "_s);
    QVERIFY(text->toPlainText().startsWith(u"My Quorvane\n"_s));
    QTextCursor title(text->document());
    title.setPosition(4);
    QCOMPARE(title.charFormat().fontWeight(), QFont::Bold);
}

void AppTest::descriptionEditsLastUntilTheWindowCloses()
{
    QPointer<DescriptionWindow> window = DescriptionWnd();
    QVERIFY(Activate(window));
    QTextEdit *text = window->DescribeFld2();
    text->setFocus();
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, u" Edited."_s);
    QTest::keyClick(text, Qt::Key_Tab); // inserts no tab
    QVERIFY(text->toPlainText().endsWith(u"misuse. Edited."_s));

    QCOMPARE(DescriptionWnd(), window.data());
    QVERIFY(DescriptionWnd()->DescribeFld2()->toPlainText().endsWith(u"Edited."_s));

    // Ctrl+W (File > Close) closes it, from the keyboard.
    QTest::keyClick(text, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(window.isNull());
    DescriptionWindow *reopened = DescriptionWnd();
    QVERIFY(reopened->DescribeFld2()->toPlainText().endsWith(u"misuse."_s));
    QVERIFY(!reopened->DescribeFld2()->textCursor().hasSelection());
}

void AppTest::descriptionAreasFollowResize()
{
    DescriptionWindow *window = DescriptionWnd();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect front = window->DescribeFld2()->geometry();
    const QRect back = window->DescribeFld()->geometry();
    QCOMPARE(front, QRect(-1, -1, 429, 476));
    QCOMPARE(back, QRect(-1, -1, 427, 478));

    window->resize(window->width() + 100, window->height() + 50);
    QTRY_COMPARE(window->DescribeFld2()->geometry(), front.adjusted(0, 0, 100, 50));
    QCOMPARE(window->DescribeFld()->geometry(), back.adjusted(0, 0, 100, 50));

    window->resize(10, 10);
    QTRY_COMPARE(window->centralWidget()->size(), QSize(64, 64));
    QCOMPARE(window->DescribeFld2()->geometry(), front.adjusted(0, 0, 64 - 427, 64 - 491));
}

void AppTest::descriptionCommandsBringCalculatorForward()
{
    QVERIFY(Activate(DescriptionWnd()));
    QVERIFY(ChooseMenuItem(u"ControlMenuItem"_s));
    QTRY_COMPARE(QApplication::activeWindow(), m_calculator);
    QVERIFY(!ChooseMenuItem(u"ControlMenuItem"_s)); // disabled with the calculator in front
}

// From Details, the levels and the comparison windows, the Window menu
// brings each other window forward.
void AppTest::windowMenuBringsEachWindowForward_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("to");

    const QStringList later = {u"Details"_s, u"Levels"_s, u"Compare"_s};
    for (const QString &from : later) {
        for (const QString &to : QStringList{u"Control"_s, u"Description"_s} + later) {
            if (to != from)
                QTest::addRow("%s: %s", qPrintable(from), qPrintable(to)) << from << to + u"MenuItem"_s << to;
        }
    }
}

void AppTest::windowMenuBringsEachWindowForward()
{
    QFETCH(QString, from);
    QFETCH(QString, item);
    QFETCH(QString, to);
    const auto window = [this](const QString &name) -> QWidget * {
        if (name == u"Control"_s)
            return m_calculator;
        if (name == u"Description"_s)
            return DescriptionWnd();
        if (name == u"Details"_s)
            return DetailsWnd();
        if (name == u"Compare"_s)
            return CompareWnd();
        return LevelsWnd();
    };
    QVERIFY(Activate(window(from)));
    QVERIFY(ChooseMenuItem(item));
    QTRY_COMPARE(QApplication::activeWindow(), window(to));
}

void AppTest::editCommandsActOnFocusedField()
{
    QLineEdit *prevalence = m_calculator->preFld();
    prevalence->setFocus();
    QTest::keyClicks(prevalence, u"12"_s);
    QVERIFY(!ChooseMenuItem(u"EditCut"_s)); // nothing selected
    prevalence->selectAll();

    QVERIFY(ChooseMenuItem(u"EditCut"_s));
    QVERIFY(prevalence->text().isEmpty());

    m_calculator->dtFld()->setFocus();
    QVERIFY(ChooseMenuItem(u"EditPaste"_s));
    QCOMPARE(m_calculator->dtFld()->text(), u"12"_s);
    QVERIFY(ChooseMenuItem(u"EditUndo"_s));
    QVERIFY(m_calculator->dtFld()->text().isEmpty());

    m_calculator->ClearBtn()->setFocus();
    for (const char *item : {"EditUndo", "EditCut", "EditCopy", "EditPaste"})
        QVERIFY2(!ChooseMenuItem(QString::fromLatin1(item)), item);
}

// Escape closes a menu but leaves the focus in the menu bar; the Edit items
// still act on the field the user was in.
void AppTest::editItemsFollowTheFieldAfterAMenuClosesWithEscape()
{
    QLineEdit *prevalence = m_calculator->preFld();
    prevalence->setFocus();
    QTest::keyClicks(prevalence, u"12"_s);
    QApplication::clipboard()->setText(u"3"_s);

    QTest::keyClick(prevalence, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(qobject_cast<QMenuBar *>(QApplication::focusWidget()));

    QVERIFY(ChooseMenuItem(u"EditPaste"_s));
    QCOMPARE(prevalence->text(), u"123"_s);
    QVERIFY(ChooseMenuItem(u"EditUndo"_s));
    QCOMPARE(prevalence->text(), u"12"_s);
}

void AppTest::printWritesTheWholeText()
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QFAIL("pdftotext (poppler-utils) is needed");
    QTemporaryDir folder;
    QTextEdit *text = DescriptionWnd()->DescribeFld2();
    text->moveCursor(QTextCursor::End);
    for (int line = 1; line <= 150; ++line)
        text->insertPlainText(u"\nAdded line %1."_s.arg(line));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(u"description.pdf"_s));
    PrintDescription(*text->document(), &printer);

    const QString info = RunTool(u"pdfinfo"_s, {printer.outputFileName()});
    const int pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info).captured(1).toInt();
    QVERIFY2(pages >= 3, qPrintable(info));
    const QString printed = RunTool(u"pdftotext"_s, {printer.outputFileName(), u"-"_s});
    QVERIFY(printed.contains(u"Quorvane"_s));
    QVERIFY(printed.contains(u"miscalculation or misuse."_s));
    QVERIFY(printed.contains(u"Added line 150."_s));
}

void AppTest::closingTheSplashOpensTheCalculator()
{
    DeleteAllWindows();
    QPointer<AboutWindow> splash = AboutWnd();
    splash->Timer1()->stop();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);

    splash->close();

    QVERIFY(ControlWndExists());
    QVERIFY(ControlWnd()->isVisible());
    QCOMPARE(lastWindowClosed.count(), 0);
    QTRY_VERIFY(splash.isNull());
}

void AppTest::splashTimerBringsCalculatorForwardAfter4s()
{
    DeleteAllWindows();
    AboutWindow *splash = AboutWnd();
    QVERIFY(QTest::qWaitForWindowActive(splash));
    QVERIFY(!ControlWndExists());
    QVERIFY(splash->Timer1()->isSingleShot());
    QCOMPARE(splash->Timer1()->interval(), 4000);

    QTest::keyClick(splash, Qt::Key_Space); // dismissed early
    QVERIFY(ControlWndExists());
    QVERIFY(Activate(DescriptionWnd()));

    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), ControlWnd(), 6000);
    QVERIFY(!splash->isVisible());
}

QUORVANE_TEST_MAIN(AppTest)
#include "app_tests.moc"
