// The Details window, driven as a person would: calculate in the calculator,
// open Window > Details, read it, copy, export.

#include "calculationrecord.h"
#include "controlwindow.h"
#include "detailswindow.h"
#include "guitest.h"
#include "menubar.h"
#include "number.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QClipboard>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

const QString kColorectalSentence =
    u"Of 10,000 people, 30 have the disorder, and 15 of them test positive. Of the 9,970 people without the "
    "disorder, 299 also test positive. So of the 314 people who test positive, 15 have the disorder: 4.78 %."_s;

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
    void copyPutsTheReportOnTheClipboard();
    void exportWritesPdfAndPng();
    void exportReportsAnUnwritablePath();

private:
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
};

void DetailsTest::cleanup()
{
    LastCalculation()->clear();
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
    QCOMPARE(cell(details, u"Positive predictive value"_s, 0), u"4.78"_s);
    QCOMPARE(cell(details, u"Positive predictive value"_s, 1), u"2.92–7.73"_s);
    QCOMPARE(cell(details, u"Positive likelihood ratio"_s, 0), u"16.7"_s);
    QCOMPARE(cell(details, u"Accuracy"_s, 1), u"96.5–97.2"_s);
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
    QCOMPARE(cell(details, u"Positive predictive value"_s, 0), u"52.6"_s);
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
    const QStringList enabled = {u"FileQuit"_s, u"ControlMenuItem"_s, u"AboutMenuItem"_s, u"AboutOrlix"_s,
                                 u"Print"_s,    u"Export"_s,          u"EditCopy"_s};
    for (const char *name : {"FileQuit", "ControlMenuItem", "DescriptionMenuItem", "DetailsMenuItem", "AboutMenuItem",
                             "AboutOrlix", "Print", "Export", "EditCopy", "EditCut", "EditPaste"}) {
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
    QCOMPARE(ppv->text(QAccessible::Name), u"2.92–7.73"_s);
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
    QVERIFY(sentence->text().startsWith(u"In a group where 10 % have the disorder, 64.9 % (95 % logit interval"_s));

    // The percentage fields' key rules: letters are swallowed with the alert.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, u"3a"_s);
    QCOMPARE(field->text(), u"3"_s);
    QVERIFY(sentence->text().startsWith(u"In a group where 3 % have the disorder"_s));
    QCOMPARE(details->whatIfPrevalence(), 0.03);
    const int atThree = slider->value();

    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_PageUp);
    QVERIFY(slider->value() > atThree);
    QVERIFY(calc::Val(field->text().toStdString()) > 3);
    QVERIFY(sentence->text().contains(u"In a group where "_s + field->text() + u" % have"_s));

    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, u"100"_s);
    QCOMPARE(sentence->text(), u"Choose a prevalence above 0 % and below 100 %."_s);
}

void DetailsTest::copyPutsTheReportOnTheClipboard()
{
    calculateColorectalTable();
    QVERIFY(openDetails());
    QApplication::clipboard()->clear();

    QVERIFY(ChooseMenuItem(u"EditCopy"_s));
    const QString report = QApplication::clipboard()->text();
    QVERIFY(report.startsWith(kColorectalSentence + u"\n\n"_s));
    QVERIFY(report.contains(u"\nPositive predictive value\t4.78\t2.92–7.73\n"_s));
    QVERIFY(report.contains(u"Newcombe"_s) && report.contains(u"Mercaldo"_s));
    QVERIFY(report.contains(u"In a group where 10 % have the disorder"_s));
}

void DetailsTest::exportWritesPdfAndPng()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"details.pdf"_s);
    const QString png = folder.filePath(u"details.png"_s);
    QVERIFY(details->saveExport(pdf));
    QVERIFY(details->saveExport(png));

    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("pdftotext is not installed");
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    QVERIFY(pdftotext.waitForFinished(20000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    QVERIFY2(text.contains(kColorectalSentence.simplified()), qPrintable(text.left(400)));
    QVERIFY(text.contains(u"Positive predictive value"_s) && text.contains(u"Mercaldo"_s));

    const QImage image(png);
    QCOMPARE(image.width(), 1400);
    QVERIFY(image.height() > 2000);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2); // no temporary file left
}

void DetailsTest::exportReportsAnUnwritablePath()
{
    calculateColorectalTable();
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    QTemporaryDir folder;
    const QString missing = folder.filePath(u"no such folder/details.pdf"_s);

    const MessageBoxAnswerer answerer;
    QVERIFY(!details->saveExport(missing));
    QVERIFY2(answerer.text().contains(u"could not save"_s) && answerer.text().contains(missing),
             qPrintable(answerer.text()));
    QVERIFY(!QFile::exists(missing));
}

QUORVANE_TEST_MAIN(DetailsTest)
#include "details_tests.moc"
