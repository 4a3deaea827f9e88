// The song scene's theme grid: one card per offered costume theme ("img/ui/thumbnail/grid/<name>"),
// showing that theme's whole family as the five finger puppets the game puts on the hand. The
// puppets are the finger pictures themselves: the card's job runs the jobs that draw them (they are
// deterministic, so the card is too) and sets them side by side on a rounded card.
#include <stdexcept>

#include "characters/Themes.h"
#include "draw/canvas.h"
#include "draw/color.h"
#include "draw/paint.h"
#include "draw/shapes.h"
#include "framework/registry.h"

using namespace artgen;

namespace {

constexpr int kCardW = 480, kCardH = 330;
constexpr double kFingerScale = 0.56;

// The frame colour of a card, from a cheerful set by grid slot.
Colour frameColour(int slot) {
    static const std::uint32_t kFrames[] = {0xff8a3d, 0x3d9bff, 0x4cc46a, 0xff5fa2, 0x9b6bff, 0xffc53d, 0x2ec4c4};
    return Colour::hex(kFrames[slot % 7]);
}

Bytes fingerPicture(const std::string& path) {
    for (const Job& job : allAssets().jobs())
        for (const auto& p : job.paths)
            if (p == path) {
                Output out;
                job.make(out);
                auto it = out.files().find(path);
                if (it == out.files().end()) throw std::runtime_error(path + ": its job did not write it");
                return it->second;
            }
    throw std::runtime_error(path + ": no job draws it");
}

void drawCard(Canvas& c, int slot, int theme) {
    const double inset = 8;
    toon(c, roundRect(inset, inset, kCardW - 2 * inset, kCardH - 2 * inset, 46), Toon(frameColour(slot)).shadow(0.05));
    fill(c, roundRect(30, 30, kCardW - 60, kCardH - 60, 30), Colour::hex(0xfff8ec));
    for (int m = 0; m < themes::kMemberCount; ++m) {
        const auto finger = Canvas::fromPng(fingerPicture(themes::fingerPicture(theme, m)));
        if (!finger) throw std::runtime_error("a finger picture of theme " + std::to_string(theme) + " does not decode");
        // Heights rise to the middle finger and fall to the little one, like a hand.
        static const double kLift[5] = {0, 18, 26, 18, 0};
        placePicture(c, *finger, {68.0 + 86 * m, 46 + kLift[m]}, {0.5, 0}, {kFingerScale, kFingerScale});
    }
}

}  // namespace

ARTGEN_FAMILY(grid_thumbnails) {
    for (int slot = 0; slot < themes::kGridCount; ++slot) {
        const int theme = themes::kGridThemes[slot];
        r.picture(themes::gridThumbnailPicture(theme), kCardW, kCardH, [slot, theme](Canvas& c) { drawCard(c, slot, theme); });
    }
}
