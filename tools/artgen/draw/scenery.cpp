// Backdrop helpers on cairo: gradients, glows, rays, hills and grass.
#include "draw/scenery.h"

#include <cmath>

#include "draw/paint.h"

namespace artgen {

// Stops arrive in canvas pixels and cairo wants offsets from 0 to 1, so each y is divided by the
// height: y 768 on a canvas 1536 tall becomes 0.5. Beyond the outermost stops cairo holds their
// colours.
void verticalGradient(Canvas& c, const std::vector<std::pair<double, Colour>>& stops) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, c.height());
    for (const auto& [y, k] : stops)
        cairo_pattern_add_color_stop_rgba(p, y / c.height(), k.r, k.g, k.b, k.a);
    withSaved(cr, [&] {
        cairo_set_source(cr, p);
        cairo_paint(cr);
    });
    cairo_pattern_destroy(p);
}

// Paints the whole canvas, but past `radius` the last stop's zero alpha holds, so nothing shows
// there. That stop keeps the colour's own rgb, so the glow loses opacity without shifting hue.
void glow(Canvas& c, Vec at, double radius, Colour k) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_radial(at.x, at.y, 0, at.x, at.y, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, k.r, k.g, k.b, k.a);
    cairo_pattern_add_color_stop_rgba(p, 0.45, k.r, k.g, k.b, k.a * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, k.r, k.g, k.b, 0);
    withSaved(cr, [&] {
        cairo_set_source(cr, p);
        cairo_paint(cr);
    });
    cairo_pattern_destroy(p);
}

// Each ray fills half a step, so 12 rays give 15 degrees of ray and 15 of gap. The gradient starts
// at 5% of the radius: for 500 it is clear up to 25, strongest at 120 and clear again at 500.
void sunburst(Canvas& c, Vec at, double radius, int rays, Colour k, double turn) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_radial(at.x, at.y, radius * 0.05, at.x, at.y, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, k.r, k.g, k.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.2, k.r, k.g, k.b, k.a);
    cairo_pattern_add_color_stop_rgba(p, 1, k.r, k.g, k.b, 0);
    withSaved(cr, [&] {
        cairo_new_path(cr);
        const double step = 2 * M_PI / rays, t0 = turn * M_PI / 180;
        for (int i = 0; i < rays; ++i) {
            const double a = t0 + i * step;
            cairo_move_to(cr, at.x, at.y);
            cairo_arc(cr, at.x, at.y, radius, a, a + step * 0.5);
            cairo_close_path(cr);
        }
        cairo_set_source(cr, p);
        cairo_fill(cr);
    });
    cairo_pattern_destroy(p);
}

Shape hill(const Canvas& c, std::vector<Vec> crest) {
    const double w = c.width();
    return [crest = std::move(crest), w](cairo_t* cr) {
        if (crest.size() < 2) return;
        std::vector<Vec> p;
        const Vec first = crest.front(), last = crest.back();
        // Level run-outs 30% of the width long, about 614 pixels on a 2048 canvas, carry the ridge
        // past its end points.
        p.push_back({first.x - w * 0.3, first.y});
        p.insert(p.end(), crest.begin(), crest.end());
        p.push_back({last.x + w * 0.3, last.y});
        cairo_new_sub_path(cr);
        // Starting 10 below the canvas keeps the bottom edge out of sight. The current point left
        // here makes splineThrough() draw the side up to the ridge.
        cairo_move_to(cr, p.front().x, -10);
        splineThrough(cr, p);
        cairo_line_to(cr, p.back().x, -10);
        cairo_close_path(cr);
    };
}

void grassTufts(Canvas& c, Rng& rng, const Shape& region, double y0, double y1, int count,
                Colour colour, double bladeLength) {
    cairo_t* cr = c.cr();
    clipped(c, region, [&] {
        for (int i = 0; i < count; ++i) {
            const double x = rng.uniform(0, c.width());
            const double y = rng.uniform(y0, y1);
            // Farther (higher) tufts are smaller.
            const double depth = (y - y0) / std::max(1.0, y1 - y0);
            const double len = bladeLength * (1.0 - 0.55 * depth) * rng.uniform(0.75, 1.15);
            // Only the foot is tested, so `count` is the number of tries, not of tufts. A blade
            // whose foot is inside is still cut where it crosses the region's edge.
            if (cairo_in_clip(cr, x, y) == 0) continue;
            const int blades = 3;
            for (int b = 0; b < blades; ++b) {
                // Radians from upright: the three blades lean about -0.45, 0 and 0.45 before the
                // jitter.
                const double lean = (b - 1) * 0.45 + rng.uniform(-0.12, 0.12);
                const Vec base{x + (b - 1) * len * 0.16, y};
                const Vec tip{base.x + std::sin(lean) * len, base.y + std::cos(lean) * len};
                const Vec mid{(base.x + tip.x) / 2 + lean * len * 0.08, (base.y + tip.y) / 2};
                stroke(c, curve({base, mid, tip}), colour, std::max(2.0, len * 0.16));
            }
        }
    });
}

}  // namespace artgen
