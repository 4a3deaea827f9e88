// The family's puppet pages: the mommy, sister and baby puppets, and the big hand wearing the
// five finger puppets.
#include "scenes/layouts/ColoringLayout.h"
#include "scenes/layouts/coloring/pages.h"
#include "scenes/layouts/coloring/pages_family_kit.h"

namespace coloring {

using namespace family;

// The mommy puppet in her dress: long hair with a side ponytail and scrunchie, a heart pendant, a
// sash at the waist and a band along the hem.
PageArt folder7() {
    DressBuild b;
    DressParts d = dressParts(b, 130, 64);
    const Vec2 h = b.head;
    const double R = b.headR;
    std::vector<Region> r;
    // The long hair behind, falling to the shoulders.
    r.push_back({blob({polar(h, R * 1.12, 90), polar(h, R * 1.14, 150), {h.x - R * 1.2, h.y - R * 0.4}, {h.x - R * 1.16, h.y - R * 1.1},
                       {h.x - R * 0.9, h.y - R * 1.24}, {h.x, h.y - R * 0.9}, {h.x + R * 0.9, h.y - R * 1.24}, {h.x + R * 1.16, h.y - R * 1.1},
                       {h.x + R * 1.2, h.y - R * 0.4}, polar(h, R * 1.14, 30)}),
                 {},
                 {}});
    r.push_back(d.shoes[0]), r.push_back(d.shoes[1]);
    r.push_back(d.legs[0]), r.push_back(d.legs[1]);
    r.push_back(d.skirt);
    r.push_back(d.hem);
    r.push_back(d.bodice);
    r.push_back({roundRect({b.cx, b.waistY}, 2 * b.waistHalf + 24, 44, 18), {}, {}});  // the sash
    // The round neckline and the pendant on it.
    {
        Path neck = arc({b.cx, b.shoulderY + 6}, 62, 196, 344);
        const Path inner = arc({b.cx, b.shoulderY + 6}, 34, 340, 200);
        neck.insert(neck.end(), inner.begin(), inner.end());
        r.push_back({polygon(neck, 4), {}, {}});
        const Vec2 p{b.cx, b.shoulderY - 80};
        r.push_back({blob({{p.x, p.y - 26}, {p.x + 28, p.y + 2}, {p.x + 20, p.y + 22}, {p.x, p.y + 12}, {p.x - 20, p.y + 22}, {p.x - 28, p.y + 2}}, 0.9),
                     {},
                     {}});
    }
    r.push_back(d.arms[0]), r.push_back(d.arms[1]);
    r.push_back(d.hands[0]), r.push_back(d.hands[1]);
    r.push_back(d.sleeves[0]), r.push_back(d.sleeves[1]);
    // The side ponytail, out from the right of her head (the page's right).
    {
        const Vec2 root{h.x + R * 0.82, h.y + R * 0.72};
        r.push_back({blob({root + Vec2{-30, 30}, root + Vec2{50, 40}, root + Vec2{110, -20}, root + Vec2{120, -140}, root + Vec2{90, -250},
                           root + Vec2{60, -170}, root + Vec2{40, -60}, root + Vec2{-10, -20}}),
                     {curve({root + Vec2{50, 10}, root + Vec2{86, -80}, root + Vec2{84, -190}})},
                     {}});
    }
    {
        Region face{circle(h, R), {}, {}};
        FaceStyle f;
        f.lashes = true, f.smileDown = 0.38, f.smileW = 0.26;
        drawFace(face, h, R, f);
        r.push_back(face);
    }
    // The crown and the fringe swept to one side.
    {
        std::vector<Vec2> p;
        for (double a = 200; a >= -20; a -= 11) p.push_back(polar(h, R * 1.1, a));
        p.push_back({h.x + R * 0.98, h.y + R * 0.05});
        p.push_back({h.x + R * 0.72, h.y + R * 0.5});
        p.push_back({h.x + R * 0.1, h.y + R * 0.56});
        p.push_back({h.x - R * 0.55, h.y + R * 0.36});
        p.push_back({h.x - R * 0.9, h.y - R * 0.1});
        p.push_back({h.x - R * 1.04, h.y - R * 0.4});
        r.push_back({blob(p, 0.8), {curve({{h.x - R * 0.1, h.y + R * 0.64}, {h.x + R * 0.2, h.y + R * 0.8}, {h.x + R * 0.42, h.y + R * 0.88}})}, {}});
    }
    r.push_back({ellipse({h.x + R * 0.84, h.y + R * 0.74}, 30, 22, 30), {}, {}});  // the scrunchie
    for (double s : {-1.0, 1.0}) r.push_back(cheek({h.x + s * R * 0.6, h.y - R * 0.2}, 22));
    return filed({700, 940}, std::move(r), nullptr);
}

// The sister puppet in her dress and socks: two pigtails tied with bows, a heart on her chest.
PageArt folder9() {
    DressBuild b;
    b.head = {350, 690};
    b.headR = 138;
    b.shoulderY = 530, b.shoulderHalf = 118, b.waistY = 380, b.waistHalf = 98, b.hemY = 226, b.hemHalf = 186;
    b.legApart = 58, b.legHalf = 32, b.hemBand = 34;
    DressParts d = dressParts(b, 124, 62);
    const Vec2 h = b.head;
    const double R = b.headR;
    std::vector<Region> r;
    // The pigtails, behind the head, hanging out and down.
    for (double s : {-1.0, 1.0}) {
        const Vec2 root{h.x + s * R * 0.92, h.y + R * 0.42};
        Region tail{blob({root + Vec2{-s * 20, 30}, root + Vec2{s * 60, 26}, root + Vec2{s * 96, -40}, root + Vec2{s * 92, -150},
                          root + Vec2{s * 64, -222}, root + Vec2{s * 46, -140}, root + Vec2{s * 20, -60}, root + Vec2{-s * 20, -30}}),
                    {curve({root + Vec2{s * 40, -10}, root + Vec2{s * 68, -80}, root + Vec2{s * 64, -160}})},
                    {}};
        r.push_back(tail);
    }
    r.push_back(d.shoes[0]), r.push_back(d.shoes[1]);
    r.push_back(d.legs[0]), r.push_back(d.legs[1]);
    // White socks folded over at the top.
    for (int i = 0; i < 2; ++i) {
        const double x = b.cx + (i ? 1 : -1) * b.legApart;
        r.push_back({roundRect({x, b.soleY + 86}, b.legHalf * 2 + 10, 64, 14), {{{x - b.legHalf - 2, b.soleY + 100}, {x + b.legHalf + 2, b.soleY + 100}}}, {}});
    }
    r.push_back(d.skirt);
    r.push_back(d.hem);
    // The bodice with its round neckline, and the heart.
    d.bodice.lines.push_back(arc({b.cx, b.shoulderY + 4}, 50, 200, 340));
    r.push_back(d.bodice);
    {
        const Vec2 p{b.cx, b.waistY + 66};
        r.push_back({blob({{p.x, p.y - 36}, {p.x + 40, p.y + 4}, {p.x + 28, p.y + 32}, {p.x, p.y + 18}, {p.x - 28, p.y + 32}, {p.x - 40, p.y + 4}}, 0.9),
                     {},
                     {}});
    }
    r.push_back(d.arms[0]), r.push_back(d.arms[1]);
    r.push_back(d.hands[0]), r.push_back(d.hands[1]);
    r.push_back(d.sleeves[0]), r.push_back(d.sleeves[1]);
    {
        Region face{circle(h, R), {}, {}};
        FaceStyle f;
        f.smileDown = 0.36, f.smileW = 0.24, f.openSmile = true, f.smileDepth = 0.14;
        drawFace(face, {h.x, h.y - 8}, R, f);
        r.push_back(face);
    }
    // The hair over the crown, with a straight fringe and a parting in the middle.
    {
        std::vector<Vec2> p;
        for (double a = 196; a >= -16; a -= 12) p.push_back(polar(h, R * 1.08, a));
        p.push_back({h.x + R * 0.96, h.y + R * 0.1});
        p.push_back({h.x + R * 0.7, h.y + R * 0.5});
        p.push_back({h.x + R * 0.3, h.y + R * 0.46});
        p.push_back({h.x, h.y + R * 0.56});
        p.push_back({h.x - R * 0.3, h.y + R * 0.46});
        p.push_back({h.x - R * 0.7, h.y + R * 0.5});
        p.push_back({h.x - R * 0.96, h.y + R * 0.1});
        r.push_back({blob(p, 0.8), {{{h.x, h.y + R * 0.6}, {h.x, h.y + R * 1.04}}}, {}});
    }
    // The bows tying the pigtails.
    for (double s : {-1.0, 1.0}) {
        const Vec2 c{h.x + s * R * 1.0, h.y + R * 0.5};
        r.push_back({polygon({{c.x - 42, c.y + 30}, {c.x, c.y + 8}, {c.x + 42, c.y + 30}, {c.x + 42, c.y - 30}, {c.x, c.y - 8}, {c.x - 42, c.y - 30}}, 12),
                     {loop(roundRect(c, 20, 26, 8))},
                     {}});
    }
    for (double s : {-1.0, 1.0}) r.push_back(cheek({h.x + s * R * 0.6, h.y - R * 0.24}, 22));
    return filed({700, 880}, std::move(r), nullptr);
}

// The baby puppet in its romper: a round head with one curl, a pacifier, a bib with a heart, chubby
// arms and legs.
PageArt folder4() {
    const double cx = 400;
    const Vec2 h{cx, 660};
    const double R = 190;
    std::vector<Region> r(15);
    // Feet and chubby legs, apart, toes out.
    for (int i = 0; i < 2; ++i) {
        const double s = i ? 1 : -1;
        r[std::size_t(i)] = {tube({cx + s * 86, 300}, 64, {cx + s * 120, 130}, 52), {}, {}};
        r[std::size_t(2 + i)] = {ellipse({cx + s * 132, 74}, 78, 48, s * 10),
                                 {curve({{cx + s * 176, 92}, {cx + s * 190, 76}, {cx + s * 184, 58}})},
                                 {}};
    }
    // The romper: a round body with short legs of its own.
    {
        Region body{blob({{cx - 150, 230}, {cx - 166, 330}, {cx - 130, 440}, {cx, 478}, {cx + 130, 440}, {cx + 166, 330}, {cx + 150, 230},
                          {cx + 64, 200}, {cx, 230}, {cx - 64, 200}}),
                    {},
                    {}};
        for (double s : {-1.0, 1.0}) body.marks.push_back(circle({cx + s * 24, 256}, 9));
        r[4] = body;
    }
    // The bib and its heart.
    r[5] = {blob({{cx - 92, 450}, {cx - 80, 376}, {cx, 334}, {cx + 80, 376}, {cx + 92, 450}, {cx, 472}}), {}, {}};
    r[6] = {blob({{cx, 352}, {cx + 38, 392}, {cx + 26, 424}, {cx, 410}, {cx - 26, 424}, {cx - 38, 392}}, 0.9), {}, {}};
    // Arms reaching out for a cuddle, each a round hand at the end.
    for (int i = 0; i < 2; ++i) {
        const double s = i ? 1 : -1;
        Region arm{tube({cx + s * 150, 420}, 52, {cx + s * 270, 360}, 50), {}, {}};
        const Vec2 c{cx + s * 270, 360};
        arm.lines.push_back(arc(c + Vec2{-s * 30, 0}, 44, s < 0 ? -40 : 140, s < 0 ? 40 : 220));
        r[std::size_t(7 + i)] = arm;
    }
    // The head, and the curl on top of it.
    {
        Path head;
        for (double a = -90; a <= -14; a += 4) head.push_back(polar(h, R, a));
        for (double a = -100; a <= 100; a += 10) head.push_back(polar({h.x + R, h.y}, 36, a));
        for (double a = 14; a <= 166; a += 4) head.push_back(polar(h, R, a));
        for (double a = 80; a <= 280; a += 10) head.push_back(polar({h.x - R, h.y}, 36, a));
        for (double a = 194; a <= 270; a += 4) head.push_back(polar(h, R, a));
        Region face{head, {}, {}};
        FaceStyle f;
        f.eyeUp = 0.1, f.eyeR = 0.17, f.nose = false, f.smileDown = 0.5, f.smileW = 0.14;
        drawFace(face, h, R, f);
        for (double s : {-1.0, 1.0}) face.lines.push_back(arc({h.x + s * R, h.y}, 18, s < 0 ? 100 : -80, s < 0 ? 260 : 80));
        r[9] = face;
    }
    {
        const Vec2 c{h.x + 8, h.y + R + 22};
        r[10] = {blob({{c.x - 30, c.y - 40}, {c.x - 40, c.y + 10}, {c.x - 10, c.y + 46}, {c.x + 32, c.y + 36}, {c.x + 38, c.y}, {c.x + 14, c.y - 14},
                      {c.x + 6, c.y + 10}, {c.x - 8, c.y + 8}, {c.x - 4, c.y - 40}}),
                {},
                {}};
    }
    // Cheeks, then the pacifier's shield, its ring and the knob joining them.
    r[11] = cheek({h.x - R * 0.6, h.y - R * 0.22}, 30);
    r[12] = cheek({h.x + R * 0.6, h.y - R * 0.22}, 30);
    {
        const Vec2 p{h.x, h.y - R * 0.44};
        r[13] = {blob({{p.x - 84, p.y + 8}, {p.x - 50, p.y + 34}, {p.x, p.y + 24}, {p.x + 50, p.y + 34}, {p.x + 84, p.y + 8}, {p.x + 50, p.y - 30},
                       {p.x, p.y - 20}, {p.x - 50, p.y - 30}}),
                 {},
                 {}};
        const Vec2 rc{p.x, p.y - 52};
        Path ring = circle(rc, 44);
        const Path hole = circle(rc, 24);
        ring.push_back(ring.front());
        ring.insert(ring.end(), hole.rbegin(), hole.rend());
        ring.push_back(hole.front());
        r[14] = {ring, {}, {}};
    }
    return filed({800, 960}, std::move(r), kPage11Files);
}

// The big hand wearing the five finger puppets: daddy on the thumb, then mommy, brother, sister and
// the baby on the little finger.
PageArt folder5() {
    std::vector<Region> r;
    // The palm (its fingers hide in the puppets), the sleeve and its cuff.
    r.push_back({blob({{330, 120}, {300, 250}, {318, 350}, {380, 420}, {470, 436}, {560, 420}, {610, 350}, {600, 220}, {560, 120}}), {}, {}});
    r.push_back({polygon({{310, 4}, {590, 4}, {580, 120}, {320, 120}}, 12), {}, {}});
    r.push_back({roundRect({450, 126}, 290, 56, 22), {}, {}});
    struct Finger {
        Vec2 base;
        double degrees, length, head;
    };
    const Finger fingers[5] = {{{322, 300}, 145, 150, 72}, {{370, 392}, 108, 214, 74}, {{448, 412}, 90, 240, 72},
                               {{524, 398}, 72, 214, 70}, {{588, 352}, 52, 168, 62}};
    Vec2 heads[5];
    // The puppets' bodies, sleeves over the fingers with a band round the bottom.
    for (int i = 0; i < 5; ++i) {
        const Finger& f = fingers[i];
        const Vec2 top = polar(f.base, f.length, f.degrees);
        heads[i] = polar(f.base, f.length + f.head * 0.8, f.degrees);
        Region body{tube(f.base, 44, top, 40), {}, {}};
        const Vec2 band = polar(f.base, 34, f.degrees);
        body.lines.push_back({polar(band, 42, f.degrees + 90), polar(band, 42, f.degrees - 90)});
        r.push_back(body);
    }
    // Mommy's ponytail, behind her head.
    {
        const Vec2 h = heads[1];
        r.push_back({blob({h + Vec2{-30, 40}, h + Vec2{-80, 30}, h + Vec2{-112, -30}, h + Vec2{-104, -100}, h + Vec2{-84, -40}, h + Vec2{-40, 0}}),
                     {},
                     {}});
    }
    // The heads, each with its face.
    for (int i = 0; i < 5; ++i) {
        const double R = fingers[i].head;
        Path head = circle(heads[i], R);
        if (i == 0 || i == 4) {
            // Daddy's and the baby's ears.
            head.clear();
            const Vec2 h = heads[i];
            for (double a = -90; a <= -16; a += 4) head.push_back(polar(h, R, a));
            for (double a = -100; a <= 100; a += 12) head.push_back(polar({h.x + R, h.y}, R * 0.22, a));
            for (double a = 16; a <= 164; a += 4) head.push_back(polar(h, R, a));
            for (double a = 80; a <= 280; a += 12) head.push_back(polar({h.x - R, h.y}, R * 0.22, a));
            for (double a = 196; a <= 270; a += 4) head.push_back(polar(h, R, a));
        }
        Region face{head, {}, {}};
        FaceStyle f;
        f.nose = false, f.smileW = 0.26, f.smileDown = 0.42, f.eyeR = 0.2, f.eyeUp = 0.0;
        if (i == 1) f.lashes = true;
        if (i == 2) f.freckles = true;
        if (i == 3) f.openSmile = true, f.smileDepth = 0.14;
        if (i == 4) f.smileDown = 0.5, f.smileW = 0.16;
        drawFace(face, {heads[i].x, heads[i].y - R * 0.06}, R, f);
        r.push_back(face);
    }
    // Their hair: daddy's parted cap, mommy's sweep, brother's spikes, sister's fringe, the baby's curl.
    auto cap = [](Vec2 h, double R, double lineY, double spikes) {
        std::vector<Vec2> p;
        const int n = spikes > 0 ? int(spikes) * 2 : 10;
        for (int i = 0; i <= n; ++i) {
            const double a = 200 - 220.0 * i / n;
            p.push_back(polar(h, spikes > 0 && i % 2 ? R * 1.28 : R * 1.08, a));
        }
        p.push_back({h.x + R * 0.9, h.y + R * lineY * 0.4});
        p.push_back({h.x + R * 0.4, h.y + R * lineY});
        p.push_back({h.x - R * 0.4, h.y + R * lineY});
        p.push_back({h.x - R * 0.9, h.y + R * lineY * 0.4});
        return spikes > 0 ? polygon(p, 6) : blob(p, 0.8);
    };
    r.push_back({cap(heads[0], fingers[0].head, 0.5, 0), {{polar(heads[0], fingers[0].head * 0.6, 115), polar(heads[0], fingers[0].head * 1.06, 112)}}, {}});
    r.push_back({cap(heads[1], fingers[1].head, 0.42, 0), {}, {}});
    r.push_back({cap(heads[2], fingers[2].head, 0.5, 6), {}, {}});
    r.push_back({cap(heads[3], fingers[3].head, 0.44, 0), {{{heads[3].x, heads[3].y + fingers[3].head * 0.48}, {heads[3].x, heads[3].y + fingers[3].head * 1.06}}}, {}});
    {
        const Vec2 c = heads[4] + Vec2{4, fingers[4].head + 14};
        r.push_back({blob({{c.x - 18, c.y - 24}, {c.x - 24, c.y + 6}, {c.x - 6, c.y + 28}, {c.x + 20, c.y + 22}, {c.x + 24, c.y}, {c.x + 8, c.y - 8},
                           {c.x + 4, c.y + 6}, {c.x - 5, c.y + 5}, {c.x - 2, c.y - 24}}),
                     {},
                     {}});
    }
    // Daddy's bow tie and brother's star on their puppets, the sister's bows, mommy's scrunchie and
    // the baby's pacifier.
    {
        const Vec2 t = polar(fingers[0].base, fingers[0].length * 0.62, fingers[0].degrees);
        r.push_back({turned(polygon({{t.x - 34, t.y + 20}, {t.x, t.y + 6}, {t.x + 34, t.y + 20}, {t.x + 34, t.y - 20}, {t.x, t.y - 6}, {t.x - 34, t.y - 20}}, 8),
                            t, 90 - fingers[0].degrees),
                     {},
                     {}});
        const Vec2 s = polar(fingers[2].base, fingers[2].length * 0.55, fingers[2].degrees);
        std::vector<Vec2> star;
        for (int i = 0; i < 10; ++i) star.push_back(polar(s, i % 2 ? 14 : 32, 90 + 36.0 * i));
        r.push_back({polygon(star, 4), {}, {}});
        for (double side : {-1.0, 1.0}) {
            const Vec2 c = heads[3] + Vec2{side * fingers[3].head * 0.72, fingers[3].head * 0.8};
            r.push_back({polygon({{c.x - 24, c.y + 18}, {c.x, c.y + 6}, {c.x + 24, c.y + 18}, {c.x + 24, c.y - 18}, {c.x, c.y - 6}, {c.x - 24, c.y - 18}}, 7),
                         {},
                         {}});
        }
        r.push_back({ellipse(heads[1] + Vec2{-44, 26}, 20, 14, -30), {}, {}});
        const Vec2 p{heads[4].x, heads[4].y - fingers[4].head * 0.46};
        r.push_back({ellipse(p, 26, 14), {loop(circle({p.x, p.y - 18}, 9))}, {}});
    }
    return filed({860, 830}, std::move(r), kPage12Files);
}

}  // namespace coloring
