// The animal puppets rabbit, dog, horse, elephant, owl and koala: every part picture and frame of
// their 30 puppets, each at exactly the size of the box the game places it by, and their finger
// puppets. Each theme's painter lives in its own file (puppets_animals_b_<animal>.cpp) and
// declares itself through declareTheme() below, which reads the puppets' boxes and skeletons from
// the rigs library so that a picture and its box can never disagree.
#include <cmath>
#include <stdexcept>

#include "characters/PuppetRig.h"
#include "characters/Themes.h"
#include "characters/rigs/layouts.h"
#include "draw/animal_kit_b.h"

namespace rig {
// The landmarks of a puppet of this group, defined beside the layout that is cut from them
// (characters/rigs/animal_b_layout.cpp): name -> rectangle, its pivot as position.
Boxes animalSkeletonB(int theme, int member, Fit fit);
}  // namespace rig

namespace artgen::animal_b {

namespace {

Skeleton skeletonOf(int theme, int member, rig::Fit fit = rig::Fit::Puzzle) {
    std::map<std::string, Mark> marks;
    for (const auto& [name, b] : rig::animalSkeletonB(theme, member, fit)) {
        Mark m;
        m.x0 = b.position.x - b.anchor.x * b.size.width;
        m.y0 = b.position.y - b.anchor.y * b.size.height;
        m.x1 = m.x0 + b.size.width;
        m.y1 = m.y0 + b.size.height;
        m.pivot = {b.position.x, b.position.y};
        marks[name] = m;
    }
    if (marks.empty())
        throw std::logic_error("no skeleton for theme " + std::to_string(theme) + " member " +
                               std::to_string(member));
    return Skeleton(theme, member, std::move(marks));
}

constexpr int kFingerW = 190, kFingerH = 250;

struct Placed {
    double x0, y0, x1, y1;
};

Placed placedRect(const rig::PartBox& b) {
    const double x0 = b.position.x - b.anchor.x * b.size.width;
    const double y0 = b.position.y - b.anchor.y * b.size.height;
    return {x0, y0, x0 + b.size.width, y0 + b.size.height};
}

// The finger puppet: the member's head, drawn as on the puppet, sitting on a finger-shaped sleeve
// in the theme's colours.
void fingerPuppet(Canvas& c, const ThemeArt& art, int member) {
    // The finger puppet wears the member's own build (a puzzle lays out only the puppet).
    const Skeleton skel = skeletonOf(art.theme, member, rig::Fit::Own);
    const rig::Boxes boxes = rig::animalBoxesB(art.theme, member, rig::Fit::Own);
    const std::vector<std::string> parts = art.fingerParts(member);
    Placed u{1e9, 1e9, -1e9, -1e9};
    for (const auto& p : parts) {
        const Placed r = placedRect(boxes.at(p));
        u = {std::min(u.x0, r.x0), std::min(u.y0, r.y0), std::max(u.x1, r.x1), std::max(u.y1, r.y1)};
    }
    const double headW = u.x1 - u.x0, headH = u.y1 - u.y0;
    const double s = std::min((kFingerW - 4.0) / headW, 188.0 / headH);
    const double tx = kFingerW / 2.0 - s * (u.x0 + u.x1) / 2, ty = kFingerH - 2 - s * u.y1;
    // The face's lowest point on the finger picture; the sleeve runs up behind the head to it.
    const Mark& face = skel["face"];
    const double chin = ty + s * face.y0;
    const double sw = std::min(112.0, s * face.w() * 0.78);
    const double top = std::max(chin + s * face.h() * 0.35, 80.0);
    const double x0 = kFingerW / 2.0 - sw / 2;
    const Pen pen{kInk};
    const Shape sleeve = [=](cairo_t* cr) {
        const double r = sw / 2, b = 8, rb = 22;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x0, top - r);
        cairo_arc_negative(cr, x0 + r, top - r, r, M_PI, 0);
        cairo_line_to(cr, x0 + sw, b + rb);
        cairo_arc_negative(cr, x0 + sw - rb, b + rb, rb, 0, -M_PI / 2);
        cairo_line_to(cr, x0 + rb, b);
        cairo_arc_negative(cr, x0 + rb, b + rb, rb, -M_PI / 2, -M_PI);
        cairo_close_path(cr);
    };
    toon(c, sleeve, Toon(art.sleeve).shadow(0.16).outline(pen.line()).with([&](Canvas& k) {
        fill(k, ellipse({kFingerW / 2.0, std::max(chin - 34, 56.0)}, sw * 0.3, 30), art.belly);
        fill(k, roundRect(x0 - 10, 0, sw + 20, 34, 0), art.cuff);
        stroke(k, curve({{x0, 34}, {x0 + sw, 34}}), kInkColour, pen.ink * 0.8);
        for (int i = 0; i < 4; ++i)
            fill(k, circle({x0 + sw * (0.2 + 0.2 * i), 20}, 5), Colour{1, 1, 1, 0.85});
    }));
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        cairo_translate(cr, tx, ty);
        cairo_scale(cr, s, s);
        // The outline stays nearly the house weight on screen; finer lines keep their proportion.
        const Pen small{std::min(kInk / s, kInk * 1.6)};
        for (const auto& p : parts) art.part(c, skel, p, small);
    });
}

}  // namespace

void declareTheme(Registry& r, const ThemeArt& art) {
    for (int member = 0; member < themes::kMemberCount; ++member) {
        const rig::Puppet* puppet = rig::puppet(art.theme, member);
        // Every picture the puppet loads, with the part whose box (and so size) it takes: a frame
        // has its part's base picture's size.
        std::map<std::string, const rig::Part*> pictures;
        for (const rig::Part& part : puppet->parts) {
            pictures.emplace(part.file, &part);
            for (const rig::Motion& m : part.motions)
                for (const std::string& f : m.frames) pictures.emplace(f, &part);
            if (const auto* mouths = rig::mouthsOf(part))
                for (const std::string& f : *mouths) pictures.emplace(f, &part);
        }
        for (const auto& [file, part] : pictures) {
            const std::string path = puppet->folder() + file;
            const rig::PartBox box = part->box;
            const int w = int(std::lround(box.size.width)), h = int(std::lround(box.size.height));
            if (w <= 0 || h <= 0) {
                // A part the layout forgot: fail this picture, loudly, and let the rest generate.
                r.add(Job{{path}, [path](Output&) {
                              throw std::logic_error(path + ": its part has no box in the layout");
                          }});
                continue;
            }
            r.picture(path, w, h, [art, member, file, box, path](Canvas& c) {
                const Skeleton skel = skeletonOf(art.theme, member);
                cairo_translate(c.cr(), -(box.position.x - box.anchor.x * c.width()),
                                -(box.position.y - box.anchor.y * c.height()));
                art.part(c, skel, file, Pen{});
                requireClearEdges(c, path);
            });
        }
        const std::string finger = themes::fingerPicture(art.theme, member);
        r.picture(finger, kFingerW, kFingerH, [art, member, finger](Canvas& c) {
            fingerPuppet(c, art, member);
            requireClearEdges(c, finger);
        });
    }
}

}  // namespace artgen::animal_b
