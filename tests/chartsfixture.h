#pragma once

// What the suites of the Details window's pictures share: two cases to draw,
// pictures rendered into images at a fixed size and device pixel ratio and
// probed pixel by pixel, and a run that fails on any warning.

#include "calculate.h"
#include "chartstyle.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>

const calc::EntryTexts kColorectal{.tp = "15", .fp = "299", .fn = "15", .tn = "9671"};
const calc::EntryTexts kClinic{.pre = "10", .dt = "90", .t = "9"};

[[nodiscard]] QImage Render(const Chart &chart, QSize size, qreal ratio);

[[nodiscard]] bool Near(QRgb pixel, const QColor &color, int tolerance = 8);

// Connected areas of at least minPixels pixels of a colour.
[[nodiscard]] int CountBlobs(const QImage &image, const QColor &color, int minPixels);

// Every test case with the pictures' accessibility installed, and every test
// function failing on any warning.
class ChartsFixture : public QObject {
    Q_OBJECT

protected slots:
    void initTestCase();
    void init();
};
