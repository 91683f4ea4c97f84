/*
 * Sizes a table's horizontal header from its headings and the counts in its cells. Signals of the
 * header and its model, and font, style, language and show events, lead to one method that
 * measures everything afresh. Nothing measured is kept between runs, so a new cause of change only
 * has to call that method.
 */
#include "wrappedheader.h"

#include "fittedtext.h"

#include <QEvent>
#include <QStyleOptionHeader>

#include <QTableView>
#include <algorithm>

namespace {

constexpr int kWrapped = Qt::AlignCenter | Qt::TextWordWrap;

// The emptiness test is needed because all_of is true for an empty text: "12" is a count, "" and
// "1.5" are not.
bool IsCount(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

WrappedHeader::WrappedHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setDefaultAlignment(Qt::Alignment(kWrapped));
    setSectionResizeMode(QHeaderView::Stretch);
    connect(this, &QHeaderView::sectionResized, this, &WrappedHeader::Fit);
    connect(this, &QHeaderView::sectionCountChanged, this, &WrappedHeader::Fit);
}

void WrappedHeader::setModel(QAbstractItemModel *model)
{
    // Drops the old model's connections, so that its later changes no longer set off a
    // measurement.
    if (this->model())
        disconnect(this->model(), nullptr, this, nullptr);
    QHeaderView::setModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::dataChanged, this, &WrappedHeader::Fit);
    connect(model, &QAbstractItemModel::rowsInserted, this, &WrappedHeader::Fit);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &WrappedHeader::Fit);
}

bool WrappedHeader::event(QEvent *event)
{
    const bool handled = QHeaderView::event(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LanguageChange || event->type() == QEvent::Show)
        Fit();
    return handled;
}

void WrappedHeader::Fit()
{
    if (!model())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    // A section holding one letter gives the style's margins: the size it asks for, less the
    // letter's own width and height.
    option.text = QStringLiteral("x");
    const QSize frame = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    const QFontMetrics metrics(Bold(font()));
    const QSize margins(frame.width() - fontMetrics().horizontalAdvance(option.text),
                        frame.height() - fontMetrics().height());
    const QWidget *table = parentWidget();
    const QFontMetrics cellMetrics = table->fontMetrics();
    const int cellMargin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 1;
    int least = 0, height = 0;
    for (int section = 0; section < count(); ++section) {
        const QString heading = model()->headerData(section, orientation()).toString();
        least = std::max(least, LongestWord(metrics, heading) + margins.width());
        for (int row = 0; row < model()->rowCount(); ++row) {
            if (const QString text = model()->index(row, section).data().toString(); IsCount(text))
                least = std::max(least, TextWidth(cellMetrics, text) + cellMargin);
        }
        // The rectangle is practically unlimited in height, so only the section's width makes the
        // heading wrap; std::max keeps that width positive when a section is narrower than its
        // margins.
        const QRect wrapped = metrics.boundingRect(
            QRect(0, 0, std::max(1, sectionSize(section) - margins.width()), 1 << 20), kWrapped, heading);
        height = std::max(height, wrapped.height() + margins.height());
    }
    // least comes from words and counts, not from present widths, so a resize caused here runs Fit
    // again with the same least and settles.
    setMinimumSectionSize(least);
    setMinimumHeight(height);
    // The table no narrower than its columns, its row numbers and a scroll bar.
    if (auto *view = qobject_cast<QTableView *>(parentWidget()))
        view->setMinimumWidth(least * count() + view->verticalHeader()->sizeHint().width() + 2 * view->frameWidth() +
                              style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}
