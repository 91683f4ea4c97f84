// The Details window, driven as a person would: calculate in the calculator,
// open Window > Details, read it, copy, export.

#include "calculationrecord.h"
#include "controlwindow.h"
#include "detailswindow.h"
#include "guitest.h"
#include "menubar.h"
#include "number.h"
#include "placement.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QClipboard>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

const QString kColorectalSentence =
    u"Of 10,000 people, 30 have the disorder, and 15 of them test positive. Of the 9,970 people without the "
    "disorder, 299 also test positive. So of the 314 people who test positive, 15 have the disorder: 4.78\u00a0%."_s;

// The Details window if one is open, without creating one.
DetailsWindow *OpenDetailsWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *details = qobject_cast<DetailsWindow *>(window); details && details->isVisible())
            return details;
    }
    return nullptr;
}

} // namespace

class DetailsTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void cleanup();
    void showsTheLastCalculation();
    void followsEveryCalculateAndClear();
    void messagePathLeavesTheFigures();
    void ctrlDOpensDetailsFromAField();
    void enablingWithDetailsInFront();
    void tableCellsReachScreenReaders();
    void whatIfFieldAndSliderKeepInStep();
    void whatIfShowsThePrevalenceAsTyped();
    void noWhatIfClaimedForAnInvalidEntry();
    void placesBesideTheCalculator_data();
    void placesBesideTheCalculator();
    void rowsStackWhereTwoColumnsDoNotFit_data();
    void rowsStackWhereTwoColumnsDoNotFit();
    void largeFontGrowsTheTableAndThePictures();
    void escapeAndCtrlWClose();
    void keyboardStartsAtTheFirstSentenceAndReadsDefinitions();
    void keepsWhatIfAndPlaceWhenReopened();
    void secondTestAfterAPositiveFirst();
    void secondTestAtTheStudysPrevalenceUntilAGroupIsChosen();
    void tabOrderFollowsTheScreen();
    void wheelScrollsThePageUnlessTheSliderHasTheFocus();
    void secondTestKeptAndCleared();
    void titleAndNoteHeadTheReportAndAreKept();
    void secondTestWithZeroCountsOrCertainRates_data();
    void secondTestWithZeroCountsOrCertainRates();
    void completeCountsEmptyThePercentages();
    void decimalSeparatorOfTheLocale();
    void keptTextsThatNoKeyCouldTypeAreDropped_data();
    void keptTextsThatNoKeyCouldTypeAreDropped();
    void mnemonicsAreUniqueAndShowTheirField();
    void nothingReachesPastTheRightEdge_data();
    void nothingReachesPastTheRightEdge();

private:
    const QLocale m_locale; // as the desktop's language set it
    void enterCounts(const QString &tp, const QString &fp, const QString &fn, const QString &tn);
    void enterPercentages(const QString &pre, const QString &dt, const QString &t);
    // The colorectal example as a table of 10,000 people, then Calculate.
    void calculateColorectalTable();
    DetailsWindow *openDetails();
    QString sentence(DetailsWindow *details) { return details->findChild<QLabel *>(u"sentenceText"_s)->text(); }
    bool showsFigures(DetailsWindow *details)
    {
        auto *pages = details->findChild<QStackedWidget *>(u"pages"_s);
        return pages->currentWidget()->objectName() == u"contentPage";
    }
    QString cell(DetailsWindow *details, const QString &measure, int column);
    // The second test's fields, by object name.
    static QLineEdit *field(DetailsWindow *details, const char *name)
    {
        return details->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    static QString text(DetailsWindow *details, const char *name)
    {
        return details->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
    // Types into a field as a person does: focus, select all, type.
    static void type(QLineEdit *field, const QString &keys)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, keys);
    }
};

void DetailsTest::cleanup()
{
    LastCalculation()->clear();
    QLocale::setDefault(m_locale);
    CalculatorTest::cleanup();
}

void DetailsTest::enterCounts(const QString &tp, const QString &fp, const QString &fn, const QString &tn)
{
    for (const auto &[field, text] : {std::pair{m_calculator->tpFld(), tp},
                                      {m_calculator->fpFld(), fp},
                                      {m_calculator->fnFld(), fn},
                                      {m_calculator->tnFld(), tn}}) {
        field->clear();
        QTest::keyClicks(field, text);
    }
}

void DetailsTest::enterPercentages(const QString &pre, const QString &dt, const QString &t)
{
    for (const auto &[field, text] :
         {std::pair{m_calculator->preFld(), pre}, {m_calculator->dtFld(), dt}, {m_calculator->tFld(), t}}) {
        field->clear();
        QTest::keyClicks(field, text);
    }
}

void DetailsTest::calculateColorectalTable()
{
    enterCounts(u"15"_s, u"299"_s, u"15"_s, u"9671"_s);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
}

DetailsWindow *DetailsTest::openDetails()
{
    if (!Activate(m_calculator) || !ChooseMenuItem(u"DetailsMenuItem"_s))
        return nullptr;
    DetailsWindow *details = OpenDetailsWindow();
    return details && Activate(details) ? details : nullptr;
}

QString DetailsTest::cell(DetailsWindow *details, const QString &measure, int column)
{
    auto *table = details->findChild<QTableWidget *>(u"measuresTable"_s);
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->verticalHeaderItem(row)->text() == measure)
            return table->item(row, column)->text();
    }
    return u"(no row %1)"_s.arg(measure);
}

void DetailsTest::showsTheLastCalculation()
{
    calculateColorectalTable();
    // Typing after Calculate does not change what Details shows.
    QTest::keyClicks(m_calculator->tpFld(), u"0"_s);

    DetailsWindow *details = openDetails();
    QVERIFY(details);
    QCOMPARE(details->windowTitle(), u"Details"_s);
    QVERIFY(showsFigures(details));
    QCOMPARE(sentence(details), kColorectalSentence);
    QCOMPARE(details->findChild<QLabel *>(u"plainWordsText"_s)->text(),
             u"About 1 in 21 people who test positive has the disorder. About 1 in 650 people who test negative "
             "has it all the same."_s);
    QCOMPARE(m_calculator->pppFld()->text(), u"4.8"_s);
    QCOMPARE(cell(details, u"Positive predictive value"_s, 0), u"4.78\u00a0%"_s);
    QCOMPARE(cell(details, u"Positive predictive value"_s, 1), u"2.92–7.73\u00a0%"_s);
    QCOMPARE(cell(details, u"Positive likelihood ratio"_s, 0), u"16.7"_s);
    QCOMPARE(cell(details, u"Accuracy"_s, 1), u"96.5–97.2\u00a0%"_s);
    QVERIFY(details->findChild<QLabel *>(u"methodsText"_s)->text().contains(u"Wilson score"_s));
}

void DetailsTest::followsEveryCalculateAndClear()
{
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    QVERIFY(!showsFigures(details));
    QVERIFY(details->findChild<QLabel *>(u"emptyText"_s)->text().contains(u"press Calculate"_s));

    QVERIFY(Activate(m_calculator));
    enterPercentages(u"10"_s, u"90"_s, u"9"_s);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    QVERIFY(showsFigures(details));
    QVERIFY(sentence(details).startsWith(u"Of 1,000 people, 100 have the disorder"_s));
    QCOMPARE(cell(details, u"Positive predictive value"_s, 0), u"52.6\u00a0%"_s);
    QCOMPARE(cell(details, u"Positive predictive value"_s, 1), u"none: no sample"_s);

    QTest::mouseClick(m_calculator->ClearBtn(), Qt::LeftButton);
    QVERIFY(!showsFigures(details));

    // Closed, it is still kept up to date: a new window shows the last result.
    details->close();
    QTRY_VERIFY(!QApplication::topLevelWidgets().contains(details));
    calculateColorectalTable();
    details = openDetails();
    QVERIFY(details);
    QCOMPARE(sentence(details), kColorectalSentence);
}

void DetailsTest::messagePathLeavesTheFigures()
{
    calculateColorectalTable();
    m_calculator->tnFld()->clear();
    const MessageBoxAnswerer answerer;
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    QCOMPARE(answerer.text(), u"Enter the 4 frequencies OR the 3 percentages."_s);

    DetailsWindow *details = openDetails();
    QVERIFY(details);
    QCOMPARE(sentence(details), kColorectalSentence);
}

void DetailsTest::ctrlDOpensDetailsFromAField()
{
    m_calculator->preFld()->setFocus();
    QTest::keyClick(m_calculator->preFld(), Qt::Key_D, Qt::ControlModifier);
    QTRY_VERIFY(OpenDetailsWindow());
    QVERIFY(m_calculator->preFld()->text().isEmpty());
}

void DetailsTest::enablingWithDetailsInFront()
{
    calculateColorectalTable();
    m_calculator->CalculateBtn()->setFocus();
    Menu()->EnableMenuItems();
    QVERIFY(DetailsMenuItem()->isEnabled());

    QVERIFY(openDetails());
    Menu()->EnableMenuItems();
    // The Description window is not in front, so it can be brought there.
    const QStringList enabled = {u"FileQuit"_s,      u"ControlMenuItem"_s, u"DescriptionMenuItem"_s,
                                 u"AboutMenuItem"_s, u"AboutOrlix"_s,      u"Print"_s,
                                 u"Export"_s,        u"EditCopy"_s,        u"FileClose"_s};
    for (const char *name : {"FileQuit", "ControlMenuItem", "DescriptionMenuItem", "DetailsMenuItem", "AboutMenuItem",
                             "AboutOrlix", "Print", "Export", "EditCopy", "EditCut", "EditPaste", "FileClose"}) {
        const QString item = QString::fromLatin1(name);
        QVERIFY2(Menu()->Item(item)->isEnabled() == enabled.contains(item), name);
    }
}

void DetailsTest::tableCellsReachScreenReaders()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);

    QAccessibleInterface *table =
        QAccessible::queryAccessibleInterface(details->findChild<QTableWidget *>(u"measuresTable"_s));
    QVERIFY(table && table->tableInterface());
    QAccessibleInterface *ppv = table->tableInterface()->cellAt(4, 1);
    QVERIFY(ppv && ppv->tableCellInterface());
    QCOMPARE(ppv->text(QAccessible::Name), u"2.92–7.73\u00a0%"_s);
    const QList<QAccessibleInterface *> headers = ppv->tableCellInterface()->rowHeaderCells();
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers.first()->text(QAccessible::Name), u"Positive predictive value"_s);
    // Qt 6.4 makes header cells for the caller and keeps none of them.
    for (QAccessibleInterface *header : headers)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));

    for (const char *name : {"frequencyTree", "iconArray", "prevalenceCurves", "faganNomogram"}) {
        QAccessibleInterface *picture =
            QAccessible::queryAccessibleInterface(details->findChild<QWidget *>(QString::fromLatin1(name)));
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QVERIFY2(!picture->text(QAccessible::Name).isEmpty(), name);
        QVERIFY2(picture->text(QAccessible::Description).contains(u"4.78"_s) ||
                     picture->text(QAccessible::Description).contains(u"64.9"_s),
                 name);
    }
}

void DetailsTest::whatIfFieldAndSliderKeepInStep()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    auto *field = details->findChild<QLineEdit *>(u"prevalenceFld"_s);
    auto *slider = details->findChild<QSlider *>(u"prevalenceSlider"_s);
    auto *sentence = details->findChild<QLabel *>(u"whatIfText"_s);
    QCOMPARE(field->text(), u"10"_s);
    QVERIFY(sentence->text().startsWith(
        u"In a group where 10\u00a0% have the disorder, 64.9\u00a0% (95\u00a0% logit interval"_s));

    // The percentage fields' key rules: letters are swallowed with the alert.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, u"3a"_s);
    QCOMPARE(field->text(), u"3"_s);
    QVERIFY(sentence->text().startsWith(u"In a group where 3\u00a0% have the disorder"_s));
    QCOMPARE(details->whatIfPrevalence(), 0.03);
    const int atThree = slider->value();

    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_PageUp);
    QVERIFY(slider->value() > atThree);
    QVERIFY(calc::Val(field->text().toStdString()) > 3);
    QVERIFY(sentence->text().contains(u"In a group where "_s + field->text() + u"\u00a0% have"_s));

    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, u"100"_s);
    QCOMPARE(sentence->text(), u"Choose a prevalence above 0\u00a0% and below 100\u00a0%."_s);
}

// A comma is the decimal point here too; what was typed stays, also through
// the next Calculate, and is echoed as typed rather than rounded to 0.
void DetailsTest::whatIfShowsThePrevalenceAsTyped()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    auto *field = details->findChild<QLineEdit *>(u"prevalenceFld"_s);
    auto *sentence = details->findChild<QLabel *>(u"whatIfText"_s);

    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, u"0,5"_s);
    QCOMPARE(field->text(), u"0.5"_s);
    QCOMPARE(details->whatIfPrevalence(), 0.005);
    QVERIFY2(sentence->text().startsWith(u"In a group where 0.5\u00a0% have the disorder"_s),
             qPrintable(sentence->text()));

    field->selectAll();
    QTest::keyClicks(field, u"0.0001"_s);
    const QString typed =
        u"In a group where 0.0001\u00a0% have the disorder, 0.00167\u00a0% (95\u00a0% logit interval"_s;
    QVERIFY2(sentence->text().startsWith(typed), qPrintable(sentence->text()));
    QVERIFY(Activate(m_calculator));
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    QCOMPARE(field->text(), u"0.0001"_s);
    QVERIFY2(sentence->text().startsWith(typed), qPrintable(sentence->text()));
}

// After an entry that is no prevalence, neither the sentence nor the
// pictures nor the report speak of the last good one.
void DetailsTest::noWhatIfClaimedForAnInvalidEntry()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    auto *field = details->findChild<QLineEdit *>(u"prevalenceFld"_s);
    const auto description = [details](const char *chart) {
        return QAccessible::queryAccessibleInterface(details->findChild<QWidget *>(QString::fromLatin1(chart)))
            ->text(QAccessible::Description);
    };
    QVERIFY(description("prevalenceCurves").contains(u"What if the prevalence were 10\u00a0%"_s));
    QVERIFY(description("faganNomogram").contains(u"pre-test probability of 10\u00a0%"_s));

    for (const QString &entry : {u"100"_s, u"0"_s, QString()}) {
        field->setFocus();
        field->selectAll();
        if (entry.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, entry);
        QCOMPARE(details->findChild<QLabel *>(u"whatIfText"_s)->text(),
                 u"Choose a prevalence above 0\u00a0% and below 100\u00a0%."_s);
        QVERIFY2(!description("prevalenceCurves").contains(u"What if"_s), qPrintable(description("prevalenceCurves")));
        QVERIFY2(description("faganNomogram").contains(u"pre-test probability of 0.300\u00a0%"_s),
                 qPrintable(description("faganNomogram")));
        QVERIFY(!details->report().contains(u"In a group where"_s));
    }
}

void DetailsTest::placesBesideTheCalculator_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("calculator");
    QTest::addColumn<bool>("mayMove");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<QRect>("movedTo");

    const QRect laptop(0, 0, 1366, 768);
    // Where openbox puts it: in the middle; without a window manager: at 0, 0.
    QTest::newRow("room on the right") << laptop << QRect(0, 0, 517, 490) << true << QRect(525, 0, 841, 700)
                                       << QRect(0, 0, 517, 490);
    QTest::newRow("centred, the right is just wide enough")
        << laptop << QRect(425, 145, 517, 478) << true << QRect(950, 68, 416, 700) << QRect(425, 145, 517, 478);
    QTest::newRow("at the right edge, room on the left")
        << laptop << QRect(849, 0, 517, 490) << true << QRect(0, 0, 841, 700) << QRect(849, 0, 517, 490);
    QTest::newRow("room below") << QRect(0, 0, 1000, 1200) << QRect(240, 0, 517, 490) << true
                                << QRect(50, 498, 950, 700) << QRect(240, 0, 517, 490);
    // No room beside it where it stands: it goes to the left edge, which
    // makes room on its right.
    QTest::newRow("1024 x 768, centred") << QRect(0, 0, 1024, 768) << QRect(254, 145, 517, 478) << true
                                         << QRect(525, 68, 499, 700) << QRect(0, 145, 517, 478);
    QTest::newRow("1024 x 768 at 1.25") << QRect(0, 0, 819, 614) << QRect(151, 69, 517, 476) << true
                                        << QRect(486, 0, 333, 614) << QRect(0, 69, 517, 476);
    // Where the person put it, it stays: Details covers the least of it.
    QTest::newRow("1024 x 768, centred by the person") << QRect(0, 0, 1024, 768) << QRect(254, 145, 517, 478) << false
                                                       << QRect(734, 68, 290, 700) << QRect(254, 145, 517, 478);
    QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QRect(0, 0, 517, 490) << true << QRect(486, 0, 314, 600)
                               << QRect(0, 0, 517, 490);
    // A panel takes the top of the screen.
    QTest::newRow("below a panel") << QRect(0, 32, 1366, 736) << QRect(0, 32, 517, 490) << true
                                   << QRect(525, 32, 841, 700) << QRect(0, 32, 517, 490);
}

// Details never lies over the calculator where there is room beside it, if
// need be after moving a calculator the person has not moved; else it covers
// the least of the table, the fields, the result and Calculate (the frame's
// area from 36, 130 to 478, 450).
void DetailsTest::placesBesideTheCalculator()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, calculator);
    QFETCH(bool, mayMove);
    QFETCH(QRect, expected);
    QFETCH(QRect, movedTo);
    const QRect entries = QRect(36, 130, 442, 320).translated(calculator.topLeft());
    const Placement placed =
        PlaceBesideCalculator(calculator, entries, QSize(950, 700), QSize(290, 300), screen, mayMove);
    QCOMPARE(placed.details, expected);
    QCOMPARE(placed.calculator, movedTo);
    QVERIFY(screen.contains(placed.details) && screen.contains(placed.calculator));
    QVERIFY(placed.details.width() >= 290);
    // Where it is moved, the calculator's entries stay in view.
    if (movedTo != calculator)
        QVERIFY(!placed.details.intersects(entries.translated(movedTo.topLeft() - calculator.topLeft())));
}

void DetailsTest::rowsStackWhereTwoColumnsDoNotFit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("sideBySide");
    QTest::newRow("wide") << 1000 << true;
    QTest::newRow("beside the calculator on a 1024 screen") << 505 << false;
    QTest::newRow("narrow") << 420 << false;
}

// Side by side or one above the other, the pictures keep a legible size, the
// slider a usable width, and nothing needs a horizontal scroll bar.
void DetailsTest::rowsStackWhereTwoColumnsDoNotFit()
{
    QFETCH(int, width);
    QFETCH(bool, sideBySide);
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    details->resize(width, 700);
    QTRY_COMPARE(details->width(), width);
    QApplication::processEvents();

    auto *tree = details->findChild<QWidget *>(u"frequencyTree"_s);
    auto *icons = details->findChild<QWidget *>(u"iconArray"_s);
    QTRY_COMPARE(tree->y() == icons->y(), sideBySide);
    QCOMPARE(icons->x() > tree->x(), sideBySide);
    for (const char *name : {"frequencyTree", "iconArray", "prevalenceCurves", "faganNomogram"}) {
        auto *chart = details->findChild<QWidget *>(QString::fromLatin1(name));
        QVERIFY2(chart->width() >= chart->minimumSizeHint().width(), name);
        QVERIFY2(std::abs(chart->height() - chart->width() * 300 / 420) <= 1,
                 qPrintable(QString::fromLatin1(name) + u" %1x%2"_s.arg(chart->width()).arg(chart->height())));
    }
    QVERIFY(details->findChild<QSlider *>(u"prevalenceSlider"_s)->width() >= 200);
    auto *scroll = details->findChild<QScrollArea *>(u"contentPage"_s);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
}

// With a 15 pt desktop font the table still shows every row whole, and the
// pictures grow, so that their text grows with the font.
void DetailsTest::largeFontGrowsTheTableAndThePictures()
{
    const QFont normal = QApplication::font();
    QFont large = normal;
    large.setPointSizeF(15);
    QApplication::setFont(large);
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QApplication::setFont(normal);
    QVERIFY(details);

    auto *table = details->findChild<QTableWidget *>(u"measuresTable"_s);
    int rows = table->horizontalHeader()->height() + 2 * table->frameWidth();
    for (int row = 0; row < table->rowCount(); ++row)
        rows += table->rowHeight(row);
    QCOMPARE(table->height(), rows);
    QCOMPARE(table->verticalScrollBar()->maximum(), 0);
    QVERIFY(table->rowHeight(0) >= QFontMetrics(large).height());
    int columns = table->verticalHeader()->width() + 2 * table->frameWidth();
    for (int column = 0; column < table->columnCount(); ++column)
        columns += table->columnWidth(column);
    QVERIFY(table->width() >= columns);
    QVERIFY(QFontMetrics(large).horizontalAdvance(u"99.74–99.906\u00a0%"_s) <= table->columnWidth(1));

    auto *tree = details->findChild<QWidget *>(u"frequencyTree"_s);
    const double scale = QFontInfo(large).pixelSize() / 12.0;
    QVERIFY2(tree->minimumSizeHint().width() >= int(420 * scale * 3 / 5) - 1, qPrintable(QString::number(scale)));
}

void DetailsTest::escapeAndCtrlWClose()
{
    calculateColorectalTable();
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL | Qt::Key_W)}) {
        QPointer<DetailsWindow> details = openDetails();
        QVERIFY(details);
        QTest::keyClick(details->focusWidget(), key.key(), key.keyboardModifiers());
        QTRY_VERIFY(!details);
    }
}

// The keyboard starts where it shows, at the first sentence; moving through
// the table shows each measure's definition, which screen readers have in
// each cell's description.
void DetailsTest::keyboardStartsAtTheFirstSentenceAndReadsDefinitions()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    QCOMPARE(details->focusWidget(), details->findChild<QWidget *>(u"sentenceText"_s));

    auto *table = details->findChild<QTableWidget *>(u"measuresTable"_s);
    auto *definition = details->findChild<QLabel *>(u"definitionText"_s);
    table->setFocus();
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(definition->text(), u"Sensitivity: The share of people with the disorder who test positive."_s);
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(table)->tableInterface()->cellAt(1, 0);
    QCOMPARE(cell->text(QAccessible::Description), u"The share of people with the disorder who test positive."_s);
    // A ratio below 1 is as true in words as one above it.
    const int negativeRatio = int(calc::Row::NegativeLikelihoodRatio);
    table->setCurrentCell(negativeRatio - 1, 0);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(definition->text(), u"Negative likelihood ratio: How many times as often people with the disorder test "
                                 "negative as people without it; below 1, less often."_s);
}

// Closed and opened again, Details comes back where it was, as large, with
// the same "what if" prevalence; so it does after a restart, from the
// settings it keeps.
void DetailsTest::keepsWhatIfAndPlaceWhenReopened()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    auto *field = details->findChild<QLineEdit *>(u"prevalenceFld"_s);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, u"2.5"_s);
    details->setGeometry(QRect(QPoint(100, 120), QSize(640, 520)));
    const QRect frame = details->frameGeometry();
    details->close();
    QTRY_VERIFY(!OpenDetailsWindow());

    details = openDetails();
    QVERIFY(details);
    QCOMPARE(details->findChild<QLineEdit *>(u"prevalenceFld"_s)->text(), u"2.5"_s);
    QCOMPARE(details->whatIfPrevalence(), 0.025);
    QVERIFY(details->findChild<QLabel *>(u"whatIfText"_s)->text().startsWith(u"In a group where 2.5\u00a0% have"_s));
    QCOMPARE(details->frameGeometry(), frame);
}

// A confirmatory test, typed as its own study's counts or as its rates: the
// probabilities after both results, in words and pictures, and in the report.
void DetailsTest::secondTestAfterAPositiveFirst()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    const auto field = [details](const char *name) { return DetailsTest::field(details, name); };
    const auto text = [details](const char *name) { return details->findChild<QLabel *>(QString::fromLatin1(name)); };
    const auto description = [details](const char *name) {
        return QAccessible::queryAccessibleInterface(details->findChild<QWidget *>(QString::fromLatin1(name)))
            ->text(QAccessible::Description);
    };
    auto *results = details->findChild<QWidget *>(u"secondTestResults"_s);
    QVERIFY(!results->isVisible() && !text("secondTestText")->isVisible()); // no second test yet
    QVERIFY(!details->report().contains(u"Second test"_s));

    QTest::keyClicks(field("secondTpFld"), u"90"_s);
    QCOMPARE(text("secondTestText")->text(),
             u"Enter the second test's four counts, or its sensitivity and false-positive rate."_s);
    QVERIFY(!results->isVisible());
    for (const auto &[name, keys] :
         {std::pair{"secondFpFld", u"5x0"_s}, {"secondFnFld", u"1.0"_s}, {"secondTnFld", u"950"_s}})
        QTest::keyClicks(field(name), keys);
    QCOMPARE(field("secondFpFld")->text(), u"50"_s); // the count cells' key rules
    QCOMPARE(field("secondFnFld")->text(), u"10"_s);
    QVERIFY(results->isVisible());
    QCOMPARE(
        text("secondTestText")->text(),
        u"In this study's group, where 0.300\u00a0% have the disorder, of the people who test positive on the first "
        "test and positive on the second, 47.5\u00a0% (95\u00a0% logit interval 36.2–59.0\u00a0%) have the disorder; "
        "of those "
        "who test positive, then negative, 0.525\u00a0% (95\u00a0% logit interval 0.262–1.05\u00a0%) have it."_s);
    QVERIFY2(description("secondTestTree").startsWith(u"Frequency tree of two tests."_s),
             qPrintable(description("secondTestTree")));
    QVERIFY2(description("chainedNomogram")
                 .contains(u"a positive second result (likelihood ratio 18.0) gives 47.5\u00a0%"_s),
             qPrintable(description("chainedNomogram")));
    const QString report = details->report();
    QVERIFY(report.contains(u"\nSecond test\n\tDisorder present\tDisorder absent\nTest positive\t90\t50\n"_s));
    QVERIFY(report.contains(u"Positive only when both tests are\t45.0\t99.85\t%"_s));
    QVERIFY(report.contains(u"Vacek"_s));

    // The rates instead, with a decimal comma: no intervals, and the natural
    // frequencies of the fewest people that tell 47.4 %.
    for (const char *name : {"secondTpFld", "secondFpFld", "secondFnFld", "secondTnFld"})
        field(name)->clear();
    QTest::keyClicks(field("secondSensitivityFld"), u"90"_s);
    QTest::keyClicks(field("secondFalsePositiveFld"), u"5,0"_s);
    QCOMPARE(field("secondFalsePositiveFld")->text(), u"5.0"_s);
    QVERIFY(text("secondTestText")
                ->text()
                .contains(u"test positive on the first test and positive on the second, "
                          "47.5\u00a0%"_s));
    QVERIFY(!text("secondTestText")->text().contains(u"interval"_s));

    QVERIFY(Activate(m_calculator));
    enterCounts(QString(), QString(), QString(), QString());
    enterPercentages(u"0.3"_s, u"50"_s, u"3"_s);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    QCOMPARE(text("secondTestFrequencies")->text(),
             u"Of 100,000 people, 300 have the disorder, and 150 of them test positive on the first test and 135 on "
             "both. Of the 99,700 people without the disorder, 2,991 test positive on the first test and 150 on both. "
             "So of the 285 people with two positive results, 135 have the disorder: 47.4\u00a0%."_s);
}

// A new user's second test is combined at the first test's own prevalence,
// not at the example the "what if" section starts with; a prevalence the
// person types or slides to is used until the field is emptied again.
void DetailsTest::secondTestAtTheStudysPrevalenceUntilAGroupIsChosen()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    QCOMPARE(field(details, "prevalenceFld")->text(), u"10"_s); // the example
    QVERIFY(details->chosenWhatIf().isEmpty());
    type(field(details, "secondSensitivityFld"), u"90"_s);
    type(field(details, "secondFalsePositiveFld"), u"5"_s);
    const QString atTheStudys = u"In this study's group, where 0.300\u00a0% have the disorder, of the people who test "
                                "positive on the first test and positive on the second, 47.5\u00a0%"_s;
    QVERIFY2(text(details, "secondTestText").startsWith(atTheStudys), qPrintable(text(details, "secondTestText")));
    // Nor does the report claim the example as the person's input.
    QVERIFY(!details->report().contains(u"Prevalence in another group"_s));
    QVERIFY(details->report().contains(atTheStudys));

    type(field(details, "prevalenceFld"), u"10"_s);
    QVERIFY2(
        text(details, "secondTestText")
            .startsWith(u"In a group where 10\u00a0% have the disorder, of the people who test positive on the first "
                        "test and positive on the second, 97.1\u00a0%"_s),
        qPrintable(text(details, "secondTestText")));
    QVERIFY(details->report().contains(u"Prevalence in another group\t10\t%"_s));

    field(details, "prevalenceFld")->selectAll();
    QTest::keyClick(field(details, "prevalenceFld"), Qt::Key_Delete);
    QVERIFY(text(details, "secondTestText").startsWith(atTheStudys));

    // The slider chooses too.
    auto *slider = details->findChild<QSlider *>(u"prevalenceSlider"_s);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    QVERIFY2(text(details, "secondTestText").startsWith(u"In a group where 99.9\u00a0% have the disorder"_s),
             qPrintable(text(details, "secondTestText")));

    // Percentages entered in the calculator are no study.
    QVERIFY(Activate(m_calculator));
    enterCounts(QString(), QString(), QString(), QString());
    enterPercentages(u"0.3"_s, u"50"_s, u"3"_s);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    type(field(details, "prevalenceFld"), QString());
    QTest::keyClick(field(details, "prevalenceFld"), Qt::Key_Backspace);
    QVERIFY2(text(details, "secondTestText")
                 .startsWith(u"In the group entered in the calculator, where 0.300\u00a0% have the disorder"_s),
             qPrintable(text(details, "secondTestText")));
}

// Tab goes down the window as it reads, the second test's cells in the
// calculator's order (down each column), and Methods last.
void DetailsTest::tabOrderFollowsTheScreen()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    details->resize(420, 700); // one column: each next stop lies lower
    QTRY_COMPARE(details->width(), 420);
    for (const auto &[name, count] : {std::pair{"secondTpFld", u"90"_s},
                                      {"secondFpFld", u"50"_s},
                                      {"secondFnFld", u"10"_s},
                                      {"secondTnFld", u"950"_s}})
        type(field(details, name), count);
    QApplication::processEvents();

    details->findChild<QWidget *>(u"titleFld"_s)->setFocus();
    QStringList stops;
    QWidget *previous = nullptr;
    for (QWidget *stop = details->focusWidget(); stop && !stops.contains(stop->objectName());
         stop = details->focusWidget()) {
        stops << stop->objectName();
        // The count cells go down each column, as in the calculator.
        const bool countCell =
            QStringList{u"secondTpFld"_s, u"secondFnFld"_s, u"secondFpFld"_s, u"secondTnFld"_s}.contains(
                stop->objectName());
        if (previous && !countCell) {
            const int above = previous->mapTo(details, QPoint()).y();
            QVERIFY2(stop->mapTo(details, QPoint()).y() >= above,
                     qPrintable(stop->objectName() + u" above "_s + previous->objectName()));
        }
        previous = stop;
        QTest::keyClick(stop, Qt::Key_Tab);
    }
    QCOMPARE(stops, (QStringList{u"titleFld"_s,
                                 u"noteFld"_s,
                                 u"sentenceText"_s,
                                 u"plainWordsText"_s,
                                 u"measuresTable"_s,
                                 u"prevalenceFld"_s,
                                 u"prevalenceSlider"_s,
                                 u"whatIfText"_s,
                                 u"secondTpFld"_s,
                                 u"secondFnFld"_s,
                                 u"secondFpFld"_s,
                                 u"secondTnFld"_s,
                                 u"secondSensitivityFld"_s,
                                 u"secondFalsePositiveFld"_s,
                                 u"clearSecondTestBtn"_s,
                                 u"secondTestText"_s,
                                 u"secondTestFrequencies"_s,
                                 u"secondTestPlainWords"_s,
                                 u"rulesTable"_s,
                                 u"assumptionText"_s,
                                 u"methodsText"_s}));
}

// Over the slider the wheel is left to the page it lies on (Qt hands an
// ignored wheel event to the parent, up to the scroll area), and the
// prevalence stays; once the slider has the keyboard, the wheel moves it.
void DetailsTest::wheelScrollsThePageUnlessTheSliderHasTheFocus()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    auto *slider = details->findChild<QSlider *>(u"prevalenceSlider"_s);
    const auto wheel = [](QWidget *target) {
        const QPointF centre = QRectF(target->rect()).center();
        QWheelEvent event(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
        return event.isAccepted();
    };

    details->findChild<QWidget *>(u"sentenceText"_s)->setFocus();
    const int value = slider->value();
    for (int notch = 0; notch < 3; ++notch)
        QVERIFY(!wheel(slider));
    QCOMPARE(slider->value(), value);
    QCOMPARE(field(details, "prevalenceFld")->text(), u"10"_s);
    QVERIFY(details->chosenWhatIf().isEmpty());
    QCOMPARE(slider->focusPolicy(), Qt::StrongFocus);

    slider->setFocus();
    QVERIFY(wheel(slider));
    QVERIFY(slider->value() != value);
    QVERIFY(!details->chosenWhatIf().isEmpty());
}

// What was typed into the second test comes back when Details is opened
// again, and after a restart; its own button empties it.
void DetailsTest::secondTestKeptAndCleared()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    for (const auto &[name, count] : {std::pair{"secondTpFld", u"90"_s},
                                      {"secondFpFld", u"50"_s},
                                      {"secondFnFld", u"10"_s},
                                      {"secondTnFld", u"950"_s}})
        type(field(details, name), count);
    const QString sentence = text(details, "secondTestText");
    QTest::keyClick(details->focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!OpenDetailsWindow());

    details = openDetails();
    QVERIFY(details);
    QCOMPARE(field(details, "secondFnFld")->text(), u"10"_s);
    QCOMPARE(text(details, "secondTestText"), sentence);
    // Kept across runs: what a new process would read.
    QCOMPARE(QSettings(u"Quorvane"_s, u"Quorvane"_s).value(u"Details/secondTest"_s).toStringList(),
             (QStringList{u"90"_s, u"50"_s, u"10"_s, u"950"_s, QString(), QString()}));

    auto *clear = details->findChild<QPushButton *>(u"clearSecondTestBtn"_s);
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key_Space);
    for (const char *name :
         {"secondTpFld", "secondFpFld", "secondFnFld", "secondTnFld", "secondSensitivityFld", "secondFalsePositiveFld"})
        QVERIFY2(field(details, name)->text().isEmpty(), name);
    QCOMPARE(details->focusWidget(), field(details, "secondTpFld"));
    QVERIFY(!details->findChild<QWidget *>(u"secondTestResults"_s)->isVisible());
    const QPointer<DetailsWindow> closed = details;
    details->close();
    QTRY_VERIFY(!closed);
    QVERIFY(!QSettings(u"Quorvane"_s, u"Quorvane"_s).contains(u"Details/secondTest"_s));
}

// A title and a note, typed once, follow the calculation: at the head of the
// report, and back in their fields after Details was closed. A long note
// wraps and its field grows, so that all of it stays in view.
void DetailsTest::titleAndNoteHeadTheReportAndAreKept()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    auto *noteFld = details->findChild<QPlainTextEdit *>(u"noteFld"_s);
    const int oneLine = noteFld->height();
    const QString title = u"Ward 4 <screening> audit"_s;
    const QString note = u"Counts from the 2026 register of the regional screening programme, checked against the "
                         "laboratory's own records by R. Øberg and colleagues."_s;
    type(field(details, "titleFld"), title);
    noteFld->setFocus();
    QTest::keyClicks(noteFld, note);
    QStringList lines = details->report().split(u'\n');
    QCOMPARE(lines.mid(2, 2), (QStringList{title, note}));
    QTRY_VERIFY(noteFld->height() > oneLine);
    QTRY_COMPARE(noteFld->verticalScrollBar()->maximum(), 0); // every line in view
    QTest::keyClick(details->focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!OpenDetailsWindow());

    details = openDetails();
    QVERIFY(details);
    noteFld = details->findChild<QPlainTextEdit *>(u"noteFld"_s);
    QCOMPARE(field(details, "titleFld")->text(), title);
    QCOMPARE(noteFld->toPlainText(), note);
    // Set before the window had its width, then wrapped anew at a narrower one.
    QTRY_COMPARE(noteFld->verticalScrollBar()->maximum(), 0);
    details->resize(details->minimumWidth(), details->height());
    QTRY_COMPARE(noteFld->verticalScrollBar()->maximum(), 0);
    noteFld->setFocus();
    QTest::keyClick(noteFld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(noteFld, Qt::Key_Backspace);
    lines = details->report().split(u'\n');
    QCOMPARE(lines.value(2), title);
    QVERIFY(lines.value(3) != note);
    QTRY_COMPARE(noteFld->height(), oneLine);
}

void DetailsTest::secondTestWithZeroCountsOrCertainRates_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("methods");
    QTest::newRow("no false positives")
        << QStringList{u"90"_s, u"0"_s, u"10"_s, u"880"_s, QString(), QString()}
        << u"In this study's group, where 0.300\u00a0% have the disorder, of the people who test positive on the first "
           "test and positive on the second, 98.8\u00a0% (95\u00a0% logit interval 82.8–99.923\u00a0%) have the "
           "disorder; of those who "
           "test positive, then negative, 0.519\u00a0% (95\u00a0% logit interval 0.263–1.02\u00a0%) have it. One of "
           "the second test's "
           "counts is 0, so 0.5 was added to each of its four counts (the Haldane–Anscombe correction) to keep its "
           "likelihood ratios finite."_s
        << u"Haldane–Anscombe correction"_s;
    QTest::newRow("no false negatives")
        << QStringList{u"90"_s, u"20"_s, u"0"_s, u"880"_s, QString(), QString()}
        << u"In this study's group, where 0.300\u00a0% have the disorder, of the people who test positive on the first "
           "test and positive on the second, 68.7\u00a0% (95\u00a0% logit interval 55.4–79.5\u00a0%) have the "
           "disorder; of those who "
           "test positive, then negative, 0.0282\u00a0% (95\u00a0% logit interval 0.00173–0.457\u00a0%) have it. One "
           "of the second "
           "test's counts is 0, so 0.5 was added to each of its four counts (the Haldane–Anscombe correction) to keep "
           "its likelihood ratios finite."_s
        << u"Haldane–Anscombe correction"_s;
    QTest::newRow("a false-positive rate of 0 %")
        << QStringList{QString(), QString(), QString(), QString(), u"90"_s, u"0"_s}
        << u"In this study's group, where 0.300\u00a0% have the disorder, of the people who test positive on the first "
           "test, then negative on the second, 0.499\u00a0% have the disorder. No probability can be given after two "
           "positive results: a false-positive rate of 0\u00a0% makes the second test's positive likelihood ratio "
           "infinite, a certainty that no study can show. Enter the counts of the second test's study instead: with "
           "them, a count of 0 is allowed for."_s
        << u"Vacek"_s;
    QTest::newRow("a sensitivity of 100 %")
        << QStringList{QString(), QString(), QString(), QString(), u"100"_s, u"5"_s}
        << u"In this study's group, where 0.300\u00a0% have the disorder, of the people who test positive on the first "
           "test and positive on the second, 50.1\u00a0% have the disorder. No probability can be given after a "
           "positive, then a negative result: a sensitivity of 100\u00a0% makes the second test's negative likelihood "
           "ratio 0, a certainty that no study can show. Enter the counts of the second test's study instead: with "
           "them, a count of 0 is allowed for."_s
        << u"Vacek"_s;
}

// A confirmatory test's zero count is a finding, not a missing count; rates
// of 0 % or 100 % claim a certainty, and the window says why it gives no
// probability for that result instead of 0 % or 100 %.
void DetailsTest::secondTestWithZeroCountsOrCertainRates()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, sentence);
    QFETCH(QString, methods);
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    const char *names[] = {"secondTpFld", "secondFpFld",          "secondFnFld",
                           "secondTnFld", "secondSensitivityFld", "secondFalsePositiveFld"};
    for (int i = 0; i < 6; ++i) {
        if (!texts[i].isEmpty())
            type(field(details, names[i]), texts[i]);
    }
    QCOMPARE(text(details, "secondTestText"), sentence);
    QVERIFY2(text(details, "methodsText").contains(methods), qPrintable(text(details, "methodsText")));
    QVERIFY(details->report().contains(sentence));
    // No tree tells a probability that cannot be given.
    const bool both = !sentence.contains(u"after two positive results"_s);
    QCOMPARE(details->findChild<QWidget *>(u"secondTestTree"_s)->isVisible(), both);
    QCOMPARE(details->findChild<QWidget *>(u"secondTestFrequencies"_s)->isVisible(), both);
}

// As in the calculator, complete counts win and the percentages are emptied,
// once the person has left the percentage field they were typing in.
void DetailsTest::completeCountsEmptyThePercentages()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    type(field(details, "secondSensitivityFld"), u"50"_s);
    type(field(details, "secondFalsePositiveFld"), u"50"_s);
    QVERIFY(text(details, "secondTestText").contains(u"4.78\u00a0%"_s)); // a test that cannot tell
    for (const auto &[name, count] : {std::pair{"secondTpFld", u"90"_s},
                                      {"secondFpFld", u"20"_s},
                                      {"secondFnFld", u"10"_s},
                                      {"secondTnFld", u"880"_s}})
        type(field(details, name), count);
    QVERIFY(field(details, "secondSensitivityFld")->text().isEmpty());
    QVERIFY(field(details, "secondFalsePositiveFld")->text().isEmpty());

    // Typed while the counts are complete: kept while typing, emptied on leaving.
    type(field(details, "secondSensitivityFld"), u"70"_s);
    QCOMPARE(field(details, "secondSensitivityFld")->text(), u"70"_s);
    QTest::keyClick(field(details, "secondSensitivityFld"), Qt::Key_Tab);
    QVERIFY(field(details, "secondSensitivityFld")->text().isEmpty());
    QVERIFY(details->report().contains(u"Test positive\t90\t20"_s));
}

// Where the locale writes a decimal comma, the percentage fields show one,
// whichever key typed it, as the results beside them do.
void DetailsTest::decimalSeparatorOfTheLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    type(field(details, "secondSensitivityFld"), u"90,5"_s);
    type(field(details, "secondFalsePositiveFld"), u"2.5"_s);
    QCOMPARE(field(details, "secondSensitivityFld")->text(), u"90,5"_s);
    QCOMPARE(field(details, "secondFalsePositiveFld")->text(), u"2,5"_s);
    type(field(details, "prevalenceFld"), u"0.5"_s);
    QCOMPARE(field(details, "prevalenceFld")->text(), u"0,5"_s);
    QCOMPARE(details->whatIfPrevalence(), 0.005);
    QVERIFY(text(details, "secondTestText").contains(u"0,5\u00a0%"_s));

    QVERIFY(Activate(m_calculator));
    enterCounts(QString(), QString(), QString(), QString());
    enterPercentages(u"0.3"_s, u"50"_s, u"3"_s);
    QCOMPARE(m_calculator->preFld()->text(), u"0,3"_s);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    QCOMPARE(m_calculator->pppFld()->text(), u"4,8"_s);

    // Kept with a point, shown with the comma again.
    const QPointer<DetailsWindow> closed = details;
    details->close();
    QTRY_VERIFY(!closed);
    QCOMPARE(QSettings(u"Quorvane"_s, u"Quorvane"_s).value(u"Details/whatIf"_s).toString(), u"0.5"_s);
    details = openDetails();
    QVERIFY(details);
    QCOMPARE(field(details, "prevalenceFld")->text(), u"0,5"_s);
    QCOMPARE(field(details, "secondFalsePositiveFld")->text(), u"2,5"_s);
}

void DetailsTest::keptTextsThatNoKeyCouldTypeAreDropped_data()
{
    QTest::addColumn<QString>("whatIf");
    QTest::addColumn<QStringList>("secondTest");
    QTest::newRow("letters") << u"abc"_s << QStringList{u"90"_s, u"x"_s, u"10"_s, u"950"_s, QString(), QString()};
    QTest::newRow("a sign") << u"-50"_s << QStringList{u"90"_s, u"-5"_s, u"10"_s, u"950"_s, QString(), QString()};
    QTest::newRow("an exponent") << u"1e308"_s
                                 << QStringList{QString(), QString(), QString(), QString(), u"1e308"_s, u"5"_s};
    QTest::newRow("two points") << u"1.2.3"_s
                                << QStringList{QString(), QString(), QString(), QString(), u"90"_s, u"5.0.1"_s};
    QTest::newRow("too few texts") << QString() << QStringList{u"90"_s};
}

// A hand-edited settings file cannot put into a field what no key could
// type: such a value is dropped, and the example or nothing is shown.
void DetailsTest::keptTextsThatNoKeyCouldTypeAreDropped()
{
    QFETCH(QString, whatIf);
    QFETCH(QStringList, secondTest);
    {
        QSettings settings(u"Quorvane"_s, u"Quorvane"_s);
        settings.setValue(u"Details/whatIf"_s, whatIf);
        settings.setValue(u"Details/secondTest"_s, secondTest);
    }
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    QCOMPARE(field(details, "prevalenceFld")->text(), u"10"_s);
    QVERIFY(details->chosenWhatIf().isEmpty());
    for (const char *name :
         {"secondTpFld", "secondFpFld", "secondFnFld", "secondTnFld", "secondSensitivityFld", "secondFalsePositiveFld"})
        QVERIFY2(field(details, name)->text().isEmpty(), name);
}

// In Details each Alt key does one thing, the menus' first; a field reached
// by its label's Alt key is scrolled into view, so that the next keys go
// where the person sees.
void DetailsTest::mnemonicsAreUniqueAndShowTheirField()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    details->resize(details->minimumWidth(), 300);
    QTRY_COMPARE(details->height(), 300);

    QList<QLabel *> labels;
    const QStringList keys = AccessKeys(details, &labels);
    for (const QString &key : keys)
        QVERIFY2(keys.count(key) == 1, qPrintable(key + u" in "_s + keys.join(u", "_s)));

    auto *page = details->findChild<QScrollArea *>(u"contentPage"_s);
    QTRY_VERIFY(page->widget()->width() <= page->viewport()->width());
    for (QLabel *label : labels) {
        details->findChild<QWidget *>(u"sentenceText"_s)->setFocus();
        page->verticalScrollBar()->setValue(0);
        const QKeyCombination key = QKeySequence::mnemonic(label->text())[0];
        QTest::keyClick(details->focusWidget(), key.key(), key.keyboardModifiers());
        QTRY_COMPARE(details->focusWidget(), label->buddy());
        const QRect shown(label->buddy()->mapTo(page->viewport(), QPoint()), label->buddy()->size());
        QVERIFY2(page->viewport()->rect().contains(shown), qPrintable(label->objectName()));
    }
}

void DetailsTest::nothingReachesPastTheRightEdge_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<qreal>("fontSize");
    // The widths placement gives beside the calculator on 1024- and
    // 1366-pixel screens (at scales 1 to 2 in logical pixels), and the
    // window's least width.
    for (const int width : {0, 330, 357, 390, 416, 505, 841, 950}) {
        for (const qreal fontSize : {0.0, 15.0}) {
            const QByteArray name = (width ? QByteArray::number(width) + " px" : QByteArray("least width")) +
                                    (fontSize > 0 ? ", 15 pt" : "");
            QTest::newRow(name.constData()) << width << fontSize;
        }
    }
}

// At every width the window takes, with a second test filled, no part of
// Details reaches past the right edge of its view, and none is narrower than
// it needs to be: sentences wrap, tables and pictures fit.
void DetailsTest::nothingReachesPastTheRightEdge()
{
    QFETCH(int, width);
    QFETCH(qreal, fontSize);
    const ApplicationFontSize font(fontSize);
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    for (const auto &[name, count] : {std::pair{"secondTpFld", u"90"_s},
                                      {"secondFpFld", u"50"_s},
                                      {"secondFnFld", u"10"_s},
                                      {"secondTnFld", u"950"_s}})
        type(field(details, name), count);
    type(field(details, "prevalenceFld"), u"2,5"_s);
    // The window takes no width narrower than its least, one column.
    const int least = details->minimumWidth();
    QVERIFY(least > 0);
    details->resize(std::max(width, least), 700);
    QTRY_COMPARE(details->width(), std::max(width, least));
    QApplication::processEvents();

    auto *page = details->findChild<QScrollArea *>(u"contentPage"_s);
    const QStringList past = WhatDoesNotFit(page, details);
    QVERIFY2(past.isEmpty(), qPrintable(u"view %1 wide: "_s.arg(page->viewport()->width()) + past.join(u", "_s)));
    QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
}

QUORVANE_TEST_MAIN(DetailsTest)
#include "details_tests.moc"
