#include "placement.h"

#include <QList>

#include <algorithm>

namespace {

constexpr int kGap = 8;
// Narrower than this, a window of text and pictures is no use.
constexpr int kNarrowest = 280;

int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

qint64 Area(const QRect &rect) { return rect.isValid() ? qint64(rect.width()) * rect.height() : 0; }

} // namespace

QRect KeepInside(const QRect &frame, const QRect &available)
{
    const QSize size = frame.size().boundedTo(available.size());
    return {QPoint(Clamp(frame.left(), available.left(), available.right() + 1 - size.width()),
                   Clamp(frame.top(), available.top(), available.bottom() + 1 - size.height())),
            size};
}

QRect PlaceBesideCalculator(const QRect &calculator, const QRect &entries, QSize wanted, QSize smallest,
                            const QRect &available)
{
    const QSize size = wanted.boundedTo(available.size());
    const int rightRoom = available.right() - calculator.right() - kGap;
    const int leftRoom = calculator.left() - available.left() - kGap;
    const int belowRoom = available.bottom() - calculator.bottom() - kGap;
    if (rightRoom >= smallest.width()) {
        const QSize beside(std::min(size.width(), rightRoom), size.height());
        return KeepInside({QPoint(calculator.right() + 1 + kGap, calculator.top()), beside}, available);
    }
    if (leftRoom >= smallest.width()) {
        const QSize beside(std::min(size.width(), leftRoom), size.height());
        return KeepInside({QPoint(calculator.left() - kGap - beside.width(), calculator.top()), beside}, available);
    }
    if (belowRoom >= smallest.height()) {
        const QSize below(size.width(), std::min(size.height(), belowRoom));
        return KeepInside({QPoint(calculator.left(), calculator.bottom() + 1 + kGap), below}, available);
    }
    // No room beside it: the place along the calculator's sides or in a corner
    // of the screen, at the size wanted or the least one, that covers the
    // least of the entry fields; the larger one where two cover as little.
    // Narrower than its least width, where that keeps the fields clear: its
    // content then scrolls sideways.
    QList<QSize> sizes = {size, QSize(std::min(size.width(), smallest.width()), size.height())};
    for (const int room : {entries.left() - available.left() - kGap, available.right() - entries.right() - kGap}) {
        if (room >= kNarrowest && room < sizes.last().width())
            sizes.append(QSize(room, size.height()));
    }
    QList<QRect> candidates;
    for (const QSize candidate : sizes) {
        candidates += {
            KeepInside({QPoint(calculator.right() + 1 + kGap, calculator.top()), candidate}, available),
            KeepInside({QPoint(calculator.left() - kGap - candidate.width(), calculator.top()), candidate}, available),
            KeepInside({QPoint(calculator.left(), calculator.bottom() + 1 + kGap), candidate}, available),
            KeepInside({available.topRight() - QPoint(candidate.width() - 1, 0), candidate}, available),
            KeepInside({available.bottomRight() - QPoint(candidate.width() - 1, candidate.height() - 1), candidate},
                       available),
            KeepInside({available.bottomLeft() - QPoint(0, candidate.height() - 1), candidate}, available),
            KeepInside({available.topLeft(), candidate}, available),
        };
    }
    return *std::min_element(candidates.begin(), candidates.end(), [&entries](const QRect &a, const QRect &b) {
        const qint64 coverA = Area(a & entries);
        const qint64 coverB = Area(b & entries);
        return coverA != coverB ? coverA < coverB : Area(a) > Area(b);
    });
}
