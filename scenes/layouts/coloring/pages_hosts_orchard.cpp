// The hosts as coloring pages: the brother and the sister waving to each other across the two
// halves of the first spread. The two figures share one way of drawing a face, a hand, an arm and
// a sock.
#include "scenes/layouts/coloring/pages_hosts_orchard.h"

#include "scenes/layouts/coloring/pages.h"

namespace coloring {

namespace {

using namespace sketch;

// The point `by` beyond `to` on the line from `from`: a limb's end reaching into the hand over it.
Vec2 into(Vec2 from, Vec2 to, double by) { return to + unit(to - from) * by; }

// A closed outline symmetric about x = `axis`, from its left half: points from the axis at the top
// round the left side down to the axis at the bottom.
Path symmetric(const Path& half, double axis) {
    Path out = half;
    const Path right = mirrored(half, axis);
    for (std::size_t i = 1; i + 1 < right.size(); ++i) out.push_back(right[i]);
    return out;
}

// A shape moved so that its box is centred on `at`.
Path centredOn(const Path& p, Vec2 at) {
    double x0 = p[0].x, x1 = x0, y0 = p[0].y, y1 = y0;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return moved(p, at - Vec2{(x0 + x1) / 2, (y0 + y1) / 2});
}

// A band of even width along a line of joints (an arm, a leg, a stem): round on the outside of
// each bend, its ends rounded too.
Path limb(const std::vector<Vec2>& spine, double halfWidth, double radius) {
    const int n = int(spine.size());
    Path left, right;
    for (int i = 0; i < n; ++i) {
        const Vec2 in = unit(spine[std::max(i, 1)] - spine[std::max(i, 1) - 1]);
        const Vec2 out = unit(spine[std::min(i + 1, n - 1)] - spine[std::min(i + 1, n - 1) - 1]);
        const double turn = in.x * out.y - in.y * out.x;  // > 0: bending to the left
        const Vec2 side = unit(leftOf(in) + leftOf(out));
        const double cosHalf = side.x * leftOf(out).x + side.y * leftOf(out).y;
        const Vec2 inner = spine[i] + side * (halfWidth / std::max(cosHalf, 0.35)) * (turn > 0 ? 1 : -1);
        if (std::abs(turn) < 0.05) {
            left.push_back(spine[i] + side * halfWidth);
            right.push_back(spine[i] - side * halfWidth);
            continue;
        }
        // The outer side goes round the joint.
        const double from = std::atan2(in.y, in.x) + (turn > 0 ? -kPi / 2 : kPi / 2);
        const double sweep = std::atan2(turn, in.x * out.x + in.y * out.y);
        Path round;
        for (int k = 0; k <= 8; ++k) {
            const double a = from + sweep * k / 8;
            round.push_back(spine[i] + Vec2{std::cos(a), std::sin(a)} * halfWidth);
        }
        if (turn > 0) {
            left.push_back(inner);
            right.insert(right.end(), round.begin(), round.end());
        } else {
            right.push_back(inner);
            left.insert(left.end(), round.begin(), round.end());
        }
    }
    return polygon(joined({right, reversed(left)}), radius);
}

// A five-pointed star with rounded points.
Path star(Vec2 c, double outer, double inner) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 10; ++i) {
        const double a = 90 + 36 * i;
        corners.push_back(onEllipse(c, i % 2 ? inner : outer, i % 2 ? inner : outer, a));
    }
    return polygon(corners, outer * 0.12);
}

// A heart standing on its point, `r` about half its width.
Path heart(Vec2 c, double r) {
    return blob({{c.x, c.y + r * 0.45},
                 {c.x + r * 0.5, c.y + r * 0.95},
                 {c.x + r * 0.98, c.y + r * 0.55},
                 {c.x + r * 0.72, c.y - r * 0.2},
                 {c.x, c.y - r * 0.95},
                 {c.x - r * 0.72, c.y - r * 0.2},
                 {c.x - r * 0.98, c.y + r * 0.55},
                 {c.x - r * 0.5, c.y + r * 0.95}},
                0.9);
}

// A face: its chin and cheeks on the ellipse about `c`, its top along the fringe (points from the
// ellipse's right side across to its left, relative to `c`), two big eyes, rosy cheeks, a small
// nose and a smile.
Region face(Vec2 c, double rx, double ry, const std::vector<Vec2>& fringe, double fringeFrom) {
    Path top;
    for (const Vec2& f : fringe) top.push_back(c + f);
    Region r;
    r.shape = polygon(joined({ellipseArc(c, rx, ry, 180 - fringeFrom, 360 + fringeFrom), curve(top, 0.8)}), 3);
    const double eyeX = rx * 0.37, eyeY = ry * 0.02;
    for (double s : {-1.0, 1.0}) {
        r.marks.push_back(eye({c.x + s * eyeX, c.y + eyeY}, rx * 0.15, ry * 0.21));
        r.lines.push_back(loop(circle({c.x + s * rx * 0.62, c.y - ry * 0.36}, rx * 0.13)));
    }
    r.lines.push_back(
        curve({{c.x - rx * 0.07, c.y - ry * 0.2}, {c.x, c.y - ry * 0.25}, {c.x + rx * 0.07, c.y - ry * 0.2}}));
    r.lines.push_back(
        curve({{c.x - rx * 0.3, c.y - ry * 0.42}, {c.x, c.y - ry * 0.62}, {c.x + rx * 0.3, c.y - ry * 0.42}}));
    return r;
}

// An ear on the side of the head, its inner curl as a line.
Region ear(Vec2 c, double rx, double ry, double side) {
    Region r;
    r.shape = ellipse(c, rx, ry);
    r.lines.push_back(curve({{c.x + side * rx * 0.05, c.y + ry * 0.45},
                             {c.x + side * rx * 0.45, c.y + ry * 0.05},
                             {c.x + side * rx * 0.1, c.y - ry * 0.4}}));
    return r;
}

// An open hand waving from its wrist: a round palm, four fingers fanned out above it and the thumb
// out to the left, built with the fingers up and then turned clockwise by `degrees`; `s` is about
// half the palm's width. Mirrored, the thumb is on the right.
Path wavingHand(Vec2 wrist, double degrees, double s, bool thumbRight) {
    struct Finger {
        double at, degrees, length, half;  // `at`: where on the palm's rim, degrees from straight up
    };
    const Finger fingers[5] = {
        {44, 44, 0.62, 0.25},    // little finger
        {16, 16, 0.84, 0.26},    // ring finger
        {-12, -12, 0.9, 0.26},   // middle finger
        {-40, -38, 0.82, 0.26},  // index finger
        {-90, -68, 0.7, 0.27},   // thumb
    };
    const Vec2 palm{0, 0.9};
    Path pts = {{0.62, -0.02}, {0.98, 0.55}};
    for (const Finger& f : fingers) {
        const Vec2 base = palm + Vec2{std::sin(rad(f.at)), std::cos(rad(f.at))} * 0.78;
        const Vec2 d{std::sin(rad(f.degrees)), std::cos(rad(f.degrees))};
        const Vec2 n{d.y, -d.x};
        pts.push_back(base + n * f.half);
        pts.push_back(base + n * f.half + d * f.length);
        pts.push_back(base - n * f.half + d * f.length);
        pts.push_back(base - n * f.half);
    }
    pts.push_back({-0.98, 0.4});
    pts.push_back({-0.62, -0.02});
    Path hand = polygon(pts, 0.2);
    if (thumbRight) hand = mirrored(hand, 0);
    for (Vec2& p : hand) p = wrist + p * s;
    return turned(hand, wrist, degrees);
}

// A hand resting on the hip, seen from the back: a round mitten with its thumb up and the fingers'
// lines toward the body (+x unless mirrored), `s` about half its height, centred on `at`.
Region hipHand(Vec2 at, double s, bool toLeft) {
    Path shape = blob({{-0.95, 0.45},
                       {-0.35, 0.72},
                       {0.05, 0.95},
                       {0.38, 0.98},
                       {0.5, 0.75},
                       {0.86, 0.5},
                       {1.0, -0.05},
                       {0.8, -0.72},
                       {0.2, -0.95},
                       {-0.55, -0.78},
                       {-1.0, -0.3}},
                      0.9);
    std::vector<Path> lines = {curve({{0.28, 0.62}, {0.55, 0.36}, {0.66, 0.1}}),
                               curve({{0.5, -0.2}, {0.68, -0.34}, {0.8, -0.3}}),
                               curve({{0.3, -0.55}, {0.5, -0.66}, {0.62, -0.66}})};
    auto place = [&](Path p) {
        if (toLeft) p = mirrored(p, 0);
        for (Vec2& q : p) q = q * s;
        return p;
    };
    Region r;
    r.shape = place(shape);
    const Path box = r.shape;
    r.shape = centredOn(box, at);
    const Vec2 by = r.shape[0] - box[0];
    for (Path& l : lines) r.lines.push_back(moved(place(l), by));
    return r;
}

// A sock with its ribbed top as a line.
Region sock(Vec2 c, double w, double h) {
    Region r;
    r.shape = roundRect(c, w, h, 10);
    r.lines.push_back(curve({{c.x - w / 2 + 4, c.y + h / 2 - 14}, {c.x + w / 2 - 4, c.y + h / 2 - 14}}));
    return r;
}

constexpr double kSpreadHeight = 1000;  // of both halves

}  // namespace

// The brother on the left half of the spread: spiky hair, a T-shirt with a star, shorts and
// sneakers, one hand on his hip and the other waving across to his sister; the sun, a cloud and a
// flower beside him.
PageArt folder8() {
    PageArt art;
    art.size = {464, kSpreadHeight};
    const double cx = 178;       // the middle of his body
    const Vec2 head{cx, 753.5};  // the middle of his face's ellipse
    const double rx = 104, ry = 98;
    const double shoulders = 624;  // the top of his shoulders
    const double hem = 414;        // of the T-shirt

    // His arms, as one shape that runs from the hand on his hip up the arm, across the shoulders
    // under the T-shirt and up the waving arm.
    const Vec2 hipWrist{cx - 86, 468}, hipElbow{52, 532}, leftShoulder{cx - 74, shoulders - 22};
    const Vec2 rightShoulder{cx + 74, shoulders - 22}, waveElbow{cx + 152, shoulders + 16}, waveWrist{cx + 186, 774};
    art.regions.push_back(area(limb({into(hipElbow, hipWrist, 16), hipElbow, leftShoulder, rightShoulder, waveElbow,
                                     into(waveElbow, waveWrist, 22)},
                                    21, 16)));
    art.regions.push_back(ground(art.size.width, 66, {36, 300, 430}));
    art.regions.push_back(sun({72, 926}, 42));
    art.regions.push_back(area(cloud({376, 946}, 140, 70)));
    flower(art.regions, {384, 44}, 356, 54, 6);

    // Spiky hair, round the top of the head down to the ears.
    {
        std::vector<Vec2> pts = {{cx - 110, head.y - 18}, {cx - 114, head.y + 34}};
        const double tips[] = {158, 132, 106, 80, 54, 28};
        const double reach[] = {1.3, 1.42, 1.5, 1.48, 1.4, 1.28};
        for (int i = 0; i < 6; ++i) {
            if (i > 0) pts.push_back(onEllipse(head, rx * 1.12, ry * 1.12, tips[i] + 13));
            pts.push_back(onEllipse(head, rx * reach[i], ry * reach[i], tips[i] - 4));
        }
        pts.push_back({cx + 114, head.y + 34});
        pts.push_back({cx + 110, head.y - 18});
        pts.push_back({cx, head.y - 30});
        Region hair;
        hair.shape = polygon(pts, 9);
        art.regions.push_back(hair);
    }
    for (double s : {-1.0, 1.0}) art.regions.push_back(ear({cx + s * (rx + 2), head.y - 6}, 20, 28, s));
    art.regions.push_back(area(roundRect({cx, shoulders + 6}, 46, 80, 12)));

    // Legs, socks and sneakers.
    for (double s : {-1.0, 1.0}) art.regions.push_back(area(roundRect({cx + s * 40, 220}, 42, 230, 14)));
    for (double s : {-1.0, 1.0}) art.regions.push_back(sock({cx + s * 40, 118}, 50, 46));
    for (double s : {-1.0, 1.0}) {
        const double x = cx + s * 40;
        Region shoe;
        shoe.shape = polygon({{x - s * 26, 104},
                              {x + s * 12, 104},
                              {x + s * 36, 88},
                              {x + s * 66, 74},
                              {x + s * 72, 42},
                              {x - s * 30, 40}},
                             16);
        shoe.lines.push_back(curve({{x + s * 12, 96}, {x + s * 4, 84}}));
        shoe.lines.push_back(curve({{x + s * 26, 88}, {x + s * 18, 76}}));
        art.regions.push_back(shoe);
    }
    for (double s : {-1.0, 1.0}) {
        const double x = cx + s * 40;
        art.regions.push_back(
            area(polygon({{x - s * 34, 52}, {x + s * 74, 52}, {x + s * 76, 34}, {x - s * 34, 34}}, 9)));
    }

    // Shorts with their pockets' stitches, and the T-shirt over them.
    {
        Region shorts;
        shorts.shape = polygon(
            {{cx - 80, 446}, {cx + 80, 446}, {cx + 90, 300}, {cx + 4, 296}, {cx, 338}, {cx - 4, 296}, {cx - 90, 300}},
            10);
        for (double s : {-1.0, 1.0})
            shorts.lines.push_back(curve({{cx + s * 40, 412}, {cx + s * 58, 388}, {cx + s * 78, 384}}));
        shorts.lines.push_back(curve({{cx, 412}, {cx, 350}}));
        art.regions.push_back(shorts);
    }
    const Path neckline = curve({{cx - 34, shoulders + 2}, {cx, shoulders - 22}, {cx + 34, shoulders + 2}});
    {
        Region shirt;
        shirt.shape = polygon(joined({Path{{cx - 86, shoulders - 4}}, neckline,
                                      Path{{cx + 86, shoulders - 4}, {cx + 84, hem}, {cx - 84, hem}}}),
                              14);
        art.regions.push_back(shirt);
    }
    {
        Region collar;
        collar.shape =
            polygon(joined({curve({{cx - 42, shoulders + 4}, {cx, shoulders - 34}, {cx + 42, shoulders + 4}}),
                            curve({{cx + 28, shoulders + 6}, {cx, shoulders - 18}, {cx - 28, shoulders + 6}})}),
                    4);
        art.regions.push_back(collar);
    }
    // The sleeves: round the top of each arm, the waving one turned up with it.
    auto sleeve = [&](Vec2 shoulder, Vec2 toward, double length, double h0, double h1) {
        const Vec2 d = unit(toward - shoulder), n = leftOf(d);
        return area(polygon({shoulder + n * h0 - d * 12, shoulder - n * h0 - d * 12, shoulder + d * length - n * h1,
                             shoulder + d * length + n * h1},
                            18));
    };
    art.regions.push_back(sleeve(leftShoulder + Vec2{-4, 4}, hipElbow, 64, 34, 36));
    art.regions.push_back(sleeve(rightShoulder + Vec2{4, 4}, waveElbow, 68, 34, 36));
    {
        Region badge;
        badge.shape = star({cx, shoulders - 112}, 48, 22);
        art.regions.push_back(badge);
    }
    art.regions.push_back(hipHand({cx - 92, 452}, 28, false));
    art.regions.push_back(area(wavingHand(waveWrist, 10, 36, false)));

    // His face last, over the hair, ears and neck.
    art.regions.push_back(face(head, rx, ry,
                               {{rx * 0.87, ry * 0.5},
                                {rx * 0.7, ry * 0.8},
                                {rx * 0.5, ry * 0.5},
                                {rx * 0.28, ry * 0.84},
                                {rx * 0.08, ry * 0.48},
                                {-rx * 0.16, ry * 0.84},
                                {-rx * 0.36, ry * 0.5},
                                {-rx * 0.56, ry * 0.8},
                                {-rx * 0.72, ry * 0.54},
                                {-rx * 0.87, ry * 0.5}},
                               30));
    return art;
}

// The sister on the right half of the spread: pigtails with bows, a dress with puffed sleeves, a
// heart and a dotted skirt, one hand on her hip and the other waving across to her brother; a
// flower and a butterfly beside her.
PageArt folder6() {
    PageArt art;
    art.size = {460, kSpreadHeight};
    const double cx = 284;
    const Vec2 head{cx, 741};
    const double rx = 100, ry = 93;
    const double shoulders = 620;
    const double hemY = 354;

    // The dress, narrow at the waist and flaring to its hem, with dots on the skirt; its shoulders
    // go up under the puffed sleeves.
    const Path skirtHem = curve({{cx - 140, hemY + 8}, {cx - 70, hemY - 2}, {cx, hemY - 4}});
    {
        Region dress;
        Path half = joined({Path{{cx, shoulders - 26}}, curve({{cx - 22, shoulders - 20}, {cx - 36, shoulders + 2}}),
                            Path{{cx - 72, shoulders + 26},
                                 {cx - 98, shoulders + 4},
                                 {cx - 72, shoulders - 50},
                                 {cx - 62, 534},
                                 {cx - 76, 494}},
                            skirtHem});
        dress.shape = polygon(symmetric(half, cx), 10);
        dress.lines.push_back(curve({{cx - 60, 526}, {cx, 520}, {cx + 60, 526}}));
        const Vec2 dots[] = {{-92, 404}, {-30, 408}, {32, 408}, {94, 404}, {-60, 460}, {2, 462}, {62, 460}, {-28, 506}};
        for (const Vec2& d : dots) dress.lines.push_back(loop(circle({cx + d.x, d.y}, 12)));
        art.regions.push_back(dress);
    }
    art.regions.push_back(ground(art.size.width, 66, {40, 150, 420}));
    flower(art.regions, {88, 44}, 320, 50, 5);
    {
        const Vec2 c{392, 922};
        Region wings;
        wings.shape = joined({blob({{c.x, c.y},
                                    {c.x - 20, c.y + 44},
                                    {c.x - 56, c.y + 40},
                                    {c.x - 50, c.y + 6},
                                    {c.x - 48, c.y - 28},
                                    {c.x - 20, c.y - 34}}),
                              blob({{c.x, c.y},
                                    {c.x + 20, c.y - 34},
                                    {c.x + 48, c.y - 28},
                                    {c.x + 50, c.y + 6},
                                    {c.x + 56, c.y + 40},
                                    {c.x + 20, c.y + 44}})});
        for (double s : {-1.0, 1.0}) wings.lines.push_back(loop(circle({c.x + s * 30, c.y + 18}, 9)));
        art.regions.push_back(wings);
        Region body;
        body.shape = ellipse(c, 9, 36);
        for (double s : {-1.0, 1.0})
            body.lines.push_back(curve({{c.x + s * 3, c.y + 34}, {c.x + s * 10, c.y + 52}, {c.x + s * 20, c.y + 56}}));
        art.regions.push_back(body);
    }
    // Pigtails hanging from high on each side of her head, the hair over them, the bows at their ties.
    for (double s : {-1.0, 1.0}) {
        const Vec2 t{cx + s * 90, head.y + 64};
        art.regions.push_back(area(blob({{t.x - s * 6, t.y + 12},
                                         {t.x + s * 38, t.y + 16},
                                         {t.x + s * 66, t.y - 16},
                                         {t.x + s * 74, t.y - 76},
                                         {t.x + s * 62, t.y - 136},
                                         {t.x + s * 46, t.y - 176},
                                         {t.x + s * 34, t.y - 122},
                                         {t.x + s * 14, t.y - 62},
                                         {t.x - s * 6, t.y - 22}})));
    }
    {
        Region hair;
        hair.shape = joined({ellipseArc(head, rx * 1.1, ry * 1.16, 200, -20, 4), Path{{cx, head.y - 20}}});
        hair.lines.push_back(
            curve({{cx - 40, head.y + ry * 0.98}, {cx - 12, head.y + ry * 1.06}, {cx + 18, head.y + ry * 1.05}}));
        art.regions.push_back(hair);
    }
    for (double s : {-1.0, 1.0}) {
        const Vec2 k{cx + s * 94, head.y + 68};
        Region bow;
        bow.shape = polygon({k,
                             {k.x + s * 16, k.y + 30},
                             {k.x + s * 40, k.y + 24},
                             {k.x + s * 32, k.y},
                             {k.x + s * 40, k.y - 24},
                             {k.x + s * 16, k.y - 30},
                             k,
                             {k.x - s * 16, k.y - 30},
                             {k.x - s * 40, k.y - 24},
                             {k.x - s * 32, k.y},
                             {k.x - s * 40, k.y + 24},
                             {k.x - s * 16, k.y + 30}},
                            9);
        bow.lines.push_back(loop(roundRect(k, 24, 32, 9)));
        art.regions.push_back(bow);
    }
    for (double s : {-1.0, 1.0}) art.regions.push_back(ear({cx + s * (rx - 3), head.y - 10}, 18, 25, s));
    art.regions.push_back(area(roundRect({cx, shoulders + 8}, 42, 70, 12)));

    // The arms: the waving one up toward her brother, the other bent to her hip.
    const Vec2 waveShoulder{cx - 80, shoulders - 12}, waveElbow{cx - 152, shoulders + 30}, waveWrist{cx - 182, 790};
    const Vec2 hipShoulder{cx + 80, shoulders - 12}, hipElbow{cx + 134, 530}, hipWrist{cx + 62, 546};
    art.regions.push_back(area(limb({waveShoulder, waveElbow, into(waveElbow, waveWrist, 22)}, 19, 14)));
    art.regions.push_back(area(limb({hipShoulder, hipElbow, into(hipElbow, hipWrist, 14)}, 19, 14)));

    // Legs, socks and shoes with a strap.
    for (double s : {-1.0, 1.0}) art.regions.push_back(area(roundRect({cx + s * 38, 236}, 40, 240, 14)));
    for (double s : {-1.0, 1.0}) art.regions.push_back(sock({cx + s * 38, 142}, 46, 110));
    for (double s : {-1.0, 1.0}) {
        const double x = cx + s * 38;
        Region shoe;
        shoe.shape =
            polygon({{x - s * 24, 96}, {x + s * 22, 96}, {x + s * 60, 74}, {x + s * 64, 44}, {x - s * 28, 40}}, 18);
        shoe.lines.push_back(curve({{x - s * 22, 82}, {x + s * 4, 78}, {x + s * 26, 88}}));
        shoe.marks.push_back(circle({x + s * 30, 86}, 6));
        art.regions.push_back(shoe);
    }
    {
        Region band;
        const Path upper = curve({{cx - 134, hemY + 34}, {cx - 70, hemY + 24}, {cx, hemY + 22}});
        band.shape = polygon(symmetric(joined({reversed(upper), skirtHem}), cx), 6);
        art.regions.push_back(band);
    }
    {
        Region collar;
        collar.shape =
            polygon(joined({curve({{cx - 44, shoulders + 2}, {cx, shoulders - 28}, {cx + 44, shoulders + 2}}),
                            curve({{cx + 28, shoulders + 4}, {cx, shoulders - 14}, {cx - 28, shoulders + 4}})}),
                    4);
        art.regions.push_back(collar);
    }
    art.regions.push_back(area(heart({cx, 556}, 21)));
    for (const auto& [shoulder, toward] : {std::pair{waveShoulder, waveElbow}, std::pair{hipShoulder, hipElbow}}) {
        const Vec2 d = unit(toward - shoulder);
        const Vec2 c = shoulder + d * 16, n = leftOf(d);
        Region puff = area(ellipse(c, 40, 32, -std::atan2(d.y, d.x) * 180 / kPi));
        for (double k : {-1.0, 1.0})
            puff.lines.push_back(
                curve({c + d * 36 + n * (k * 14), c + d * 24 + n * (k * 10), c + d * 14 + n * (k * 10)}));
        art.regions.push_back(puff);
    }
    art.regions.push_back(area(wavingHand(waveWrist, -10, 34, true)));
    art.regions.push_back(face(head, rx, ry,
                               {{rx * 0.9, ry * 0.46},
                                {rx * 0.72, ry * 0.66},
                                {rx * 0.44, ry * 0.6},
                                {rx * 0.2, ry * 0.76},
                                {-rx * 0.04, ry * 0.62},
                                {-rx * 0.28, ry * 0.76},
                                {-rx * 0.52, ry * 0.6},
                                {-rx * 0.76, ry * 0.68},
                                {-rx * 0.9, ry * 0.46}},
                               28));
    art.regions.push_back(hipHand({331, 543}, 27, true));
    return art;
}

}  // namespace coloring
