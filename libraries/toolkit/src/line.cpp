// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/toolkit/line.h"

#include "levora/toolkit/runtime.h"
#include "levora/toolkit/surface.h"
#include "levora/toolkit/twips.h"

#include <algorithm>

namespace levora::toolkit {

// The surface becomes the QObject parent, which surface() later casts back to a Surface.
Line::Line(Surface* surface, const QString& name) : QObject(surface) { setObjectName(name); }

Surface* Line::surface() const { return static_cast<Surface*>(parent()); }

void Line::set(double Line::*coordinate, double value) {
    // The coordinate is converted to pixels at the larger of the two scales only so that toPixels
    // throws Overflow for a value no screen coordinate could hold. The pixel result is discarded,
    // and a rejected value leaves the old coordinate in place.
    static_cast<void>(toPixels(value * std::max(surface()->twipsPerUnitX(), surface()->twipsPerUnitY())));
    // The pointer to member lets all four coordinate setters share this one check, store and
    // repaint.
    this->*coordinate = value;
    surface()->updateLines();
}

void Line::setX1(double value) { set(&Line::x1_, value); }

void Line::setY1(double value) { set(&Line::y1_, value); }

void Line::setX2(double value) { set(&Line::x2_, value); }

void Line::setY2(double value) { set(&Line::y2_, value); }

void Line::setBorderWidth(int width) {
    // Zero and negative widths are both rejected before anything is stored.
    if (width < 1) {
        throw RunTimeError(Failure::InvalidPropertyValue, "a line is at least one pixel wide");
    }
    borderWidth_ = width;
    surface()->updateLines();
}

void Line::setBorderColor(ColourValue colour) {
    // The colour is checked before it is stored, so the line is repainted only with an accepted
    // colour.
    requireColour(colour);
    borderColor_ = colour;
    surface()->updateLines();
}

void Line::setVisible(bool visible) {
    // Visibility is only a painting matter; the surface's line layer skips invisible lines.
    visible_ = visible;
    surface()->updateLines();
}

} // namespace levora::toolkit
