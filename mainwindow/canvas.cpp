/*
 * Paints a pixmap and announces mouse presses, with an accessibility interface that asks the
 * canvas at each call whether its press signal has a listener. The answer sets the role, the
 * action offered and whether that action does anything, so the three change together once a
 * listener connects.
 */
#include "canvas.h"

#include <QAccessibleWidget>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Asked at every call, as an interface is made (and kept) before the
// canvas's owner connects to its presses.
class AccessibleCanvas : public QAccessibleWidget {
public:
    explicit AccessibleCanvas(Canvas *canvas) : QAccessibleWidget(canvas) {}

    [[nodiscard]] QAccessible::Role role() const override
    {
        return canvas()->reactsToPress() ? QAccessible::Button : QAccessible::Graphic;
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        return canvas()->reactsToPress() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &action) override
    {
        // There is no mouse position here, so listeners receive the point (0, 0).
        if (action == pressAction() && canvas()->reactsToPress())
            emit canvas()->mousePressed({});
    }

private:
    [[nodiscard]] Canvas *canvas() const { return static_cast<Canvas *>(widget()); }
};

QAccessibleInterface *CanvasAccessibility(const QString &, QObject *object)
{
    auto *canvas = qobject_cast<Canvas *>(object);
    // Null for any other object lets Qt go on to its other factories.
    return canvas ? new AccessibleCanvas(canvas) : nullptr;
}

} // namespace

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    // A static initialiser runs once, so the factory is installed once however many canvases are
    // made.
    static const bool installed = [] {
        QAccessible::installFactory(CanvasAccessibility);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
}

bool Canvas::reactsToPress() const { return isSignalConnected(QMetaMethod::fromSignal(&Canvas::mousePressed)); }

void Canvas::setBackdrop(const QPixmap &picture)
{
    m_backdrop = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    if (m_backdrop.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backdrop);
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event->position().toPoint());
    event->ignore();
}
