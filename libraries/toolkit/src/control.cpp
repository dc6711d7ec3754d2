// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/toolkit/control.h"

#include "levora/toolkit/runtime.h"
#include "levora/toolkit/surface.h"
#include "levora/toolkit/twips.h"

#include <QGuiApplication>

namespace levora::toolkit {

// The colour is resolved before the palette is touched, so a bad value throws and leaves the
// widget as it was.
void paint(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, ColourValue colour) {
    const QColor resolved = resolveColour(colour);
    QPalette palette = widget.palette();
    for (const QPalette::ColorRole role : roles) {
        palette.setColor(role, resolved);
    }
    widget.setPalette(palette);
}

ControlProperties::ControlProperties(QWidget& widget, Roles backRoles, Roles foreRoles)
    : widget_(widget), backRoles_(backRoles), foreRoles_(foreRoles) {}

// Each setter re-places the control with the other three stored measures, so every change passes
// the same checks.
void ControlProperties::setLeft(double left) { place(left, top_, width_, height_); }

void ControlProperties::setTop(double top) { place(left_, top, width_, height_); }

void ControlProperties::setWidth(double width) { place(left_, top_, width, height_); }

void ControlProperties::setHeight(double height) { place(left_, top_, width_, height); }

void ControlProperties::Move(double left, double top, double width, double height) {
    place(left, top, width, height);
}

// Measures are kept in the container's units, scaled to twips by a Surface parent or taken as
// twips otherwise. With 15 twips a unit, a left of 10 gives 150 twips and so 10 pixels. All four
// are converted before any field changes, so an overflow leaves the old position.
void ControlProperties::place(double left, double top, double width, double height) {
    if (width < 0 || height < 0) {
        throw RunTimeError(Failure::InvalidPropertyValue, "a negative width or height");
    }
    const auto* surface = qobject_cast<const Surface*>(widget_.parentWidget());
    const double unitX = surface != nullptr ? surface->twipsPerUnitX() : 1.0;
    const double unitY = surface != nullptr ? surface->twipsPerUnitY() : 1.0;
    const QRect pixels(toPixels(left * unitX), toPixels(top * unitY), toPixels(width * unitX),
                       toPixels(height * unitY));
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    widget_.setGeometry(pixels);
}

// Checked before storing, so a rejected colour keeps the old one.
void ControlProperties::setBackColor(ColourValue colour) {
    requireColour(colour);
    backColor_ = colour;
    refreshColours();
}

void ControlProperties::setForeColor(ColourValue colour) {
    requireColour(colour);
    foreColor_ = colour;
    refreshColours();
}

// Back roles are set first, so a role in both lists takes the fore colour; empty lists leave the
// palette as it was.
void ControlProperties::refreshColours() {
    const QColor back = resolveColour(backColor_);
    const QColor fore = resolveColour(foreColor_);
    QPalette palette = widget_.palette();
    for (const QPalette::ColorRole role : backRoles_) {
        palette.setColor(role, back);
    }
    for (const QPalette::ColorRole role : foreRoles_) {
        palette.setColor(role, fore);
    }
    widget_.setPalette(palette);
}

} // namespace levora::toolkit
