#include "windowplace.h"

#include "placement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QSettings Settings() { return QSettings(u"Quorvane"_s, u"Quorvane"_s); }

struct Registration {
    QPointer<QWidget> window;
    CalculatorAnchor *anchor = nullptr;
};

Registration &TheCalculator()
{
    static Registration calculator;
    return calculator;
}

// What of the calculator must stay in view; only while it lives.
QRect EntryArea() { return TheCalculator().anchor->entryArea(); }

// What a window manager adds around a window's content.
QMargins FrameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect content = window->geometry();
    return {content.left() - frame.left(), content.top() - frame.top(), frame.right() - content.right(),
            frame.bottom() - content.bottom()};
}

// Until a window manager has framed window, its frame is taken to be the
// calculator's.
QMargins FrameEstimate(const QWidget *window)
{
    const QMargins own = FrameOf(window);
    return own.isNull() && CalculatorWindow() ? FrameOf(CalculatorWindow()) : own;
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

} // namespace

void SetCalculator(QWidget *window, CalculatorAnchor *anchor) { TheCalculator() = {window, anchor}; }

QWidget *CalculatorWindow() { return TheCalculator().window; }

// Until it is on the screen, the frame a window manager adds is taken to be
// the one it had last time, or else the calculator's.
QRect OpenWhereKept(QWidget *window, const QString &group, QSize smallest, bool clearOfEntries)
{
    QWidget *calculator = CalculatorWindow();
    const QSettings settings = Settings();
    const QRect stored = settings.value(group + u"/geometry"_s).toRect();
    const QRect storedMargins = settings.value(group + u"/frame"_s).toRect();
    const QMargins frame =
        stored.isValid() ? QMargins(storedMargins.x(), storedMargins.y(), storedMargins.width(), storedMargins.height())
        : calculator     ? FrameOf(calculator)
                         : QMargins();
    QScreen *screen = calculator ? calculator->screen() : QGuiApplication::primaryScreen();
    if (QScreen *storedScreen = QGuiApplication::screenAt(stored.center()); stored.isValid() && storedScreen)
        screen = storedScreen;
    const QRect available = AvailableArea(screen);

    const QRect storedFrame = stored.marginsAdded(frame);
    const bool fits = !clearOfEntries || (available.contains(storedFrame) && stored.width() >= smallest.width() &&
                                          !(calculator && storedFrame.intersects(EntryArea())));
    const bool kept = stored.isValid() && fits;
    const QSize wanted = (kept ? stored.size() : window->size()).grownBy(frame);
    QRect placed;
    if (kept) {
        placed = KeepInside(storedFrame, available);
    } else if (calculator) {
        CalculatorAnchor *anchor = TheCalculator().anchor;
        const Placement placement = PlaceBesideCalculator(calculator->frameGeometry(), EntryArea(), wanted,
                                                          smallest.grownBy(frame), available, !anchor->movedByPerson());
        if (placement.calculator != calculator->frameGeometry())
            anchor->moveAside(placement.calculator.topLeft());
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

int WidestBesideCalculator(const QWidget *window)
{
    const QRect available = AvailableArea(window->screen());
    const QWidget *calculator = CalculatorWindow();
    if (!calculator)
        return available.width();
    QRect entries = EntryArea();
    if (!TheCalculator().anchor->movedByPerson())
        entries.translate(available.left() - calculator->frameGeometry().left(), 0);
    const QMargins frame = FrameEstimate(window);
    return RoomBeside(entries, available, true) - frame.left() - frame.right();
}

int FitBesideCalculator(QWidget *window, int least, int wanted, bool chosen)
{
    const QRect available = AvailableArea(window->screen());
    const QMargins frame = FrameEstimate(window);
    QRect entries;
    bool left = false; // of the calculator
    int room = available.width();
    if (const QWidget *calculator = CalculatorWindow(); calculator && calculator->isVisible()) {
        entries = EntryArea();
        left = window->frameGeometry().center().x() < entries.center().x();
        // Beside the calculator where the content has room there, as it
        // opened; else over its empty margin, beside the entries.
        room = RoomBeside(calculator->frameGeometry(), entries, least + frame.left() + frame.right(), available, !left);
    }
    const int widest = std::max(room - frame.left() - frame.right(), 1);
    window->setMinimumWidth(std::min(least, widest));
    const int width = std::min(std::max(wanted, least), chosen ? std::max(widest, wanted) : widest);
    QRect geometry = window->geometry();
    if (left)
        geometry.setLeft(geometry.right() + 1 - width);
    else
        geometry.setWidth(width);
    // Where the room allows, beside the entries rather than over them.
    if (width <= widest && geometry.marginsAdded(frame).intersects(entries)) {
        if (left)
            geometry.moveRight(available.left() + room - 1 - frame.right());
        else
            geometry.moveLeft(available.right() + 1 - room + frame.left());
    }
    if (geometry != window->geometry())
        window->setGeometry(geometry);
    if (window->isVisible())
        KeepFrameOnScreen(window);
    return width;
}
