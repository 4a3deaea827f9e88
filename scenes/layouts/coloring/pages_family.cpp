// The family's pages: the brother cheering as a little hero, the song's flower with the bee, and
// the daddy puppet.
#include "scenes/layouts/ColoringLayout.h"
#include "scenes/layouts/coloring/pages.h"
#include "scenes/layouts/coloring/pages_family_kit.h"

namespace coloring {

using namespace family;

// The brother as a little hero jumping for joy, fists up, his cape behind him and its lining
// showing between his knees.
PageArt folder1() {
    std::vector<Region> r(15);
    // Boots, toes turned out.
    const Path boot = blob({{-58, -22}, {-62, 4}, {-40, 24}, {6, 34}, {40, 32}, {58, 10}, {56, -22}, {0, -30}});
    r[0] = placedAt({boot, {curve({{-40, -14}, {0, -18}, {50, -14}})}, {}}, {142, 106});
    r[1] = placedAt(mirroredRegion(r[0], 0), {274, 108});
    // The legs in tights, from the hips down into the boots.
    Path legL = tube({120, 384}, 36, {142, 150}, 30);
    const Vec2 dL = offsetTo(legL, {128, 262});
    legL = moved(legL, dL);
    const Vec2 hipL = Vec2{120, 384} + dL, ankleL = Vec2{142, 150} + dL;
    r[3] = {legL, {}, {}};
    Path legR = tube({292, 384}, 36, {274, 150}, 30);
    const Vec2 dR = offsetTo(legR, {290, 267});
    legR = moved(legR, dR);
    const Vec2 hipR = Vec2{292, 384} + dR, ankleR = Vec2{274, 150} + dR;
    r[5] = {legR, {}, {}};
    // The cape hangs behind him to a scalloped hem above the boots; its lining shows between his
    // legs, along the left leg's inner edge (just over it) and under the right leg.
    const double hem = 158;
    {
        std::vector<Vec2> p{{160, 502}, {252, 502}, {380, hem + 14}};
        for (int i = 0; i <= 10; ++i) p.push_back({380 - 360.0 * i / 10, i % 2 ? hem - 8 : hem + 12});
        p.push_back({20, hem + 14});
        r[2] = placedAt({polygon(p, 12), {}, {}}, {200, 326});
    }
    {
        const Vec2 d = ankleL - hipL;
        const Vec2 n = Vec2{-d.y, d.x} * (1 / d.length());
        const Vec2 top = hipL + n * 33, bottom = ankleL + n * 27;
        auto edgeAt = [&](double y) { return Vec2{bottom.x + (top.x - bottom.x) * (y - bottom.y) / (top.y - bottom.y), y}; };
        // Its right side and top hide under the right leg and the trunks: they are set so that the
        // lining's box comes out at its place.
        auto lining = [&](double x1, double y1) {
            std::vector<Vec2> p{edgeAt(y1), edgeAt(hem + 12)};
            const double x0 = edgeAt(hem).x;
            for (int i = 1; i <= 4; ++i) p.push_back({x0 + (x1 - x0) * i / 4, i % 2 ? hem - 8 : hem + 12});
            p.push_back({x1, y1});
            return polygon(p, 6);
        };
        double x1 = (hipR.x + ankleR.x) / 2, y1 = 350;
        for (int i = 0; i < 3; ++i) {
            const Vec2 off = offsetTo(lining(x1, y1), {212, 249});
            x1 += 2 * off.x, y1 += 2 * off.y;
        }
        r[4] = {lining(x1, y1), {}, {}};
    }
    // A pouch on each side of his utility belt, hanging over the hip on its strap, its flap
    // buttoned down.
    {
        Region pouch{polygon({{-30, -40}, {30, -40}, {34, 30}, {-34, 30}}, 14),
                     {curve({{-34, 12}, {0, 2}, {34, 12}}), curve({{-12, 30}, {-10, 56}}), curve({{12, 30}, {10, 56}})},
                     {circle({0, -4}, 7)}};
        r[7] = placedAt(pouch, {102, 353});
        r[8] = placedAt(mirroredRegion(pouch, 0), {311, 354});
    }
    // The trunks and belt.
    r[6] = placedAt({polygon({{130, 458}, {276, 458}, {284, 380}, {250, 352}, {206, 346}, {162, 352}, {122, 380}}, 18),
                     {curve({{128, 418}, {203, 422}, {280, 418}})},
                     {}},
                    {203, 404});
    // The head: spiky hair, ears, freckles and a big happy smile.
    {
        const Vec2 c{195, 672};
        const double s = 86;
        Path head;
        for (double a = -90; a <= -12; a += 4) head.push_back(polar(c, s, a));
        for (double a = -110; a <= 110; a += 10) head.push_back(polar({c.x + s, c.y}, 19, a));
        // The spikes across the crown, from the right temple to the left.
        const int spikes = 7;
        for (int i = 0; i <= spikes * 2; ++i) {
            const double a = 18 + 144.0 * i / (spikes * 2);
            head.push_back(polar(c, i % 2 ? s * 1.26 : s * 1.04, a));
        }
        for (double a = 70; a <= 290; a += 10) head.push_back(polar({c.x - s, c.y}, 19, a));
        for (double a = 192; a <= 270; a += 4) head.push_back(polar(c, s, a));
        Region h{head, {}, {}};
        // The fringe.
        std::vector<Vec2> fringe;
        for (int i = 0; i <= 8; ++i) fringe.push_back(polar({c.x, c.y + s * 0.05}, s * (i % 2 ? 0.62 : 0.8), 160 - 140.0 * i / 8));
        h.lines.push_back(fringe);
        FaceStyle f;
        f.freckles = true, f.openSmile = true, f.smileW = 0.26, f.smileDepth = 0.16, f.eyeUp = 0.0;
        drawFace(h, {c.x, c.y - 6}, s, f);
        r[9] = placedAt(std::move(h), {195, 689});
    }
    // Gloved fists raised beside the head.
    {
        Region fist{blob({{-28, -26}, {-33, 6}, {-17, 30}, {15, 32}, {31, 13}, {30, -24}}),
                    {curve({{-26, 8}, {-4, 14}, {22, 6}}), curve({{-8, 14}, {-4, 26}, {6, 30}})},
                    {}};
        r[10] = placedAt(fist, {39, 598});
        r[11] = placedAt(mirroredRegion(fist, 0), {349, 598});
    }
    // The suit: the body and both arms bent up at the elbows, the cuffs over the wrists.
    {
        const double mid = 206;
        std::vector<Vec2> left{{mid, 430},  {152, 430}, {146, 520}, {96, 470}, {56, 492},
                               {34, 586},   {84, 598},  {98, 520},  {150, 586}, {182, 604}};
        std::vector<Vec2> p = left;
        for (auto it = left.rbegin(); it != left.rend(); ++it)
            if (it->x != mid) p.push_back({2 * mid - it->x, it->y});
        Region suit{polygon(p, 14), {}, {}};
        for (double side : {-1.0, 1.0}) {
            auto sx = [&](double x) { return side < 0 ? x : 2 * mid - x; };
            suit.lines.push_back(curve({{sx(38), 568}, {sx(60), 562}, {sx(88), 578}}));
        }
        r[12] = placedAt(std::move(suit), {206, 519});
    }
    // The cape's collar over the shoulders, and its round clasp with a lightning bolt.
    r[13] = placedAt({blob({{130, 586}, {166, 560}, {203, 566}, {240, 560}, {276, 586}, {264, 524}, {203, 470}, {142, 524}}), {}, {}},
                     {203, 529});
    {
        const Vec2 c{204, 493};
        Region clasp{circle(c, 34), {}, {}};
        clasp.lines.push_back(loop(polygon({{c.x + 6, c.y + 22}, {c.x - 14, c.y - 2}, {c.x - 1, c.y - 2}, {c.x - 7, c.y - 22},
                                            {c.x + 14, c.y + 4}, {c.x + 1, c.y + 4}},
                                           2)));
        r[14] = std::move(clasp);
    }
    return filed({392, 800}, std::move(r), kPage0Files);
}

// The song's tall flower smiling in the grass, the bee landing on its bloom.
PageArt folder3() {
    std::vector<Region> r(6);
    // The bloom: eight round petals, their seams running in under the face.
    {
        const Vec2 c{376, 440};
        const int n = 8;
        const double rIn = 140, rOut = 188;
        Path petals;
        for (int i = 0; i < 480; ++i) {
            const double a = 360.0 * i / 480;
            const double k = std::pow(std::abs(std::cos(a * kPi / 180 * n / 2)), 0.55);
            petals.push_back(polar(c, rIn + (rOut - rIn) * k, a + 180.0 / n));
        }
        Region bloom{petals, {}, {}};
        for (int i = 0; i < n; ++i) bloom.lines.push_back({polar(c, rIn - 4, 360.0 * i / n), polar(c, rIn - 40, 360.0 * i / n)});
        r[0] = placedAt(std::move(bloom), {376, 440});
    }
    // The stem, a leaf on each side.
    {
        auto bulge = [](Vec2 a, Vec2 b, double by, Path& out) {
            const Vec2 d = b - a;
            const Vec2 n = Vec2{-d.y, d.x} * (1 / d.length());
            const Vec2 mid = (a + b) * 0.5 + n * by;
            for (int i = 0; i <= 16; ++i) {
                const double t = i / 16.0, u = 1 - t;
                out.push_back(a * (u * u) + mid * (2 * u * t) + b * (t * t));
            }
        };
        // It ends in the notch between the lowest petals; the right leaf reaches up beside the bloom.
        const double x = 368, w = 15, y0 = 40, y1 = 304;
        // The leaf tips are set so that the stem's box comes out at its place.
        Vec2 tipL{44, 300}, tipR{688, 468};
        auto outline = [&] {
            Path stem{{x - w, y0}};
            bulge({x - w, 110}, tipL, 70, stem);
            bulge(tipL, {x - w, 168}, 40, stem);
            stem.push_back({x - w, y1});
            stem.push_back({x + w, y1});
            bulge({x + w, 222}, tipR, -80, stem);
            bulge(tipR, {x + w, 150}, 150, stem);
            stem.push_back({x + w, y0});
            return stem;
        };
        for (int i = 0; i < 3; ++i) {
            const Vec2 off = offsetTo(outline(), {367, 254});
            tipL.x += 2 * off.x, tipR.y += 2 * off.y;
        }
        Region s{outline(), {}, {}};
        Path veinL, veinR;
        bulge({x - w, 140}, tipL + Vec2{36, -16}, 30, veinL);
        bulge({x + w, 186}, tipR + Vec2{-24, -40}, 20, veinR);
        s.lines = {veinL, veinR};
        r[1] = placedAt(std::move(s), {367, 254});
    }
    // Tufts of grass at its feet.
    auto tuft = [](double w, double h, int blades) {
        Path p{{w / 2, 0}, {-w / 2, 0}};
        for (int i = 0; i <= blades * 2; ++i) {
            const double t = double(i) / (blades * 2);
            const double peak = h * (0.62 + 0.38 * std::sin(t * kPi)) * (i % 4 == 1 ? 0.86 : 1);
            // Blades lean out from the middle of the tuft.
            const double lean = (t - 0.5) * w * 0.3;
            p.push_back({-w / 2 + w * t + (i % 2 ? lean : 0), i % 2 ? peak : h * 0.32});
        }
        return polygon(p, 7);
    };
    r[2] = placedAt({tuft(210, 112, 6), {}, {}}, {162, 75});
    r[3] = placedAt({tuft(170, 82, 5), {}, {}}, {546, 55});
    // The bee, facing left, its wings up, its feet tucked behind the flower's face.
    {
        const Vec2 c{375, 552};
        const double rx = 58, ry = 40;
        Path bee;
        for (double a = 110; a <= 430; a += 4) {
            const double t = a - 360;
            // A short sting at the back; below, the body reaches down out of sight behind the face.
            const double sting = std::abs(t) < 14 ? 1 + 0.32 * (1 - std::abs(t) / 14) : 1;
            const double tuck = std::abs(a - 270) < 40 ? 1 + 1.6 * std::cos((a - 270) / 40 * kPi / 2) : 1;
            bee.push_back({c.x + rx * sting * std::cos(a * kPi / 180), c.y + ry * tuck * std::sin(a * kPi / 180)});
        }
        const Vec2 wingR{c.x + 34, c.y + ry + 14}, wingL{c.x + 2, c.y + ry + 20};
        for (double a = -90; a <= 150; a += 6) bee.push_back(polar(wingR, 22, a));
        for (double a = 10; a <= 250; a += 6) bee.push_back(polar(wingL, 26, a));
        Region b{bee, {}, {}};
        for (double k : {-0.05, 0.45})
            b.lines.push_back(curve({{c.x + rx * k - 8, c.y + ry * 0.7}, {c.x + rx * k + 6, c.y}, {c.x + rx * k - 6, c.y - ry * 0.8}}));
        const Vec2 eye{c.x - rx * 0.56, c.y + ry * 0.18};
        b.lines.push_back(loop(circle(eye, 11)));
        b.marks.push_back(pupil(eye + Vec2{-2, -1}, 6.5, eye + Vec2{-4, 2}, 2));
        b.lines.push_back(curve({{c.x - rx * 0.8, c.y - ry * 0.3}, {c.x - rx * 0.62, c.y - ry * 0.45}, {c.x - rx * 0.44, c.y - ry * 0.3}}));
        for (double s : {0.0, 1.0}) {
            const double a = (122 + s * 16) * kPi / 180;
            const Vec2 base{c.x + rx * std::cos(a), c.y + ry * std::sin(a) - 2};
            const Vec2 tip = base + Vec2{-30 + s * 6, 30 - s * 4};
            b.lines.push_back(curve({base, base + Vec2{-6 + s * 4, 18}, tip}));
            b.marks.push_back(circle(tip, 6));
        }
        r[4] = placedAt(std::move(b), {375, 525});
    }
    // The smiling face at the heart of the bloom.
    {
        Region face{circle({372, 447}, 68), {}, {}};
        FaceStyle f;
        f.eyeApart = 0.34, f.eyeR = 0.2, f.smileW = 0.32, f.smileDown = 0.36;
        drawFace(face, {372, 447}, 68, f);
        r[5] = placedAt(std::move(face), {372, 447});
    }
    PageArt art = filed({700, 690}, std::move(r), nullptr);
    // The bee's looping flight, in dashes.
    const Path trail = curve({{690, 560}, {640, 640}, {590, 650}, {570, 616}, {600, 600}, {616, 640}, {580, 674}, {520, 672}});
    for (std::size_t i = 0; i + 10 < trail.size(); i += 18) art.lines.push_back(Path(trail.begin() + long(i), trail.begin() + long(i + 10)));
    return art;
}

// The daddy puppet in his everyday clothes: shirt with a breast pocket and collar, bow tie, belt
// and trousers; short hair with a parting, a moustache.
PageArt folder2() {
    Build b;
    b.head = {350, 770};
    b.headR = 150;
    b.shoulderY = 612;
    b.shoulderHalf = 166;
    std::vector<Region> r;
    for (double s : {-1.0, 1.0}) r.push_back(shoe({b.legX(s) + s * 14, b.soleY + 36}, 160, 72, s));
    // Trousers, a leg each.
    for (double s : {-1.0, 1.0}) {
        const double x = b.legX(s);
        Region leg{roundRect({x, 250}, b.legHalf * 2 + 8, 330, 26), {}, {}};
        leg.lines.push_back(curve({{x + s * 10, 390}, {x + s * 14, 250}, {x + s * 10, 110}}));
        r.push_back(leg);
    }
    // The shirt, buttoned down the front.
    {
        const double t = b.shoulderY, w = b.shoulderHalf, h = b.hipHalf + 8;
        Region shirt{polygon({{b.cx - h, 360}, {b.cx + h, 360}, {b.cx + w, t - 40}, {b.cx + w - 40, t}, {b.cx - w + 40, t}, {b.cx - w, t - 40}}, 30),
                     {{{b.cx, 560}, {b.cx, 392}}},
                     {}};
        for (double y : {520.0, 460.0, 400.0}) shirt.marks.push_back(circle({b.cx + 14, y}, 7));
        r.push_back(shirt);
    }
    // The belt and its buckle.
    r.push_back({roundRect({b.cx, 384}, 2 * (b.hipHalf + 10), 40, 14), {}, {}});
    r.push_back({roundRect({b.cx, 384}, 58, 50, 10), {loop(roundRect({b.cx, 384}, 26, 22, 4))}, {}});
    // The breast pocket.
    r.push_back({polygon({{b.cx + 34, 530}, {b.cx + 96, 530}, {b.cx + 96, 474}, {b.cx + 65, 458}, {b.cx + 34, 474}}, 8),
                 {{{b.cx + 36, 512}, {b.cx + 94, 512}}},
                 {}});
    // The collar's two points.
    for (double s : {-1.0, 1.0})
        r.push_back({polygon({{b.cx + s * 6, b.shoulderY - 2}, {b.cx + s * 80, b.shoulderY + 2}, {b.cx + s * 46, b.shoulderY - 70}}, 8), {}, {}});
    // The bow tie: its wings and the knot.
    {
        const double y = b.shoulderY - 22;
        r.push_back({polygon({{b.cx - 62, y + 30}, {b.cx, y + 8}, {b.cx + 62, y + 30}, {b.cx + 62, y - 30}, {b.cx, y - 8}, {b.cx - 62, y - 30}}, 10),
                     {{{b.cx - 36, y + 10}, {b.cx - 44, y - 8}}, {{b.cx + 36, y + 10}, {b.cx + 44, y - 8}}},
                     {}});
        r.push_back({roundRect({b.cx, y}, 32, 40, 10), {}, {}});
    }
    // Hands, then the sleeves with their cuffs over the wrists.
    for (double s : {-1.0, 1.0}) {
        const Vec2 d = (b.wrist(s) - b.shoulder(s)) * (1 / (b.wrist(s) - b.shoulder(s)).length());
        r.push_back(hand(b.wrist(s), d, 46, s));
    }
    for (double s : {-1.0, 1.0}) r.push_back(sleeve(b.shoulder(s), b.wrist(s), 52, 42));
    // Ears, the face, the hair and the moustache.
    for (double s : {-1.0, 1.0}) {
        const Vec2 e{b.head.x + s * b.headR * 0.98, b.head.y - 6};
        r.push_back({circle(e, 34), {arc(e, 16, s < 0 ? 110 : -70, s < 0 ? 250 : 70)}, {}});
    }
    {
        Region face{circle(b.head, b.headR), {}, {}};
        FaceStyle f;
        f.brows = true, f.eyeUp = 0.06, f.smileDown = 0.42, f.smileW = 0.26;
        drawFace(face, b.head, b.headR, f);
        r.push_back(face);
    }
    {
        const Vec2 c = b.head;
        const double R = b.headR;
        std::vector<Vec2> p;
        for (double a = 196; a >= -16; a -= 12) p.push_back(polar(c, R * 1.1, a));
        p.push_back(polar(c, R * 0.94, -12));
        p.push_back({c.x + R * 0.7, c.y + R * 0.5});
        p.push_back({c.x + R * 0.2, c.y + R * 0.6});
        p.push_back({c.x - R * 0.3, c.y + R * 0.72});
        p.push_back({c.x - R * 0.62, c.y + R * 0.6});
        p.push_back(polar(c, R * 0.95, 192));
        Region hair{blob(p, 0.8), {curve({{c.x - R * 0.3, c.y + R * 0.74}, {c.x - R * 0.36, c.y + R * 0.92}, {c.x - R * 0.3, c.y + R * 1.06}})}, {}};
        r.push_back(hair);
    }
    {
        const Vec2 m{b.head.x, b.head.y - b.headR * 0.24};
        r.push_back({blob({{m.x, m.y + 10}, {m.x + 28, m.y + 14}, {m.x + 54, m.y - 4}, {m.x + 32, m.y - 12}, {m.x, m.y - 6},
                           {m.x - 32, m.y - 12}, {m.x - 54, m.y - 4}, {m.x - 28, m.y + 14}}),
                     {},
                     {}});
    }
    for (double s : {-1.0, 1.0}) r.push_back(cheek({b.head.x + s * b.headR * 0.66, b.head.y - b.headR * 0.2}, 22));
    return filed({700, 960}, std::move(r), nullptr);
}

}  // namespace coloring
