// The human family's everyday clothes (theme 0).
#include "assets/puppets_costume.h"

namespace artgen::costume {

using namespace family;


namespace {

// All five builders below take this one skin tone, so a change here recolours the whole family.
constexpr Colour kSkin = Colour::hex(0xffd9b8);

// Fills a Look with plain values and drawing hooks. The hooks capture nothing and read positions
// from the Figure they are handed, so they stay valid after this function's locals are gone.
Look daddy() {
    Look l;
    l.skin = kSkin;
    l.hair = Colour::hex(0x6b4226);
    l.top = {Colour::hex(0x5aa9e6), {}, Colour::hex(0x8fc9f2)};
    l.sleeves = Sleeves::Long;
    l.bottom = {Colour::hex(0x3f5a8c), {}, palette::white};
    l.shoes = Colour::hex(0x6b3e26);
    l.tie = true;
    l.tieColour = palette::red;
    l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
        piece::shirtCollar(c, f, pen, Colour::hex(0xeaf6ff));
        piece::buttons(c, f, pen, palette::white, 4);
        // A breast pocket.
        const Vec at{f.torso.c().x + f.torso.rx() * 0.5, f.torso.y1 - f.torso.h() * 0.33};
        // The offsets are fixed units, not shares of the torso: the pocket is 52 wide and 44 tall
        // from its top edge to the point at the bottom, whatever the figure's size.
        const Shape pocket = roundedPolygon({{at.x - 26, at.y + 18}, {at.x + 26, at.y + 18}, {at.x + 26, at.y - 16}, {at.x, at.y - 26}, {at.x - 26, at.y - 16}}, 6);
        outline(c, pocket, pen.line(0.7));
    };
    l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
        piece::belt(c, f, pen, Colour::hex(0x6b3e26), palette::yellow);
    };
    return l;
}

Look mommy() {
    Look l;
    l.skin = kSkin;
    l.hair = Colour::hex(0x9c4a2f);
    l.ribbon = palette::yellow;
    const Colour dress = Colour::hex(0xf2508c);
    l.top = {dress, dots(Colour::hex(0xffffff, 0.85), 44, 7), palette::white};
    l.sleeves = Sleeves::Short;
    // Copies the finished bodice garment, pattern included, so this has to follow the assignment
    // to top.
    l.bottom = l.top;
    l.shoes = Colour::hex(0xd9343a);
    l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
        piece::roundNeck(c, f, pen, palette::white);
        // A heart pendant.
        fill(c, heart({f.face.c().x, f.face.y0 - f.unit() * 0.32}, f.unit() * 0.16), palette::yellow);
        // Repeats the centre and size of the fill above; both have to change together or the line
        // drifts off the heart.
        outline(c, heart({f.face.c().x, f.face.y0 - f.unit() * 0.32}, f.unit() * 0.16), pen.line(0.6));
    };
    l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
        piece::sash(c, f, pen, palette::white, f.unit() * 0.14);
        piece::hemBand(c, f, pen, palette::white, f.unit() * 0.14);
    };
    return l;
}

Look brother() {
    Look l;
    l.skin = kSkin;
    l.hair = Colour::hex(0xa0622f);
    l.top = {Colour::hex(0x5cc04a), {}, palette::white};
    l.sleeves = Sleeves::Short;
    l.bottom = {Colour::hex(0x3d7ad6), {}, palette::white};
    l.shorts = true;
    l.socksShow = true;
    l.shoeKind = Shoes::Sneakers;
    l.shoes = palette::red;
    l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
        piece::roundNeck(c, f, pen, palette::yellow);
        star(c, {f.torso.c().x, f.torso.c().y + 6}, f.unit() * 0.4, palette::yellow, pen, 0);
    };
    l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
        // A pocket stitch on each leg of the shorts.
        for (double s : {-1.0, 1.0}) {
            // 60% of the waist's half-width to either side: with the centre at 500 and waistHalf
            // at 100, the stitches sit around 440 and 560.
            const double x = f.torso.c().x + s * f.waistHalf * 0.6;
            stroke(c, curve({{x - 14, f.beltY - 8}, {x + s * 4, f.beltY - 40}, {x + s * 20, f.beltY - 46}}), Colour::hex(0x2c5aa8), pen.ink * 0.7);
        }
    };
    return l;
}

Look sister() {
    Look l;
    l.skin = kSkin;
    l.hair = Colour::hex(0xe2a13c);
    l.ribbon = Colour::hex(0xff5fa2);
    const Colour dress = Colour::hex(0x9b6bdf);
    l.top = {dress, {}, palette::white};
    l.sleeves = Sleeves::Short;
    l.bottom = {dress, dots(Colour::hex(0xffffff, 0.8), 40, 6), palette::white};
    l.shoes = Colour::hex(0xff6f9e);
    l.socksShow = true;
    l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
        piece::roundNeck(c, f, pen, palette::white);
        // Shared by the fill and the outline so the two hearts coincide. It sits 4 below the
        // torso's centre, since y grows upward.
        const Vec at{f.torso.c().x, f.torso.c().y - 4};
        fill(c, heart(at, f.unit() * 0.36), Colour::hex(0xff5fa2));
        outline(c, heart(at, f.unit() * 0.36), pen.line(0.8));
    };
    l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
        piece::hemBand(c, f, pen, Colour::hex(0xffd0e4), f.unit() * 0.16);
    };
    return l;
}

// Places its front details by f.body, where the hooks of the four looks above work from the torso,
// face and waist.
Look baby() {
    Look l;
    l.skin = kSkin;
    l.hair = Colour::hex(0xc9884a);
    const Colour suit = Colour::hex(0xffd23f);
    l.top = {suit, {}, palette::white};
    l.sleeves = Sleeves::Short;
    l.bottom = {suit, {}, palette::white};
    l.shorts = true;
    l.shoes = Colour::hex(0x5aa9e6);
    l.sole = palette::white;
    l.pacifier = palette::teal;
    l.pacifierRing = Colour::hex(0xff8fb0);
    l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
        // A round bib with a duckling-yellow heart... and two snap buttons.
        const Vec at{f.body.c().x, f.body.y1 - f.body.h() * 0.32};
        paint(c, ellipse(at, f.body.rx() * 0.5, f.body.ry() * 0.3), palette::white, pen, 0.08);
        fill(c, heart(at + Vec{0, -2}, f.body.rx() * 0.3), Colour::hex(0xff8fb0));
        // The snaps sit 28% up the body and the bib's lower edge at 53%, so on a body 200 tall
        // they are at 56 and the bib ends at 106, clear of each other.
        for (double s : {-1.0, 1.0}) button(c, {f.body.c().x + s * 22, f.body.y0 + f.body.h() * 0.28}, 7, palette::white, pen);
    };
    return l;
}

}  // namespace

// Returns false and leaves look untouched for a theme other than 0. For theme 0 it overwrites the
// whole Look and returns true.
bool humanLook(int theme, int member, Look& look) {
    if (theme != 0) return false;
    switch (member) {
    case DADDY: look = daddy(); break;
    case MOMMY: look = mommy(); break;
    case BROTHER: look = brother(); break;
    case SISTER: look = sister(); break;
    // Besides the baby's own number, any value not listed above lands here and gets the baby's
    // clothes.
    default: look = baby(); break;
    }
    return true;
}

}  // namespace artgen::costume
