// The title screen's orchard as coloring pages: the apple tree and the hot-air balloon.
#include "scenes/layouts/coloring/pages.h"
#include "scenes/layouts/coloring/pages_hosts_orchard.h"

namespace coloring {

namespace {

using namespace sketch;

// An apple: round, dipped at its stem and a little underneath, with its stem and a shine as lines,
// tilted clockwise by `tilt` degrees.
Region apple(Vec2 c, double r, double tilt = 0) {
    const std::vector<Vec2> right = {{0, 0.7},      {0.42, 0.96},  {0.88, 0.72}, {1.0, 0.1},
                                     {0.84, -0.56}, {0.44, -0.93}, {0, -0.86}};
    std::vector<Vec2> through;
    for (std::size_t i = 0; i < right.size(); ++i) through.push_back(c + right[i] * r);
    for (std::size_t i = right.size() - 2; i >= 1; --i) through.push_back(c + Vec2{-right[i].x, right[i].y} * r);
    Region out = area(turned(blob(through), c, tilt));
    out.lines.push_back(
        turned(curve({c + Vec2{0, 0.66} * r, c + Vec2{0.04, 0.98} * r, c + Vec2{0.2, 1.22} * r}), c, tilt));
    out.lines.push_back(
        turned(curve({c + Vec2{-0.66, 0.18} * r, c + Vec2{-0.6, 0.42} * r, c + Vec2{-0.42, 0.6} * r}), c, tilt));
    return out;
}

// A leaf mark on a crown or a bush: a short, shallow curve.
Path leafMark(Vec2 at) { return arc({at.x, at.y + 34}, 36, 232, 308); }

}  // namespace

// The apple tree full of apples on its meadow, a basket of picked apples and one fallen in the
// grass, under the sun and two clouds.
PageArt folder10() {
    PageArt art;
    art.size = {1000, 960};
    art.regions.push_back(
        grass(art.size.width, {{6, 150}, {250, 178}, {520, 152}, {780, 172}, {994, 142}}, 54, {90, 200, 560, 900}));
    art.regions.push_back(sun({104, 858}, 54));
    art.regions.push_back(area(cloud({340, 912}, 170, 80)));
    art.regions.push_back(area(cloud({862, 872}, 210, 100)));
    {
        Region trunk;
        trunk.shape =
            polygon({{368, 92}, {432, 130}, {446, 250}, {430, 420}, {570, 420}, {554, 250}, {568, 130}, {632, 92}}, 20);
        trunk.lines.push_back(loop(ellipse({500, 214}, 13, 20)));
        trunk.lines.push_back(curve({{474, 140}, {470, 176}}));
        trunk.lines.push_back(curve({{526, 262}, {530, 304}}));
        art.regions.push_back(trunk);
    }
    {
        Region crown;
        crown.shape = lobed({500, 598}, 372, 412, 16, 90, 0.66);
        for (const Vec2 m : {Vec2{250, 770}, Vec2{450, 610}, Vec2{640, 760}, Vec2{850, 590}, Vec2{150, 560},
                             Vec2{620, 450}, Vec2{390, 440}, Vec2{455, 800}})
            crown.lines.push_back(leafMark(m));
        art.regions.push_back(crown);
    }
    const Vec2 apples[] = {{350, 790}, {560, 800}, {730, 790}, {200, 670}, {420, 690}, {640, 660},
                           {806, 690}, {300, 550}, {520, 530}, {730, 550}, {230, 420}, {780, 420}};
    double tilt = -12;
    for (const Vec2& a : apples) {
        art.regions.push_back(apple(a, 46, tilt));
        tilt = tilt > 8 ? -12 : tilt + 8;
    }
    art.regions.push_back(apple({696, 176}, 38, -8));
    art.regions.push_back(apple({776, 172}, 38, 10));
    {
        Region basket;
        basket.shape = polygon({{636, 180}, {840, 180}, {812, 60}, {664, 60}}, 16);
        for (double y : {100.0, 140.0})
            basket.lines.push_back(curve({{646 - (y - 180) * 0.2, y}, {830 + (y - 180) * 0.2, y}}));
        for (double x : {700.0, 738.0, 776.0}) basket.lines.push_back(curve({{x + (x - 738) * 0.22, 178}, {x, 62}}));
        art.regions.push_back(basket);
    }
    art.regions.push_back(apple({262, 98}, 38, -34));
    return art;
}

// The hot-air balloon of the title screen: its striped envelope with the band round it, the mouth,
// the ropes and the wicker basket, high over the hills beside a cloud and a few birds.
PageArt folder11() {
    PageArt art;
    art.size = {1000, 1000};
    const double cx = 500, apex = 972, widest = 730, radius = 300, mouthY = 404, mouthHalf = 70;
    const double bandLow = 520, bandHigh = 572;
    auto halfWidth = [&](double y) {
        if (y >= widest) {
            const double t = std::min(1.0, (y - widest) / (apex - widest));
            return radius * std::sqrt(std::max(0.0, 1 - t * t));
        }
        return mouthHalf + (radius - mouthHalf) * std::sin(kPi / 2 * (y - mouthY) / (widest - mouthY));
    };
    // The region between two gore lines (-1: the left edge, 1: the right edge) from y0 up to y1.
    auto gore = [&](double u0, double u1, double y0, double y1) {
        Path left, right;
        const int steps = 60;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            // Closer together near the apex, where the envelope turns fastest.
            const double y = y0 + (y1 - y0) * std::sin(kPi / 2 * t);
            left.push_back({cx + u0 * halfWidth(y), y});
            right.push_back({cx + u1 * halfWidth(y), y});
        }
        if (y1 >= apex) left.pop_back();
        return joined({reversed(left), right});
    };
    {
        Region hills = grass(art.size.width, {{6, 150}, {190, 206}, {420, 140}, {650, 186}, {850, 126}, {994, 170}}, 50,
                             {120, 300, 720, 890});
        // Birds far off.
        for (const Vec2 b : {Vec2{130, 800}, Vec2{196, 840}, Vec2{850, 420}, Vec2{900, 460}})
            hills.lines.push_back(curve(
                {{b.x - 22, b.y + 10}, {b.x - 10, b.y + 12}, {b.x, b.y}, {b.x + 10, b.y + 12}, {b.x + 22, b.y + 10}}));
        art.regions.push_back(hills);
    }
    art.regions.push_back(area(cloud({170, 560}, 240, 114)));
    double edges[8];
    // The gores look rounder toward the edges, yet not so thin that they cannot be filled.
    for (int i = 0; i <= 7; ++i) edges[i] = 0.5 * std::sin(kPi * (-0.5 + i / 7.0)) + 0.5 * (-1 + 2 * i / 7.0);
    for (int k = 0; k < 7; ++k) art.regions.push_back(area(gore(edges[k], edges[k + 1], bandLow + 20, apex)));
    const double lower[6] = {-1, edges[2], edges[3], edges[4], edges[5], 1};
    for (int k = 0; k < 5; ++k) art.regions.push_back(area(gore(lower[k], lower[k + 1], mouthY - 8, bandHigh - 20)));
    {
        Region band;
        Path top, bottom;
        for (int i = 0; i <= 20; ++i) {
            const double u = -1 + 2.0 * i / 20;
            const double sag = 14 * (1 - u * u);
            bottom.push_back({cx + u * halfWidth(bandLow), bandLow - sag});
            top.push_back({cx + u * halfWidth(bandHigh), bandHigh - sag});
        }
        band.shape = polygon(joined({bottom, reversed(top)}), 6);
        for (int i = 0; i < 6; ++i) {
            const double u = -0.78 + 1.56 * i / 5;
            const double y = (bandLow + bandHigh) / 2 - 14 * (1 - u * u);
            band.lines.push_back(loop(circle({cx + u * halfWidth(y) * 0.98, y}, 8)));
        }
        art.regions.push_back(band);
    }
    art.regions.push_back(area(roundRect({cx, mouthY - 22}, 2 * mouthHalf + 20, 46, 12)));
    {
        Region basket;
        basket.shape = polygon({{cx - 100, 300}, {cx + 100, 300}, {cx + 80, 150}, {cx - 80, 150}}, 16);
        for (double y : {200.0, 248.0})
            basket.lines.push_back(curve({{cx - 80 - (y - 150) * 0.13, y}, {cx + 80 + (y - 150) * 0.13, y}}));
        for (double x : {-40.0, 0.0, 40.0}) basket.lines.push_back(curve({{cx + x * 1.2, 296}, {cx + x, 154}}));
        for (double x : {-64.0, -22.0, 22.0, 64.0})
            basket.lines.push_back(curve({{cx + x * (mouthHalf + 4) / 64, mouthY - 46}, {cx + x * 1.5, 314}}));
        art.regions.push_back(basket);
    }
    art.regions.push_back(area(roundRect({cx, 306}, 236, 38, 14)));
    return art;
}

}  // namespace coloring
