#pragma once

// Where the Details window opens: beside the calculator where the screen has
// room for it (right, else left, else below), so that a person sees the
// counts they change and the result at once; where there is none, where it
// covers least of the calculator's entry fields, narrower than its least
// width where that keeps them clear. Always wholly inside the screen's
// available area. Rectangles are frames (a window manager's title
// bar and borders included) in screen coordinates.

#include <QRect>

// calculator: its frame; entries: the part of it a person types into;
// wanted: the frame size Details would like; smallest: the least it needs.
[[nodiscard]] QRect PlaceBesideCalculator(const QRect &calculator, const QRect &entries, QSize wanted, QSize smallest,
                                          const QRect &available);

// A frame put back where it was: its size no larger than the available area,
// moved the least needed to lie wholly inside it.
[[nodiscard]] QRect KeepInside(const QRect &frame, const QRect &available);
