#include "levelswindow.h"
#include "ui_levelswindow.h"

#include "caserecord.h"
#include "chartstyle.h"
#include "entryfilter.h"
#include "figuretext.h"
#include "levelsinput.h"
#include "menubar.h"
#include "number.h"
#include "pagesoutput.h"
#include "prevalencetext.h"
#include "singleinstance.h"
#include "windowcommands.h"
#include "windowplace.h"
#include "wording.h"

#include <QClipboard>
#include <QDateTime>
#include <QLineEdit>
#include <QLocale>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include <cstdlib>
#include <string>

using namespace Qt::StringLiterals;

namespace {

const QString kPlaceGroup = u"Levels"_s;
constexpr int kLeastHeight = 300;
// How long a window manager may take to frame the window once shown, in ms.
constexpr qint64 kFramingTime = 3000;

// A count as the calculator's field takes it.
QString Count(double count) { return QString::number(qint64(count)); }

QTableWidgetItem *Item(const LevelsReport::Cell &cell)
{
    auto *item = new QTableWidgetItem(cell.text);
    if (!cell.description.isEmpty()) {
        item->setToolTip(cell.description);
        item->setData(Qt::AccessibleDescriptionRole, cell.description);
    }
    return item;
}

void SetColumns(QTableWidget *table, const QList<LevelsReport::Cell> &columns)
{
    for (qsizetype column = 0; column < columns.size(); ++column)
        table->setHorizontalHeaderItem(int(column), Item(columns[column]));
}

// A table's rows and cells as the report has them.
void Fill(QTableWidget *table, const LevelsReport::Table &figures)
{
    const int current = table->currentRow();
    const QSignalBlocker blocker(table);
    table->setRowCount(int(figures.cells.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setVerticalHeaderItem(row, Item(figures.rowHeadings[row]));
        for (int column = 0; column < table->columnCount(); ++column)
            table->setItem(row, column, Item(figures.cells[row][column]));
    }
    table->setCurrentCell(std::clamp(current, 0, table->rowCount() - 1), 0);
}

} // namespace

LevelsWindow::LevelsWindow(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::LevelsWindow>())
{
    InstallChartAccessibility();
    ui->setupUi(this);
    Menu()->InstallInto(menuBar());
    AddMenuHandlers();

    // Escape closes the window, as the File menu's Close does; while a cell
    // is edited it ends the editing first.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    SetColumns(ui->levelsTable, LevelsReport::levelColumns());
    SetColumns(ui->cutOffsTable, LevelsReport::cutOffColumns());
    ui->prevalenceFld->installEventFilter(this);

    LevelsInputTable *input = ui->levelsInput;
    connect(input, &LevelsInputTable::edited, this, &LevelsWindow::Edited);
    connect(input, &QTableWidget::currentCellChanged, this, &LevelsWindow::EnableRowButtons);
    connect(ui->addLevelBtn, &QPushButton::clicked, input, &LevelsInputTable::addLevel);
    connect(ui->removeLevelBtn, &QPushButton::clicked, input, &LevelsInputTable::removeLevel);
    connect(ui->moveUpBtn, &QPushButton::clicked, input, [input] { input->moveLevel(-1); });
    connect(ui->moveDownBtn, &QPushButton::clicked, input, [input] { input->moveLevel(1); });
    connect(ui->prevalenceFld, &QLineEdit::textEdited, this, [this](const QString &text) {
        TheCase()->setLevelsPrevalence(text);
        Recompute();
    });
    connect(ui->levelsTable, &QTableWidget::currentCellChanged, this, [this](int row) { ShowLevel(row); });
    connect(ui->cutOffsTable, &QTableWidget::currentCellChanged, this, [this](int row) { ChooseCutOff(row); });
    connect(ui->cutOffsTable, &QTableWidget::cellActivated, this, &LevelsWindow::SendCutOff);
    connect(ui->rocCurve, &RocCurve::cutOffClicked, this,
            [this](std::size_t cutOff) { ui->cutOffsTable->selectRow(int(cutOff)); });
    connect(ui->sendCutOffBtn, &QPushButton::clicked, this, &LevelsWindow::SendCutOff);
    // A scenario opened, or a new case, brings its own levels.
    connect(TheCase(), &CaseRecord::changed, this, [this] {
        if (PrevalenceText::kept(ui->prevalenceFld->text()) != TheCase()->levelsPrevalence()) {
            ShowPrevalence();
            Recompute();
        }
        if (TheCase()->levels() != m_shown)
            ShowRows(TheCase()->levels());
    });
    // Whatever takes the focus is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && ui->content->isAncestorOf(now))
            ui->contentPage->ensureWidgetVisible(now);
    });

    ShowPrevalence();
    ShowRows(TheCase()->levels());
    ui->levelsInput->setCurrentCell(0, LabelColumn);
}

LevelsWindow::~LevelsWindow() { KeepPlace(this, kPlaceGroup); }

void LevelsWindow::AddMenuHandlers()
{
    AddWindowCommands(*this);
    AddMenuHandler(u"EditCopy"_s, [this] { return EditCopy_Action(); });
    AddMenuHandler(u"Print"_s, [this] { return Print_Action(); });
    AddMenuHandler(u"Export"_s, [this] { return Export_Action(); });
    AddMenuHandler(u"EditPaste"_s, [this] { return EditPaste_Action(); });
    AddMenuHandler(u"FileClose"_s, [this] { return FileClose_Action(); });
}

QList<scenario::LevelRow> LevelsWindow::rows() const { return ui->levelsInput->rows(); }

void LevelsWindow::ShowRows(const QList<scenario::LevelRow> &rows)
{
    ui->levelsInput->setRows(rows);
    m_shown = rows;
    EnableRowButtons();
    Recompute();
}

void LevelsWindow::ShowPrevalence() { ui->prevalenceFld->setText(ShownPrevalence(TheCase()->levelsPrevalence())); }

void LevelsWindow::Edited()
{
    m_shown = rows();
    TheCase()->setLevels(m_shown);
    Recompute();
    EnableRowButtons();
}

void LevelsWindow::EnableRowButtons()
{
    const QTableWidget *table = ui->levelsInput;
    const int row = table->currentRow();
    ui->addLevelBtn->setEnabled(table->rowCount() < scenario::kMostLevelRows);
    ui->removeLevelBtn->setEnabled(row >= 0 && table->rowCount() > int(calc::kMinLevels));
    ui->moveUpBtn->setEnabled(row > 0);
    ui->moveDownBtn->setEnabled(row >= 0 && row + 1 < table->rowCount());
}

// The figures' least width counts while they are hidden too, so that the
// window, placed before the levels are typed, has room for them.
int LevelsWindow::LeastWidth() const
{
    ui->contentLayout->activate();
    const QMargins margins = ui->contentLayout->contentsMargins();
    const int content = std::max(ui->content->minimumSizeHint().width(),
                                 ui->results->minimumSizeHint().width() + margins.left() + margins.right());
    return content + ui->contentPage->verticalScrollBar()->sizeHint().width();
}

// The width that shows every line of the content unwrapped; the figures
// count while they are hidden too, as in LeastWidth, so that the window does
// not widen as the figures appear.
int LevelsWindow::NaturalWidth() const
{
    const QMargins margins = ui->contentLayout->contentsMargins();
    const int content =
        std::max(ui->content->sizeHint().width(), ui->results->sizeHint().width() + margins.left() + margins.right());
    return content + ui->contentPage->verticalScrollBar()->sizeHint().width();
}

LevelsReport LevelsWindow::CurrentReport() const
{
    QStringList labels;
    for (const scenario::LevelRow &row : m_shown)
        labels << row.label;
    LevelsReport report(m_levels, labels, ui->prevalenceFld->text());
    report.setCaseHeading(TheCase()->title(), TheCase()->note());
    return report;
}

// The rows with something typed and nobody counted: 0 and 0, or a label
// with no counts.
QStringList LevelsWindow::LeftOutRows() const
{
    QStringList numbers;
    for (qsizetype row = 0; row < m_shown.size(); ++row) {
        const scenario::LevelRow &level = m_shown[row];
        const bool labelOnly =
            !level.label.trimmed().isEmpty() && level.withDisorder.isEmpty() && level.withoutDisorder.isEmpty();
        if (labelOnly || std::ranges::find(m_levels.leftOut, std::size_t(row)) != m_levels.leftOut.end())
            numbers << QString::number(row + 1);
    }
    return numbers;
}

void LevelsWindow::Recompute()
{
    m_levels = LevelsReport::Compute(m_shown);

    QString problem;
    const auto rowNumber = [this] { return m_levels.field ? int(m_levels.field->row) + 1 : 0; };
    switch (m_levels.problem) {
    case calc::LevelsProblem::None:
        if (const QStringList numbers = LeftOutRows(); !numbers.isEmpty())
            //: %1 lists row numbers: "3, 5"; %n is how many there are.
            problem =
                tr("Left out, with nobody counted: rows %1.", nullptr, int(numbers.size())).arg(numbers.join(u", "_s));
        break;
    case calc::LevelsProblem::NotACount:
        problem = tr("Row %1 holds something that is not a count.").arg(rowNumber());
        break;
    case calc::LevelsProblem::CountTooLarge:
        problem = tr("Row %1 holds a count above %2.").arg(rowNumber()).arg(FigureText::count(calc::kMaxLevelCount));
        break;
    case calc::LevelsProblem::TooFewLevels:
        problem = tr("Type the counts of at least %1 levels.").arg(calc::kMinLevels);
        break;
    case calc::LevelsProblem::TooManyLevels:
        problem = tr("At most %1 levels can be worked out.").arg(calc::kMaxLevels);
        break;
    case calc::LevelsProblem::NobodyWithDisorder:
        problem = tr("Nobody with the disorder is counted yet: the figures need people with it and without it.");
        break;
    case calc::LevelsProblem::NobodyWithoutDisorder:
        problem = tr("Nobody without the disorder is counted yet: the figures need people with it and without it.");
        break;
    }
    ui->problemText->setText(problem);
    ui->problemText->setVisible(!problem.isEmpty());
    // As wide as its content needs, as far as the room beside the calculator
    // goes; narrower again when the content needs less. The tables' headers
    // measure their sections when the event loop gets to it: once more then.
    const auto fitContent = qScopeGuard([this] {
        FitWidth();
        QTimer::singleShot(0, this, [this] {
            if (NaturalWidth() != m_fittedNatural)
                FitWidth();
        });
    });
    const bool figures = m_levels.problem == calc::LevelsProblem::None;
    ui->results->setVisible(figures);
    if (!figures) {
        ui->rocCurve->clear();
        return;
    }
    const LevelsReport report = CurrentReport();
    Fill(ui->levelsTable, report.levelTable());
    ShowLevel(ui->levelsTable->currentRow());
    Fill(ui->cutOffsTable, report.cutOffTable());
    ChooseCutOff(ui->cutOffsTable->currentRow());
    ui->rocCurve->setLevels(m_levels, report.labels());
    ui->aucText->setText(report.areaSentence());
}

void LevelsWindow::ShowLevel(int row)
{
    if (row < 0 || row >= int(m_levels.levels.size()))
        return;
    const LevelsReport report = CurrentReport();
    QString text = report.levelSentence(std::size_t(row));
    if (const QString note = report.correctionNote(); !note.isEmpty())
        text += u'\n' + note;
    // A typed text that is no prevalence leaves the study's in use, and says so.
    if (const QString note = report.prevalenceNote(); !note.isEmpty())
        text += u'\n' + note;
    ui->levelText->setText(text);
}

void LevelsWindow::ChooseCutOff(int cutOff)
{
    if (cutOff < 0 || cutOff >= int(m_levels.cutOffs.size()))
        return;
    ui->rocCurve->setChosen(std::size_t(cutOff));
    ui->cutOffText->setText(CurrentReport().cutOffSentences(std::size_t(cutOff)));
    ui->sendCutOffBtn->setEnabled(LevelsReport::fitsTheCalculator(m_levels.cutOffs[std::size_t(cutOff)]));
}

// The chosen cut-off's table goes to the calculator, which calculates.
void LevelsWindow::SendCutOff()
{
    const int cutOff = ui->cutOffsTable->currentRow();
    if (cutOff < 0 || cutOff >= int(m_levels.cutOffs.size()) || !ui->sendCutOffBtn->isEnabled())
        return QApplication::beep();
    const calc::CutOff &cut = m_levels.cutOffs[std::size_t(cutOff)];
    TheCase()->sendEntries({Count(cut.tp), Count(cut.fp), Count(cut.fn), Count(cut.tn), {}, {}, {}});
}

// The chosen cut-off, for the report's words.
std::optional<std::size_t> LevelsWindow::ChosenCutOff() const
{
    const int row = ui->cutOffsTable->currentRow();
    return row < 0 ? std::nullopt : std::optional(std::size_t(row));
}

QString LevelsWindow::report() const { return CurrentReport().text(QDateTime::currentDateTime(), ChosenCutOff()); }

ReportPages LevelsWindow::pages() const
{
    ReportPages pages;
    if (m_levels.problem != calc::LevelsProblem::None)
        return pages;
    pages.addText(CurrentReport().html(QDateTime::currentDateTime(), ChosenCutOff()));
    pages.addCharts(ui->rocCurve, nullptr);
    return pages;
}

bool LevelsWindow::saveExport(const QString &fileName)
{
    return m_levels.problem == calc::LevelsProblem::None && PagesOutput::save(this, fileName, pages(), windowTitle());
}

bool LevelsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->prevalenceFld &&
        (LetCopyThrough(ui->prevalenceFld, event) || FilterEntryEvent(watched, event, [this](const QString &key) {
             return PrevalenceKeyDown(ui->prevalenceFld, key, [] { QApplication::beep(); });
         })))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// As wide as the content on one line, or as the person made it.
void LevelsWindow::FitWidth()
{
    if (!m_placed)
        return;
    const QScopedValueRollback fitting(m_fitting, true);
    // The tables' new sizes reach the figures' layout at once, the content's
    // only when the figures pass them on, later: now.
    ui->results->updateGeometry();
    m_fittedNatural = NaturalWidth();
    Fitted(FitBesideCalculator(this, LeastWidth(), m_chosenWidth ? m_chosenWidth : m_fittedNatural, m_chosenWidth > 0));
}

// The window system may report the widths it was given late, after a later
// one was asked for: any of the last few is the window's own, not the person's.
void LevelsWindow::Fitted(int width)
{
    m_fittedWidths.append(width);
    while (m_fittedWidths.size() > 4)
        m_fittedWidths.removeFirst();
}

// Placed when first shown, before it is on the screen: as wide as its
// content on one line, where the room beside the calculator allows.
void LevelsWindow::showEvent(QShowEvent *event)
{
    if (!m_placed) {
        const int least = std::min(LeastWidth(), WidestBesideCalculator(this));
        setMinimumWidth(least);
        resize(std::max(NaturalWidth(), least), height());
        // The window system may still report this first width after the one
        // placing gives.
        Fitted(width());
        setGeometry(OpenWhereKept(this, kPlaceGroup, QSize(least, kLeastHeight), true));
        Fitted(width());
        m_placed = true;
        m_framing.start();
    }
    QMainWindow::showEvent(event);
}

// A width the person chose is the one the window keeps; a pixel or two is
// the window system rounding the width it was given. While the window
// manager frames the window, the widths it reports are its own.
void LevelsWindow::resizeEvent(QResizeEvent *event)
{
    const bool byWindowManager = event->spontaneous() && m_framing.isValid() && !m_framing.hasExpired(kFramingTime);
    if (byWindowManager)
        KeepFrameOnScreen(this);
    const int width = event->size().width();
    if (m_placed && !m_fitting && !byWindowManager && isVisible() &&
        std::ranges::none_of(m_fittedWidths, [width](int fitted) { return std::abs(width - fitted) <= 2; }))
        m_chosenWidth = width;
    QMainWindow::resizeEvent(event);
}

// A window manager frames a window before it makes it active.
void LevelsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_framed) {
        m_framed = true;
        KeepFrameOnScreen(this);
    }
    QMainWindow::changeEvent(event);
}

// A busy window manager may still frame and shift the window after it made
// it active, with a frame other than the calculator's that placing it
// assumed: while it settles, the frame stays on the screen.
void LevelsWindow::moveEvent(QMoveEvent *event)
{
    if (event->spontaneous() && m_framing.isValid() && !m_framing.hasExpired(kFramingTime))
        KeepFrameOnScreen(this);
    QMainWindow::moveEvent(event);
}

void LevelsWindow::Event_EnableMenuItems()
{
    ControlMenuItem()->setEnabled(true);
    DescriptionMenuItem()->setEnabled(true);
    DetailsMenuItem()->setEnabled(true);
    CompareMenuItem()->setEnabled(true);
    PracticeMenuItem()->setEnabled(true);
    AboutMenuItem()->setEnabled(true);
    FileCloseMenuItem()->setEnabled(true);
    const bool figures = m_levels.problem == calc::LevelsProblem::None;
    PrintMenuItem()->setEnabled(figures);
    ExportMenuItem()->setEnabled(figures);
    if (figures)
        EditCopyMenuItem()->setEnabled(true);
    if (focusWidget() == ui->levelsInput)
        Menu()->Item(u"EditPaste"_s)->setEnabled(true);
}

bool LevelsWindow::EditCopy_Action() const
{
    if (const QString text = report(); !text.isEmpty())
        QApplication::clipboard()->setText(text);
    return false;
}

bool LevelsWindow::Print_Action()
{
    PagesOutput::print(this, pages());
    return false;
}

bool LevelsWindow::Export_Action()
{
    if (const QString fileName =
            PagesOutput::askExportName(this, tr("Export Results at Several Levels"), tr("Quorvane levels"));
        !fileName.isEmpty())
        (void)saveExport(fileName);
    return false;
}

bool LevelsWindow::EditPaste_Action()
{
    (void)ui->levelsInput->pasteRows(QApplication::clipboard()->text());
    return false;
}

bool LevelsWindow::FileClose_Action()
{
    close();
    return false;
}

LevelsWindow *LevelsWnd()
{
    static QPointer<LevelsWindow> window;
    return SingleInstance(window);
}
