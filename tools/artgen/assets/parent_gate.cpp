// The parent gate: the grown-up's multiplication question that stands before the store page, and
// the dark backdrop it shares with the exit dialog.
//
// Everything is centred on the padlock, placed as the menu's rows say. The game writes the question
// (menu::kQuestion) at its place in the padlock picture and the typed answer (menu::kAnswer) at its
// place in the answer box, so the padlock's size decides where the question lands on screen: 550
// wide puts it on the centre line, and its height puts it between the title banner and the answer
// box. The body of the lock holds the answer box and the keypad (menu::kGateKeypad); the shackle
// rises above.
#include <cmath>
#include <string>

#include "draw/paint.h"
#include "draw/spot.h"
#include "draw/text.h"
#include "draw/ui_kit.h"
#include "framework/registry.h"
#include "scenes/layouts/MenuLayout.h"

using namespace artgen;
using namespace artgen::ui;

namespace {

constexpr int kScreenW = 2048, kScreenH = 1536;
constexpr Vec kPadlockAt = vec(menu::kGatePadlock.position);
constexpr Vec kTitleAt = vec(menu::kGateTitle.position);
constexpr Vec kAnswerBoxAt = vec(menu::kGateAnswerBox.position);
constexpr Vec kQuestionInPadlock = vec(menu::kQuestion.position);

constexpr int kTitleW = 680, kTitleH = 112;
constexpr double kBannerH = 80;  // the title's band; its ends fold back below it
constexpr int kAnswerW = 238, kAnswerH = 70;
constexpr int kKeySize = 112;    // the keypad's keys, about 125 apart, leave clear gaps
constexpr int kBackSize = 150;

// The question's letters (at its font size) stand about 4 points above the label's centre, as the
// font's ascent is larger than its descent.
constexpr double kQuestionInkRise = 3.5;
constexpr double kPadlockW = 550;
// The height that puts the middle of the question's letters halfway between the banner's lower
// edge and the answer box's top.
constexpr double padlockHeight() {
    const double bannerBottom = kTitleAt.y - kBannerH / 2;
    const double boxTop = kAnswerBoxAt.y + kAnswerH / 2.0;
    const double questionOnScreen = (bannerBottom + boxTop) / 2;
    return 2 * (kPadlockAt.y + kQuestionInPadlock.y + kQuestionInkRise - questionOnScreen);
}
constexpr int kPadlockH = int(padlockHeight() + 0.5);

// Screen point to padlock picture point.
constexpr Vec inPadlock(Vec screen) {
    return {screen.x - kPadlockAt.x + kPadlockW / 2, screen.y - kPadlockAt.y + kPadlockH / 2.0};
}

constexpr Colour kNight = Colour::hex(0x0d1232);
constexpr Colour kBrass = Colour::hex(0xffc83d);
constexpr Colour kSteel = Colour::hex(0xc9cbe6);
constexpr Colour kPlate = Colour::hex(0xfff6e2);
constexpr Colour kBanner = palette::purple;
constexpr Colour kDigitKey = palette::blue;
constexpr Colour kClearKey = palette::orange;
constexpr Colour kEnterKey = palette::green;
constexpr Colour kBackButton = palette::blue;

// A plain deep navy: the game lays it over the menu at the gate's and the exit dialog's opacity.
void backdrop(Canvas& c) { fill(c, roundRect(0, 0, c.width(), c.height(), 0), kNight); }

void padlock(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Ink ink{palette::ink, 7};
    const double bodyTop = inPadlock({0, kTitleAt.y + kBannerH / 2 + 34}).y;

    // The shackle: a thick steel arch whose legs go down into the body.
    const double outer = 168, bar = 58, cx = w / 2;
    const double cy = h - 8 - outer;
    std::vector<Vec> arch;
    const int n = 24;
    arch.push_back({cx - outer, bodyTop - 40});
    for (int i = 0; i <= n; ++i) {
        const double a = M_PI - M_PI * i / n;
        arch.push_back({cx + std::cos(a) * outer, cy + std::sin(a) * outer});
    }
    arch.push_back({cx + outer, bodyTop - 40});
    arch.push_back({cx + outer - bar, bodyTop - 40});
    for (int i = 0; i <= n; ++i) {
        const double a = M_PI * i / n;
        arch.push_back({cx + std::cos(a) * (outer - bar), cy + std::sin(a) * (outer - bar)});
    }
    arch.push_back({cx - outer + bar, bodyTop - 40});
    const Shape shackle = [arch](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, arch[0].x, arch[0].y);
        for (const Vec& p : arch) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
    };
    toon(c, shackle, Toon(kSteel).shadow(0.3).noGlint().outline(ink).with([&](Canvas& k) {
        // A bright streak along the arch.
        std::vector<Vec> streak;
        for (int i = 3; i <= 10; ++i) {
            const double a = M_PI - M_PI * i / n;
            streak.push_back({cx + std::cos(a) * (outer - bar * 0.35), cy + std::sin(a) * (outer - bar * 0.35)});
        }
        stroke(k, curve(streak), Colour{1, 1, 1, 0.8}, 10);
    }));

    // The body: a tall rounded brass block with a bevelled rim.
    const Shape body = roundRect(8, 8, w - 16, bodyTop - 8, 78);
    toon(c, body, Toon(kBrass).shadow(0.06).noGlint().outline(ink).with([&](Canvas& k) {
        outline(k, roundRect(30, 30, w - 60, bodyTop - 52, 58), {Colour::hex(0xe8a52a, 0.9), 6});
        fill(k, ellipse({w * 0.22, bodyTop - 44}, 70, 16, 0), Colour{1, 1, 1, 0.35});
    }));
    // Rivets in the lower corners.
    for (double x : {46.0, w - 46}) {
        toon(c, circle({x, 46}, 11), Toon(Colour::hex(0xf2b233)).shadow(0.2).outline({palette::ink, 4}));
    }

    // The calm cream plate behind the question and the answer box.
    const Vec q = kQuestionInPadlock;
    const Vec box = inPadlock(kAnswerBoxAt);
    const double plateBottom = box.y - kAnswerH / 2.0 - 22;
    const double plateTop = inPadlock({0, kTitleAt.y}).y;  // its top edge hides under the banner
    const Shape plate = roundRect(q.x - 205, plateBottom, 410, plateTop - plateBottom, 36);
    toon(c, plate, Toon(kPlate).shadow(0).noGlint().outline({palette::ink, 6}).with([&](Canvas& k) {
        // Set into the brass: a soft shade under its upper edge.
        fill(k, roundRect(q.x - 215, plateTop - 14, 430, 30, 0), Colour::hex(0xe9d9bd, 0.8));
    }));
}

void title(Canvas& c) {
    const double w = c.width(), h = c.height();
    const double bandW = w - 120, bandY = (h - kBannerH) / 2 + 8;
    const Ink ink{palette::ink, 6};
    // The banner's ends: notched tails set back and lower, then the folds that join them.
    for (double side : {-1.0, 1.0}) {
        auto x = [&](double fromCentre) { return w / 2 + side * fromCentre; };
        const Shape tail = roundedPolygon({{x(bandW / 2 - 30), bandY - 16}, {x(w / 2 - 6), bandY - 16},
                                           {x(w / 2 - 30), bandY + kBannerH / 2 - 16},
                                           {x(w / 2 - 6), bandY + kBannerH - 16},
                                           {x(bandW / 2 - 30), bandY + kBannerH - 16}},
                                          6);
        toon(c, tail, Toon(shadowOf(kBanner, 0.8)).shadow(0).noGlint().outline(ink));
        const Shape fold = roundedPolygon({{x(bandW / 2 - 2), bandY}, {x(bandW / 2 + 22), bandY - 16},
                                           {x(bandW / 2 - 2), bandY - 16}},
                                          2);
        toon(c, fold, Toon(shadowOf(kBanner, 1.8)).shadow(0).noGlint().outline(ink));
    }
    const Shape band = roundRect((w - bandW) / 2, bandY, bandW, kBannerH, 18);
    buttonBody(c, band, kBanner, 6);
    const TextStyle lettering = fitted("Ask a grown-up", buttonLettering(50, 5), bandW - 50, kBannerH - 16);
    drawText(c, "Ask a grown-up", {w / 2, bandY + kBannerH / 2 + 1}, lettering);
}

// The answer field: white, a little sunken, with room for two digits in the middle.
void answerBox(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Shape field = roundRect(4, 4, w - 8, h - 8, 22);
    fill(c, field, palette::white);
    clipped(c, field, [&] {
        stroke(c, roundRect(4, 4 - 6, w - 8, h - 8, 22), Colour::hex(0xe2def0), 8);
    });
    outline(c, field, {palette::ink, 6});
}

// A rounded-square key of the keypad.
Shape keyShape(const Canvas& c) { return roundRect(5, 5, c.width() - 10, c.height() - 10, 30); }

void digitKey(Canvas& c, int digit) {
    buttonBody(c, keyShape(c), kDigitKey);
    drawText(c, std::to_string(digit), {c.width() / 2.0, c.height() / 2.0 + 1}, buttonLettering(66, 6));
}

void clearKey(Canvas& c) {
    buttonBody(c, keyShape(c), kClearKey);
    drawText(c, "C", {c.width() / 2.0, c.height() / 2.0 + 1}, buttonLettering(66, 6));
}

void enterKey(Canvas& c) {
    buttonBody(c, keyShape(c), kEnterKey);
    const Vec m{c.width() / 2.0, c.height() / 2.0};
    inkedStroke(c, curve({{m.x - 26, m.y + 2}, {m.x - 8, m.y - 18}, {m.x + 26, m.y + 22}}, 0), 15, 6);
}

void backButton(Canvas& c) {
    const Vec m{c.width() / 2.0, c.height() / 2.0};
    const double r = c.width() / 2.0 - 8;
    buttonBody(c, circle(m, r), kBackButton);
    symbol(c, fatArrow({m.x - 2, m.y}, r * 1.12, r * 1.05, -1, 9), 6);
}

}  // namespace

ARTGEN_FAMILY(parent_gate) {
    picture(r, spot(menu::kGateBackdrop, kScreenW, kScreenH), backdrop);
    picture(r, spot(menu::kGatePadlock, int(kPadlockW), kPadlockH), padlock);
    picture(r, spot(menu::kGateTitle, kTitleW, kTitleH), title);
    picture(r, spot(menu::kGateAnswerBox, kAnswerW, kAnswerH), answerBox);
    for (int d = 0; d <= 9; ++d)
        picture(r, spot(menu::digitKey(d), kKeySize, kKeySize), [d](Canvas& c) { digitKey(c, d); });
    picture(r, spot(menu::kGateKeypad[menu::KEY_CLEAR], kKeySize, kKeySize), clearKey);
    picture(r, spot(menu::kGateKeypad[menu::KEY_ENTER], kKeySize, kKeySize), enterKey);
    picture(r, spot(menu::kGateBack, kBackSize, kBackSize), backButton);
}
