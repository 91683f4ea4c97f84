#include "contenttable.h"

#include "fittedtext.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <numeric>

namespace {

constexpr int kWrapped = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
// A row's name wraps to at most this many lines, and to no less than this
// many average characters a line however long its words: a longer one is
// elided, and whole in its tooltip.
constexpr int kNameLines = 3;
constexpr int kNameChars = 14;
// A row's name is never narrower than its longest word, up to this many
// average characters: only a longer word (a name typed without spaces)
// breaks inside.
constexpr int kWordChars = 24;

// What the style adds around a header's text, measured on one letter.
QSize HeaderTextMargins(const QHeaderView *header)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = header->orientation();
    option.text = QStringLiteral("x");
    const QSize size = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
    const QFontMetrics metrics = header->fontMetrics();
    return {size.width() - metrics.horizontalAdvance(option.text), size.height() - metrics.height()};
}

int LinesHeight(const QFontMetrics &metrics, const QStringList &lines)
{
    return int(std::max<qsizetype>(1, lines.size())) * metrics.lineSpacing();
}

// A row's name laid out in its section: wrapped, elided past its last line;
// its whole text is the tooltip.
class RowNames : public QHeaderView {
public:
    explicit RowNames(QWidget *parent) : QHeaderView(Qt::Vertical, parent) {}

    // As wide as it is when its row is selected, in bold.
    static QFont BoldFont(const QHeaderView *header)
    {
        QFont font = header->font();
        font.setBold(true);
        return font;
    }

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        const int textWidth = width() - HeaderTextMargins(this).width();
        option->text = FittedLines(BoldFont(this), option->text, textWidth, kNameLines).join(u'\n');
    }

    bool viewportEvent(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip) {
            const auto *help = static_cast<QHelpEvent *>(event);
            const int section = logicalIndexAt(help->pos());
            if (section >= 0 && model()->headerData(section, orientation(), Qt::ToolTipRole).isNull()) {
                QToolTip::showText(help->globalPos(), model()->headerData(section, orientation()).toString(), this);
                return true;
            }
        }
        return QHeaderView::viewportEvent(event);
    }
};

// A cell's figures laid out as the table measured them: never broken inside
// a number.
class FigureCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
        cell.text = FittedLines(cell.font, cell.text, cell.rect.width() - 2 * margin).join(u'\n');
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    }
};

} // namespace

ContentTable::ContentTable(QWidget *parent) : QTableWidget(parent)
{
    setWordWrap(true);
    setVerticalHeader(new RowNames(this));
    setItemDelegate(new FigureCells(this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::Alignment(kWrapped));
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(int(Qt::AlignCenter) | Qt::TextWordWrap));
    // A selected row's name is bold; every heading would be, and grow past its width.
    horizontalHeader()->setHighlightSections(false);
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // A table filled cell by cell is measured once, when the filling is done.
    const auto refit = [this] {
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
    return {size.width() - fontMetrics().horizontalAdvance(text) + grid, size.height() - fontMetrics().height() + grid};
}

QFontMetrics ContentTable::RowNameMetrics() const { return QFontMetrics(RowNames::BoldFont(verticalHeader())); }

ContentTable::Margins ContentTable::HeaderMargins(const QHeaderView *header) const
{
    const QSize margins = HeaderTextMargins(header);
    return {margins.width(), margins.height()};
}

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
    const int nameCap = kNameChars * nameMetrics.averageCharWidth();
    const int wordCap = kWordChars * nameMetrics.averageCharWidth();
    Column rowNames{.margins = names};
    for (int row = 0; row < rowCount(); ++row) {
        const QString name = model()->headerData(row, Qt::Vertical).toString();
        rowNames.natural =
            std::max(rowNames.natural, std::min(TextWidth(nameMetrics, name), 2 * nameCap) + names.width);
        rowNames.least = std::max(rowNames.least, std::min(LongestWord(nameMetrics, name), wordCap) + names.width);
    }
    columns << rowNames;
    const Margins headings = HeaderMargins(horizontalHeader());
    const QFontMetrics headingMetrics = horizontalHeader()->fontMetrics();
    for (int column = 0; column < columnCount(); ++column) {
        // A column's heading wraps as its cells do; its own line breaks stay.
        const QString heading = model()->headerData(column, Qt::Horizontal).toString();
        Column cellColumn{.margins = cells};
        for (const QString &line : heading.split(u'\n'))
            cellColumn.natural = std::max(cellColumn.natural, TextWidth(headingMetrics, line) + headings.width);
        cellColumn.least = LongestWord(headingMetrics, heading) + headings.width;
        for (int row = 0; row < rowCount(); ++row) {
            const QString text = model()->index(row, column).data().toString();
            cellColumn.natural = std::max(cellColumn.natural, TextWidth(fontMetrics(), text) + cells.width);
            cellColumn.least = std::max(cellColumn.least, LongestWord(fontMetrics(), text) + cells.width);
        }
        columns << cellColumn;
    }
    return columns;
}

// The columns of cells give way first, each in proportion to how far it can
// (a heading wraps, then a figure's interval goes below it); the row names
// after them, so that a short name stays on its line.
QList<int> ContentTable::Widths(const QList<Column> &columns, int width) const
{
    const int room = width - 2 * frameWidth();
    int natural = 0, cellSlack = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        natural += columns[i].natural;
        if (i > 0)
            cellSlack += columns[i].natural - columns[i].least;
    }
    const Column &names = columns[0];
    const int shortfall = std::max(natural - room, 0);
    const int fromCells = std::min(shortfall, cellSlack);
    const int fromNames = std::min(shortfall - fromCells, names.natural - names.least);
    QList<int> widths = {names.natural - fromNames};
    int given = 0, slackSoFar = 0;
    for (qsizetype i = 1; i < columns.size(); ++i) {
        slackSoFar += columns[i].natural - columns[i].least;
        const int upToHere = cellSlack > 0 ? int(qint64(fromCells) * slackSoFar / cellSlack) : 0;
        widths << columns[i].natural - (upToHere - given);
        given = upToHere;
    }
    return widths;
}

// Each row as tall as its name or cell with the most lines; with even rows,
// every row as tall as the tallest.
QList<int> ContentTable::RowHeights(const QList<Column> &columns, const QList<int> &widths) const
{
    QList<int> heights;
    for (int row = 0; row < rowCount(); ++row) {
        const Column &names = columns[0];
        const QString name = model()->headerData(row, Qt::Vertical).toString();
        const QStringList nameLines =
            FittedLines(RowNames::BoldFont(verticalHeader()), name, widths[0] - names.margins.width, kNameLines);
        int height = LinesHeight(RowNameMetrics(), nameLines) + names.margins.height;
        for (int column = 0; column < columnCount(); ++column) {
            const Column &cells = columns[column + 1];
            const QStringList lines = FittedLines(font(), model()->index(row, column).data().toString(),
                                                  widths[column + 1] - cells.margins.width);
            height = std::max(height, LinesHeight(fontMetrics(), lines) + cells.margins.height);
        }
        heights << height;
    }
    if (m_evenRows && !heights.isEmpty())
        heights.fill(*std::max_element(heights.begin(), heights.end()));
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
        height = std::max(height, LinesHeight(metrics, FittedLines(horizontalHeader()->font(), heading,
                                                                   widths[column + 1] - margins.width)) +
                                      margins.height);
    }
    return height;
}

int ContentTable::HeightFor(const QList<Column> &columns, const QList<int> &widths) const
{
    const QList<int> rows = RowHeights(columns, widths);
    return std::accumulate(rows.begin(), rows.end(), HeadingHeight(widths) + 2 * frameWidth());
}

int ContentTable::WidthFor(const QList<int> &widths) const
{
    return std::accumulate(widths.begin(), widths.end(), 2 * frameWidth());
}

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

void ContentTable::setEvenRows(bool even)
{
    if (even == m_evenRows)
        return;
    m_evenRows = even;
    Forget();
    updateGeometry();
    emit evenRowsChanged(even);
}

void ContentTable::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        Forget();
    QTableWidget::changeEvent(event);
}

void ContentTable::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    Fit();
}

void ContentTable::Fit()
{
    const QList<Column> &columns = Columns();
    const QList<int> widths = Widths(columns, width());
    verticalHeader()->setFixedWidth(widths[0]);
    for (int column = 0; column < columnCount(); ++column)
        horizontalHeader()->resizeSection(column, widths[column + 1]);
    // The view lays its cells out below the header's least height.
    horizontalHeader()->setMinimumHeight(HeadingHeight(widths));
    const QList<int> rows = RowHeights(columns, widths);
    for (int row = 0; row < rowCount(); ++row)
        verticalHeader()->resizeSection(row, rows[row]);
}
