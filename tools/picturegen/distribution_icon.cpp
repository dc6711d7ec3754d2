// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace levora::picturegen {
namespace {

// The tax rates of the ranges climb with income, as a progressive tax's do;
// the tallest bar fills the chart. Small icons have room for fewer bars.
constexpr std::array fewBars{0.3, 0.45, 0.78, 1.0};
constexpr std::array manyBars{0.24, 0.36, 0.5, 0.76, 1.0};
// The average rate, as a share of the chart's height: the lower bars stay
// under it, the upper ones rise above it.
constexpr qreal averageRate = 0.62;

qreal wholePixels(qreal length) { return std::round(length); }

} // namespace

// Levora Distribution's icon: the ranges' tax rates as white bars rising from
// left to right, the average rate as a red line across them, on the tile of
// Levora's own icon. Every edge lies on a whole pixel, so that the bars stay
// apart and sharp at 16 pixels.
void drawDistributionIcon(QPainter& painter, QSizeF size) {
    const QRectF tile(QPointF(0, 0), size);
    QLinearGradient sky(tile.topLeft(), tile.bottomRight());
    sky.setColorAt(0, QColor(0x0B, 0x2E, 0x6F));
    sky.setColorAt(1, QColor(0x1B, 0x7F, 0x9A));
    painter.fillRect(tile, sky);

    const qreal side = std::min(size.width(), size.height());
    const qreal margin = wholePixels(side * 0.14);
    const QRectF chart(QPointF(margin, margin), QPointF(size.width() - margin, size.height() - margin));
    const std::span<const double> rates =
        side < 24 ? std::span<const double>(fewBars) : std::span<const double>(manyBars);
    const auto count = static_cast<qreal>(rates.size());
    const qreal gap = std::max(1.0, wholePixels(side / 32));
    const qreal barWidth = std::floor((chart.width() - (count - 1) * gap) / count);
    // What the whole pixels leave over goes to both sides alike.
    const qreal left = chart.left() + std::floor((chart.width() - count * barWidth - (count - 1) * gap) / 2);

    qreal x = left;
    for (const double rate : rates) {
        const qreal height = std::max(1.0, wholePixels(chart.height() * rate));
        painter.fillRect(QRectF(x, chart.bottom() - height, barWidth, height), Qt::white);
        x += barWidth + gap;
    }

    // The line reaches a little beyond the bars, as an average drawn across a chart does.
    const qreal thickness = std::max(1.0, wholePixels(side / 18));
    const qreal overhang = std::max(1.0, wholePixels(margin / 2));
    const qreal lineTop = chart.bottom() - wholePixels(chart.height() * averageRate) - std::floor(thickness / 2);
    painter.fillRect(QRectF(left - overhang, lineTop, x - gap - left + 2 * overhang, thickness),
                     QColor(0xED, 0x1C, 0x27));
}

} // namespace levora::picturegen
