// House-style painting on cairo: fills, gradients, outlines, shadow crescents and glints.
#include "draw/paint.h"

#include <cmath>

namespace artgen {

namespace {

void source(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

Vec unit(Vec v) {
    const double l = std::hypot(v.x, v.y);
    return l > 0 ? v * (1 / l) : Vec{0, 1};
}

}  // namespace

Box extents(Canvas& c, const Shape& s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    s(cr);
    Box b{};
    cairo_fill_extents(cr, &b.x0, &b.y0, &b.x1, &b.y1);
    cairo_new_path(cr);
    if (b.y0 > b.y1) std::swap(b.y0, b.y1);
    return b;
}

void fill(Canvas& c, const Shape& s, Colour colour) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    s(cr);
    source(cr, colour);
    cairo_fill(cr);
}

void fillGradient(Canvas& c, const Shape& s, Vec from, Colour a, Vec to, Colour b) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
    cairo_new_path(cr);
    s(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void outline(Canvas& c, const Shape& s, const Ink& ink) {
    if (ink.width <= 0) return;
    stroke(c, s, ink.colour, ink.width);
}

void stroke(Canvas& c, const Shape& s, Colour colour, double width) {
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        cairo_new_path(cr);
        s(cr);
        source(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    });
}

void clipped(Canvas& c, const Shape& s, const std::function<void()>& draw) {
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        cairo_new_path(cr);
        s(cr);
        cairo_clip(cr);
        draw();
    });
}

namespace {

// Paints the side of `s` away from the light, `depth` deep, in `colour` with the operator `op`.
void crescent(Canvas& c, const Shape& s, double depth, Vec light, Colour colour, cairo_operator_t op) {
    if (depth <= 0) return;
    cairo_t* cr = c.cr();
    const Vec shift = unit(light) * depth;
    clipped(c, s, [&] {
        // Inside the clip, the even-odd union of the shape and its copy moved toward the light is
        // exactly the part of the shape the moved copy no longer covers: the side away from it.
        cairo_new_path(cr);
        s(cr);
        translated(s, shift)(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_operator(cr, op);
        source(cr, colour);
        cairo_fill(cr);
    });
}

}  // namespace

void shadeCrescent(Canvas& c, const Shape& s, double depth, Vec light, Colour tint) {
    crescent(c, s, depth, light, tint, CAIRO_OPERATOR_MULTIPLY);
}

void toon(Canvas& c, const Shape& s, const Toon& look) {
    const Box box = extents(c, s);
    const double size = std::min(box.width(), box.height());
    fill(c, s, look.fill);
    if (look.inside) clipped(c, s, [&] { look.inside(c); });
    // The tint is what shadowOf() multiplies a colour by.
    const Colour tint{0.78, 0.74, 0.86, 1};
    if (cairo_surface_get_type(c.surface()) != CAIRO_SURFACE_TYPE_IMAGE && !look.inside) {
        // A vector picture (SVG) has no multiply; on the shape's flat fill the product is a plain
        // colour, painted over it.
        const Colour shade{look.fill.r * tint.r, look.fill.g * tint.g, look.fill.b * tint.b, look.fill.a};
        crescent(c, s, look.shadowDepth * size, look.light, shade, CAIRO_OPERATOR_OVER);
    } else {
        shadeCrescent(c, s, look.shadowDepth * size, look.light, tint);
    }
    if (look.hasGlint) {
        const Vec l = unit(look.light);
        const Vec at{box.centre().x + l.x * box.width() * 0.27, box.centre().y + l.y * box.height() * 0.27};
        const double angle = std::atan2(l.y, l.x) * 180 / M_PI;
        clipped(c, s, [&] {
            // Long side across the light direction.
            fill(c, ellipse(at, size * 0.06, size * 0.12, 180 - angle), Colour{1, 1, 1, 0.55});
        });
    }
    outline(c, s, look.ink);
}

}  // namespace artgen
