// The celebration bursts: the two particle descriptions and the three particle pictures.
//
// "mobbity_particle1.plist" is the touch sparkle: a quick puff of glowing twinkles that pops out of the
// finger and fades within about half a second. "mobbity_particle2.plist" is the success burst: a
// fountain of outlined stars (particle3.png, a correct answer) or hearts (particle5.png, a matched
// pair, a cheer) that flies up and out, tumbles and falls a little as it fades. The game sets the
// texture of each burst itself; the description names one too, so the file stands on its own.
//
// The pictures are drawn in white and light grey so that the colours the descriptions give each
// particle tint them: the sparkle is a pure white glow (added onto the scene), the star and heart
// carry the house outline and two-tone shading, which survive any tint. Every picture fades to
// nothing well inside its edges, so no particle shows a straight cut.
//
// The description format is the engine's (engine/fx/particle_description.cpp); the key names here
// must match it (the particle tests parse these files and reject unknown keys).
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "draw/paint.h"
#include "draw/scenery.h"
#include "framework/registry.h"
#include "scenes/layouts/CommonLayout.h"

using namespace artgen;

namespace {

constexpr int kTextureSize = 64;

// Particle descriptions ---------------------------------------------------------------------------

// Writes a property list of one dictionary, keys in the order they were given.
class Plist {
public:
    Plist& real(const char* key, double v) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        return entry(key, "<real>" + std::string(buf, ec == std::errc() ? end : buf) + "</real>");
    }
    Plist& integer(const char* key, long v) { return entry(key, "<integer>" + std::to_string(v) + "</integer>"); }
    Plist& text(const char* key, const std::string& v) { return entry(key, "<string>" + v + "</string>"); }
    Plist& flag(const char* key, bool v) { return entry(key, v ? "<true/>" : "<false/>"); }
    Plist& comment(const std::string& c) {
        body_ += "\t<!-- " + c + " -->\n";
        return *this;
    }

    Bytes bytes() const {
        const std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                "<plist version=\"1.0\">\n<dict>\n" +
                                body_ + "</dict>\n</plist>\n";
        return Bytes(doc.begin(), doc.end());
    }

private:
    Plist& entry(const char* key, const std::string& value) {
        body_ += "\t<key>" + std::string(key) + "</key>\n\t" + value + "\n";
        return *this;
    }
    std::string body_;
};

// The touch sparkle: 20 twinkles in 0.1 s, bursting out in every direction and slowing down (drag)
// as they shrink, turn and fade, all gone within 0.9 s. Added onto the scene, so they glow.
Plist sparkle() {
    Plist p;
    p.comment("The touch sparkle: a quick puff of glowing twinkles.")
        .real("duration", 0.1)
        .integer("maxParticles", 20)
        .real("emissionRate", 200)
        .real("life", 0.6)
        .real("lifeVariance", 0.2)
        .real("positionVarianceX", 12)
        .real("positionVarianceY", 12)
        .real("angle", 90)
        .real("angleVariance", 180)
        .real("speed", 700)
        .real("speedVariance", 250)
        .real("drag", 4)
        .real("gravityY", -80)
        .real("startSize", 72)
        .real("startSizeVariance", 22)
        .real("endSize", 20)
        .real("endSizeVariance", 8)
        .real("startSpin", 0)
        .real("startSpinVariance", 30)
        .real("endSpin", 0)
        .real("endSpinVariance", 150)
        .text("startColorPalette", "#ffe14d #ff6fc8 #4fdcff #ffffff #8cff4f #ffa63d")
        .real("startColorAlpha", 0.9)
        .real("endColorAlpha", 0)
        .real("colorHold", 0.35)
        .flag("additive", true)
        .text("texture", common::kBursts[0].texture);
    return p;
}

// The success burst: about 90 stars or hearts thrown up and out in 0.25 s, spinning as they go,
// pulled back down by gravity and slowed by the air, fading over the last part of their 1-1.5 s.
// Drawn normally (not added), so the outlined pictures keep their colours on pale backgrounds.
Plist success() {
    Plist p;
    p.comment("The success burst: a fountain of stars or hearts that tumbles and falls.")
        .real("duration", 0.25)
        .integer("maxParticles", 90)
        .real("emissionRate", 360)
        .real("life", 1.25)
        .real("lifeVariance", 0.25)
        .real("positionVarianceX", 20)
        .real("positionVarianceY", 20)
        .real("angle", 90)
        .real("angleVariance", 70)
        .real("speed", 950)
        .real("speedVariance", 350)
        .real("drag", 1.4)
        .real("gravityY", -1300)
        .real("startSize", 60)
        .real("startSizeVariance", 16)
        .real("endSize", 44)
        .real("endSizeVariance", 10)
        .real("startSpin", 0)
        .real("startSpinVariance", 40)
        .real("endSpin", 0)
        .real("endSpinVariance", 300)
        .text("startColorPalette", "#ff5a5f #ff9a2e #ffd23f #7ed957 #3dc9f2 #5b8cff #b57bff #ff6fb5")
        .real("startColorAlpha", 1)
        .real("endColorAlpha", 0)
        .real("colorHold", 0.6)
        .flag("additive", false)
        .text("texture", common::kBursts[1].texture);
    return p;
}

void description(Registry& r, const std::string& path, Plist (*make)()) {
    r.add({{path}, [path, make](Output& out) { out.write(path, make().bytes()); }, 0.01});
}

// Particle pictures ---------------------------------------------------------------------------------

// A four-point twinkle: slim points along the axes, shorter ones on the diagonals, a bright core and
// a round glow, all white so the description's colours tint it.
void twinkle(Canvas& c) {
    const Vec m{c.width() / 2.0, c.height() / 2.0};
    const double R = c.width() / 2.0;
    cairo_t* cr = c.cr();
    // A star of `points` slim rays between `waist`-deep valleys; each side bows in toward the ray
    // it leads to, which pinches the rays into the needle points of a twinkle.
    auto rays = [&](int points, double outer, double waist, double turn) {
        auto at = [&](double angle, double radius) {
            return Vec{m.x + std::cos(angle) * radius, m.y + std::sin(angle) * radius};
        };
        const double pull = outer * 0.26;
        cairo_new_path(cr);
        for (int i = 0; i < points; ++i) {
            const double a = turn + i * 2 * M_PI / points, b = a + M_PI / points, n = a + 2 * M_PI / points;
            const Vec tip = at(a, outer), valley = at(b, waist), inA = at(a, pull), inN = at(n, pull),
                      next = at(n, outer);
            if (i == 0) cairo_move_to(cr, tip.x, tip.y);
            cairo_curve_to(cr, inA.x, inA.y, valley.x, valley.y, valley.x, valley.y);
            cairo_curve_to(cr, valley.x, valley.y, inN.x, inN.y, next.x, next.y);
        }
        cairo_close_path(cr);
    };
    // Radial white that softens toward the tips.
    auto whiteFade = [&](double radius, double alpha) {
        cairo_pattern_t* p = cairo_pattern_create_radial(m.x, m.y, 0, m.x, m.y, radius);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
        cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, alpha * 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    };
    glow(c, m, R * 0.5, Colour{1, 1, 1, 0.3});
    rays(4, R * 0.6, R * 0.16, M_PI / 4);  // the short diagonal points
    whiteFade(R * 0.6, 0.85);
    rays(4, R * 0.97, R * 0.2, 0);  // the long points along the axes
    whiteFade(R * 0.97, 1);
    glow(c, m, R * 0.26, Colour{1, 1, 1, 1});
}

// A shape in the house style for tinting: a light fill (so a white glint still shows above any tint),
// the usual shading and a thinner outline for the small size.
Toon tintable() { return Toon(Colour{0.9, 0.9, 0.92, 1}).shadow(0.16).outline(Ink{palette::ink, 4}); }

// A plump five-pointed star with rounded points.
void star(Canvas& c) {
    const Vec m{c.width() / 2.0, c.height() / 2.0 - 1.5};
    const double outer = c.width() / 2.0 - 6, inner = outer * 0.5;
    std::vector<Vec> pts;
    for (int i = 0; i < 10; ++i) {
        const double a = M_PI / 2 + i * M_PI / 5;
        const double rad = i % 2 ? inner : outer;
        pts.push_back({m.x + std::cos(a) * rad, m.y + std::sin(a) * rad});
    }
    toon(c, roundedPolygon(pts, 4), tintable());
}

// A plump heart: two round lobes meeting in a dip, sides curving down to a soft point. `w` is the
// width; the heart is about 0.8 w high, centred on `m`.
Shape plumpHeart(Vec m, double w) {
    return [m, w](cairo_t* cr) {
        const double r = w / 4;  // lobe radius: the two lobes span the width
        const double lobeY = m.y + w * 0.13;
        const Vec tip{m.x, m.y - w * 0.42};
        cairo_new_sub_path(cr);
        cairo_move_to(cr, tip.x, tip.y);
        cairo_curve_to(cr, m.x - w * 0.2, m.y - w * 0.24, m.x - w / 2, lobeY - r * 0.6, m.x - w / 2, lobeY);
        // Over the lobes, left to right (clockwise on screen in this y-up space).
        cairo_arc_negative(cr, m.x - r, lobeY, r, M_PI, 0);
        cairo_arc_negative(cr, m.x + r, lobeY, r, M_PI, 0);
        cairo_curve_to(cr, m.x + w / 2, lobeY - r * 0.6, m.x + w * 0.2, m.y - w * 0.24, tip.x, tip.y);
        cairo_close_path(cr);
    };
}

void heartPiece(Canvas& c) {
    toon(c, plumpHeart({c.width() / 2.0, c.height() / 2.0 + 1}, c.width() - 12), tintable());
}

}  // namespace

ARTGEN_FAMILY(particles) {
    using common::kBursts;
    description(r, common::kSparkleDescription, sparkle);
    description(r, common::kSuccessDescription, success);
    r.picture(kBursts[0].texture, kTextureSize, kTextureSize, twinkle);
    r.picture(kBursts[1].texture, kTextureSize, kTextureSize, star);
    r.picture(kBursts[2].texture, kTextureSize, kTextureSize, heartPiece);
}
