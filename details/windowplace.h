#pragma once

// Where a window that accompanies the calculator (Details, the results at
// several levels) opens and is kept: where it was last, also across runs,
// else beside the calculator (placement.h), moving the calculator aside when
// the person has not moved it.
//   first shown --> OpenWhereKept: the content's geometry
//   framed by the window manager --> KeepFrameOnScreen
//   closed --> KeepPlace, under the window's settings group

#include <QRect>
#include <QString>

class QWidget;

// The content geometry for window, about to be shown for the first time:
// its place kept under group, else beside the calculator at its present size,
// never smaller than smallest (the content's least size).
[[nodiscard]] QRect OpenWhereKept(QWidget *window, const QString &group, QSize smallest);

// Keeps window's place and its frame for the next time it opens.
void KeepPlace(const QWidget *window, const QString &group);

// Once the window manager has framed window, its frame is known: a frame
// larger than the one foreseen could reach past the screen's edge.
void KeepFrameOnScreen(QWidget *window);
