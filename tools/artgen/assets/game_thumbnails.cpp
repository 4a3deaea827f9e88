// The nine game cards of the title screen's catalogue strip, 500 x 500 each (each in the middle of
// its cell, menu::thumbnail). Each is a rounded card in its own frame colour with a small cheerful
// picture of the game, which carries the meaning for a child who cannot read yet, and the game's
// name along the bottom for the parent.
#include <cmath>
#include <string>
#include <utility>

#include "draw/face.h"
#include "draw/paint.h"
#include "draw/quiz_kit.h"
#include "draw/spot.h"
#include "draw/text.h"
#include "draw/ui_kit.h"
#include "framework/registry.h"
#include "framework/rng.h"
#include "scenes/layouts/MenuLayout.h"

using namespace artgen;
using namespace artgen::ui;

namespace {

constexpr int kSize = 500;
static_assert(kSize <= menu::kCellSize.width && kSize <= menu::kCellSize.height, "a card fits its cell");
const Ink kInk{palette::ink, 6};

// Little stars and dots scattered in a picture's empty corners.
void sparkle(Canvas& c, Vec at, double r, Colour colour = palette::white) {
    toon(c, star(at, r, r * 0.4, r * 0.12, 4), Toon(colour).shadow(0).noGlint().outline({palette::ink, 3.5}));
}

TextStyle numberLettering(double size, Colour fill) {
    TextStyle s;
    s.size = size;
    s.fill = fill;
    s.outline = {palette::ink, 7};
    s.rim = 0;
    return s;
}

// ---------------------------------------------------------------------------------------------
// Finger Family: the whole family on one hand, singing.

void fingerFamily(Canvas& c, const Box& w) {
    const Vec m = w.centre();
    fill(c, circle({m.x, w.y0 + 150}, 210), Colour::hex(0xffffff, 0.45));
    HandLook look;
    look.puppets = true;
    hand(c, {m.x + 22, w.y0 - 24}, 0.9, look);
    musicNote(c, {w.x1 - 62, w.y1 - 92}, 76, palette::magenta);
    musicNote(c, {w.x0 + 56, w.y1 - 70}, 70, palette::blue, true);
    musicNote(c, {w.x1 - 40, w.y0 + 120}, 54, palette::orange);
    sparkle(c, {w.x0 + 40, w.y0 + 150}, 13, palette::yellow);
    sparkle(c, {w.x1 - 110, w.y1 - 30}, 10);
}

// ---------------------------------------------------------------------------------------------
// Build a Family: a hand of puppets and the costumes waiting to be put on.

void crown(Canvas& c, Vec at, double s) {
    auto p = [&](double x, double y) { return Vec{at.x + x * s, at.y + y * s}; };
    const Shape shape = roundedPolygon({p(-0.5, -0.3), p(0.5, -0.3), p(0.56, 0.32), p(0.26, 0.06),
                                        p(0, 0.42), p(-0.26, 0.06), p(-0.56, 0.32)},
                                       0.06 * s);
    toon(c, shape, Toon(palette::yellow).shadow(0.15).outline(kInk).with([&](Canvas& k) {
        fill(k, roundRect(at.x - 0.6 * s, at.y - 0.3 * s, 1.2 * s, 0.16 * s, 0), Colour::hex(0xffb52e));
    }));
    for (double x : {-0.56, 0.0, 0.56})
        toon(c, circle(p(x, x == 0 ? 0.46 : 0.36), 0.08 * s), Toon(palette::red).shadow(0).outline({palette::ink, 4}));
    toon(c, circle(p(0, -0.14), 0.08 * s), Toon(palette::blue).shadow(0).outline({palette::ink, 4}));
}

void cowboyHat(Canvas& c, Vec at, double s) {
    auto p = [&](double x, double y) { return Vec{at.x + x * s, at.y + y * s}; };
    const Colour felt = Colour::hex(0xc07a42);
    toon(c, blob({p(-0.62, 0.02), p(-0.45, -0.12), p(0, -0.16), p(0.45, -0.12), p(0.62, 0.02),
                  p(0.5, 0.0), p(0, -0.04), p(-0.5, 0.0)},
                 0.9),
         Toon(felt).shadow(0.2).noGlint().outline(kInk));
    toon(c, blob({p(-0.3, -0.06), p(-0.33, 0.2), p(-0.18, 0.38), p(0, 0.3), p(0.18, 0.38), p(0.33, 0.2),
                  p(0.3, -0.06)},
                 0.9),
         Toon(felt).shadow(0.15).outline(kInk).with([&](Canvas& k) {
             fill(k, roundRect(at.x - 0.4 * s, at.y - 0.06 * s, 0.8 * s, 0.1 * s, 0), palette::red);
         }));
}

void bunnyEars(Canvas& c, Vec at, double s) {
    auto p = [&](double x, double y) { return Vec{at.x + x * s, at.y + y * s}; };
    for (double side : {-1.0, 1.0}) {
        const Vec e = p(side * 0.2, 0.12);
        const Shape ear = ellipse(e, 0.14 * s, 0.36 * s, side * 14);
        toon(c, ear, Toon(palette::white).shadow(0.12).outline(kInk).with([&](Canvas& k) {
            fill(k, ellipse({e.x, e.y - 0.02 * s}, 0.07 * s, 0.26 * s, side * 14), palette::pink);
        }));
    }
    const Shape band = [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, at.x, at.y - 0.3 * s, 0.42 * s, 0.15 * M_PI, 0.85 * M_PI);
        cairo_arc_negative(cr, at.x, at.y - 0.3 * s, 0.34 * s, 0.85 * M_PI, 0.15 * M_PI);
        cairo_close_path(cr);
    };
    toon(c, band, Toon(palette::pink).shadow(0).noGlint().outline({palette::ink, 5}));
}

void buildFamily(Canvas& c, const Box& w) {
    HandLook look;
    look.puppets = true;
    hand(c, {w.x0 + 172, w.y0 - 30}, 0.78, look);
    // The costume rail on the right: each item on a soft round tile.
    const double x = w.x1 - 78;
    const double ys[3] = {w.y1 - 70, w.y1 - 180, w.y1 - 290};
    for (double y : ys) fill(c, circle({x, y}, 50), Colour::hex(0xffffff, 0.7));
    crown(c, {x, ys[0] - 2}, 78);
    cowboyHat(c, {x, ys[1] - 8}, 112);
    bunnyEars(c, {x, ys[2] - 14}, 118);
    sparkle(c, {w.x0 + 38, w.y1 - 40}, 14, palette::yellow);
}

// ---------------------------------------------------------------------------------------------
// Puzzle: a puppet picture in four jigsaw pieces, the last one on its way in.

// One side of a jigsaw piece from a to b (the piece traversed counter-clockwise): straight, or
// with a round tab sticking out (`knob` +1) or a socket cut in (-1) at its middle.
void jigsawSide(cairo_t* cr, Vec a, Vec b, int knob) {
    if (knob == 0) {
        cairo_line_to(cr, b.x, b.y);
        return;
    }
    const Vec d = b - a;
    const double len = std::hypot(d.x, d.y);
    const Vec u = d * (1 / len), out{u.y, -u.x};
    const Vec mid = a + d * 0.5;
    const double k = 0.17 * len, off = 0.72 * k, half = std::sqrt(k * k - off * off);
    const Vec centre = mid + out * (knob * off);
    const Vec p1 = mid - u * half, p2 = mid + u * half;
    cairo_line_to(cr, p1.x, p1.y);
    const double a1 = std::atan2(p1.y - centre.y, p1.x - centre.x);
    const double a2 = std::atan2(p2.y - centre.y, p2.x - centre.x);
    if (knob > 0) cairo_arc(cr, centre.x, centre.y, k, a1, a2);
    else cairo_arc_negative(cr, centre.x, centre.y, k, a1, a2);
    cairo_line_to(cr, b.x, b.y);
}

// Piece (col, row) of a 2 x 2 jigsaw covering the square at `origin`, `size` wide. The joins:
// the top-left piece's tabs go right and down, the bottom-right piece's go left and up.
Shape jigsawPiece(Vec origin, double size, int col, int row) {
    const double h = size / 2;
    const Vec p0 = origin + Vec{col * h, row * h};
    // Knob of each side as seen from this piece: bottom, right, top, left.
    int bottom = 0, right = 0, top = 0, left = 0;
    if (col == 0 && row == 1) { right = +1; bottom = +1; }   // top-left
    if (col == 1 && row == 1) { left = -1; bottom = -1; }    // top-right
    if (col == 0 && row == 0) { top = -1; right = -1; }      // bottom-left
    if (col == 1 && row == 0) { top = +1; left = +1; }       // bottom-right
    return [=](cairo_t* cr) {
        const Vec a = p0, b = p0 + Vec{h, 0}, cc = p0 + Vec{h, h}, d = p0 + Vec{0, h};
        cairo_new_sub_path(cr);
        cairo_move_to(cr, a.x, a.y);
        jigsawSide(cr, a, b, bottom);
        jigsawSide(cr, b, cc, right);
        jigsawSide(cr, cc, d, top);
        jigsawSide(cr, d, a, left);
        cairo_close_path(cr);
    };
}

// The picture the pieces are cut from: sister and brother side by side, each in one column so
// that the cuts pass between them and under their chins.
void puzzlePicture(Canvas& c, Vec origin, double size) {
    fillGradient(c, roundRect(origin.x - 40, origin.y - 40, size + 80, size + 80, 0), {0, origin.y + size},
                 Colour::hex(0xffe0ef), {0, origin.y}, Colour::hex(0xffc7dc));
    fill(c, circle(origin + Vec{size * 0.5, size * 0.62}, size * 0.46), Colour::hex(0xfff3f8, 0.8));
    const double head = size * 0.16;
    for (auto [x, who] : {std::pair{0.27, Member::SISTER}, std::pair{0.73, Member::BROTHER}}) {
        const double px = origin.x + size * x;
        fingerPuppet(c, {px, origin.y - 40}, {px, origin.y + size * 0.76 - head * 0.45}, 58, who, head);
    }
}

void puzzle(Canvas& c, const Box& w) {
    const double size = 250;
    const Vec origin{w.x0 + 36, w.y0 + 60};
    // The empty place of the missing piece.
    fill(c, jigsawPiece(origin, size, 1, 0), Colour::hex(0x000000, 0.12));
    outline(c, jigsawPiece(origin, size, 1, 0), {Colour::hex(0x4a2a22, 0.35), 4});
    for (int i = 0; i < 4; ++i) {
        const int col = i % 2, row = i / 2;
        const bool moving = col == 1 && row == 0;
        const Vec shift = moving ? Vec{112, -6} : Vec{0, 0};
        const double turn = moving ? 16 : 0;
        const Vec pivot = origin + Vec{size * 0.75, size * 0.25};
        auto placed = [&](Shape s) { return rotated(translated(std::move(s), shift), pivot + shift, turn); };
        const Shape piece = placed(jigsawPiece(origin, size, col, row));
        if (moving) fill(c, translated(piece, {8, -10}), Colour::hex(0x000000, 0.16));
        clipped(c, piece, [&] {
            withSaved(c.cr(), [&] {
                cairo_t* cr = c.cr();
                const Vec p = pivot + shift;
                cairo_translate(cr, p.x, p.y);
                cairo_rotate(cr, -turn * M_PI / 180);
                cairo_translate(cr, -pivot.x, -pivot.y);
                puzzlePicture(c, origin, size);
            });
        });
        outline(c, piece, kInk);
    }
    sparkle(c, {w.x1 - 46, w.y1 - 56}, 16, palette::yellow);
    sparkle(c, {w.x1 - 96, w.y1 - 30}, 10);
}

// ---------------------------------------------------------------------------------------------
// Coloring: a flower page, half coloured in, and the crayons doing it.

void crayon(Canvas& c, Vec tip, double degrees, double length, double width, Colour colour) {
    // Drawn pointing right from the tip, then turned.
    const Vec back{tip.x - length, tip.y};
    const double half = width / 2, cone = width * 1.1;
    auto turn = [&](Shape s) { return rotated(std::move(s), tip, degrees); };
    const Shape body = turn(roundRect(back.x, tip.y - half, length - cone, width, half * 0.5));
    const Shape point = turn(roundedPolygon({{tip.x - cone - 2, tip.y - half * 0.9}, {tip.x, tip.y - 2},
                                             {tip.x, tip.y + 2}, {tip.x - cone - 2, tip.y + half * 0.9}},
                                            4));
    toon(c, point, Toon(colour).shadow(0.2).noGlint().outline(kInk));
    toon(c, body, Toon(colour).shadow(0.22).noGlint().outline(kInk).with([&](Canvas& k) {
        // The paper wrapper with its two stripes.
        const Shape wrap = turn(roundRect(back.x + length * 0.2, tip.y - half - 2, length * 0.48, width + 4, 0));
        fill(k, wrap, highlightOf(colour, 1.3));
        for (double t : {0.3, 0.56})
            fill(k, turn(roundRect(back.x + length * t, tip.y - half - 2, 7, width + 4, 0)), shadowOf(colour, 1.5));
    }));
}

void flower(Canvas& c, Vec m, double r, bool colouredLeft) {
    const Colour petal = Colour::hex(0xff7eb0), leaf = palette::green, heart = palette::yellow;
    // The stem and two leaves.
    stroke(c, curve({{m.x, m.y - r * 0.4}, {m.x + 6, m.y - r * 1.4}, {m.x - 4, m.y - r * 2.4}}), palette::ink, 22);
    stroke(c, curve({{m.x, m.y - r * 0.4}, {m.x + 6, m.y - r * 1.4}, {m.x - 4, m.y - r * 2.4}}), leaf, 10);
    const Shape leftLeaf = ellipse({m.x - r * 0.6, m.y - r * 1.45}, r * 0.5, r * 0.22, 30);
    const Shape rightLeaf = ellipse({m.x + r * 0.62, m.y - r * 1.2}, r * 0.5, r * 0.22, -30);
    toon(c, leftLeaf, Toon(colouredLeft ? leaf : palette::white).shadow(colouredLeft ? 0.15 : 0).noGlint().outline(kInk));
    toon(c, rightLeaf, Toon(palette::white).shadow(0).noGlint().outline(kInk));
    for (int i = 0; i < 6; ++i) {
        const double a = (90 + i * 60) * M_PI / 180;
        const Vec p{m.x + std::cos(a) * r * 0.72, m.y + std::sin(a) * r * 0.72};
        const bool left = std::cos(a) < -0.1 || (std::fabs(std::cos(a)) <= 0.1 && i == 0);
        const Shape s = ellipse(p, r * 0.46, r * 0.36, -(90 + i * 60) + 90 + 90);
        const bool coloured = colouredLeft && left;
        toon(c, s, Toon(coloured ? petal : palette::white).shadow(coloured ? 0.14 : 0).noGlint().outline(kInk));
    }
    // The heart of the flower: coloured on the left half only.
    const Shape centre = circle(m, r * 0.44);
    fill(c, centre, palette::white);
    clipped(c, roundRect(m.x - r, m.y - r, r, 2 * r, 0), [&] { fill(c, centre, heart); });
    outline(c, centre, kInk);
    EyeStyle eyes;
    eyes.ink = {palette::ink, 3};
    eye(c, {m.x - r * 0.15, m.y + r * 0.06}, r * 0.1, EyeState::Closed, {0, 0}, eyes);
    eye(c, {m.x + r * 0.15, m.y + r * 0.06}, r * 0.1, EyeState::Closed, {0, 0}, eyes);
    smile(c, {m.x, m.y - r * 0.14}, r * 0.26, r * 0.1, {palette::ink, 4});
}

void coloring(Canvas& c, const Box& w) {
    // The page, a little askew.
    const Vec pageCentre{w.x0 + 190, w.y0 + 184};
    const Shape page = rotated(roundRect(pageCentre.x - 150, pageCentre.y - 165, 300, 330, 18), pageCentre, -5);
    fill(c, translated(page, {6, -8}), Colour::hex(0x000000, 0.1));
    toon(c, page, Toon(palette::white).shadow(0).noGlint().outline(kInk));
    flower(c, {pageCentre.x, pageCentre.y + 70}, 78, true);
    // A scribble where the red crayon is at work.
    stroke(c, curve({{pageCentre.x + 46, pageCentre.y + 44}, {pageCentre.x + 74, pageCentre.y + 66},
                     {pageCentre.x + 52, pageCentre.y + 30}, {pageCentre.x + 86, pageCentre.y + 52}}),
           Colour::hex(0xff7eb0, 0.9), 9);
    crayon(c, {pageCentre.x + 88, pageCentre.y + 52}, 130, 190, 34, Colour::hex(0xff5f9e));
    crayon(c, {w.x1 - 120, w.y0 + 40}, 70, 170, 32, palette::blue);
    crayon(c, {w.x1 - 60, w.y0 + 46}, 100, 170, 32, palette::yellow);
    sparkle(c, {w.x1 - 44, w.y1 - 44}, 15, palette::yellow);
}

// ---------------------------------------------------------------------------------------------
// Missing Numbers: 1 2 ? 4 on a number line.

void missing(Canvas& c, const Box& w) {
    const Vec m = w.centre();
    const double tile = 92, step = 106, lineY = w.y0 + 112;
    // The number line with its ticks, under the tiles.
    inkedStroke(c, curve({{w.x0 + 14, lineY}, {w.x1 - 14, lineY}}), 8, 4, palette::white);
    const Colour colours[4] = {palette::red, palette::orange, palette::white, palette::green};
    const char* labels[4] = {"1", "2", "?", "4"};
    for (int i = 0; i < 4; ++i) {
        const double x = m.x + (i - 1.5) * step;
        inkedStroke(c, curve({{x, lineY - 14}, {x, lineY + 14}}), 6, 3.5, palette::white);
        const bool gap = i == 2;
        const Vec at{x, lineY + 30 + tile / 2 + (gap ? 26 : 0)};
        const Shape block = rotated(roundRect(at.x - tile / 2, at.y - tile / 2, tile, tile, 22), at, gap ? 8 : 0);
        if (gap) {
            fill(c, circle(at, 74), Colour::hex(0xfff3a0, 0.8));
            buttonBody(c, block, palette::yellow, 6);
            drawQuestionMark(c, at, 68, palette::white, 5);
        } else {
            buttonBody(c, block, colours[i], 6);
            drawText(c, labels[i], {at.x, at.y + 2}, numberLettering(64, palette::white));
        }
    }
    const double gx = m.x + 0.5 * step;
    // Two puppets peeking up from below the line, curious.
    puppetHead(c, {w.x0 + 70, w.y0 + 30}, 44, Member::BROTHER);
    puppetHead(c, {w.x1 - 70, w.y0 + 26}, 40, Member::SISTER);
    sparkle(c, {gx + 64, w.y1 - 40}, 14, palette::yellow);
    sparkle(c, {gx - 70, w.y1 - 30}, 10);
    sparkle(c, {w.x0 + 50, w.y1 - 50}, 12, palette::yellow);
}

// ---------------------------------------------------------------------------------------------
// Memory: six cards face down, one turned over showing its puppet.

void memory(Canvas& c, const Box& w) {
    const double cw = 118, ch = 150, gap = 20;
    const Vec m = w.centre();
    Rng rng("memory thumbnail");
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Vec at{m.x + (col - 1) * (cw + gap), m.y + (row == 0 ? 1 : -1) * (ch + gap) / 2};
            const double turn = rng.uniform(-5, 5);
            const bool open = row == 0 && col == 1;
            const Shape cardShape = rotated(roundRect(at.x - cw / 2, at.y - ch / 2, cw, ch, 18), at, turn);
            fill(c, translated(cardShape, {5, -7}), Colour::hex(0x000000, 0.12));
            if (open) {
                toon(c, cardShape, Toon(palette::white).shadow(0.04).noGlint().outline(kInk));
                puppetHead(c, {at.x, at.y - 8}, 40, Member::MOMMY);
            } else {
                toon(c, cardShape, Toon(palette::teal).shadow(0.08).noGlint().outline(kInk).with([&](Canvas& k) {
                    outline(k, rotated(roundRect(at.x - cw / 2 + 12, at.y - ch / 2 + 12, cw - 24, ch - 24, 10), at, turn),
                            {Colour::hex(0xffffff, 0.7), 4});
                }));
                toon(c, rotated(star(at, 30, 13, 4), at, turn), Toon(palette::yellow).shadow(0.1).outline({palette::ink, 4}));
            }
        }
    }
    sparkle(c, {m.x + 40, m.y + ch + 14}, 12, palette::yellow);
}

// ---------------------------------------------------------------------------------------------
// Finger Math: the game's counting hand raising three fingers, and the number card that matches it,
// picked out among the cards the child chooses from.

void fingerMath(Canvas& c, const Box& w) {
    constexpr int kCount = 3;
    Canvas hand(quizart::kHandW, quizart::kHandH);
    quizart::countingHand(hand, kCount);
    const double scale = 0.5;
    placePicture(c, hand, {w.x0 + 150, w.y0 - 4}, {0.5, 0}, {scale, scale}, -6);
    // The cards: the matching one larger, tilted and glowing, with as many dots as fingers.
    const double tile = 96;
    const Vec right{w.x1 - 104, w.y0 + 150};
    fill(c, circle(right, 96), Colour::hex(0xfff3a0, 0.85));
    const Shape card = rotated(roundRect(right.x - tile * 0.65, right.y - tile * 0.75, tile * 1.3, tile * 1.5, 26), right, 6);
    buttonBody(c, card, palette::blue, 6);
    drawText(c, std::to_string(kCount), {right.x + 2, right.y + 14}, numberLettering(92, palette::white));
    for (int k = 0; k < kCount; ++k)
        fill(c, circle(rotatedClockwise({right.x + (k - 1) * 26.0, right.y - 58}, right, 6), 8.5), palette::white);
    const struct {
        Vec at;
        int number;
        Colour colour;
    } others[] = {{{w.x1 - 170, w.y1 - 64}, 1, palette::orange}, {{w.x1 - 56, w.y1 - 70}, 5, palette::green}};
    for (const auto& o : others) {
        const Shape small = roundRect(o.at.x - 34, o.at.y - 38, 68, 76, 18);
        buttonBody(c, small, o.colour, 5);
        drawText(c, std::to_string(o.number), {o.at.x, o.at.y + 2}, numberLettering(52, palette::white));
    }
    sparkle(c, {right.x - 92, right.y + 92}, 14, palette::yellow);
    sparkle(c, {w.x0 + 40, w.y1 - 40}, 12, palette::yellow);
}

// ---------------------------------------------------------------------------------------------
// Catch!: puppets floating away in bubbles.

void catchGame(Canvas& c, const Box& w) {
    // A few soft clouds low in the sky.
    for (Vec p : {Vec{w.x0 + 60, w.y0 + 40}, Vec{w.x1 - 40, w.y0 + 80}}) {
        fill(c, group({circle(p, 46), circle(p + Vec{44, -10}, 36), circle(p + Vec{-44, -12}, 34)}),
             Colour::hex(0xffffff, 0.85));
    }
    struct Float {
        Vec at;
        double r;
        Member who;
    };
    const Float floats[3] = {{{w.x0 + 130, w.y0 + 200}, 98, Member::DADDY},
                             {{w.x1 - 110, w.y0 + 250}, 82, Member::SISTER},
                             {{w.x0 + 300, w.y0 + 82}, 66, Member::BABY}};
    for (const Float& f : floats) {
        puppetHead(c, {f.at.x, f.at.y - f.r * 0.08}, f.r * 0.55, f.who);
        bubble(c, f.at, f.r);
    }
    for (Vec p : {Vec{w.x0 + 260, w.y1 - 40}, Vec{w.x1 - 60, w.y1 - 36}, Vec{w.x0 + 40, w.y1 - 50},
                  Vec{w.x1 - 30, w.y0 + 150}})
        bubble(c, p, 18);
    bubble(c, {w.x0 + 236, w.y0 + 210}, 12);
}

// ---------------------------------------------------------------------------------------------
// Whose Finger?: a finger up, and the question.

void fingerQuiz(Canvas& c, const Box& w) {
    HandLook point;
    point.raised[0] = point.raised[2] = point.raised[3] = point.raised[4] = false;
    hand(c, {w.x0 + 124, w.y0 - 50}, 0.92, point);
    // The question in a speech bubble at the finger's top.
    const Vec q{w.x1 - 120, w.y1 - 130};
    toon(c, circle(q, 92), Toon(palette::white).shadow(0.06).noGlint().outline(kInk));
    const Shape tail = roundedPolygon({{q.x - 72, q.y - 40}, {q.x - 120, q.y - 96}, {q.x - 36, q.y - 76}}, 6);
    toon(c, tail, Toon(palette::white).shadow(0).noGlint().outline(kInk));
    fill(c, circle(q, 92 - 3.5), palette::white);  // the tail joins the bubble without a seam
    drawQuestionMark(c, q, 128, palette::orange, 6);
    // Who could it be? Three faces waiting below.
    puppetHead(c, {w.x1 - 170, w.y0 + 60}, 36, Member::DADDY);
    puppetHead(c, {w.x1 - 90, w.y0 + 74}, 32, Member::MOMMY);
    puppetHead(c, {w.x1 - 28, w.y0 + 52}, 28, Member::BABY);
}

// The cards in the catalogue's order: the game's name, the card's colours and its picture.
struct Card {
    const char* name;
    CardLook look;
    void (*picture)(Canvas&, const Box&);
};

const Card kCards[menu::kCellCount] = {
    {"Finger Family", {palette::orange, Colour::hex(0xaee3ff), Colour::hex(0xe8f7ff)}, fingerFamily},
    {"Build a Family", {palette::magenta, Colour::hex(0xf1e4ff), Colour::hex(0xffe6f1)}, buildFamily},
    {"Puzzle", {palette::blue, Colour::hex(0xd4f7e6), Colour::hex(0xa8e9c9)}, puzzle},
    {"Coloring", {palette::green, Colour::hex(0xfff7d1), Colour::hex(0xffe9a8)}, coloring},
    {"Missing Numbers", {palette::purple, Colour::hex(0xd9f1ff), Colour::hex(0xb6e2fb)}, missing},
    {"Memory", {Colour::hex(0x1fa89c), Colour::hex(0xfff0dc), Colour::hex(0xffd9b8)}, memory},
    {"Finger Math", {palette::red, Colour::hex(0xfff8d6), Colour::hex(0xffeaa6)}, fingerMath},
    {"Catch!", {Colour::hex(0xffb21e), Colour::hex(0x8fd3ff), Colour::hex(0xdaf2ff)}, catchGame},
    {"Whose Finger?", {Colour::hex(0x5b6cf0), Colour::hex(0xe6ffe0), Colour::hex(0xc6f1b8)}, fingerQuiz},
};

}  // namespace

ARTGEN_FAMILY(game_thumbnails) {
    for (int i = 0; i < menu::kCellCount; ++i) {
        const Card& card = kCards[i];
        picture(r, spot(menu::thumbnail(i), kSize, kSize),
                [&card](Canvas& c) { ui::card(c, card.look, card.name, card.picture); });
    }
}
