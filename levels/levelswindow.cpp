#include "levelswindow.h"
#include "ui_levelswindow.h"

#include "aboutwindow.h"
#include "caserecord.h"
#include "chartstyle.h"
#include "controlwindow.h"
#include "descriptionwindow.h"
#include "detailswindow.h"
#include "entryfilter.h"
#include "figuretext.h"
#include "keyfilter.h"
#include "menubar.h"
#include "number.h"
#include "pagesoutput.h"
#include "report.h"
#include "singleinstance.h"
#include "windowplace.h"
#include "wording.h"
#include "wrappedheader.h"

#include <QClipboard>
#include <QDateTime>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <cstdlib>
#include <functional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

const QString kPlaceGroup = u"Levels"_s;
const QString kPrevalenceKey = u"Levels/prevalence"_s; // as kept, with "." for the decimal point
// Rows the table offers when fewer are kept: room for a typical test.
constexpr int kOfferedRows = 4;
constexpr int kLeastHeight = 300;
enum Column { LabelColumn, WithColumn, WithoutColumn };

// The widget after table in the Tab order that can take the focus.
void FocusAfter(QWidget *table)
{
    QWidget *next = table->nextInFocusChain();
    while (next != table && !((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisible()))
        next = next->nextInFocusChain();
    next->setFocus(Qt::TabFocusReason);
}

bool IsLastCell(const QModelIndex &index)
{
    return index.row() == index.model()->rowCount() - 1 && index.column() == WithoutColumn;
}

// A count cell takes what the calculator's count fields take, key by key; a
// pasted text that is no count is refused whole. Pasting several cells'
// worth of text (a spreadsheet's rows) goes to the whole table instead. Tab
// in the last cell leaves the table, where Qt would start over at its first.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(QTableWidget *table, std::function<bool(const QString &text)> pasteRows)
        : QStyledItemDelegate(table), m_table(table), m_pasteRows(std::move(pasteRows))
    {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *field = qobject_cast<QLineEdit *>(editor); field && index.column() != LabelColumn) {
            field->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), field));
            field->setProperty("count", true);
        }
        editor->setProperty("lastCell", IsLastCell(index));
        return editor;
    }

protected:
    bool eventFilter(QObject *editor, QEvent *event) override
    {
        const auto *key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
        if (key && key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier &&
            editor->property("lastCell").toBool()) {
            auto *widget = qobject_cast<QWidget *>(editor);
            emit commitData(widget);
            emit closeEditor(widget, NoHint);
            FocusAfter(m_table);
            return true;
        }
        if (key && key->matches(QKeySequence::Paste)) {
            const QString text = QApplication::clipboard()->text();
            if (text.trimmed().contains(QRegularExpression(u"[\t\n;]"_s))) {
                emit closeEditor(qobject_cast<QWidget *>(editor), NoHint);
                (void)m_pasteRows(text);
                return true;
            }
        }
        if (editor->property("count").toBool() && FilterEntryEvent(editor, event, [](const QString &key) {
                return CountKeyDown(key, [] { QApplication::beep(); });
            }))
            return true;
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    QTableWidget *m_table;
    std::function<bool(const QString &text)> m_pasteRows;
};

bool IsBlank(const scenario::LevelRow &row)
{
    return row.label.trimmed().isEmpty() && row.withDisorder.trimmed().isEmpty() &&
           row.withoutDisorder.trimmed().isEmpty();
}

bool IsCount(const QString &text) { return calc::IsTypedCount(text.trimmed().toStdString()); }

QTableWidgetItem *Cell(const QString &text, const QString &description = {})
{
    auto *item = new QTableWidgetItem(text);
    if (!description.isEmpty()) {
        item->setToolTip(description);
        item->setData(Qt::AccessibleDescriptionRole, description);
    }
    return item;
}

QString Ratio(double ratio) { return FigureText::ratio(ratio); }

QString RatioRange(const calc::Interval &interval)
{
    return FigureText::range(Ratio(interval.low), Ratio(interval.high));
}

QString PercentRange(const calc::Interval &interval)
{
    return FigureText::withPercentSign(FigureText::fractionRange(interval));
}

// "37.5 (9.18–153)": in a table, the interval wraps below the value where
// the width is short.
QString WithInterval(const QString &value, const QString &interval)
{
    //: %1 is a value, %2 its 95 % interval.
    return LevelsWindow::tr("%1 (%2)").arg(value, interval);
}

QString Decimals(double value) { return QLocale().toString(value, 'f', 3); }

QString Count(double count) { return QString::number(qint64(count)); }

// A heading or a column's title as one line, without its access key.
QString Plain(QString text) { return text.remove(u'&').replace(u'\n', u' '); }

// The texts of a table, a header row first: corner, then the columns' titles.
QList<QStringList> Rows(const QTableWidget *table, const QString &corner)
{
    QStringList header = {corner};
    for (int column = 0; column < table->columnCount(); ++column)
        header << Plain(table->horizontalHeaderItem(column)->text());
    QList<QStringList> rows = {header};
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells = {table->verticalHeaderItem(row)->text()};
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        rows << cells;
    }
    return rows;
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

    ui->levelsInput->installEventFilter(this);
    ui->levelsInput->viewport()->installEventFilter(this);
    ui->levelsInput->setItemDelegate(
        new CellDelegate(ui->levelsInput, [this](const QString &text) { return pasteRows(text); }));
    ui->levelsInput->setHorizontalHeader(new WrappedHeader(ui->levelsInput));
    ui->prevalenceFld->installEventFilter(this);

    connect(ui->levelsInput, &QTableWidget::itemChanged, this, &LevelsWindow::Edited);
    connect(ui->levelsInput, &QTableWidget::currentCellChanged, this, &LevelsWindow::EnableRowButtons);
    connect(ui->addLevelBtn, &QPushButton::clicked, this, &LevelsWindow::AddLevel);
    connect(ui->removeLevelBtn, &QPushButton::clicked, this, &LevelsWindow::RemoveLevel);
    connect(ui->moveUpBtn, &QPushButton::clicked, this, [this] { MoveLevel(-1); });
    connect(ui->moveDownBtn, &QPushButton::clicked, this, [this] { MoveLevel(1); });
    connect(ui->prevalenceFld, &QLineEdit::textEdited, this, [this](const QString &text) {
        QSettings settings(u"Quorvane"_s, u"Quorvane"_s);
        settings.setValue(kPrevalenceKey, KeptPercent(text.trimmed()));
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
        if (TheCase()->levels() != m_shown)
            ShowRows(TheCase()->levels());
    });
    // Whatever takes the focus is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && ui->content->isAncestorOf(now))
            ui->contentPage->ensureWidgetVisible(now);
    });

    if (const QString kept = QSettings(u"Quorvane"_s, u"Quorvane"_s).value(kPrevalenceKey).toString();
        calc::IsTypedPercent(kept.toStdString()))
        ui->prevalenceFld->setText(WithDecimalSeparator(kept));
    ShowRows(TheCase()->levels());
    ui->levelsInput->setCurrentCell(0, LabelColumn);
}

LevelsWindow::~LevelsWindow() { KeepPlace(this, kPlaceGroup); }

void LevelsWindow::AddMenuHandlers()
{
    AddMenuHandler(u"ControlMenuItem"_s, [this] { return ControlMenuItem_Action(); });
    AddMenuHandler(u"DescriptionMenuItem"_s, [this] { return DescriptionMenuItem_Action(); });
    AddMenuHandler(u"DetailsMenuItem"_s, [this] { return DetailsMenuItem_Action(); });
    AddMenuHandler(u"AboutMenuItem"_s, [this] { return AboutMenuItem_Action(); });
    AddMenuHandler(u"EditCopy"_s, [this] { return EditCopy_Action(); });
    AddMenuHandler(u"Print"_s, [this] { return Print_Action(); });
    AddMenuHandler(u"Export"_s, [this] { return Export_Action(); });
    AddMenuHandler(u"EditPaste"_s, [this] { return EditPaste_Action(); });
    AddMenuHandler(u"FileClose"_s, [this] { return FileClose_Action(); });
}

QList<scenario::LevelRow> LevelsWindow::rows() const
{
    const QTableWidget *table = ui->levelsInput;
    const auto text = [table](int row, int column) {
        const QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QString();
    };
    QList<scenario::LevelRow> rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows.append({text(row, LabelColumn), text(row, WithColumn).trimmed(), text(row, WithoutColumn).trimmed()});
    while (!rows.isEmpty() && IsBlank(rows.constLast()))
        rows.removeLast();
    return rows;
}

void LevelsWindow::ShowRows(const QList<scenario::LevelRow> &rows)
{
    QTableWidget *table = ui->levelsInput;
    const QSignalBlocker blocker(table);
    table->setRowCount(std::max(int(rows.size()), kOfferedRows));
    for (int row = 0; row < table->rowCount(); ++row) {
        const scenario::LevelRow level = rows.value(row);
        table->setItem(row, LabelColumn, new QTableWidgetItem(level.label));
        table->setItem(row, WithColumn, new QTableWidgetItem(level.withDisorder));
        table->setItem(row, WithoutColumn, new QTableWidgetItem(level.withoutDisorder));
    }
    m_shown = rows;
    EnableRowButtons();
    Recompute();
}

void LevelsWindow::Edited()
{
    m_shown = rows();
    TheCase()->setLevels(m_shown);
    Recompute();
}

bool LevelsWindow::pasteRows(const QString &text)
{
    QStringList lines = text.split(QRegularExpression(u"\r\n|\n|\r"_s));
    while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
        lines.removeLast();
    QList<scenario::LevelRow> pasted;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringList cells = lines[i].split(QRegularExpression(u"[\t;]"_s));
        while (cells.size() > 2 && cells.constLast().trimmed().isEmpty())
            cells.removeLast();
        const bool counts = cells.size() >= 2 &&
                            (cells.constLast().trimmed().isEmpty() || IsCount(cells.constLast())) &&
                            (cells[cells.size() - 2].trimmed().isEmpty() || IsCount(cells[cells.size() - 2]));
        if (!counts && i == 0)
            continue; // a header
        if (!counts || cells.size() > 3) {
            QMessageBox::warning(this, tr("Paste"),
                                 //: %1 is a line's number in the pasted text, %2 the line.
                                 tr("Line %1 of the pasted text, “%2”, is not a level: each line needs a label, "
                                    "then the count with the disorder and the count without it.")
                                     .arg(i + 1)
                                     .arg(lines[i].simplified()));
            return false;
        }
        const QString label = cells.size() == 3 ? cells[0].trimmed() : QString();
        pasted.append({label, cells[cells.size() - 2].trimmed(), cells.constLast().trimmed()});
    }
    if (pasted.isEmpty())
        return false;
    const int first = std::max(ui->levelsInput->currentRow(), 0);
    QList<scenario::LevelRow> all = rows();
    while (all.size() < first)
        all.append(scenario::LevelRow{});
    all = all.mid(0, first) + pasted + all.mid(first + pasted.size());
    if (all.size() > scenario::kMostLevelRows) {
        QMessageBox::warning(this, tr("Paste"),
                             tr("The pasted rows would make more than %1 levels.").arg(scenario::kMostLevelRows));
        return false;
    }
    ShowRows(all);
    TheCase()->setLevels(m_shown);
    ui->levelsInput->setCurrentCell(first, WithColumn);
    return true;
}

void LevelsWindow::AddLevel()
{
    QTableWidget *table = ui->levelsInput;
    const int row = table->currentRow() < 0 ? table->rowCount() : table->currentRow() + 1;
    {
        const QSignalBlocker blocker(table);
        table->insertRow(row);
        for (int column : {LabelColumn, WithColumn, WithoutColumn})
            table->setItem(row, column, new QTableWidgetItem);
    }
    table->setCurrentCell(row, LabelColumn);
    table->setFocus();
    Edited();
    EnableRowButtons();
}

void LevelsWindow::RemoveLevel()
{
    QTableWidget *table = ui->levelsInput;
    const int row = table->currentRow();
    if (row < 0)
        return;
    const int column = table->currentColumn();
    table->removeRow(row);
    if (table->rowCount() < int(calc::kMinLevels)) {
        const QSignalBlocker blocker(table);
        table->insertRow(table->rowCount());
        for (int cell : {LabelColumn, WithColumn, WithoutColumn})
            table->setItem(table->rowCount() - 1, cell, new QTableWidgetItem);
    }
    table->setCurrentCell(std::min(row, table->rowCount() - 1), column);
    Edited();
    EnableRowButtons();
}

void LevelsWindow::MoveLevel(int by)
{
    QTableWidget *table = ui->levelsInput;
    const int row = table->currentRow();
    const int other = row + by;
    if (row < 0 || other < 0 || other >= table->rowCount())
        return;
    {
        const QSignalBlocker blocker(table);
        for (int column : {LabelColumn, WithColumn, WithoutColumn}) {
            QTableWidgetItem *moving = table->takeItem(row, column);
            table->setItem(row, column, table->takeItem(other, column));
            table->setItem(other, column, moving);
        }
    }
    table->setCurrentCell(other, table->currentColumn());
    Edited();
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

QString LevelsWindow::Label(std::size_t level) const
{
    const std::size_t row = m_levels.levels[level].row;
    const QString label = m_shown.value(qsizetype(row)).label.trimmed();
    return label.isEmpty() ? tr("Level %1").arg(row + 1) : label;
}

QStringList LevelsWindow::Labels() const
{
    QStringList labels;
    for (std::size_t i = 0; i < m_levels.levels.size(); ++i)
        labels << Label(i);
    return labels;
}

bool LevelsWindow::PrevalenceTyped() const
{
    const double typed = calc::PercentVal(ui->prevalenceFld->text().toStdString()) / 100;
    return typed > 0 && typed < 1;
}

double LevelsWindow::Prevalence() const
{
    return PrevalenceTyped() ? calc::PercentVal(ui->prevalenceFld->text().toStdString()) / 100 : m_levels.prevalence;
}

// The prevalence as the sentences name it: as typed, or the study's.
QString LevelsWindow::PrevalenceText() const
{
    return PrevalenceTyped() ? FigureText::withPercentSign(Wording::typedPercent(ui->prevalenceFld->text()))
                             : FigureText::percentage(m_levels.prevalence);
}

void LevelsWindow::Recompute()
{
    std::vector<std::string> texts;
    texts.reserve(std::size_t(m_shown.size()) * 2);
    for (const scenario::LevelRow &row : m_shown) {
        texts.push_back(row.withDisorder.toStdString());
        texts.push_back(row.withoutDisorder.toStdString());
    }
    std::vector<calc::LevelTexts> levels;
    for (std::size_t i = 0; i < texts.size(); i += 2)
        levels.push_back({texts[i], texts[i + 1]});
    m_levels = calc::ComputeLevels(levels);

    QString problem;
    const auto rowNumber = [this] { return m_levels.field ? int(m_levels.field->row) + 1 : 0; };
    switch (m_levels.problem) {
    case calc::LevelsProblem::None:
        if (!m_levels.leftOut.empty()) {
            QStringList numbers;
            for (std::size_t row : m_levels.leftOut)
                numbers << QString::number(row + 1);
            //: %1 lists row numbers: "3, 5".
            problem = tr("Left out, with nobody at them: rows %1.").arg(numbers.join(u", "_s));
        }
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
    // goes; narrower again when the content needs less.
    const auto fitContent = qScopeGuard([this] { FitWidth(); });
    const bool figures = m_levels.problem == calc::LevelsProblem::None;
    ui->results->setVisible(figures);
    if (!figures) {
        ui->rocCurve->clear();
        return;
    }
    FillLevels();
    FillCutOffs();
    ui->rocCurve->setLevels(m_levels, Labels());
    //: %1 is the area with its interval.
    ui->aucText->setText(tr("Area under the curve: %1, by the Mann–Whitney statistic with ties counted half; its "
                            "interval by DeLong’s method. An area of 0.5 is no better than chance, 1 a perfect test.")
                             .arg(AreaText(m_levels)));
}

namespace {

// The sentence for one level: how much its result changes the odds, and the
// probability before and after it.
QString LevelSentence(const calc::Level &level, const QString &from, double after, bool studyGroup)
{
    const QString to = FigureText::percentage(after);
    if (level.ratio >= 1) {
        if (studyGroup)
            //: %1 is a likelihood ratio, %2 and %3 percentages.
            return LevelsWindow::tr("A result of this level makes the disorder %1 times as likely: in this study’s "
                                    "group, from %2 to %3.")
                .arg(Ratio(level.ratio), from, to);
        //: %1 is a likelihood ratio, %2 and %3 percentages.
        return LevelsWindow::tr("A result of this level makes the disorder %1 times as likely: in a group where %2 "
                                "have it, from %2 to %3.")
            .arg(Ratio(level.ratio), from, to);
    }
    if (studyGroup)
        //: %1 is a likelihood ratio below 1, %2 and %3 percentages.
        return LevelsWindow::tr("A result of this level makes the disorder less likely (likelihood ratio %1): in "
                                "this study’s group, from %2 to %3.")
            .arg(Ratio(level.ratio), from, to);
    //: %1 is a likelihood ratio below 1, %2 and %3 percentages.
    return LevelsWindow::tr("A result of this level makes the disorder less likely (likelihood ratio %1): in a group "
                            "where %2 have it, from %2 to %3.")
        .arg(Ratio(level.ratio), from, to);
}

} // namespace

void LevelsWindow::FillLevels()
{
    QTableWidget *table = ui->levelsTable;
    const int current = table->currentRow();
    const QSignalBlocker blocker(table);
    table->setRowCount(int(m_levels.levels.size()));
    const double prevalence = Prevalence();
    for (std::size_t i = 0; i < m_levels.levels.size(); ++i) {
        const calc::Level &level = m_levels.levels[i];
        const int row = int(i);
        const double after = calc::PostTestProbability(level, prevalence).value_or(level.postTest);
        const QString sentence = LevelSentence(level, PrevalenceText(), after, !PrevalenceTyped());
        table->setVerticalHeaderItem(row, Cell(Label(i)));
        table->setItem(row, 0,
                       //: %1 and %2 are counts of people.
                       Cell(FigureText::percentage(level.shareWith),
                            tr("%1 of %2 people with the disorder")
                                .arg(FigureText::count(level.withDisorder), FigureText::count(m_levels.withDisorder))));
        table->setItem(
            row, 1,
            //: %1 and %2 are counts of people.
            Cell(FigureText::percentage(level.shareWithout),
                 tr("%1 of %2 people without the disorder")
                     .arg(FigureText::count(level.withoutDisorder), FigureText::count(m_levels.withoutDisorder))));
        const QString corrected =
            level.corrected ? tr("A count of this level is 0: 0.5 was added to both of its counts for the ratio "
                                 "and its interval.")
                            : tr("95\u00a0% confidence interval, log method");
        table->setItem(row, 2,
                       Cell(WithInterval(Ratio(level.ratio) + (level.corrected ? u" \u2020"_s : QString()),
                                         RatioRange(level.ratioInterval)),
                            corrected));
        table->setItem(row, 3, Cell(FigureText::percentage(after), sentence));
    }
    table->setCurrentCell(std::clamp(current, 0, table->rowCount() - 1), 0);
    ShowLevel(table->currentRow());
}

void LevelsWindow::ShowLevel(int row)
{
    if (row < 0 || row >= int(m_levels.levels.size()))
        return;
    QString text = LevelWords(std::size_t(row)) + CorrectionNote();
    // A typed text that is no prevalence leaves the study's in use, and says so.
    if (!ui->prevalenceFld->text().trimmed().isEmpty() && !PrevalenceTyped())
        text += u'\n' + Wording::chooseAPrevalence();
    ui->levelText->setText(text);
}

// "Level 5: A result of this level makes the disorder 37.5 times as likely: …"
QString LevelsWindow::LevelWords(std::size_t level) const
{
    const calc::Level &figures = m_levels.levels[level];
    const double prevalence = Prevalence();
    const double after = calc::PostTestProbability(figures, prevalence).value_or(figures.postTest);
    //: %1 is a level's label, %2 the sentence about it.
    return tr("%1: %2").arg(Label(level), LevelSentence(figures, PrevalenceText(), after, !PrevalenceTyped()));
}

// Says how the marked ratios were worked out, on a line of its own; empty
// when no level has a count of 0.
QString LevelsWindow::CorrectionNote() const
{
    if (std::ranges::none_of(m_levels.levels, &calc::Level::corrected))
        return {};
    return u'\n' + tr("\u2020 A level so marked has a count of 0: 0.5 was added to both of its counts for the ratio "
                      "and its interval.");
}

void LevelsWindow::FillCutOffs()
{
    QTableWidget *table = ui->cutOffsTable;
    const int current = table->currentRow();
    const QSignalBlocker blocker(table);
    table->setRowCount(int(m_levels.cutOffs.size()));
    const auto ratio = [](const std::optional<double> &value) { return value ? Ratio(*value) : tr("infinite"); };
    for (std::size_t i = 0; i < m_levels.cutOffs.size(); ++i) {
        const calc::CutOff &cut = m_levels.cutOffs[i];
        const int row = int(i);
        //: A cut-off: a level's label, and every level above it counts as positive.
        table->setVerticalHeaderItem(row, Cell(tr("%1 or more suggestive").arg(Label(i))));
        const QString wilson = tr("95\u00a0% confidence interval, Wilson");
        table->setItem(
            row, 0,
            Cell(WithInterval(FigureText::percentage(cut.sensitivity), PercentRange(cut.sensitivityInterval)), wilson));
        table->setItem(
            row, 1,
            Cell(WithInterval(FigureText::percentage(cut.specificity), PercentRange(cut.specificityInterval)), wilson));
        table->setItem(row, 2, Cell(ratio(cut.positiveRatio)));
        table->setItem(row, 3, Cell(ratio(cut.negativeRatio)));
        table->setItem(row, 4, Cell(Decimals(cut.youden)));
    }
    table->setCurrentCell(std::clamp(current, 0, table->rowCount() - 1), 0);
    ChooseCutOff(table->currentRow());
}

void LevelsWindow::ChooseCutOff(int cutOff)
{
    if (cutOff < 0 || cutOff >= int(m_levels.cutOffs.size()))
        return;
    ui->rocCurve->setChosen(std::size_t(cutOff));
    const auto best = std::ranges::max_element(m_levels.cutOffs, {}, &calc::CutOff::youden);
    //: %1 is Youden's J, %2 a level's label.
    QString text = tr("Youden’s J is highest, %1, with “%2” or more suggestive counted as positive.")
                       .arg(Decimals(best->youden), Label(std::size_t(best - m_levels.cutOffs.begin())));
    const calc::CutOff &cut = m_levels.cutOffs[std::size_t(cutOff)];
    //: %1 is a level's label; %2 to %5 are counts of people.
    text += u'\n' + tr("With “%1” or more suggestive counted as positive, the calculator’s table is: true positives "
                       "%2, false positives %3, false negatives %4, true negatives %5.")
                        .arg(Label(std::size_t(cutOff)), FigureText::count(cut.tp), FigureText::count(cut.fp),
                             FigureText::count(cut.fn), FigureText::count(cut.tn));
    const bool zeroCell = cut.tp == 0 || cut.fp == 0 || cut.fn == 0 || cut.tn == 0;
    if (zeroCell)
        text += u' ' + tr("The calculator needs at least 1 in every cell, so this cut-off cannot go to it.");
    ui->cutOffText->setText(text);
    ui->sendCutOffBtn->setEnabled(!zeroCell);
}

// The chosen cut-off's table goes to the calculator, which calculates.
void LevelsWindow::SendCutOff()
{
    const int cutOff = ui->cutOffsTable->currentRow();
    if (cutOff < 0 || cutOff >= int(m_levels.cutOffs.size()) || !ui->sendCutOffBtn->isEnabled())
        return QApplication::beep();
    const calc::CutOff &cut = m_levels.cutOffs[std::size_t(cutOff)];
    ControlWnd()->showEntries({Count(cut.tp), Count(cut.fp), Count(cut.fn), Count(cut.tn), {}, {}, {}});
}

QString LevelsWindow::AllLevelWords() const
{
    QStringList words;
    for (std::size_t i = 0; i < m_levels.levels.size(); ++i)
        words << LevelWords(i);
    return words.join(u'\n') + CorrectionNote();
}

QList<LevelsWindow::Part> LevelsWindow::Parts() const
{
    QList<QStringList> input = {{tr("Level"), tr("With the disorder"), tr("Without the disorder")}};
    for (const scenario::LevelRow &row : m_shown)
        input << QStringList{row.label, row.withDisorder, row.withoutDisorder};
    return {{Plain(ui->levelsInputHeading->text()), input, {}},
            {ui->eachLevelHeading->text(), Rows(ui->levelsTable, tr("Level")), AllLevelWords()},
            {ui->eachCutOffHeading->text(), Rows(ui->cutOffsTable, tr("Positive")), ui->cutOffText->text()},
            {ui->rocHeading->text(), {}, ui->aucText->text()}};
}

QString LevelsWindow::report() const
{
    if (m_levels.problem != calc::LevelsProblem::None)
        return {};
    QString text = windowTitle() + u'\n' + Report::dateLine(QDateTime::currentDateTime()) + u'\n';
    for (const Part &part : Parts()) {
        text += u'\n' + part.heading + u'\n';
        for (const QStringList &row : part.rows)
            text += row.join(u'\t') + u'\n';
        if (!part.words.isEmpty())
            text += part.words + u'\n';
    }
    return text;
}

DetailsPages LevelsWindow::pages() const
{
    DetailsPages pages;
    if (m_levels.problem != calc::LevelsProblem::None)
        return pages;
    const auto paragraphs = [](const QString &words) {
        QString html;
        for (const QString &paragraph : words.split(u'\n', Qt::SkipEmptyParts))
            html += u"<p>"_s + paragraph.toHtmlEscaped() + u"</p>"_s;
        return html;
    };
    QString html = u"<h2>"_s + windowTitle().toHtmlEscaped() + u"</h2>"_s +
                   paragraphs(Report::dateLine(QDateTime::currentDateTime()));
    for (const Part &part : Parts()) {
        html += u"<h3>"_s + part.heading.toHtmlEscaped() + u"</h3>"_s;
        if (!part.rows.isEmpty())
            html += Report::htmlTable(part.rows, true);
        html += paragraphs(part.words);
    }
    pages.addText(html);
    pages.addCharts(ui->rocCurve, nullptr);
    return pages;
}

bool LevelsWindow::saveExport(const QString &fileName)
{
    return m_levels.problem == calc::LevelsProblem::None && PagesOutput::save(this, fileName, pages(), windowTitle());
}

bool LevelsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A label longer than its cell shows whole in its tooltip.
    if (watched == ui->levelsInput->viewport() && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = ui->levelsInput->indexAt(help->pos());
        const QString text = index.data().toString();
        const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ui->levelsInput) + 1);
        if (ui->levelsInput->fontMetrics().horizontalAdvance(text) >
            ui->levelsInput->visualRect(index).width() - margins)
            QToolTip::showText(help->globalPos(), text, ui->levelsInput->viewport());
        else
            QToolTip::hideText();
        return true;
    }
    if (watched == ui->levelsInput && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier &&
            IsLastCell(ui->levelsInput->currentIndex())) {
            FocusAfter(ui->levelsInput);
            return true;
        }
    }
    if (watched == ui->prevalenceFld &&
        (LetCopyThrough(ui->prevalenceFld, event) || FilterEntryEvent(watched, event, [this](const QString &key) {
             return PercentKeyDown(ui->prevalenceFld, key, [] { QApplication::beep(); });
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
    m_fittedWidth =
        FitBesideCalculator(this, LeastWidth(), m_chosenWidth ? m_chosenWidth : NaturalWidth(), m_chosenWidth > 0);
}

// Placed when first shown, before it is on the screen: as wide as its
// content on one line, where the room beside the calculator allows.
void LevelsWindow::showEvent(QShowEvent *event)
{
    if (!m_placed) {
        const int least = std::min(LeastWidth(), WidestBesideCalculator(this));
        setMinimumWidth(least);
        resize(std::max(NaturalWidth(), least), height());
        setGeometry(OpenWhereKept(this, kPlaceGroup, QSize(least, kLeastHeight), true));
        m_fittedWidth = width();
        m_placed = true;
    }
    QMainWindow::showEvent(event);
}

// A width the person chose is the one the window keeps; a pixel or two is
// the window system rounding the width it was given.
void LevelsWindow::resizeEvent(QResizeEvent *event)
{
    if (m_placed && !m_fitting && isVisible() && std::abs(event->size().width() - m_fittedWidth) > 2)
        m_chosenWidth = event->size().width();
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

void LevelsWindow::Event_EnableMenuItems()
{
    ControlMenuItem()->setEnabled(true);
    DescriptionMenuItem()->setEnabled(true);
    DetailsMenuItem()->setEnabled(true);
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

bool LevelsWindow::ControlMenuItem_Action()
{
    BringToFront(ControlWnd());
    return false;
}

bool LevelsWindow::DescriptionMenuItem_Action()
{
    BringToFront(DescriptionWnd());
    return false;
}

bool LevelsWindow::DetailsMenuItem_Action()
{
    BringToFront(DetailsWnd());
    return false;
}

bool LevelsWindow::AboutMenuItem_Action() { return ShowAboutBox(); }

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
    (void)pasteRows(QApplication::clipboard()->text());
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
