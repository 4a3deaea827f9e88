// The exit dialog the back key opens over the title screen: a soft panel asking whether the
// grown-up wants to rate the game before leaving, the two wide answer buttons ("Yes" opens the
// store page, "No" quits) and the round close button on the panel's top-right corner.
//
// The panel picture is centred where the menu's row puts it (menu::kExitBox), "Yes" and "No" one
// under the other below its middle, so the words take the panel's upper part. The close button
// straddles the panel's right edge just under its top corner.
#include <cmath>

#include "draw/face.h"
#include "draw/paint.h"
#include "draw/spot.h"
#include "draw/text.h"
#include "draw/ui_kit.h"
#include "framework/registry.h"
#include "scenes/layouts/MenuLayout.h"

using namespace artgen;
using namespace artgen::ui;

namespace {

constexpr int kBoxW = 1250, kBoxH = 900;
constexpr Vec kBoxAt = vec(menu::kExitBox.position);
constexpr int kAnswerW = 420, kAnswerH = 150;
constexpr int kCloseSize = 120;
constexpr double kYesTop = menu::kExitYes.position.y + kAnswerH / 2.0;  // screen y of the top of "Yes"

// The panel inside its picture; the rest is a clear margin the close button reaches into.
constexpr double kPanelX0 = 40, kPanelX1 = kBoxW - 40, kPanelY0 = 24, kPanelY1 = 840;

constexpr Colour kFrame = palette::blue;
constexpr Colour kPaper = palette::cream;
constexpr Colour kYes = palette::green;
constexpr Colour kNo = Colour::hex(0xff6a3d);
constexpr Colour kClose = palette::red;

// Screen y to panel picture y.
constexpr double inBox(double screenY) { return screenY - kBoxAt.y + kBoxH / 2.0; }

// A little star with a face: the rating the question hopes for.
void starFriend(Canvas& c, Vec at, double r, double degrees) {
    toon(c, rotated(star(at, r, r * 0.52, r * 0.16), at, degrees),
         Toon(palette::yellow).shadow(0.12).outline({palette::ink, 6}));
    EyeStyle eyes;
    eyes.ink = {palette::ink, 4};
    eye(c, {at.x - r * 0.2, at.y + r * 0.04}, r * 0.15, EyeState::Open, {0, 0.1}, eyes);
    eye(c, {at.x + r * 0.2, at.y + r * 0.04}, r * 0.15, EyeState::Open, {0, 0.1}, eyes);
    cheek(c, {at.x - r * 0.34, at.y - r * 0.17}, r * 0.1, r * 0.07);
    cheek(c, {at.x + r * 0.34, at.y - r * 0.17}, r * 0.1, r * 0.07);
    smile(c, {at.x, at.y - r * 0.2}, r * 0.28, r * 0.1, {palette::ink, 4});
}

void sparkle(Canvas& c, Vec at, double r) {
    toon(c, star(at, r, r * 0.38, r * 0.12, 4), Toon(palette::white).shadow(0).noGlint().outline({palette::ink, 4}));
}

void box(Canvas& c) {
    const Shape frame = roundRect(kPanelX0, kPanelY0, kPanelX1 - kPanelX0, kPanelY1 - kPanelY0, 78);
    toon(c, frame, Toon(kFrame).shadow(0.03).noGlint().outline({palette::ink, 8}).with([&](Canvas& k) {
        fill(k, roundRect(kPanelX0, kPanelY1 - 20, kPanelX1 - kPanelX0, 14, 7), Colour{1, 1, 1, 0.3});
    }));
    const double inset = 26;
    const Shape paper = roundRect(kPanelX0 + inset, kPanelY0 + inset, kPanelX1 - kPanelX0 - 2 * inset,
                                  kPanelY1 - kPanelY0 - 2 * inset, 56);
    toon(c, paper, Toon(kPaper).shadow(0.015).noGlint().outline({palette::ink, 6}).with([&](Canvas& k) {
        // A faint wash of colour behind the words.
        fill(k, ellipse({kBoxW / 2.0, inBox(1000)}, 520, 190), Colour::hex(0xffe9c2, 0.7));
    }));

    const double centre = kBoxW / 2.0;
    TextStyle heading;
    heading.size = 92;
    heading.fill = palette::orange;
    heading.outline = {palette::ink, 10};
    heading.rim = 5;
    heading.tracking = 1;
    const std::string title = "Leaving already?";
    heading = fitted(title, heading, 740);
    drawText(c, title, {centre, inBox(1066)}, heading);

    TextStyle words;
    words.size = 54;
    words.fill = palette::navy;
    words.lighterTop = 0;
    words.outline = {palette::navy, 1.5};
    drawText(c, "Would you like to rate us", {centre, inBox(944)}, words);
    drawText(c, "before you go?", {centre, inBox(872)}, words);

    // Friends round the heading.
    const double half = measureText(title, heading).width / 2;
    starFriend(c, {centre - half - 88, inBox(1054)}, 64, -12);
    sparkle(c, {centre + half + 60, inBox(1096)}, 26);
    sparkle(c, {centre + half + 104, inBox(1030)}, 18);
    sparkle(c, {centre - half - 120, inBox(960)}, 16);
    static_assert(kYesTop < 770, "the words need the panel's upper part to themselves");
}

void answer(Canvas& c, Colour colour, const std::string& word) {
    const Vec m{c.width() / 2.0, c.height() / 2.0};
    buttonBody(c, pill(m, c.width() - 12, c.height() - 12), colour);
    drawText(c, word, {m.x, m.y + 2}, fitted(word, buttonLettering(78, 7), c.width() - 120, c.height() - 40));
}

void closeButton(Canvas& c) {
    const Vec m{c.width() / 2.0, c.height() / 2.0};
    const double r = c.width() / 2.0 - 7;
    buttonBody(c, circle(m, r), kClose);
    symbol(c, cross(m, r * 1.12, r * 0.34), 5);
}

}  // namespace

ARTGEN_FAMILY(exit_dialog) {
    picture(r, spot(menu::kExitBox, kBoxW, kBoxH), box);
    picture(r, spot(menu::kExitYes, kAnswerW, kAnswerH), [](Canvas& c) { answer(c, kYes, "Yes"); });
    picture(r, spot(menu::kExitNo, kAnswerW, kAnswerH), [](Canvas& c) { answer(c, kNo, "No"); });
    picture(r, spot(menu::kExitClose, kCloseSize, kCloseSize), closeButton);
}
