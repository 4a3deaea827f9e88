// The family builder's finger markers: for each member a soft golden glow round that member's finger
// of the big hand, which blinks over it while the child is asked to dress that finger.
//
// A marker shows unturned, centred on its row's point, over the hand standing on the hand's row.
// It is drawn in the hand picture's own space from the hand kit's own finger, so it lands exactly
// over the finger as the hand draws it, and its picture is just big enough to hold the glow round
// the finger's free length with the row's point at its centre.
#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/hand_kit.h"
#include "draw/orchard_kit.h"
#include "draw/paint.h"
#include "draw/spot.h"
#include "framework/registry.h"
#include "scenes/layouts/PlayLayout.h"

using namespace artgen;

namespace {

constexpr double kBand = 9;        // the bright band round the finger's ink
constexpr double kGlow = 24;       // how far the soft glow reaches out beyond the band
constexpr double kFade = 44;       // how far into the palm the glow fades away
constexpr double kTipRoom = 6;     // beyond the glow, so nothing touches the picture's edge
constexpr Colour kGlowColour = Colour::hex(0xffc21a);
constexpr Colour kBandColour = Colour::hex(0xffd83a);
constexpr Colour kEdgeColour = Colour::hex(0xfffbe6);
constexpr Colour kWash{1, 0.97, 0.8, 0.36};

// The hand picture's origin in the builder's scene.
constexpr Vec kHandOrigin = hand::inBuilderHand({0, 0}) * -1;

// The points of a shape's outline, flattened into short lines.
std::vector<Vec> outlinePoints(const Shape& s) {
    Canvas scratch(1, 1);
    cairo_t* cr = scratch.cr();
    cairo_new_path(cr);
    s(cr);
    cairo_path_t* path = cairo_copy_path_flat(cr);
    std::vector<Vec> out;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length)
        if (path->data[i].header.type != CAIRO_PATH_CLOSE_PATH)
            out.push_back({path->data[i + 1].point.x, path->data[i + 1].point.y});
    cairo_path_destroy(path);
    return out;
}

// How far down its axis from the finger's end a marker shows: to the end of its fade into the palm.
double shownLength(int m) { return hand::freeLength(m) + kFade; }

// The marker's picture size: twice the furthest reach of the glow from the row's point.
struct Size {
    int w, h;
};
Size markerSize(int m) {
    const hand::Finger f = hand::finger(m);
    const double reach = shownLength(m);
    const Vec at = vec(play::kMembers[m].marker.position);
    double dx = 0, dy = 0;
    for (const Vec& p : outlinePoints(f.outline)) {
        const Vec d = f.end - p;
        if (d.x * f.dir.x + d.y * f.dir.y > reach) continue;
        const Vec s = p + kHandOrigin;
        dx = std::max(dx, std::abs(s.x - at.x));
        dy = std::max(dy, std::abs(s.y - at.y));
    }
    const double grow = hand::kInk.width + kBand + kGlow + kTipRoom;
    return {2 * int(std::ceil(dx + grow)), 2 * int(std::ceil(dy + grow))};
}

void marker(Canvas& c, int m) {
    cairo_t* cr = c.cr();
    enterScreen(c, vec(play::kMembers[m].marker.position));
    cairo_translate(cr, kHandOrigin.x, kHandOrigin.y);  // the hand picture's space from here on
    const hand::Finger f = hand::finger(m);
    const double length = hand::freeLength(m);

    cairo_push_group(cr);
    // Outside the finger's ink: the glow, rings fading outward, and a bright band hugging the ink.
    const double ink = hand::kInk.width;
    const int rings = 7;
    for (int k = rings; k >= 1; --k)
        stroke(c, f.outline, kGlowColour.withAlpha(0.24), 2 * (ink + kBand + kGlow * k / rings));
    stroke(c, f.outline, kBandColour, 2 * (ink + kBand));
    stroke(c, f.outline, kEdgeColour, 2 * (ink + kBand * 0.45));
    // The finger's own ink line shows through; over the finger itself, a light wash.
    withSaved(cr, [&] {
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        stroke(c, f.outline, palette::ink, 2 * ink);
        fill(c, f.outline, palette::ink);
    });
    fill(c, f.outline, kWash);
    cairo_pop_group_to_source(cr);

    // Shown down to where the finger meets the palm, fading away into it.
    const Vec from = f.end - f.dir * (length - 6), to = f.end - f.dir * (length + kFade);
    cairo_pattern_t* fade = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

}  // namespace

ARTGEN_FAMILY(builder_markers) {
    for (int m = 0; m < 5; ++m) {
        const Size size = markerSize(m);
        picture(r, spot(play::kMembers[m].marker, size.w, size.h), [m](Canvas& c) { marker(c, m); });
    }
}
