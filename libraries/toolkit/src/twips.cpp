// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/toolkit/twips.h"

#include "levora/toolkit/runtime.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace levora::toolkit {

int toPixels(double twips) {
    // std::round takes halves away from zero.
    const double pixels = std::round(twips / TwipsPerPixel);
    // NaN, infinities and magnitudes beyond QWIDGETSIZE_MAX throw Overflow rather than reach the
    // int cast.
    if (!std::isfinite(pixels) || std::fabs(pixels) > QWIDGETSIZE_MAX) {
        throw RunTimeError(Failure::Overflow, "a length beyond the screen's coordinates");
    }
    return static_cast<int>(pixels);
}

namespace {

QSize screenPixels() {
    // The primary screen's full geometry is used, taskbars included, not its available area.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize();
}

} // namespace

double Screen::Width() { return toTwips(screenPixels().width()); }

double Screen::Height() { return toTwips(screenPixels().height()); }

} // namespace levora::toolkit
