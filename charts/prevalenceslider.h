#pragma once

#include <QSlider>

// The "what if" slider of Details and Practice: its positions run over prevalences from 0.1 % to
// 99.9 % on a log scale. A screen reader gets the prevalence in per cent as
// its value, not the position. The wheel moves it only while it has the
// keyboard focus: otherwise the wheel scrolls the page it lies on.
class PrevalenceSlider : public QSlider {
    Q_OBJECT

public:
    explicit PrevalenceSlider(QWidget *parent = nullptr);

    static constexpr double kLowest = 0.001, kHighest = 0.999; // fractions

    [[nodiscard]] double prevalence() const; // a fraction
    // Moves to the position nearest prevalence, without emitting valueChanged.
    void showPrevalence(double prevalence);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

// Makes the prevalence sliders speak in per cent to screen readers.
// Call it before the first one is shown; calling again is harmless.
void InstallPrevalenceSliderAccessibility();
