// The family builder's prompts: one for each member's turn, asking for that member's finger to be
// dressed ("Dress up daddy finger!"), lettered like the song's lines on the same cream ribbon, the
// member's name picked out in the colour that member wears on its finger everywhere else.
//
// A prompt drops in to the top of the screen, centred on its resting point, level with the home
// button in the top-left corner; the whole banner, tails included, keeps clear of the home
// button's box grown by the lines' gap (and, mirrored, of the same place on the right, so it stays
// centred). The five share one lettering size, so the words do not jump from turn to turn.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/paint.h"
#include "draw/spot.h"
#include "draw/stage_kit.h"
#include "draw/text.h"
#include "draw/ui_kit.h"
#include "framework/registry.h"
#include "scenes/layouts/PlayLayout.h"

using namespace artgen;
using namespace artgen::stage;

namespace {

struct Ask {
    const char* member;
    ui::Member who;
};
constexpr Ask kAsks[5] = {{"daddy", ui::Member::DADDY},
                          {"mommy", ui::Member::MOMMY},
                          {"brother", ui::Member::BROTHER},
                          {"sister", ui::Member::SISTER},
                          {"baby", ui::Member::BABY}};

std::string askText(const Ask& a) { return std::string("Dress up ") + a.member + " finger!"; }

// The words round the members' names, as in the song's lines.
constexpr Colour kWords = Colour::hex(0xff8a3d);

// Where the prompt rests, and the room it may take: from the home button's box (grown by the
// lines' gap) to its mirror image on the right, and up to the top of the screen.
constexpr Vec kAt = vec(play::kPromptAt);
constexpr Vec kHome = vec(play::kHome.position);
constexpr double kHomeRight = kHome.x + kHomeSize / 2.0 + kButtonGap;
constexpr int kPromptW = 2 * int(kAt.x - kHomeRight) - 24;
constexpr int kPromptH = 2 * int(std::min(kScreenH - kAt.y, 100.0)) - 8;

constexpr double kBandH = 122;
// At each end of the band, the member's own little finger-puppet face, for the child who cannot
// read yet: this big, in this much room.
constexpr double kFaceR = 40;
constexpr double kFaceRoom = 128;

RibbonLook promptLook() {
    RibbonLook look;
    look.reach = 76;
    look.tailHeight = 0.6;
    look.tailDrop = 30;
    return look;
}

// The band's ends: the tails reach out to just inside the picture.
struct Band {
    double left, right, centreY;
};
Band band() {
    const RibbonLook look = promptLook();
    const double inkOut = look.ink.width / 2;
    const double left = look.reach + inkOut + 4;
    // The band's top, bowed up in the middle, stays inside the picture; the tails hang below it.
    const double centreY = kPromptH - inkOut - 3 - look.bow - kBandH / 2;
    return {left, kPromptW - left, centreY};
}

// One lettering size for all five: the largest at which the longest fits its band.
double letteringSize() {
    const Band b = band();
    const double maxW = b.right - b.left - 2 * kFaceRoom, maxH = kBandH - 30;
    double size = 104;
    for (const Ask& a : kAsks) size = std::min(size, fitted(askText(a), lineLettering(size, kWords), maxW, maxH).size);
    return size;
}

void prompt(Canvas& c, const Ask& a, double size) {
    const Band b = band();
    const RibbonLook look = promptLook();
    const Vec mid{(b.left + b.right) / 2, b.centreY};
    ribbon(c, mid, b.right - b.left, kBandH, look);
    const std::string text = askText(a);
    TextStyle style = lineLettering(size, kWords);
    style.letters = wordColours(text, kWords, a.member, ui::costumeOf(a.who));
    // The band bows up by its `bow` in the middle; the words sit on its middle line there.
    drawText(c, text, {mid.x, mid.y + look.bow * 0.5}, style);
    // The faces sit just inside the band's ends, as near the words as the longest prompt allows.
    for (double side : {-1.0, 1.0}) {
        const double x = mid.x + side * ((b.right - b.left) / 2 - kFaceRoom / 2 - 6);
        ui::puppetHead(c, {x, mid.y - 4}, kFaceR, a.who);
    }
}

}  // namespace

ARTGEN_FAMILY(builder_prompts) {
    const double size = letteringSize();
    for (int m = 0; m < 5; ++m) {
        const Ask a = kAsks[m];
        r.picture(play::kMembers[m].prompt, kPromptW, kPromptH, [a, size](Canvas& c) { prompt(c, a, size); });
    }
}
