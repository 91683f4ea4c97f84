/*
 * Runs a slider whose positions 0 to 1000 stand for prevalences on a log scale, and presents it to
 * screen readers in per cent. Scale() converts both ways: prevalence() inverts it, while
 * showPrevalence() and the accessible setCurrentValue() map through it and round to a whole
 * position. The factory has to be installed before Qt builds the accessible interface of a slider,
 * or that slider is announced by its position.
 */
#include "prevalenceslider.h"

#include "figuretext.h"
#include "logscale.h"
#include "measures.h"
#include "number.h"

#include <QAccessibleWidget>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr int kPositions = 1000;

LogScale Scale() { return {PrevalenceSlider::kLowest, PrevalenceSlider::kHighest, 0, kPositions}; }

// A slider to screen readers, with the prevalence in per cent as its value.
class PrevalenceSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PrevalenceSliderAccessible(PrevalenceSlider *slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The value interface is the second base class, so its address can differ from this; the
        // cast has to come before the pointer turns into void *.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return FigureText::withPercentSign(FigureText::plain(calc::TypedPrevalence(slider()->prevalence())));
        return QAccessibleWidget::text(type);
    }

    [[nodiscard]] QVariant currentValue() const override { return percent(); }
    void setCurrentValue(const QVariant &value) override
    {
        // 10 becomes 0.1, maps to about 666.8 and lands on position 667. Unlike showPrevalence()
        // this lets valueChanged through.
        slider()->setValue(int(std::lround(Scale().map(value.toDouble() / 100))));
    }
    [[nodiscard]] QVariant maximumValue() const override { return 100 * PrevalenceSlider::kHighest; }
    [[nodiscard]] QVariant minimumValue() const override { return 100 * PrevalenceSlider::kLowest; }
    [[nodiscard]] QVariant minimumStepSize() const override { return 0; }

private:
    [[nodiscard]] PrevalenceSlider *slider() const { return static_cast<PrevalenceSlider *>(widget()); }
    // As the field beside it shows it: "10", not 10.016 for the position nearest 10 %.
    [[nodiscard]] double percent() const { return calc::Val(calc::TypedPrevalence(slider()->prevalence())); }
};

QAccessibleInterface *PrevalenceSliderAccessibleFactory(const QString &, QObject *object)
{
    if (auto *slider = qobject_cast<PrevalenceSlider *>(object))
        return new PrevalenceSliderAccessible(slider);
    return nullptr;
}

} // namespace

PrevalenceSlider::PrevalenceSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(0, kPositions);
    // On the log scale a step is a factor: 50 positions multiply the prevalence by about 1.41.
    setPageStep(50);
    // With WheelFocus the wheel would give the slider the focus first, and the hasFocus() test in
    // wheelEvent() would then pass.
    setFocusPolicy(Qt::StrongFocus); // not by the wheel
}

double PrevalenceSlider::prevalence() const { return Scale().invert(value()); }

void PrevalenceSlider::showPrevalence(double prevalence)
{
    const QSignalBlocker blocker(this);
    setValue(int(std::lround(Scale().map(prevalence))));
}

void PrevalenceSlider::wheelEvent(QWheelEvent *event)
{
    if (hasFocus())
        QSlider::wheelEvent(event);
    else
        event->ignore();
}

void InstallPrevalenceSliderAccessibility() { QAccessible::installFactory(PrevalenceSliderAccessibleFactory); }
