/*
 * Turns a prevalence between a fixed lowest and highest value into one of 1001 slider positions,
 * and back, through one scale that both directions share. Moves by a person or a screen reader
 * emit valueChanged, while showPrevalence() moves the handle silently. Screen readers are given
 * per cent, once InstallPrevalenceSliderAccessibility() has registered the factory.
 */
#include "prevalenceslider.h"

#include "logscale.h"

#include <QAccessibleWidget>
#include <QLocale>
#include <QSignalBlocker>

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
        // The cast shifts the pointer to the second base class; this, handed out as a bare void
        // pointer, would point at the first.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return QLocale().toString(percent(), 'g', 3);
        return QAccessibleWidget::text(type);
    }

    [[nodiscard]] QVariant currentValue() const override { return percent(); }
    // Takes per cent, so 5 is mapped as 0.05. Signals stay on here, so listeners follow as they do
    // a drag.
    void setCurrentValue(const QVariant &value) override
    {
        slider()->setValue(int(std::lround(Scale().map(value.toDouble() / 100))));
    }
    [[nodiscard]] QVariant maximumValue() const override { return 100 * PrevalenceSlider::kHighest; }
    [[nodiscard]] QVariant minimumValue() const override { return 100 * PrevalenceSlider::kLowest; }
    [[nodiscard]] QVariant minimumStepSize() const override { return 0; }

private:
    [[nodiscard]] PrevalenceSlider *slider() const { return static_cast<PrevalenceSlider *>(widget()); }
    [[nodiscard]] double percent() const { return 100 * slider()->prevalence(); }
};

QAccessibleInterface *PrevalenceSliderAccessibleFactory(const QString &, QObject *object)
{
    if (auto *slider = qobject_cast<PrevalenceSlider *>(object))
        return new PrevalenceSliderAccessible(slider);
    // Null for another kind of object lets Qt go on to its other factories.
    return nullptr;
}

} // namespace

PrevalenceSlider::PrevalenceSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(0, kPositions);
    setPageStep(50);
}

double PrevalenceSlider::prevalence() const { return Scale().invert(value()); }

// Lands on the nearest whole position, so prevalence() may then give a slightly different number
// from the one passed in.
void PrevalenceSlider::showPrevalence(double prevalence)
{
    const QSignalBlocker blocker(this);
    setValue(int(std::lround(Scale().map(prevalence))));
}

void InstallPrevalenceSliderAccessibility() { QAccessible::installFactory(PrevalenceSliderAccessibleFactory); }
