// The calculator window driven with real key and mouse events.

#include "aboutwindow.h"
#include "canvas.h"
#include "controlwindow.h"
#include "guitest.h"
#include "pictures.h"
#include "resourcefolder.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

// Drives the calculator window with synthetic key, mouse, wheel and input method events, then
// checks what its fields, buttons and labels show. Qt Test runs the private slots in declaration
// order; a slot ending in _data fills a table, and the slot it is named after runs once per row,
// fetching the columns by name. The tests share m_calculator, inherited from the base class, and
// reach its fields through accessors or, where a table names them, through fieldNamed. Signal
// spies count rejected input and button presses, and textOf hides the difference between the two
// kinds of field.
class ControlWindowTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void typingPassesTheKeyFilters_data();
    void typingPassesTheKeyFilters();
    void inputMethodTextPassesTheKeyFilters_data();
    void inputMethodTextPassesTheKeyFilters();
    void calculateShowsTheResult_data();
    void calculateShowsTheResult();
    void incompleteInputShowsMessageAndKeepsFields_data();
    void incompleteInputShowsMessageAndKeepsFields();
    void clearEmptiesEveryFieldAndFocusesFirstCell();
    void tabVisitsFieldsAndButtonsInOrder();
    void returnAndEscapePressNoButton();
    void returnAndEnterPressTheFocusedButton();
    void returnKeepsTheCountInView();
    void windowHasFixedSizeAndTitle();
    void captionsInTheDesktopsLanguage();
    void everyLabelFitsItsBox();
    void noCaptionIsCutAtTheScreensScale();
    void resultFieldIsDisabledAndBlack();
    void cellSelectionShowsOnlyWithFocus();
    void informationIconShowsInfo32();
    void controlWndIsASingleInstance();
    void pictureCacheRules();

private:
    // Sends a press and a release for each character in turn, so the key filter judges characters
    // one by one. An empty string sends nothing, which lets a table row leave a field untouched.
    void type(QWidget *field, const QString &keys) { QTest::keyClicks(field, keys); }
    // Searches the whole widget tree by object name, so the names in the tables must equal the
    // object names set in the window; a name without a match yields null.
    QWidget *fieldNamed(const QString &name) const { return m_calculator->findChild<QWidget *>(name); }
    static QString textOf(QWidget *field);
};

// Count cells are text edits and the other fields are line edits, so the cast picks the way to
// read the text. The line edit is the fallback, so the method must be given one of these two
// kinds. Lines in a count cell come back separated by \n.
QString ControlWindowTest::textOf(QWidget *field)
{
    if (auto *cell = qobject_cast<QTextEdit *>(field))
        return cell->toPlainText();
    return qobject_cast<QLineEdit *>(field)->text();
}

void ControlWindowTest::typingPassesTheKeyFilters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alerts");

    QTest::newRow("digits and point in a percent field") << u"preFld"_s << u"12.5"_s << u"12.5"_s << 0;
    // The point is dropped and sounds one alert while the digits around it stay: 1, 2, 5 gives
    // 125.
    QTest::newRow("point rejected in a count cell") << u"tpFld"_s << u"12.5"_s << u"125"_s << 1;
    // The filter looks at the character, not at the number being formed, so 1.2.3 passes without
    // an alert although it is no number.
    QTest::newRow("second point accepted") << u"dtFld"_s << u"1.2.3"_s << u"1.2.3"_s << 0;
    // Four of the five keys are refused, the minus, the a, the space and the x, and each sounds
    // its own alert. Only the 7 is left.
    QTest::newRow("minus, letters and space rejected") << u"tFld"_s << u"-a 7x"_s << u"7"_s << 4;
    // German, French and Spanish keyboards type a comma for the decimal point.
    QTest::newRow("comma is the point in a percent field") << u"preFld"_s << u"0,3"_s << u"0.3"_s << 0;
    // In a count cell the comma is neither turned into a point nor taken as a thousands separator.
    // It is refused with one alert, which leaves 1820.
    QTest::newRow("comma rejected in a count cell") << u"fpFld"_s << u"1,820"_s << u"1820"_s << 1;
    QTest::newRow("count cell rejects letters") << u"tnFld"_s << u"9x9"_s << u"99"_s << 1;
}

void ControlWindowTest::typingPassesTheKeyFilters()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, alerts);
    // Created before the typing, so that it records the alerts of this row's keys.
    QSignalSpy alertSpy(m_calculator, &ControlWindow::alertSounded);

    QWidget *widget = fieldNamed(field);
    widget->setFocus();
    type(widget, keys);

    QCOMPARE(textOf(widget), text);
    QCOMPARE(alertSpy.count(), alerts);
}

// Dead keys and Compose sequences reach a field as text committed by the
// input method, not as key presses.
void ControlWindowTest::inputMethodTextPassesTheKeyFilters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alerts");

    // Each row commits its text between a typed 1 and a typed 2. A refused character therefore
    // leaves 12 and one alert, while an accepted one shows up in the middle.
    QTest::newRow("dead circumflex and a in a count cell") << u"tpFld"_s << u"â"_s << u"12"_s << 1;
    QTest::newRow("dead acute and e in a percent field") << u"preFld"_s << u"é"_s << u"12"_s << 1;
    QTest::newRow("Compose en dash in a percent field") << u"dtFld"_s << u"\u2013"_s << u"12"_s << 1;
    // The committed 5 lands at the caret between the typed digits, so 1, 5, 2 reads 152.
    QTest::newRow("a digit from an input method") << u"fnFld"_s << u"5"_s << u"152"_s << 0;
    QTest::newRow("a point where a point is allowed") << u"tFld"_s << u"."_s << u"1.2"_s << 0;
    QTest::newRow("a point in a count cell") << u"tnFld"_s << u"."_s << u"12"_s << 1;
    // Committed text gets the same conversion as typed keys: the comma becomes a point, giving 1.2
    // with no alert.
    QTest::newRow("a composed comma in a percent field") << u"preFld"_s << u","_s << u"1.2"_s << 0;
}

void ControlWindowTest::inputMethodTextPassesTheKeyFilters()
{
    QFETCH(QString, field);
    QFETCH(QString, committed);
    QFETCH(QString, text);
    QFETCH(int, alerts);
    QSignalSpy alertSpy(m_calculator, &ControlWindow::alertSounded);

    QWidget *widget = fieldNamed(field);
    widget->setFocus();
    type(widget, u"1"_s);
    QInputMethodEvent composing(u"^"_s, {}); // a composition under way shows, commits nothing
    QApplication::sendEvent(widget, &composing);
    // The event carries an empty composition string, so it ends the composition under way and the
    // ^ shown so far disappears without becoming part of the text.
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QApplication::sendEvent(widget, &commit);
    // Typing after the commit shows that the field still takes keys and that the caret stands
    // behind whatever was accepted.
    type(widget, u"2"_s);

    QCOMPARE(textOf(widget), text);
    QCOMPARE(alertSpy.count(), alerts);
}

void ControlWindowTest::calculateShowsTheResult_data()
{
    QTest::addColumn<QStringList>("inputs"); // tp fp fn tn pre dt t
    QTest::addColumn<QString>("result");
    // The contents expected after the calculation, in the same order as the inputs.
    QTest::addColumn<QStringList>("after");

    const QStringList noCounts = {u""_s, u""_s, u""_s, u""_s};
    // The expected value follows from 0.3 × 50 = 15 and 99.7 × 3 = 299.1: 15 / 314.1 is 4.78
    // percent, shown as 4.8.
    QTest::newRow("colorectal percentages") << (noCounts + QStringList{u"0.3"_s, u"50"_s, u"3"_s}) << u"4.8"_s
                                            << (noCounts + QStringList{u"0.3"_s, u"50"_s, u"3"_s});
    // Here 10 × 90 = 900 and 90 × 9 = 810, and 900 / 1710 gives 52.6.
    QTest::newRow("ten percent prevalence") << (noCounts + QStringList{u"10"_s, u"90"_s, u"9"_s}) << u"52.6"_s
                                            << (noCounts + QStringList{u"10"_s, u"90"_s, u"9"_s});
    // Both sets are complete but disagree: the counts give 15 / (15 + 299) = 4.8, the percentages
    // 52.6. The result thus tells which set was used.
    QTest::newRow("counts win and empty the percentages")
        << QStringList{u"15"_s, u"299"_s, u"15"_s, u"9671"_s, u"10"_s, u"90"_s, u"9"_s} << u"4.8"_s
        << QStringList{u"15"_s, u"299"_s, u"15"_s, u"9671"_s, u""_s, u""_s, u""_s};
    // With two of the four counts blank the percentages decide: 800 / (800 + 450) = 64, shown
    // without a decimal. The two stray counts are removed so that the fields left filled are those
    // behind the result.
    QTest::newRow("partial counts are emptied") << QStringList{u"7"_s, u""_s, u"3"_s, u""_s, u"10"_s, u"80"_s, u"5"_s}
                                                << u"64"_s << (noCounts + QStringList{u"10"_s, u"80"_s, u"5"_s});
}

void ControlWindowTest::calculateShowsTheResult()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, result);
    QFETCH(QStringList, after);
    // Must keep the column order of the table, tp fp fn tn pre dt t, because inputs and after are
    // matched to it by index. This is not the Tab order, which visits fnFld before fpFld.
    QWidget *const fields[] = {m_calculator->tpFld(), m_calculator->fpFld(),  m_calculator->fnFld(),
                               m_calculator->tnFld(), m_calculator->preFld(), m_calculator->dtFld(),
                               m_calculator->tFld()};
    for (int i = 0; i < 7; ++i)
        type(fields[i], inputs[i]);

    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);

    QCOMPARE(m_calculator->pppFld()->text(), result);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(textOf(fields[i]), after[i]);
}

void ControlWindowTest::incompleteInputShowsMessageAndKeepsFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // Typing nothing into tnFld leaves three counts, and the prevalence has been cleared by then,
    // so neither set is complete. Focus is expected in the first count cell.
    QTest::newRow("three counts") << u"tnFld"_s << u""_s << u"Enter the 4 frequencies OR the 3 percentages."_s
                                  << u"tpFld"_s;
    // The 150 completes the percentages, so the complaint is about the range and focus goes to the
    // offending field instead of the first cell.
    QTest::newRow("prevalence above 100")
        << u"preFld"_s << u"150"_s << u"Percentages must be greater than 0 and at most 100."_s << u"preFld"_s;
}

void ControlWindowTest::incompleteInputShowsMessageAndKeepsFields()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    // An earlier result stays next to the new, unusable input.
    type(m_calculator->preFld(), u"0.3"_s);
    type(m_calculator->dtFld(), u"50"_s);
    type(m_calculator->tFld(), u"3"_s);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    QCOMPARE(m_calculator->pppFld()->text(), u"4.8"_s);

    // Makes the percentages incomplete again while the old result stays on display; the row's own
    // keys then decide which kind of unusable input is tested.
    m_calculator->preFld()->clear();
    type(m_calculator->tpFld(), u"15"_s);
    type(m_calculator->fpFld(), u"299"_s);
    type(m_calculator->fnFld(), u"15"_s);
    type(fieldNamed(field), keys);
    const QString before[] = {textOf(m_calculator->tpFld()), textOf(m_calculator->tnFld()),
                              m_calculator->preFld()->text(), m_calculator->dtFld()->text()};
    // Neither row expects focus here, so finding it in the expected field shows that the
    // calculation moved it.
    m_calculator->dtFld()->setFocus();

    // Has to exist before the click, so that it is in place when the message box opens during the
    // click. Its text is read once the click has returned.
    MessageBoxAnswerer answerer;
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);

    QCOMPARE(answerer.text(), message);
    QCOMPARE(m_calculator->focusWidget(), fieldNamed(focus));
    const QString after[] = {textOf(m_calculator->tpFld()), textOf(m_calculator->tnFld()),
                             m_calculator->preFld()->text(), m_calculator->dtFld()->text()};
    QVERIFY(std::equal(std::begin(before), std::end(before), std::begin(after)));
    // A refused calculation must leave the earlier result alone, neither emptying nor replacing
    // it.
    QCOMPARE(m_calculator->pppFld()->text(), u"4.8"_s);
}

void ControlWindowTest::clearEmptiesEveryFieldAndFocusesFirstCell()
{
    type(m_calculator->tpFld(), u"15"_s);
    type(m_calculator->tnFld(), u"9"_s);
    type(m_calculator->preFld(), u"10"_s);
    type(m_calculator->dtFld(), u"90"_s);
    type(m_calculator->tFld(), u"9"_s);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    // Makes sure that the result field holds something before the clearing is tested.
    QCOMPARE(m_calculator->pppFld()->text(), u"52.6"_s);
    // Moves focus away from the first cell, so that finding it there afterwards is the work of the
    // Clear button.
    m_calculator->tFld()->setFocus();

    QTest::mouseClick(m_calculator->ClearBtn(), Qt::LeftButton);

    // The names are plain C strings because QVERIFY2 takes its failure message in that form, which
    // lets a failure name the field.
    for (const char *name : {"tpFld", "fpFld", "fnFld", "tnFld", "preFld", "dtFld", "tFld", "pppFld"})
        QVERIFY2(textOf(fieldNamed(QString::fromLatin1(name))).isEmpty(), name);
    QCOMPARE(m_calculator->focusWidget(), m_calculator->tpFld());
}

void ControlWindowTest::tabVisitsFieldsAndButtonsInOrder()
{
    m_calculator->tpFld()->setFocus();
    QStringList visited = {m_calculator->focusWidget()->objectName()};
    // Nine stops need nine Tabs to come round: the tenth name recorded is tpFld again, which
    // proves that the cycle closes. The disabled result field is not among the stops.
    for (int i = 0; i < 9; ++i) {
        // The focus widget is looked up anew each time, since the previous Tab has moved it.
        QTest::keyClick(m_calculator->focusWidget(), Qt::Key_Tab);
        visited << m_calculator->focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{u"tpFld"_s, u"fnFld"_s, u"fpFld"_s, u"tnFld"_s, u"preFld"_s, u"dtFld"_s, u"tFld"_s,
                                   u"ClearBtn"_s, u"CalculateBtn"_s, u"tpFld"_s}));
    QVERIFY(m_calculator->tpFld()->toPlainText().isEmpty()); // Tab inserts nothing
}

void ControlWindowTest::returnAndEscapePressNoButton()
{
    QSignalSpy calculate(m_calculator->CalculateBtn(), &QPushButton::clicked);
    QSignalSpy clear(m_calculator->ClearBtn(), &QPushButton::clicked);
    QSignalSpy alerts(m_calculator, &ControlWindow::alertSounded);

    type(m_calculator->preFld(), u"10"_s);
    QTest::keyClick(m_calculator->preFld(), Qt::Key_Return);
    QTest::keyClick(m_calculator->preFld(), Qt::Key_Escape);
    type(m_calculator->tpFld(), u"1"_s);
    QTest::keyClick(m_calculator->tpFld(), Qt::Key_Return);
    type(m_calculator->tpFld(), u"2"_s);
    // Caret and modifier keys enter no text, so the filter has to let them through silently;
    // treating them as refused characters would raise the alert count.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Shift, Qt::Key_Control})
        QTest::keyClick(m_calculator->tpFld(), key);

    QCOMPARE(calculate.count(), 0);
    QCOMPARE(clear.count(), 0);
    QCOMPARE(alerts.count(), 0);
    QCOMPARE(m_calculator->tpFld()->toPlainText(), u"1\n2"_s); // Return adds a line in a count cell
}

void ControlWindowTest::returnAndEnterPressTheFocusedButton()
{
    type(m_calculator->preFld(), u"10"_s);
    type(m_calculator->dtFld(), u"90"_s);
    type(m_calculator->tFld(), u"9"_s);
    m_calculator->CalculateBtn()->setFocus();
    QTest::keyClick(m_calculator->CalculateBtn(), Qt::Key_Return);
    QCOMPARE(m_calculator->pppFld()->text(), u"52.6"_s);

    m_calculator->ClearBtn()->setFocus();
    // The keypad's Enter is a different key code from Return, so the two buttons between them
    // cover both.
    QTest::keyClick(m_calculator->ClearBtn(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(m_calculator->pppFld()->text().isEmpty());
    QVERIFY(m_calculator->preFld()->text().isEmpty());
    QVERIFY(m_calculator->tpFld()->hasFocus());
}

// Return, pressed after a count as people press it to calculate, adds a
// line; the count stays in view and is read as the count. A cell holding two
// counts marks its corner and says what it holds.
void ControlWindowTest::returnKeepsTheCountInView()
{
    QTextEdit *cell = m_calculator->tnFld();
    const QColor ink = cell->palette().color(QPalette::Text);
    // Counts the pixels of exactly this colour in a fresh rendering of the cell. Blended pixels at
    // the glyph edges do not match, but the same text drawn the same way gives the same number, so
    // equal counts serve as a sign that the view has not changed.
    const auto inkedPixels = [cell](const QColor &colour) {
        const QImage image = cell->grab().toImage();
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                pixels += image.pixelColor(x, y) == colour;
        }
        return pixels;
    };
    type(m_calculator->tpFld(), u"15"_s);
    type(m_calculator->fpFld(), u"299"_s);
    type(m_calculator->fnFld(), u"15"_s);
    type(cell, u"9671"_s);
    const int shown = inkedPixels(ink);
    // Without this, the later comparisons would also hold for a cell that shows nothing at all.
    QVERIFY(shown > 0);
    QTest::keyClick(cell, Qt::Key_Return);
    QTest::keyClick(cell, Qt::Key_Return);
    QCOMPARE(cell->toPlainText(), u"9671\n\n"_s);
    QCOMPARE(inkedPixels(ink), shown);
    // Blank lines after the count do not make it a second count, so no note appears.
    QVERIFY(cell->toolTip().isEmpty());

    // The wheel over the cell does not roll its hidden lines into view.
    const QPointF centre = QRectF(cell->rect()).center();
    // An angle delta of -120 is one notch of a mouse wheel towards the user, which would normally
    // scroll down. The event goes to the viewport because that is where a scroll area receives its
    // wheel events.
    QWheelEvent wheel(centre, cell->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(cell->viewport(), &wheel);
    QCOMPARE(inkedPixels(ink), shown);

    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    // The percentages are empty, so a result can come only from four readable counts. It therefore
    // shows that 9671 followed by two blank lines was taken as one count.
    QCOMPARE(m_calculator->pppFld()->text(), u"4.8"_s);

    // Typed again on the next line: not one count, and the cell says so.
    cell->setFocus();
    // Puts the caret on the last line, so the text becomes 9671, a blank line, 9671. The note
    // skips the blank line and joins the two numbers with a slash.
    cell->moveCursor(QTextCursor::End);
    type(cell, u"9671"_s);
    const QString note = u"This cell holds “9671 / 9671”, which is not one count."_s;
    QCOMPARE(cell->toolTip(), note);
    QCOMPARE(cell->accessibleDescription(), note);
    QVERIFY(inkedPixels(QColor(204, 0, 0)) > 0);
    const MessageBoxAnswerer answerer;
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    // A cell with two counts makes the frequencies incomplete, and with the percentages empty the
    // message is the one for missing input.
    QCOMPARE(answerer.text(), u"Enter the 4 frequencies OR the 3 percentages."_s);
}

void ControlWindowTest::windowHasFixedSizeAndTitle()
{
    QCOMPARE(m_calculator->windowTitle(), u"Plimmery"_s);
    QCOMPARE(m_calculator->centralWidget()->size(), QSize(515, 440));
    // Equal minimum and maximum sizes are what fixes the window; the resize below is clamped to
    // them.
    QCOMPARE(m_calculator->minimumSize(), m_calculator->maximumSize());
    QVERIFY(!(m_calculator->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_calculator->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(m_calculator->findChild<QLabel *>(u"StaticText7"_s)->text(), u"Quorvane"_s);

    m_calculator->resize(800, 700);
    QCOMPARE(m_calculator->centralWidget()->size(), QSize(515, 440));

    // Positions are window coordinates, the cells' included.
    QCOMPARE(m_calculator->tnFld()->mapTo(m_calculator->centralWidget(), QPoint(0, 0)), QPoint(286, 172));
    QCOMPARE(m_calculator->ClearBtn()->geometry(), QRect(407, 390, 70, 30));
}

// Run with LANGUAGE set (CTest does, for German, French and Spanish), the
// calculator speaks that language: the fit checks below are then checks of
// its captions.
void ControlWindowTest::captionsInTheDesktopsLanguage()
{
    // LANGUAGE may hold a region or a list, such as de_DE or de:en; the first two letters are
    // enough to tell English from the rest.
    const QString language = qEnvironmentVariable("LANGUAGE").left(2);
    const QString caption = m_calculator->findChild<QLabel *>(u"StaticText4"_s)->text();
    if (language.isEmpty() || language == u"en")
        QCOMPARE(caption, u"Percent prevalence in population:"_s);
    else
        QVERIFY2(caption != u"Percent prevalence in population:"_s, qPrintable(language));
}

void ControlWindowTest::everyLabelFitsItsBox()
{
    const auto aboutLabels = AboutWnd()->findChildren<QLabel *>();
    // Guards the loop below, which would pass without checking anything if no labels were found.
    // The count of the calculator's labels does the same, and both must be updated when a label is
    // added or removed.
    QCOMPARE(aboutLabels.size(), 2);
    for (const QLabel *label : aboutLabels)
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
    const auto labels = m_calculator->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 12);
    for (const QLabel *label : labels) {
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->objectName()));
        QVERIFY2(metrics.height() <= label->height(), qPrintable(label->objectName()));
    }
    // The 8 pixels leave room for the button's frame: a button 70 wide takes a caption of at most
    // 61.
    for (const QPushButton *button : m_calculator->findChildren<QPushButton *>())
        QVERIFY(QFontMetrics(button->font()).horizontalAdvance(button->text()) < button->width() - 8);
}

// What the screen shows, in device pixels: at a scale of 1.25 or 1.5 rounded
// glyph widths can push a caption that fits at 1 and 2 past its box, where it
// is cut. A cut caption leaves ink in the pixel column of the box's edge
// that the text runs towards.
void ControlWindowTest::noCaptionIsCutAtTheScreensScale()
{
    // Tells whether a pixel column holds anything darker than grey 200, so light backgrounds and
    // faint glyph edges do not count as ink.
    const auto inked = [](const QImage &image, int x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 200)
                return true;
        }
        return false;
    };
    for (QLabel *label : m_calculator->findChildren<QLabel *>()) {
        const QImage image = label->grab().toImage();
        // The picture is in device pixels: a label 100 wide at a scale of 1.25 gives 125 columns.
        // Were the sizes to differ, the last column would not be the edge of the box.
        QCOMPARE(image.width(), qRound(label->width() * label->devicePixelRatioF()));
        const Qt::Alignment alignment = label->alignment();
        // Left-aligned text can overrun only on the right and right-aligned text only on the left,
        // so the edge it starts from is not checked, as ink there is normal. Centred text can
        // overrun both ways and gets both checks.
        if (!(alignment & Qt::AlignLeft))
            QVERIFY2(!inked(image, 0), qPrintable(label->objectName()));
        if (!(alignment & Qt::AlignRight))
            QVERIFY2(!inked(image, image.width() - 1), qPrintable(label->objectName()));
    }
}

void ControlWindowTest::resultFieldIsDisabledAndBlack()
{
    QLineEdit *result = m_calculator->pppFld();
    QVERIFY(!result->isEnabled());
    // A disabled field is painted with the Disabled colour group, so black has to be set there for
    // the result to be legible; the editable fields are checked in the Active group.
    QCOMPARE(result->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::black));
    QCOMPARE(m_calculator->preFld()->palette().color(QPalette::Active, QPalette::Text), QColor(0x00, 0x00, 0x80));
    QCOMPARE(m_calculator->tpFld()->palette().color(QPalette::Active, QPalette::Text), QColor(0x18, 0x22, 0xCD));

    result->setFocus();
    QVERIFY(!result->hasFocus());
}

void ControlWindowTest::cellSelectionShowsOnlyWithFocus()
{
    QTextEdit *cell = m_calculator->tpFld();
    cell->setFocus();
    QTest::keyClicks(cell, u"9671"_s);
    cell->selectAll();
    const QColor highlight = cell->palette().color(QPalette::Active, QPalette::Highlight);
    const auto showsHighlight = [&] {
        const QImage image = cell->grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == highlight)
                    return true;
            }
        }
        return false;
    };
    // Shows that the highlight can be found in the picture at all, without which the opposite
    // check below would prove nothing.
    QVERIFY(showsHighlight());

    m_calculator->preFld()->setFocus();
    // The selection itself survives the loss of focus; only its painting stops.
    QVERIFY(cell->textCursor().hasSelection());
    QVERIFY(!showsHighlight());
}

void ControlWindowTest::informationIconShowsInfo32()
{
    const Canvas *icon = m_calculator->Canvas2();
    QVERIFY(!Info32().isNull());
    // Equal cache keys mean that both share the same pixmap data, not merely that they look alike.
    QCOMPARE(icon->backdrop().cacheKey(), Info32().cacheKey());
    // The doubled picture on a high-DPI screen (CTest runs this once with QT_SCALE_FACTOR=2).
    const qreal ratio = qApp->devicePixelRatio() > 1 ? 2 : 1;
    QCOMPARE(Info32().devicePixelRatio(), ratio);
    // The size is in device pixels: 64 by 64 at a ratio of 2, which still covers 32 by 32 in the
    // layout.
    QCOMPARE(Info32().size(), QSize(32, 32) * ratio);
    QCOMPARE(icon->focusPolicy(), Qt::NoFocus);

    m_calculator->preFld()->setFocus();
    QTest::mouseClick(m_calculator->Canvas2(), Qt::LeftButton);
    QCOMPARE(m_calculator->focusWidget(), m_calculator->preFld());
}

void ControlWindowTest::controlWndIsASingleInstance()
{
    QCOMPARE(ControlWnd(), m_calculator);
    QVERIFY(ControlWndExists());

    delete m_calculator; // as a close does, after its deferred delete
    QVERIFY(!ControlWndExists());
    // The old pointer dangles after the delete, so the member has to take the new window that
    // ControlWnd creates. The window is expected to be visible already, as nothing here shows it.
    m_calculator = ControlWnd();
    QVERIFY(m_calculator->isVisible());
    QVERIFY(m_calculator->testAttribute(Qt::WA_DeleteOnClose));
}

void ControlWindowTest::pictureCacheRules()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    PictureCache cache(folder.path(), u"Info32.png"_s);
    QVERIFY(cache.picture().isNull());

    // The temporary QFile closes at the end of the statement and leaves a file of zero bytes
    // behind.
    QFile(folder.filePath(u"Info32.png"_s)).open(QIODevice::WriteOnly); // an empty, unreadable file
    QVERIFY(cache.picture().isNull());

    // QFile::copy refuses to overwrite, so the empty file has to go first.
    QVERIFY(QFile::remove(folder.filePath(u"Info32.png"_s)));
    QVERIFY(QFile::copy(ResourceFolder() + u"/Info32.png"_s, folder.filePath(u"Info32.png"_s)));
    const QPixmap found = cache.picture();
    // The two failed attempts were not remembered: the cache tries again on each call until a
    // picture loads.
    QCOMPARE(found.size(), QSize(32, 32));
    QCOMPARE(cache.picture().cacheKey(), found.cacheKey());

    QVERIFY(QFile::remove(folder.filePath(u"Info32.png"_s)));
    QCOMPARE(cache.picture().cacheKey(), found.cacheKey()); // loaded once, kept
}

QUORVANE_TEST_MAIN(ControlWindowTest)
#include "controlwindow_tests.moc"
