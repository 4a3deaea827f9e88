// The title screen's own buttons, in the style of the home button: the sound switch (a speaker
// with waves, and the same speaker crossed out), the "Rate us" button that leads to the parent
// gate, and the big arrows that step the game strip.
//
// The rate button is shown scaled down in the top-left corner (menu::kRate), small enough that its
// scaled box stays on screen; the arrows sit either side of the strip of thumbnails
// (menu::kPrevious, menu::kNext) and are narrow enough not to reach into it.
#include <cmath>

#include "draw/paint.h"
#include "draw/spot.h"
#include "draw/text.h"
#include "draw/ui_kit.h"
#include "framework/registry.h"
#include "scenes/layouts/MenuLayout.h"

using namespace artgen;
using namespace artgen::ui;

namespace {

constexpr int kSwitchSize = 150;
constexpr int kRateW = 240, kRateH = 110;
constexpr int kArrowW = 148, kArrowH = 170;

constexpr Colour kSwitchColour = palette::purple;
constexpr Colour kRateColour = palette::magenta;
constexpr Colour kArrowColour = palette::yellow;

// The sound switch's disc with the speaker on it; `on` adds the sound waves, otherwise a red
// cross takes their place.
void soundSwitch(Canvas& c, bool on) {
    const Vec m{c.width() / 2.0, c.height() / 2.0};
    const double r = c.width() / 2.0 - 8;
    buttonBody(c, circle(m, r), kSwitchColour);
    const double s = r / 67;
    const Vec cone{m.x - 6 * s, m.y};
    symbol(c, speaker({m.x - 16 * s, m.y}, 66 * s), 6 * s);
    if (on) {
        for (double radius : {22.0, 40.0}) {
            const double a = 42 * M_PI / 180;
            std::vector<Vec> arc;
            for (int i = 0; i <= 8; ++i) {
                const double t = -a + 2 * a * i / 8;
                arc.push_back({cone.x + 8 * s + std::cos(t) * radius * s, cone.y + std::sin(t) * radius * s});
            }
            inkedStroke(c, curve(arc), 9 * s, 5 * s);
        }
    } else {
        symbol(c, cross({m.x + 31 * s, m.y}, 54 * s, 18 * s), 5 * s, palette::red);
    }
}

void rateUs(Canvas& c) {
    const Vec m{c.width() / 2.0, c.height() / 2.0};
    const double w = c.width() - 12, h = c.height() - 12;
    buttonBody(c, pill(m, w, h), kRateColour);
    const Vec starAt{m.x - w / 2 + h / 2 + 2, m.y + 1};
    toon(c, star(starAt, 36, 16, 5), Toon(palette::yellow).shadow(0.12).outline({palette::ink, 5}));
    const double textLeft = starAt.x + 38, textRight = m.x + w / 2 - 16;
    const TextStyle lettering = fitted("Rate us", buttonLettering(42, 5), textRight - textLeft, h - 30);
    drawText(c, "Rate us", {(textLeft + textRight) / 2, m.y + 2}, lettering);
}

void arrow(Canvas& c, int direction) {
    const Vec m{c.width() / 2.0, c.height() / 2.0};
    buttonBody(c, fatArrow(m, c.width() - 14, c.height() - 14, direction, 18), kArrowColour);
}

}  // namespace

ARTGEN_FAMILY(menu_buttons) {
    picture(r, spot(menu::kSoundOn, kSwitchSize, kSwitchSize), [](Canvas& c) { soundSwitch(c, true); });
    r.picture(menu::kSoundOffPicture, kSwitchSize, kSwitchSize, [](Canvas& c) { soundSwitch(c, false); });
    picture(r, spot(menu::kRate, kRateW, kRateH), rateUs);
    picture(r, spot(menu::kPrevious, kArrowW, kArrowH), [](Canvas& c) { arrow(c, -1); });
    picture(r, spot(menu::kNext, kArrowW, kArrowH), [](Canvas& c) { arrow(c, +1); });
}
