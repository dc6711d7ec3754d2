// SPDX-License-Identifier: GPL-3.0-or-later
// Learning the window manager's frame of a window: the frame a window's
// measures are derived from, and looking at the frame it really got whenever
// the window is shown, moved, resized or activated, until it has been framed.
#include "levora/toolkit/form.h"

#include "form_registry.h"

#include "levora/toolkit/frame_metrics.h"

#include <QEvent>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>

namespace levora::toolkit {

using detail::program;

namespace {

/// How long after showing a window its frame is looked at again, and how many
/// times at most while the window manager has not framed it yet.
constexpr int FrameSettleMilliseconds = 200;
constexpr int FrameLooks = 5;

} // namespace

FrameMetrics Form::frame() const { return frameMetrics(borderStyle_); }

// True once there is nothing more to learn: the window has no frame, is not
// shown, or the window manager has framed it.
bool Form::followFrame() {
    if (borderStyle_ == BorderStyle::None || !isVisible()) {
        return true;
    }
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    const FrameMetrics reported{inner.left() - outer.left(), inner.top() - outer.top(),
                                outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    if (reported == FrameMetrics{}) {
        return false;
    }
    learnFrameMetrics(borderStyle_, reported);
    if (frame() != usedFrame_) {
        // A window still at its designed size keeps its client area; one that
        // was given an outer size keeps that.
        if (designSized_) {
            fitDesignSize();
            emit outerSizeCorrected();
        } else {
            applyGeometry();
        }
    }
    return true;
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    followFrame();
    lookAtFrameLater(FrameLooks);
}

// The window manager frames a new window a moment after it is mapped and
// tells no widget when it has; look again once it has had the time, and again
// while it has not framed the window yet.
void Form::lookAtFrameLater(int looksLeft) {
    const QPointer<Form> self(this);
    QTimer::singleShot(FrameSettleMilliseconds, this, [self, looksLeft] {
        if (self && !self->followFrame() && looksLeft > 1) {
            self->lookAtFrameLater(looksLeft - 1);
        }
    });
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            program().focused = window();
        } else {
            windowMenuOpen_ = false;
        }
        followFrame();
    }
}

} // namespace levora::toolkit
