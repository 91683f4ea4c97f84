/*
 * Draws a chart into an image and examines the pixels. Render() starts from magenta, so
 * CountBlobs() can find what a chart left unpainted, with Near() deciding which pixels match. The
 * two slots prepare the suites derived from the fixture.
 */
#include "chartsfixture.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

QImage Render(const Chart &chart, QSize size, qreal ratio)
{
    // The image has size times ratio pixels, 840 by 600 for 420 by 300 at 2, while the painter
    // below goes on working in the unscaled size.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta); // whatever render() leaves unpainted shows
    QPainter painter(&image);
    chart.render(painter, QRectF(QPointF(), size));
    return image;
}

// Compares channel by channel, both limits included, and ignores alpha.
bool Near(QRgb pixel, const QColor &color, int tolerance)
{
    return std::abs(qRed(pixel) - color.red()) <= tolerance && std::abs(qGreen(pixel) - color.green()) <= tolerance &&
           std::abs(qBlue(pixel) - color.blue()) <= tolerance;
}

// Fills each area from its first unseen pixel, with a stack of its own in place of recursion,
// which large areas could take too deep. Pixels touching only at a corner belong to separate
// areas.
int CountBlobs(const QImage &image, const QColor &color, int minPixels)
{
    const int width = image.width();
    const int height = image.height();
    std::vector<bool> seen(std::size_t(width) * height);
    int blobs = 0;
    for (int start = 0; start < width * height; ++start) {
        if (seen[start] || !Near(image.pixel(start % width, start / width), color))
            continue;
        int pixels = 0;
        std::vector<int> stack{start};
        seen[start] = true;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++pixels;
            const int x = at % width;
            const int y = at / width;
            for (const auto &[dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                const int next = ny * width + nx;
                // The bounds come before seen[next], since one step left of column 0 would give
                // the index of the previous row's last pixel.
                if (nx >= 0 && nx < width && ny >= 0 && ny < height && !seen[next] &&
                    Near(image.pixel(nx, ny), color)) {
                    // Marked when pushed and not when popped, so a pixel reached from two
                    // neighbours is counted once.
                    seen[next] = true;
                    stack.push_back(next);
                }
            }
        }
        if (pixels >= minPixels)
            ++blobs;
    }
    return blobs;
}

void ChartsFixture::initTestCase() { InstallChartAccessibility(); }

// Qt Test drops this setting after each test function, so it is made in init(), which runs before
// every one, and not in initTestCase().
void ChartsFixture::init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }
