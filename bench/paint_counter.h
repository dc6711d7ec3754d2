// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Counts the paint events a widget receives, so that a window benchmark can
// tell that what it measured was painted.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace levora::bench {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

} // namespace levora::bench
