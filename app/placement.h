#pragma once

// Where the Details window opens: beside the calculator where the screen has
// room for it (right, else left, else below), so that a person sees the
// counts they change and the result at once. Where there is none and the
// person has not moved the calculator, the calculator goes to the screen's
// left edge if that makes room beside it (Details then may lie over the
// calculator's empty right margin where the room is scarce). Where there is still
// none, Details goes
// where it covers least of what the calculator needs in view: the table,
// the fields, the result and Calculate. Never narrower than its least width,
// always wholly inside the screen's available area. Rectangles are frames (a
// window manager's title bar and borders included) in screen coordinates.

#include <QRect>

struct Placement {
    QRect details;
    QRect calculator; // moved, or where it was
};

// calculator: its frame; entries: the part of it that must stay in view;
// wanted: the frame size Details would like; smallest: the least it needs;
// calculatorMayMove: the person has not moved the calculator.
[[nodiscard]] Placement PlaceBesideCalculator(const QRect &calculator, const QRect &entries, QSize wanted,
                                              QSize smallest, const QRect &available, bool calculatorMayMove);

// A frame put back where it was: its size no larger than the available area,
// moved the least needed to lie wholly inside it.
[[nodiscard]] QRect KeepInside(const QRect &frame, const QRect &available);

// The widest frame beside the calculator on one side (right of it, or else
// left), within available, as PlaceBesideCalculator leaves it for a window of
// at least smallest width: beside the calculator's frame, or beside its
// entries where that is cramped.
[[nodiscard]] int RoomBeside(const QRect &calculator, const QRect &entries, int smallest, const QRect &available,
                             bool right);

// The widest frame beside entries on one side.
[[nodiscard]] int RoomBeside(const QRect &entries, const QRect &available, bool right);
