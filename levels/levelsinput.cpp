#include "levelsinput.h"

#include "entryfilter.h"
#include "keyfilter.h"
#include "levels.h"
#include "wrappedheader.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

bool IsCount(const QString &text) { return calc::IsTypedCount(text.trimmed().toStdString()); }

// Digits with separators between them: a count as a spreadsheet may write
// it, or a decimal number. Headers have none.
bool LooksNumeric(const QString &text)
{
    static const QRegularExpression number(u"^[-+]?\\d+([.,'\\s\u00a0\u202f]\\d+)*$"_s);
    return number.match(text.trimmed()).hasMatch();
}

bool IsEmptyLine(const QStringList &cells)
{
    return std::ranges::all_of(cells, [](const QString &cell) { return cell.trimmed().isEmpty(); });
}

// Why a count cell holds no count, as the rest of a sentence that begins
// "Line 3 of the pasted text, “…”, is not a level: ". %1 is the cell.
QString NotACount(const QString &cell)
{
    static const QRegularExpression thousands(u"^\\d{1,3}([,.'\\s\u00a0\u202f]\\d{3})+$"_s);
    static const QRegularExpression decimalComma(u"^\\d+,\\d+$"_s);
    static const QRegularExpression decimalPoint(u"^\\d+\\.\\d+$"_s);
    const QString text = cell.trimmed();
    //: Says why a pasted line is not a level; %1 is a cell of it.
    QString reason = QCoreApplication::translate("LevelsWindow", "“%1” is not a count.");
    if (thousands.match(text).hasMatch())
        //: Says why a pasted line is not a level; %1 is a cell of it, such as "1,234".
        reason = QCoreApplication::translate("LevelsWindow",
                                             "“%1” has a thousands separator; a count is written in digits alone.");
    else if (decimalComma.match(text).hasMatch())
        //: Says why a pasted line is not a level; %1 is a cell of it, such as "2,5".
        reason =
            QCoreApplication::translate("LevelsWindow", "“%1” has a decimal comma, and a count is a whole number.");
    else if (decimalPoint.match(text).hasMatch())
        //: Says why a pasted line is not a level; %1 is a cell of it, such as "2.5".
        reason =
            QCoreApplication::translate("LevelsWindow", "“%1” has a decimal point, and a count is a whole number.");
    return reason.arg(text);
}

// What is wrong in a line's cells, or nothing when they are a level.
QString Fault(const QStringList &cells)
{
    if (cells.size() < 2 || cells.size() > 3)
        return QCoreApplication::translate("LevelsWindow", "each line needs a label, then the count with the "
                                                           "disorder and the count without it.");
    for (const QString &count : {cells[cells.size() - 2], cells.constLast()}) {
        if (!count.trimmed().isEmpty() && !IsCount(count))
            return NotACount(count);
    }
    return {};
}

// Whether index is the table's last cell, where Tab leaves the table.
bool IsLastCell(const QModelIndex &index)
{
    return index.row() == index.model()->rowCount() - 1 && index.column() == WithoutColumn;
}

// Gives the focus to the widget after table in the Tab order.
void FocusAfter(QWidget *table)
{
    QWidget *next = table->nextInFocusChain();
    while (next != table && !((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisible()))
        next = next->nextInFocusChain();
    next->setFocus(Qt::TabFocusReason);
}

} // namespace

PastedLevels ReadPastedLevels(const QString &text)
{
    const QStringList lines = text.split(QRegularExpression(u"\r\n|\n|\r"_s));
    PastedLevels pasted;
    bool first = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringList cells = lines[i].split(QRegularExpression(u"[\t;]"_s));
        if (IsEmptyLine(cells))
            continue;
        const bool header = first && std::ranges::none_of(cells, LooksNumeric);
        first = false;
        if (header)
            continue;
        while (cells.size() > 3 && cells.constLast().trimmed().isEmpty())
            cells.removeLast();
        // "30;2;": two counts with a separator after them, not a label
        if (cells.size() == 3 && cells[2].trimmed().isEmpty() && IsCount(cells[0]) && IsCount(cells[1]))
            cells.removeLast();
        if (const QString fault = Fault(cells); !fault.isEmpty()) {
            //: %1 is a line's number in the pasted text, %2 the line, %3 what is wrong in it.
            pasted.error = QCoreApplication::translate("LevelsWindow", "Line %1 of the pasted text, “%2”, is not a "
                                                                       "level: %3")
                               .arg(QString::number(i + 1), lines[i].simplified(), fault);
            pasted.rows.clear();
            return pasted;
        }
        const QString label = cells.size() == 3 ? cells[0].trimmed() : QString();
        pasted.rows.append({label, cells[cells.size() - 2].trimmed(), cells.constLast().trimmed()});
    }
    if (pasted.rows.isEmpty())
        pasted.error =
            QCoreApplication::translate("LevelsWindow", "The pasted text holds no level: each line needs a label, then "
                                                        "the count with the disorder and the count without it.");
    return pasted;
}

namespace {

// A count cell takes what the calculator's count fields take, key by key; a
// pasted text that is no count is refused whole. Pasting several cells'
// worth of text (a spreadsheet's rows) goes to the whole table instead. Tab
// in the last cell leaves the table, where Qt would start over at its first.
class LevelCellDelegate : public QStyledItemDelegate {
public:
    LevelCellDelegate(QTableWidget *table, std::function<void(const QString &text)> pasteRows);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *editor, QEvent *event) override;

private:
    QTableWidget *m_table;
    std::function<void(const QString &text)> m_pasteRows;
};

LevelCellDelegate::LevelCellDelegate(QTableWidget *table, std::function<void(const QString &text)> pasteRows)
    : QStyledItemDelegate(table), m_table(table), m_pasteRows(std::move(pasteRows))
{}

QWidget *LevelCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *field = qobject_cast<QLineEdit *>(editor); field && index.column() != LabelColumn) {
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), field));
        field->setProperty("count", true);
    }
    editor->setProperty("lastCell", IsLastCell(index));
    return editor;
}

bool LevelCellDelegate::eventFilter(QObject *editor, QEvent *event)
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
            m_pasteRows(text);
            return true;
        }
    }
    if (editor->property("count").toBool() && FilterEntryEvent(editor, event, [](const QString &key) {
            return CountKeyDown(key, [] { QApplication::beep(); });
        }))
        return true;
    return QStyledItemDelegate::eventFilter(editor, event);
}

bool IsBlank(const scenario::LevelRow &row)
{
    return row.label.trimmed().isEmpty() && row.withDisorder.trimmed().isEmpty() &&
           row.withoutDisorder.trimmed().isEmpty();
}

// Rows the table offers when fewer are kept: room for a typical test.
constexpr int kOfferedRows = 4;

} // namespace

LevelsInputTable::LevelsInputTable(QWidget *parent) : QTableWidget(parent)
{
    setItemDelegate(new LevelCellDelegate(this, [this](const QString &text) { (void)pasteRows(text); }));
    setHorizontalHeader(new WrappedHeader(this));
    connect(this, &QTableWidget::itemChanged, this, &LevelsInputTable::edited);
}

QList<scenario::LevelRow> LevelsInputTable::rows() const
{
    const auto text = [this](int row, int column) {
        const QTableWidgetItem *cell = item(row, column);
        return cell ? cell->text() : QString();
    };
    QList<scenario::LevelRow> rows;
    for (int row = 0; row < rowCount(); ++row)
        rows.append({text(row, LabelColumn), text(row, WithColumn).trimmed(), text(row, WithoutColumn).trimmed()});
    while (!rows.isEmpty() && IsBlank(rows.constLast()))
        rows.removeLast();
    return rows;
}

void LevelsInputTable::setRows(const QList<scenario::LevelRow> &rows)
{
    const QSignalBlocker blocker(this);
    setRowCount(std::max(int(rows.size()), kOfferedRows));
    for (int row = 0; row < rowCount(); ++row) {
        const scenario::LevelRow level = rows.value(row);
        setItem(row, LabelColumn, new QTableWidgetItem(level.label));
        setItem(row, WithColumn, new QTableWidgetItem(level.withDisorder));
        setItem(row, WithoutColumn, new QTableWidgetItem(level.withoutDisorder));
    }
}

bool LevelsInputTable::pasteRows(const QString &text)
{
    if (text.trimmed().isEmpty()) {
        QApplication::beep();
        return false;
    }
    const QString title = QCoreApplication::translate("LevelsWindow", "Paste");
    const PastedLevels pasted = ReadPastedLevels(text);
    if (!pasted.error.isEmpty()) {
        QMessageBox::warning(window(), title, pasted.error);
        return false;
    }
    const int first = std::max(currentRow(), 0);
    QList<scenario::LevelRow> all = rows();
    while (all.size() < first)
        all.append(scenario::LevelRow{});
    const QList<scenario::LevelRow> replaced = all.mid(first, pasted.rows.size());
    all = all.mid(0, first) + pasted.rows + all.mid(first + pasted.rows.size());
    if (all.size() > scenario::kMostLevelRows) {
        QMessageBox::warning(
            window(), title,
            QCoreApplication::translate("LevelsWindow", "The pasted rows would make more than %1 levels.")
                .arg(scenario::kMostLevelRows));
        return false;
    }
    setRows(all);
    setCurrentCell(first, WithColumn);
    emit edited();
    if (const auto filled = std::ranges::count_if(replaced, [](const auto &row) { return !IsBlank(row); }))
        QMessageBox::information(
            window(), title,
            QCoreApplication::translate("LevelsWindow", "The pasted rows replaced %n row(s) that had been filled in.",
                                        nullptr, int(filled)));
    return true;
}

void LevelsInputTable::addLevel()
{
    const int row = currentRow() < 0 ? rowCount() : currentRow() + 1;
    {
        const QSignalBlocker blocker(this);
        insertRow(row);
        for (int column : {LabelColumn, WithColumn, WithoutColumn})
            setItem(row, column, new QTableWidgetItem);
    }
    setCurrentCell(row, LabelColumn);
    setFocus();
    emit edited();
}

void LevelsInputTable::removeLevel()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const int column = currentColumn();
    removeRow(row);
    if (rowCount() < int(calc::kMinLevels)) {
        const QSignalBlocker blocker(this);
        insertRow(rowCount());
        for (int cell : {LabelColumn, WithColumn, WithoutColumn})
            setItem(rowCount() - 1, cell, new QTableWidgetItem);
    }
    setCurrentCell(std::min(row, rowCount() - 1), column);
    emit edited();
}

void LevelsInputTable::moveLevel(int by)
{
    const int row = currentRow();
    const int other = row + by;
    if (row < 0 || other < 0 || other >= rowCount())
        return;
    {
        const QSignalBlocker blocker(this);
        for (int column : {LabelColumn, WithColumn, WithoutColumn}) {
            QTableWidgetItem *moving = takeItem(row, column);
            setItem(row, column, takeItem(other, column));
            setItem(other, column, moving);
        }
    }
    setCurrentCell(other, currentColumn());
    emit edited();
}

bool LevelsInputTable::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier && IsLastCell(currentIndex())) {
            FocusAfter(this);
            return true;
        }
    }
    return QTableWidget::event(event);
}

bool LevelsInputTable::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableWidget::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.data().toString();
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    if (fontMetrics().horizontalAdvance(text) > visualRect(index).width() - margins)
        QToolTip::showText(help->globalPos(), text, viewport());
    else
        QToolTip::hideText();
    return true;
}
