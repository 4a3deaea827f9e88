// Where a scene shows a picture, as its art needs it: the row of the scene's description (the path,
// position, anchor and scale the game places the sprite by, scenes/layouts/) together with the size
// the generator draws the picture at. The generator owns sizes and the art; the row owns the rest.
#pragma once

#include <functional>

#include "draw/canvas.h"
#include "framework/registry.h"
#include "scenes/layouts/Row.h"

namespace artgen {

constexpr Vec vec(eng::Vec2 p) { return {p.x, p.y}; }

struct Spot {
    const char* path;
    int w, h;
    Vec at;
    Vec anchor{0.5, 0.5};
    double scale = 1;
};

constexpr Spot spot(const layout::Sprite& row, int w, int h) {
    return {row.picture, w, h, vec(row.position), vec(row.anchor), row.scale};
}
constexpr Spot spot(const layout::Button& row, int w, int h) {
    return {row.picture, w, h, vec(row.position), {0.5, 0.5}, row.scale};
}

// Registers the spot's picture at its size, drawn by `draw`.
inline void picture(Registry& r, const Spot& s, std::function<void(Canvas&)> draw) {
    r.picture(s.path, s.w, s.h, std::move(draw));
}

}  // namespace artgen
