#include "countcell.h"

#include "keyfilter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

// The corner mark of a cell that holds no count: a small triangle, as
// spreadsheets mark a cell with a note.
constexpr int kMarkSize = 6;
const QColor kMarkColor(204, 0, 0);

bool IsBlank(const QString &text) { return text.trimmed().isEmpty(); }

} // namespace

CountCell::CountCell(QWidget *parent) : ClipboardSafeTextEdit(parent)
{
    connect(this, &QTextEdit::textChanged, this, &CountCell::ShowWhatItHolds);
}

bool CountCell::holdsACount() const
{
    const QString text = toPlainText().trimmed();
    return text.isEmpty() || calc::IsTypedCount(text.toStdString());
}

void CountCell::keyPressEvent(QKeyEvent *event)
{
    ClipboardSafeTextEdit::keyPressEvent(event);
    KeepCountInView();
}

void CountCell::inputMethodEvent(QInputMethodEvent *event)
{
    ClipboardSafeTextEdit::inputMethodEvent(event);
    KeepCountInView();
}

void CountCell::insertFromMimeData(const QMimeData *source)
{
    ClipboardSafeTextEdit::insertFromMimeData(source);
    KeepCountInView();
}

void CountCell::wheelEvent(QWheelEvent *event) { event->ignore(); }

void CountCell::paintEvent(QPaintEvent *event)
{
    ClipboardSafeTextEdit::paintEvent(event);
    if (holdsACount())
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal right = viewport()->width();
    QPainterPath mark;
    mark.moveTo(right - kMarkSize, 0);
    mark.lineTo(right, 0);
    mark.lineTo(right, kMarkSize);
    mark.closeSubpath();
    painter.fillPath(mark, kMarkColor);
}

// Only a blank line under the cursor moves the view: a line being typed on
// stays in view as it always does.
void CountCell::KeepCountInView()
{
    QTextBlock block = textCursor().block();
    if (!IsBlank(block.text()))
        return;
    while (block.isValid() && IsBlank(block.text()))
        block = block.previous();
    if (!block.isValid())
        return;
    const QRectF line = document()->documentLayout()->blockBoundingRect(block);
    verticalScrollBar()->setValue(int(line.top()));
}

void CountCell::ShowWhatItHolds()
{
    QString note;
    if (!holdsACount()) {
        QStringList lines = toPlainText().split(u'\n');
        lines.removeIf(IsBlank);
        //: %1 is what a count cell holds, its lines joined by " / ".
        note = tr("This cell holds “%1”, which is not one count.").arg(lines.join(u" / "_s).trimmed());
    }
    setToolTip(note);
    setAccessibleDescription(note);
    viewport()->update();
}
