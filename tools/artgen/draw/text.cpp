// Text: the house font loaded once, glyph layout, ink boxes measured off any canvas, painting
// plain and bubbly lettering, and fitting either to a box.
#include "draw/text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "framework/registry.h"

#ifndef ARTGEN_FONT
#define ARTGEN_FONT "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
#endif

namespace artgen {

const char* houseFontFile() { return ARTGEN_FONT; }

namespace {

// One face for the whole run. cairo serialises its use of the FreeType face internally, so the
// workers can share it.
cairo_font_face_t* houseFont() {
    static cairo_font_face_t* face = [] {
        FT_Library lib;
        if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType failed to start");
        FT_Face ft;
        if (FT_New_Face(lib, houseFontFile(), 0, &ft))
            throw std::runtime_error(std::string("cannot load font ") + houseFontFile());
        return cairo_ft_font_face_create_for_ft_face(ft, 0);
    }();
    return face;
}

void source(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Sets the house font on `cr` at `size` em, unhinted, and returns the glyphs of `text` with the
// baseline starting at (0, 0), in the y-down space glyphs are laid out in, each glyph `tracking`
// further on than plain spacing puts it (one glyph per character for the Latin text we set).
std::vector<cairo_glyph_t> layout(cairo_t* cr, const std::string& text, double size, double tracking) {
    cairo_set_font_face(cr, houseFont());
    cairo_set_font_size(cr, size);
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
    for (int i = 0; i < count; ++i) out[i].x += tracking * i;
    return out;
}

struct InkBox {
    double x0, y0, x1, y1;
    TextSize size() const { return {x1 - x0, y1 - y0}; }
    // How far the layout moves to bring the box's centre to the origin.
    Vec toCentre() const { return {-(x0 + x1) / 2, -(y0 + y1) / 2}; }
};

// Runs `paint` on the canvas with the origin moved to `centre` and y turned down, the way glyphs
// are laid out.
template <class Paint>
void inLayoutSpace(Canvas& c, Vec centre, Paint&& paint) {
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        cairo_translate(cr, centre.x, centre.y);
        cairo_scale(cr, 1, -1);
        paint(cr);
    });
}

// The box of the path that `path` makes on `cr`, stroked `width` wide with round joins.
template <class Path>
InkBox strokeBox(cairo_t* cr, Path&& path, double width) {
    path();
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    InkBox b{};
    cairo_stroke_extents(cr, &b.x0, &b.y0, &b.x1, &b.y1);
    cairo_new_path(cr);
    return b;
}

// Runs `measure` on a context over an unbounded recording surface, whose y runs down as the
// glyphs' does, and returns what it found. Ink boxes are measured there and never on the canvas:
// cairo leaves glyphs that fall some ten em outside a bounded surface out of the paths it makes,
// so there a long line would measure short.
template <class Measure>
InkBox onUnboundedSurface(Measure&& measure) {
    cairo_surface_t* s = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* cr = cairo_create(s);
    const InkBox b = measure(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return b;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Plain lettering

namespace {

double outerStroke(const TextStyle& s) { return 2 * s.outline.width; }

// The ink box of the text, outline included, in the y-down layout space.
InkBox inkBox(const std::string& text, const TextStyle& style) {
    return onUnboundedSurface([&](cairo_t* cr) {
        const auto glyphs = layout(cr, text, style.size, style.tracking);
        return strokeBox(cr, [&] {
            cairo_new_path(cr);
            cairo_glyph_path(cr, glyphs.data(), int(glyphs.size()));
        }, outerStroke(style));
    });
}

}  // namespace

TextSize measureText(const std::string& text, const TextStyle& style) {
    return inkBox(text, style).size();
}

void drawText(Canvas& c, const std::string& text, Vec centre, const TextStyle& style) {
    inLayoutSpace(c, centre, [&](cairo_t* cr) {
        auto glyphs = layout(cr, text, style.size, style.tracking);
        const InkBox b = inkBox(text, style);
        const Vec to = b.toCentre();
        for (auto& g : glyphs) g.x += to.x, g.y += to.y;
        const double top = b.y0 + to.y, bottom = b.y1 + to.y;
        auto path = [&](std::size_t from, std::size_t n) {
            cairo_new_path(cr);
            cairo_glyph_path(cr, glyphs.data() + from, int(n));
        };
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Outline and rim are strokes under the fill, so they grow outward only.
        path(0, glyphs.size());
        source(cr, style.outline.colour);
        cairo_set_line_width(cr, outerStroke(style));
        cairo_stroke(cr);
        if (style.rim > 0) {
            path(0, glyphs.size());
            source(cr, style.rimColour);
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

// ---------------------------------------------------------------------------------------------
// Bubbly lettering

namespace {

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
std::vector<Letter> bubblyLetters(cairo_t* cr, const std::string& text, const BubblyStyle& style) {
    const std::vector<cairo_glyph_t> glyphs = layout(cr, text, style.size, style.tracking);
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    std::vector<Letter> out;
    int shown = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const cairo_glyph_t& g = glyphs[i];
        cairo_text_extents_t e;
        cairo_scaled_font_glyph_extents(font, &g, 1, &e);
        const bool blank = e.width <= 0 || (i < text.size() && text[i] == ' ');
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

// The ink box in the y-down layout space: the outlined word and its soft shadow.
InkBox bubblyBox(const std::string& text, const BubblyStyle& style) {
    const InkBox b = onUnboundedSurface([&](cairo_t* cr) {
        const std::vector<Letter> letters = bubblyLetters(cr, text, style);
        return strokeBox(cr, [&] { wordPath(cr, letters); }, 2 * outerWidth(style));
    });
    const double sx = style.shadowOffset.x, sy = -style.shadowOffset.y, soft = style.shadowSoftness;
    return {std::min(b.x0, b.x0 + sx - soft), std::min(b.y0, b.y0 + sy - soft),
            std::max(b.x1, b.x1 + sx + soft), std::max(b.y1, b.y1 + sy + soft)};
}

}  // namespace

BubblyStyle rainbowTitle(double size, double tracking) {
    BubblyStyle s;
    s.size = size;
    s.letters = {palette::red,  palette::orange, palette::yellow, palette::green,
                 palette::blue, palette::purple, palette::magenta};
    s.fatten = 5;
    s.rim = 7;
    s.outline = {palette::ink, 7};
    s.bounce = 4;
    s.tilt = 4;
    s.tracking = tracking;
    s.shadowOffset = {6, -9};
    s.shadowSoftness = 8;
    return s;
}

TextSize measureBubbly(const std::string& text, const BubblyStyle& style) {
    return bubblyBox(text, style).size();
}

void drawBubbly(Canvas& c, const std::string& text, Vec centre, const BubblyStyle& style) {
    inLayoutSpace(c, centre, [&](cairo_t* cr) {
        std::vector<Letter> letters = bubblyLetters(cr, text, style);
        const Vec to = bubblyBox(text, style).toCentre();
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

// ---------------------------------------------------------------------------------------------
// Fitting

double largestSize(double largest, const std::function<bool(double)>& fits) {
    if (fits(largest)) return largest;
    double lo = 4, hi = largest;
    for (int i = 0; i < 30; ++i) {
        const double mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return std::floor(lo);
}

namespace {

template <class Style, class Measure>
Style fittedBy(Measure&& measure, const std::string& text, Style style, double maxWidth, double maxHeight) {
    style.size = largestSize(style.size, [&](double size) {
        Style s = style;
        s.size = size;
        const TextSize t = measure(text, s);
        return t.width <= maxWidth && t.height <= maxHeight;
    });
    return style;
}

}  // namespace

TextStyle fitted(const std::string& text, TextStyle style, double maxWidth, double maxHeight) {
    return fittedBy(measureText, text, std::move(style), maxWidth, maxHeight);
}

BubblyStyle fitted(const std::string& text, BubblyStyle style, double maxWidth, double maxHeight) {
    return fittedBy(measureBubbly, text, std::move(style), maxWidth, maxHeight);
}

}  // namespace artgen
