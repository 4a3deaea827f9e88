// Text: loading the house font once, laying out glyphs and painting outlined lettering.
#include "draw/text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "framework/registry.h"

#ifndef ARTGEN_FONT
#define ARTGEN_FONT "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
#endif

namespace artgen {

namespace {

// One face for the whole run. cairo serialises its use of the FreeType face internally, so the
// workers can share it.
cairo_font_face_t* houseFont() {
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

// Appends the glyph outlines of `text`, baseline starting at (0, 0), in a y-down space, and
// returns the glyph count (one per character for the Latin text we set).
std::vector<cairo_glyph_t> layout(cairo_t* cr, const std::string& text, const TextStyle& style) {
    cairo_set_font_face(cr, houseFont());
    cairo_set_font_size(cr, style.size);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, opts);
    cairo_font_options_destroy(opts);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, text.data(),
                                         int(text.size()), &glyphs, &count, nullptr, nullptr,
                                         nullptr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot lay out '" + text + "'");
    std::vector<cairo_glyph_t> out(glyphs, glyphs + count);
    cairo_glyph_free(glyphs);
    for (int i = 0; i < count; ++i) out[i].x += style.tracking * i;
    return out;
}

double outerStroke(const TextStyle& s) { return 2 * s.outline.width; }

struct InkBox {
    double x0, y0, x1, y1;
};

InkBox inkBox(cairo_t* cr, const std::vector<cairo_glyph_t>& glyphs, const TextStyle& style) {
    cairo_new_path(cr);
    cairo_glyph_path(cr, glyphs.data(), int(glyphs.size()));
    cairo_set_line_width(cr, outerStroke(style));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    InkBox b{};
    cairo_stroke_extents(cr, &b.x0, &b.y0, &b.x1, &b.y1);
    cairo_new_path(cr);
    return b;
}

}  // namespace

// The ink box of a line, laid out as drawText lays it out (y-down glyphs under a y-up canvas), on an
// unbounded recording surface: a small or clipped surface makes cairo drop the glyphs that fall
// outside it, so long lines would measure short.
InkBox unboundedInkBox(const std::string& text, const TextStyle& style) {
    cairo_surface_t* s = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, 1, -1);
    const auto glyphs = layout(cr, text, style);
    const InkBox b = inkBox(cr, glyphs, style);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return b;
}

TextSize measureText(const std::string& text, const TextStyle& style) {
    const InkBox b = unboundedInkBox(text, style);
    return {b.x1 - b.x0, b.y1 - b.y0};
}

void drawText(Canvas& c, const std::string& text, Vec centre, const TextStyle& style) {
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        cairo_translate(cr, centre.x, centre.y);
        cairo_scale(cr, 1, -1);  // glyphs are laid out y-down
        auto glyphs = layout(cr, text, style);
        const InkBox b = unboundedInkBox(text, style);
        const double dx = -(b.x0 + b.x1) / 2, dy = -(b.y0 + b.y1) / 2;
        for (auto& g : glyphs) g.x += dx, g.y += dy;
        const double top = b.y0 + dy, bottom = b.y1 + dy;
        auto path = [&](std::size_t from, std::size_t n) {
            cairo_new_path(cr);
            cairo_glyph_path(cr, glyphs.data() + from, int(n));
        };
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Outline and rim are strokes under the fill, so they grow outward only.
        path(0, glyphs.size());
        cairo_set_source_rgba(cr, style.outline.colour.r, style.outline.colour.g,
                              style.outline.colour.b, style.outline.colour.a);
        cairo_set_line_width(cr, outerStroke(style));
        cairo_stroke(cr);
        if (style.rim > 0) {
            path(0, glyphs.size());
            const Colour& k = style.rimColour;
            cairo_set_source_rgba(cr, k.r, k.g, k.b, k.a);
            cairo_set_line_width(cr, 2 * style.rim);
            cairo_stroke(cr);
        }
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const Colour base =
                style.letters.empty() ? style.fill : style.letters[i % style.letters.size()];
            const Colour light = highlightOf(base, style.lighterTop / 0.45);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
            cairo_pattern_add_color_stop_rgba(p, 0.15, light.r, light.g, light.b, light.a);
            cairo_pattern_add_color_stop_rgba(p, 0.65, base.r, base.g, base.b, base.a);
            path(i, 1);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
    });
}

void textPicture(Registry& r, const std::string& path, const std::string& text,
                 const TextStyle& style, double pad) {
    const TextSize size = measureText(text, style);
    const int w = int(std::ceil(size.width + 2 * pad)), h = int(std::ceil(size.height + 2 * pad));
    r.picture(path, w, h, [=](Canvas& c) { drawText(c, text, {w / 2.0, h / 2.0}, style); });
}

std::vector<Colour> wordColours(const std::string& text, Colour fill, const std::string& word,
                                Colour wordFill) {
    std::vector<Colour> out(text.size(), fill);
    auto lower = [](std::string s) {
        for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    };
    const std::string t = lower(text), w = lower(word);
    if (w.empty()) return out;
    for (std::size_t at = t.find(w); at != std::string::npos; at = t.find(w, at + w.size()))
        std::fill(out.begin() + at, out.begin() + at + w.size(), wordFill);
    return out;
}

}  // namespace artgen
