// A picture being drawn: a cairo image surface (premultiplied ARGB32) with y-up coordinates.
//
// Canvas coordinates match the game's design space: one unit is one pixel, origin at the
// bottom-left corner, y up, so positions and anchors from the scene layouts carry over unchanged.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace artgen {

struct Vec {
    double x = 0, y = 0;
    constexpr Vec operator+(Vec o) const { return {x + o.x, y + o.y}; }
    constexpr Vec operator-(Vec o) const { return {x - o.x, y - o.y}; }
    constexpr Vec operator*(double s) const { return {x * s, y * s}; }
};

// A point rotated by `degrees` about `centre`; positive turns clockwise on screen, as in the game.
Vec rotatedClockwise(Vec p, Vec centre, double degrees);

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // A canvas holding a decoded PNG; throws std::runtime_error if the bytes are no PNG.
    static std::unique_ptr<Canvas> fromPng(const std::vector<std::uint8_t>& png);

    // The picture as PNG bytes.
    std::vector<std::uint8_t> png() const;
    // The same drawing as an SVG document of width x height points instead of pixels (cairo's SVG
    // surface): `draw` paints on a canvas with the usual y-up coordinates.
    static std::vector<std::uint8_t> svg(int width, int height, const std::function<void(Canvas&)>& draw);
    // Straight (not premultiplied) alpha 0..255 of the pixel whose bottom-left corner is (x, y).
    int alphaAt(int x, int y) const;

private:
    explicit Canvas(cairo_surface_t* adopted);
    Canvas(cairo_surface_t* adopted, int width, int height);
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Draws `picture` the way the game places a sprite: its anchor point (fraction of its size) at
// `position`, scaled about the anchor, then turned clockwise by `degrees` about it.
void placePicture(Canvas& target, const Canvas& picture, Vec position, Vec anchor = {0.5, 0.5},
                  Vec scale = {1, 1}, double degrees = 0);

// Runs `draw` with the cairo state saved and restored around it.
template <class F>
void withSaved(cairo_t* cr, F&& draw) {
    cairo_save(cr);
    draw();
    cairo_restore(cr);
}

}  // namespace artgen
