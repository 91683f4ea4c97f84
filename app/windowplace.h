#pragma once

// Where a window that accompanies the calculator (Details, the results at
// several levels) opens and is kept: where it was last, also across runs,
// else beside the calculator (placement.h), moving the calculator aside when
// the person has not moved it.
//   first shown --> OpenWhereKept: the content's geometry
//   framed by the window manager --> KeepFrameOnScreen
//   its content's least width changed --> FitBesideCalculator
//   closed --> KeepPlace, under the window's settings group

#include <QRect>
#include <QString>

class QWidget;

// What the windows beside the calculator need of it.
class CalculatorAnchor {
public:
    // What must stay in view, in screen coordinates: its table, its fields,
    // its result and Calculate.
    [[nodiscard]] virtual QRect entryArea() const = 0;
    // Whether the person has moved it since it was placed.
    [[nodiscard]] virtual bool movedByPerson() const = 0;
    // Moves it (its frame's top left) to make room beside it.
    virtual void moveAside(QPoint position) = 0;

protected:
    ~CalculatorAnchor() = default;
};

// The calculator says so when it is made; it counts for as long as window
// lives.
void SetCalculator(QWidget *window, CalculatorAnchor *anchor);

// The calculator's window while it lives, else null.
[[nodiscard]] QWidget *CalculatorWindow();

// The content geometry for window, about to be shown for the first time:
// its place kept under group, else beside the calculator at its present size,
// never smaller than smallest (the content's least size). With clearOfEntries,
// a kept place is taken only where it still lies on the screen, is no smaller
// than smallest and leaves the calculator's entries in view: a window whose
// width follows its content may have kept a width it had only for a while.
[[nodiscard]] QRect OpenWhereKept(QWidget *window, const QString &group, QSize smallest, bool clearOfEntries = false);

// Keeps window's place and its frame for the next time it opens.
void KeepPlace(const QWidget *window, const QString &group);

// Once the window manager has framed window, its frame is known: a frame
// larger than the one foreseen could reach past the screen's edge.
void KeepFrameOnScreen(QWidget *window);

// The widest content window can have beside the calculator's entries, with
// the calculator moved to the screen's left edge if the person has not moved
// it: at most the least width to ask OpenWhereKept for, for a window whose
// content may scroll.
[[nodiscard]] int WidestBesideCalculator(const QWidget *window);

// Sets window's width for content at least least wide: wanted, widened for
// the content, never wider than the room the screen leaves beside the
// calculator (beside its entries where that is cramped, placement.h) unless
// the person chose that width. Where the room is
// narrower than least, the window's content scrolls. A window left of the
// calculator keeps its right edge; one that would cover the entries goes
// beside them. Returns the width.
int FitBesideCalculator(QWidget *window, int least, int wanted, bool chosen);
