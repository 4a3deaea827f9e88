// The family model: skeleton reading, the members' heads, hair, faces and bodies, limbs, shoes and
// the finger puppets, and the small costume pieces the themes share.
#include "draw/family_kit.h"

#include <algorithm>
#include <cmath>

namespace artgen::family {

namespace {

// Turns a figure's measured marks and joints, together with a look's colours, cloths and hooks,
// into painted body parts. Each part builds a Shape in the figure's coordinates and passes it to a
// shared painter for flat colour, patterned cloth or hair. Depth comes purely from call order, so
// what is painted later covers what came before. Eyes, mouths and arm pieces have their own entry
// points, which lets them be drawn apart from the head and body. drawFinger reuses the head, eye
// and mouth routines inside a scaled frame, and nothing is remembered between calls except what is
// on the canvas.
constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;

// A zero vector yields straight up instead of a division by zero, so a hand lying exactly on its
// elbow still has a direction to be drawn along.
Vec unit(Vec v) {
    const double l = std::hypot(v.x, v.y);
    return l > 0 ? v * (1 / l) : Vec{0, 1};
}
double length(Vec v) { return std::hypot(v.x, v.y); }
Vec perp(Vec v) { return {-v.y, v.x}; }  // turned a quarter counter-clockwise

// Inside `draw`, (0, 0) is `origin` and the axes are turned. With y up, cairo's positive angles
// run counter-clockwise, hence the minus sign. The translation comes first so that the turn
// happens about `origin` and not about the canvas corner.
template <class F>
void inFrame(Canvas& c, Vec origin, double degreesClockwise, F&& draw) {
    cairo_t* cr = c.cr();
    withSaved(cr, [&] {
        cairo_translate(cr, origin.x, origin.y);
        cairo_rotate(cr, -degreesClockwise * kDeg);
        draw();
    });
}

Shape ellipseOf(const Mark& m) { return ellipse(m.c(), m.rx(), m.ry()); }

// An amount above 1 goes past shadowOf's deep tone, because mix does not clamp: at 1.4 red is
// multiplied by 1 - 0.22 * 1.4 = 0.692 instead of 0.78.
Colour hairShade(Colour hair) { return shadowOf(hair, 1.4); }
Colour browOf(const Look& look) { return mix(look.hair, palette::ink, 0.35); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shapes and paint

Shape taper(Vec a, double ra, Vec b, double rb) {
    // Builds the outline of two circles joined by their common tangents. The lambda copies its
    // arguments, so the Shape may be used after the caller's values are gone. cairo_arc adds the
    // straight tangent edges itself, by joining the current point to the start of the next arc.
    return [=](cairo_t* cr) {
        const Vec d = b - a;
        const double dist = length(d);
        cairo_new_sub_path(cr);
        // Without an outer tangent the acos below would have no valid input. The small margin also
        // catches two equal circles at the same place, where the division by the distance would be
        // 0 / 0.
        if (dist <= std::fabs(ra - rb) + 0.01) {
            // One circle holds the other.
            const Vec c = ra >= rb ? a : b;
            cairo_arc(cr, c.x, c.y, std::max(ra, rb), 0, 2 * kPi);
            cairo_close_path(cr);
            return;
        }
        const double phi = std::atan2(d.y, d.x);
        // The angle between the axis and the tangent points. With radii 20 and 10 at distance 20
        // it is acos(0.5) = 60 degrees, so the big end's arc covers 240 degrees and the small
        // end's 120; equal radii give two half circles.
        const double alpha = std::acos(std::clamp((ra - rb) / dist, -1.0, 1.0));
        cairo_arc(cr, a.x, a.y, ra, phi + alpha, phi + 2 * kPi - alpha);
        cairo_arc(cr, b.x, b.y, rb, phi - alpha, phi + alpha);
        cairo_close_path(cr);
    };
}

// Returns n points on an ellipse, both end angles included, in degrees counter-clockwise from the
// right. From 0 to 180 with n = 9 gives a point every 22.5 degrees. With n = 1 the divisor is held
// at 1 and the single point lies at `from`, which the brother's spikes rely on.
std::vector<Vec> arcPoints(Vec c, double rx, double ry, double from, double to, int n) {
    std::vector<Vec> p;
    for (int i = 0; i < n; ++i) {
        const double a = (from + (to - from) * i / std::max(1, n - 1)) * kDeg;
        p.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return p;
}

// The points are copied into the Shape, so a temporary list can be passed in. The new sub-path
// keeps this outline from being joined to whatever the path already holds.
Shape polygon(const std::vector<Vec>& points) {
    return [points](cairo_t* cr) {
        cairo_new_sub_path(cr);
        for (std::size_t i = 0; i < points.size(); ++i)
            i == 0 ? cairo_move_to(cr, points[i].x, points[i].y) : cairo_line_to(cr, points[i].x, points[i].y);
        cairo_close_path(cr);
    };
}

void paint(Canvas& c, const Shape& s, Colour colour, const Pen& pen, double shadow, bool glint) {
    Toon t(colour);
    t.shadow(shadow).outline(pen.line());
    if (!glint) t.noGlint();
    toon(c, s, t);
}

// Paints a piece of cloth with its pattern laid out from the piece's own bounding box. Two
// neighbouring pieces therefore each start the pattern afresh and do not share one grid. An empty
// pattern leaves plain cloth.
void paintPattern(Canvas& c, const Shape& s, const Garment& g, const Pen& pen, double shadow) {
    Toon t(g.colour);
    t.shadow(shadow).noGlint().outline(pen.line());
    if (g.pattern) {
        const Box b = extents(c, s);
        const Mark box{b.x0, b.y0, b.x1, b.y1};
        const Pattern pattern = g.pattern;
        // Pattern, box and pen are captured by value because they are locals of this block, and
        // the hook is run by the toon call after the block has ended.
        t.with([pattern, box, pen](Canvas& k) { pattern(k, box, pen); });
    }
    toon(c, s, t);
}

// ---------------------------------------------------------------------------------------------
// Patterns

Pattern stripes(Colour colour, double spacing, double width, double degrees) {
    // Half the box's diagonal plus one spacing is enough to cover the corners at any angle: an 80
    // x 60 box with spacing 20 gives a reach of 50 + 20 = 70. The spacing must be positive, or the
    // loop would not end.
    return [=](Canvas& c, const Mark& box, const Pen&) {
        const Vec centre = box.c();
        const double reach = std::hypot(box.w(), box.h()) / 2 + spacing;
        inFrame(c, centre, degrees, [&] {
            for (double y = -reach; y <= reach; y += spacing)
                fill(c, roundRect(-reach, y - width / 2, 2 * reach, width, 0), colour);
        });
    };
}

Pattern dots(Colour colour, double spacing, double radius) {
    return [=](Canvas& c, const Mark& box, const Pen&) {
        int row = 0;
        // Rows lie 0.87 of the spacing apart and odd rows shift by half a spacing, which puts a
        // dot's neighbours at nearly equal distances in all directions. Starting one spacing
        // outside the box lets dots run over the edge instead of stopping short of it.
        for (double y = box.y0 - spacing; y <= box.y1 + spacing; y += spacing * 0.87, ++row)
            for (double x = box.x0 - spacing + (row % 2) * spacing / 2; x <= box.x1 + spacing; x += spacing)
                fill(c, circle({x, y}, radius), colour);
    };
}

Pattern checks(Colour colour, double size, double line) {
    return [=](Canvas& c, const Mark& box, const Pen&) {
        // Bands are painted at 55 % of the colour's alpha and their crossings once more at full
        // strength, giving the three tones of woven gingham. All the loops start from the same
        // corner with the same step, which keeps the squares exactly on the crossings.
        const Colour soft = colour.withAlpha(colour.a * 0.55);
        for (double x = box.x0 - size; x <= box.x1 + size; x += size)
            fill(c, roundRect(x, box.y0 - size, line, box.h() + 2 * size, 0), soft);
        for (double y = box.y0 - size; y <= box.y1 + size; y += size)
            fill(c, roundRect(box.x0 - size, y, box.w() + 2 * size, line, 0), soft);
        for (double x = box.x0 - size; x <= box.x1 + size; x += size)
            for (double y = box.y0 - size; y <= box.y1 + size; y += size)
                fill(c, roundRect(x, y, line, line, 0), colour);
    };
}

Pattern zigzag(Colour colour, double spacing, double height, double width) {
    return [=](Canvas& c, const Mark& box, const Pen&) {
        // Each step goes `height` across and `height` up or down, so the zigzag runs at 45
        // degrees. The points begin and end beyond the box sides, which keeps the line's ends
        // outside the cloth. Both spacing and height must be positive for the loops to finish.
        for (double y = box.y0; y <= box.y1 + spacing; y += spacing) {
            std::vector<Vec> p;
            bool up = false;
            for (double x = box.x0 - height; x <= box.x1 + 2 * height; x += height, up = !up)
                p.push_back({x, y + (up ? height / 2 : -height / 2)});
            cairo_t* cr = c.cr();
            withSaved(cr, [&] {
                // The current path is not part of cairo's saved state, so leftovers from earlier
                // drawing have to be cleared here or they would be stroked too.
                cairo_new_path(cr);
                for (std::size_t i = 0; i < p.size(); ++i)
                    i == 0 ? cairo_move_to(cr, p[i].x, p[i].y) : cairo_line_to(cr, p[i].x, p[i].y);
                cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
                cairo_set_line_width(cr, width);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke(cr);
            });
        }
    };
}

Pattern flowers(Colour petals, Colour heart, double spacing, double radius) {
    return [=](Canvas& c, const Mark& box, const Pen&) {
        int row = 0;
        for (double y = box.y0 - spacing; y <= box.y1 + spacing; y += spacing * 0.9, ++row)
            for (double x = box.x0 - spacing + (row % 2) * spacing / 2; x <= box.x1 + spacing; x += spacing) {
                for (int i = 0; i < 5; ++i) {
                    // Five petals stand 72 degrees apart, the first pointing up in row 0. Each
                    // further row turns them by another 17 degrees, so row 1 starts at 107, which
                    // keeps the print from looking stamped.
                    const double a = (90 + 72 * i + row * 17) * kDeg;
                    fill(c, circle({x + std::cos(a) * radius * 0.62, y + std::sin(a) * radius * 0.62}, radius * 0.45), petals);
                }
                fill(c, circle({x, y}, radius * 0.32), heart);
            }
    };
}

Pattern layered(std::vector<Pattern> patterns) {
    // Patterns are painted in list order, so the last one ends up on top. Empty entries are
    // skipped, because calling an empty function would throw.
    return [patterns](Canvas& c, const Mark& box, const Pen& pen) {
        for (const Pattern& p : patterns)
            if (p) p(c, box, pen);
    };
}

// ---------------------------------------------------------------------------------------------
// Costume cues

void bowTie(Canvas& c, Vec at, double w, Colour colour, const Pen& pen) {
    const double h = w * 0.5;
    // The sign s mirrors one set of points into both wings. They start 0.08 w from the middle
    // while the knot, painted last, reaches 0.11 w, so it covers their inner ends.
    for (double s : {-1.0, 1.0}) {
        const Shape wing = blob({{at.x + s * w * 0.08, at.y + h * 0.12}, {at.x + s * w * 0.5, at.y + h * 0.5},
                                 {at.x + s * w * 0.5, at.y - h * 0.5}, {at.x + s * w * 0.08, at.y - h * 0.12}},
                                0.6);
        paint(c, wing, colour, pen, 0.2);
    }
    paint(c, roundRect(at.x - w * 0.11, at.y - h * 0.24, w * 0.22, h * 0.48, w * 0.06), shadowOf(colour, 0.6), pen, 0);
}

void bow(Canvas& c, Vec at, double w, double degrees, Colour colour, const Pen& pen) {
    // Everything is measured from the knot at the local origin, so the whole bow tilts as one
    // piece. Tails go first, loops over their upper ends, and the knot over the places where all
    // of them meet.
    inFrame(c, at, degrees, [&] {
        const double h = w * 0.62;
        for (double s : {-1.0, 1.0}) {
            // A ribbon tail under each loop.
            const Shape tail = polygon({{s * w * 0.05, -h * 0.05}, {s * w * 0.3, -h * 0.75}, {s * w * 0.12, -h * 0.62},
                                        {s * w * 0.02, -h * 0.72}});
            paint(c, tail, shadowOf(colour, 0.5), pen, 0);
        }
        for (double s : {-1.0, 1.0}) {
            const Shape loop = blob({{s * w * 0.06, h * 0.1}, {s * w * 0.3, h * 0.5}, {s * w * 0.52, h * 0.3},
                                     {s * w * 0.5, -h * 0.3}, {s * w * 0.3, -h * 0.45}, {s * w * 0.06, -h * 0.1}},
                                    0.8);
            paint(c, loop, colour, pen, 0.18);
        }
        paint(c, circle({0, 0}, w * 0.12), shadowOf(colour, 0.5), pen, 0);
    });
}

// Petals are painted in turn round the centre, later ones overlapping earlier ones, and the heart
// then hides where they meet. `degrees` is added to a y-up angle, so it turns the flower
// counter-clockwise, the opposite of `bow`. The ellipse's own angle is negated to keep its long
// axis pointing outward. A count of 0 leaves the heart alone.
void flower(Canvas& c, Vec at, double r, Colour petals, Colour heart, const Pen& pen, int count, double degrees) {
    for (int i = 0; i < count; ++i) {
        const double a = (90 + degrees + 360.0 * i / count) * kDeg;
        const Vec p{at.x + std::cos(a) * r * 0.55, at.y + std::sin(a) * r * 0.55};
        paint(c, ellipse(p, r * 0.46, r * 0.4, -(90 + degrees + 360.0 * i / count)), petals, pen, 0.1);
    }
    paint(c, circle(at, r * 0.3), heart, pen, 0);
}

void star(Canvas& c, Vec at, double r, Colour colour, const Pen& pen, double degrees) {
    // Ten points at 36 degree steps alternate between the tips at r and the notches at 0.45 r.
    // Even ones are tips and the first is straight up; as in `flower`, positive degrees turn
    // counter-clockwise.
    std::vector<Vec> p;
    for (int i = 0; i < 10; ++i) {
        const double a = (90 + degrees + 36 * i) * kDeg, rr = i % 2 ? r * 0.45 : r;
        p.push_back({at.x + std::cos(a) * rr, at.y + std::sin(a) * rr});
    }
    paint(c, blob(p, 0.25), colour, pen, 0.1);
}

void button(Canvas& c, Vec at, double r, Colour colour, const Pen& pen) {
    fill(c, circle(at, r), colour);
    outline(c, circle(at, r), pen.line(0.6));
}

// ---------------------------------------------------------------------------------------------
// Heads

namespace {

// The hairline and crown of each member's hair in front of the face, the hair behind it, and the
// pieces of the member's cue (pigtail bows, mommy's scrunchie).
struct HeadGeom {
    Vec c;
    double rx, ry;
    // Face coordinates: (0, 0) is the centre, (1, 0) the right edge and (0, 1) the top. Hair and
    // features written this way follow a face of any size or proportion. Values beyond 1 lie
    // outside the face's box, as hair points often do.
    Vec at(double u, double v) const { return {c.x + u * rx, c.y + v * ry}; }
};

HeadGeom geomOf(const Figure& f) { return {f.face.c(), f.face.rx(), f.face.ry()}; }

// A scalloped outline through `points` for curly hair: each edge bulges outward in small lobes.
Shape curly(const std::vector<Vec>& points, double lobe) {
    // An edge is split into equal lobes near the wanted size, at least one. An edge of 50 with
    // lobe 20 gives round(2.5) = 3 lobes. Each contributes its start point and a midpoint pushed
    // sideways by 0.28 of the lobe, and the modulo closes the ring from the last point to the
    // first.
    std::vector<Vec> out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec a = points[i], b = points[(i + 1) % points.size()];
        const double len = length(b - a);
        const int n = std::max(1, int(std::round(len / lobe)));
        const Vec n0 = perp(unit(b - a)) * -1.0;  // outward for a counter-clockwise outline
        for (int k = 0; k < n; ++k) {
            const double t0 = double(k) / n, t1 = (k + 0.5) / n;
            out.push_back(a + (b - a) * t0);
            out.push_back(a + (b - a) * t1 + n0 * (lobe * 0.28));
        }
    }
    return blob(out, 0.9);
}

Shape hairShape(const Look& look, const std::vector<Vec>& points, double tension, double lobe) {
    // `tension` applies to smooth hair and `lobe` to curls; the one that does not fit the look is
    // ignored.
    return look.curls ? curly(points, lobe) : blob(points, tension);
}

// Moustache, plaits and tufts go through here as well as the main hair, so a change of shading
// keeps them all matched.
void paintHair(Canvas& c, const Shape& s, const Look& look, const Pen& pen) {
    Toon t(look.hair);
    t.shadow(0.1).outline(pen.line()).noGlint();
    toon(c, s, t);
}

// Hair that the face covers: long hair, the pigtails, a bob's back.
void hairBehind(Canvas& c, const Figure& f, const Look& look, const Pen& pen) {
    const HeadGeom g = geomOf(f);
    const double lobe = g.rx * 0.22;
    switch (f.member) {
    case MOMMY: {
        // Long hair: the crown and two curtains falling past the jaw to the shoulders, ending in
        // soft rounded tips; between them, under the chin, the dress shows.
        const double bottom = f.hair.y0 + pen.ink * 0.6 + 2;
        const double chinY = g.c.y - g.ry;
        // The outline runs counter-clockwise: over the crown from right to left, down and back up
        // the left curtain, across behind the chin, then round the right curtain. Curly hair needs
        // this direction for its lobes to bulge outward.
        std::vector<Vec> p = arcPoints(g.c, g.rx * 1.13, g.ry * 1.08, 0, 180, 9);
        p.push_back(g.at(-1.16, -0.35));
        p.push_back({g.c.x - g.rx * 1.2, chinY - (chinY - bottom) * 0.3});
        p.push_back({g.c.x - g.rx * 1.08, bottom});
        p.push_back({g.c.x - g.rx * 0.9, bottom + (chinY - bottom) * 0.25});
        p.push_back({g.c.x - g.rx * 0.74, bottom + 4});
        p.push_back({g.c.x - g.rx * 0.6, chinY + g.ry * 0.1});
        p.push_back({g.c.x, g.c.y - g.ry * 0.6});
        p.push_back({g.c.x + g.rx * 0.6, chinY + g.ry * 0.1});
        p.push_back({g.c.x + g.rx * 0.74, bottom + 4});
        p.push_back({g.c.x + g.rx * 0.9, bottom + (chinY - bottom) * 0.25});
        p.push_back({g.c.x + g.rx * 1.08, bottom});
        p.push_back({g.c.x + g.rx * 1.2, chinY - (chinY - bottom) * 0.3});
        p.push_back(g.at(1.16, -0.35));
        // Under a hood her hair, ponytail and all, is tucked in: only the fringe shows.
        if (look.hooded) break;
        paintHair(c, hairShape(look, p, 0.8, lobe), look, pen);
        // The side ponytail over her left ear, hanging out and down.
        const Vec root = g.at(0.92, 0.5);
        // The tail's width is taken from the hair mark and not from the face, so the ponytail
        // stretches to the side limit the layout gives, less the ink and 4 more units.
        const double tipX = f.hair.x1 - pen.ink - 4;
        const std::vector<Vec> tail{root + Vec{-10, 22}, {tipX - 40, g.c.y + g.ry * 0.45}, {tipX, g.c.y - g.ry * 0.1},
                                    {tipX - 18, g.c.y - g.ry * 0.62}, {tipX - 60, g.c.y - g.ry * 0.95},
                                    {tipX - 56, g.c.y - g.ry * 0.5}, {root.x + 30, g.c.y - g.ry * 0.05},
                                    root + Vec{0, -26}};
        paintHair(c, hairShape(look, tail, 0.9, lobe), look, pen);
        stroke(c, curve({{tipX - 44, g.c.y + g.ry * 0.2}, {tipX - 24, g.c.y - g.ry * 0.3}, {tipX - 46, g.c.y - g.ry * 0.75}}),
               hairShade(look.hair), pen.ink * 0.8);
        break;
    }
    case SISTER: {
        // A bob behind the face.
        std::vector<Vec> p = arcPoints(g.c, g.rx * 1.1, g.ry * 1.08, -20, 200, 11);
        std::reverse(p.begin(), p.end());
        // Under a hood the pigtails are braids hanging from under it (see hoodBraids).
        if (look.hooded) break;
        paintHair(c, hairShape(look, p, 0.9, lobe), look, pen);
        // The pigtails: full bunches springing from above the ears, out and down to a point.
        for (double s : {-1.0, 1.0}) {
            // Each bunch ends at its own side of the hair mark, and `reach` is how far that lies
            // from the face's middle. With the face at x = 200, the mark's right edge at 340 and
            // ink 5, the tip is at 331 and the reach 131. The points between are fractions of it,
            // so wider marks give fuller bunches.
            const double tipX = s < 0 ? f.hair.x0 + pen.ink + 4 : f.hair.x1 - pen.ink - 4;
            const double reach = std::fabs(tipX - g.c.x);
            std::vector<Vec> tail{g.at(s * 0.84, 0.6),
                                  {g.c.x + s * (g.rx + reach) * 0.55, g.c.y + g.ry * 0.66},
                                  {g.c.x + s * reach * 0.94, g.c.y + g.ry * 0.3},
                                  {tipX, g.c.y - g.ry * 0.3},
                                  {g.c.x + s * reach * 0.9, g.c.y - g.ry * 0.85},
                                  {g.c.x + s * reach * 0.8, g.c.y - g.ry * 0.4},
                                  {g.c.x + s * (g.rx + reach) * 0.52, g.c.y + g.ry * 0.05},
                                  g.at(s * 0.95, 0.22)};
            // Mirroring by s also reverses the direction round the outline, so the left list is
            // turned back to run the same way as the right one.
            if (s < 0) std::reverse(tail.begin(), tail.end());
            paintHair(c, hairShape(look, tail, 0.85, lobe), look, pen);
            stroke(c, curve({{g.c.x + s * (g.rx + reach) * 0.55, g.c.y + g.ry * 0.42}, {g.c.x + s * reach * 0.86, g.c.y},
                             {g.c.x + s * reach * 0.86, g.c.y - g.ry * 0.5}}),
                   hairShade(look.hair), pen.ink * 0.8);
        }
        break;
    }
    default: break;
    }
}

// The hair in front: the crown over the top of the head and the fringe across the forehead.
void hairFront(Canvas& c, const Figure& f, const Look& look, const Pen& pen) {
    const HeadGeom g = geomOf(f);
    const double top = f.hair.y1 - pen.ink * 0.6 - 3;
    // Multiplying this back by the face's vertical radius puts the crown's highest point at `top`,
    // whatever the face's height. If `top` is 125 above the centre of a face with radius 100, lift
    // is 1.25.
    const double lift = (top - g.c.y) / g.ry;  // the crown's height in face radii
    const double lobe = g.rx * 0.2;
    std::vector<Vec> p;
    switch (f.member) {
    case DADDY: {
        // Short hair with a side parting and short sideburns.
        p = arcPoints(g.c, g.rx * 1.05, g.ry * lift, 10, 170, 9);
        p.push_back(g.at(-1.03, 0.0));
        p.push_back(g.at(-0.95, -0.1));
        p.push_back(g.at(-0.86, 0.32));
        p.push_back(g.at(-0.55, 0.58));
        p.push_back(g.at(-0.3, 0.66));
        p.push_back(g.at(-0.18, 0.56));
        p.push_back(g.at(0.2, 0.66));
        p.push_back(g.at(0.62, 0.58));
        p.push_back(g.at(0.88, 0.34));
        p.push_back(g.at(0.95, -0.1));
        p.push_back(g.at(1.03, 0.0));
        // Moves the nine crown points to the end, so the list begins at the left of the hairline.
        // The order round the closed outline stays the same.
        std::rotate(p.begin(), p.begin() + 9, p.end());
        paintHair(c, hairShape(look, p, 0.7, lobe), look, pen);
        stroke(c, curve({g.at(-0.22, 0.62), g.at(-0.3, 0.85), g.at(-0.26, 1.02)}), hairShade(look.hair), pen.ink * 0.7);
        break;
    }
    case MOMMY: {
        // A side-swept fringe, the locks framing the face down to the chin.
        p = arcPoints(g.c, g.rx * 1.1, g.ry * lift, 8, 172, 9);
        p.push_back(g.at(-1.12, 0.1));
        p.push_back(g.at(-1.08, -0.55));
        p.push_back(g.at(-0.9, -0.62));
        p.push_back(g.at(-0.86, -0.1));
        p.push_back(g.at(-0.8, 0.3));
        p.push_back(g.at(-0.5, 0.52));
        p.push_back(g.at(-0.05, 0.5));
        p.push_back(g.at(0.4, 0.62));
        p.push_back(g.at(0.8, 0.42));
        p.push_back(g.at(0.88, -0.1));
        p.push_back(g.at(0.92, -0.62));
        p.push_back(g.at(1.08, -0.55));
        p.push_back(g.at(1.12, 0.1));
        std::rotate(p.begin(), p.begin() + 9, p.end());
        paintHair(c, hairShape(look, p, 0.75, lobe), look, pen);
        stroke(c, curve({g.at(-0.5, 0.55), g.at(0.0, 0.8), g.at(0.55, 0.98)}), hairShade(look.hair), pen.ink * 0.7);
        break;
    }
    case BROTHER: {
        // A spiky fringe: spikes over the crown and a few short ones over the forehead.
        const int spikes = 7;
        // Seven spikes share 164 degrees, about 23.4 each: a valley at the start of the step and a
        // tip half a step on. Spikes 2 and 3, at about 67 and 90 degrees, get the full crown
        // height and the others 0.9 of it.
        for (int i = 0; i < spikes; ++i) {
            const double a0 = 8 + 164.0 * i / spikes, a1 = 8 + 164.0 * (i + 0.5) / spikes;
            p.push_back(arcPoints(g.c, g.rx * 1.06, g.ry * 1.06, a0, a0, 1)[0]);
            const double tipLift = i == spikes / 2 || i == spikes / 2 - 1 ? lift : lift * 0.9;
            // The horizontal radius grows with |cos|, up to 1.18 at the sides, so the outer spikes
            // stick out sideways while the middle one rises straight up.
            p.push_back(arcPoints(g.c, g.rx * (1.0 + 0.18 * std::fabs(std::cos(a1 * kDeg))), g.ry * tipLift, a1, a1, 1)[0]);
        }
        p.push_back(arcPoints(g.c, g.rx * 1.06, g.ry * 1.06, 172, 172, 1)[0]);
        p.push_back(g.at(-1.03, -0.05));
        p.push_back(g.at(-0.9, 0.25));
        p.push_back(g.at(-0.75, 0.52));
        p.push_back(g.at(-0.58, 0.36));
        p.push_back(g.at(-0.38, 0.56));
        p.push_back(g.at(-0.18, 0.38));
        p.push_back(g.at(0.05, 0.56));
        p.push_back(g.at(0.28, 0.4));
        p.push_back(g.at(0.48, 0.58));
        p.push_back(g.at(0.7, 0.44));
        p.push_back(g.at(0.9, 0.25));
        p.push_back(g.at(1.03, -0.05));
        Toon t(look.hair);
        t.shadow(0.1).outline(pen.line()).noGlint();
        // Straight hair uses a polygon with slightly rounded corners here, since a smooth blob
        // through the same points would soften the spikes into waves.
        toon(c, look.curls ? curly(p, lobe) : roundedPolygon(p, g.rx * 0.05), t);
        break;
    }
    case SISTER: {
        // Straight bangs with rounded ends.
        p = arcPoints(g.c, g.rx * 1.08, g.ry * lift, 6, 174, 9);
        p.push_back(g.at(-1.06, 0.05));
        p.push_back(g.at(-0.9, 0.2));
        p.push_back(g.at(-0.82, 0.46));
        p.push_back(g.at(-0.6, 0.4));
        p.push_back(g.at(-0.4, 0.46));
        p.push_back(g.at(-0.2, 0.4));
        p.push_back(g.at(0.0, 0.46));
        p.push_back(g.at(0.2, 0.4));
        p.push_back(g.at(0.4, 0.46));
        p.push_back(g.at(0.6, 0.4));
        p.push_back(g.at(0.82, 0.46));
        p.push_back(g.at(0.9, 0.2));
        p.push_back(g.at(1.06, 0.05));
        std::rotate(p.begin(), p.begin() + 9, p.end());
        paintHair(c, hairShape(look, p, 0.8, lobe), look, pen);
        break;
    }
    default: break;
    }
}

void ears(Canvas& c, const Figure& f, const Look& look, const Pen& pen, double size = 0.2) {
    // Both ear radii come from the face's half-width, so ears keep their proportions on a tall or
    // a flat face. They are centred at 0.98 of that half-width, and drawHead paints the face
    // afterwards, hiding their inner halves.
    const HeadGeom g = geomOf(f);
    for (double s : {-1.0, 1.0}) {
        const Vec at = g.at(s * 0.98, -0.06);
        paint(c, ellipse(at, g.rx * size, g.rx * size * 1.2), look.skin, pen, 0.1);
        stroke(c, curve({at + Vec{-s * g.rx * 0.02, g.rx * 0.1}, at + Vec{s * g.rx * 0.07, 0}, at + Vec{-s * g.rx * 0.02, -g.rx * 0.1}}),
               shadowOf(look.skin, 1.6), pen.ink * 0.6);
    }
}

void faceFeatures(Canvas& c, const Figure& f, const Look& look, const Pen& pen, bool baby) {
    // Draws what stays the same between expressions; eyes and mouth are left to drawEyes and
    // drawMouth. Positions hang from the eye marks in eye radii, and sizes mostly from the face's
    // half-width. Index 0 is the eye toward smaller x, so `out` points away from the nose on
    // either side.
    const HeadGeom g = geomOf(f);
    const double u = g.rx;
    // Rosy cheeks below the outer corners of the eyes.
    for (int s = 0; s < 2; ++s) {
        const Vec e = f.eye[s];
        const double out = s == 0 ? -1 : 1;
        cheek(c, {e.x + out * f.eyeR * 0.55, e.y - f.eyeR * (baby ? 1.55 : 1.5)}, u * (baby ? 0.2 : 0.17), u * (baby ? 0.14 : 0.11));
    }
    // Brows: short soft arcs above the eyes (the baby's are faint).
    for (int s = 0; s < 2; ++s) {
        const Vec e = f.eye[s];
        const double out = s == 0 ? -1 : 1;
        const double y = e.y + f.eyeR * 1.45;
        // The baby's brow goes 35 % of the way from skin to brow colour, an opaque tint and not a
        // transparent stroke.
        const Colour brow = baby ? mix(look.skin, browOf(look), 0.35) : browOf(look);
        stroke(c, curve({{e.x - out * f.eyeR * 0.55, y}, {e.x + out * f.eyeR * 0.15, y + f.eyeR * 0.22}, {e.x + out * f.eyeR * 0.75, y + f.eyeR * 0.05}}),
               brow, pen.ink * (baby ? 0.8 : 1.15));
    }
    // A small round nose.
    const Vec nose = baby ? Vec{g.c.x, f.eye[0].y - f.eyeR * 0.95} : f.nose;
    const double nr = u * (baby ? 0.07 : 0.085);
    fill(c, ellipse(nose, nr * 1.2, nr), mix(look.skin, Colour::hex(0xd9826a), 0.45));
    fill(c, circle(nose + Vec{-nr * 0.4, nr * 0.3}, nr * 0.35), Colour{1, 1, 1, 0.5});
    stroke(c, curve({nose + Vec{-nr * 1.1, -nr * 0.3}, nose + Vec{0, -nr * 1.05}, nose + Vec{nr * 1.1, -nr * 0.3}}),
           shadowOf(look.skin, 1.8), pen.ink * 0.6);
    if (f.member == BROTHER) {
        // Freckles across the cheeks and nose.
        const Colour fr = mix(look.skin, Colour::hex(0x9a5a3a), 0.45);
        for (int s = 0; s < 2; ++s) {
            const double out = s == 0 ? -1 : 1;
            const Vec e = f.eye[s];
            for (int k = 0; k < 3; ++k) {
                // Three freckles a side at 0.1, 0.52 and 0.94 eye radii outward; the middle one
                // sits 0.2 lower, so they form a small triangle and not a row.
                const Vec at{e.x + out * (f.eyeR * (0.1 + 0.42 * k)), e.y - f.eyeR * (1.3 + 0.2 * (k % 2))};
                fill(c, circle(at, u * 0.028), fr);
            }
        }
    }
}

// Sister's pigtails under a hood: two plaits hanging from inside it over the front of her coat,
// each tied with her bow. Only what lies outside the hood's outline (the layout's "hat") shows,
// so the plaits come out from under its edge and never lie on it.
void hoodBraids(Canvas& c, const Figure& f, const Look& look, const Pen& pen) {
    const HeadGeom g = geomOf(f);
    const Mark& hood = f.hat;
    // Leaves room for the tuft and its outline under the plait. With a half-width of 100 and ink
    // 5, `bottom` is 21 above the hair mark's lower edge, the plait ends at about 42, and the
    // tuft's tip comes down to about 13.
    const double bottom = f.hair.y0 + pen.ink + g.rx * 0.16;
    const double r = g.rx * 0.13;
    for (double s : {-1.0, 1.0}) {
        const Vec top{g.c.x + s * g.rx * 0.76, hood.c().y - hood.ry() * 0.6};
        const Vec end{g.c.x + s * g.rx * 0.86, bottom + r * 1.6};
        cairo_t* cr = c.cr();
        withSaved(cr, [&] {
            cairo_new_path(cr);
            // A large rectangle with the hood's ellipse in the same path becomes a clip with a
            // hole under the even-odd rule, so links show outside the hood. The 400 unit margin
            // has to exceed how far the plaits hang. The clip lies inside withSaved because a
            // cairo clip can only shrink until the state is restored.
            cairo_rectangle(cr, hood.x0 - 400, hood.y0 - 400, hood.w() + 800, hood.h() + 800);
            // The hood is drawn inside its area by the costume's inset, its outline half outside that.
            const double edge = pen.ink * 0.6 + 2 - pen.ink * 0.5 - 1.5;
            ellipse(hood.c(), hood.rx() - edge, hood.ry() - edge)(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_clip(cr);
            const int links = 6;
            for (int i = 0; i < links; ++i) {
                // Six links are spaced evenly from `top` to `end`, both included, and tilt 30
                // degrees to alternate sides, which gives the look of a plait.
                const Vec at = top + (end - top) * (double(i) / (links - 1));
                paintHair(c, ellipse(at, r * 0.95, r * 1.3, i % 2 ? 30 : -30), look, pen);
            }
        });
        const Shape tuft = blob({end + Vec{-r * 0.6, -r * 0.6}, end + Vec{0, -r * 2.2}, end + Vec{r * 0.6, -r * 0.6}}, 0.9);
        paintHair(c, tuft, look, pen);
        bow(c, end + Vec{0, -r * 0.5}, g.rx * 0.44, s * 12, look.ribbon, pen);
    }
}

void babyCurl(Canvas& c, const Figure& f, const Look& look, const Pen& pen) {
    const HeadGeom g = geomOf(f);
    const Vec base = g.at(0.02, 0.94);
    // The curl's height fills the room between the crown and the top of the hair mark, less the
    // ink. Every offset below is a fraction of it.
    const double h = f.hair.y1 - pen.ink - base.y;
    // A single curl: a lock rising from the crown and rolling over into a little spiral.
    const Shape lock = curve({base + Vec{-h * 0.05, -h * 0.1}, base + Vec{-h * 0.08, h * 0.4}, base + Vec{h * 0.1, h * 0.8},
                              base + Vec{h * 0.4, h * 0.82}, base + Vec{h * 0.52, h * 0.55}, base + Vec{h * 0.36, h * 0.36},
                              base + Vec{h * 0.2, h * 0.48}});
    const double thick = h * 0.2;
    // Stroking one line twice makes an outlined tube: ink first, hair on top and narrower by one
    // ink width on each side. For h = 50 and ink 5 the widths are 20 and 10.
    stroke(c, lock, pen.line().colour, thick + 2 * pen.ink);
    stroke(c, lock, look.hair, thick);
    stroke(c, curve({base + Vec{-h * 0.02, h * 0.3}, base + Vec{h * 0.1, h * 0.62}, base + Vec{h * 0.3, h * 0.7}}), hairShade(look.hair), pen.ink * 0.6);
    // A few wisps at the hairline.
    stroke(c, curve({g.at(-0.35, 0.86), g.at(-0.25, 0.78), g.at(-0.12, 0.83)}), hairShade(look.hair), pen.ink * 0.7);
    stroke(c, curve({g.at(0.14, 0.84), g.at(0.26, 0.78), g.at(0.36, 0.86)}), hairShade(look.hair), pen.ink * 0.7);
}

}  // namespace

// Paints back to front: hair behind, ears, face, features, fringe, ribbons, then headwear over all
// of it. The order lets the face cover the roots of ears and back hair, and lets the fringe fall
// over the brows. A baby gets no fringe or back hair, only a curl. A hood removes ears and curl.
// Eyes and mouth are not included, so callers draw them separately.
void drawHead(Canvas& c, const Figure& f, const Look& look, const Pen& pen) {
    if (look.hairBack) look.hairBack(c, f, pen);
    if (f.baby()) {
        if (!look.hooded) ears(c, f, look, pen, 0.17);
        paint(c, ellipseOf(f.face), look.skin, pen, 0.08);
        faceFeatures(c, f, look, pen, true);
        if (!look.hooded) babyCurl(c, f, look, pen);
        if (look.headwear) look.headwear(c, f, pen);
        return;
    }
    hairBehind(c, f, look, pen);
    if (!look.hooded) ears(c, f, look, pen);
    paint(c, ellipseOf(f.face), look.skin, pen, 0.08);
    faceFeatures(c, f, look, pen, false);
    if (look.hooded) {
        // Only the fringe shows, inside the hood's opening.
        clipped(c, ellipseOf(f.face), [&] { hairFront(c, f, look, pen); });
        outline(c, ellipseOf(f.face), pen.line());
    } else {
        hairFront(c, f, look, pen);
    }
    if (f.member == SISTER && look.hooded) {
        hoodBraids(c, f, look, pen);
    } else if (f.member == SISTER) {
        const HeadGeom g = geomOf(f);
        // The bows cover the roots of the pigtails, which hairBehind starts at about the same
        // height, and tilt 25 degrees in opposite directions.
        bow(c, g.at(-0.9, 0.5), g.rx * 0.66, -25, look.ribbon, pen);
        bow(c, g.at(0.9, 0.5), g.rx * 0.66, 25, look.ribbon, pen);
    }
    // The hair tie belongs to the side ponytail, so it is left out when the layout has a braid
    // instead or when a hood hides the tail.
    if (f.member == MOMMY && !f.has(f.braid) && !look.hooded) {
        const HeadGeom g = geomOf(f);
        paint(c, ellipse(g.at(1.02, 0.44), g.rx * 0.11, g.rx * 0.17, -35), look.ribbon, pen, 0.15);
    }
    if (look.headwear) look.headwear(c, f, pen);
}

void drawBraid(Canvas& c, const Figure& f, const Look& look, const Pen& pen) {
    if (!f.has(f.braid)) return;
    const Mark& b = f.braid;
    // A plait of rounded links from under the hat down over her left shoulder.
    const int links = 5;
    const Vec top{b.x0 + b.w() * 0.35, b.y1 - b.w() * 0.25}, bottom{b.x0 + b.w() * 0.6, b.y0 + b.w() * 0.35};
    const double r = b.w() * 0.24;
    // Links are painted from the bottom up, so each overlaps the one below it. The ribbon and the
    // tuft follow and cover the end of the lowest link.
    for (int i = links - 1; i >= 0; --i) {
        const Vec at = top + (bottom - top) * (double(i) / (links - 1));
        paintHair(c, ellipse(at, r, r * 0.85, i % 2 ? 20 : -20), look, pen);
    }
    paint(c, ellipse(bottom + Vec{0, -r * 0.9}, r * 0.6, r * 0.35), look.ribbon, pen, 0.1);
    const Shape tuft = blob({bottom + Vec{-r * 0.5, -r * 1.1}, bottom + Vec{0, -r * 2.2}, bottom + Vec{r * 0.55, -r * 1.1}}, 0.9);
    paintHair(c, tuft, look, pen);
}

// ---------------------------------------------------------------------------------------------
// Eyes and mouths

void drawEyes(Canvas& c, const Figure& f, const Look& look, const Pen& pen, EyeState state, double lid) {
    // The lid takes the skin colour, so a half-closed eye blends into the face. Lash counts depend
    // on the member: three for mommy, two for sister, none for the rest.
    EyeStyle style;
    style.lid = look.skin;
    style.ink = pen.line();
    const int lashes = f.member == MOMMY ? 3 : f.member == SISTER ? 2 : 0;
    for (int s = 0; s < 2; ++s) {
        const Vec e = f.eye[s];
        const double r = f.eyeR;
        if (state == EyeState::Half && std::fabs(lid - 0.5) > 1e-6) {
            // A lid lowered part way: the open eye with the skin coming down over its top.
            eye(c, e, r, EyeState::Open, {0, 0.1}, style);
            const Shape white = ellipse(e, r * 0.9, r);
            // `lid` is the covered share of the eye's height: 0.25 puts the edge half a radius
            // above the centre, 0.5 on it and 1 at the bottom. Exactly 0.5 takes the ready-made
            // half-closed eye in the other branch.
            const double edge = e.y + r * (1 - 2 * lid);
            clipped(c, white, [&] { fill(c, roundRect(e.x - r * 1.2, edge, r * 2.4, r * 2.4, 0), look.skin); });
            // Half the width of the white at the lid's edge, from the ellipse equation, so the lid
            // line ends on the outline. With lid 0.25 it is 0.9 r * sqrt(1 - 0.25), about 0.78 r.
            // The max keeps the root real if the edge leaves the eye.
            const double half = r * 0.9 * std::sqrt(std::max(0.0, 1 - std::pow((edge - e.y) / r, 2)));
            stroke(c, curve({{e.x - half, edge}, {e.x, edge + r * 0.06}, {e.x + half, edge}}), pen.line().colour, pen.ink);
            // The skin fill has covered the inner half of the outline the open eye drew, so it is
            // drawn again.
            outline(c, white, pen.line());
        } else {
            eye(c, e, r, state, {0, 0.1}, style);
        }
        const double out = s == 0 ? -1 : 1;
        // Lashes on the outer corner, the same in every frame so the eye keeps its shape.
        for (int k = 0; k < lashes; ++k) {
            // Each lash lies 26 degrees below the one before: 35, 9 and -17 for an eye that is
            // open or half open. A closed eye starts from 10 and fans its lashes out of a single
            // corner point, since it has no round edge to spread them along.
            const double a = (state == EyeState::Closed ? 10.0 : 35.0) - 26.0 * k;
            const Vec from = state == EyeState::Closed ? Vec{e.x + out * r * 0.8, e.y - r * 0.05}
                                                       : Vec{e.x + out * r * 0.78 * std::cos((a + 15) * kDeg), e.y + r * std::sin((a + 15) * kDeg) * 0.9};
            const Vec dir{out * std::cos(a * kDeg), std::sin(a * kDeg)};
            stroke(c, curve({from, from + dir * (r * 0.3) + Vec{0, r * 0.04}, from + dir * (r * 0.5) + Vec{0, r * 0.1}}),
                   pen.line().colour, pen.ink * 0.85);
        }
    }
}

namespace {

void pacifierPicture(Canvas& c, const Figure& f, const Look& look, const Pen& pen) {
    // Sizes here are fixed units and do not grow with the face. The ring is stroked twice to get
    // an inked band, and the shield painted after it hides the ring's top, so the ring appears to
    // hang from behind.
    const Vec p = f.paci;
    // The ring hangs from the button below the shield.
    const Vec ring{p.x, p.y - 34};
    stroke(c, circle(ring, 15), pen.line().colour, 8 + pen.ink * 1.6);
    stroke(c, circle(ring, 15), look.pacifierRing, 8);
    paint(c, ellipse({p.x, p.y - 2}, 33, 19), look.pacifier, pen, 0.18, true);
    paint(c, circle({p.x, p.y - 3}, 9.5), look.pacifierRing, pen, 0.1);
}

}  // namespace

void drawMouth(Canvas& c, const Figure& f, const Look& look, const Pen& pen, bool open) {
    drawMouth(c, f, look, pen, open ? MouthShape::Open : MouthShape::Closed);
}

void drawMouth(Canvas& c, const Figure& f, const Look& look, const Pen& pen, MouthShape shape) {
    // The pacifier stays in for every mouth shape, so a baby's singing frames all look alike.
    if (f.baby()) {
        pacifierPicture(c, f, look, pen);
        return;
    }
    const Mark& m = f.mouth;
    // The singing mouth is a little wider than the closed smile, 0.82 against 0.78 of the mark,
    // and sits slightly lower. The smile's depth comes from the mark's width, not its height.
    if (shape != MouthShape::Closed) singingMouth(c, m.c() + Vec{0, -2}, m.w() * 0.82, m.h(), shape, pen.line());
    else smile(c, m.c() + Vec{0, 4}, m.w() * 0.78, m.w() * 0.26, pen.line());
    if (f.member == DADDY) {
        // The moustache: two rounded curls under the nose.
        const Vec at{f.nose.x, f.nose.y - f.unit() * 0.16};
        const double w = f.unit() * 0.27;
        for (double s : {-1.0, 1.0}) {
            const Shape half = blob({at + Vec{s * w * 0.04, w * 0.16}, at + Vec{s * w * 0.6, w * 0.2}, at + Vec{s * w * 1.02, -w * 0.05},
                                     at + Vec{s * w * 0.72, -w * 0.16}, at + Vec{s * w * 0.2, -w * 0.16}},
                                    0.9);
            paintHair(c, half, look, pen);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Bodies

namespace {

Shape torsoShape(const Figure& f) {
    const Mark& t = f.torso;
    const double cx = t.c().x, sh = t.rx(), wh = f.waistHalf;
    // The extra 12 units a side round out daddy's middle, halfway between waist and shoulders.
    // With shoulders 80 and waist 60 wide from the centre, the side point lies at 70, or at 82 for
    // him.
    const double bulge = f.member == DADDY ? 12 : 0;
    const double mid = (f.waistY + t.y1) / 2;
    const double corner = sh * 0.34;
    return blob({{cx - sh, t.y1 - corner}, {cx - sh + corner * 0.55, t.y1 - corner * 0.1}, {cx, t.y1 + 4},
                 {cx + sh - corner * 0.55, t.y1 - corner * 0.1}, {cx + sh, t.y1 - corner},
                 {cx + (sh + wh) / 2 + bulge, mid}, {cx + wh, f.waistY}, {cx + wh - 2, t.y0}, {cx, t.y0 - 2},
                 {cx - wh + 2, t.y0}, {cx - wh, f.waistY}, {cx - (sh + wh) / 2 - bulge, mid}},
                0.8);
}

}  // namespace

void drawBody(Canvas& c, const Figure& f, const Look& look, const Pen& pen) {
    if (f.baby()) {
        paintPattern(c, ellipseOf(f.body), look.top, pen, 0.12);
        if (look.torsoDetail) look.torsoDetail(c, f, pen);
        return;
    }
    // The braid is painted first, so the torso covers it wherever the two overlap. The look's own
    // details follow the cloth, and the bow tie comes last to lie over any collar.
    drawBraid(c, f, look, pen);
    paintPattern(c, torsoShape(f), look.top, pen, 0.1);
    if (look.torsoDetail) look.torsoDetail(c, f, pen);
    if (look.tie) bowTie(c, {f.face.c().x, f.face.y0 - f.unit() * 0.1}, f.unit() * 0.52, look.tieColour, pen);
}

namespace {

// A shoe under a leg: a rounded toe cap pointing out from the middle of the figure.
void shoe(Canvas& c, const Figure& f, const Look& look, const Pen& pen, int s) {
    const Mark& m = f.shoe[s];
    const double out = s == 0 ? -1 : 1;
    const Vec c0 = m.c();
    const double rx = m.rx(), ry = m.ry();
    const double bottom = m.y0;
    if (look.shoeKind == Shoes::Boots) {
        const Mark& leg = f.leg[s];
        // The shaft rises 28 % of the way up the leg mark: from y0 = 40 with height 100, to 68. It
        // starts at half the shoe's height, and the foot painted afterwards hides the joint.
        const double top = f.leg[s].y0 + (f.leg[s].h()) * 0.28;
        const Shape shaft = roundRect(leg.c().x - leg.rx() - 6, bottom + ry, 2 * leg.rx() + 12, top - bottom - ry, 8);
        paint(c, shaft, look.shoes, pen, 0.15);
        fill(c, roundRect(leg.c().x - leg.rx() - 6 + pen.ink / 2, top - 14, 2 * leg.rx() + 12 - pen.ink, 10, 0), shadowOf(look.shoes, 0.7));
    }
    // One foot outline serves every kind of shoe. `out` mirrors it so the long, low toe points
    // away from the figure's middle, while the highest point, 1.85 ry, stays near the ankle.
    const Shape s0 = blob({{c0.x - out * rx * 0.55, bottom}, {c0.x + out * rx * 0.7, bottom}, {c0.x + out * rx, bottom + ry * 0.6},
                           {c0.x + out * rx * 0.55, bottom + ry * 1.6}, {c0.x - out * rx * 0.3, bottom + ry * 1.85},
                           {c0.x - out * rx * 0.8, bottom + ry * 1.2}},
                          0.8);
    switch (look.shoeKind) {
    case Shoes::Sneakers: {
        Toon t(look.shoes);
        // Capturing by reference works here because the toon call runs the hook while these locals
        // still exist. The same holds for the moccasin stitching below.
        t.shadow(0.12).outline(pen.line()).noGlint().with([&](Canvas& k) {
            fill(k, roundRect(c0.x - rx * 1.2, bottom - 4, rx * 2.4, ry * 0.55 + 4, 0), look.sole);
            for (int i = 0; i < 2; ++i)
                stroke(k, curve({{c0.x - out * rx * 0.1 + out * i * rx * 0.25, bottom + ry * 1.05}, {c0.x + out * i * rx * 0.25 + out * rx * 0.15, bottom + ry * 1.5}}),
                       look.sole, pen.ink * 0.8);
        });
        toon(c, s0, t);
        break;
    }
    case Shoes::Sandals: {
        // The foot itself is painted in skin colour; a thin sole and two crossing straps are then
        // laid over it in the shoe colour.
        paint(c, s0, look.skin, pen, 0.1);
        fill(c, roundRect(c0.x - rx * 1.1, bottom - 2, rx * 2.2, 8, 3), look.shoes);
        stroke(c, curve({{c0.x - out * rx * 0.5, bottom + ry * 0.4}, {c0.x + out * rx * 0.2, bottom + ry * 1.3}}), look.shoes, pen.ink * 1.2);
        stroke(c, curve({{c0.x + out * rx * 0.4, bottom + ry * 0.3}, {c0.x - out * rx * 0.1, bottom + ry * 1.4}}), look.shoes, pen.ink * 1.2);
        break;
    }
    case Shoes::Moccasins: {
        Toon t(look.shoes);
        t.shadow(0.12).outline(pen.line()).noGlint().with([&](Canvas& k) {
            stroke(k, curve({{c0.x - out * rx * 0.1, bottom + ry * 1.2}, {c0.x + out * rx * 0.45, bottom + ry * 1.0}, {c0.x + out * rx * 0.75, bottom + ry * 0.5}}),
                   look.sole, pen.ink * 0.9);
        });
        toon(c, s0, t);
        break;
    }
    default: paint(c, s0, look.shoes, pen, 0.15, true); break;
    }
}

Shape trousersShape(const Figure& f, double hem, bool flared) {
    const double cx = f.torso.c().x, wh = f.waistHalf + 6;
    const double top = f.beltY + 10;
    // The legs part 30 % of the way from belt to leg bottom. A belt at 200 and leg bottom at 40
    // give 152. Any hem passed in has to be lower than this, as the 45 % used for shorts is, or
    // the inner seams would turn upside down.
    const double crotch = f.beltY - (f.beltY - f.leg[0].y0) * 0.3;
    const Mark& r = f.leg[0];
    const Mark& l = f.leg[1];
    const double flareR = flared ? cx - f.flare.x0 - 2 : r.c().x - r.x0 + 6;
    const double flareL = flared ? f.flare.x1 - cx - 2 : l.x1 - l.c().x + 6;
    // Flared legs nearly meet, with a 16 unit gap round the centre line, and their outer corners
    // follow the flare mark. Straight legs follow the leg marks with 4 units to spare inside and 6
    // outside.
    const double inR = flared ? cx - 8 : r.x1 + 4, inL = flared ? cx + 8 : l.x0 - 4;
    std::vector<Vec> p{{cx - wh, top},
                       {cx - wh - 2, f.beltY - 40},
                       {flared ? cx - flareR : r.x0 - 6, hem},
                       {inR, hem},
                       {cx, crotch},
                       {inL, hem},
                       {flared ? cx + flareL : l.x1 + 6, hem},
                       {cx + wh + 2, f.beltY - 40},
                       {cx + wh, top}};
    return roundedPolygon(p, 10);
}

Shape skirtShape(const Figure& f) {
    const Mark& s = f.skirt;
    const double cx = s.c().x, wh = f.waistHalf + 8;
    // The waist starts 10 above the skirt mark, and the sides pass through points 6 wider than a
    // straight line to the hem would give, which makes the skirt bell out.
    const double top = s.y1 + 10;
    return blob({{cx - wh, top}, {cx - (wh + s.rx()) * 0.5 - 6, (top + s.y0) / 2}, {s.x0, s.y0 + 10}, {s.x0 + 12, s.y0},
                 {cx, s.y0 - 4}, {s.x1 - 12, s.y0}, {s.x1, s.y0 + 10}, {cx + (wh + s.rx()) * 0.5 + 6, (top + s.y0) / 2},
                 {cx + wh, top}, {cx, top + 2}},
                0.7);
}

void skinLegs(Canvas& c, const Figure& f, const Look& look, const Pen& pen, double from) {
    for (int s = 0; s < 2; ++s) {
        const Mark& leg = f.leg[s];
        const double x = leg.c().x;
        // Legs run down to the middle of the shoe, so a shoe painted afterwards hides their
        // rounded ends. Socks are 2 units wider on each side to cover the leg's outline, and show
        // for 1.6 leg half-widths above the shoe.
        const double bottom = f.shoe[s].c().y;
        paint(c, roundRect(x - leg.rx(), bottom, 2 * leg.rx(), from - bottom, leg.rx() * 0.9), look.skin, pen, 0.15);
        if (look.socksShow) {
            const double sockTop = f.shoe[s].y1 + leg.rx() * 1.6;
            paint(c, roundRect(x - leg.rx() - 2, bottom, 2 * leg.rx() + 4, sockTop - bottom, leg.rx() * 0.6), look.socks, pen, 0.1);
        }
    }
}

}  // namespace

// Gives out the very shape that drawBody paints, so that costume details can be fitted or clipped
// to the same edge.
Shape torsoOutline(const Figure& f) { return torsoShape(f); }
Shape skirtOutline(const Figure& f) { return skirtShape(f); }
Shape tailOutline(const Figure& f) {
    const Mark& t = f.tail;
    const double cx = t.c().x, wh = f.waistHalf + 4;
    return blob({{cx - wh, f.beltY + 14}, {t.x0 + 6, (t.y0 + f.beltY) / 2}, {t.x0, t.y0 + 12}, {t.x0 + 14, t.y0},
                 {cx, t.y0 - 2}, {t.x1 - 14, t.y0}, {t.x1, t.y0 + 12}, {t.x1 - 6, (t.y0 + f.beltY) / 2},
                 {cx + wh, f.beltY + 14}, {cx, f.beltY + 16}},
                0.7);
}

// Chooses one of three builds: a skirt if the layout has one, else shorts if the look asks, else
// long trousers. Bare legs reach 30 units above a skirt's hem and 20 above that of shorts, so the
// cloth painted over them leaves no gap.
void drawLegs(Canvas& c, const Figure& f, const Look& look, const Pen& pen) {
    const bool skirt = f.has(f.skirt);
    if (skirt) {
        skinLegs(c, f, look, pen, f.skirt.y0 + 30);
        for (int s = 0; s < 2; ++s) shoe(c, f, look, pen, s);
        paintPattern(c, skirtShape(f), look.bottom, pen, 0.1);
    } else if (look.shorts) {
        const double hem = f.beltY - (f.beltY - f.leg[0].y0) * 0.45;
        skinLegs(c, f, look, pen, hem + 20);
        for (int s = 0; s < 2; ++s) shoe(c, f, look, pen, s);
        paintPattern(c, trousersShape(f, hem, false), look.bottom, pen, 0.1);
    } else {
        const bool flared = f.has(f.flare);
        const double hem = flared ? f.flare.y0 : f.leg[0].y0 - 4;
        // Flared trousers worn with boots are the case where shoes come first, so the wide hem
        // falls over the shafts. Otherwise the shoes go on top of the trouser ends.
        if (!flared || look.shoeKind != Shoes::Boots) {
            paintPattern(c, trousersShape(f, hem, flared), look.bottom, pen, 0.1);
            for (int s = 0; s < 2; ++s) shoe(c, f, look, pen, s);
        } else {
            for (int s = 0; s < 2; ++s) shoe(c, f, look, pen, s);
            paintPattern(c, trousersShape(f, hem, flared), look.bottom, pen, 0.1);
        }
        if (look.shoeKind == Shoes::Boots && !flared) {
            // Boots over the trouser legs.
            for (int s = 0; s < 2; ++s) shoe(c, f, look, pen, s);
        }
    }
    if (f.has(f.tail)) {
        // A tunic or parka hanging over the trousers, in the top's cloth.
        paintPattern(c, tailOutline(f), look.top, pen, 0.1);
    }
    if (look.legsDetail) look.legsDetail(c, f, pen);
}

// ---------------------------------------------------------------------------------------------
// Arms

namespace {

Colour sleeveColour(const Look& look) { return look.ownSleeves ? look.sleeve.colour : look.top.colour; }
// Returns a reference into the look, so it must not be kept longer than the look itself. Without
// sleeves of their own, arms take the top's cloth, trim and pattern.
const Garment& sleeveCloth(const Look& look) { return look.ownSleeves ? look.sleeve : look.top; }

void hand(Canvas& c, const Figure& f, const Look& look, const Pen& pen, const ArmPose& a) {
    const Vec d = unit(a.hand - a.elbow);
    // The thumb on the side toward the figure's middle (or up, for a hand held out level).
    Vec n = perp(d);
    const double mid = f.baby() ? f.body.c().x : f.torso.c().x;
    // Picks the side whose direction points to the figure's middle. An arm hanging straight down
    // has n = {1, 0}: left of the middle the product is positive and n stays, right of it n is
    // flipped. For a level arm n.x is 0, so the small upward term decides.
    if ((mid - a.hand.x) * n.x + 0.2 * n.y < 0) n = n * -1.0;
    const Colour skin = look.mittens ? sleeveColour(look) : look.skin;
    const Vec thumb = a.hand + n * (a.palm * 0.72) - d * (a.palm * 0.15);
    const double deg = -std::atan2(n.y, n.x) / kDeg;
    // The thumb goes first so that the palm covers its base. Angles are negated because atan2
    // counts counter-clockwise while the ellipse turns clockwise.
    paint(c, ellipse(thumb, a.palm * 0.42, a.palm * 0.28, deg), skin, pen, 0.1);
    paint(c, ellipse(a.hand + d * (a.palm * 0.08), a.palm * 0.95, a.palm * 0.84, -std::atan2(d.y, d.x) / kDeg), skin, pen, 0.14);
    if (!look.mittens && !f.baby()) {
        // Two finger lines across the tips.
        for (double k : {-0.25, 0.2}) {
            const Vec at = a.hand + d * (a.palm * 0.55) + perp(d) * (a.palm * k);
            stroke(c, curve({at - d * (a.palm * 0.2), at + d * (a.palm * 0.2)}), shadowOf(skin, 1.5), pen.ink * 0.5);
        }
    }
}

void upperArm(Canvas& c, const Figure& f, const Look& look, const Pen& pen, const ArmPose& a) {
    // The lower end is sized from the forearm's radius, not the upper arm's, so both pieces share
    // nearly the same circle round the elbow and still join when the elbow bends.
    const Shape limb = taper(a.joint, a.upper, a.elbow, a.fore * (f.baby() ? 0.78 : 1.02));
    switch (look.sleeves) {
    case Sleeves::Long: paintPattern(c, limb, sleeveCloth(look), pen, 0.14); break;
    case Sleeves::None: paint(c, limb, look.skin, pen, 0.14); break;
    case Sleeves::Short: {
        paint(c, limb, look.skin, pen, 0.14);
        // A puffed short sleeve over the top half.
        const Vec mid = a.joint + (a.elbow - a.joint) * 0.5;
        // The bare arm is painted whole beneath, and the sleeve covers it down to the midpoint. It
        // is 14 % wider at the shoulder and 4 % wider than the upper radius at its end, so the
        // skin's outline stays hidden under the cloth.
        paintPattern(c, taper(a.joint, a.upper * 1.14, mid, a.upper * 1.04), sleeveCloth(look), pen, 0.14);
        break;
    }
    }
}

void forearm(Canvas& c, const Figure& f, const Look& look, const Pen& pen, const ArmPose& a, int side) {
    const Vec d = unit(a.hand - a.elbow);
    // The sleeve stops 0.72 of a palm short of the hand's centre, within the palm's 0.95 reach, so
    // the hand painted last covers its end. For palm 20 and forearm 16 the wrist is 14.4 back from
    // the hand and the cuff begins 8 further up.
    const Vec wrist = a.hand - d * (a.palm * 0.72);
    // A held thing is painted before sleeve and hand so the fingers close over it. It needs both a
    // pose that holds and a hook for this side.
    if (a.holds && look.held[side]) look.held[side](c, f, pen);
    if (look.sleeves == Sleeves::Long) {
        const Vec cuff = wrist - d * (a.fore * 0.5);
        paintPattern(c, taper(a.elbow, a.fore * (f.baby() ? 1.08 : 1.0), cuff, a.fore * 0.92), sleeveCloth(look), pen, 0.14);
        paint(c, taper(cuff, a.fore * 0.95, wrist, a.fore * 0.9), sleeveCloth(look).trim, pen, 0.1);
    } else {
        paint(c, taper(a.elbow, a.fore, wrist, a.fore * 0.86), look.skin, pen, 0.14);
    }
    hand(c, f, look, pen, a);
}

}  // namespace

void drawArmPose(Canvas& c, const Figure& f, const Look& look, const Pen& pen, Side side, const ArmPose& a, Arm piece) {
    // For a whole arm the forearm follows the upper arm and overlaps it at the elbow. `side`
    // merely selects the held thing; the geometry comes entirely from the pose.
    if (piece == Arm::Upper || piece == Arm::Whole) upperArm(c, f, look, pen, a);
    if (piece == Arm::Fore || piece == Arm::Whole) forearm(c, f, look, pen, a, side);
}

void drawArm(Canvas& c, const Figure& f, const Look& look, const Pen& pen, Side side, Arm piece) {
    drawArmPose(c, f, look, pen, side, f.arm[side], piece);
}

// ---------------------------------------------------------------------------------------------
// The baby's legs

void drawBabyLeg(Canvas& c, const Figure& f, const Look& look, const Pen& pen, Side side, int piece) {
    const int s = side;
    const double out = s == 0 ? -1 : 1;
    // Piece 3 is the thigh, 2 the shin, and any other number the bootie. Thigh and shin end in
    // almost the same circle at the knee, 1.02 against 1 times the shin radius, so they stay
    // joined when drawn as separate pieces.
    switch (piece) {
    case 3: paintPattern(c, taper(f.hip[s], f.thighR, f.knee[s], f.shinR * 1.02), look.bottom, pen, 0.14); break;
    case 2: {
        // Shorts leave the shin bare. Long trousers use the plain cloth colour here, without the
        // pattern the thigh has.
        const Colour leg = look.shorts ? look.skin : look.bottom.colour;
        paint(c, taper(f.knee[s], f.shinR, f.ankle[s], f.shinR * 0.86), leg, pen, 0.14);
        break;
    }
    default: {
        const Mark& m = f.foot[s];
        const Vec c0 = m.c();
        const Shape bootie = blob({{c0.x - out * m.rx() * 0.6, m.y0}, {c0.x + out * m.rx() * 0.75, m.y0}, {c0.x + out * m.rx(), m.y0 + m.ry() * 0.8},
                                   {c0.x + out * m.rx() * 0.45, m.y1}, {c0.x - out * m.rx() * 0.5, m.y1 - 2}, {c0.x - out * m.rx() * 0.95, m.y0 + m.ry() * 0.9}},
                                  0.8);
        Toon t(look.shoes);
        t.shadow(0.14).outline(pen.line()).noGlint().with([&](Canvas& k) {
            fill(k, ellipse({c0.x - out * m.rx() * 0.2, m.y1 - m.ry() * 0.15}, m.rx() * 0.7, m.ry() * 0.32), look.sole);
        });
        toon(c, bootie, t);
        break;
    }
    }
}

// ---------------------------------------------------------------------------------------------
// Finger puppets

void drawFinger(Canvas& c, const Figure& f, const Look& look, const Mark& area, const std::vector<std::string>& headPieces,
                int w, int h) {
    // The head sits with its chin on the top of a finger-shaped sleeve made of the costume's cloth,
    // with the costume's collar and front details on it, a ribbed hem and two little hands.
    const double sleeveTop = 104, sleeveW = 108, x0 = (w - sleeveW) / 2;
    const Pen pen{5};
    const double room = h - 4 - (sleeveTop - 8);
    const double chin = f.face.y0;
    // The head is scaled to fit the width and the room above the sleeve, but to no more than 0.62.
    // In a 160 x 260 picture, an area 300 wide and 280 above the chin gives min(0.507, 0.571,
    // 0.62) = 0.507.
    const double scale = std::min({(w - 8) / area.w(), room / (area.y1 - chin), 0.62});
    // Dividing by the scale cancels it, so head lines come out 5 wide like those of the sleeve.
    const Pen headPen{5 / scale};
    cairo_t* cr = c.cr();
    // Maps figure coordinates into the picture: the last translation acts first, moving the chin
    // and the area's middle to the origin, then the scale applies, then the chin lands at y = 96.
    // The tube's top is at 110, so head and sleeve overlap by 14.
    auto inHeadSpace = [&](const std::function<void()>& draw) {
        withSaved(cr, [&] {
            cairo_translate(cr, w / 2.0, sleeveTop - 8);
            cairo_scale(cr, scale, scale);
            cairo_translate(cr, -area.c().x, -chin);
            draw();
        });
    };
    // The back piece goes down before the sleeve and the head so that both cover it. Names the
    // look has no piece for are skipped; the count test keeps `at` from throwing.
    inHeadSpace([&] {
        for (const std::string& p : headPieces)
            if (p == "back.png" && look.pieces.count(p)) look.pieces.at(p)(c, f, headPen);
    });
    const Shape tube = roundRect(x0, 10, sleeveW, sleeveTop - 4, 30);
    const Garment& cloth = look.top;
    fill(c, tube, cloth.colour);
    clipped(c, tube, [&] {
        if (cloth.pattern) cloth.pattern(c, Mark{x0, 6, x0 + sleeveW, 6 + sleeveTop}, pen);
        // Costume details keep their place relative to the chin by using the head's frame, so a
        // collar sits under it as on the full figure. The clip cuts away what would reach past the
        // narrow sleeve.
        inHeadSpace([&] {
            if (look.torsoDetail) look.torsoDetail(c, f, headPen);
            if (look.tie) bowTie(c, {f.face.c().x, f.face.y0 - f.unit() * 0.1}, f.unit() * 0.52, look.tieColour, headPen);
        });
    });
    shadeCrescent(c, tube, sleeveW * 0.12, {-0.6, 0.8}, Colour{0.78, 0.74, 0.86, 1});
    outline(c, tube, pen.line());
    Toon hem(cloth.trim);
    hem.shadow(0.1).noGlint().outline(pen.line()).with([&](Canvas& k) {
        // Ribs stand 11 apart from x0 + 10 to x0 + 98, nine in all, and stop short of the hem's
        // rounded ends.
        for (double x = x0 + 10; x < x0 + sleeveW - 4; x += 11)
            stroke(k, curve({{x, 10}, {x, 28}}), shadowOf(cloth.trim, 0.9), 3);
    });
    toon(c, roundRect(x0 - 3, 6, sleeveW + 6, 26, 12), hem);
    for (double s : {-1.0, 1.0}) {
        const Vec at{w / 2.0 + s * (sleeveW / 2 - 2), 58};
        paint(c, ellipse(at, 14, 12), look.mittens ? sleeveColour(look) : look.skin, pen, 0.12);
    }
    // The head comes after the sleeve and its hands, so the chin rests in front of the collar. A
    // braid goes under the head, eyes and a closed mouth over it, and the remaining pieces last,
    // in the order listed.
    inHeadSpace([&] {
        if (f.has(f.braid)) drawBraid(c, f, look, headPen);
        drawHead(c, f, look, headPen);
        drawEyes(c, f, look, headPen, EyeState::Open);
        drawMouth(c, f, look, headPen, false);
        for (const std::string& p : headPieces)
            if (p != "back.png" && look.pieces.count(p)) look.pieces.at(p)(c, f, headPen);
    });
}

}  // namespace artgen::family
