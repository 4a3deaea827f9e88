// The costume pieces the themes share: collars, buttons, belts, sashes and bands, vests, jewellery,
// hats, hoods and buns, each drawn into a member's skeleton or a rectangle of the layout.
#include <algorithm>
#include <cmath>

#include "assets/puppets_costume.h"

namespace artgen::costume {

using namespace family;

namespace piece {

// Draws one flap per sign of s, mirrored about the face's centre, with y growing upward from the
// chin at face.y0. With u = 100, cx = 0 and chin = 500 the right flap is (4, 506), (56, 512), (30,
// 470), which leaves a gap of 8 between the two inner corners.
void shirtCollar(Canvas& c, const Figure& f, const Pen& pen, Colour colour) {
    const double u = f.unit(), cx = f.face.c().x, chin = f.face.y0;
    for (double s : {-1.0, 1.0}) {
        const Shape flap = roundedPolygon({{cx + s * 4, chin + 6}, {cx + s * u * 0.56, chin + 12}, {cx + s * u * 0.3, chin - u * 0.3}}, 6);
        paint(c, flap, colour, pen, 0.1);
    }
}

void roundNeck(Canvas& c, const Figure& f, const Pen& pen, Colour colour) {
    const double u = f.unit(), cx = f.face.c().x, chin = f.face.y0;
    // Taking the lower of the torso's top and a point just above the chin keeps the band's ends on
    // the torso. With u = 100, chin = 500 and torso.y1 = 505, the ends lie at 501 and the middle
    // dips to 485.
    const double top = std::min(f.torso.y1, chin + u * 0.1) - u * 0.04, w = u * 0.075;
    const Shape band = curve({{cx - u * 0.6, top}, {cx - u * 0.3, chin - u * 0.1}, {cx, chin - u * 0.15},
                              {cx + u * 0.3, chin - u * 0.1}, {cx + u * 0.6, top}});
    // The wider ink stroke goes first and the coloured one over it, leaving a rim of pen.ink on
    // each side. Swapping the two would bury the colour.
    stroke(c, band, pen.line().colour, w + pen.ink * 2);
    stroke(c, band, colour, w);
}

// The rectangle starts 0.2 u below the chin and is 0.34 u tall, so it ends 0.14 u above the chin
// and overlaps the face's lower edge.
void standingCollar(Canvas& c, const Figure& f, const Pen& pen, Colour colour) {
    const double u = f.unit(), cx = f.face.c().x, chin = f.face.y0;
    paint(c, roundRect(cx - u * 0.45, chin - u * 0.2, u * 0.9, u * 0.34, u * 0.1), colour, pen, 0.12);
}

void buttons(Canvas& c, const Figure& f, const Pen& pen, Colour colour, int count) {
    const double cx = f.face.c().x, top = f.face.y0 - f.unit() * 0.3, bottom = f.waistY + 24;
    for (int i = 0; i < count; ++i) {
        // Spaces the buttons evenly with one at each end: four buttons between 400 and 310 land on
        // 400, 370, 340 and 310. The max keeps a single button from dividing by zero and puts it
        // at the top; a count of zero draws nothing.
        const double y = top + (bottom - top) * i / std::max(1, count - 1);
        button(c, {cx, y}, f.unit() * 0.055, colour, pen);
    }
}

// Layers strap, buckle plate and a small centre in the strap's colour, so the plate reads as an
// open frame. With u = 100 the strap is 16 tall, the plate 20.8 and the centre about 10.2. The
// strap reaches 9 past the waist on each side.
void belt(Canvas& c, const Figure& f, const Pen& pen, Colour colour, Colour buckle) {
    const double cx = f.torso.c().x, wh = f.waistHalf + 9;
    const double h = f.unit() * 0.16;
    paint(c, roundRect(cx - wh, f.beltY - h * 0.4, 2 * wh, h, 6), colour, pen, 0.15);
    Toon t(buckle);
    t.shadow(0.1).noGlint().outline(pen.line(0.8));
    toon(c, roundRect(cx - h * 0.6, f.beltY - h * 0.55, h * 1.2, h * 1.3, 5), t);
    fill(c, roundRect(cx - h * 0.28, f.beltY - h * 0.22, h * 0.56, h * 0.64, 3), colour);
}

void sash(Canvas& c, const Figure& f, const Pen& pen, Colour colour, double height) {
    const double cx = f.torso.c().x, wh = f.waistHalf + 10;
    // Sits slightly high on the belt line, with 45% of its height below beltY and 55% above.
    paint(c, roundRect(cx - wh, f.beltY - height * 0.45, 2 * wh, height, height * 0.3), colour, pen, 0.15);
}

// Colours the lowest part of the skirt up to the given height. The fill overshoots the skirt by 20
// at the sides and the bottom and relies on the clip to cut it to the hem's curve.
void hemBand(Canvas& c, const Figure& f, const Pen& pen, Colour colour, double height, const Pattern& pattern) {
    const Shape skirt = skirtOutline(f);
    const Mark& s = f.skirt;
    clipped(c, skirt, [&] {
        const Shape band = roundRect(s.x0 - 20, s.y0 - 20, s.w() + 40, height + 20, 0);
        fill(c, band, colour);
        // An empty Pattern is allowed and skipped. The box handed over is the band without the
        // overshoot, so the motif is laid out from the skirt's own edges.
        if (pattern) pattern(c, Mark{s.x0, s.y0, s.x1, s.y0 + height}, pen);
        stroke(c, curve({{s.x0 - 20, s.y0 + height}, {s.x1 + 20, s.y0 + height}}), pen.line().colour, pen.ink * 0.8);
    });
    // Redrawn after the clip because the band's fill has covered the inner half of the skirt's
    // outline.
    outline(c, skirt, pen.line());
}


// Does for the tail what hemBand does for the skirt, with the same overshoot, clip and closing
// outline. A figure that has no tail is left alone, so a look can ask for this band without
// checking first.
void tailBand(Canvas& c, const Figure& f, const Pen& pen, Colour colour, double height, const Pattern& pattern) {
    if (!f.has(f.tail)) return;
    const Shape tail = tailOutline(f);
    const Mark& t = f.tail;
    clipped(c, tail, [&] {
        fill(c, roundRect(t.x0 - 20, t.y0 - 20, t.w() + 40, height + 20, 0), colour);
        if (pattern) pattern(c, Mark{t.x0, t.y0, t.x1, t.y0 + height}, pen);
        stroke(c, curve({{t.x0 - 20, t.y0 + height}, {t.x1 + 20, t.y0 + height}}), pen.line().colour, pen.ink * 0.8);
    });
    outline(c, tail, pen.line());
}

void chestBand(Canvas& c, const Figure& f, const Pen& pen, Colour colour, double at, double height, const Pattern& pattern) {
    const Shape torso = torsoOutline(f);
    // Here at is a share of the way from the waist (0) to the torso's top (1), and the band is
    // centred on it: with the waist at 200, the top at 300 and at = 0.78, the centre is 278.
    const double y = f.waistY + (f.torso.y1 - f.waistY) * at;
    const Mark& t = f.torso;
    clipped(c, torso, [&] {
        fill(c, roundRect(t.x0 - 20, y - height / 2, t.w() + 40, height, 0), colour);
        if (pattern) pattern(c, Mark{t.x0, y - height / 2, t.x1, y + height / 2}, pen);
        for (double e : {-0.5, 0.5})
            stroke(c, curve({{t.x0 - 20, y + e * height}, {t.x1 + 20, y + e * height}}), pen.line().colour, pen.ink * 0.7);
    });
    outline(c, torso, pen.line());
}

void vest(Canvas& c, const Figure& f, const Pen& pen, Colour colour, const Pattern& pattern) {
    const Shape torso = torsoOutline(f);
    const Mark& t = f.torso;
    const double cx = t.c().x, u = f.unit();
    clipped(c, torso, [&] {
        for (double s : {-1.0, 1.0}) {
            // The inner edges stand 0.22 u from the centre at the top, 0.1 u at 35% of the way up
            // from the waist, and 0.16 u at the bottom, so the shirt shows through an opening that
            // is narrowest in the middle. The outer corners overshoot the torso and are clipped.
            const Shape panel = polygon({{cx + s * u * 0.22, t.y1 + 20}, {cx + s * (t.rx() + 30), t.y1 + 20},
                                         {cx + s * (t.rx() + 30), t.y0 - 20}, {cx + s * u * 0.16, t.y0 - 20},
                                         {cx + s * u * 0.1, f.waistY + (t.y1 - f.waistY) * 0.35}});
            fill(c, panel, colour);
            // The second clip holds the pattern to this panel, while the box is the whole torso,
            // so the motif lines up across both halves.
            if (pattern) clipped(c, panel, [&] { pattern(c, Mark{t.x0, t.y0, t.x1, t.y1}, pen); });
            outline(c, panel, pen.line(0.9));
        }
    });
    outline(c, torso, pen.line());
}

void diagonalSash(Canvas& c, const Figure& f, const Pen& pen, Colour colour, double width, bool fromRight, const Pattern& pattern) {
    const Shape torso = torsoOutline(f);
    const Mark& t = f.torso;
    // The sign picks the shoulder: fromRight starts the band on the low-x side and ends it at the
    // high-x hip.
    const double s = fromRight ? -1 : 1;
    const Vec top{t.c().x + s * t.rx() * 0.75, t.y1 + 10}, bottom{t.c().x - s * t.rx() * 0.85, t.y0 + 6};
    const Vec d = bottom - top;
    const double len = std::hypot(d.x, d.y);
    // Half the width, at right angles to the band. For d = (-30, -40) and width 20 the length is
    // 50 and n is (8, -6), which is 10 long, so top and bottom plus and minus n give the four
    // corners.
    const Vec n{-d.y / len * width / 2, d.x / len * width / 2};
    const Shape band = polygon({top + n, bottom + n, bottom - n, top - n});
    clipped(c, torso, [&] {
        fill(c, band, colour);
        if (pattern) clipped(c, band, [&] { pattern(c, t, pen); });
        outline(c, band, pen.line(0.9));
    });
    outline(c, torso, pen.line());
}

void wrapCollar(Canvas& c, const Figure& f, const Pen& pen, Colour colour, double width) {
    const Mark& t = f.torso;
    const double cx = t.c().x, u = f.unit();
    const double chin = f.face.y0;
    // Both bands aim at this point, a little to the high-x side of the centre and 30% of the way
    // up from the waist.
    const Vec meet{cx + u * 0.08, f.waistY + (t.y1 - f.waistY) * 0.3};
    clipped(c, torsoOutline(f), [&] {
        // The left side over the right, as a kimono or hanbok closes.
        for (double s : {-1.0, 1.0}) {
            const Vec top{cx + s * u * 0.42, std::max(t.y1, chin) + 10};
            const Vec d = meet - top;
            const double len = std::hypot(d.x, d.y);
            const Vec n{-d.y / len * width / 2, d.x / len * width / 2};
            // Each band runs on past the meeting point by 0.4 of its width, 8 units for a width of
            // 20, so the ends overlap without a gap. The pass with s = 1 comes second and
            // therefore lies on top.
            const Shape band = polygon({top + n, meet + n + d * (0.4 / len * width), meet - n + d * (0.4 / len * width), top - n});
            fill(c, band, colour);
            outline(c, band, pen.line(0.85));
        }
    });
    outline(c, torsoOutline(f), pen.line());
}

void frogButtons(Canvas& c, const Figure& f, const Pen& pen, Colour colour, int count) {
    const double cx = f.torso.c().x, top = std::min(f.torso.y1, f.face.y0) - f.unit() * 0.28, bottom = f.waistY + 26;
    for (int i = 0; i < count; ++i) {
        const double y = top + (bottom - top) * i / std::max(1, count - 1);
        const double w = f.unit() * 0.2;
        // An ink stroke under a coloured one of width 7 gives each loop its rim, 1.5 a side for an
        // ink of 5. The buttons come after and cover the loop's ends.
        stroke(c, curve({{cx - w, y}, {cx + w, y}}), pen.line().colour, pen.ink * 0.6 + 7);
        stroke(c, curve({{cx - w, y}, {cx + w, y}}), colour, 7);
        button(c, {cx - w, y}, 6, colour, pen);
        button(c, {cx + w, y}, 6, colour, pen);
    }
}

void neckerchief(Canvas& c, const Figure& f, const Pen& pen, Colour colour) {
    const double cx = f.face.c().x, chin = f.face.y0, u = f.unit();
    const Shape scarf = roundedPolygon({{cx - u * 0.5, chin + 4}, {cx + u * 0.5, chin + 4}, {cx + u * 0.06, chin - u * 0.5}}, 8);
    Toon t(colour);
    t.shadow(0.12).noGlint().outline(pen.line()).with([&](Canvas& k) {
        // Gives five dots. Doubling 0.15 gives exactly the double used for 0.3, so the last test
        // holds; another step could lose the final dot to rounding.
        for (double x = -0.3; x <= 0.3; x += 0.15) fill(k, circle({cx + x * u, chin - u * 0.12}, u * 0.025), palette::white);
    });
    toon(c, scarf, t);
    paint(c, circle({cx + u * 0.04, chin - u * 0.05}, u * 0.08), shadowOf(colour, 0.5), pen, 0);
}

void necklace(Canvas& c, const Figure& f, const Pen& pen, Colour bead, double size) {
    const double cx = f.face.c().x, u = f.unit();
    const double top = std::min(f.torso.y1, f.face.y0 + u * 0.1);
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        // Nine beads from 200 to 340 degrees, 17.5 apart. With y upward this is the lower arc, and
        // bead 4 falls on 270 degrees, the lowest point, 0.4 u below top.
        const double a = (200 + 140.0 * i / (n - 1)) * 3.14159265358979 / 180;
        const Vec at{cx + std::cos(a) * u * 0.55, top + std::sin(a) * u * 0.4};
        paint(c, circle(at, size), bead, pen.line(0.6).width > 0 ? Pen{pen.ink * 0.6} : pen, 0.1, true);
    }
}

void garland(Canvas& c, const Figure& f, const Pen& pen, Colour petals, Colour heart) {
    const double cx = f.face.c().x, u = f.unit();
    const double top = std::min(f.torso.y1, f.face.y0 + u * 0.1);
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        const double a = (200 + 140.0 * i / (n - 1)) * 3.14159265358979 / 180;
        // Follows the necklace's angles on a slightly wider and deeper arc, 0.58 u by 0.48 u
        // instead of 0.55 u by 0.4 u.
        const Vec at{cx + std::cos(a) * u * 0.58, top + std::sin(a) * u * 0.48};
        flower(c, at, u * 0.12, petals, heart, Pen{pen.ink * 0.7}, 5, i * 20.0);
    }
}

void earrings(Canvas& c, const Figure& f, const Pen& pen, Colour colour) {
    for (double s : {-1.0, 1.0}) {
        const Vec at = f.face.at(s * 0.98, -0.32);
        paint(c, circle(at, f.unit() * 0.07), colour, Pen{pen.ink * 0.7}, 0.1, true);
    }
}

// Fits a hat into area. The brim value is the brim's share of the height, crown is the crown's
// half-width as a share of the brim's, and tilt is in degrees about the brim's centre. The
// rotation is undone when withSaved ends.
void brimHat(Canvas& c, const Mark& area, const Pen& pen, Colour colour, Colour band, double brim, double crown, bool dent,
             double tilt) {
    const double ink = pen.ink * 0.6 + 2;
    // Shrinks the rectangle so that the outline, which spreads beyond the shape's edge, stays
    // inside the piece. An ink of 5 takes 5 off each side.
    const Mark a{area.x0 + ink, area.y0 + ink, area.x1 - ink, area.y1 - ink};
    const double brimRy = a.h() * brim / 2;
    const Vec bc{a.c().x, a.y0 + brimRy};
    const double crownHalf = a.rx() * crown;
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        cairo_translate(cr, bc.x, bc.y);
        cairo_rotate(cr, -tilt * 3.14159265358979 / 180);
        cairo_translate(cr, -bc.x, -bc.y);
        // The back of the brim, then the crown, then the front of the brim curling up at the sides.
        paint(c, ellipse(bc, a.rx(), brimRy), shadowOf(colour, 0.5), pen, 0);
        const double top = a.y1;
        std::vector<Vec> p{{bc.x - crownHalf, bc.y}, {bc.x - crownHalf * 0.92, top - a.h() * 0.12},
                           {bc.x - crownHalf * 0.55, top}};
        // The points run up the left side, over the top and down the right, so the dent has to be
        // inserted here, between the two peaks, for the curve to stay in order.
        if (dent) p.push_back({bc.x, top - a.h() * 0.1});
        p.push_back({bc.x + crownHalf * 0.55, top});
        p.push_back({bc.x + crownHalf * 0.92, top - a.h() * 0.12});
        p.push_back({bc.x + crownHalf, bc.y});
        p.push_back({bc.x, bc.y - brimRy * 0.35});
        const Shape crownShape = blob(p, 0.7);
        Toon t(colour);
        t.shadow(0.14).noGlint().outline(pen.line()).with([&](Canvas& k) {
            fill(k, roundRect(bc.x - crownHalf * 1.2, bc.y - brimRy * 0.2, crownHalf * 2.4, a.h() * 0.16 + brimRy * 0.2, 0), band);
        });
        toon(c, crownShape, t);
        const Shape front = blob({{bc.x - a.rx(), bc.y + brimRy * 0.1}, {bc.x - a.rx() * 0.6, bc.y - brimRy * 0.55},
                                  {bc.x, bc.y - brimRy}, {bc.x + a.rx() * 0.6, bc.y - brimRy * 0.55}, {bc.x + a.rx(), bc.y + brimRy * 0.1},
                                  {bc.x + a.rx() * 0.6, bc.y - brimRy * 0.05}, {bc.x, bc.y - brimRy * 0.3},
                                  {bc.x - a.rx() * 0.6, bc.y - brimRy * 0.05}},
                                 0.8);
        paint(c, front, colour, pen, 0.1);
    });
}

// Works out the crown value for brimHat so that the crown spans the head. For a face half-width of
// 100, ink 5 and an area half-width of 165 it gives 113 / 160, about 0.71. The inset has to match
// brimHat's, and least must not exceed 0.86, as std::clamp requires.
double headCrown(const Figure& f, const Mark& area, const Pen& pen, double least) {
    const double brimHalf = area.rx() - (pen.ink * 0.6 + 2);
    return std::clamp((f.face.rx() * 1.08 + pen.ink) / brimHalf, least, 0.86);
}

void skullCap(Canvas& c, const Mark& area, const Pen& pen, Colour colour, const Pattern& pattern) {
    const double ink = pen.ink * 0.6 + 2;
    const Mark a{area.x0 + ink, area.y0 + ink, area.x1 - ink, area.y1 - ink};
    const Shape cap = blob({{a.x0, a.y0 + a.h() * 0.12}, {a.x0 + a.w() * 0.04, a.y1 - a.h() * 0.1}, {a.c().x, a.y1},
                            {a.x1 - a.w() * 0.04, a.y1 - a.h() * 0.1}, {a.x1, a.y0 + a.h() * 0.12}, {a.c().x, a.y0}},
                           0.7);
    Garment g{colour, pattern, colour};
    paintPattern(c, cap, g, pen, 0.14);
}

// Needs at least one stripe, since it reads the first and last colours and divides by the count.
// The first colour is the lowest stripe, the last one also makes the headband, and the middle one,
// index 1 of 3, makes the knob on top.
void tam(Canvas& c, const Mark& area, const Pen& pen, const std::vector<Colour>& stripes) {
    const double ink = pen.ink * 0.6 + 2;
    const Mark a{area.x0 + ink, area.y0 + ink, area.x1 - ink, area.y1 - ink};
    const double bandH = a.h() * 0.22;
    const Shape crown = blob({{a.x0 + a.w() * 0.1, a.y0 + bandH * 0.6}, {a.x0, a.y0 + a.h() * 0.55}, {a.x0 + a.w() * 0.2, a.y1 - a.h() * 0.12},
                              {a.c().x, a.y1 - a.h() * 0.04}, {a.x1 - a.w() * 0.2, a.y1 - a.h() * 0.12}, {a.x1, a.y0 + a.h() * 0.55},
                              {a.x1 - a.w() * 0.1, a.y0 + bandH * 0.6}},
                             0.8);
    Toon t(stripes.front());
    t.shadow(0.12).noGlint().outline(pen.line()).with([&](Canvas& k) {
        const double h = (a.h() - bandH) / stripes.size();
        for (std::size_t i = 0; i < stripes.size(); ++i)
            fill(k, roundRect(a.x0 - 10, a.y0 + bandH + h * i, a.w() + 20, h + 1, 0), stripes[i]);
    });
    toon(c, crown, t);
    paint(c, roundRect(a.x0 + a.w() * 0.1, a.y0, a.w() * 0.8, bandH, bandH * 0.45), stripes.back(), pen, 0.1);
    paint(c, circle({a.c().x, a.y1 - a.h() * 0.06}, a.w() * 0.05), stripes[stripes.size() / 2], pen, 0.1);
}

void hoodBack(Canvas& c, const Figure& f, const Pen& pen, const Mark& area, Colour colour) {
    const double ink = pen.ink * 0.6 + 2;
    const Mark a{area.x0 + ink, area.y0 + ink, area.x1 - ink, area.y1 - ink};
    paint(c, ellipse(a.c(), a.rx(), a.ry()), colour, pen, 0.1);
    // A darker oval a little larger than the face, which leaves a shaded rim of lining around it.
    paint(c, ellipse(f.face.c() + Vec{0, -f.face.ry() * 0.02}, f.face.rx() * 1.12, f.face.ry() * 1.1), shadowOf(colour, 1.6), pen, 0);
}

void hoodRuff(Canvas& c, const Figure& f, const Pen& pen, const Mark& area, Colour fur) {
    // A ring of fur tufts between the face and the hood's edge.
    const Mark& F = f.face;
    // The ruff fills the space from just outside the face to the tighter of the area's two limits.
    // If the limits are 1.4 and 1.5 face radii, outer is 1.4, the tufts centre on 1.23 and thick
    // is 0.17. The area has to be clearly larger than the face, or thick drops to zero or below.
    const double inner = 1.06, outer = std::min((area.rx() - pen.ink) / F.rx(), (area.ry() - pen.ink) / F.ry());
    const double mid = (inner + outer) / 2, thick = (outer - inner) / 2;
    const int n = 22;
    for (int i = 0; i < n; ++i) {
        const double ang = (90 + 360.0 * i / n) * 3.14159265358979 / 180;
        const Vec at{F.c().x + std::cos(ang) * F.rx() * mid, F.c().y + std::sin(ang) * F.ry() * mid};
        paint(c, ellipse(at, F.rx() * thick * 1.05, F.rx() * thick * 0.8, -(90 + 360.0 * i / n)), fur, Pen{pen.ink * 0.8}, 0.1);
    }
}

void bun(Canvas& c, const Figure& f, const Pen& pen, Colour hair) {
    const Mark& F = f.face;
    // The costume hooks that pin flowers to the bun repeat this offset, so moving the bun means
    // moving them too.
    const Vec at{F.c().x + F.rx() * 0.1, F.y1 + F.ry() * 0.08};
    Toon t(hair);
    t.shadow(0.12).noGlint().outline(pen.line());
    toon(c, ellipse(at, F.rx() * 0.42, F.ry() * 0.3), t);
    stroke(c, curve({at + Vec{-F.rx() * 0.25, -F.ry() * 0.05}, at + Vec{0, F.ry() * 0.12}, at + Vec{F.rx() * 0.25, -F.ry() * 0.02}}),
           shadowOf(hair, 1.4), pen.ink * 0.7);
}

}  // namespace piece

}  // namespace artgen::costume
