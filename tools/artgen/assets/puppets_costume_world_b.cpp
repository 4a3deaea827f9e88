// The dressed-up themes, second group: West Africa (24), Mexico (25), Jamaica (26), China (27),
// Korea (28), Spain (29) and the Inuit family (30).
#include <cmath>

#include "assets/puppets_costume.h"

namespace artgen::costume {

using namespace family;

namespace {

constexpr Colour kBlack = Colour::hex(0x1c1412);

Look dressed(Colour skin, Colour hair, bool curls = false) {
    Look l;
    l.skin = skin;
    l.hair = hair;
    l.curls = curls;
    return l;
}

const Mark& pieceArea(const Figure& f, const std::string& file) { return f.pieces.at(file); }

// Horizontal bands of colour repeating down the cloth (a serape, a tam, saekdong sleeves).
Pattern bands(std::vector<Colour> colours, double height) {
    return [colours, height](Canvas& c, const Mark& box, const Pen&) {
        int i = 0;
        for (double y = box.y0 - height; y <= box.y1 + height; y += height, ++i)
            fill(c, roundRect(box.x0 - 20, y, box.w() + 40, height + 0.5, 0), colours[std::size_t(i) % colours.size()]);
    };
}

// Ankara wax print: rings with dots on a bright ground.
Pattern ankara(Colour ring, Colour dot, double size) {
    return [=](Canvas& c, const Mark& box, const Pen&) {
        int row = 0;
        for (double y = box.y0 - size; y <= box.y1 + size; y += size * 0.9, ++row)
            for (double x = box.x0 - size + (row % 2) * size / 2; x <= box.x1 + size; x += size) {
                stroke(c, circle({x, y}, size * 0.3), ring, size * 0.1);
                fill(c, circle({x, y}, size * 0.1), dot);
            }
    };
}

// Madras plaid: crossing stripes of two colours on the ground.
Pattern madras(Colour a, Colour b, double size) {
    return layered({checks(a, size, size * 0.28), [=](Canvas& c, const Mark& box, const Pen& p) {
                        checks(b, size, size * 0.1)(c, Mark{box.x0 + size / 2, box.y0 + size / 2, box.x1 + size, box.y1 + size}, p);
                    }});
}

// A ruffle: a scalloped band across the skirt at height `y` above the hem.
void ruffle(Canvas& c, const Figure& f, const Pen& pen, double y, double h, Colour colour) {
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
    outline(c, skirtOutline(f), pen.line());
}

// ---------------------------------------------------------------------------------------------
// 24: West Africa

constexpr Colour kDarkSkin = Colour::hex(0x7a4a30);

void dashikiNeck(Canvas& c, const Figure& f, const Pen& pen, Colour colour, Colour line) {
    // The dashiki's embroidered neck panel.
    const Mark& t = f.torso;
    const double cx = t.c().x, u = f.unit(), top = std::min(t.y1, f.face.y0 + 10);
    const Shape panel = blob({{cx - u * 0.62, top + 6}, {cx - u * 0.5, top - u * 0.5}, {cx, top - u * 0.95}, {cx + u * 0.5, top - u * 0.5},
                              {cx + u * 0.62, top + 6}},
                             0.7);
    Toon look(colour);
    look.shadow(0.1).noGlint().outline(pen.line()).with([&](Canvas& k) {
        zigzag(line, u * 0.2, u * 0.14, pen.ink * 0.8)(k, Mark{cx - u, top - u, cx + u, top}, pen);
    });
    clipped(c, torsoOutline(f), [&] { toon(c, panel, look); });
    outline(c, torsoOutline(f), pen.line());
}

void gele(Canvas& c, const Figure& f, const Pen& pen, Colour colour, const Pattern& pattern) {
    // A tall headwrap: wound round the head above the brow, its pleated fan standing up and out.
    const Mark& F = f.face;
    const double ink = pen.ink * 0.6 + 6;
    const Mark h{f.hat.x0 + ink, f.hat.y0 + ink, f.hat.x1 - ink, f.hat.y1 - ink};
    const double brow = F.c().y + F.ry() * 0.5;
    const Shape wrap = blob({{F.c().x - F.rx() * 1.1, F.c().y + F.ry() * 0.1}, {F.c().x - F.rx() * 1.16, F.c().y + F.ry() * 0.75},
                             {h.x0, F.y1 + (h.y1 - F.y1) * 0.15}, {h.x0 + h.w() * 0.3, h.y1 - 6}, {h.x0 + h.w() * 0.55, h.y1 - (h.y1 - F.y1) * 0.25},
                             {h.x1, F.y1 + (h.y1 - F.y1) * 0.5}, {F.c().x + F.rx() * 1.16, F.c().y + F.ry() * 0.75},
                             {F.c().x + F.rx() * 1.1, F.c().y + F.ry() * 0.1}, {F.c().x, brow}},
                            0.8);
    paintPattern(c, wrap, Garment{colour, pattern, colour}, pen, 0.12);
    // Pleats fanning out of the knot.
    const Vec knot{F.c().x - F.rx() * 0.1, F.y1 - F.ry() * 0.05};
    for (double t : {0.2, 0.4, 0.6, 0.8}) {
        const Vec to{h.x0 + h.w() * (0.15 + 0.7 * t), F.y1 + (h.y1 - F.y1) * (0.75 - 0.35 * std::fabs(t - 0.35))};
        stroke(c, curve({knot, knot + (to - knot) * 0.5 + Vec{-8, 6}, to}), shadowOf(colour, 1.5), pen.ink * 0.8);
    }
}

Look westAfrica(int m) {
    Look l = dressed(kDarkSkin, kBlack, true);
    l.shoeKind = Shoes::Sandals;
    l.shoes = Colour::hex(0x6b3e26);
    const Colour gold = Colour::hex(0xffc83a);
    switch (m) {
    case DADDY:
    case BROTHER: {
        const bool dad = m == DADDY;
        const Colour cloth = dad ? Colour::hex(0xf28c28) : Colour::hex(0x2ea86b);
        l.top = {cloth, {}, gold};
        l.sleeves = Sleeves::Short;
        l.bottom = {dad ? Colour::hex(0x3a2a22) : Colour::hex(0xf2e6c8), {}, gold};
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) { dashikiNeck(c, f, pen, Colour::hex(0xffc83a), kBlack); };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::tailBand(c, f, pen, Colour::hex(0xffc83a), f.unit() * 0.16, zigzag(kBlack, 20, 12, 3));
        };
        l.headwear = [cloth](Canvas& c, const Figure& f, const Pen& pen) {
            piece::skullCap(c, f.hat, pen, cloth, zigzag(Colour::hex(0xffc83a), 22, 12, 4));
        };
        break;
    }
    case MOMMY:
    case SISTER: {
        const bool mom = m == MOMMY;
        const Colour ground = mom ? Colour::hex(0xffc83a) : Colour::hex(0x9b59d0);
        const Pattern print = mom ? ankara(Colour::hex(0x2ea86b), Colour::hex(0xe8403a), 46) : ankara(Colour::hex(0xffc83a), palette::white, 38);
        l.top = {ground, print, Colour::hex(0x2ea86b)};
        l.sleeves = Sleeves::Short;
        l.bottom = l.top;
        l.shoes = Colour::hex(0x2ea86b);
        l.ribbon = Colour::hex(0xf28c28);
        l.torsoDetail = [gold](Canvas& c, const Figure& f, const Pen& pen) { piece::necklace(c, f, pen, gold, f.unit() * 0.06); };
        l.legsDetail = [mom](Canvas& c, const Figure& f, const Pen& pen) {
            piece::hemBand(c, f, pen, mom ? Colour::hex(0x2ea86b) : Colour::hex(0xffc83a), f.unit() * 0.16);
        };
        if (mom)
            l.headwear = [ground, print, gold](Canvas& c, const Figure& f, const Pen& pen) {
                gele(c, f, pen, ground, print);
                piece::earrings(c, f, pen, gold);
            };
        break;
    }
    default:
        l.top = {Colour::hex(0xffc83a), ankara(Colour::hex(0x2ea86b), Colour::hex(0xe8403a), 36), Colour::hex(0x2ea86b)};
        l.sleeves = Sleeves::Short;
        l.bottom = l.top;
        l.shorts = true;
        l.shoes = Colour::hex(0x2ea86b);
        l.headwear = [](Canvas& c, const Figure& f, const Pen& pen) {
            // A little headwrap tied with a bow.
            piece::headband(c, f, pen, Colour::hex(0x2ea86b), 0.62, ankara(Colour::hex(0xffc83a), palette::white, 24));
            bow(c, f.face.at(0.55, 0.85), f.unit() * 0.42, 20, Colour::hex(0x2ea86b), pen);
        };
        break;
    }
    return l;
}

// ---------------------------------------------------------------------------------------------
// 25: Mexico

constexpr Colour kMexSkin = Colour::hex(0xd99a6c);
const std::vector<Colour> kSerape{Colour::hex(0xe8403a), Colour::hex(0xffd23f), Colour::hex(0x2ea86b), Colour::hex(0x3d9df2),
                                  Colour::hex(0xf2508c)};

Look mexico(int m) {
    Look l = dressed(kMexSkin, Colour::hex(0x2a1b14));
    const Colour straw = Colour::hex(0xe8c170);
    l.shoeKind = Shoes::Boots;
    l.shoes = Colour::hex(0x5a3420);
    switch (m) {
    case DADDY:
    case BROTHER:
        l.top = {Colour::hex(0xe8403a), bands(kSerape, 30), palette::white};
        l.ownSleeves = true;
        l.sleeve = {palette::white, {}, Colour::hex(0xf0e6d6)};
        l.bottom = {Colour::hex(0x2b2b33), {}, palette::white};
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            // The serape's fringed edge and its opening at the neck.
            piece::roundNeck(c, f, pen, palette::white);
        };
        if (m == DADDY) {
            l.headwear = [straw](Canvas& c, const Figure& f, const Pen& pen) { piece::sombrero(c, f.hat, pen, straw, palette::red, Colour::hex(0x2ea86b)); };
        } else {
            l.pieces["hat.png"] = [straw](Canvas& c, const Figure& f, const Pen& pen) {
                piece::sombrero(c, pieceArea(f, "hat.png"), pen, straw, palette::red, Colour::hex(0x2ea86b));
            };
        }
        break;
    case MOMMY:
        l.top = {Colour::hex(0xfffaf0), {}, palette::white};
        l.sleeves = Sleeves::Short;
        l.bottom = {Colour::hex(0xe8403a), {}, palette::white};
        l.shoes = Colour::hex(0xe8403a);
        l.shoeKind = Shoes::Shoes;
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::chestBand(c, f, pen, Colour::hex(0xfffaf0), 0.8, f.unit() * 0.3, flowers(Colour::hex(0xf2508c), palette::yellow, 34, 13));
        };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            ruffle(c, f, pen, f.skirt.h() * 0.45, f.unit() * 0.2, Colour::hex(0xffd23f));
            ruffle(c, f, pen, f.skirt.h() * 0.2, f.unit() * 0.2, Colour::hex(0x2ea86b));
            ruffle(c, f, pen, -6, f.unit() * 0.2, Colour::hex(0x3d9df2));
        };
        l.headwear = [](Canvas& c, const Figure& f, const Pen& pen) {
            // A crown of flowers across the top of the head.
            const Colour petals[4] = {Colour::hex(0xf2508c), Colour::hex(0xffd23f), Colour::hex(0xe8403a), Colour::hex(0x9b6bdf)};
            for (int k = 0; k < 7; ++k) {
                const double a = (160 - 140.0 * k / 6) * M_PI / 180;
                const Vec at{f.face.c().x + std::cos(a) * f.face.rx() * 1.02, f.face.c().y + std::sin(a) * f.face.ry() * 1.08};
                flower(c, at, f.unit() * (k % 2 ? 0.17 : 0.22), petals[k % 4], palette::yellow, pen, 5, k * 13.0);
            }
            piece::earrings(c, f, pen, Colour::hex(0xffd23f));
        };
        break;
    case SISTER:
        l.top = {Colour::hex(0xff7fb0), {}, palette::white};
        l.sleeves = Sleeves::Short;
        l.bottom = {Colour::hex(0xff7fb0), {}, palette::white};
        l.shoeKind = Shoes::Shoes;
        l.shoes = Colour::hex(0xe8403a);
        l.ribbon = Colour::hex(0xffd23f);
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::chestBand(c, f, pen, palette::white, 0.75, f.unit() * 0.26, flowers(Colour::hex(0x3d9df2), palette::yellow, 30, 11));
        };
        l.legsDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            ruffle(c, f, pen, f.skirt.h() * 0.35, f.unit() * 0.2, palette::white);
            ruffle(c, f, pen, -6, f.unit() * 0.2, Colour::hex(0xffd23f));
        };
        l.pieces["hat.png"] = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::sombrero(c, pieceArea(f, "hat.png"), pen, Colour::hex(0xffe0ea), Colour::hex(0xf2508c), Colour::hex(0x3d9df2));
        };
        break;
    default:
        l.top = {Colour::hex(0xe8403a), bands(kSerape, 22), palette::white};
        l.sleeves = Sleeves::Short;
        l.bottom = {Colour::hex(0x2b2b33), {}, palette::white};
        l.shorts = true;
        l.shoes = Colour::hex(0x5a3420);
        l.headwear = [straw](Canvas& c, const Figure& f, const Pen& pen) { piece::sombrero(c, f.hat, pen, straw, palette::red, Colour::hex(0x2ea86b)); };
        break;
    }
    return l;
}

// ---------------------------------------------------------------------------------------------
// 26: Jamaica

constexpr Colour kJamSkin = Colour::hex(0x6e4430);
constexpr Colour kJamGreen = Colour::hex(0x1f9d55), kJamGold = Colour::hex(0xffc83a);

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
    paint(c, circle({F.c().x, F.y1 + F.ry() * 0.12}, F.rx() * 0.16), colour, pen, 0.12);
}

Look jamaica(int m) {
    Look l = dressed(kJamSkin, kBlack, true);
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
        l.bottom = l.top;
        l.shoes = mom ? kChinaGold : kChinaRed;
        l.ribbon = mom ? kChinaGold : kChinaRed;
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
            piece::standingCollar(c, f, pen, kChinaGold);
            // The qipao's curved opening across the chest, with two knotted buttons.
            const Mark& t = f.torso;
            const double cx = t.c().x, u = f.unit();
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
const std::vector<Colour> kSaekdong{Colour::hex(0xe8403a), Colour::hex(0xffd23f), Colour::hex(0x2ea86b), Colour::hex(0x3d9df2),
                                    Colour::hex(0xf2508c), palette::white};

void goreum(Canvas& c, const Figure& f, const Pen& pen, Colour colour) {
    // The jeogori's long ribbon, tied in a loop on the chest, its two ends hanging down.
    const Mark& a = pieceArea(f, "over.png");
    const double ink = pen.ink * 0.6 + 3;
    const Vec knot{a.x0 + a.w() * 0.45, a.y1 - ink - a.w() * 0.2};
    const double w = a.w() * 0.2;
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
        if (!dad) {
            l.ownSleeves = true;
            l.sleeve = {palette::red, bands(kSaekdong, 22), palette::white};
        }
        l.bottom = {trouser, {}, palette::white};
        l.torsoDetail = [dad](Canvas& c, const Figure& f, const Pen& pen) {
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
            clipped(c, skirtOutline(f), [&] { fill(c, roundRect(s.x0 - 10, s.y1 - 10, s.w() + 20, 34, 0), palette::white); });
            outline(c, skirtOutline(f), pen.line());
        };
        const Colour ribbon = mom ? Colour::hex(0x9b6bdf) : Colour::hex(0xe8403a);
        l.pieces["over.png"] = [ribbon](Canvas& c, const Figure& f, const Pen& pen) { goreum(c, f, pen, ribbon); };
        if (mom)
            l.headwear = [](Canvas& c, const Figure& f, const Pen& pen) {
                // A binyeo hairpin through the hair at her side.
                const Vec at = f.face.at(-0.82, 0.66);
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
        l.bottom = {Colour::hex(0x6a6a78), stripes(Colour::hex(0x2b2b33, 0.6), 22, 4, 90), palette::white};
        l.shoeKind = Shoes::Boots;
        l.shoes = kBlack;
        l.torsoDetail = [](Canvas& c, const Figure& f, const Pen& pen) {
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
        const Colour cloth = mom ? Colour::hex(0xe8403a) : Colour::hex(0xffd23f);
        const Colour spot = mom ? palette::white : Colour::hex(0xe8403a);
        l.top = {cloth, dots(spot, mom ? 46 : 40, mom ? 8 : 7), palette::white};
        l.sleeves = Sleeves::Short;
        l.bottom = l.top;
        l.shoes = mom ? kBlack : Colour::hex(0xe8403a);
        l.ribbon = mom ? palette::red : Colour::hex(0xe8403a);
        l.legsDetail = [cloth, spot](Canvas& c, const Figure& f, const Pen& pen) {
            const double h = f.unit() * 0.3;
            ruffle(c, f, pen, f.skirt.h() * 0.32, h, cloth);
            ruffle(c, f, pen, f.skirt.h() * 0.12, h, spot);
            ruffle(c, f, pen, -8, h, cloth);
        };
        if (mom)
            l.headwear = [](Canvas& c, const Figure& f, const Pen& pen) {
                // A comb on the crown and a big red flower over her right ear.
                const Mark& F = f.face;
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
    l.hairBack = [cloth](Canvas& c, const Figure& f, const Pen& pen) {
        piece::hoodBack(c, f, pen, f.hat, cloth);
        piece::hoodRuff(c, f, pen, f.hat, kFur);
    };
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
            piece::tailBand(c, f, pen, kFur, f.unit() * 0.3, [band](Canvas& k, const Mark& b, const Pen& p) {
                band(k, Mark{b.x0, b.y1 - b.h() * 0.55, b.x1, b.y1 - b.h() * 0.1}, p);
            });
        };
        break;
    case MOMMY:
    case SISTER:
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
        if (m == SISTER)
            l.pieces["over.png"] = [cloth, band](Canvas& c, const Figure& f, const Pen& pen) {
                // The parka's front flap, edged with fur, with its patterned band.
                const Mark& a = pieceArea(f, "over.png");
                const double ink = pen.ink * 0.6 + 3;
                const Shape flap = blob({{a.x0 + ink + 10, a.y1 - ink - 16}, {a.x1 - ink - 10, a.y1 - ink - 16}, {a.x1 - ink, a.y0 + a.h() * 0.3},
                                         {a.c().x, a.y0 + ink}, {a.x0 + ink, a.y0 + a.h() * 0.3}},
                                        0.7);
                Toon t(shadowOf(cloth, 0.3));
                t.shadow(0.1).noGlint().outline(pen.line()).with([&](Canvas& k) {
                    band(k, Mark{a.x0, a.c().y - 14, a.x1, a.c().y + 14}, pen);
                });
                toon(c, flap, t);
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
            clipped(c, ellipse(f.body.c(), f.body.rx(), f.body.ry()), [&] { band(c, Mark{f.body.x0, y - 12, f.body.x1, y + 12}, pen); });
            outline(c, ellipse(f.body.c(), f.body.rx(), f.body.ry()), pen.line());
        };
        break;
    }
    return l;
}

}  // namespace

bool worldLookB(int theme, int member, Look& look) {
    switch (theme) {
    case 24: look = westAfrica(member); return true;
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
