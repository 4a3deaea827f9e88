// The dressed-up themes, second group: Ghana (24), Mexico (25), Jamaica (26), China (27),
// Korea (28), Spain (29) and the Inuit family (30).
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/puppets_costume.h"

namespace artgen::costume {

using namespace family;

namespace {

constexpr Colour kBlack = Colour::hex(0x1c1412);

// Every theme starts here. Only skin, hair and curls are set, so any Look field that a theme's
// switch leaves alone keeps its default from Look. The Ghana and Jamaica families pass curls as
// true.
Look dressed(Colour skin, Colour hair, bool curls = false) {
    Look l;
    l.skin = skin;
    l.hair = hair;
    l.curls = curls;
    return l;
}

// The key must match the one under which the painter is stored in Look::pieces: goreum and the
// sister's parka flap both ask for "over.png" and are registered under that same name. Using at()
// means a missing area is not quietly replaced by an empty one. The reference points into the
// figure, so use it only while painting.
const Mark& pieceArea(const Figure& f, const std::string& file) { return f.pieces.at(file); }

// Horizontal bands of colour repeating down the cloth (a tam, saekdong sleeves).
Pattern bands(std::vector<Colour> colours, double height) {
    // The colours are captured by copy because the pattern outlives this call. There must be at
    // least one colour, since the index is taken modulo their count, and height must be above zero
    // or the loop never moves on.
    return [colours, height](Canvas& c, const Mark& box, const Pen&) {
        int i = 0;
        // Counting starts one band below the box, so the first colour lies just under it. With
        // gold and green at height 26 and box.y0 at 100, gold fills 74 to 100, green 100 to 126,
        // then gold again. The extra 0.5 makes each band overlap the next, so no hairline of
        // ground shows between them.
        for (double y = box.y0 - height; y <= box.y1 + height; y += height, ++i)
            fill(c, roundRect(box.x0 - 20, y, box.w() + 40, height + 0.5, 0), colours[std::size_t(i) % colours.size()]);
    };
}

// Madras plaid: crossing stripes of two colours on the ground.
Pattern madras(Colour a, Colour b, double size) {
    // Only the stripes are painted here; the ground is the garment's own colour showing through.
    // At size 40 the first set is 11.2 wide and the second 4. The second set gets a box moved by
    // half a size, 20, to put its thin stripes between the wide ones, and the far corner is pushed
    // out by a full size so the moved box still covers the cloth.
    return layered({checks(a, size, size * 0.28), [=](Canvas& c, const Mark& box, const Pen& p) {
                        checks(b, size, size * 0.1)(c, Mark{box.x0 + size / 2, box.y0 + size / 2, box.x1 + size, box.y1 + size}, p);
                    }});
}

// A ruffle: a scalloped band across the skirt at height `y` above the hem.
void ruffle(Canvas& c, const Figure& f, const Pen& pen, double y, double h, Colour colour) {
    // The band's outline runs left to right along the scalloped lower edge, then back across a
    // straight top. Each lobe adds one point at y and one 0.3 of h lower, half a lobe further on.
    // The run starts and ends a whole lobe outside the skirt, so the band's side edges fall
    // outside the clip and no vertical line shows.
    const Mark& s = f.skirt;
    clipped(c, skirtOutline(f), [&] {
        std::vector<Vec> p;
        const double lobe = h * 0.9;
        for (double x = s.x0 - lobe; x <= s.x1 + lobe; x += lobe) {
            p.push_back({x, s.y0 + y});
            p.push_back({x + lobe / 2, s.y0 + y - h * 0.3});
        }
        p.push_back({s.x1 + lobe, s.y0 + y + h});
        p.push_back({s.x0 - lobe, s.y0 + y + h});
        const Shape band = blob(p, 0.6);
        fill(c, band, colour);
        outline(c, band, pen.line(0.8));
    });
    // Paint clipped to a shape covers the half of its contour line that lies inside the edge. The
    // skirt is therefore outlined again once the clip is over; the other clipped details in these
    // themes finish the same way.
    outline(c, skirtOutline(f), pen.line());
}

// ---------------------------------------------------------------------------------------------
// 24: a Ghanaian family in kente, the strip-woven cloth of the Asante and Ewe weavers: daddy and
// brother wear it wrapped like a toga, over the left shoulder with the right one bare; mommy a kaba
// (a fitted blouse with a peplum) and slit (a long fitted skirt) with a matching duku tied round
// her head; sister a kente dress; the baby a little kente romper. Sandals for everyone.

constexpr Colour kGhanaSkin = Colour::hex(0x7a4a30);

// One kente cloth: the strips' ground and warp stripes, and the weft-faced blocks' colours.
struct Kente {
    // The rows of kKente fill these fields by position, and all of them are Colour, so swapping
    // two fields still compiles and silently recolours every cloth. The ground, warp and centre
    // serve the striped cells, and block, bar and motif the solid ones.
    Colour ground, warp, centre, block[2], bar, motif;
};

// Kente: strips a hand wide sewn edge to edge; down each strip, warp-striped stretches (the
// ground with stripes along it) alternate with weft-faced blocks (a block of colour crossed by
// bars, a stepped diamond in the middle). Neighbouring strips are shifted by one block, so the
// blocks make the cloth's checkerboard. The weave is laid on the container's grid, not on each
// shape's box, so a cloth drawn across several parts (a wrap's top and skirt) runs on unbroken.
Pattern kente(Kente k, double strip) {
    // The box only decides which cells get painted, not where they lie. Strip 0 is centred on x =
    // 350 and row 0 starts at y = 0, so two shapes with different boxes still agree on every cell.
    // Starting the grid at box.x0 instead would break the cloth at the waist. k and strip are
    // copied in because the pattern is used after this call returns.
    return [k, strip](Canvas& c, const Mark& box, const Pen& pen) {
        const double w = strip, h = strip * 1.2;
        // One extra strip on each side makes up for strips being centred on their grid position,
        // half a strip off. With strip 38 and a box from 300 to 400, i runs from -3 to 3, which
        // covers x from 217 to 483.
        const int i0 = int(std::floor((box.x0 - 350) / w)) - 1, i1 = int(std::ceil((box.x1 - 350) / w)) + 1;
        const int j0 = int(std::floor(box.y0 / h)) - 1, j1 = int(std::ceil(box.y1 / h)) + 1;
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j) {
                const double x = 350 + i * w - w / 2, y = j * h;
                // In C++ the remainder of a negative number is negative or zero, and i and j go
                // below zero left of 350 and below y = 0. Adding 2 and taking the remainder again
                // gives 0 or 1: for i + j = -3, -1 becomes 1, a solid block. A plain test against
                // 1 would lose the checkerboard there.
                if (((i + j) % 2 + 2) % 2 == 0) {
                    fill(c, roundRect(x, y, w, h + 0.5, 0), k.ground);
                    // Each position is the middle of a stripe, so half its width is taken off:
                    // 0.16 and 0.84 give stripes from 0.11 to 0.21 and from 0.79 to 0.89 of the
                    // strip. The strip is thus symmetrical about the centre stripe, which runs
                    // from 0.44 to 0.56.
                    for (double at : {0.16, 0.84}) fill(c, roundRect(x + w * (at - 0.05), y, w * 0.1, h + 0.5, 0), k.warp);
                    for (double at : {0.32, 0.68}) fill(c, roundRect(x + w * (at - 0.02), y, w * 0.04, h + 0.5, 0), palette::ink);
                    fill(c, roundRect(x + w * 0.44, y, w * 0.12, h + 0.5, 0), k.centre);
                } else {
                    // The colour follows the row, but solid cells occur only where i + j is odd.
                    // An odd strip therefore has its blocks in even rows and shows only block[0],
                    // while an even strip shows only block[1]. Neighbouring strips differ, and one
                    // strip keeps a single block colour all the way down.
                    const Colour block = k.block[((j % 2) + 2) % 2];
                    fill(c, roundRect(x, y, w, h + 0.5, 0), block);
                    for (double at : {0.12, 0.82}) fill(c, roundRect(x, y + h * at, w, h * 0.08, 0), k.bar);
                    const Vec m{x + w / 2, y + h / 2};
                    const double r = w * 0.24;
                    fill(c, polygon({{m.x, m.y + r}, {m.x + r, m.y}, {m.x, m.y - r}, {m.x - r, m.y}}), k.motif);
                    // A smaller diamond in the bars' colour, 0.45 of the size, sits on the first
                    // one, so it has to be filled after it.
                    fill(c, polygon({{m.x, m.y + r * 0.45}, {m.x + r * 0.45, m.y}, {m.x, m.y - r * 0.45}, {m.x - r * 0.45, m.y}}), k.bar);
                }
            }
        // The seams between the strips.
        for (int i = i0; i <= i1; ++i) {
            // Seams go on in a second pass over the strips. Drawn inside the cell loop, the right
            // half of each would be covered by the next strip's fill.
            const double x = 350 + i * w - w / 2;
            fill(c, roundRect(x - pen.ink * 0.15, box.y0 - 10, pen.ink * 0.3, box.h() + 20, 0), palette::ink.withAlpha(0.35));
        }
    };
}

// ghana indexes this with the member number itself, so the rows must stay in the order of the
// member constants, with the baby last, and the number must lie between 0 and 4.
const Kente kKente[5] = {
    // daddy: gold with green and red, black blocks (the royal Asante look)
    {Colour::hex(0xf5b82e), Colour::hex(0x1f8a4c), Colour::hex(0xd2353a), {Colour::hex(0x1f8a4c), Colour::hex(0x2a1f1a)}, Colour::hex(0xf5b82e), Colour::hex(0xd2353a)},
    // mommy: gold with blue and green
    {Colour::hex(0xf5b82e), Colour::hex(0x2b5fb3), Colour::hex(0x1f8a4c), {Colour::hex(0x2b5fb3), Colour::hex(0x1f8a4c)}, Colour::hex(0xf5b82e), Colour::hex(0xd2353a)},
    // brother: green with gold and red
    {Colour::hex(0x1f8a4c), Colour::hex(0xf5b82e), Colour::hex(0xd2353a), {Colour::hex(0xf5b82e), Colour::hex(0x2a1f1a)}, Colour::hex(0x1f8a4c), Colour::hex(0xd2353a)},
    // sister: red with gold and green
    {Colour::hex(0xd2353a), Colour::hex(0xf5b82e), Colour::hex(0x1f8a4c), {Colour::hex(0xf5b82e), Colour::hex(0x1f8a4c)}, Colour::hex(0xd2353a), Colour::hex(0x2a1f1a)},
    // baby: gold with green and blue
    {Colour::hex(0xf5b82e), Colour::hex(0x1f8a4c), Colour::hex(0x2b5fb3), {Colour::hex(0x1f8a4c), Colour::hex(0x2b5fb3)}, Colour::hex(0xf5b82e), Colour::hex(0xd2353a)},
};

// The toga's top: the right shoulder and chest bare above the cloth's edge, which runs from under
// the right arm up over the left shoulder; the cloth laps over the top of the left arm.
void kenteWrapTop(Canvas& c, const Figure& f, const Pen& pen, Colour skin, const Garment& cloth) {
    // Everything is measured from the part of the torso that shows: top is the chin where the head
    // overlaps the torso, otherwise the torso's own top. The edge of the cloth starts left of the
    // torso, 42% of the way from waist to top, and ends above it just right of the centre, so both
    // ends lie outside the clip.
    const Mark& t = f.torso;
    const double u = f.unit(), cx = t.c().x, top = std::min(t.y1, f.face.y0);
    const Vec under{t.x0 - 30, f.waistY + (top - f.waistY) * 0.42};
    const Vec neck{cx + u * 0.28, t.y1 + 30};
    clipped(c, torsoOutline(f), [&] {
        // The toga is made by taking cloth away: the torso is already in kente, and the corner
        // above the edge is painted over in skin. The rolled border comes afterwards so that it
        // covers the join.
        fill(c, polygon({under, {t.x0 - 30, t.y1 + 40}, {neck.x, t.y1 + 40}, neck}), skin);
        // The cloth's edge, rolled over: a band of its border along it.
        const Vec d = neck - under;
        const double len = std::hypot(d.x, d.y);
        // The unit normal is the edge's direction turned a quarter to the left. The edge climbs to
        // the right, so n points up towards the bare shoulder and minus n points down onto the
        // cloth. For d = (3, 4), n is (-0.8, 0.6). Flipping the sign would lay the border on the
        // skin.
        const Vec n{-d.y / len, d.x / len};
        const double bw = u * 0.13;
        const Shape edge = polygon({under, neck, neck - n * bw, under - n * bw});
        fill(c, edge, shadowOf(cloth.colour, 0.6));
        stroke(c, curve({under - n * (bw * 0.5), neck - n * (bw * 0.5)}), cloth.trim, pen.ink * 0.9);
        stroke(c, curve({under, neck}), pen.line().colour, pen.ink);
        stroke(c, curve({under - n * bw, neck - n * bw}), pen.line().colour, pen.ink * 0.6);
    });
    outline(c, torsoOutline(f), pen.line());
    // Over the left shoulder, lapping the top of the arm.
    const Shape lap = blob({{t.x1 - u * 0.42, t.y1 + 4}, {t.x1 - u * 0.02, t.y1 - u * 0.08}, {t.x1 + u * 0.1, t.y1 - u * 0.45},
                            {t.x1 + u * 0.02, t.y1 - u * 0.78}, {t.x1 - u * 0.3, t.y1 - u * 0.6}},
                           0.8);
    // This is painted after the clip has ended because the lap reaches past the torso, up to 0.1
    // of a unit beyond its right side, to cover the top of the arm.
    paintPattern(c, lap, cloth, pen, 0.14);
}

// A band of the cloth's border along the skirt's hem: a plain stripe between two thin ones.
void kenteHem(Canvas& c, const Figure& f, const Pen& pen, const Kente& k, double height) {
    // Heights are fractions of the band the pattern is given. The warp colour takes the middle
    // 40%, from 0.3 to 0.7, with a thin centre stripe inside it from 0.45 to 0.55. The cloth's
    // ground, passed to hemBand as the band's colour, is left showing above and below.
    const Pattern border = [k](Canvas& cv, const Mark& b, const Pen&) {
        fill(cv, roundRect(b.x0 - 20, b.y0 + b.h() * 0.3, b.w() + 40, b.h() * 0.4, 0), k.warp);
        fill(cv, roundRect(b.x0 - 20, b.y0 + b.h() * 0.45, b.w() + 40, b.h() * 0.1, 0), k.centre);
    };
    piece::hemBand(c, f, pen, k.ground, height, border);
}

// The duku: a headwrap of the same cloth wound round the head, its ends knotted in front of the crown.
void duku(Canvas& c, const Figure& f, const Pen& pen, const Garment& cloth) {
    const Mark& F = f.face;
    // The hat area is pulled in on all sides by a little more than half the line's width, so that
    // the wrap's outline stays inside the area instead of being cut at its border.
    const double ink = pen.ink * 0.6 + 6;
    const Mark h{f.hat.x0 + ink, f.hat.y0 + ink, f.hat.x1 - ink, f.hat.y1 - ink};
    const double brow = F.c().y + F.ry() * 0.42;
    const Shape wrap = blob({{F.c().x - F.rx() * 1.08, F.c().y + F.ry() * 0.2}, {h.x0, F.y1 - F.ry() * 0.1}, {h.x0 + h.w() * 0.2, h.y1 - 4},
                             {F.c().x, h.y1}, {h.x1 - h.w() * 0.2, h.y1 - 4}, {h.x1, F.y1 - F.ry() * 0.1},
                             {F.c().x + F.rx() * 1.08, F.c().y + F.ry() * 0.2}, {F.c().x + F.rx() * 0.5, brow + F.ry() * 0.05},
                             {F.c().x, brow}, {F.c().x - F.rx() * 0.5, brow + F.ry() * 0.05}},
                            0.8);
    // The wrap's contour climbs from beside the left cheek to the top of the hat area, comes down
    // on the right and returns along the brow. The brow line lies 0.42 of the face's half-height
    // above its centre, which keeps the eyes' part of the face free; the creases and the knot are
    // placed between brow and top.
    paintPattern(c, wrap, cloth, pen, 0.12);
    // The wrap's turns across the forehead.
    for (double k : {0.25, 0.5})
        stroke(c, curve({{F.c().x - F.rx() * 0.95, brow + (h.y1 - brow) * k}, {F.c().x, brow + (h.y1 - brow) * (k + 0.12)},
                         {F.c().x + F.rx() * 0.95, brow + (h.y1 - brow) * k}}),
               pen.line().colour.withAlpha(0.45), pen.ink * 0.6);
    // The knot and its two ends standing up.
    const Vec knot{F.c().x + F.rx() * 0.25, h.y1 - (h.y1 - brow) * 0.25};
    // The two ends are mirrored by s, but their roots both stay within 0.08 of the face's
    // half-width from the knot's centre. The knot is 0.16 wide to each side and is painted after
    // them, so it hides where they start.
    for (double s : {-1.0, 1.0}) {
        const Shape end = blob({knot + Vec{-F.rx() * 0.08, 0}, knot + Vec{s * F.rx() * 0.4, F.ry() * 0.22}, knot + Vec{s * F.rx() * 0.5, F.ry() * 0.02},
                                knot + Vec{F.rx() * 0.08, -F.ry() * 0.05}},
                               0.8);
        paintPattern(c, end, cloth, pen, 0.14);
    }
    paintPattern(c, ellipse(knot, F.rx() * 0.16, F.ry() * 0.13), cloth, pen, 0.2);
}

// The kaba's peplum: a short flared frill round the waist, over the top of the slit.
void peplum(Canvas& c, const Figure& f, const Pen& pen, const Garment& cloth) {
    // The frill hangs from just above the belt to 0.42 of a unit below it, and is 0.1 of a unit
    // wider on each side at the bottom than at the waist, which gives the flare.
    const double cx = f.torso.c().x, wh = f.waistHalf + 10, u = f.unit();
    const double top = f.beltY + 12, bottom = f.beltY - u * 0.42;
    std::vector<Vec> p{{cx - wh, top}};
    const int waves = 5;
    // Six points make the five waves, every odd one lifted by 0.06 of a unit. With a half-waist wh
    // of 50 and a unit of 100, the lower edge is 120 wide and the points are 24 apart.
    for (int i = 0; i <= waves; ++i) {
        const double x = cx - wh - u * 0.1 + (2 * wh + u * 0.2) * i / waves;
        p.push_back({x, bottom + (i % 2 ? u * 0.06 : 0)});
    }
    p.push_back({cx + wh, top});
    paintPattern(c, roundedPolygon(p, u * 0.08), cloth, pen, 0.14);
}

// One Garment serves as both top and bottom, and since kente is laid on a fixed grid the weave
// runs on across the waist. The painters capture k, cloth and skin by copy because they run after
// this function has returned. The baby's strips are 30 wide instead of 38 to suit the smaller
// body.
Look ghana(int m) {
    Look l = dressed(kGhanaSkin, kBlack, true);
    const Kente& k = kKente[m];
    const Garment cloth{k.ground, kente(k, m == BABY ? 30 : 38), k.warp};
    l.shoeKind = Shoes::Sandals;
    l.shoes = Colour::hex(0x6b3e26);
    l.top = cloth;
    l.bottom = cloth;
    switch (m) {
    case DADDY:
    case BROTHER: {
        l.sleeves = Sleeves::None;
        const Colour skin = l.skin;
        l.torsoDetail = [skin, cloth](Canvas& c, const Figure& f, const Pen& pen) { kenteWrapTop(c, f, pen, skin, cloth); };
        l.legsDetail = [k, cloth](Canvas& c, const Figure& f, const Pen& pen) {
            kenteHem(c, f, pen, k, f.unit() * 0.2);
            // The cloth's top folded over at the waist, where the wrap is held.
            const double cx = f.torso.c().x, wh = f.waistHalf + 10, hh = f.unit() * 0.1;
            // The fold is painted after the hem and centred on the belt, so it covers the line
            // where top and skirt meet. It keeps the cloth's pattern but takes a shaded ground to
            // stand out from the cloth around it.
            paintPattern(c, roundRect(cx - wh, f.beltY - hh, 2 * wh, 2 * hh + 8, hh * 0.8), Garment{shadowOf(cloth.colour, 0.3), cloth.pattern, cloth.trim},
                         pen, 0.3);
        };
        break;
    }
    case MOMMY:
        l.sleeves = Sleeves::Short;
        l.ribbon = k.warp;
        l.hooded = true;  // the duku covers her hair and ears
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) { piece::roundNeck(c, f, pen, Colour::hex(0xf5b82e)); };
        l.legsDetail = [k, cloth](Canvas& c, const Figure& f, const Pen& pen) {
            kenteHem(c, f, pen, k, f.unit() * 0.2);
            peplum(c, f, pen, cloth);
        };
        l.headwear = [cloth](Canvas& c, const Figure& f, const Pen& pen) {
            duku(c, f, pen, cloth);
            piece::earrings(c, f, pen, Colour::hex(0xffd23f));
            // A collar of glass beads close round the neck, gold and red.
            const double u = f.unit(), cx = f.face.c().x, chin = f.face.y0;
            const int n = 11;
            // The angles run from 200 to 340 degrees, the lower part of an ellipse, in steps of
            // 14. The middle bead, i = 5, is at 270 degrees, 0.15 of a unit below the chin; the
            // end ones sit about 0.11 above it. With an odd number of beads the string begins and
            // ends in gold. They are painted last, over the face's lower edge.
            for (int i = 0; i < n; ++i) {
                const double a = (200 + 140.0 * i / (n - 1)) * M_PI / 180;
                const Vec at{cx + std::cos(a) * u * 0.62, chin + u * 0.25 + std::sin(a) * u * 0.4};
                paint(c, circle(at, u * 0.075), i % 2 ? Colour::hex(0xd2353a) : Colour::hex(0xffd23f), Pen{pen.ink * 0.6}, 0.1, true);
            }
        };
        break;
    case SISTER:
        l.sleeves = Sleeves::Short;
        l.ribbon = Colour::hex(0xf5b82e);
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) { piece::roundNeck(c, f, pen, Colour::hex(0xf5b82e)); };
        l.legsDetail = [k](Canvas& c, const Figure& f, const Pen& pen) { kenteHem(c, f, pen, k, f.unit() * 0.2); };
        break;
    default:
        l.sleeves = Sleeves::Short;
        l.shorts = true;
        l.shoes = Colour::hex(0x1f8a4c);
        break;
    }
    return l;
}

// ---------------------------------------------------------------------------------------------
// 25: a Mexican family dressed for a fiesta: daddy in a guayabera (the pleated shirt worn loose,
// with its four pockets) and a straw hat, the family's one hat; mommy in a white huipil
// embroidered with flowers round its square neck and hem, over a lace-edged underskirt, flowers in
// her hair; brother in a charro suit (the short jacket and the trousers trimmed with silver
// buttons, a wide bow at the collar); sister in a folklórico skirt with rows of ribbon; the baby
// in a little guayabera.

constexpr Colour kMexSkin = Colour::hex(0xd99a6c);
// Shared by the jacket's scroll, its buttons and the trouser buttons, so the brother's suit keeps
// one silver.
constexpr Colour kSilver = Colour::hex(0xdfe4ec);

// The guayabera's front: two columns of fine pleats (alforzas) down each side of the buttons, and
// the two breast pockets with their buttoned flaps. The tail's lower pockets are drawn with it.
void guayaberaFront(Canvas& c, const Figure& f, const Pen& pen, Colour cloth) {
    // All sideways distances are in units from the torso's centre and are mirrored by s. The
    // pocket's centre, 0.445, is midway between the outermost and innermost pleats, 0.2 and 0.69.
    // At 0.15 to each side it spans 0.295 to 0.595 and so fits between the pleats at 0.27 and
    // 0.62.
    const Mark& t = f.torso;
    const double u = f.unit(), cx = t.c().x, top = std::min(t.y1, f.face.y0);
    const Colour stitch = shadowOf(cloth, 1.9);
    clipped(c, torsoOutline(f), [&] {
        for (double s : {-1.0, 1.0})
            for (double k : {0.2, 0.27, 0.62, 0.69})
                stroke(c, curve({{cx + s * u * k, top + 20}, {cx + s * u * k, t.y0 - 20}}), stitch, pen.ink * 0.45);
        for (double s : {-1.0, 1.0}) {
            const double px = cx + s * u * 0.445, py = f.waistY + (top - f.waistY) * 0.62;
            const Shape pocket = roundRect(px - u * 0.15, py - u * 0.2, u * 0.3, u * 0.26, u * 0.04);
            // The pocket is filled with the plain cloth before it is outlined, then the flap goes
            // over its top edge and the button over the flap. Each covers part of the one before,
            // so the order matters.
            fill(c, pocket, cloth);
            outline(c, pocket, pen.line(0.55));
            const Shape flap = roundedPolygon({{px - u * 0.16, py + u * 0.07}, {px + u * 0.16, py + u * 0.07}, {px, py - u * 0.04}}, 3);
            fill(c, flap, shadowOf(cloth, 0.5));
            outline(c, flap, pen.line(0.55));
            button(c, {px, py - u * 0.01}, u * 0.03, Colour::hex(0xf3ead8), Pen{pen.ink * 0.7});
        }
    });
    // The collar and the buttons come after the torso's contour has been redrawn, so that the line
    // does not run across them.
    outline(c, torsoOutline(f), pen.line());
    piece::shirtCollar(c, f, pen, cloth);
    piece::buttons(c, f, pen, Colour::hex(0xf3ead8), 5);
}

// Figures without a tail are left alone. The pleats use the same four distances as guayaberaFront,
// so they run on from shirt front to tail as long as both marks share a centre; change the two
// lists together. The pocket is slightly wider here, 0.285 to 0.605, and still clears the pleats.
void guayaberaTail(Canvas& c, const Figure& f, const Pen& pen, Colour cloth) {
    if (!f.has(f.tail)) return;
    const Mark& t = f.tail;
    const double u = f.unit(), cx = t.c().x;
    const Colour stitch = shadowOf(cloth, 1.9);
    clipped(c, tailOutline(f), [&] {
        for (double s : {-1.0, 1.0}) {
            for (double k : {0.2, 0.27, 0.62, 0.69})
                stroke(c, curve({{cx + s * u * k, t.y1 + 20}, {cx + s * u * k, t.y0 - 20}}), stitch, pen.ink * 0.45);
            const double px = cx + s * u * 0.445, py = t.y0 + t.h() * 0.5;
            const Shape pocket = roundRect(px - u * 0.16, py - u * 0.22, u * 0.32, u * 0.3, u * 0.04);
            fill(c, pocket, cloth);
            outline(c, pocket, pen.line(0.55));
            button(c, {px, py + u * 0.02}, u * 0.03, Colour::hex(0xf3ead8), Pen{pen.ink * 0.7});
        }
    });
    outline(c, tailOutline(f), pen.line());
}

// The huipil's square neckline: a wide band of flowers round a square opening.
void huipilYoke(Canvas& c, const Figure& f, const Pen& pen, Colour skin) {
    const Mark& t = f.torso;
    const double u = f.unit(), cx = t.c().x, chin = f.face.y0;
    // The upper edge is put 20 above both chin and torso, so the clip cuts it off and no line
    // closes the neckline at the top. The lower edge is measured from the lower of the two
    // instead, which is the part that can be seen.
    const double top = std::max(t.y1, chin) + 20;
    const double outerLow = f.waistY + (std::min(t.y1, chin) - f.waistY) * 0.42, innerLow = outerLow + u * 0.24;
    const Shape outer = polygon({{cx - u * 0.68, top}, {cx + u * 0.68, top}, {cx + u * 0.68, outerLow}, {cx - u * 0.68, outerLow}});
    const Shape inner = polygon({{cx - u * 0.42, top}, {cx + u * 0.42, top}, {cx + u * 0.42, innerLow}, {cx - u * 0.42, innerLow}});
    const Colour petals[4] = {Colour::hex(0xe8403a), Colour::hex(0xf2508c), Colour::hex(0x3d9df2), Colour::hex(0x9b6bdf)};
    clipped(c, torsoOutline(f), [&] {
        fill(c, outer, Colour::hex(0xfff6e4));
        clipped(c, outer, [&] {
            const Pen fine{pen.ink * 0.5};
            // One counter runs through both loops, so petal colours and the turn of each flower
            // carry on from the bottom row into the sides. The bottom row has five flowers, at
            // -0.56, -0.28, 0, 0.28 and 0.56 of a unit; the limit of 0.57 keeps rounding from
            // dropping the last.
            int i = 0;
            for (double x = cx - u * 0.56; x <= cx + u * 0.57; x += u * 0.28, ++i)
                flower(c, {x, outerLow + u * 0.12}, u * 0.12, petals[i % 4], palette::yellow, fine, 5, i * 20.0);
            for (double s : {-1.0, 1.0})
                for (double y = outerLow + u * 0.38; y < top; y += u * 0.26, ++i)
                    flower(c, {cx + s * u * 0.55, y}, u * 0.11, petals[i % 4], palette::yellow, fine, 5, i * 20.0);
        });
        outline(c, outer, pen.line(0.7));
        // The opening is painted in skin after the flowers, so any petal that reaches over the
        // inner edge is trimmed by it.
        fill(c, inner, skin);
        outline(c, inner, pen.line(0.7));
    });
    outline(c, torsoOutline(f), pen.line());
}

// The huipil's embroidered hem across the skirt, and the underskirt's lace edge at the bottom.
void huipilHem(Canvas& c, const Figure& f, const Pen& pen) {
    // The skirt arrives as one piece of white cloth, and the huipil's hem is only a line across it
    // at 34% of its height. On a skirt 300 high that is 102 above the bottom; everything under the
    // line is repainted as the underskirt.
    const Mark& s = f.skirt;
    const double u = f.unit();
    const Colour petals[4] = {Colour::hex(0xe8403a), Colour::hex(0xf2508c), Colour::hex(0x3d9df2), Colour::hex(0x9b6bdf)};
    const double hem = s.y0 + s.h() * 0.34;
    clipped(c, skirtOutline(f), [&] {
        // The underskirt below the huipil, a shade whiter, with its scalloped lace.
        fill(c, roundRect(s.x0 - 30, s.y0 - 20, s.w() + 60, hem - s.y0 + 20, 0), Colour::hex(0xfffefa));
        // The rings are 0.12 of a unit across and 0.16 apart, which leaves a small gap between
        // them. They start and end outside the skirt so the clip cuts the row off at both sides.
        for (double x = s.x0 - 10; x < s.x1 + 10; x += u * 0.16) {
            stroke(c, circle({x, s.y0 + u * 0.1}, u * 0.06), Colour::hex(0xd8c8b0), pen.ink * 0.45);
        }
        const Pen fine{pen.ink * 0.5};
        int i = 0;
        // Flowers are 0.3 of a unit apart and their leaves 0.15 to either side, so the right leaf
        // of one and the left leaf of the next share a centre. As they are tilted 30 degrees
        // opposite ways, they cross there.
        for (double x = s.x0 + u * 0.1; x < s.x1; x += u * 0.3, ++i) {
            flower(c, {x, hem + u * 0.16}, u * 0.13, petals[i % 4], palette::yellow, fine, 5, i * 25.0);
            for (double d : {-1.0, 1.0})
                fill(c, ellipse({x + d * u * 0.15, hem + u * 0.1}, u * 0.06, u * 0.03, d * 30), Colour::hex(0x2ea86b));
        }
        stroke(c, curve({{s.x0 - 30, hem}, {s.x1 + 30, hem}}), pen.line().colour, pen.ink * 0.7);
    });
    outline(c, skirtOutline(f), pen.line());
}

// Rows of ribbon round a folklórico skirt: a wide set above the hem and a narrower one above it.
void folkloricoRibbons(Canvas& c, const Figure& f, const Pen& pen, const std::vector<Colour>& ribbons) {
    const Mark& s = f.skirt;
    const double u = f.unit();
    clipped(c, skirtOutline(f), [&] {
        // Rows are stacked upwards from y. Each ribbon is 0.07 of a unit high and the next begins
        // 1.4 times that further up, so a gap of 0.028 shows the skirt between them; a pale streak
        // in the upper half gives a sheen. The list of ribbons must not be empty, as it is indexed
        // modulo its size.
        auto rows = [&](double y, std::size_t n) {
            const double each = u * 0.07;
            for (std::size_t i = 0; i < n; ++i) {
                const double yy = y + each * 1.4 * double(i);
                fill(c, roundRect(s.x0 - 30, yy, s.w() + 60, each, 0), ribbons[i % ribbons.size()]);
                fill(c, roundRect(s.x0 - 30, yy + each * 0.6, s.w() + 60, each * 0.16, 0), Colour{1, 1, 1, 0.35});
            }
        };
        // The lower set uses every ribbon once, the upper one just the first two. The pleats are
        // drawn over both, fanning out from the waist to the hem; their limit of 0.81 lets the
        // last one, at 0.8, through despite rounding.
        rows(s.y0 + s.h() * 0.08, ribbons.size());
        rows(s.y0 + s.h() * 0.56, 2);
        // The pleats of the full skirt.
        for (double k = -0.8; k <= 0.81; k += 0.4)
            stroke(c, curve({{s.c().x + k * f.waistHalf * 0.8, s.y1}, {s.c().x + k * s.rx() * 0.95, s.y0}}), pen.line().colour.withAlpha(0.3),
                   pen.ink * 0.6);
    });
    outline(c, skirtOutline(f), pen.line());
}

// The charro jacket: short and open over the white shirt, silver buttons along its edges.
void charroJacket(Canvas& c, const Figure& f, const Pen& pen, Colour cloth) {
    // The torso below is already painted as the white shirt, and the jacket is two mirrored panels
    // laid on it. Their front edges stay 0.16 to 0.3 of a unit from the centre, which leaves the
    // shirt open between them, and the hem stops 22% of the way up from the waist to make it
    // short.
    const Mark& t = f.torso;
    const double u = f.unit(), cx = t.c().x, top = std::min(t.y1, f.face.y0);
    const double hem = f.waistY + (top - f.waistY) * 0.22;
    clipped(c, torsoOutline(f), [&] {
        for (double s : {-1.0, 1.0}) {
            const Shape panel = polygon({{cx + s * u * 0.2, t.y1 + 20}, {cx + s * (t.rx() + 30), t.y1 + 20}, {cx + s * (t.rx() + 30), hem},
                                         {cx + s * u * 0.3, hem}, {cx + s * u * 0.16, hem + u * 0.2}});
            // The panel is filled before its scroll and outlined after it, and its outer corners
            // lie 30 beyond the torso so that only the front edge and the hem show a line.
            fill(c, panel, cloth);
            // The embroidered scroll (greca) along the jacket's front edge.
            stroke(c, curve({{cx + s * u * 0.3, top - u * 0.1}, {cx + s * u * 0.36, hem + u * 0.5}, {cx + s * u * 0.42, hem + u * 0.12}}), kSilver,
                   pen.ink * 0.5);
            outline(c, panel, pen.line(0.9));
            // The factor 0.8 keeps the buttons low on the panel: they end up at 28%, 48% and 68%
            // of the way from the hem to the top.
            for (double k : {0.35, 0.6, 0.85}) button(c, {cx + s * u * 0.26, hem + (top - hem) * k * 0.8}, u * 0.045, kSilver, Pen{pen.ink * 0.7});
        }
    });
    outline(c, torsoOutline(f), pen.line());
}

// Silver buttons down the outer seam of each trouser leg.
void charroTrousers(Canvas& c, const Figure& f, const Pen& pen) {
    // leg[0] gets its buttons on its left side and leg[1] on its right, which are the outer seams
    // as long as leg[0] is the left leg on the page. They run down from 40 below the belt and stop
    // 30 above the leg's end. With the belt at 200, leg.y0 at 10 and a unit of 100, they fall at
    // 160, 134, 108, 82 and 56.
    for (int s = 0; s < 2; ++s) {
        const Mark& leg = f.leg[s];
        const double x = s == 0 ? leg.x0 - 2 : leg.x1 + 2;
        for (double y = f.beltY - 40; y > leg.y0 + 30; y -= f.unit() * 0.26) button(c, {x, y}, f.unit() * 0.04, kSilver, Pen{pen.ink * 0.6});
    }
}

// Each case dresses one member, and any number without a case of its own gets the baby's clothes.
// The guayabera's white is kept in one constant because the garment, its pockets and the tail all
// have to match.
Look mexico(int m) {
    Look l = dressed(kMexSkin, Colour::hex(0x2a1b14));
    const Colour guayabera = Colour::hex(0xfbf6ea);
    switch (m) {
    case DADDY:
        // A garment is written as colour, pattern, trim; an empty pattern in the middle leaves the
        // cloth plain.
        l.top = {guayabera, {}, Colour::hex(0xf1e8d4)};
        l.bottom = {Colour::hex(0x2b3a55), {}, palette::white};
        l.shoes = Colour::hex(0x6b3e26);
        l.torsoDetail = [guayabera](Canvas& c, const Figure& f, const Pen& pen) { guayaberaFront(c, f, pen, guayabera); };
        l.legsDetail = [guayabera](Canvas& c, const Figure& f, const Pen& pen) { guayaberaTail(c, f, pen, guayabera); };
        l.headwear = [](Canvas& c, const Figure& f, const Pen& pen) {
            // A fine woven straw hat with a dark band, the kind worn with a guayabera.
            piece::brimHat(c, f.hat, pen, Colour::hex(0xf0dca0), Colour::hex(0x3a2a22), 0.3, piece::headCrown(f, f.hat, pen, 0.56), true);
        };
        break;
    case MOMMY: {
        l.top = {Colour::hex(0xfffaf0), {}, Colour::hex(0xfffaf0)};
        l.sleeves = Sleeves::Short;
        l.bottom = {Colour::hex(0xfffaf0), {}, palette::white};
        l.shoes = Colour::hex(0xe8403a);
        l.ribbon = Colour::hex(0xe8403a);
        const Colour skin = l.skin;
        l.torsoDetail = [skin](Canvas& c, const Figure& f, const Pen& pen) { huipilYoke(c, f, pen, skin); };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) { huipilHem(c, f, pen); };
        l.headwear = [](Canvas& c, const Figure& f, const Pen& pen) {
            // A crown of flowers across the top of the head.
            const Colour petals[4] = {Colour::hex(0xf2508c), Colour::hex(0xffd23f), Colour::hex(0xe8403a), Colour::hex(0x9b6bdf)};
            // Seven flowers go from 160 to 20 degrees, left to right over the head, with the
            // fourth at 90 degrees on the very top. The even ones are larger, so the crown begins
            // and ends with a large flower.
            for (int k = 0; k < 7; ++k) {
                const double a = (160 - 140.0 * k / 6) * M_PI / 180;
                const Vec at{f.face.c().x + std::cos(a) * f.face.rx() * 1.02, f.face.c().y + std::sin(a) * f.face.ry() * 1.08};
                flower(c, at, f.unit() * (k % 2 ? 0.17 : 0.22), petals[k % 4], palette::yellow, pen, 5, k * 13.0);
            }
            piece::earrings(c, f, pen, Colour::hex(0xffd23f));
        };
        break;
    }
    case BROTHER:
        // The top is the white shirt; the dark jacket comes from the separate sleeves and from
        // charroJacket. Sleeves, trousers and jacket each spell out the same dark colour, so
        // change all three together.
        l.top = {palette::white, {}, palette::white};
        l.ownSleeves = true;
        l.sleeve = {Colour::hex(0x26262e), {}, palette::white};
        l.bottom = {Colour::hex(0x26262e), {}, palette::white};
        l.shoeKind = Shoes::Boots;
        l.shoes = Colour::hex(0x2a1f1a);
        l.tie = true;
        l.tieColour = Colour::hex(0xd6303a);
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) { charroJacket(c, f, pen, Colour::hex(0x26262e)); };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) { charroTrousers(c, f, pen); };
        break;
    case SISTER: {
        l.top = {palette::white, {}, palette::white};
        l.sleeves = Sleeves::Short;
        l.bottom = {Colour::hex(0xe8403a), {}, palette::white};
        l.shoes = Colour::hex(0xe8403a);
        l.ribbon = Colour::hex(0x2ea86b);
        // The first colour is the ribbon nearest the hem. The first two are also the ones repeated
        // in the upper set, so their order affects both.
        const std::vector<Colour> ribbons{Colour::hex(0xffd23f), Colour::hex(0x2ea86b), palette::white, Colour::hex(0x3d9df2)};
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            // The blouse's ruffled neck and a ribbon round it.
            piece::chestBand(c, f, pen, Colour::hex(0xffd23f), 0.62, f.unit() * 0.1);
            piece::roundNeck(c, f, pen, Colour::hex(0xe8403a));
        };
        l.legsDetail = [ribbons](Canvas& c, const Figure& f, const Pen& pen) { folkloricoRibbons(c, f, pen, ribbons); };
        l.headwear = [](Canvas& c, const Figure& f, const Pen& pen) {
            // A big flower over her left pigtail.
            flower(c, f.face.at(0.72, 0.86), f.unit() * 0.24, Colour::hex(0xe8403a), palette::yellow, pen, 6);
        };
        break;
    }
    default:
        l.top = {guayabera, {}, Colour::hex(0xf1e8d4)};
        l.sleeves = Sleeves::Short;
        l.bottom = {Colour::hex(0x2b3a55), {}, palette::white};
        l.shorts = true;
        l.shoes = Colour::hex(0x6b3e26);
        // The baby's shirt is drawn on f.body, a plain ellipse, instead of the torso, so
        // guayaberaFront is not used. The outer pleats move in to 0.5 and 0.57 of a unit, and the
        // same ellipse serves for the clip and for the contour drawn again afterwards.
        l.torsoDetail = [guayabera](Canvas& c, const Figure& f, const Pen& pen) {
            const Shape body = ellipse(f.body.c(), f.body.rx(), f.body.ry());
            const double u = f.unit(), cx = f.body.c().x;
            clipped(c, body, [&] {
                for (double s : {-1.0, 1.0})
                    for (double k : {0.2, 0.27, 0.5, 0.57})
                        stroke(c, curve({{cx + s * u * k, f.body.y1}, {cx + s * u * k, f.body.y0}}), shadowOf(guayabera, 1.9), pen.ink * 0.45);
            });
            outline(c, body, pen.line());
            // The buttons sit 20%, 38% and 56% of the way down from the top of the body, and are
            // painted after the contour.
            for (int i = 0; i < 3; ++i) button(c, {cx, f.body.y1 - f.body.h() * (0.2 + 0.18 * i)}, u * 0.04, Colour::hex(0xf3ead8), pen);
        };
        break;
    }
    return l;
}

// ---------------------------------------------------------------------------------------------
// 26: Jamaica

constexpr Colour kJamSkin = Colour::hex(0x6e4430);
// The same gold is also written out as a number in the plaid, the chest band and daddy's shirt, so
// a new shade has to be changed there too.
constexpr Colour kJamGreen = Colour::hex(0x1f9d55), kJamGold = Colour::hex(0xffc83a);

// The cloth is measured from the face, while the hat area only limits how high the two points may
// stand, less a margin for the line. If the hat area were lowered, the points would shrink but the
// cloth would stay as it is.
void headTie(Canvas& c, const Figure& f, const Pen& pen, Colour colour, const Pattern& pattern) {
    // A madras head tie: the cloth over the crown, knotted on top with two points standing up.
    const Mark& h = f.hat;
    const Mark& F = f.face;
    const double ink = pen.ink * 0.6 + 4;
    const double top = h.y1 - ink;
    const Shape cloth = blob({{F.c().x - F.rx() * 1.12, F.c().y + F.ry() * 0.15}, {F.c().x - F.rx() * 1.1, F.y1 - F.ry() * 0.05},
                              {F.c().x - F.rx() * 0.5, F.y1 + F.ry() * 0.22}, {F.c().x + F.rx() * 0.5, F.y1 + F.ry() * 0.22},
                              {F.c().x + F.rx() * 1.1, F.y1 - F.ry() * 0.05}, {F.c().x + F.rx() * 1.12, F.c().y + F.ry() * 0.15},
                              {F.c().x, F.c().y + F.ry() * 0.52}},
                             0.8);
    paintPattern(c, cloth, Garment{colour, pattern, colour}, pen, 0.12);
    for (double s : {-1.0, 1.0}) {
        const Shape point = blob({{F.c().x + s * F.rx() * 0.05, F.y1 + F.ry() * 0.1}, {F.c().x + s * F.rx() * 0.55, top - 10},
                                  {F.c().x + s * F.rx() * 0.75, top - 40}, {F.c().x + s * F.rx() * 0.3, F.y1 + F.ry() * 0.05}},
                                 0.8);
        paintPattern(c, point, Garment{colour, pattern, colour}, pen, 0.12);
    }
    // The knot is painted last, in the plain colour without the plaid, over the place where the
    // two points rise from the cloth.
    paint(c, circle({F.c().x, F.y1 + F.ry() * 0.12}, F.rx() * 0.16), colour, pen, 0.12);
}

Look jamaica(int m) {
    Look l = dressed(kJamSkin, kBlack, true);
    // Skirt and head tie share this plaid, so mommy and sister match from head to hem. The band on
    // the blouse is built separately with size 24, a finer version for a narrow strip.
    const Pattern plaid = madras(Colour::hex(0xffc83a), kJamGreen, 40);
    switch (m) {
    case DADDY:
        l.top = {kJamGreen, stripes(Colour::hex(0xffc83a, 0.9), 60, 12, 90), Colour::hex(0xffc83a)};
        l.sleeves = Sleeves::Short;
        l.bottom = {Colour::hex(0xc8a86a), {}, palette::white};
        l.shoes = Colour::hex(0x6b3e26);
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::shirtCollar(c, f, pen, kJamGreen);
            piece::buttons(c, f, pen, palette::white, 4);
        };
        l.headwear = [](Canvas& c, const Figure& f, const Pen& pen) { piece::tam(c, f.hat, pen, {kBlack, kJamGold, kJamGreen}); };
        break;
    case MOMMY:
    case SISTER: {
        const bool mom = m == MOMMY;
        l.top = {palette::white, {}, palette::white};
        l.sleeves = Sleeves::Short;
        l.bottom = {Colour::hex(0xe8403a), plaid, palette::white};
        l.shoes = Colour::hex(0xe8403a);
        l.ribbon = kJamGold;
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::chestBand(c, f, pen, Colour::hex(0xe8403a), 0.9, f.unit() * 0.2, madras(Colour::hex(0xffc83a), kJamGreen, 24));
        };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::hemBand(c, f, pen, palette::white, f.unit() * 0.18, dots(Colour::hex(0xe8403a), 24, 4));
        };
        // The head tie is the same for both; the captured mom flag only decides on the earrings,
        // which go on after the cloth.
        l.headwear = [plaid, mom](Canvas& c, const Figure& f, const Pen& pen) {
            headTie(c, f, pen, Colour::hex(0xe8403a), plaid);
            if (mom) piece::earrings(c, f, pen, kJamGold);
        };
        break;
    }
    case BROTHER:
        l.top = {kJamGold, {}, kJamGreen};
        l.sleeves = Sleeves::Short;
        l.ownSleeves = true;
        l.sleeve = {kJamGold, stripes(kJamGreen, 200, 12, 0), kJamGreen};
        l.bottom = {kJamGreen, {}, palette::white};
        l.shorts = true;
        l.socksShow = true;
        l.socks = kJamGold;
        l.shoeKind = Shoes::Sneakers;
        l.shoes = kBlack;
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::roundNeck(c, f, pen, kJamGreen);
            // A football shirt's chevron and badge.
            const Mark& t = f.torso;
            // Since y grows upwards, the middle point at 30 below the torso's centre is the lowest
            // and the sides, 20 above it, are higher, so the stripe forms a V.
            stroke(c, curve({{t.x0 + 10, t.c().y + 20}, {t.c().x, t.c().y - 30}, {t.x1 - 10, t.c().y + 20}}), kJamGreen, f.unit() * 0.14);
            paint(c, circle({t.c().x + t.rx() * 0.5, t.y1 - t.h() * 0.28}, f.unit() * 0.1), kJamGreen, pen, 0);
        };
        break;
    default:
        l.top = {kJamGold, bands({kJamGold, kJamGreen}, 26), kJamGreen};
        l.sleeves = Sleeves::Short;
        l.bottom = {kJamGreen, {}, kJamGold};
        l.shorts = true;
        l.shoes = kJamGreen;
        l.headwear = [](Canvas& c, const Figure& f, const Pen& pen) { piece::tam(c, f.hat, pen, {kBlack, kJamGold, kJamGreen}); };
        break;
    }
    return l;
}

// ---------------------------------------------------------------------------------------------
// 27: China

constexpr Colour kChinaSkin = Colour::hex(0xffe3c8);
constexpr Colour kChinaRed = Colour::hex(0xd62d3a), kChinaGold = Colour::hex(0xf2c14e);

// Rows are offset like bricks: every odd row moves right by half a size. At size 52 that is 26,
// with rings of radius 11.44. The loops begin one size before the box and end one after it, so
// circles cut by the edge are still drawn. Unlike kente, the layout starts at the box's corner, so
// it does not continue from one part to the next.
Pattern goldCircles(Colour colour, double size) {
    return [=](Canvas& c, const Mark& box, const Pen&) {
        int row = 0;
        for (double y = box.y0 - size; y <= box.y1 + size; y += size, ++row)
            for (double x = box.x0 - size + (row % 2) * size / 2; x <= box.x1 + size; x += size) {
                stroke(c, circle({x, y}, size * 0.22), colour, size * 0.06);
                fill(c, circle({x, y}, size * 0.07), colour);
            }
    };
}

// Black shoes and dark trousers are set before the switch for daddy and brother, who keep them.
// The other members replace both.
Look china(int m) {
    Look l = dressed(kChinaSkin, kBlack);
    l.shoes = kBlack;
    l.bottom = {Colour::hex(0x2b2b33), {}, palette::white};
    switch (m) {
    case DADDY:
    case BROTHER: {
        const Colour cloth = m == DADDY ? kChinaRed : Colour::hex(0x2f6fd0);
        l.top = {cloth, goldCircles(Colour::hex(0xf2c14e, 0.55), 52), kChinaGold};
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::standingCollar(c, f, pen, kChinaGold);
            piece::frogButtons(c, f, pen, kChinaGold, 4);
        };
        if (m == BROTHER) l.sleeves = Sleeves::Short;
        break;
    }
    case MOMMY:
    case SISTER: {
        const bool mom = m == MOMMY;
        const Colour cloth = mom ? kChinaRed : Colour::hex(0xff7fb0);
        l.top = {cloth, flowers(Colour::hex(0xf2c14e, 0.75), Colour::hex(0xfff1b0), 64, 18), kChinaGold};
        l.sleeves = Sleeves::Short;
        // Copying the finished top gives the bottom the same colour, flowers and trim, so the two
        // read as one dress. Keep this line after the top has been set.
        l.bottom = l.top;
        l.shoes = mom ? kChinaGold : kChinaRed;
        l.ribbon = mom ? kChinaGold : kChinaRed;
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::standingCollar(c, f, pen, kChinaGold);
            // The qipao's curved opening across the chest, with two knotted buttons.
            const Mark& t = f.torso;
            const double cx = t.c().x, u = f.unit();
            // The opening starts at the neck, a little below the torso's top, and sweeps down to
            // the right side of the page. The first button sits exactly on the curve's middle
            // point, so moving the curve means moving it as well.
            stroke(c, curve({{cx, t.y1 - u * 0.1}, {cx + u * 0.3, t.y1 - u * 0.3}, {t.x1 - 8, t.y1 - u * 0.5}}), kChinaGold, pen.ink * 1.3);
            button(c, {cx + u * 0.3, t.y1 - u * 0.3}, 7, kChinaGold, pen);
            button(c, {t.x1 - u * 0.25, t.y1 - u * 0.46}, 7, kChinaGold, pen);
        };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) { piece::hemBand(c, f, pen, kChinaGold, f.unit() * 0.1); };
        if (mom)
            l.headwear = [](Canvas& c, const Figure& f, const Pen& pen) {
                flower(c, f.face.at(-0.72, 0.72), f.unit() * 0.2, Colour::hex(0xf2508c), kChinaGold, pen, 6);
            };
        break;
    }
    default:
        l.top = {kChinaRed, goldCircles(Colour::hex(0xf2c14e, 0.6), 40), kChinaGold};
        l.sleeves = Sleeves::Short;
        l.bottom = {kChinaRed, {}, kChinaGold};
        l.shorts = true;
        l.shoes = kChinaGold;
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            const Vec at{f.body.c().x, f.body.y1 - f.body.h() * 0.3};
            // The baby's single fastening is a gold bar 48 long with a knot on each end, 30% of
            // the way down the body. Its sizes are fixed drawing lengths and do not follow
            // f.unit().
            stroke(c, curve({at + Vec{-24, 0}, at + Vec{24, 0}}), kChinaGold, 8);
            button(c, at + Vec{-24, 0}, 7, kChinaGold, pen);
            button(c, at + Vec{24, 0}, 7, kChinaGold, pen);
        };
        break;
    }
    return l;
}

// ---------------------------------------------------------------------------------------------
// 28: Korea

constexpr Colour kKoreaSkin = Colour::hex(0xffe6cf);
// bands stacks these upwards in this order, starting just below the sleeve's box. The list is
// copied into each pattern when korea runs. As a vector at namespace scope it is filled during
// start-up, so a look must not be built from another source file's static initialiser.
const std::vector<Colour> kSaekdong{Colour::hex(0xe8403a), Colour::hex(0xffd23f), Colour::hex(0x2ea86b), Colour::hex(0x3d9df2),
                                    Colour::hex(0xf2508c), palette::white};

// The ribbon is fitted to the "over.png" area rather than to the body. The knot lies 45% of the
// way across and a fifth of the area's width below the top; for an area 100 wide that is 45 in and
// 20 down, plus the margin for the line.
void goreum(Canvas& c, const Figure& f, const Pen& pen, Colour colour) {
    // The jeogori's long ribbon, tied in a loop on the chest, its two ends hanging down.
    const Mark& a = pieceArea(f, "over.png");
    const double ink = pen.ink * 0.6 + 3;
    const Vec knot{a.x0 + a.w() * 0.45, a.y1 - ink - a.w() * 0.2};
    const double w = a.w() * 0.2;
    // Both ends start at the knot and fan out to the bottom of the area, the left one reaching
    // lowest and the right one stopping 40 higher. Then come the loop and, last of all, the knot,
    // which covers the place where the three pieces meet.
    paint(c, roundedPolygon({knot + Vec{-w * 0.6, 0}, knot + Vec{w * 0.4, 0}, {a.x0 + a.w() * 0.34, a.y0 + ink}, {a.x0 + ink, a.y0 + ink + 12}}, 6),
          colour, pen, 0.12);
    paint(c, roundedPolygon({knot + Vec{-w * 0.3, 0}, knot + Vec{w * 0.7, 0}, {a.x1 - ink, a.y0 + ink + 40}, {a.x1 - a.w() * 0.3, a.y0 + ink + 28}}, 6),
          colour, pen, 0.12);
    paint(c, ellipse(knot + Vec{w * 0.7, w * 0.3}, w * 1.1, w * 0.7, -20), colour, pen, 0.14);
    paint(c, ellipse(knot, w * 0.55, w * 0.5), shadowOf(colour, 0.6), pen, 0.1);
}

Look korea(int m) {
    Look l = dressed(kKoreaSkin, kBlack);
    l.shoes = Colour::hex(0x2b3a67);
    const Colour trouser = Colour::hex(0xdcdce8);
    switch (m) {
    case DADDY:
    case BROTHER: {
        const bool dad = m == DADDY;
        l.top = {dad ? Colour::hex(0xf2f4f8) : Colour::hex(0xffd23f), {}, palette::white};
        // Daddy keeps plain sleeves that go with his top; only the brother gets separate striped
        // ones. The bands are 22 high for him, 20 for the sister and 16 for the baby, in step with
        // their size.
        if (!dad) {
            l.ownSleeves = true;
            l.sleeve = {palette::red, bands(kSaekdong, 22), palette::white};
        }
        l.bottom = {trouser, {}, palette::white};
        l.torsoDetail = [dad](Canvas& c, const Figure& f, const Pen& pen) {
            // The collar is painted before the vest, so the vest lies over its lower part wherever
            // the two overlap.
            piece::wrapCollar(c, f, pen, palette::white, f.unit() * 0.14);
            piece::vest(c, f, pen, dad ? Colour::hex(0x2b3a67) : Colour::hex(0x3d9df2));
        };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) { piece::sash(c, f, pen, Colour::hex(0x9b6bdf), f.unit() * 0.12); };
        break;
    }
    case MOMMY:
    case SISTER: {
        const bool mom = m == MOMMY;
        l.top = {mom ? Colour::hex(0xffb3c6) : Colour::hex(0xffd23f), {}, palette::white};
        if (!mom) {
            l.ownSleeves = true;
            l.sleeve = {palette::red, bands(kSaekdong, 20), palette::white};
        } else {
            l.ownSleeves = true;
            l.sleeve = {Colour::hex(0xffb3c6), {}, Colour::hex(0x9b6bdf)};
        }
        l.bottom = {mom ? Colour::hex(0xe8403a) : Colour::hex(0xff7fb0), {}, palette::white};
        l.shoes = Colour::hex(0xf2508c);
        l.ribbon = Colour::hex(0xe8403a);
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) { piece::wrapCollar(c, f, pen, palette::white, f.unit() * 0.12); };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            // The chima's band high under the arms.
            const Mark& s = f.skirt;
            // The white strip runs from 10 below the skirt's top to 24 above it, and the clip
            // removes whatever leaves the skirt. The contour is drawn again because the strip
            // covers its inner half.
            clipped(c, skirtOutline(f), [&] { fill(c, roundRect(s.x0 - 10, s.y1 - 10, s.w() + 20, 34, 0), palette::white); });
            outline(c, skirtOutline(f), pen.line());
        };
        const Colour ribbon = mom ? Colour::hex(0x9b6bdf) : Colour::hex(0xe8403a);
        // This painter and pieceArea in goreum must use the same key, as the ribbon's size and
        // place come from that area of the figure.
        l.pieces["over.png"] = [ribbon](Canvas& c, const Figure& f, const Pen& pen) { goreum(c, f, pen, ribbon); };
        if (mom)
            l.headwear = [](Canvas& c, const Figure& f, const Pen& pen) {
                // A binyeo hairpin through the hair at her side.
                const Vec at = f.face.at(-0.82, 0.66);
                // The pin is stroked twice along the same path: first wider by one ink width in
                // the line colour, then in gold. Half an ink width stays visible on each side as
                // its outline. The green bead goes on last, over the pin's left end.
                stroke(c, curve({at + Vec{-22, 8}, at + Vec{30, -4}}), pen.line().colour, 9 + pen.ink);
                stroke(c, curve({at + Vec{-22, 8}, at + Vec{30, -4}}), Colour::hex(0xf2c14e), 9);
                paint(c, circle(at + Vec{-24, 9}, 10), Colour::hex(0x2ea86b), Pen{pen.ink * 0.8}, 0.1, true);
            };
        break;
    }
    default:
        l.top = {Colour::hex(0xffd23f), {}, palette::white};
        l.sleeves = Sleeves::Long;
        l.ownSleeves = true;
        l.sleeve = {palette::red, bands(kSaekdong, 16), palette::white};
        l.bottom = {Colour::hex(0xff7fb0), {}, palette::white};
        l.shorts = true;
        l.shoes = Colour::hex(0xf2508c);
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            // The bow sits slightly right of the centre, 35% of the way down the body. Its loop is
            // painted first, then the short ribbon that hangs from it over the top.
            const Vec at{f.body.c().x + 16, f.body.y1 - f.body.h() * 0.35};
            paint(c, ellipse(at, 22, 14, -20), palette::red, pen, 0.1);
            paint(c, roundedPolygon({at + Vec{-4, -4}, at + Vec{8, -4}, at + Vec{0, -54}, at + Vec{-14, -50}}, 4), palette::red, pen, 0.1);
        };
        break;
    }
    return l;
}

// ---------------------------------------------------------------------------------------------
// 29: Spain

constexpr Colour kSpainSkin = Colour::hex(0xf5cfa8);

Look spain(int m) {
    Look l = dressed(kSpainSkin, Colour::hex(0x3a2418));
    switch (m) {
    case DADDY:
    case BROTHER: {
        const bool dad = m == DADDY;
        l.top = {palette::white, {}, palette::white};
        l.ownSleeves = true;
        l.sleeve = {kBlack, {}, palette::white};
        // Stripes are half see-through over the grey cloth, so a change of the cloth's colour
        // changes their shade too.
        l.bottom = {Colour::hex(0x6a6a78), stripes(Colour::hex(0x2b2b33, 0.6), 22, 4, 90), palette::white};
        l.shoeKind = Shoes::Boots;
        l.shoes = kBlack;
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            // The shirt's buttons go on first and the vest afterwards, so the vest covers a button
            // wherever the two meet.
            piece::buttons(c, f, pen, Colour::hex(0xe8e0d0), 3);
            piece::vest(c, f, pen, kBlack);
        };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) { piece::sash(c, f, pen, palette::red, f.unit() * 0.26); };
        l.headwear = [dad](Canvas& c, const Figure& f, const Pen& pen) {
            piece::brimHat(c, f.hat, pen, dad ? kBlack : Colour::hex(0x5a3a2a), palette::red, 0.3, 0.52, false);
        };
        break;
    }
    case MOMMY:
    case SISTER: {
        const bool mom = m == MOMMY;
        // Mommy wears red with white spots and sister yellow with red ones. The same pair colours
        // the ruffles: cloth for the outer two and the spots' colour for the middle one.
        const Colour cloth = mom ? Colour::hex(0xe8403a) : Colour::hex(0xffd23f);
        const Colour spot = mom ? palette::white : Colour::hex(0xe8403a);
        l.top = {cloth, dots(spot, mom ? 46 : 40, mom ? 8 : 7), palette::white};
        l.sleeves = Sleeves::Short;
        l.bottom = l.top;
        l.shoes = mom ? kBlack : Colour::hex(0xe8403a);
        l.ribbon = mom ? palette::red : Colour::hex(0xe8403a);
        l.legsDetail = [cloth, spot](Canvas& c, const Figure& f, const Pen& pen) {
            const double h = f.unit() * 0.3;
            // The ruffles are painted from the top down, so where two of them meet, the lower
            // one's straight top edge covers the scallops above. The last starts 8 below the
            // skirt's hem, and the clip trims it to the skirt's shape.
            ruffle(c, f, pen, f.skirt.h() * 0.32, h, cloth);
            ruffle(c, f, pen, f.skirt.h() * 0.12, h, spot);
            ruffle(c, f, pen, -8, h, cloth);
        };
        if (mom)
            l.headwear = [](Canvas& c, const Figure& f, const Pen& pen) {
                // A comb on the crown and a big red flower over her right ear.
                const Mark& F = f.face;
                // The comb is painted before the flower and the earrings, so the flower may
                // overlap it.
                paint(c, ellipse({F.c().x - F.rx() * 0.1, F.y1 + F.ry() * 0.18}, F.rx() * 0.5, F.ry() * 0.2), Colour::hex(0x5a3a2a), pen, 0.1);
                flower(c, F.at(-0.8, 0.62), f.unit() * 0.3, palette::red, palette::yellow, pen, 6);
                piece::earrings(c, f, pen, Colour::hex(0xffd23f));
            };
        break;
    }
    default:
        l.top = {Colour::hex(0xe8403a), dots(palette::white, 34, 6), palette::white};
        l.sleeves = Sleeves::Short;
        l.bottom = l.top;
        l.shorts = true;
        l.shoes = kBlack;
        l.headwear = [](Canvas& c, const Figure& f, const Pen& pen) {
            flower(c, f.face.at(-0.6, 0.78), f.unit() * 0.22, palette::red, palette::yellow, pen, 6);
        };
        break;
    }
    return l;
}

// ---------------------------------------------------------------------------------------------
// 30: the Inuit family

constexpr Colour kInuitSkin = Colour::hex(0xe0a878), kFur = Colour::hex(0xf3e6cf);

// What the whole family shares, the hood, mittens, boots and fur trim, is set before the switch.
// The parka's colour is looked up by member number, so the number must be between 0 and 4 and the
// colours must stay in the order of the member constants.
Look inuit(int m) {
    Look l = dressed(kInuitSkin, kBlack);
    const Colour parkas[5] = {Colour::hex(0x3d7ad6), Colour::hex(0xd9443a), Colour::hex(0x3ab34a), Colour::hex(0xf2508c),
                              Colour::hex(0xffc83a)};
    const Colour cloth = parkas[m];
    l.hooded = true;
    l.mittens = true;
    l.top = {cloth, {}, kFur};
    l.bottom = {Colour::hex(0x5a5a6e), {}, kFur};
    l.shoeKind = Shoes::Boots;
    l.shoes = Colour::hex(0x8a5a3c);
    // The hood is drawn behind the head, through hairBack, with the fur ruff after it so that the
    // fur lies over the hood's edge.
    l.hairBack = [cloth](Canvas& c, const Figure& f, const Pen& pen) {
        piece::hoodBack(c, f, pen, f.hat, cloth);
        piece::hoodRuff(c, f, pen, f.hat, kFur);
    };
    // The band fills whatever box it is given with white, then runs the zigzag along a box of no
    // height at its middle. The zigzag's size follows the box's height, so the same pattern fits
    // the chest, the hem and the flap.
    const Pattern band = [](Canvas& c, const Mark& box, const Pen& pen) {
        fill(c, roundRect(box.x0 - 10, box.y0, box.w() + 20, box.h(), 0), palette::white);
        zigzag(Colour::hex(0x26305e), box.h() * 2, box.h() * 0.5, pen.ink * 0.8)(c, Mark{box.x0, box.c().y, box.x1, box.c().y}, pen);
    };
    switch (m) {
    case DADDY:
    case BROTHER:
        l.torsoDetail = [band](Canvas& c, const Figure& f, const Pen& pen) {
            piece::chestBand(c, f, pen, palette::white, 0.7, f.unit() * 0.2, band);
        };
        l.legsDetail = [band](Canvas& c, const Figure& f, const Pen& pen) {
            // The fur band is 0.3 of a unit high and the patterned strip takes only part of it,
            // from 10% to 55% below its top. For a band from 0 to 100 that is 45 to 90, which
            // leaves fur showing above and a wider fur edge below.
            piece::tailBand(c, f, pen, kFur, f.unit() * 0.3, [band](Canvas& k, const Mark& b, const Pen& p) {
                band(k, Mark{b.x0, b.y1 - b.h() * 0.55, b.x1, b.y1 - b.h() * 0.1}, p);
            });
        };
        break;
    case MOMMY:
    case SISTER:
        // Mommy's and sister's skirts take the parka's cloth in place of the grey trousers set
        // above, so the parka appears to reach down to the hem.
        l.bottom = {cloth, {}, kFur};
        l.ribbon = Colour::hex(0x3d9df2);
        l.torsoDetail = [band](Canvas& c, const Figure& f, const Pen& pen) {
            piece::chestBand(c, f, pen, palette::white, 0.7, f.unit() * 0.2, band);
        };
        l.legsDetail = [band](Canvas& c, const Figure& f, const Pen& pen) {
            piece::hemBand(c, f, pen, kFur, f.unit() * 0.3, [band](Canvas& k, const Mark& b, const Pen& p) {
                band(k, Mark{b.x0, b.y1 - b.h() * 0.55, b.x1, b.y1 - b.h() * 0.1}, p);
            });
        };
        // Only the sister has this extra piece; the flap is fitted to her figure's "over.png"
        // area, pulled in by a margin for the line.
        if (m == SISTER)
            l.pieces["over.png"] = [cloth, band](Canvas& c, const Figure& f, const Pen& pen) {
                // The parka's front flap, edged with fur, with its patterned band.
                const Mark& a = pieceArea(f, "over.png");
                const double ink = pen.ink * 0.6 + 3;
                const Shape flap = blob({{a.x0 + ink + 10, a.y1 - ink - 16}, {a.x1 - ink - 10, a.y1 - ink - 16}, {a.x1 - ink, a.y0 + a.h() * 0.3},
                                         {a.c().x, a.y0 + ink}, {a.x0 + ink, a.y0 + a.h() * 0.3}},
                                        0.7);
                Toon t(shadowOf(cloth, 0.3));
                // The band is painted through the flap's own Toon, 14 above and below its middle,
                // instead of over the finished flap. The callback takes a, band and pen by
                // reference, which holds because t is used up by the toon call inside this
                // painter.
                t.shadow(0.1).noGlint().outline(pen.line()).with([&](Canvas& k) {
                    band(k, Mark{a.x0, a.c().y - 14, a.x1, a.c().y + 14}, pen);
                });
                toon(c, flap, t);
                // Five tufts need four gaps, hence the division by 4. With an area 124 wide and a
                // margin of 6, the gaps are 22 and the tufts sit 18, 40, 62, 84 and 106 from the
                // left. They come after the flap so that they cover its upper edge.
                for (int i = 0; i < 5; ++i) {
                    const double x = a.x0 + ink + 12 + (a.w() - 2 * ink - 24) * i / 4;
                    paint(c, circle({x, a.y1 - ink - 20}, 9), kFur, Pen{pen.ink * 0.7}, 0);
                }
            };
        break;
    default:
        l.sleeves = Sleeves::Long;
        l.bottom = {cloth, {}, kFur};
        l.shorts = false;
        l.torsoDetail = [band](Canvas& c, const Figure& f, const Pen& pen) {
            const double y = f.body.y1 - f.body.h() * 0.35;
            // The baby's band is clipped to the body's ellipse, since a straight strip 24 high
            // would stick out at the sides, and the contour is drawn again over its ends.
            clipped(c, ellipse(f.body.c(), f.body.rx(), f.body.ry()), [&] { band(c, Mark{f.body.x0, y - 12, f.body.x1, y + 12}, pen); });
            outline(c, ellipse(f.body.c(), f.body.rx(), f.body.ry()), pen.line());
        };
        break;
    }
    return l;
}

}  // namespace

// Returns false and leaves look untouched for a theme outside 24 to 30, so a caller can tell that
// the theme is not handled here. Otherwise look is replaced as a whole, so nothing set in it
// earlier survives. The member is passed on unchecked and must be 0 to 4, because ghana and inuit
// use it as an array index. The result holds garments plus painters that run later, when they are
// given a canvas, a figure and a pen.
bool worldLookB(int theme, int member, Look& look) {
    switch (theme) {
    case 24: look = ghana(member); return true;
    case 25: look = mexico(member); return true;
    case 26: look = jamaica(member); return true;
    case 27: look = china(member); return true;
    case 28: look = korea(member); return true;
    case 29: look = spain(member); return true;
    case 30: look = inuit(member); return true;
    default: return false;
    }
}

}  // namespace artgen::costume
