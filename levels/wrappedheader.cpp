#include "wrappedheader.h"

#include "fittedtext.h"

#include <QEvent>
#include <QStyleOptionHeader>
#include <QTableView>

namespace {

constexpr int kWrapped = Qt::AlignCenter | Qt::TextWordWrap;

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
    option.text = QStringLiteral("x");
    const QSize frame = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    const QFontMetrics metrics(Bold(font()));
    const QSize margins(frame.width() - fontMetrics().horizontalAdvance(option.text),
                        frame.height() - fontMetrics().height());
    int least = 0, height = 0;
    for (int section = 0; section < count(); ++section) {
        const QString heading = model()->headerData(section, orientation()).toString();
        least = std::max(least, LongestWord(metrics, heading) + margins.width());
        const QRect wrapped = metrics.boundingRect(
            QRect(0, 0, std::max(1, sectionSize(section) - margins.width()), 1 << 20), kWrapped, heading);
        height = std::max(height, wrapped.height() + margins.height());
    }
    setMinimumSectionSize(least);
    setMinimumHeight(height);
    // The table no narrower than its columns, its row numbers and a scroll bar.
    if (auto *table = qobject_cast<QTableView *>(parentWidget()))
        table->setMinimumWidth(least * count() + table->verticalHeader()->sizeHint().width() + 2 * table->frameWidth() +
                               style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}
