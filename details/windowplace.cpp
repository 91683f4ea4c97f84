#include "windowplace.h"

#include "controlwindow.h"
#include "placement.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTextEdit>
#include <QWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QSettings Settings() { return QSettings(u"Quorvane"_s, u"Quorvane"_s); }

// What a window manager adds around a window's content.
QMargins FrameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect content = window->geometry();
    return {content.left() - frame.left(), content.top() - frame.top(), frame.right() - content.right(),
            frame.bottom() - content.bottom()};
}

// The screen's area for windows, in whole logical pixels that lie on it: at
// a fractional scale Qt rounds the logical size up, and the last logical
// pixel of a row or column is partly off the screen.
QRect AvailableArea(const QScreen *screen)
{
    const QRect available = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    return ratio == std::floor(ratio) ? available : available.adjusted(0, 0, -1, -1);
}

// What of the calculator must stay in view: its table, its fields, its
// result and Calculate.
QRect EntryArea(ControlWindow *calculator)
{
    QRect area;
    for (QWidget *field :
         std::initializer_list<QWidget *>{calculator->tpFld(), calculator->tnFld(), calculator->preFld(),
                                          calculator->pppFld(), calculator->CalculateBtn()})
        area |= QRect(field->mapToGlobal(QPoint()), field->size());
    return area;
}

} // namespace

// Until it is on the screen, the frame a window manager adds is taken to be
// the one it had last time, or else the calculator's.
QRect OpenWhereKept(QWidget *window, const QString &group, QSize smallest)
{
    ControlWindow *calculator = ControlWndExists() ? ControlWnd() : nullptr;
    const QSettings settings = Settings();
    const QRect stored = settings.value(group + u"/geometry"_s).toRect();
    const QRect storedFrame = settings.value(group + u"/frame"_s).toRect();
    const QMargins frame = stored.isValid()
                               ? QMargins(storedFrame.x(), storedFrame.y(), storedFrame.width(), storedFrame.height())
                           : calculator ? FrameOf(calculator)
                                        : QMargins();
    QScreen *screen = calculator ? calculator->screen() : QGuiApplication::primaryScreen();
    if (QScreen *storedScreen = QGuiApplication::screenAt(stored.center()); stored.isValid() && storedScreen)
        screen = storedScreen;
    const QRect available = AvailableArea(screen);

    const QSize wanted = (stored.isValid() ? stored.size() : window->size()).grownBy(frame);
    QRect placed;
    if (stored.isValid()) {
        placed = KeepInside(stored.marginsAdded(frame), available);
    } else if (calculator) {
        const Placement placement =
            PlaceBesideCalculator(calculator->frameGeometry(), EntryArea(calculator), wanted, smallest.grownBy(frame),
                                  available, !calculator->movedByPerson());
        if (placement.calculator != calculator->frameGeometry())
            calculator->moveAside(placement.calculator.topLeft());
        placed = placement.details;
    } else {
        placed = KeepInside({available.topLeft(), wanted}, available);
    }
    return placed.marginsRemoved(frame);
}

void KeepPlace(const QWidget *window, const QString &group)
{
    QSettings settings = Settings();
    settings.setValue(group + u"/geometry"_s, window->geometry());
    const QMargins frame = FrameOf(window);
    settings.setValue(group + u"/frame"_s, QRect(frame.left(), frame.top(), frame.right(), frame.bottom()));
}

void KeepFrameOnScreen(QWidget *window)
{
    const QRect available = AvailableArea(window->screen());
    const QRect frame = window->frameGeometry();
    if (!available.contains(frame))
        window->setGeometry(KeepInside(frame, available).marginsRemoved(FrameOf(window)));
}
