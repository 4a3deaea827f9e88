// Painting shapes in the house style: flat bright fills, a soft shadow crescent away from the
// light, a small highlight toward it, and an even dark outline of about 7 px.
#pragma once

#include <functional>

#include "draw/color.h"
#include "draw/shapes.h"

namespace artgen {

struct Ink {
    Colour colour = palette::ink;
    double width = 7;
};

// How `toon` paints one shape. Chain the setters: Toon(palette::white).shadow(0.2).noGlint().
struct Toon {
    Colour fill;
    double shadowDepth = 0.14;  // shadow crescent depth, fraction of the shape's smaller extent
    bool hasGlint = true;       // small white highlight toward the light
    Vec light{-0.6, 0.8};       // direction toward the light: up and to the left
    Ink ink{};                  // outline; width 0 draws none
    std::function<void(Canvas&)> inside;  // drawn clipped to the shape before shading (spots...)

    explicit Toon(Colour c) : fill(c) {}
    Toon& shadow(double depth) { shadowDepth = depth; return *this; }
    Toon& noGlint() { hasGlint = false; return *this; }
    Toon& lightFrom(Vec d) { light = d; return *this; }
    Toon& outline(Ink i) { ink = i; return *this; }
    Toon& noOutline() { ink.width = 0; return *this; }
    Toon& with(std::function<void(Canvas&)> f) { inside = std::move(f); return *this; }
};

// Fill, inner details, shading, highlight and outline, in that order.
void toon(Canvas& c, const Shape& s, const Toon& look);

void fill(Canvas& c, const Shape& s, Colour colour);
// Fill with a linear gradient from `a` at point `from` to `b` at point `to`.
void fillGradient(Canvas& c, const Shape& s, Vec from, Colour a, Vec to, Colour b);
// Outline a closed shape with the even ink line.
void outline(Canvas& c, const Shape& s, const Ink& ink = {});
// Stroke an open or closed path with round caps and joins.
void stroke(Canvas& c, const Shape& s, Colour colour, double width);
// Run `draw` clipped to the shape.
void clipped(Canvas& c, const Shape& s, const std::function<void()>& draw);
// Darken the part of the shape that faces away from `light` (multiplied, so details drawn inside
// the shape are shaded with it).
void shadeCrescent(Canvas& c, const Shape& s, double depthPx, Vec light, Colour tint);

// Bounding box of a shape in the canvas's user space.
struct Box {
    double x0, y0, x1, y1;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    Vec centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};
Box extents(Canvas& c, const Shape& s);

}  // namespace artgen
