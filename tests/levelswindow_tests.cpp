// The window of results at several levels, driven as a person would: open it
// from the Window menu, type or paste the levels, read the figures, send a
// cut-off to the calculator.

#include "caserecord.h"
#include "controlwindow.h"
#include "guitest.h"
#include "levelswindow.h"
#include "roccurve.h"
#include "scenario.h"
#include "scenariodocument.h"

#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Levels of a test from most to least suggestive: with, without the disorder.
constexpr std::array<std::pair<QStringView, QStringView>, 5> kExample = {
    {{u"30", u"2"}, {u"20", u"8"}, {u"15", u"20"}, {u"10", u"40"}, {u"5", u"130"}}};

} // namespace

class LevelsWindowTest : public CalculatorTest {
    Q_OBJECT

private slots:
    void figuresOfEachLevelAndCutOff();
    void aCutOffGoesToTheCalculator();
    void aCutOffWithAnEmptyCellStaysHere();
    void pastedRows_data();
    void pastedRows();
    void countCellsTakeOnlyCounts();
    void aCountBeingTypedIsNotLost();
    void rowsAddedMovedRemovedAndKept();
    void copyHoldsEveryTable();
    void levelsTravelInScenarioFiles();
    void exportsHoldTheTablesAndTheCurve();
    void accessKeysAreUniqueAndShowTheirField();
    void nothingReachesPastTheRightEdge_data();
    void nothingReachesPastTheRightEdge();

private:
    LevelsWindow *open();
    void typeExample(LevelsWindow *window);
    static QTableWidget *table(LevelsWindow *window, const char *name)
    {
        return window->findChild<QTableWidget *>(QString::fromLatin1(name));
    }
    static QString text(LevelsWindow *window, const char *name)
    {
        return window->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
    static QString cell(QTableWidget *table, int row, int column) { return table->item(row, column)->text(); }
    // Types into a cell as a person does: the first key opens the editor,
    // the rest go to it, Tab ends it.
    static void typeCell(QTableWidget *table, int row, int column, const QString &keys);
};

LevelsWindow *LevelsWindowTest::open()
{
    if (!Activate(m_calculator) || !ChooseMenuItem(u"LevelsMenuItem"_s))
        return nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *levels = qobject_cast<LevelsWindow *>(window); levels && levels->isVisible())
            return Activate(levels) ? levels : nullptr;
    }
    return nullptr;
}

void LevelsWindowTest::typeCell(QTableWidget *table, int row, int column, const QString &keys)
{
    table->setFocus();
    table->setCurrentCell(row, column);
    QTest::keyClick(table, keys.at(0).toLatin1());
    QTest::keyClicks(QApplication::focusWidget(), keys.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void LevelsWindowTest::typeExample(LevelsWindow *window)
{
    QTableWidget *input = table(window, "levelsInput");
    for (int row = 0; row < int(kExample.size()); ++row) {
        if (row >= input->rowCount())
            QTest::mouseClick(window->findChild<QPushButton *>(u"addLevelBtn"_s), Qt::LeftButton);
        typeCell(input, row, 0, u"Level %1"_s.arg(5 - row));
        typeCell(input, row, 1, kExample[std::size_t(row)].first.toString());
        typeCell(input, row, 2, kExample[std::size_t(row)].second.toString());
    }
}

// The figures a reference gives for this table, and the words for a level.
void LevelsWindowTest::figuresOfEachLevelAndCutOff()
{
    LevelsWindow *window = open();
    QVERIFY(window);
    QVERIFY(!window->findChild<QWidget *>(u"results"_s)->isVisibleTo(window));
    QCOMPARE(text(window, "problemText"), u"Type the counts of at least 2 levels."_s);
    typeExample(window);
    QVERIFY(window->findChild<QWidget *>(u"results"_s)->isVisibleTo(window));
    QVERIFY(!window->findChild<QWidget *>(u"problemText"_s)->isVisibleTo(window)); // no empty Tab stop

    QTableWidget *levels = table(window, "levelsTable");
    QCOMPARE(levels->rowCount(), 5);
    const QStringList ratios = {u"37.5 (9.18–153)"_s, u"6.25 (2.87–13.6)"_s, u"1.88 (1.01–3.48)"_s,
                                u"0.625 (0.329–1.19)"_s, u"0.0962 (0.0409–0.226)"_s};
    for (int row = 0; row < 5; ++row)
        QCOMPARE(cell(levels, row, 2), ratios[row]);
    QCOMPARE(cell(levels, 0, 0), u"37.5\u00a0%"_s);
    QCOMPARE(cell(levels, 0, 3), u"93.8\u00a0%"_s);
    QCOMPARE(text(window, "levelText"), u"Level 5: A result of this level makes the disorder 37.5 times as likely: in "
                                        "this study’s group, from 28.6\u00a0% to 93.8\u00a0%."_s);

    QTableWidget *cutOffs = table(window, "cutOffsTable");
    QCOMPARE(cutOffs->rowCount(), 4);
    QCOMPARE(cutOffs->verticalHeaderItem(1)->text(), u"Level 4 or more suggestive"_s);
    QCOMPARE(cell(cutOffs, 1, 0), u"62.5\u00a0% (51.5–72.3\u00a0%)"_s);
    QCOMPARE(cell(cutOffs, 1, 2), u"12.5"_s);
    QVERIFY(text(window, "aucText").startsWith(u"Area under the curve: 0.898 (95\u00a0% interval 0.857–0.940)"_s));
    QVERIFY(window->findChild<RocCurve *>()->description().contains(u"0.898"_s));

    // A typed prevalence moves every probability after a result.
    auto *prevalence = window->findChild<QLineEdit *>(u"prevalenceFld"_s);
    prevalence->setFocus();
    QTest::keyClicks(prevalence, u"10"_s);
    QCOMPARE(cell(levels, 0, 3), u"80.6\u00a0%"_s);
    QVERIFY(text(window, "levelText").contains(u"in a group where 10\u00a0% have it, from 10\u00a0% to 80.6\u00a0%"_s));
    // One that is no prevalence leaves the study's in use, and says so.
    QTest::keyClicks(prevalence, u"0"_s);
    QCOMPARE(cell(levels, 0, 3), u"93.8\u00a0%"_s);
    QVERIFY(text(window, "levelText").endsWith(u"Choose a prevalence above 0\u00a0% and below 100\u00a0%."_s));
}

// Return on a cut-off, or a click on its point and the button, fills the
// calculator's four counts and calculates.
void LevelsWindowTest::aCutOffGoesToTheCalculator()
{
    LevelsWindow *window = open();
    QVERIFY(window);
    typeExample(window);
    QTableWidget *cutOffs = table(window, "cutOffsTable");
    cutOffs->setFocus();
    cutOffs->setCurrentCell(0, 0);
    QTest::keyClick(cutOffs, Qt::Key_Down);
    QVERIFY(text(window, "cutOffText")
                .contains(u"true positives 50, false positives 10, false negatives 30, true negatives 190"_s));
    QTest::keyClick(cutOffs, Qt::Key_Return);
    const QStringList sent = m_calculator->entryTexts();
    QCOMPARE(sent.mid(0, 4), (QStringList{u"50"_s, u"10"_s, u"30"_s, u"190"_s}));
    QVERIFY(!m_calculator->pppFld()->text().isEmpty());

    // The third cut-off's point on the curve (15 % false positives, 81.25 %
    // sensitivity), where render() draws it: the plot's logical square is
    // 226 wide at (56, 30), scaled to the widget.
    auto *curve = window->findChild<RocCurve *>();
    QApplication::processEvents();
    const qreal scale = std::min(curve->width() / 420.0, curve->height() / 300.0);
    QTest::mouseClick(curve, Qt::LeftButton, {},
                      QPoint(qRound((56 + 0.15 * 226) * scale), qRound((30 + 226 - 0.8125 * 226) * scale)));
    QCOMPARE(cutOffs->currentRow(), 2);
    QTest::mouseClick(window->findChild<QPushButton *>(u"sendCutOffBtn"_s), Qt::LeftButton);
    QCOMPARE(m_calculator->entryTexts().mid(0, 4), (QStringList{u"65"_s, u"30"_s, u"15"_s, u"170"_s}));
}

// The calculator takes no 0: such a cut-off is explained here and not sent.
void LevelsWindowTest::aCutOffWithAnEmptyCellStaysHere()
{
    TheCase()->setLevels({{u"high"_s, u"10"_s, u"0"_s}, {u"middle"_s, u"5"_s, u"5"_s}, {u"low"_s, u"1"_s, u"10"_s}});
    LevelsWindow *window = open();
    QVERIFY(window);
    QTableWidget *cutOffs = table(window, "cutOffsTable");
    cutOffs->setFocus();
    cutOffs->setCurrentCell(0, 0);
    QVERIFY(text(window, "cutOffText").contains(u"cannot go to it"_s));
    QVERIFY(!window->findChild<QPushButton *>(u"sendCutOffBtn"_s)->isEnabled());
    QCOMPARE(cell(cutOffs, 0, 2), u"infinite"_s);
    QTest::keyClick(cutOffs, Qt::Key_Return);
    QCOMPARE(m_calculator->entryTexts().mid(0, 4), QStringList(4));
    // The corrected ratio of a level with a 0 is marked and said.
    QVERIFY(cell(table(window, "levelsTable"), 0, 2).contains(u'\u2020'));
    QVERIFY(text(window, "levelText").contains(u"0.5 was added"_s));
}

void LevelsWindowTest::pastedRows_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("rows"); // label|with|without, each; empty when refused
    QTest::addColumn<QString>("message");
    QTest::newRow("tabs, header") << u"Ferritin\tAnaemia\tNo anaemia\n< 15\t474\t20\n15-34\t175\t79\n"_s
                                  << QStringList{u"< 15|474|20"_s, u"15-34|175|79"_s} << QString();
    QTest::newRow("semicolons, counts only, CRLF")
        << u"30;2\r\n20;8\r\n"_s << QStringList{u"|30|2"_s, u"|20|8"_s} << QString();
    QTest::newRow("no count") << u"a\tb\tc\nhigh\tmany\t3\n"_s << QStringList()
                              << u"Line 2 of the pasted text, “high many 3”, is not a level"_s;
    QString many;
    for (int i = 0; i < 21; ++i)
        many += u"%1\t1\t1\n"_s.arg(i);
    QTest::newRow("too many") << many << QStringList() << u"more than 20 levels"_s;
}

// Ctrl+V on the table, as a spreadsheet's rows come: the rows replace those
// from the current one on; what is no level is refused whole, with a word.
void LevelsWindowTest::pastedRows()
{
    QFETCH(QString, clipboard);
    QFETCH(QStringList, rows);
    QFETCH(QString, message);
    LevelsWindow *window = open();
    QVERIFY(window);
    QApplication::clipboard()->setText(clipboard);
    QTableWidget *input = table(window, "levelsInput");
    input->setFocus();
    input->setCurrentCell(0, 0);
    MessageBoxAnswerer answer;
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    QStringList got;
    for (const scenario::LevelRow &row : window->rows())
        got << row.label + u'|' + row.withDisorder + u'|' + row.withoutDisorder;
    QCOMPARE(got, rows);
    QCOMPARE(TheCase()->levels(), window->rows());
    if (!message.isEmpty())
        QTRY_VERIFY2(answer.text().contains(message), qPrintable(answer.text()));
}

// Keys and pastes that are no count are refused, as in the calculator.
void LevelsWindowTest::countCellsTakeOnlyCounts()
{
    LevelsWindow *window = open();
    QVERIFY(window);
    QTableWidget *input = table(window, "levelsInput");
    typeCell(input, 0, 1, u"1a2-3.4"_s);
    QCOMPARE(cell(input, 0, 1), u"1234"_s);
    QApplication::clipboard()->setText(u"-5"_s);
    input->setCurrentCell(1, 1);
    QTest::keyClick(input, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(cell(input, 1, 1), QString());
    // A label takes any text.
    typeCell(input, 0, 0, u"BI-RADS 4a"_s);
    QCOMPARE(cell(input, 0, 0), u"BI-RADS 4a"_s);
}

// Escape in a cell being typed ends the typing, as in any table, and leaves
// the window open; a window closed while a count is typed keeps it.
void LevelsWindowTest::aCountBeingTypedIsNotLost()
{
    LevelsWindow *window = open();
    QVERIFY(window);
    QTableWidget *input = table(window, "levelsInput");
    typeCell(input, 0, 1, u"30"_s);
    input->setCurrentCell(0, 2);
    QTest::keyClick(input, Qt::Key_4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QCOMPARE(cell(input, 0, 2), QString());
    QTest::keyClick(input, Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());

    window = open();
    QVERIFY(window);
    input = table(window, "levelsInput");
    input->setCurrentCell(0, 2);
    QTest::keyClick(input, Qt::Key_1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    window->close();
    QCOMPARE(TheCase()->levels().value(0).withoutDisorder, u"12"_s);
}

// The buttons change the rows; closing the window and opening it again,
// as a new run does, shows them as they were.
void LevelsWindowTest::rowsAddedMovedRemovedAndKept()
{
    TheCase()->setLevels({{u"a"_s, u"1"_s, u"2"_s}, {u"b"_s, u"3"_s, u"4"_s}, {u"c"_s, u"5"_s, u"6"_s}});
    LevelsWindow *window = open();
    QVERIFY(window);
    QTableWidget *input = table(window, "levelsInput");
    const auto labels = [&window] {
        QString all;
        for (const scenario::LevelRow &row : window->rows())
            all += row.label.isEmpty() ? u"_"_s : row.label;
        return all;
    };
    const auto press = [&window](const char *button) {
        QTest::mouseClick(window->findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
    };
    input->setCurrentCell(0, 0);
    press("moveDownBtn");
    QCOMPARE(labels(), u"bac"_s);
    QCOMPARE(input->currentRow(), 1);
    press("addLevelBtn");
    typeCell(input, 2, 0, u"new"_s);
    QCOMPARE(labels(), u"banewc"_s);
    input->setCurrentCell(0, 0);
    press("removeLevelBtn");
    QCOMPARE(labels(), u"anewc"_s);
    press("moveUpBtn"); // already first
    QCOMPARE(labels(), u"anewc"_s);

    auto *prevalence = window->findChild<QLineEdit *>(u"prevalenceFld"_s);
    prevalence->setFocus();
    QTest::keyClicks(prevalence, u"2,5"_s);

    window->close();
    QTRY_VERIFY(!window->isVisible());
    window = open();
    QVERIFY(window);
    QCOMPARE(labels(), u"anewc"_s);
    QCOMPARE(window->findChild<QLineEdit *>(u"prevalenceFld"_s)->text(), u"2.5"_s); // in English
    CaseRecord kept; // as the next run reads the settings
    QCOMPARE(kept.levels(), window->rows());
}

void LevelsWindowTest::copyHoldsEveryTable()
{
    LevelsWindow *window = open();
    QVERIFY(window);
    QVERIFY(window->report().isEmpty());
    typeExample(window);
    window->findChild<QLineEdit *>(u"prevalenceFld"_s)->setFocus(); // empty: Copy goes to the window
    QVERIFY(ChooseMenuItem(u"EditCopy"_s));
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, window->report());
    QVERIFY(copied.startsWith(u"Results at Several Levels\n"_s +
                              QLocale().toString(QDate::currentDate(), QLocale::LongFormat)));
    for (const QString &line :
         {u"Level 5\t30\t2"_s, u"Level 5\t37.5\u00a0%\t1.00\u00a0%\t37.5 (9.18–153)\t93.8\u00a0%"_s,
          u"Level 4 or more suggestive\t62.5\u00a0% (51.5–72.3\u00a0%)"_s, u"Area under the curve: 0.898"_s})
        QVERIFY2(copied.contains(line), qPrintable(line));
}

// A scenario opened shows its levels; an edit marks the case changed, and
// File > New empties the table.
void LevelsWindowTest::levelsTravelInScenarioFiles()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"ferritin.quorvane"_s);
    scenario::Scenario saved;
    saved.levels = {
        {u"< 15 µg/l"_s, u"474"_s, u"20"_s}, {u"15–34"_s, u"175"_s, u"79"_s}, {u"≥ 35"_s, u"82"_s, u"171"_s}};
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(scenario::Write(saved, u"3.0"_s)) > 0);
    out.close();
    LevelsWindow *window = open();
    QVERIFY(window);
    QVERIFY(Document()->openFile(file));
    QCOMPARE(window->rows(), saved.levels);
    QVERIFY(!Document()->isModified());
    QCOMPARE(table(window, "cutOffsTable")->rowCount(), 2);

    typeCell(table(window, "levelsInput"), 2, 2, u"170"_s);
    QVERIFY(Document()->isModified());
    QVERIFY(ChooseMenuItem(u"FileSave"_s));
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const scenario::Reading reading = scenario::Read(in.readAll());
    QVERIFY2(reading.scenario, qPrintable(reading.error));
    QCOMPARE(reading.scenario->levels.at(2).withoutDisorder, u"170"_s);

    QVERIFY(Activate(m_calculator) && ChooseMenuItem(u"FileNew"_s));
    QVERIFY(window->rows().isEmpty());
}

// The PDF reads as the window does; the PNG has the curve under the tables.
void LevelsWindowTest::exportsHoldTheTablesAndTheCurve()
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("poppler-utils are not installed");
    LevelsWindow *window = open();
    QVERIFY(window);
    typeExample(window);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"levels.pdf"_s);
    QVERIFY(window->saveExport(pdf));
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {pdf, u"-"_s});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    for (const QString &expected : {u"Results at Several Levels"_s, u"Level 5 37.5 % 1.00 % 37.5 (9.18–153) 93.8 %"_s,
                                    u"Level 4 or more suggestive 62.5 % (51.5–72.3 %)"_s,
                                    u"Area under the curve: 0.898 (95 % interval 0.857–0.940)"_s})
        QVERIFY2(text.contains(expected), qPrintable(expected + u" not in: "_s + text));

    const QString png = folder.filePath(u"levels.png"_s);
    QVERIFY(window->saveExport(png));
    const QImage image(png);
    QVERIFY(!image.isNull());
    // The curve's vermillion, in the picture at the foot of the page only.
    const auto vermillionRows = [&image](int from, int to) {
        int rows = 0;
        for (int y = from; y < to; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == chart::kDisorder) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    };
    QVERIFY(vermillionRows(image.height() * 2 / 3, image.height()) > 50);
    QCOMPARE(vermillionRows(0, image.height() / 3), 0);
}

void LevelsWindowTest::accessKeysAreUniqueAndShowTheirField()
{
    TheCase()->setLevels({{u"a"_s, u"1"_s, u"2"_s}, {u"b"_s, u"3"_s, u"4"_s}});
    LevelsWindow *window = open();
    QVERIFY(window);
    window->resize(window->minimumWidth(), 300);
    QTRY_COMPARE(window->height(), 300);
    QList<QLabel *> labels;
    const QStringList keys = AccessKeys(window, &labels);
    for (const QString &key : keys)
        QVERIFY2(keys.count(key) == 1, qPrintable(key + u" in "_s + keys.join(u", "_s)));
    QCOMPARE(labels.size(), 2); // the levels' table and the prevalence
    auto *page = window->findChild<QScrollArea *>(u"contentPage"_s);
    auto *send = window->findChild<QPushButton *>(u"sendCutOffBtn"_s);
    for (QLabel *label : labels) {
        send->setFocus(); // at the foot: the field lies out of view
        const QKeyCombination key = QKeySequence::mnemonic(label->text())[0];
        QTest::keyClick(window->focusWidget(), key.key(), key.keyboardModifiers());
        QTRY_COMPARE(window->focusWidget(), label->buddy());
        const QRect shown(label->buddy()->mapTo(page->viewport(), QPoint()), label->buddy()->size());
        QVERIFY2(page->viewport()->rect().intersects(shown), qPrintable(label->objectName()));
    }
}

void LevelsWindowTest::nothingReachesPastTheRightEdge_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<qreal>("fontSize");
    // Beside the calculator on 1024- and 1366-pixel screens at scales 1 to
    // 2, in logical pixels, and the least width.
    for (const int width : {0, 330, 416, 505, 841}) {
        for (const qreal fontSize : {0.0, 15.0}) {
            const QByteArray name = (width ? QByteArray::number(width) + " px" : QByteArray("least width")) +
                                    (fontSize > 0 ? ", 15 pt" : "");
            QTest::newRow(name.constData()) << width << fontSize;
        }
    }
}

void LevelsWindowTest::nothingReachesPastTheRightEdge()
{
    QFETCH(int, width);
    QFETCH(qreal, fontSize);
    const ApplicationFontSize font(fontSize);
    QList<scenario::LevelRow> rows;
    for (const auto &[with, without] : kExample)
        rows.append({u"Ferritin 15 to 34 µg/l"_s, with.toString(), without.toString()});
    TheCase()->setLevels(rows);
    LevelsWindow *window = open();
    QVERIFY(window);
    // The content's least width; the window may be narrower where the
    // calculator leaves less room, and then scrolls.
    auto *page = window->findChild<QScrollArea *>(u"contentPage"_s);
    const int least = page->widget()->minimumSizeHint().width() + page->verticalScrollBar()->sizeHint().width();
    QVERIFY(least > 0);
    // Beside the calculator moved to the edge of a 1024-pixel screen.
    QVERIFY2(least <= 505 || fontSize > 0, qPrintable(u"least width %1"_s.arg(least)));
    window->resize(std::max(width, least), 700);
    QTRY_COMPARE(window->width(), std::max(width, least));
    QApplication::processEvents();

    const QStringList past = WhatDoesNotFit(page, window);
    QVERIFY2(past.isEmpty(), qPrintable(u"view %1 wide: "_s.arg(page->viewport()->width()) + past.join(u", "_s)));
    QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
}

QUORVANE_TEST_MAIN(LevelsWindowTest)
#include "levelswindow_tests.moc"
