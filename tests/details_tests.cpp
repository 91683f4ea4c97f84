// The Details window's sentences and figures, driven as a person would:
// calculate in the calculator, open Window > Details, read what it says of
// the result and, in the "what if" section, of another group.

#include "detailsfixture.h"

#include "controlwindow.h"
#include "number.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// The result of the shared table in words: 15 + 299 = 314 people test positive, and 15 / 314 =
// 4.78 %. Three tests compare with it, and its no-break spaces before the percent sign have to
// match as well.
const QString kColorectalSentence =
    u"Of 10,000 people, 30 have the disorder, and 15 of them test positive. Of the 9,970 people without the "
    "disorder, 299 also test positive. So of the 314 people who test positive, 15 have the disorder: 4.78\u00a0%."_s;

} // namespace

class DetailsTest : public DetailsFixture {
    Q_OBJECT

private slots:
    void showsTheLastCalculation();
    void followsEveryCalculateAndClear();
    void messagePathLeavesTheFigures();
    void tableCellsReachScreenReaders();
    void whatIfFieldAndSliderKeepInStep();
    void whatIfShowsThePrevalenceAsTyped();
    void noWhatIfClaimedForAnInvalidEntry();

private:
    QString sentence(DetailsWindow *details) { return details->findChild<QLabel *>(u"sentenceText"_s)->text(); }
    // The window keeps its figures and its empty message on separate pages of one stack, so the
    // name of the current page tells which of them the reader sees.
    bool showsFigures(DetailsWindow *details)
    {
        auto *pages = details->findChild<QStackedWidget *>(u"pages"_s);
        return pages->currentWidget()->objectName() == u"contentPage";
    }
    QString cell(DetailsWindow *details, const QString &measure, int column);
};

// Finds the row by its heading and not by its number, so a new or moved row does not upset the
// callers. Column 0 is the value and column 1 its interval. An unknown measure gives a text naming
// it, so the comparison fails with a readable message instead of reading an item that is not
// there.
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
    // Both odds are rounded: 314 / 15 = 20.9 becomes 21. Of the 9,970 people without the disorder
    // 9,671 test negative, and with the 15 missed that makes 9,686, so 9,686 / 15 = 646 is given
    // as 650.
    QCOMPARE(details->findChild<QLabel *>(u"plainWordsText"_s)->text(),
             u"About 1 in 21 people who test positive has the disorder. About 1 in 650 people who test negative "
             "has it all the same."_s);
    // The calculator shows one decimal, 4.8, while Details gives the same value to three
    // significant digits.
    QCOMPARE(m_calculator->pppFld()->text(), u"4.8"_s);
    QCOMPARE(cell(details, u"Positive predictive value"_s, 0), u"4.78\u00a0%"_s);
    QCOMPARE(cell(details, u"Positive predictive value"_s, 1), u"2.92–7.73\u00a0%"_s);
    // Sensitivity is 15 / 30 = 0.5 and the false positive rate 299 / 9,970 = 0.03, so their ratio
    // is 16.7.
    QCOMPARE(cell(details, u"Positive likelihood ratio"_s, 0), u"16.7"_s);
    QCOMPARE(cell(details, u"Accuracy"_s, 1), u"96.5–97.2\u00a0%"_s);
    QVERIFY(details->findChild<QLabel *>(u"methodsText"_s)->text().contains(u"Wilson score"_s));
}

void DetailsTest::followsEveryCalculateAndClear()
{
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    // Nothing has been calculated yet, so the window must open on its message page.
    QVERIFY(!showsFigures(details));
    QVERIFY(details->findChild<QLabel *>(u"emptyText"_s)->text().contains(u"press Calculate"_s));

    QVERIFY(Activate(m_calculator));
    enterPercentages(u"10"_s, u"90"_s, u"9"_s);
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    QVERIFY(showsFigures(details));
    // Percentages bring no group size, so the sentence speaks of 1,000 people: 100 have the
    // disorder, 90 of them test positive, and so do 81 of the other 900. 90 / 171 is the 52.6 %
    // below, and without a real sample it gets no interval.
    QVERIFY(sentence(details).startsWith(u"Of 1,000 people, 100 have the disorder"_s));
    QCOMPARE(cell(details, u"Positive predictive value"_s, 0), u"52.6\u00a0%"_s);
    QCOMPARE(cell(details, u"Positive predictive value"_s, 1), u"none: no sample"_s);

    QTest::mouseClick(m_calculator->ClearBtn(), Qt::LeftButton);
    QVERIFY(!showsFigures(details));

    // Closed, it is still kept up to date: a new window shows the last result.
    details->close();
    // The window must be gone before the next calculation, or openDetails could not show that a
    // new one picks up the result. Only the pointer's value is looked up in the list, so this
    // works after the window is deleted.
    QTRY_VERIFY(!QApplication::topLevelWidgets().contains(details));
    calculateColorectalTable();
    details = openDetails();
    QVERIFY(details);
    QCOMPARE(sentence(details), kColorectalSentence);
}

void DetailsTest::messagePathLeavesTheFigures()
{
    calculateColorectalTable();
    // With one of the four frequencies missing the entry is incomplete, so Calculate answers with
    // a message and must leave the last result alone.
    m_calculator->tnFld()->clear();
    // The answerer has to exist before the click, because the message comes up during it.
    const MessageBoxAnswerer answerer;
    QTest::mouseClick(m_calculator->CalculateBtn(), Qt::LeftButton);
    QCOMPARE(answerer.text(), u"Enter the 4 frequencies OR the 3 percentages."_s);

    DetailsWindow *details = openDetails();
    QVERIFY(details);
    QCOMPARE(sentence(details), kColorectalSentence);
}

void DetailsTest::tableCellsReachScreenReaders()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);

    QAccessibleInterface *table =
        QAccessible::queryAccessibleInterface(details->findChild<QTableWidget *>(u"measuresTable"_s));
    QVERIFY(table && table->tableInterface());
    // cellAt counts the data cells without the headings, so row 4, column 1 is the interval of the
    // positive predictive value. Its row heading is checked below, so a moved row shows up there.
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
        // Each picture has to give its result in words too: 4.78 from the table itself, or 64.9
        // from the what-if group with a prevalence of 10 %.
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
    // At 10 % the same test finds 5 true positives per 100 people and 2.7 false ones (0.03 of 90),
    // so 5 / 7.7 = 64.9 %.
    QVERIFY(sentence->text().startsWith(
        u"In a group where 10\u00a0% have the disorder, 64.9\u00a0% (95\u00a0% logit interval"_s));

    // The percentage fields' key rules: letters are swallowed with the alert.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, u"3a"_s);
    QCOMPARE(field->text(), u"3"_s);
    QVERIFY(sentence->text().startsWith(u"In a group where 3\u00a0% have the disorder"_s));
    // The field holds a percentage, while whatIfPrevalence() gives a fraction.
    QCOMPARE(details->whatIfPrevalence(), 0.03);
    const int atThree = slider->value();

    slider->setFocus();
    // Now the other direction: moving the slider must rewrite the field and the sentence. The
    // exact step is left open, and only a rise above 3 is asked for.
    QTest::keyClick(slider, Qt::Key_PageUp);
    QVERIFY(slider->value() > atThree);
    QVERIFY(calc::Val(field->text().toStdString()) > 3);
    QVERIFY(sentence->text().contains(u"In a group where "_s + field->text() + u"\u00a0% have"_s));

    field->setFocus();
    field->selectAll();
    // The keys arrive one by one, so the field passes through 1 and 10, both usable, before 100 is
    // refused. The message therefore has to replace a sentence that was already there.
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
    // A prevalence this small shows any rounding. As a fraction it is 0.000001, and multiplied by
    // the likelihood ratio of 16.7 it gives the 0.00167 % expected below.
    QTest::keyClicks(field, u"0.0001"_s);
    const QString typed =
        u"In a group where 0.0001\u00a0% have the disorder, 0.00167\u00a0% (95\u00a0% logit interval"_s;
    QVERIFY2(sentence->text().startsWith(typed), qPrintable(sentence->text()));
    QVERIFY(Activate(m_calculator));
    // The table is unchanged, so the second Calculate gives the same result, and it must not put
    // the starting 10 or a rounded number back into the field.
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
    // Looks the picture up and reads its description afresh at each call, so the checks in the
    // loop see the text as it stands after the latest entry.
    const auto description = [details](const char *chart) {
        return QAccessible::queryAccessibleInterface(details->findChild<QWidget *>(QString::fromLatin1(chart)))
            ->text(QAccessible::Description);
    };
    // Both pictures speak of 10 % at first, so the checks in the loop show a change and not a text
    // that was never there.
    QVERIFY(description("prevalenceCurves").contains(u"What if the prevalence were 10\u00a0%"_s));
    QVERIFY(description("faganNomogram").contains(u"pre-test probability of 10\u00a0%"_s));

    // The two ends of the range, which are both excluded, and a blank field.
    for (const QString &entry : {u"100"_s, u"0"_s, QString()}) {
        field->setFocus();
        field->selectAll();
        // keyClicks sends nothing for an empty string, so the selected text has to be removed with
        // a key of its own.
        if (entry.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, entry);
        QCOMPARE(details->findChild<QLabel *>(u"whatIfText"_s)->text(),
                 u"Choose a prevalence above 0\u00a0% and below 100\u00a0%."_s);
        QVERIFY2(!description("prevalenceCurves").contains(u"What if"_s), qPrintable(description("prevalenceCurves")));
        // Without a usable entry the nomogram returns to the prevalence of the table itself, 30 of
        // 10,000 or 0.300 %.
        QVERIFY2(description("faganNomogram").contains(u"pre-test probability of 0.300\u00a0%"_s),
                 qPrintable(description("faganNomogram")));
        QVERIFY(!details->report().contains(u"In a group where"_s));
    }
}

QUORVANE_TEST_MAIN(DetailsTest)
#include "details_tests.moc"
