#include "comparewindow.h"
#include "ui_comparewindow.h"

#include "caserecord.h"
#include "entryfilter.h"
#include "figures.h"
#include "keyfilter.h"
#include "levelorderdialog.h"
#include "menubar.h"
#include "pagesoutput.h"
#include "pairedroccurve.h"
#include "singleinstance.h"
#include "windowcommands.h"
#include "windowplace.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kPlaceGroup = u"Compare"_s;
constexpr int kLeastHeight = 300;
constexpr qsizetype kCounts = 8;

// A table's rows as a part of the report has them: the first row the
// columns' headings, the first cell of each row its row's.
void Fill(QTableWidget *table, const QList<QStringList> &rows)
{
    if (rows.isEmpty())
        return;
    table->setColumnCount(int(rows.first().size()) - 1);
    table->setRowCount(int(rows.size()) - 1);
    for (int column = 0; column < table->columnCount(); ++column)
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(rows.first().value(column + 1)));
    for (int row = 0; row < table->rowCount(); ++row) {
        const QStringList &cells = rows[row + 1];
        table->setVerticalHeaderItem(row, new QTableWidgetItem(cells.value(0)));
        for (int column = 0; column < table->columnCount(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells.value(column + 1)));
    }
}

// The counts a paste brings: whole numbers separated by tabs, new lines,
// spaces or semicolons, as a spreadsheet's cells are copied.
QStringList CountsIn(const QString &text) { return text.split(QRegularExpression(u"[\\s;]+"_s), Qt::SkipEmptyParts); }

bool AreCounts(const QStringList &texts)
{
    return std::ranges::all_of(texts, [](const QString &text) { return calc::IsTypedCount(text.toStdString()); });
}

} // namespace

CompareWindow::CompareWindow(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::CompareWindow>())
{
    ui->setupUi(this);
    Menu()->InstallInto(menuBar());
    AddMenuHandlers();
    // Escape closes the window, as the File menu's Close does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    m_countFields = {ui->withBothFld,    ui->withOnlyAFld,    ui->withOnlyBFld,    ui->withNeitherFld,
                     ui->withoutBothFld, ui->withoutOnlyAFld, ui->withoutOnlyBFld, ui->withoutNeitherFld};
    for (QLineEdit *field : std::as_const(m_countFields)) {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this, field] { Edited(field); });
    }
    for (QLineEdit *field : {ui->nameAFld, ui->nameBFld}) {
        field->setPlaceholderText(ComparisonReport::defaultName(field == ui->nameBFld));
        connect(field, &QLineEdit::textEdited, this, [this, field] { Edited(field); });
    }
    for (ContentTable *table :
         {ui->eachTestTable, ui->differencesTable, ui->predictiveTable, ui->togetherTable, ui->independenceTable})
        table->setFocusPolicy(Qt::StrongFocus);
    connect(ui->sendToDetailsBtn, &QPushButton::clicked, this, &CompareWindow::SendToDetails);
    connect(ui->higherSuggestsBox, &QCheckBox::toggled, this, &CompareWindow::Recompute);
    connect(ui->sendCutOffsBtn, &QPushButton::clicked, this, &CompareWindow::SendCutOffs);
    // A scenario opened, or a new case, brings its own comparison.
    connect(TheCase(), &CaseRecord::changed, this, [this] {
        if (TheCase()->pairedCounts() != counts() || TheCase()->testNames() != names())
            ShowCase();
    });
    // Whatever takes the focus is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && ui->content->isAncestorOf(now))
            ui->contentPage->ensureWidgetVisible(now);
    });
    ui->sentText->hide();
    ui->rowsText->hide();
    ui->levelsResults->hide();
    ShowCase();
    ui->withBothFld->setFocus();
}

CompareWindow::~CompareWindow() { KeepPlace(this, kPlaceGroup); }

void CompareWindow::AddMenuHandlers()
{
    AddWindowCommands(*this);
    AddMenuHandler(u"EditCopy"_s, [this] { return EditCopy_Action(); });
    AddMenuHandler(u"Print"_s, [this] { return Print_Action(); });
    AddMenuHandler(u"Export"_s, [this] { return Export_Action(); });
    AddMenuHandler(u"FileClose"_s, [this] { return FileClose_Action(); });
}

QStringList CompareWindow::counts() const
{
    QStringList texts;
    for (const QLineEdit *field : m_countFields)
        texts << field->text();
    return texts;
}

QStringList CompareWindow::names() const { return {ui->nameAFld->text(), ui->nameBFld->text()}; }

void CompareWindow::ShowCase()
{
    const QStringList kept = TheCase()->pairedCounts();
    for (qsizetype i = 0; i < kCounts; ++i)
        m_countFields[i]->setText(kept.value(i));
    ui->nameAFld->setText(TheCase()->testNames().value(0));
    ui->nameBFld->setText(TheCase()->testNames().value(1));
    Recompute();
}

// A count field keeps only what its keys could type; a paste of eight counts
// fills the whole table, from this field's table order.
void CompareWindow::Edited(QLineEdit *field)
{
    const qsizetype index = m_countFields.indexOf(field);
    ui->rowsText->hide();
    if (index >= 0 && !field->text().isEmpty() && !calc::IsTypedCount(field->text().toStdString()) &&
        !PasteCounts(field)) {
        field->setText(TheCase()->pairedCounts().value(index));
        if (!PasteRows())
            QApplication::beep();
    }
    TheCase()->setComparison(counts(), names());
    ui->sentText->hide();
    Recompute();
}

// Eight counts fill the table; one count, with spaces around it, its field.
bool CompareWindow::PasteCounts(QLineEdit *field)
{
    const QStringList pasted = CountsIn(field->text());
    if (!AreCounts(pasted))
        return false;
    if (pasted.size() == 1) {
        field->setText(pasted.first());
        return true;
    }
    if (pasted.size() != kCounts)
        return false;
    for (qsizetype i = 0; i < kCounts; ++i)
        m_countFields[i]->setText(pasted[i]);
    return true;
}

// Rows pasted one per person, with the disorder and the two results: their
// paired table fills the fields. What was read, or why nothing was, is said.
bool CompareWindow::PasteRows()
{
    const QString pasted = QApplication::clipboard()->text();
    if (!pasted.contains(u'\n') && CountsIn(pasted).size() < 3)
        return false;
    calc::PairedRows rows = calc::ReadPairedRows(pasted.toStdString());
    const bool fromWords = rows.problem == calc::RowsProblem::NoOrder;
    if (fromWords) {
        if (const std::optional<QStringList> order = AskLevelOrder(rows.labels)) {
            m_levelWords = *order;
            std::vector<std::string> words;
            for (const QString &word : *order)
                words.push_back(word.toStdString());
            rows = calc::ReadPairedRows(pasted.toStdString(), words);
        }
    }
    ui->rowsText->setText(CurrentReport().rowsSentence(rows));
    ui->rowsText->show();
    if (rows.problem != calc::RowsProblem::None)
        return false;
    if (rows.levels) {
        m_levelNames = fromWords ? m_levelWords : QStringList();
        m_levelPeople.clear();
        for (const calc::PersonLevels &person : rows.persons)
            m_levelPeople.push_back({.disorder = person.disorder, .a = person.a, .b = person.b});
        // The cut-offs start above each test's least suggestive level.
        for (QComboBox *cutOff : {ui->cutOffAFld, ui->cutOffBFld}) {
            cutOff->clear();
            for (const double level : calc::LevelsOf(m_levelPeople, cutOff == ui->cutOffBFld))
                cutOff->addItem(LevelName(level), level);
            cutOff->setCurrentIndex(std::min(1, cutOff->count() - 1));
        }
        return true;
    }
    m_levelPeople.clear(); // these rows replace any in levels
    ShowTable(rows.table);
    return true;
}

// The words in the order the person confirms, as confirmed before when
// that order has them all; none when the person cancels.
std::optional<QStringList> CompareWindow::AskLevelOrder(const std::vector<std::string> &words)
{
    QStringList shown;
    for (const std::string &word : words)
        shown << QString::fromStdString(word);
    const auto known = [this](const QString &word) { return m_levelWords.contains(word, Qt::CaseInsensitive); };
    if (std::ranges::all_of(shown, known) && shown.size() == m_levelWords.size())
        shown = m_levelWords;
    LevelOrderDialog dialog(shown, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.order();
}

// A level as the rows gave it: its word, or its number.
QString CompareWindow::LevelName(double level) const
{
    const auto index = qsizetype(level) - 1;
    if (level == std::floor(level) && index >= 0 && index < m_levelNames.size())
        return m_levelNames[index];
    return QLocale().toString(level);
}

// The levels as the person orders them: a higher one the more suggestive,
// unless the box says the lower is (then every level turns its sign).
std::vector<calc::LevelPair> CompareWindow::OrderedLevels() const
{
    std::vector<calc::LevelPair> people = m_levelPeople;
    if (!ui->higherSuggestsBox->isChecked()) {
        for (calc::LevelPair &person : people) {
            person.a = -person.a;
            person.b = -person.b;
        }
    }
    return people;
}

std::optional<calc::PairedAreas> CompareWindow::Areas() const
{
    if (m_levelPeople.empty())
        return std::nullopt;
    return calc::ComparePairedAreas(OrderedLevels());
}

// Each test's curve, its points' levels as the rows gave them.
void CompareWindow::ShowCurves(const ComparisonReport &report)
{
    const std::optional<calc::PairedAreas> areas = Areas();
    ui->rocCurves->setVisible(areas && areas->defined);
    if (!areas || !areas->defined)
        return ui->rocCurves->clear();
    const std::vector<calc::LevelPair> people = OrderedLevels();
    const double sign = ui->higherSuggestsBox->isChecked() ? 1 : -1;
    std::array<PairedRocCurve::Curve, 2> curves;
    for (const bool b : {false, true}) {
        PairedRocCurve::Curve &curve = curves[std::size_t(b)];
        curve.name = b ? report.nameB() : report.nameA();
        curve.area = b ? areas->areaB : areas->areaA;
        curve.points = calc::RocPointsOf(people, b);
        std::vector<double> levels = calc::LevelsOf(people, b);
        std::reverse(levels.begin(), levels.end()); // as the points run
        for (const double level : levels)
            curve.labels << LevelName(sign * level);
    }
    ui->rocCurves->setCurves(curves[0], curves[1]);
}

// The chosen cut-offs' paired table fills the fields, which the comparison
// then works out.
void CompareWindow::SendCutOffs()
{
    if (m_levelPeople.empty() || ui->cutOffAFld->currentIndex() < 0 || ui->cutOffBFld->currentIndex() < 0)
        return QApplication::beep();
    const double sign = ui->higherSuggestsBox->isChecked() ? 1 : -1;
    const calc::PairedTable t = calc::CutOffTable(OrderedLevels(), sign * ui->cutOffAFld->currentData().toDouble(),
                                                  sign * ui->cutOffBFld->currentData().toDouble());
    ShowTable(t);
    TheCase()->setComparison(counts(), names());
    Recompute();
}

void CompareWindow::ShowTable(const calc::PairedTable &t)
{
    const double cells[] = {t.with.bothPositive,    t.with.onlyA,    t.with.onlyB,    t.with.bothNegative,
                            t.without.bothPositive, t.without.onlyA, t.without.onlyB, t.without.bothNegative};
    for (qsizetype i = 0; i < kCounts; ++i)
        m_countFields[i]->setText(QString::number(qint64(cells[i])));
}

ComparisonReport CompareWindow::CurrentReport() const
{
    ComparisonReport report(m_comparison, ui->nameAFld->text(), ui->nameBFld->text());
    report.setAreas(Areas());
    report.setCaseHeading(TheCase()->title(), TheCase()->note());
    return report;
}

void CompareWindow::Recompute()
{
    m_comparison = ComparisonReport::Compute(counts());
    const ComparisonReport report = CurrentReport();
    QLabel *const cellLabels[] = {ui->cellBothLabel, ui->cellOnlyALabel, ui->cellOnlyBLabel, ui->cellNeitherLabel};
    for (qsizetype i = 0; i < kCounts; ++i) {
        if (i < 4)
            cellLabels[i]->setText(report.cellLabel(i < 2, i % 2 == 0));
        m_countFields[i]->setAccessibleName(report.cellLabelOf(std::size_t(i)));
    }
    ui->levelsResults->setVisible(!m_levelPeople.empty());
    if (!m_levelPeople.empty()) {
        const ComparisonReport::Part areas = report.areasPart();
        ui->areasHeading->setText(areas.heading);
        ui->areasTable->setAccessibleName(areas.heading);
        Fill(ui->areasTable, areas.rows);
        ui->areasTable->setVisible(!areas.rows.isEmpty());
        ui->areasText->setText(areas.words);
        ShowCurves(report);
    }
    ui->problemText->setText(report.problem());
    ui->problemText->setVisible(!report.hasFigures() && m_levelPeople.empty());
    ui->results->setVisible(report.hasFigures());
    if (!report.hasFigures())
        return;
    const QList<ComparisonReport::Part> parts = report.parts();
    struct Shown {
        QLabel *heading;
        ContentTable *table;
        QLabel *words;
    };
    const Shown shown[] = {{ui->eachTestHeading, ui->eachTestTable, ui->eachTestText},
                           {ui->differencesHeading, ui->differencesTable, ui->differencesText},
                           {ui->predictiveHeading, ui->predictiveTable, ui->predictiveText},
                           {ui->togetherHeading, ui->togetherTable, nullptr},
                           {ui->independenceHeading, ui->independenceTable, ui->independenceText},
                           {ui->methodsHeading, nullptr, ui->methodsText}};
    for (qsizetype i = 0; i < parts.size() && i < qsizetype(std::size(shown)); ++i) {
        const ComparisonReport::Part &part = parts[i];
        shown[i].heading->setText(part.heading);
        if (shown[i].table) {
            shown[i].table->setAccessibleName(part.heading);
            Fill(shown[i].table, part.rows);
        }
        if (shown[i].words) {
            shown[i].words->setText(part.words);
            shown[i].words->setVisible(!part.words.isEmpty());
        }
    }
    Refit();
}

// The figures may need more width than the window was placed with: as much
// more as the room beside the calculator gives; beyond that the content scrolls.
void CompareWindow::Refit()
{
    if (!m_placed)
        return;
    const int least = LeastWidth();
    setMinimumWidth(std::min(least, WidestBesideCalculator(this)));
    if (width() >= least)
        return;
    (void)FitBesideCalculator(this, least, least, false);
}

// Test B's own 2x2 table becomes the case's second test, which Details
// combines with the calculator's test assuming conditional independence.
void CompareWindow::SendToDetails()
{
    if (m_comparison.problem != calc::PairedProblem::None)
        return QApplication::beep();
    const calc::Entries b = calc::TestBEntries(m_comparison.table);
    const auto count = [](double n) { return QString::fromStdString(calc::ShortestFigure(n)); };
    QStringList second = {count(b.tp), count(b.fp), count(b.fn), count(b.tn), QString(), QString()};
    TheCase()->setSecondTest(second);
    ui->sentText->setText(CurrentReport().sentSentence());
    ui->sentText->show();
}

QString CompareWindow::report() const { return CurrentReport().text(QDateTime::currentDateTime()); }

ReportPages CompareWindow::pages() const
{
    ReportPages pages;
    // A part a block, so that the pages break between parts, never inside one.
    for (const QString &block : CurrentReport().htmlBlocks(QDateTime::currentDateTime()))
        pages.addText(block);
    if (!m_levelPeople.empty() && !ui->rocCurves->isHidden())
        pages.addCharts(ui->rocCurves, nullptr);
    return pages;
}

bool CompareWindow::saveExport(const QString &fileName)
{
    return CurrentReport().hasAnything() && PagesOutput::save(this, fileName, pages(), windowTitle());
}

bool CompareWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *field = qobject_cast<QLineEdit *>(watched); field && m_countFields.contains(field)) {
        if (LetCopyThrough(field, event) || FilterEntryEvent(watched, event, [](const QString &key) {
                return CountKeyDown(key, [] { QApplication::beep(); });
            }))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The figures' least width counts while they are hidden too, so that the
// window, placed before the counts are typed, has room for them.
int CompareWindow::LeastWidth() const
{
    ui->contentLayout->activate();
    const QMargins margins = ui->contentLayout->contentsMargins();
    const int content = std::max(ui->content->minimumSizeHint().width(),
                                 ui->results->minimumSizeHint().width() + margins.left() + margins.right());
    return content + ui->contentPage->verticalScrollBar()->sizeHint().width();
}

// Placed when first shown: where it was last, else beside the calculator.
void CompareWindow::showEvent(QShowEvent *event)
{
    if (!m_placed) {
        m_placed = true;
        const int least = std::min(LeastWidth(), WidestBesideCalculator(this));
        setMinimumWidth(least);
        setGeometry(OpenWhereKept(this, kPlaceGroup, QSize(least, kLeastHeight), true));
    }
    QMainWindow::showEvent(event);
}

// Widened into the room over the calculator's margin, the window moves
// there once the window system has given it the width, not past the
// screen's edge.
void CompareWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_placed && isVisible())
        KeepFrameOnScreen(this);
}

void CompareWindow::Event_EnableMenuItems()
{
    ControlMenuItem()->setEnabled(true);
    DescriptionMenuItem()->setEnabled(true);
    DetailsMenuItem()->setEnabled(true);
    LevelsMenuItem()->setEnabled(true);
    PracticeMenuItem()->setEnabled(true);
    AboutMenuItem()->setEnabled(true);
    FileCloseMenuItem()->setEnabled(true);
    const bool figures = CurrentReport().hasAnything();
    PrintMenuItem()->setEnabled(figures);
    ExportMenuItem()->setEnabled(figures);
    if (figures)
        EditCopyMenuItem()->setEnabled(true);
}

bool CompareWindow::EditCopy_Action() const
{
    if (const QString text = report(); !text.isEmpty())
        QApplication::clipboard()->setText(text);
    return false;
}

bool CompareWindow::Print_Action()
{
    PagesOutput::print(this, pages());
    return false;
}

bool CompareWindow::Export_Action()
{
    if (const QString fileName =
            PagesOutput::askExportName(this, tr("Export Compare Two Tests"), tr("Quorvane comparison"));
        !fileName.isEmpty())
        (void)saveExport(fileName);
    return false;
}

bool CompareWindow::FileClose_Action()
{
    close();
    return false;
}

CompareWindow *CompareWnd()
{
    static QPointer<CompareWindow> window;
    return SingleInstance(window);
}
