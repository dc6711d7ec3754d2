// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Compares pictures pixel by pixel. Qt paints and keeps pixmaps with their
// colours multiplied by their alpha, and divides it back out for a file or
// for an image of straight colours; for a partly transparent pixel that
// division rounds one level up or down depending on which of its code paths
// the processor runs. Such a pixel counts as the same when its alpha is and
// its colours are within that one level; an opaque pixel must match exactly.

#include <QImage>
#include <QRgb>

#include <cstdlib>

namespace levora::testing {

inline bool samePixel(QRgb a, QRgb b) {
    if (a == b) {
        return true;
    }
    const auto near = [](int x, int y) { return std::abs(x - y) <= 1; };
    return qAlpha(a) == qAlpha(b) && qAlpha(a) < 255 && near(qRed(a), qRed(b)) && near(qGreen(a), qGreen(b)) &&
           near(qBlue(a), qBlue(b));
}

/// How many pixels differ between two images of the same size.
inline int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += samePixel(a.pixel(x, y), b.pixel(x, y)) ? 0 : 1;
        }
    }
    return count;
}

/// Whether two images have the same size and the same pixels.
inline bool samePixels(const QImage& a, const QImage& b) {
    return a.size() == b.size() && differingPixels(a, b) == 0;
}

} // namespace levora::testing
