// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/toolkit/frame_metrics.h"

#include <QGuiApplication>

#include <array>
#include <optional>

namespace levora::toolkit {

namespace {

// One learnt frame per border style, indexed by the style's enum value, empty until a window of
// that style reports one.
std::array<std::optional<FrameMetrics>, 4>& learnt() {
    static std::array<std::optional<FrameMetrics>, 4> frames;
    return frames;
}

std::size_t slot(BorderStyle style) { return static_cast<std::size_t>(style); }

bool hasWindowManager() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

// A style with no learnt frame yet gets DefaultFrame; None always has a zero frame.
FrameMetrics frameMetrics(BorderStyle style) {
    if (style == BorderStyle::None) {
        return {};
    }
    return learnt()[slot(style)].value_or(DefaultFrame);
}

// On the offscreen and minimal platforms no window manager frames windows, so reports are dropped
// and the default stays.
void learnFrameMetrics(BorderStyle style, const FrameMetrics& reported) {
    if (style == BorderStyle::None || !hasWindowManager()) {
        return;
    }
    learnt()[slot(style)] = reported;
}

// Every style goes back to DefaultFrame.
void forgetFrameMetrics() { learnt() = {}; }

} // namespace levora::toolkit
