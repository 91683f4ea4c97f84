/*
 * Fits a table to its texts. Each column has a natural width, with its texts unwrapped, and a
 * least width, that of its longest unbreakable piece. Widths shares out the room between these
 * two, and the row and heading heights follow from the widths. The size hints, heightForWidth and
 * Fit use the same functions, so the size the layout is told agrees with what Fit applies.
 * Measurements are cached, and Forget has to clear them before texts, font or style are measured
 * again.
 */
#include "contenttable.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <numeric>

namespace {

// Qt's line breaking lets "0.631" break after its point; a number stays whole.
bool InsideNumber(const QString &text, qsizetype position)
{
    // position is where the next line would begin. In "0.631" a break at 2 has "6" after it and
    // "0." before it, so it is refused. position > 1 keeps position - 2 inside the text.
    return position > 1 && position < text.size() && text[position].isDigit() &&
           (text[position - 1] == u'.' || text[position - 1] == u',') && text[position - 2].isDigit();
}

// The widest piece of text between two places where a line may break.
int LongestWord(const QFontMetrics &metrics, const QString &text)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int widest = 0;
    qsizetype start = 0;
    while (breaks.toNextBoundary() != -1) {
        // start stays where it is, so the piece grows to the next accepted break and "0.631" is
        // measured whole. The end of the text is not inside a number, so the last piece is counted
        // too.
        if (InsideNumber(text, breaks.position()))
            continue;
        // Trimmed because a space at a break needs no room on the line.
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, breaks.position() - start).trimmed()));
        start = breaks.position();
    }
    return widest;
}

constexpr int kWrapped = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

// The height of text wrapped to width.
int WrappedHeight(const QFontMetrics &metrics, const QString &text, int width)
{
    // The box is far taller than any text here, so the width alone decides the wrapping. At least
    // 1 is used because a column less its margins can come out at zero or below.
    return metrics.boundingRect(QRect(0, 0, std::max(1, width), 1 << 20), kWrapped, text).height();
}

} // namespace

ContentTable::ContentTable(QWidget *parent) : QTableWidget(parent)
{
    setWordWrap(true);
    // Fixed sections cannot be dragged and do not resize themselves, which leaves their sizes to
    // Fit; resizeSection still works on them.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::Alignment(kWrapped));
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(int(Qt::AlignCenter) | Qt::TextWordWrap));
    // A selected row's name is bold; every heading would be, and grow past its width.
    horizontalHeader()->setHighlightSections(false);
    // Maximum lets a layout give less than the natural width but not more. The height follows from
    // the width, so the layout has to be told to ask heightForWidth.
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // A table filled cell by cell is measured once, when the filling is done.
    const auto refit = [this] {
        // The caches are dropped at each signal, so a hint asked for before the queued call is
        // already right. Only Fit waits: setting twelve cells in a row queues one call, as the
        // flag stays set until it runs. With this as its context, the call is dropped if the table
        // is destroyed first.
        Forget();
        updateGeometry();
        if (!m_fitPending) {
            m_fitPending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_fitPending = false;
                    Fit();
                },
                Qt::QueuedConnection);
        }
    };
    connect(model(), &QAbstractItemModel::dataChanged, this, refit);
    connect(model(), &QAbstractItemModel::headerDataChanged, this, refit);
    connect(model(), &QAbstractItemModel::rowsInserted, this, refit);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, refit);
}

// The room around a text, across and down: for row names what the header's style adds, for cells
// what the first cell shows, taken as a sample for the others.
ContentTable::Margins ContentTable::MarginsOf(bool rowNames) const
{
    const int grid = showGrid() ? 1 : 0;
    if (rowNames)
        return HeaderMargins(verticalHeader());
    // What the item delegate adds around a cell's text.
    const QModelIndex index = model()->index(0, 0);
    const QString text = index.data().toString();
    if (!index.isValid() || text.isEmpty())
        return {grid, grid};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QSize size = itemDelegateForIndex(index)->sizeHint(option, index);
    // What is left of the cell's size without its text, plus the grid line: a hint of 46 by 24 for
    // a text of 40 by 16 gives margins of 7 and 9 with the grid shown.
    return {size.width() - fontMetrics().horizontalAdvance(text) + grid, size.height() - fontMetrics().height() + grid};
}

// A row's name as wide as it is when its row is selected, in bold.
QFontMetrics ContentTable::RowNameMetrics() const
{
    QFont font = verticalHeader()->font();
    font.setBold(true);
    return QFontMetrics(font);
}

// What the style adds around a header's text, measured on one letter.
ContentTable::Margins ContentTable::HeaderMargins(const QHeaderView *header) const
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = header->orientation();
    option.text = QStringLiteral("x");
    const QSize size = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
    const QFontMetrics metrics = header->fontMetrics();
    // Taking the letter's own size away leaves the style's padding, which can then be added to a
    // heading of any length.
    return {size.width() - metrics.horizontalAdvance(option.text), size.height() - metrics.height()};
}

// Measures on the first call after Forget. The reference is into the cache, so it must not be held
// across a change that calls Forget.
const QList<ContentTable::Column> &ContentTable::Columns() const
{
    if (!m_columns)
        m_columns = MeasureColumns();
    return *m_columns;
}

QList<ContentTable::Column> ContentTable::MeasureColumns() const
{
    QList<Column> columns;
    const Margins names = MarginsOf(true);
    const Margins cells = MarginsOf(false);
    const QFontMetrics nameMetrics = RowNameMetrics();
    // The row names are entry 0 of the list, so table column c is entry c + 1 here and in the
    // widths made from it.
    Column rowNames{.margins = names};
    for (int row = 0; row < rowCount(); ++row) {
        const QString name = model()->headerData(row, Qt::Vertical).toString();
        rowNames.natural = std::max(rowNames.natural, nameMetrics.horizontalAdvance(name) + names.width);
        rowNames.least = std::max(rowNames.least, LongestWord(nameMetrics, name) + names.width);
    }
    columns << rowNames;
    const Margins headings = HeaderMargins(horizontalHeader());
    const QFontMetrics headingMetrics = horizontalHeader()->fontMetrics();
    for (int column = 0; column < columnCount(); ++column) {
        // A column's heading wraps as its cells do; its own line breaks stay.
        const QString heading = model()->headerData(column, Qt::Horizontal).toString();
        Column cellColumn{.margins = cells};
        // Only the widest line of a heading counts towards the natural width: "Test" above "A"
        // needs the width of "Test", not of both.
        for (const QString &line : heading.split(u'\n'))
            cellColumn.natural = std::max(cellColumn.natural, headingMetrics.horizontalAdvance(line) + headings.width);
        cellColumn.least = LongestWord(headingMetrics, heading) + headings.width;
        for (int row = 0; row < rowCount(); ++row) {
            const QString text = model()->index(row, column).data().toString();
            cellColumn.natural = std::max(cellColumn.natural, fontMetrics().horizontalAdvance(text) + cells.width);
            cellColumn.least = std::max(cellColumn.least, LongestWord(fontMetrics(), text) + cells.width);
        }
        columns << cellColumn;
    }
    return columns;
}

// Shares width, less the frame, among the columns. Room beyond the natural widths is not handed
// out, and with less than the least widths need, the columns stay at their least, so the sum can
// differ from the room on either side.
QList<int> ContentTable::Widths(const QList<Column> &columns, int width) const
{
    QList<int> widths;
    const int room = width - 2 * frameWidth();
    int natural = 0, slack = 0;
    for (const Column &column : columns) {
        natural += column.natural;
        slack += column.natural - column.least;
    }
    // Each column gives way in proportion to how far it can.
    const int shortfall = std::clamp(natural - room, 0, slack);
    // Rounds the running total instead of each share, so that no pixel is lost. Naturals 100, 60,
    // 40 with leasts 60, 50, 40 in a room of 175 have a slack of 50 and a shortfall of 25; the
    // totals are 20, 25, 25, so the columns give up 20, 5 and 0 and become 80, 55 and 40, which is
    // 175.
    int given = 0, slackSoFar = 0;
    for (const Column &column : columns) {
        slackSoFar += column.natural - column.least;
        // Without slack there is nothing to share and the division would be by zero. The product
        // is taken in 64 bits so that it cannot overflow an int.
        const int upToHere = slack > 0 ? int(qint64(shortfall) * slackSoFar / slack) : 0;
        widths << column.natural - (upToHere - given);
        given = upToHere;
    }
    return widths;
}

// Each row is as tall as its tallest entry, its name included. Texts wrap in their column's width
// less the margin, so widths must come from the same columns, with entry 0 for the names.
QList<int> ContentTable::RowHeights(const QList<Column> &columns, const QList<int> &widths) const
{
    QList<int> heights;
    for (int row = 0; row < rowCount(); ++row) {
        const Column &names = columns[0];
        int height = WrappedHeight(RowNameMetrics(), model()->headerData(row, Qt::Vertical).toString(),
                                   widths[0] - names.margins.width) +
                     names.margins.height;
        for (int column = 0; column < columnCount(); ++column) {
            const Column &cells = columns[column + 1];
            height = std::max(height, WrappedHeight(fontMetrics(), model()->index(row, column).data().toString(),
                                                    widths[column + 1] - cells.margins.width) +
                                          cells.margins.height);
        }
        heights << height;
    }
    return heights;
}

// The headings' row: as tall as the tallest wrapped heading.
int ContentTable::HeadingHeight(const QList<int> &widths) const
{
    const Margins margins = HeaderMargins(horizontalHeader());
    const QFontMetrics metrics = horizontalHeader()->fontMetrics();
    int height = 0;
    for (int column = 0; column < columnCount(); ++column) {
        const QString heading = model()->headerData(column, Qt::Horizontal).toString();
        height = std::max(height, WrappedHeight(metrics, heading, widths[column + 1] - margins.width) + margins.height);
    }
    return height;
}

int ContentTable::HeightFor(const QList<Column> &columns, const QList<int> &widths) const
{
    const QList<int> rows = RowHeights(columns, widths);
    // The sum starts from the heading and both frame edges, and the rows are added to it.
    return std::accumulate(rows.begin(), rows.end(), HeadingHeight(widths) + 2 * frameWidth());
}

int ContentTable::WidthFor(const QList<int> &widths) const
{
    return std::accumulate(widths.begin(), widths.end(), 2 * frameWidth());
}

// The size with every column at its natural width, where only line breaks within the texts add
// height.
QSize ContentTable::sizeHint() const
{
    if (!m_sizeHint) {
        const QList<Column> &columns = Columns();
        QList<int> widths;
        for (const Column &column : columns)
            widths << column.natural;
        m_sizeHint = QSize(WidthFor(widths), HeightFor(columns, widths));
    }
    return *m_sizeHint;
}

// Every column at its least width. The texts wrap the most here, so this minimum is no wider than
// sizeHint() but can be taller.
QSize ContentTable::minimumSizeHint() const
{
    if (!m_minimumSizeHint) {
        const QList<Column> &columns = Columns();
        QList<int> widths;
        for (const Column &column : columns)
            widths << column.least;
        m_minimumSizeHint = QSize(WidthFor(widths), HeightFor(columns, widths));
    }
    return *m_minimumSizeHint;
}

int ContentTable::heightForWidth(int width) const
{
    // Kept for each width asked about, since a layout may try several and come back to one; Forget
    // empties the list.
    if (!m_heights.contains(width)) {
        const QList<Column> &columns = Columns();
        m_heights.insert(width, HeightFor(columns, Widths(columns, width)));
    }
    return m_heights.value(width);
}

void ContentTable::Forget()
{
    m_columns.reset();
    m_sizeHint.reset();
    m_minimumSizeHint.reset();
    m_heights.clear();
}

void ContentTable::changeEvent(QEvent *event)
{
    // Cleared before the base class handles the event, so that a hint asked for meanwhile is not
    // one measured with the old font or style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        Forget();
    QTableWidget::changeEvent(event);
}

void ContentTable::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    Fit();
}

// Applies the measurements to the headers, after each resize and after the queued refit. Widths
// come first, because the heights depend on how the texts wrap in them.
void ContentTable::Fit()
{
    const QList<Column> &columns = Columns();
    const QList<int> widths = Widths(columns, width());
    // The row names' header is a widget beside the cells, not a section, so entry 0 becomes its
    // fixed width and the sections take the entries from 1 on.
    verticalHeader()->setFixedWidth(widths[0]);
    for (int column = 0; column < columnCount(); ++column)
        horizontalHeader()->resizeSection(column, widths[column + 1]);
    // The view lays its cells out below the header's least height.
    horizontalHeader()->setMinimumHeight(HeadingHeight(widths));
    const QList<int> rows = RowHeights(columns, widths);
    for (int row = 0; row < rowCount(); ++row)
        verticalHeader()->resizeSection(row, rows[row]);
}
