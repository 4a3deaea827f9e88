// The song show's lines: the five verse lines and the answer line, each on a cream ribbon across
// the top of the stage, the ending's two lines on a wider pink one, and the theme grid's bubbly
// title. Every line reads as the song sings it: the words are the song's own sung lines.
//
// The verse and answer lines are shown centred at kLineAt; their ribbons' ends stay clear of the
// home button in the top-left corner (and of the same place on the right, so the banner stays
// centred), only the tails reaching out below it. The verse lines share one lettering size, so
// the words do not jump from verse to verse; each verse's member is picked out in the colour
// that member wears on its finger everywhere else, deepened so that it reads on the ribbon.
#include <algorithm>
#include <cmath>
#include <string>

#include "draw/paint.h"
#include "draw/shapes.h"
#include "draw/stage_kit.h"
#include "draw/text.h"
#include "assets/song.h"
#include "framework/registry.h"

using namespace artgen;
using namespace artgen::stage;

namespace {

// The sung lines in the song's order: each verse's question and answer, the closing line, the coda.
const std::vector<artgen::finger_song::SungLine>& sung() {
    static const std::vector<artgen::finger_song::SungLine> lines = artgen::finger_song::lines();
    return lines;
}
const std::string& verseText(int member) { return sung()[2 * member].words; }
const std::string& hereText() { return sung()[1].words; }
const std::string& endText() { return sung()[10].words; }
const std::string& codaText() { return sung()[11].words; }
// The member's name as its verse starts ("Daddy").
std::string memberName(int member) {
    const std::string& v = verseText(member);
    return v.substr(0, v.find(' '));
}

// The words between the members' names.
constexpr Colour kWords = kLineWords;
constexpr const char* kGridTitlePath = song::kGridTitle.picture;
constexpr const char* kGridTitleText = "Choose a family!";

TextStyle songLettering(double size) {
    TextStyle style = lineLettering(size, kWords);
    style.lighterTop = kLineLighterTop;
    return style;
}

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
        size = std::min(size, fitted(text, songLettering(size), maxW, maxH).size);
    };
    for (int m = 0; m < 5; ++m) fit(verseText(m));
    fit(hereText());
    return size;
}

void verseLine(Canvas& c, const std::string& text, const std::vector<Colour>& colours, double size) {
    const Banner b = verseBanner();
    ribbon(c, {(b.left + b.right) / 2, b.centreY}, b.right - b.left, b.height, verseLook());
    TextStyle style = songLettering(size);
    style.letters = colours;
    // The band bows up by its `bow` in the middle; the words sit on its middle line there.
    drawText(c, text, {(b.left + b.right) / 2, b.centreY + verseRibbon().bow * 0.5}, style);
}

// ---------------------------------------------------------------------------------------------
// The ending: a wider pink ribbon with hearts at its ends and the words in rainbow colours; the
// closing line and then the coda share one lettering size.

constexpr double kEndBandH = 128;

RibbonLook endLook() {
    RibbonLook look;
    look.band = kEndRibbonBand;
    look.tail = Colour::hex(0xff9cc0);
    look.reach = 80;
    look.tailDrop = 36;
    return look;
}

struct EndBanner {
    double left, right, centreY;
};
EndBanner endBanner() {
    const RibbonLook look = endLook();
    const double inkOut = look.ink.width / 2;
    const double left = look.reach + inkOut + 4;
    return {left, kEndLineW - left, kLineH - inkOut - 2 - look.bow - kEndBandH / 2};
}
constexpr double kHeartRoom = 104;

double endLetteringSize() {
    const EndBanner b = endBanner();
    double size = 100;
    for (const std::string* text : {&endText(), &codaText()})
        size = std::min(size, fitted(*text, songLettering(size), b.right - b.left - 2 * kHeartRoom, kEndBandH - 16).size);
    return size;
}

void endLine(Canvas& c, const std::string& text, double size) {
    const RibbonLook look = endLook();
    const EndBanner b = endBanner();
    ribbon(c, {kEndLineW / 2.0, b.centreY}, b.right - b.left, kEndBandH, look);
    std::vector<Colour> letters;
    std::size_t k = 0;
    for (char ch : text) letters.push_back(ch == ' ' ? palette::white : kEndLettering[k++ % std::size(kEndLettering)]);
    TextStyle style = songLettering(size);
    style.letters = letters;
    const Vec mid{kEndLineW / 2.0, b.centreY + look.bow * 0.5};
    drawText(c, text, mid, style);
    const double half = measureText(text, style).width / 2;
    for (double side : {-1.0, 1.0}) {
        const Vec at{mid.x + side * (half + kHeartRoom * 0.5), b.centreY};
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
    for (int m = 0; m < 5; ++m) {
        const std::string text = verseText(m);
        const std::vector<Colour> colours = wordColours(text, kWords, memberName(m), kMemberLettering[m]);
        r.picture(song::kVerseLines[m].picture, kLineW, kLineH, [=](Canvas& c) { verseLine(c, text, colours, size); });
    }
    const std::string here = hereText();
    r.picture(song::kHereLine.picture, kLineW, kLineH, [size, here](Canvas& c) {
        verseLine(c, here, wordColours(here, kWords, "here i am", kHereLettering), size);
    });
    const double endSize = endLetteringSize();
    const std::string end = endText(), coda = codaText();
    r.picture(song::kEndLine.picture, kEndLineW, kLineH, [end, endSize](Canvas& c) { endLine(c, end, endSize); });
    r.picture(song::kCodaLine.picture, kEndLineW, kLineH, [coda, endSize](Canvas& c) { endLine(c, coda, endSize); });
    gridTitle(r);
}
