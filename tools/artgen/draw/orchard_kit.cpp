// Foliage and cloud outlines, soft shadows and bubbly lettering on cairo.
#include "draw/orchard_kit.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

#ifndef ARTGEN_FONT
#define ARTGEN_FONT "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
#endif

namespace artgen {

namespace {

double length(Vec v) { return std::hypot(v.x, v.y); }

double signedArea(const std::vector<Vec>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

// The closed curve blob() draws through `controls` (Catmull-Rom as cubic Beziers), as a dense
// polyline.
std::vector<Vec> densePolyline(const std::vector<Vec>& p) {
    const std::size_t n = p.size();
    std::vector<Vec> out;
    const double k = 1.0 / 6.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
        const Vec c1 = p1 + (p2 - p0) * k, c2 = p2 - (p3 - p1) * k;
        const int steps = 48;
        for (int s = 0; s < steps; ++s) {
            const double t = double(s) / steps, u = 1 - t;
            out.push_back(p1 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) +
                          p2 * (t * t * t));
        }
    }
    return out;
}

void source(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

}  // namespace

std::vector<Vec> ringAlong(const std::vector<Vec>& controls, double spacing, Rng& rng,
                           double jitter) {
    if (controls.size() < 3) throw std::invalid_argument("a ring needs three control points");
    const std::vector<Vec> line = densePolyline(controls);
    std::vector<double> at(line.size() + 1, 0.0);
    for (std::size_t i = 0; i < line.size(); ++i)
        at[i + 1] = at[i] + length(line[(i + 1) % line.size()] - line[i]);
    const double total = at.back();
    const int n = std::max(5, int(std::lround(total / spacing)));
    std::vector<double> steps(n);
    double sum = 0;
    for (double& s : steps) sum += (s = 1 + jitter * rng.signedUnit());
    std::vector<Vec> ring;
    double walked = 0;
    std::size_t seg = 0;
    for (int i = 0; i < n; ++i) {
        while (seg + 1 < at.size() - 1 && at[seg + 1] < walked) ++seg;
        const double t = (walked - at[seg]) / std::max(1e-9, at[seg + 1] - at[seg]);
        const Vec a = line[seg], b = line[(seg + 1) % line.size()];
        ring.push_back(a + (b - a) * t);
        walked += steps[i] / sum * total;
    }
    if (signedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    return ring;
}

Shape scallop(std::vector<Vec> ring, double bulge) {
    if (signedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    return [ring = std::move(ring), bulge](cairo_t* cr) {
        const std::size_t n = ring.size();
        if (n < 3) return;
        cairo_new_sub_path(cr);
        for (std::size_t i = 0; i < n; ++i) {
            const Vec a = ring[i], b = ring[(i + 1) % n], d = b - a;
            const double l = length(d);
            if (l < 1e-6) continue;
            // The circle through a, b and the point `h` out from the edge's middle; counter-
            // clockwise, the outside is on the right of each edge.
            const double h = bulge * l, r = (l * l / 4 + h * h) / (2 * h);
            const Vec out{d.y / l, -d.x / l};
            const Vec centre = (a + b) * 0.5 + out * (h - r);
            cairo_arc(cr, centre.x, centre.y, r, std::atan2(a.y - centre.y, a.x - centre.x),
                      std::atan2(b.y - centre.y, b.x - centre.x));
        }
        cairo_close_path(cr);
    };
}

Shape foliage(const std::vector<Vec>& controls, double lobe, Rng& rng, double bulge) {
    return scallop(ringAlong(controls, lobe, rng), bulge);
}

void leafMarks(Canvas& c, const Shape& region, Rng& rng, int count, double size, Colour colour,
               double width) {
    cairo_t* cr = c.cr();
    const Box box = extents(c, region);
    clipped(c, region, [&] {
        for (int i = 0; i < count; ++i) {
            const double x = rng.uniform(box.x0, box.x1), y = rng.uniform(box.y0, box.y1);
            const double s = size * rng.uniform(0.7, 1.25);
            // Only marks well inside the outline, so none crosses it.
            if (!cairo_in_clip(cr, x - s * 0.7, y) || !cairo_in_clip(cr, x + s * 0.7, y) ||
                !cairo_in_clip(cr, x, y - s * 0.5) || !cairo_in_clip(cr, x, y + s * 0.5))
                continue;
            const double lean = rng.uniform(-0.25, 0.25) * s;
            stroke(c, curve({{x - s / 2, y + s * 0.12 + lean * 0.3}, {x, y - s * 0.16},
                             {x + s / 2, y + s * 0.12 - lean * 0.3}}),
                   colour, width);
        }
    });
}

void edgeBand(Canvas& c, const Shape& s, Vec shift, Colour colour) {
    cairo_t* cr = c.cr();
    clipped(c, s, [&] {
        cairo_new_path(cr);
        s(cr);
        translated(s, shift)(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        source(cr, colour);
        cairo_fill(cr);
    });
}

void softShadow(Canvas& c, const Shape& s, Vec offset, Colour colour, double softness) {
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        cairo_push_group(cr);
        const Shape moved = translated(s, offset);
        const int rings = 6;
        for (int k = rings; k >= 1; --k) {
            cairo_new_path(cr);
            moved(cr);
            cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 1.0 / rings);
            cairo_set_line_width(cr, 2 * softness * k / rings);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        moved(cr);
        // The core sits at about half the full shadow where the rings begin.
        cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 0.5);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, std::min(1.0, colour.a * 1.4));
    });
}

void enterScreen(Canvas& c, Vec centre) { enterScreen(c, centre, {0.5, 0.5}); }

void enterScreen(Canvas& c, Vec at, Vec anchor) {
    cairo_translate(c.cr(), -(at.x - anchor.x * c.width()), -(at.y - anchor.y * c.height()));
}

// ---------------------------------------------------------------------------------------------
// Bubbly lettering

namespace {

cairo_font_face_t* letteringFont() {
    static cairo_font_face_t* face = [] {
        FT_Library lib;
        if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType failed to start");
        FT_Face ft;
        if (FT_New_Face(lib, ARTGEN_FONT, 0, &ft))
            throw std::runtime_error(std::string("cannot load font ") + ARTGEN_FONT);
        return cairo_ft_font_face_create_for_ft_face(ft, 0);
    }();
    return face;
}

// One letter of the word: its glyph, where it bounces to, how it leans and its colour.
struct Letter {
    cairo_glyph_t glyph;
    Vec pivot;      // centre of the glyph's box, y down
    double lift;    // y down: negative lifts
    double degrees;
    Colour fill;
    bool blank;
};

// Lays the word out (baseline at y = 0, y down) with every letter's bounce, lean and colour.
std::vector<Letter> layOut(cairo_t* cr, const std::string& text, const BubblyStyle& style) {
    cairo_set_font_face(cr, letteringFont());
    cairo_set_font_size(cr, style.size);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, opts);
    cairo_font_options_destroy(opts);
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(font, 0, 0, text.data(), int(text.size()), &glyphs,
                                         &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot lay out '" + text + "'");
    std::vector<Letter> out;
    int shown = 0;
    for (int i = 0; i < count; ++i) {
        cairo_glyph_t g = glyphs[i];
        g.x += style.tracking * i;
        cairo_text_extents_t e;
        cairo_scaled_font_glyph_extents(font, &g, 1, &e);
        const bool blank = e.width <= 0 || (i < int(text.size()) && text[i] == ' ');
        const double side = shown % 2 ? 1 : -1;
        Letter l{g,
                 {g.x + e.x_bearing + e.width / 2, g.y + e.y_bearing + e.height / 2},
                 side * style.bounce,
                 -side * style.tilt,
                 style.letters.empty() ? palette::red : style.letters[shown % style.letters.size()],
                 blank};
        out.push_back(l);
        if (!blank) ++shown;
    }
    cairo_glyph_free(glyphs);
    return out;
}

void letterPath(cairo_t* cr, const Letter& l, Vec shift) {
    if (l.blank) return;
    cairo_save(cr);
    cairo_translate(cr, l.pivot.x + shift.x, l.pivot.y + l.lift + shift.y);
    cairo_rotate(cr, l.degrees * M_PI / 180);
    cairo_translate(cr, -l.pivot.x, -l.pivot.y);
    cairo_glyph_path(cr, &l.glyph, 1);
    cairo_restore(cr);
}

void wordPath(cairo_t* cr, const std::vector<Letter>& letters, Vec shift = {0, 0}) {
    cairo_new_path(cr);
    for (const Letter& l : letters) letterPath(cr, l, shift);
}

double outerWidth(const BubblyStyle& s) { return s.fatten + s.rim + s.outline.width; }

struct Bounds {
    double x0, y0, x1, y1;
};

// The ink box in the y-down layout space: the outlined word and its soft shadow.
Bounds bounds(cairo_t* cr, const std::vector<Letter>& letters, const BubblyStyle& style) {
    wordPath(cr, letters);
    cairo_set_line_width(cr, 2 * outerWidth(style));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Bounds b{};
    cairo_stroke_extents(cr, &b.x0, &b.y0, &b.x1, &b.y1);
    cairo_new_path(cr);
    const double sx = style.shadowOffset.x, sy = -style.shadowOffset.y, soft = style.shadowSoftness;
    return {std::min(b.x0, b.x0 + sx - soft), std::min(b.y0, b.y0 + sy - soft),
            std::max(b.x1, b.x1 + sx + soft), std::max(b.y1, b.y1 + sy + soft)};
}

}  // namespace

BubblySize measureBubbly(const std::string& text, const BubblyStyle& style) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    const Bounds b = bounds(cr, layOut(cr, text, style), style);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return {b.x1 - b.x0, b.y1 - b.y0};
}

void drawBubbly(Canvas& c, const std::string& text, Vec centre, const BubblyStyle& style) {
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        cairo_translate(cr, centre.x, centre.y);
        cairo_scale(cr, 1, -1);  // glyphs are laid out y-down
        std::vector<Letter> letters = layOut(cr, text, style);
        const Bounds b = bounds(cr, letters, style);
        const Vec to{-(b.x0 + b.x1) / 2, -(b.y0 + b.y1) / 2};
        for (Letter& l : letters) {
            l.glyph.x += to.x, l.glyph.y += to.y;
            l.pivot = l.pivot + to;
        }
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        const double outer = outerWidth(style);

        // The soft shadow of the whole sticker.
        cairo_push_group(cr);
        const Vec drop{style.shadowOffset.x, -style.shadowOffset.y};
        const int rings = 6;
        for (int k = rings; k >= 0; --k) {
            wordPath(cr, letters, drop);
            cairo_set_source_rgba(cr, style.shadow.r, style.shadow.g, style.shadow.b,
                                  k == 0 ? 1.0 : 1.0 / rings);
            cairo_set_line_width(cr, 2 * (outer + style.shadowSoftness * k / rings));
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
        }
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, style.shadow.a);

        // Outline, then the white rim: strokes under the letters, so they grow outward.
        wordPath(cr, letters);
        source(cr, style.outline.colour);
        cairo_set_line_width(cr, 2 * outer);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        wordPath(cr, letters);
        source(cr, style.rimColour);
        cairo_set_line_width(cr, 2 * (style.fatten + style.rim));
        cairo_stroke_preserve(cr);
        cairo_fill(cr);

        // Each letter fattened in its colour, lighter toward its top, with a shine along its
        // upper-left edges.
        for (const Letter& l : letters) {
            if (l.blank) continue;
            cairo_new_path(cr);
            letterPath(cr, l, {0, 0});
            double x0, y0, x1, y1;
            cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
            const Colour light = highlightOf(l.fill, 1.0), deep = shadowOf(l.fill, 0.7);
            cairo_pattern_t* p =
                cairo_pattern_create_linear(0, y0 - style.fatten, 0, y1 + style.fatten);
            cairo_pattern_add_color_stop_rgba(p, 0.0, light.r, light.g, light.b, 1);
            cairo_pattern_add_color_stop_rgba(p, 0.45, l.fill.r, l.fill.g, l.fill.b, 1);
            cairo_pattern_add_color_stop_rgba(p, 1.0, deep.r, deep.g, deep.b, 1);
            cairo_set_source(cr, p);
            cairo_set_line_width(cr, 2 * style.fatten);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
            cairo_pattern_destroy(p);

            const double shine = style.size * 0.035;
            withSaved(cr, [&] {
                cairo_new_path(cr);
                letterPath(cr, l, {0, 0});
                cairo_clip(cr);
                cairo_new_path(cr);
                letterPath(cr, l, {0, 0});
                letterPath(cr, l, {shine * 0.3, shine});
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
                cairo_fill(cr);
            });
        }
    });
}

}  // namespace artgen
