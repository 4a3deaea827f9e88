// The dressed-up themes, first group: cowboys (13), Thailand (15), India (16), heroes (17),
// Indonesia (18), Japan (19) and the Anishinaabe family (23).
#include <cmath>
#include <vector>

#include "assets/puppets_costume.h"

namespace artgen::costume {

using namespace family;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The human family's hair colours, kept where a theme dresses the same family.
const Colour kHair[5] = {Colour::hex(0x6b4226), Colour::hex(0x9c4a2f), Colour::hex(0xa0622f), Colour::hex(0xe2a13c),
                         Colour::hex(0xc9884a)};
// Holds the same value as kSkin in the everyday clothes, but as a separate constant, so a change
// to the family's skin has to be made in both places.
constexpr Colour kPeach = Colour::hex(0xffd9b8);

// Starts a Look with just skin and hair set. The other fields keep their defaults until a theme
// assigns them, so each theme sets its shared values first and lets the member's case override
// them.
Look dressed(Colour skin, Colour hair) {
    Look l;
    l.skin = skin;
    l.hair = hair;
    return l;
}

// A member's costume piece rectangle from the layout.
const Mark& pieceArea(const Figure& f, const std::string& file) { return f.pieces.at(file); }

Pattern fringe(Colour colour) { return stripes(colour, 14, 5, 90); }

// Batik: rows of four-petalled kawung rings.
Pattern kawung(Colour petal, Colour dot, double size) {
    // Captures by value because the returned Pattern is called long after the arguments are gone.
    // The rows and columns start one step before the box and run one step past it, so motifs cut
    // by the edges still appear; the caller has to clip. A size of zero would keep the loops from
    // advancing, so it must be positive.
    return [=](Canvas& c, const Mark& box, const Pen&) {
        for (double y = box.y0 - size; y <= box.y1 + size; y += size)
            for (double x = box.x0 - size; x <= box.x1 + size; x += size) {
                for (int k = 0; k < 4; ++k) {
                    const double a = (45 + 90 * k) * kPi / 180;
                    // Four petals on the diagonals. For size 56 each centre is 13.4 from the
                    // middle and each petal reaches 11.2 along its length, so the inner tips stop
                    // 2.2 short of the middle.
                    fill(c, ellipse({x + std::cos(a) * size * 0.24, y + std::sin(a) * size * 0.24}, size * 0.2, size * 0.11, -(45 + 90 * k)), petal);
                }
                // Drawn after the petals so that it covers their inner tips: for size 56 its
                // radius is 3.4, against the 2.2 they leave open.
                fill(c, circle({x, y}, size * 0.06), dot);
            }
    };
}

// ---------------------------------------------------------------------------------------------
// 13: cowboys

void lasso(Canvas& c, const Figure& f, const Pen& pen) {
    // Works with arm 0 because the look installs this hook in held[0]; the two indices have to
    // agree.
    const ArmPose& a = f.arm[0];
    const Mark& h = a.held;
    const Colour rope = Colour::hex(0xd9a55b);
    const double ink = pen.ink * 0.6 + 2;
    const Vec loop{h.c().x, h.c().y + 6};
    // The centre was raised by 6, so the vertical radius is measured to the top edge, the nearer
    // one. In a rectangle 200 tall the centre is at 106 and 94 remain, less the ink and 8 spare,
    // which also keeps the bottom inside.
    const double rx = h.rx() - ink - 8, ry = (h.y1 - loop.y) - ink - 8;
    const Shape ring = ellipse(loop, rx, ry, -8);
    const Shape lead = curve({a.hand, a.hand + Vec{6, 30}, {loop.x + 4, loop.y - ry + 4}});
    // Both ink strokes go down before either rope stroke. Finishing one rope before the other
    // would leave a dark line across the place where the lead joins the ring.
    for (const Shape* s : {&lead, &ring}) stroke(c, *s, pen.line().colour, 9 + 2 * pen.ink);
    for (const Shape* s : {&lead, &ring}) stroke(c, *s, rope, 9);
    stroke(c, ring, shadowOf(rope, 1.3), 2.5);
}

Look cowboy(int m) {
    // The member number indexes kHair before the switch is reached, so it has to be 0 to 4 in the
    // table's order; the default case does not protect this lookup.
    Look l = dressed(kPeach, kHair[m]);
    const Colour hat = Colour::hex(0xc8915a), band = Colour::hex(0x6b3e26);
    const Colour denim = Colour::hex(0x3b5f9e);
    l.shoeKind = Shoes::Boots;
    l.shoes = Colour::hex(0x8a5230);
    l.bottom = {denim, {}, palette::white};
    // Makes a hat hook for a pair of colours. The inner lambda copies both, since it is called
    // after this function has returned. The crown's width is worked out at drawing time, because
    // it depends on the figure's head.
    auto hatHook = [](Colour crown, Colour ribbon) {
        return [crown, ribbon](Canvas& c, const Figure& f, const Pen& pen) {
            piece::brimHat(c, f.hat, pen, crown, ribbon, 0.34, piece::headCrown(f, f.hat, pen, 0.5), true);
        };
    };
    switch (m) {
    case DADDY:
        l.top = {Colour::hex(0xd9443a), checks(Colour::hex(0xffffff, 0.55), 44, 9), Colour::hex(0xf08070)};
        // The vest has to come first: it fills and outlines the chest, and the neckerchief is tied
        // over it.
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::vest(c, f, pen, Colour::hex(0x8a5a3c));
            piece::neckerchief(c, f, pen, Colour::hex(0x3d7ad6));
        };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) { piece::belt(c, f, pen, Colour::hex(0x6b3e26), palette::yellow); };
        l.headwear = hatHook(hat, band);
        break;
    case MOMMY:
        l.top = {Colour::hex(0x8fd0f0), {}, palette::white};
        l.sleeves = Sleeves::Short;
        // Replaces the denim set above for all members, this time as the cloth for her skirt.
        l.bottom = {Colour::hex(0x5a7fc0), {}, palette::white};
        l.shoes = Colour::hex(0xc8403a);
        l.ribbon = palette::yellow;
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::chestBand(c, f, pen, palette::white, 0.78, f.unit() * 0.16, fringe(Colour::hex(0x8fd0f0)));
            piece::neckerchief(c, f, pen, Colour::hex(0xf2508c));
        };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::belt(c, f, pen, Colour::hex(0x8a5a3c), palette::yellow);
            piece::hemBand(c, f, pen, palette::white, f.unit() * 0.2, dots(Colour::hex(0xf2508c), 30, 5));
        };
        // Her hat is a separate piece drawn into its own rectangle, so the crown is a fixed 0.5
        // and not fitted to the head as in hatHook. The layout has to hold a rectangle under the
        // same name as this key.
        l.pieces["hat.png"] = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::brimHat(c, pieceArea(f, "hat.png"), pen, Colour::hex(0xf27aa6), palette::white, 0.36, 0.5, true);
        };
        break;
    case BROTHER:
        l.top = {Colour::hex(0x4aa84a), checks(Colour::hex(0xffffff, 0.5), 36, 8), Colour::hex(0x7fcf6f)};
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::vest(c, f, pen, Colour::hex(0xa8743e));
            piece::neckerchief(c, f, pen, palette::red);
        };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) { piece::belt(c, f, pen, Colour::hex(0x6b3e26), palette::yellow); };
        l.headwear = hatHook(Colour::hex(0xa8743e), Colour::hex(0x5a3420));
        l.held[0] = lasso;
        break;
    case SISTER:
        l.top = {Colour::hex(0xff8fb8), checks(Colour::hex(0xffffff, 0.6), 30, 7), palette::white};
        l.sleeves = Sleeves::Short;
        l.bottom = l.top;
        l.shoes = Colour::hex(0xc8403a);
        l.ribbon = Colour::hex(0xe83a6a);
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) { piece::roundNeck(c, f, pen, palette::white); };
        // The fringe takes the dress's own pink, written out again here, so the two values have to
        // change together.
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::hemBand(c, f, pen, palette::white, f.unit() * 0.18, fringe(Colour::hex(0xff8fb8)));
        };
        l.headwear = hatHook(Colour::hex(0xfff0d8), Colour::hex(0xff5fa2));
        break;
    default:
        l.top = {Colour::hex(0x5a8fd0), {}, palette::white};
        l.sleeves = Sleeves::Short;
        l.bottom = l.top;
        l.shorts = true;
        l.shoes = Colour::hex(0x8a5230);
        l.sole = Colour::hex(0xffd23f);
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            const double cx = f.body.c().x, top = f.body.y1 - f.body.h() * 0.12;
            // A fixed-size scarf 120 wide and 62 deep, placed from the body mark. Its tip is 4 off
            // centre, which makes it hang slightly askew.
            const Shape scarf = roundedPolygon({{cx - 60, top}, {cx + 60, top}, {cx + 4, top - 62}}, 8);
            paint(c, scarf, palette::red, pen, 0.12);
            // At 14 below the scarf's top edge the cloth is still about 45 wide on either side, so
            // the outer dots, which reach 34, stay on it.
            for (double x : {-30.0, 0.0, 30.0}) fill(c, circle({cx + x, top - 14}, 4), palette::white);
        };
        l.headwear = hatHook(hat, band);
        break;
    }
    return l;
}

// ---------------------------------------------------------------------------------------------
// 15: Thailand

constexpr Colour kThaiSkin = Colour::hex(0xf1c59c), kBlackHair = Colour::hex(0x2a1b14);
constexpr Colour kGold = Colour::hex(0xe8b830);

// Father and son share one case, as do mother and daughter; a flag picks the colours and extras
// that differ. The hooks copy that flag, because they are called after this function has ended.
Look thai(int m) {
    Look l = dressed(kThaiSkin, kBlackHair);
    l.shoes = Colour::hex(0x2e2a2a);
    // White at 18% opacity, so the same stripes tint both trouser colours below without a version
    // for each.
    const Pattern silk = stripes(Colour::hex(0xffffff, 0.18), 26, 8, 90);
    switch (m) {
    case DADDY:
    case BROTHER: {
        const bool dad = m == DADDY;
        l.top = {dad ? Colour::hex(0xfbf7ee) : Colour::hex(0x7fc8f0), {}, dad ? Colour::hex(0xf3ead6) : Colour::hex(0xb6e2f8)};
        l.bottom = {dad ? Colour::hex(0x6b3fa0) : Colour::hex(0xc0392b), silk, kGold};
        l.shorts = true;
        l.socksShow = true;
        l.torsoDetail = [dad](Canvas& c, const Figure& f, const Pen& pen) {
            piece::standingCollar(c, f, pen, dad ? Colour::hex(0xf3ead6) : Colour::hex(0xb6e2f8));
            piece::buttons(c, f, pen, kGold, 5);
        };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) { piece::sash(c, f, pen, kGold, f.unit() * 0.18); };
        break;
    }
    case MOMMY:
    case SISTER: {
        const bool mom = m == MOMMY;
        l.top = {mom ? Colour::hex(0xf06aa0) : Colour::hex(0xff8fc0), {}, kGold};
        l.sleeves = mom ? Sleeves::Long : Sleeves::Short;
        // The stripes are kGold's colour at 45% opacity, written out as a number, so they do not
        // follow a change to kGold.
        l.bottom = {mom ? Colour::hex(0x7b2d8e) : Colour::hex(0x8e44ad), stripes(Colour::hex(0xe8b830, 0.45), 34, 6, 90), kGold};
        l.shoes = kGold;
        l.ribbon = kGold;
        l.torsoDetail = [mom](Canvas& c, const Figure& f, const Pen& pen) {
            // The band comes before any flowers or beads: both band pieces finish by filling and
            // outlining the chest, which would cover a garland or necklace drawn earlier.
            if (mom) piece::diagonalSash(c, f, pen, kGold, f.unit() * 0.55, true, dots(Colour::hex(0xfff1b0), 26, 4));
            else piece::chestBand(c, f, pen, kGold, 0.62, f.unit() * 0.2, dots(Colour::hex(0xfff1b0), 22, 4));
            if (!mom) piece::garland(c, f, pen, palette::white, palette::yellow);
            if (mom) piece::necklace(c, f, pen, kGold, f.unit() * 0.06);
        };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::sash(c, f, pen, kGold, f.unit() * 0.16);
            // The zigzag repeats the mother's skirt colour, and the daughter's hem uses the same
            // violet on her slightly different skirt.
            piece::hemBand(c, f, pen, kGold, f.unit() * 0.24, zigzag(Colour::hex(0x7b2d8e), 24, 16, 4));
        };
        if (mom) {
            l.headwear = [](Canvas& c, const Figure& f, const Pen& pen) {
                piece::bun(c, f, pen, kBlackHair);
                // The same centre as piece::bun uses, so that the flowers follow the bun. The bun
                // itself has to be drawn before them.
                const Vec at{f.face.c().x + f.face.rx() * 0.1, f.face.y1 + f.face.ry() * 0.08};
                // Five flowers along the bun's lower part. Each step from the middle moves 0.17 of
                // the face's half-width sideways and 6 up, so the outer two sit 12 higher than the
                // centre one and the row curves upward.
                for (int k = -2; k <= 2; ++k)
                    flower(c, {at.x + k * f.face.rx() * 0.17, at.y - f.face.ry() * 0.26 + std::abs(k) * 6.0}, f.unit() * 0.09,
                           palette::white, palette::yellow, Pen{pen.ink * 0.7});
                piece::earrings(c, f, pen, kGold);
            };
            l.pieces["back.png"] = [](Canvas& c, const Figure& f, const Pen& pen) {
                // The sabai's long end, falling from her right shoulder down her back.
                const Mark& a = pieceArea(f, "back.png");
                const double ink = pen.ink * 0.6 + 2;
                // The points are set by the rectangle's edges and shares of its size, starting
                // near the top at the high-x side and going round, so the drape stretches with the
                // layout. The ink inset keeps its outline inside the piece.
                const Shape drape = blob({{a.x1 - ink - 8, a.y1 - ink - 14}, {a.x1 - ink - 4, a.y1 - a.h() * 0.4}, {a.x1 - a.w() * 0.35, a.y0 + ink + 20},
                                          {a.x0 + a.w() * 0.4, a.y0 + ink}, {a.x0 + ink, a.y0 + a.h() * 0.18}, {a.x0 + a.w() * 0.3, a.y1 - a.h() * 0.3},
                                          {a.x0 + a.w() * 0.55, a.y1 - ink - 14}},
                                         0.8);
                // Uses the same gold and dots as the sash across her front, so that the two read
                // as one length of cloth; change them together.
                paintPattern(c, drape, Garment{kGold, dots(Colour::hex(0xfff1b0), 26, 4), kGold}, pen, 0.14);
            };
        }
        break;
    }
    default:
        l.top = {Colour::hex(0xf4c542), zigzag(Colour::hex(0xe08a2e), 30, 14, 4), kGold};
        l.sleeves = Sleeves::Short;
        l.bottom = {Colour::hex(0x8e44ad), {}, kGold};
        l.shorts = true;
        l.shoes = Colour::hex(0x8e44ad);
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            // Five flowers 30 apart that sink by 8 with each step from the middle: the centre one
            // is 40 below the body's top and the outer two 56, following the round shoulders.
            for (int k = -2; k <= 2; ++k)
                flower(c, {f.body.c().x + k * 30.0, f.body.y1 - 40 - std::abs(k) * 8.0}, 16, palette::white, palette::yellow, Pen{pen.ink * 0.7});
        };
        break;
    }
    return l;
}

// ---------------------------------------------------------------------------------------------
// 16: India

constexpr Colour kIndiaSkin = Colour::hex(0xc98a5a), kDarkHair = Colour::hex(0x1f1410);

void drape(Canvas& c, const Figure& f, const Pen& pen, Colour colour, Colour border) {
    // A pallu or dupatta over the left shoulder, falling across the front to the right hip.
    const Mark& a = pieceArea(f, "coat.png");
    const double ink = pen.ink * 0.6 + 2;
    // Runs from the high-x top corner of the piece down to the low-x bottom corner and back along
    // the other edge. The points are in order around the cloth, which the smooth outline depends
    // on.
    const Shape cloth = blob({{a.x1 - ink, a.y1 - a.h() * 0.08}, {a.x1 - a.w() * 0.2, a.y1 - ink}, {a.x1 - a.w() * 0.48, a.y1 - a.h() * 0.22},
                              {a.x0 + ink, a.y0 + a.h() * 0.2}, {a.x0 + a.w() * 0.12, a.y0 + ink}, {a.x0 + a.w() * 0.5, a.y0 + a.h() * 0.22},
                              {a.x1 - a.w() * 0.08, a.y1 - a.h() * 0.5}},
                             0.8);
    Toon t(colour);
    t.shadow(0.12).noGlint().outline(pen.line()).with([&](Canvas& k) {
        // Calls the pattern at once on the canvas the Toon supplies. The border is stroked after
        // it, so the dots do not show through the border.
        dots(Colour::hex(0xffe08a), 30, 4)(k, a, pen);
        stroke(k, curve({{a.x0 + a.w() * 0.04, a.y0 + a.h() * 0.16}, {a.x0 + a.w() * 0.5, a.y0 + a.h() * 0.36}, {a.x1 - a.w() * 0.04, a.y1 - a.h() * 0.44}}),
               border, f.unit() * 0.12);
    });
    toon(c, cloth, t);
}

Look india(int m) {
    Look l = dressed(kIndiaSkin, kDarkHair);
    // A local colour, so each hook that needs it copies it in its capture list; a reference would
    // dangle once the Look is returned.
    const Colour gold = Colour::hex(0xf0c03a);
    l.shoes = Colour::hex(0x8a4a2a);
    switch (m) {
    case DADDY:
    case BROTHER: {
        const bool dad = m == DADDY;
        l.top = {dad ? Colour::hex(0xf39c33) : Colour::hex(0x3d7ad6), {}, gold};
        l.bottom = {Colour::hex(0xfbf7ee), {}, palette::white};
        l.shoeKind = dad ? Shoes::Shoes : Shoes::Sandals;
        l.torsoDetail = [dad, gold](Canvas& c, const Figure& f, const Pen& pen) {
            // The vest lies underneath. Collar and buttons follow on top, and the buttons show in
            // the vest's open front.
            if (dad) piece::vest(c, f, pen, Colour::hex(0x2e7d4f), dots(Colour::hex(0xf0c03a, 0.6), 24, 3));
            piece::standingCollar(c, f, pen, gold);
            piece::buttons(c, f, pen, gold, 3);
        };
        l.legsDetail = [gold](Canvas& c, const Figure& f, const Pen& pen) {
            // Has no effect on a figure without a tail, because tailBand checks for one.
            piece::tailBand(c, f, pen, gold, f.unit() * 0.14, dots(Colour::hex(0xc0392b), 20, 3.5));
        };
        break;
    }
    case MOMMY:
    case SISTER: {
        const bool mom = m == MOMMY;
        l.top = {mom ? Colour::hex(0xd62d3a) : Colour::hex(0xffd23f), {}, gold};
        l.sleeves = Sleeves::Short;
        l.bottom = {mom ? Colour::hex(0xe0338a) : Colour::hex(0x2ea86b),
                    mom ? dots(Colour::hex(0xf0c03a, 0.7), 40, 5) : flowers(Colour::hex(0xffe08a), Colour::hex(0xff7fb0), 56, 16), gold};
        l.shoes = gold;
        l.ribbon = gold;
        l.torsoDetail = [gold](Canvas& c, const Figure& f, const Pen& pen) { piece::necklace(c, f, pen, gold, f.unit() * 0.055); };
        l.legsDetail = [gold, mom](Canvas& c, const Figure& f, const Pen& pen) {
            // The zigzag is the skirt's own colour for each of the two, so the gold hem seems cut
            // out to the cloth. A new skirt colour has to be repeated here.
            piece::hemBand(c, f, pen, gold, f.unit() * (mom ? 0.24 : 0.2), zigzag(mom ? Colour::hex(0xe0338a) : Colour::hex(0x2ea86b), 22, 14, 4));
        };
        l.headwear = [gold](Canvas& c, const Figure& f, const Pen& pen) { piece::earrings(c, f, pen, gold); };
        const Colour cloth = mom ? Colour::hex(0xf06ab0) : Colour::hex(0xff7fb0);
        // Both colours are copied into the hook, since drape takes them as arguments and the hook
        // signature has no room for them.
        l.pieces["coat.png"] = [cloth, gold](Canvas& c, const Figure& f, const Pen& pen) { drape(c, f, pen, cloth, gold); };
        break;
    }
    default:
        l.top = {Colour::hex(0xff9a2e), {}, gold};
        l.sleeves = Sleeves::Short;
        l.bottom = {Colour::hex(0xff9a2e), {}, gold};
        l.shorts = true;
        l.shoes = gold;
        l.torsoDetail = [gold](Canvas& c, const Figure& f, const Pen& pen) {
            const double y = f.body.y1 - f.body.h() * 0.25;
            clipped(c, ellipse(f.body.c(), f.body.rx(), f.body.ry()), [&] {
                // A gold belt 24 tall, centred a quarter of the way down the body. The dots get a
                // box of 20, which leaves 2 free at each edge. The clip trims the overshoot, and
                // the body's outline is redrawn afterwards because the fill covers its inner half.
                fill(c, roundRect(f.body.x0 - 4, y - 12, f.body.w() + 8, 24, 0), gold);
                dots(Colour::hex(0xc0392b), 20, 3.5)(c, Mark{f.body.x0, y - 10, f.body.x1, y + 10}, pen);
            });
            outline(c, ellipse(f.body.c(), f.body.rx(), f.body.ry()), pen.line());
        };
        break;
    }
    return l;
}

// ---------------------------------------------------------------------------------------------
// 17: heroes

void lightning(Canvas& c, Vec at, double r, Colour colour, const Pen& pen) {
    // A six-point bolt around at: it reaches r up and down and 0.55 r to each side, so r is half
    // of its height.
    paint(c, roundedPolygon({{at.x + r * 0.2, at.y + r}, {at.x - r * 0.55, at.y - r * 0.1}, {at.x - r * 0.02, at.y - r * 0.1},
                             {at.x - r * 0.25, at.y - r}, {at.x + r * 0.55, at.y + r * 0.15}, {at.x + r * 0.05, at.y + r * 0.15}},
                            3),
          colour, pen, 0.1);
}

void cape(Canvas& c, const Figure& f, const Pen& pen, Colour colour) {
    const Mark& a = pieceArea(f, "back.png");
    // The shoulders hang from the piece's pivot while the hem spans the rectangle, so the cape
    // still starts at the neck when the rectangle is not centred on it. The layout has to supply
    // both entries for this piece.
    const Vec neck = f.piecePivots.at("back.png");
    const double ink = pen.ink * 0.6 + 2;
    const double top = a.y1 - ink - 14, half = f.torso.rx() * 0.8;
    std::vector<Vec> p{{neck.x - half, top}, {neck.x + half, top}, {a.x1 - ink, a.y0 + a.h() * 0.15}};
    // A hem of soft scallops.
    const int n = 4;
    // Walks the hem from the high-x side to the low-x side, continuing the outline's direction.
    // The five points alternate between the bottom and 22 above it, 0, 22, 0, 22, 0, and the
    // rounding turns the corners into scallops.
    for (int i = 0; i <= n; ++i) {
        const double x = a.x1 - ink - (a.w() - 2 * ink) * i / n;
        p.push_back({x, a.y0 + ink + (i % 2 ? 22.0 : 0.0)});
    }
    p.push_back({a.x0 + ink, a.y0 + a.h() * 0.15});
    paint(c, roundedPolygon(p, 18), colour, pen, 0.16);
    // Two fold lines, mirrored about the neck, that spread from half the shoulder's width at the
    // top to 1.2 times it near the hem.
    stroke(c, curve({{neck.x - half * 0.5, top - 30}, {neck.x - half * 0.9, a.c().y}, {neck.x - half * 1.2, a.y0 + a.h() * 0.2}}),
           shadowOf(colour, 1.4), pen.ink * 0.8);
    stroke(c, curve({{neck.x + half * 0.5, top - 30}, {neck.x + half * 0.9, a.c().y}, {neck.x + half * 1.2, a.y0 + a.h() * 0.2}}),
           shadowOf(colour, 1.4), pen.ink * 0.8);
}

void mask(Canvas& c, const Figure& f, const Pen& pen, Colour colour) {
    const Mark& a = pieceArea(f, "glasses.png");
    const double ink = pen.ink * 0.6 + 2;
    cairo_t* cr = c.cr();
    // Puts the mask's edge and both eye ovals into one cairo path. Clearing the old path first
    // matters, because leftovers would be filled and stroked too.
    auto path = [&] {
        cairo_new_path(cr);
        blob({{a.x0 + ink, a.c().y + a.ry() * 0.25}, {a.c().x - a.rx() * 0.4, a.y1 - ink}, {a.c().x, a.c().y + a.ry() * 0.5},
              {a.c().x + a.rx() * 0.4, a.y1 - ink}, {a.x1 - ink, a.c().y + a.ry() * 0.25}, {a.x1 - ink - 10, a.y0 + a.ry() * 0.5},
              {a.c().x + a.rx() * 0.4, a.y0 + ink}, {a.c().x, a.c().y - a.ry() * 0.45}, {a.c().x - a.rx() * 0.4, a.y0 + ink},
              {a.x0 + ink + 10, a.y0 + a.ry() * 0.5}},
             0.8)(cr);
        // The openings are a little larger than the eyes, 1.12 by 1.2 eye radii, so the mask's
        // inner edge clears them.
        for (int s = 0; s < 2; ++s) ellipse(f.eye[s], f.eyeR * 1.12, f.eyeR * 1.2)(cr);
    };
    withSaved(cr, [&] {
        path();
        // Under the even-odd rule a point inside an eye oval is enclosed twice and stays empty,
        // which cuts the holes so the eyes show through. The rule belongs to the saved state and
        // is put back with it.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
        // Keeps the path for the stroke below, which then inks the eye holes as well as the outer
        // edge. That stroke also clears the path, which cairo does not save and restore with the
        // rest of the state.
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, palette::ink.r, palette::ink.g, palette::ink.b, 1);
        cairo_set_line_width(cr, pen.ink);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    });
}

Look hero(int m) {
    Look l = dressed(kPeach, kHair[m]);
    l.shoeKind = Shoes::Boots;
    struct Suit {
        Colour suit, cape, accent;
    };
    // One row per member in the order of their numbers: suit, cape, accent. Like kHair, it is
    // indexed directly, so the member has to be 0 to 4.
    const Suit suits[5] = {{Colour::hex(0x3d7ad6), Colour::hex(0xe8403a), palette::yellow},
                           {Colour::hex(0x8e5ad6), Colour::hex(0xff6fa8), palette::yellow},
                           {Colour::hex(0x3ab34a), Colour::hex(0xffd23f), palette::red},
                           {Colour::hex(0xff7fb0), Colour::hex(0x2ec4b6), palette::yellow},
                           {Colour::hex(0xe8403a), Colour::hex(0xffd23f), palette::yellow}};
    const Suit s = suits[m];
    l.top = {s.suit, {}, s.accent};
    l.bottom = {s.suit, {}, s.accent};
    // The father's boots match his cape; the others wear the accent colour.
    l.shoes = m == DADDY ? s.cape : s.accent;
    if (m == SISTER) l.bottom = {s.cape, {}, palette::white};
    if (m == MOMMY || m == SISTER) l.sleeves = Sleeves::Short;
    // The comma operators put all three assignments under the one condition. Splitting them into
    // statements would need braces, or the other members would get shorts as well.
    if (m == BABY) l.sleeves = Sleeves::Short, l.shorts = true, l.bottom = l.top;
    l.torsoDetail = [m, s](Canvas& c, const Figure& f, const Pen& pen) {
        // The emblem is centred on the body for the baby, 6 above the middle, and on the torso for
        // the others, raised by 8% of its height.
        const Vec at = m == BABY ? Vec{f.body.c().x, f.body.c().y + 6} : Vec{f.torso.c().x, f.torso.c().y + f.torso.h() * 0.08};
        const double r = f.unit() * (m == BABY ? 0.36 : 0.34);
        paint(c, circle(at, r), palette::white, pen, 0.1);
        if (m == MOMMY) {
            // The heart is drawn slightly larger than r, and its outline repeats the same size;
            // the star and the bolt use 0.8 r to stay within the white disc.
            fill(c, heart(at, r * 1.1), s.cape);
            outline(c, heart(at, r * 1.1), pen.line(0.8));
        } else if (m == BROTHER) {
            lightning(c, at, r * 0.8, s.accent, pen);
        } else {
            star(c, at, r * 0.8, m == BABY ? s.accent : s.cape, pen);
        }
    };
    // Buckle and strap share the accent colour, so it is the buckle's outline that sets it apart.
    l.legsDetail = [s](Canvas& c, const Figure& f, const Pen& pen) { piece::belt(c, f, pen, s.accent, s.accent); };
    // The baby gets no cape. For the others the layout has to provide both the rectangle and the
    // pivot that cape looks up.
    if (m != BABY) l.pieces["back.png"] = [s](Canvas& c, const Figure& f, const Pen& pen) { cape(c, f, pen, s.cape); };
    if (m == DADDY) l.pieces["glasses.png"] = [s](Canvas& c, const Figure& f, const Pen& pen) { mask(c, f, pen, s.cape); };
    return l;
}

// ---------------------------------------------------------------------------------------------
// 18: Indonesia

constexpr Colour kIndoSkin = Colour::hex(0xd29a68);

// Both sets of stripes take the same 40 and 45 and differ in one number, so the narrow ones keep
// step with the wide ones.
Pattern parang(Colour a, Colour b) { return layered({stripes(a, 40, 12, 45), stripes(b, 40, 4, 45)}); }

Look indonesia(int m) {
    Look l = dressed(kIndoSkin, kDarkHair);
    const Colour peci = Colour::hex(0x2a2a33);
    l.shoeKind = Shoes::Sandals;
    l.shoes = Colour::hex(0x6b3e26);
    switch (m) {
    case DADDY:
    case BROTHER: {
        const bool dad = m == DADDY;
        const Colour ground = dad ? Colour::hex(0x8a5a2b) : Colour::hex(0x2c5aa0);
        // The third colour is derived from the ground, so it follows when the cloth is recoloured.
        l.top = {ground, kawung(dad ? Colour::hex(0xf0c060) : Colour::hex(0xe8f2ff), Colour::hex(0x3a2416), 56), shadowOf(ground, 1.2)};
        l.bottom = {Colour::hex(0x2b2b33), {}, palette::white};
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) { piece::buttons(c, f, pen, palette::white, 4); };
        l.pieces["hat.png"] = [peci](Canvas& c, const Figure& f, const Pen& pen) {
            // The white stripes have just 8% opacity, enough for a faint weave on the dark cap.
            // The baby's cap below leaves the pattern out.
            piece::skullCap(c, pieceArea(f, "hat.png"), pen, peci, stripes(Colour::hex(0xffffff, 0.08), 18, 6, 90));
        };
        break;
    }
    case MOMMY:
    case SISTER: {
        const bool mom = m == MOMMY;
        l.top = {mom ? Colour::hex(0xfffaf0) : Colour::hex(0xffc0d8), dots(Colour::hex(mom ? 0xe8d2b0 : 0xff8fb8, 0.9), 24, 4),
                 mom ? Colour::hex(0xf3e0c0) : Colour::hex(0xffe0ec)};
        l.sleeves = Sleeves::Long;
        // The cloth is the same for mother and daughter; just their blouses differ.
        l.bottom = {Colour::hex(0x7a4a22), parang(Colour::hex(0xe8b860), Colour::hex(0x3a2416)), Colour::hex(0x5a3418)};
        l.shoes = Colour::hex(0xe8b860);
        l.ribbon = Colour::hex(0xe8b860);
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) { piece::buttons(c, f, pen, Colour::hex(0xe8b860), 3); };
        if (mom)
            l.headwear = [](Canvas& c, const Figure& f, const Pen& pen) {
                piece::bun(c, f, pen, kDarkHair);
                // Repeats the bun's centre from piece::bun so that the three flowers sit on it,
                // 0.2 of the face's half-height below its middle.
                const Vec at{f.face.c().x + f.face.rx() * 0.1, f.face.y1 + f.face.ry() * 0.08};
                for (int k = -1; k <= 1; ++k)
                    flower(c, {at.x + k * f.face.rx() * 0.24, at.y - f.face.ry() * 0.2}, f.unit() * 0.1, palette::white, palette::yellow, Pen{pen.ink * 0.7});
            };
        break;
    }
    default:
        l.top = {Colour::hex(0x8a5a2b), kawung(Colour::hex(0xf0c060), Colour::hex(0x3a2416), 48), Colour::hex(0x6a4020)};
        l.sleeves = Sleeves::Short;
        l.bottom = l.top;
        l.shorts = true;
        l.shoes = Colour::hex(0xe8b860);
        l.pieces["hat.png"] = [peci](Canvas& c, const Figure& f, const Pen& pen) { piece::skullCap(c, pieceArea(f, "hat.png"), pen, peci); };
        break;
    }
    return l;
}

// ---------------------------------------------------------------------------------------------
// 19: Japan

constexpr Colour kJapanSkin = Colour::hex(0xffe2c6);

Look japan(int m) {
    // The mother's bun below repeats this hair colour as a number, so the two have to change
    // together.
    Look l = dressed(kJapanSkin, Colour::hex(0x231a1a));
    l.shoeKind = Shoes::Sandals;
    l.shoes = Colour::hex(0x8a5a3c);
    switch (m) {
    case DADDY:
        l.top = {Colour::hex(0x7f8fb0), {}, Colour::hex(0x9fb0cc)};
        l.bottom = {Colour::hex(0x5a5a6e), stripes(Colour::hex(0xffffff, 0.16), 30, 6, 90), palette::white};
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) { piece::wrapCollar(c, f, pen, palette::white, f.unit() * 0.16); };
        l.pieces["coat.png"] = [](Canvas& c, const Figure& f, const Pen& pen) {
            // The haori: a short jacket open over the kimono, with the family crest and a white cord.
            const Mark& t = f.torso;
            const double cx = t.c().x, u = f.unit();
            const Mark& a = pieceArea(f, "coat.png");
            const double ink = pen.ink * 0.6 + 2;
            const Colour navy = Colour::hex(0x2b3a67);
            for (double s : {-1.0, 1.0}) {
                // The inner edge stays 0.2 to 0.3 u from the centre, which leaves the kimono
                // visible down the front. The outer edge is measured from the torso's centre with
                // the rectangle's half-width, so the coat's rectangle has to be centred on the
                // torso to hold it.
                const Shape panel = blob({{cx + s * u * 0.26, t.y1 + 6}, {cx + s * (t.rx() + 8), t.y1 - 10},
                                          {cx + s * (a.rx() - ink), a.y0 + 60}, {cx + s * (a.rx() - ink - 6), a.y0 + ink},
                                          {cx + s * u * 0.3, a.y0 + ink}, {cx + s * u * 0.2, f.waistY}},
                                         0.6);
                paint(c, panel, navy, pen, 0.12);
                paint(c, circle({cx + s * t.rx() * 0.62, t.y1 - t.h() * 0.22}, u * 0.1), palette::white, Pen{pen.ink * 0.7}, 0);
                // Half the radius of the white disc, in the jacket's navy, which turns the crest
                // into a ring.
                fill(c, circle({cx + s * t.rx() * 0.62, t.y1 - t.h() * 0.22}, u * 0.05), navy);
            }
            // The cord is stroked in ink and then in white, so an ink of 5 shows 2.5 on each side.
            // It comes after both panels because it bridges the gap between them, and the knot
            // then covers its middle.
            stroke(c, curve({{cx - u * 0.22, f.waistY + 50}, {cx, f.waistY + 36}, {cx + u * 0.22, f.waistY + 50}}), pen.line().colour, 12 + pen.ink);
            stroke(c, curve({{cx - u * 0.22, f.waistY + 50}, {cx, f.waistY + 36}, {cx + u * 0.22, f.waistY + 50}}), palette::white, 12);
            paint(c, circle({cx, f.waistY + 36}, 11), palette::white, Pen{pen.ink * 0.7}, 0);
        };
        break;
    case MOMMY:
        l.top = {Colour::hex(0xf78fb3), flowers(palette::white, Colour::hex(0xffd23f), 60, 18), Colour::hex(0xffd0e0)};
        l.bottom = l.top;
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) { piece::wrapCollar(c, f, pen, palette::white, f.unit() * 0.14); };
        l.headwear = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::bun(c, f, pen, Colour::hex(0x231a1a));
            const Vec at{f.face.c().x + f.face.rx() * 0.5, f.face.y1 + f.face.ry() * 0.08};
            // A hairpin: ink under gold as for the cord, with the flower drawn last so that it
            // hides the pin's upper end.
            stroke(c, curve({at + Vec{-30, -10}, at + Vec{20, 14}}), pen.line().colour, 8 + pen.ink);
            stroke(c, curve({at + Vec{-30, -10}, at + Vec{20, 14}}), Colour::hex(0xe8b830), 8);
            flower(c, at + Vec{24, 16}, f.unit() * 0.14, Colour::hex(0xff5f8a), palette::yellow, Pen{pen.ink * 0.8});
        };
        l.pieces["coat.png"] = [](Canvas& c, const Figure& f, const Pen& pen) {
            // The obi: a wide sash over the kimono's waist with a cord across it.
            const Mark& a = pieceArea(f, "coat.png");
            const double ink = pen.ink * 0.6 + 2;
            const Mark b{a.x0 + ink, a.y0 + ink, a.x1 - ink, a.y1 - ink};
            Toon t(Colour::hex(0xd6303a));
            t.shadow(0.12).noGlint().outline(pen.line()).with([&](Canvas& k) {
                // Stripes first and the plain cord over them. The cord overshoots the sash by 4 at
                // both ends, so it reaches the edges without a gap.
                stripes(Colour::hex(0xe8b830, 0.5), 30, 6, 0)(k, b, pen);
                fill(k, roundRect(b.x0 - 4, b.c().y - 7, b.w() + 8, 14, 0), Colour::hex(0xe8b830));
            });
            toon(c, roundRect(b.x0, b.y0, b.w(), b.h(), 10), t);
            paint(c, circle({b.c().x, b.c().y}, 13), Colour::hex(0xe8b830), Pen{pen.ink * 0.8}, 0);
        };
        break;
    case BROTHER:
        l.top = {Colour::hex(0x3d7ad6), {}, Colour::hex(0x7fb0ea)};
        l.sleeves = Sleeves::Short;
        l.bottom = {Colour::hex(0x2b3a67), {}, palette::white};
        l.shorts = true;
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::wrapCollar(c, f, pen, palette::white, f.unit() * 0.18);
            // A round crest on each side of the happi's front.
            for (double s : {-1.0, 1.0}) {
                const Vec at{f.torso.c().x + s * f.torso.rx() * 0.55, f.torso.c().y - 10};
                // A stroke 6 wide on a radius of 13 covers 10 to 16, and the dot reaches 4, so a
                // ring of the shirt's colour 6 wide shows between them.
                stroke(c, circle(at, 13), palette::white, 6);
                fill(c, circle(at, 4), palette::white);
            }
        };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) { piece::sash(c, f, pen, palette::white, f.unit() * 0.14); };
        break;
    case SISTER:
        l.top = {Colour::hex(0x9fd8f0), flowers(Colour::hex(0xff8fb3), palette::white, 50, 15), Colour::hex(0xd0eefa)};
        l.sleeves = Sleeves::Short;
        l.bottom = l.top;
        l.ribbon = Colour::hex(0xff5f8a);
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) { piece::wrapCollar(c, f, pen, palette::white, f.unit() * 0.14); };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::sash(c, f, pen, Colour::hex(0xd6303a), f.unit() * 0.3);
            // Tied to one side, 70% of the way from the centre to the waist's edge. It has to
            // follow the sash, which would otherwise cover it.
            bow(c, {f.torso.c().x + f.waistHalf * 0.7, f.beltY}, f.unit() * 0.5, 10, Colour::hex(0xd6303a), pen);
        };
        break;
    default:
        l.top = {Colour::hex(0xe8403a), dots(palette::white, 34, 6), palette::white};
        l.sleeves = Sleeves::Short;
        l.bottom = l.top;
        l.shorts = true;
        l.shoes = Colour::hex(0x2b3a67);
        break;
    }
    return l;
}

// ---------------------------------------------------------------------------------------------
// 23: an Anishinaabe family dressed for a powwow: ribbon shirts and ribbon skirts, rows of satin
// ribbon sewn on solid cloth with ribbon tails falling from the shirts' yokes, floral beadwork (the
// Anishinaabe flower designs) on a beaded medallion, the skirts and the moccasins' vamps.

constexpr Colour kAnishinaabeSkin = Colour::hex(0xb97a52);
// Used for both the leaves and the stem of each beaded flower, so they stay one green.
constexpr Colour kLeaf = Colour::hex(0x3a9a4a);

// Rows of satin ribbon stacked from the bottom of `box` up, one colour a row, each with its sheen.
void ribbonRows(Canvas& c, const Mark& box, const std::vector<Colour>& colours, const Pen& pen) {
    // Divides the box evenly: three colours in a height of 22.5 get 7.5 each. The first colour is
    // the lowest row. An empty list draws no rows, just the two edge lines.
    const double h = box.h() / double(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const double y = box.y0 + h * double(i);
        // The extra 0.5 runs under the next row, so no hairline of cloth shows between two
        // ribbons.
        fill(c, roundRect(box.x0, y, box.w(), h + 0.5, 0), colours[i]);
        fill(c, roundRect(box.x0, y + h * 0.6, box.w(), h * 0.16, 0), Colour{1, 1, 1, 0.35});
    }
    for (double y : {box.y0, box.y1}) stroke(c, curve({{box.x0, y}, {box.x1, y}}), pen.line().colour, pen.ink * 0.6);
}

// A beaded flower with two leaves on its stem, the way Anishinaabe floral beadwork draws them.
void beadedFlower(Canvas& c, Vec at, double r, Colour petals, Colour heart, const Pen& pen) {
    const Pen fine{pen.ink * 0.6};
    // Leaves and stem come first and the flower last, so the petals cover the stem's upper end,
    // which starts 0.4 r below the flower's centre.
    for (double s : {-1.0, 1.0})
        paint(c, ellipse(at + Vec{s * r * 0.95, -r * 0.75}, r * 0.55, r * 0.26, s * 35), kLeaf, fine, 0);
    stroke(c, curve({at + Vec{0, -r * 0.4}, at + Vec{r * 0.08, -r * 1.15}}), kLeaf, pen.ink * 0.7);
    flower(c, at, r, petals, heart, fine, 5);
}

// A ribbon shirt: a band of ribbons across the yoke, ribbon tails hanging from it on each side of
// the buttoned front.
void ribbonShirt(Canvas& c, const Figure& f, const Pen& pen, const std::vector<Colour>& ribbons) {
    const Mark& t = f.torso;
    const double u = f.unit(), cx = t.c().x;
    // The band's top edge, 78% of the way from the waist to the lower of the torso's top and the
    // chin. With these at 200, 300 and 290 it is 270.2, so the ribbons stay below the face.
    const double yoke = f.waistY + (std::min(t.y1, f.face.y0) - f.waistY) * 0.78;
    const double band = u * 0.075 * double(ribbons.size());
    clipped(c, torsoOutline(f), [&] {
        ribbonRows(c, Mark{t.x0 - 20, yoke - band, t.x1 + 20, yoke}, ribbons, pen);
        for (double s : {-1.0, 1.0})
            for (std::size_t i = 0; i < ribbons.size(); ++i) {
                // The tails: narrow ribbons with a notched end, longer toward the middle.
                const double x = cx + s * (u * 0.3 + u * 0.1 * double(i)), w = u * 0.07;
                // With u = 100 the first tail hangs 30 from the centre and is 62 long, the next 40
                // and 52, the third 50 and 42. The length shrinks by 0.1 u a ribbon, so a list of
                // seven would run past zero.
                const double top = yoke - band, bottom = top - u * (0.62 - 0.1 * double(i));
                // The fifth point rises 0.7 of the tail's width between the two lower corners,
                // which cuts the notch.
                const Shape tail = polygon({{x - w / 2, top}, {x + w / 2, top}, {x + w / 2, bottom}, {x, bottom + w * 0.7},
                                            {x - w / 2, bottom}});
                fill(c, tail, ribbons[i]);
                outline(c, tail, pen.line(0.55));
            }
    });
    outline(c, torsoOutline(f), pen.line());
    // Drawn outside the clip and after the outline, since the collar reaches above the chin line.
    // It takes the first ribbon's colour, so the list must not be empty.
    piece::shirtCollar(c, f, pen, ribbons.front());
}

// A beaded medallion on its cord: rings of beads round a flower.
void medallion(Canvas& c, const Figure& f, const Pen& pen, Colour ring, Colour ground, Colour petals) {
    const Mark& t = f.torso;
    const double u = f.unit(), cx = t.c().x, chin = f.face.y0;
    const Vec at{cx, f.waistY + (std::min(t.y1, chin) - f.waistY) * 0.36};
    const double r = u * 0.24;
    for (double s : {-1.0, 1.0}) {
        // The cord ends at 0.3 r across and 0.9 r up, about 0.95 r from the centre, so the disc
        // painted afterwards hides its ends.
        const Shape cord = curve({{cx + s * u * 0.4, chin + 6}, {cx + s * u * 0.3, at.y + r * 1.8}, {cx + s * r * 0.3, at.y + r * 0.9}});
        stroke(c, cord, pen.line().colour, pen.ink * 0.6 + 5);
        stroke(c, cord, ring, 5);
    }
    paint(c, circle(at, r), ring, pen, 0.1);
    // Covers the inner 0.78 r and leaves a coloured rim. The 16 white beads are centred at 0.89 r
    // with a radius of 0.07 r, so they span 0.82 to 0.96 r and stay on that rim.
    paint(c, circle(at, r * 0.78), ground, Pen{pen.ink * 0.6}, 0);
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * kPi / 16;
        fill(c, circle({at.x + std::cos(a) * r * 0.89, at.y + std::sin(a) * r * 0.89}, r * 0.07), palette::white);
    }
    flower(c, at, r * 0.62, petals, palette::yellow, Pen{pen.ink * 0.5}, 5);
}

// A ribbon skirt: rows of ribbon above the hem and at the hip, a line of beaded flowers between.
void ribbonSkirt(Canvas& c, const Figure& f, const Pen& pen, const std::vector<Colour>& hem, const std::vector<Colour>& hip,
                 Colour petals) {
    const Mark& s = f.skirt;
    const double u = f.unit(), cx = s.c().x;
    clipped(c, skirtOutline(f), [&] {
        // The same ribbon height as on the shirts; the flower row below the clip repeats the 0.075
        // and the 0.08.
        const double each = u * 0.075;
        const double low = s.y0 + s.h() * 0.08;
        ribbonRows(c, Mark{s.x0 - 30, low, s.x1 + 30, low + each * double(hem.size())}, hem, pen);
        const double high = s.y0 + s.h() * 0.7;
        ribbonRows(c, Mark{s.x0 - 30, high, s.x1 + 30, high + each * double(hip.size())}, hip, pen);
    });
    // Halfway between the top of the hem ribbons and the bottom of the hip ribbons; 0.62 is the
    // gap between 0.7 and 0.08. For a skirt 200 tall with u = 100 and four hem ribbons, those
    // edges are 46 and 140 above the hem and the flowers sit at 93.
    const double y = s.y0 + s.h() * 0.08 + u * 0.075 * double(hem.size()) + (s.h() * 0.62 - u * 0.075 * double(hem.size())) * 0.5;
    // The mean of the skirt's and the waist's half-widths, which approximates the width at
    // mid-height so that the outer flowers stay on the cloth.
    const double span = (s.rx() + f.waistHalf) * 0.5;
    for (double k : {-0.55, 0.0, 0.55}) beadedFlower(c, {cx + k * span, y}, u * 0.15, petals, palette::yellow, pen);
    outline(c, skirtOutline(f), pen.line());
}

// Moccasins with a beaded flower on each vamp.
void beadedVamps(Canvas& c, const Figure& f, const Pen& pen, Colour petals) {
    for (int s = 0; s < 2; ++s) {
        const Mark& m = f.shoe[s];
        // Shifts the flower toward the outer side of each foot, taking shoe 0 as the low-x one.
        const double out = s == 0 ? -1 : 1;
        flower(c, {m.c().x + out * m.rx() * 0.2, m.y0 + m.ry() * 1.1}, m.ry() * 0.5, petals, palette::yellow, Pen{pen.ink * 0.5}, 5);
    }
}

Look anishinaabe(int m) {
    Look l = dressed(kAnishinaabeSkin, kDarkHair);
    const Colour red = Colour::hex(0xd63a3a), yellow = Colour::hex(0xffc83a), white = Colour::hex(0xfff8ec);
    const Colour turquoise = Colour::hex(0x2ab7b0), purple = Colour::hex(0x7b4bc4), blue = Colour::hex(0x2f62b8);
    const Colour pink = Colour::hex(0xf25c9a);
    const Colour denim = Colour::hex(0x3b5f9e);
    l.shoeKind = Shoes::Moccasins;
    l.shoes = Colour::hex(0xb07a44);
    l.sole = Colour::hex(0xe6c08a);
    switch (m) {
    case DADDY:
    case BROTHER: {
        const bool dad = m == DADDY;
        const Colour shirt = dad ? blue : red;
        const std::vector<Colour> ribbons = dad ? std::vector<Colour>{red, yellow, white} : std::vector<Colour>{turquoise, yellow, white};
        // Taken from the ribbon list, so the garment's third colour matches the collar that
        // ribbonShirt draws.
        l.top = {shirt, {}, ribbons.front()};
        l.bottom = {dad ? Colour::hex(0x34323c) : denim, {}, palette::white};
        // The ribbon list is copied into the hook and lives as long as the Look does.
        l.torsoDetail = [ribbons, dad, turquoise, red](Canvas& c, const Figure& f, const Pen& pen) {
            // The order builds up the front: the shirt fills its yoke and tails, the buttons go
            // down the middle, and the father's medallion hangs over the buttons.
            ribbonShirt(c, f, pen, ribbons);
            piece::buttons(c, f, pen, Colour::hex(0xfff3e0), 4);
            if (dad) medallion(c, f, pen, turquoise, palette::white, red);
        };
        l.legsDetail = [pink](Canvas& c, const Figure& f, const Pen& pen) { beadedVamps(c, f, pen, pink); };
        break;
    }
    case MOMMY:
    case SISTER: {
        const bool mom = m == MOMMY;
        const Colour cloth = mom ? Colour::hex(0x1f7f86) : purple;
        const std::vector<Colour> hem = mom ? std::vector<Colour>{red, yellow, white, purple} : std::vector<Colour>{yellow, pink, turquoise};
        const std::vector<Colour> hip = mom ? std::vector<Colour>{yellow, red} : std::vector<Colour>{pink, yellow};
        l.top = {mom ? white : Colour::hex(0xffe27a), {}, mom ? red : pink};
        l.sleeves = mom ? Sleeves::Long : Sleeves::Short;
        l.bottom = {cloth, {}, yellow};
        l.ribbon = mom ? red : yellow;
        l.torsoDetail = [mom, red, yellow, pink, turquoise](Canvas& c, const Figure& f, const Pen& pen) {
            // The blouse's yoke trimmed with ribbon, a row of beaded flowers on it.
            const std::vector<Colour> trim = mom ? std::vector<Colour>{red, yellow} : std::vector<Colour>{pink, turquoise};
            const Mark& t = f.torso;
            const double u = f.unit();
            // Lower than on the men's shirts, 55% instead of 78%, which leaves room for a pair of
            // flowers above the ribbon.
            const double yoke = f.waistY + (std::min(t.y1, f.face.y0) - f.waistY) * 0.55;
            // The band is 0.15 u tall for two colours, which gives the same 0.075 u a ribbon as
            // the skirt. A third colour would need a taller band.
            clipped(c, torsoOutline(f), [&] { ribbonRows(c, Mark{t.x0 - 20, yoke - u * 0.15, t.x1 + 20, yoke}, trim, pen); });
            outline(c, torsoOutline(f), pen.line());
            for (double k : {-0.45, 0.45}) beadedFlower(c, {t.c().x + k * u, yoke + u * 0.3}, u * 0.13, mom ? pink : red, palette::yellow, pen);
        };
        l.legsDetail = [hem, hip, mom, yellow, pink](Canvas& c, const Figure& f, const Pen& pen) {
            // The skirt goes first and the shoes after it, so the beadwork on the shoes is not
            // covered by ribbon or outline.
            ribbonSkirt(c, f, pen, hem, hip, mom ? yellow : pink);
            beadedVamps(c, f, pen, pink);
        };
        if (mom)
            l.headwear = [turquoise, red](Canvas& c, const Figure& f, const Pen& pen) {
            // Beaded earrings: a turquoise drop under a red bead.
            for (double s : {-1.0, 1.0}) {
                const Vec at = f.face.at(s * 0.98, -0.3);
                paint(c, circle(at, f.unit() * 0.045), red, Pen{pen.ink * 0.6}, 0.1);
                // The drop's centre is 0.12 u below the bead and its half-height 0.08 u, so its
                // top at 0.04 u just overlaps the bead's lower edge at 0.045 u and the two look
                // joined.
                paint(c, ellipse(at + Vec{0, -f.unit() * 0.12}, f.unit() * 0.05, f.unit() * 0.08), turquoise, Pen{pen.ink * 0.6}, 0.1, true);
            }
        };
        break;
    }
    default:
        // The baby in a little ribbon shirt and leggings.
        l.top = {yellow, {}, red};
        l.sleeves = Sleeves::Long;
        l.bottom = {denim, {}, palette::white};
        l.shorts = false;
        // A smaller ribbonShirt fitted to the round body, since the original pattern works from
        // the torso. The yoke lies 30% down the body and its three ribbons share 0.2 u.
        l.torsoDetail = [red, turquoise, white](Canvas& c, const Figure& f, const Pen& pen) {
            const Shape body = ellipse(f.body.c(), f.body.rx(), f.body.ry());
            const double y = f.body.y1 - f.body.h() * 0.3, u = f.unit();
            clipped(c, body, [&] {
                ribbonRows(c, Mark{f.body.x0 - 10, y - u * 0.2, f.body.x1 + 10, y}, {red, turquoise, white}, pen);
                // Two tails a side where the yoke has three colours, 0.5 u and 0.4 u long, to suit
                // the short body.
                const std::vector<Colour> tails{red, turquoise};
                for (double s : {-1.0, 1.0})
                    for (std::size_t i = 0; i < tails.size(); ++i) {
                        const double x = f.body.c().x + s * (u * 0.22 + u * 0.12 * double(i)), w = u * 0.08;
                        const double top = y - u * 0.2, bottom = top - u * (0.5 - 0.1 * double(i));
                        const Shape tail = polygon({{x - w / 2, top}, {x + w / 2, top}, {x + w / 2, bottom}, {x, bottom + w * 0.7}, {x - w / 2, bottom}});
                        fill(c, tail, tails[i]);
                        outline(c, tail, pen.line(0.55));
                    }
            });
            outline(c, body, pen.line());
        };
        break;
    }
    return l;
}

}  // namespace

// Replaces look and returns true for the themes listed. For another theme it returns false and
// leaves look as it was, so the caller can tell that nothing was dressed. The member number is
// passed on unchecked, and the cowboys and heroes need it to be 0 to 4.
bool worldLookA(int theme, int member, Look& look) {
    switch (theme) {
    case 13: look = cowboy(member); return true;
    case 15: look = thai(member); return true;
    case 16: look = india(member); return true;
    case 17: look = hero(member); return true;
    case 18: look = indonesia(member); return true;
    case 19: look = japan(member); return true;
    case 23: look = anishinaabe(member); return true;
    default: return false;
    }
}

}  // namespace artgen::costume
