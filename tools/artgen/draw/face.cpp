// Eyes, cheeks and mouths in the house style.
#include "draw/face.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// Paints facial features straight onto the canvas, with shapes measured as fractions of the
// radius, width or height passed in. Eyes and open mouths are layered the same way: a base fill,
// details clipped to the base shape, then the outline last so it covers the cut edges. Cheeks are
// a bare gradient and smiles a single stroke. singingMouth picks a mouth shape and hands its open
// and half-open cases to openMouth. No state is kept between calls.
void eye(Canvas& c, Vec at, double r, EyeState state, Vec look, const EyeStyle& style) {
    const Ink& ink = style.ink;
    if (state == EyeState::Closed) {
        // A happy closed eye: an arch, thicker than the outline so it reads when small.
        stroke(c, curve({{at.x - r * 0.85, at.y - r * 0.1}, {at.x, at.y + r * 0.45},
                         {at.x + r * 0.85, at.y - r * 0.1}}),
               ink.colour, std::max(ink.width * 1.3, r * 0.22));
        return;
    }
    const Shape white = style.sclera ? ellipse(at, r * 0.9, r) : circle(at, r);
    auto drawIris = [&] {
        if (style.sclera) {
            const double ir = r * 0.62;
            const Vec ic{at.x + look.x * r * 0.25, at.y + look.y * r * 0.25 - r * 0.05};
            fill(c, circle(ic, ir), style.iris);
            fill(c, circle({ic.x + ir * 0.3, ic.y + ir * 0.35}, ir * 0.42), palette::white);
            fill(c, circle({ic.x - ir * 0.35, ic.y - ir * 0.4}, ir * 0.17), palette::white);
        } else {
            fill(c, circle(at, r), style.iris);
            fill(c, circle({at.x + r * 0.3, at.y + r * 0.35}, r * 0.4), palette::white);
            fill(c, circle({at.x - r * 0.35, at.y - r * 0.4}, r * 0.16), palette::white);
        }
    };
    if (style.sclera) fill(c, white, palette::white);
    // The clip matters when the look is diagonal: look {1, -1} moves the iris by 0.25 r and -0.3
    // r, about 0.39 r in all, so its 0.62 r radius reaches past the edge of the white.
    clipped(c, white, drawIris);
    if (state == EyeState::Half) {
        // The lid covers the upper half; its lower edge is the line that reads as "sleepy".
        const Shape lid = roundRect(at.x - r * 1.2, at.y + r * 0.02, r * 2.4, r * 1.3, 0);
        clipped(c, white, [&] { fill(c, lid, style.lid); });
        stroke(c, curve({{at.x - r * 0.9, at.y}, {at.x + r * 0.9, at.y}}), ink.colour, ink.width);
    }
    outline(c, white, ink);
}

// A radial gradient on the unit circle is stretched into an ellipse by the scale, so the fade
// follows both radii. Alpha runs from 0.75 through 0.6 to 0 at the rim. Both radii must be
// non-zero, since cairo rejects a scale it cannot invert.
void cheek(Canvas& c, Vec at, double rx, double ry, Colour colour) {
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        cairo_translate(cr, at.x, at.y);
        cairo_scale(cr, rx, ry);
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0.75 * colour.a);
        cairo_pattern_add_color_stop_rgba(p, 0.6, colour.r, colour.g, colour.b, 0.6 * colour.a);
        cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
}

void smile(Canvas& c, Vec at, double width, double depth, const Ink& ink) {
    const double h = width / 2;
    stroke(c, curve({{at.x - h, at.y + depth * 0.5}, {at.x, at.y - depth * 0.5},
                     {at.x + h, at.y + depth * 0.5}}),
           ink.colour, ink.width);
}

void openMouth(Canvas& c, Vec at, double width, double height, const Ink& ink) {
    // The tongue's centre sits just above the bottom of the mouth, so the clip cuts off its lower
    // part and leaves a mound about 0.47 of the height tall.
    const double w = width / 2, top = at.y + height / 2, bottom = at.y - height / 2;
    const Shape mouth = blob({{at.x - w, top}, {at.x, top + height * 0.06}, {at.x + w, top},
                              {at.x + w * 0.7, at.y - height * 0.2}, {at.x, bottom},
                              {at.x - w * 0.7, at.y - height * 0.2}},
                             0.8);
    fill(c, mouth, palette::mouthInside);
    clipped(c, mouth, [&] {
        fill(c, ellipse({at.x + w * 0.1, bottom + height * 0.05}, w * 0.62, height * 0.42),
             palette::tongue);
    });
    outline(c, mouth, ink);
}

void singingMouth(Canvas& c, Vec at, double width, double height, MouthShape shape, const Ink& ink) {
    const double top = at.y + height / 2;
    switch (shape) {
    case MouthShape::Closed: return;
    case MouthShape::Open: return openMouth(c, at, width, height, ink);
    // Centring at 0.27 of the height below the top, with 0.54 of the height, keeps the upper lip
    // where the open mouth has it, so only the lower lip seems to move.
    case MouthShape::Half: return openMouth(c, {at.x, top - height * 0.27}, width * 0.92, height * 0.54, ink);
    case MouthShape::Round: {
        // An "oo": a tall round opening with the tongue low in it, the lips pursed round it.
        const double rx = std::max(width * 0.24, height * 0.32), ry = height * 0.44;
        // For a 100 x 60 box, rx is max(24, 19.2) = 24 and ry is 26.4, so the opening starts 6
        // below the box's top.
        const Vec o{at.x, top - height * 0.1 - ry};
        const Shape mouth = ellipse(o, rx, ry);
        fill(c, mouth, palette::mouthInside);
        clipped(c, mouth, [&] { fill(c, ellipse({o.x, o.y - ry * 0.78}, rx * 0.8, ry * 0.45), palette::tongue); });
        outline(c, mouth, ink);
        return;
    }
    }
}

}  // namespace artgen
