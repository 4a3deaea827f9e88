// The song show's lines: the five verse lines and the answer line, each on a cream ribbon across
// the top of the stage, the ending line on a wider pink one, and the theme grid's bubbly title.
//
// The verse and answer lines are shown centred at kLineAt; their ribbons' ends stay clear of the
// home button in the top-left corner (and of the same place on the right, so the banner stays
// centred), only the tails reaching out below it. The verse lines share one lettering size, so
// the words do not jump from verse to verse; each verse's member is picked out in the colour
// that member wears on its finger everywhere else.
#include <algorithm>
#include <cmath>
#include <string>

#include "draw/paint.h"
#include "draw/shapes.h"
#include "draw/stage_kit.h"
#include "draw/text.h"
#include "draw/ui_kit.h"
#include "framework/registry.h"

using namespace artgen;
using namespace artgen::stage;

namespace {

struct Verse {
    const char* path;
    const char* member;
    ui::Member who;
};
constexpr Verse kVerses[5] = {{song::kVerseLines[0].picture, "Daddy", ui::Member::DADDY},
                              {song::kVerseLines[1].picture, "Mommy", ui::Member::MOMMY},
                              {song::kVerseLines[2].picture, "Brother", ui::Member::BROTHER},
                              {song::kVerseLines[3].picture, "Sister", ui::Member::SISTER},
                              {song::kVerseLines[4].picture, "Baby", ui::Member::BABY}};
constexpr const char* kHerePath = song::kHereLine.picture;
constexpr const char* kHereText = "Here I am, here I am. How do you do?";
constexpr const char* kEndPath = song::kEndLine.picture;
constexpr const char* kEndText = "Finger family, we love you!";
constexpr const char* kGridTitlePath = song::kGridTitle.picture;
constexpr const char* kGridTitleText = "Choose a family!";

std::string verseText(const Verse& v) {
    std::string lower = v.member;
    lower[0] = char(lower[0] - 'A' + 'a');
    return std::string(v.member) + " finger, " + lower + " finger, where are you?";
}

// The words between the members' names.
constexpr Colour kWords = Colour::hex(0xff8a3d);

// The banner's layout in the line picture. The home button's box, grown by kButtonGap, reaches
// down to `homeBottom` in the picture and right to `homeRight`: above that height nothing may
// come further left than that (nor, mirrored, further right).
struct Banner {
    double left, right;   // the band's ends
    double centreY, height;
    double tailDrop;
};

// The verse ribbon's look; its tails' drop follows from the banner's layout.
RibbonLook verseRibbon() {
    RibbonLook look;
    look.reach = 76;
    look.tailHeight = 0.6;
    return look;
}

Banner verseBanner() {
    const double x0 = kLineAt.x - kLineW / 2.0, y0 = kLineAt.y - kLineH / 2.0;
    const double homeRight = kHomeAt.x + kHomeSize / 2.0 + kButtonGap - x0;
    const double homeBottom = kHomeAt.y - kHomeSize / 2.0 - kButtonGap - y0;
    const RibbonLook look = verseRibbon();
    const double height = 118, inkOut = look.ink.width / 2;
    // The band's top (bowed up in the middle) stays inside the picture.
    const double centreY = kLineH - inkOut - 2 - look.bow - height / 2;
    // The tails' tops hang below the home button's box.
    const double bottom = centreY - height / 2, tailH = height * look.tailHeight;
    const double tailDrop = bottom + tailH + inkOut + 2 - homeBottom;
    return {homeRight + inkOut + 2, kLineW - homeRight - inkOut - 2, centreY, height, std::max(tailDrop, 20.0)};
}

RibbonLook verseLook() {
    RibbonLook look = verseRibbon();
    look.tailDrop = verseBanner().tailDrop;
    return look;
}

// One lettering size for every verse line and the answer line: the largest at which the longest
// fits its band.
double verseLetteringSize() {
    const Banner b = verseBanner();
    const double maxW = b.right - b.left - 90, maxH = b.height - 18;
    double size = 96;
    auto fit = [&](const std::string& text) {
        size = std::min(size, fitted(text, lineLettering(size, kWords), maxW, maxH).size);
    };
    for (const Verse& v : kVerses) fit(verseText(v));
    fit(kHereText);
    return size;
}

void verseLine(Canvas& c, const std::string& text, const std::vector<Colour>& colours, double size) {
    const Banner b = verseBanner();
    ribbon(c, {(b.left + b.right) / 2, b.centreY}, b.right - b.left, b.height, verseLook());
    TextStyle style = lineLettering(size, kWords);
    style.letters = colours;
    // The band bows up by its `bow` in the middle; the words sit on its middle line there.
    drawText(c, text, {(b.left + b.right) / 2, b.centreY + verseRibbon().bow * 0.5}, style);
}

// ---------------------------------------------------------------------------------------------
// The ending: a wider pink ribbon with hearts at its ends and the words in rainbow colours.

constexpr double kEndBandH = 128;

RibbonLook endLook() {
    RibbonLook look;
    look.band = Colour::hex(0xfff0f5);
    look.tail = Colour::hex(0xff9cc0);
    look.reach = 80;
    look.tailDrop = 36;
    return look;
}

void endLine(Canvas& c) {
    const RibbonLook look = endLook();
    const double inkOut = look.ink.width / 2;
    const double left = look.reach + inkOut + 4, right = kEndLineW - left;
    const double cy = kLineH - inkOut - 2 - look.bow - kEndBandH / 2;
    ribbon(c, {kEndLineW / 2.0, cy}, right - left, kEndBandH, look);
    const std::vector<Colour> rainbow = {palette::red,  palette::orange, Colour::hex(0xf5b400), palette::green,
                                         palette::blue, palette::purple, palette::magenta};
    std::vector<Colour> letters;
    std::size_t k = 0;
    for (char ch : std::string(kEndText)) letters.push_back(ch == ' ' ? palette::white : rainbow[k++ % rainbow.size()]);
    const double heartRoom = 120;
    TextStyle style = fitted(kEndText, lineLettering(100, palette::red), right - left - 2 * heartRoom, kEndBandH - 16);
    style.letters = letters;
    const Vec mid{kEndLineW / 2.0, cy + look.bow * 0.5};
    drawText(c, kEndText, mid, style);
    const double half = measureText(kEndText, style).width / 2;
    for (double side : {-1.0, 1.0}) {
        const Vec at{mid.x + side * (half + heartRoom * 0.5), cy};
        toon(c, rotated(heart(at, 66), at, side * 12),
             Toon(palette::red).shadow(0.14).outline({palette::ink, 6}));
    }
}

// ---------------------------------------------------------------------------------------------
// The grid's title: bubbly rainbow letters like the menu's title.

void gridTitle(Registry& r) {
    constexpr double pad = 4;
    const BubblyStyle style = fitted(kGridTitleText, rainbowTitle(260, 8), kGridTitleW - 2 * pad, kGridTitleH - 2 * pad);
    r.picture(kGridTitlePath, kGridTitleW, kGridTitleH, [style](Canvas& c) {
        drawBubbly(c, kGridTitleText, {kGridTitleW / 2.0, kGridTitleH / 2.0}, style);
    });
}

}  // namespace

ARTGEN_FAMILY(song_lyrics) {
    const double size = verseLetteringSize();
    for (const Verse& v : kVerses) {
        const std::string text = verseText(v);
        const std::vector<Colour> colours = wordColours(text, kWords, v.member, ui::costumeOf(v.who));
        r.picture(v.path, kLineW, kLineH, [=](Canvas& c) { verseLine(c, text, colours, size); });
    }
    r.picture(kHerePath, kLineW, kLineH, [size](Canvas& c) {
        verseLine(c, kHereText, wordColours(kHereText, kWords, "here i am", palette::magenta), size);
    });
    r.picture(kEndPath, kEndLineW, kLineH, endLine);
    gridTitle(r);
}
