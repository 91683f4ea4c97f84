#include "placement.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace {

constexpr int kGap = 8;
// Beside a calculator moved to the screen's edge, less room than this many
// times its least width is cramped.
constexpr double kCramped = 1.25;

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

int RoomBeside(const QRect &entries, const QRect &available, bool right)
{
    return (right ? available.right() - entries.right() : entries.left() - available.left()) - kGap;
}

int RoomBeside(const QRect &calculator, const QRect &entries, int smallest, const QRect &available, bool right)
{
    const int room = RoomBeside(calculator, available, right);
    return room < smallest * kCramped ? RoomBeside(entries, available, right) : room;
}

namespace {

// Beside the calculator, right, left or below, where the room is at least
// smallest; nothing where there is no such room.
std::optional<QRect> Beside(const QRect &calculator, QSize size, QSize smallest, const QRect &available)
{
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
    return std::nullopt;
}

} // namespace

Placement PlaceBesideCalculator(const QRect &calculator, const QRect &entries, QSize wanted, QSize smallest,
                                const QRect &available, bool calculatorMayMove)
{
    const QSize size = wanted.boundedTo(available.size()).expandedTo(smallest.boundedTo(available.size()));
    if (const std::optional<QRect> beside = Beside(calculator, size, smallest, available))
        return {*beside, calculator};
    if (calculatorMayMove) {
        // To the left edge: on its right the calculator has an empty margin
        // and no menus, which Details may cover where room is scarce.
        const QRect moved = KeepInside(calculator.translated(available.left() - calculator.left(), 0), available);
        const QRect movedEntries = entries.translated(moved.left() - calculator.left(), 0);
        const QRect entriesSpan(movedEntries.left(), moved.top(), movedEntries.width(), moved.height());
        const bool cramped = available.right() - moved.right() - kGap < smallest.width() * kCramped;
        if (const std::optional<QRect> beside = Beside(cramped ? entriesSpan : moved, size, smallest, available))
            return {*beside, moved};
    }
    // No room beside it: the place along the calculator's sides or in a corner
    // of the screen, at the size wanted or the least one, that covers the
    // least of the entries; the larger one where two cover as little.
    QList<QRect> candidates;
    for (const QSize candidate : {size, QSize(std::min(size.width(), smallest.width()), size.height())}) {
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
    const QRect least =
        *std::min_element(candidates.begin(), candidates.end(), [&entries](const QRect &a, const QRect &b) {
            const qint64 coverA = Area(a & entries);
            const qint64 coverB = Area(b & entries);
            return coverA != coverB ? coverA < coverB : Area(a) > Area(b);
        });
    return {least, calculator};
}
