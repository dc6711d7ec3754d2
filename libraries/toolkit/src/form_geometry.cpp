// SPDX-License-Identifier: GPL-3.0-or-later
// A window's geometry: its outer measures in twips, the client area they
// leave, its window state, and the measures a user's move or resize gives it.
#include "levora/toolkit/form.h"
#include "levora/toolkit/runtime.h"
#include "levora/toolkit/twips.h"

#include <QMdiSubWindow>
#include <QMoveEvent>
#include <QResizeEvent>

#include <algorithm>

namespace levora::toolkit {

// The outer size that holds the designed client area, the menu bar and the
// frame; Form_Load may set its own afterwards.
void Form::fitDesignSize() {
    const FrameMetrics f = frame();
    const int menuHeight = menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
    width_ = designClientWidth_ + toTwips(f.left + f.right);
    height_ = designClientHeight_ + toTwips(f.top + f.bottom + menuHeight);
    applyGeometry();
}

void Form::setLeft(double left) { setMeasure(&Form::left_, left); }

void Form::setTop(double top) { setMeasure(&Form::top_, top); }

void Form::setWidth(double width) { setSize(&Form::width_, width); }

void Form::setHeight(double height) { setSize(&Form::height_, height); }

void Form::setSize(double Form::*measure, double value) {
    if (value < 0) {
        throw RunTimeError(Failure::InvalidPropertyValue, "a negative width or height");
    }
    setMeasure(measure, value);
    designSized_ = false;
}

// Checks that the value has a pixel position before anything changes.
void Form::setMeasure(double Form::*measure, double value) {
    static_cast<void>(toPixels(value));
    this->*measure = value;
    applyGeometry();
}

double Form::ScaleWidth() const { return toTwips(client_->width()) / client_->twipsPerUnitX(); }

double Form::ScaleHeight() const { return toTwips(client_->height()) / client_->twipsPerUnitY(); }

int Form::WindowState() const {
    if (isMinimized()) {
        return 1;
    }
    return isMaximized() ? 2 : 0;
}

void Form::setWindowState(int state) {
    static constexpr Qt::WindowStates sizing = Qt::WindowMinimized | Qt::WindowMaximized;
    switch (state) {
    case 0:
        QWidget::setWindowState(windowState() & ~sizing);
        return;
    case 1:
        QWidget::setWindowState((windowState() & ~sizing) | Qt::WindowMinimized);
        return;
    case 2:
        QWidget::setWindowState((windowState() & ~sizing) | Qt::WindowMaximized);
        return;
    default:
        throw RunTimeError(Failure::InvalidPropertyValue, "a window state is 0, 1 or 2");
    }
}

void Form::applyGeometry() {
    const FrameMetrics f = frame();
    const int width = std::max(0, toPixels(width_) - f.left - f.right);
    const int height = std::max(0, toPixels(height_) - f.top - f.bottom);
    const QRect inner(toPixels(left_) + f.left, toPixels(top_) + f.top, width, height);
    usedFrame_ = f;
    applying_ = true;
    if (borderStyle_ != BorderStyle::None && borderStyle_ != BorderStyle::Sizable) {
        setFixedSize(inner.size());
    }
    placedWidget()->setGeometry(inner);
    if (subwindow_ != nullptr) {
        // A hidden subwindow resizes its widget only once shown; the child's
        // client area must have its size at once, for its ScaleWidth.
        resize(inner.size());
    }
    applying_ = false;
    layOutContents();
}

void Form::layOutContents() {
    const int menuHeight = menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
    if (menuBar_ != nullptr) {
        menuBar_->setGeometry(0, 0, width(), menuHeight);
    }
    client_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    emit clientAreaChanged();
}

// The user dragged a sizable window's border.
void Form::adoptResizedSize() {
    const int width = geometry().width() + usedFrame_.left + usedFrame_.right;
    const int height = geometry().height() + usedFrame_.top + usedFrame_.bottom;
    if (width != toPixels(width_)) {
        width_ = toTwips(width);
        designSized_ = false;
    }
    if (height != toPixels(height_)) {
        height_ = toTwips(height);
        designSized_ = false;
    }
}

void Form::adoptMovedPosition() {
    const int x = geometry().left() - usedFrame_.left;
    const int y = geometry().top() - usedFrame_.top;
    if (x != toPixels(left_)) {
        left_ = toTwips(x);
    }
    if (y != toPixels(top_)) {
        top_ = toTwips(y);
    }
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!applying_ && isVisible() && event->spontaneous()) {
        adoptMovedPosition();
    }
    followFrame();
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!applying_ && isVisible() && event->spontaneous() && borderStyle_ == BorderStyle::Sizable) {
        adoptResizedSize();
    }
    layOutContents();
    followFrame();
    if (isLoaded()) {
        handleEvent(objectName().toStdString() + ".Resize", [this] { Form_Resize(); });
    }
}

} // namespace levora::toolkit
