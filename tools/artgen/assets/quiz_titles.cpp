// The quiz games' titles on the table's wall, in the house's bubbly rainbow lettering: "Find the
// pairs!" for the memory cards, "Missing Numbers" for the missing numbers, "Count the fingers!" for the finger
// math, "Whose finger?" for the whose-finger quiz and "Catch the puppets!" for the floating catch. Each picture holds just its
// lettering, as large as fits the box the art gives it (draw/quiz_kit.h), so the title keeps clear
// of the home button and of the cards below it.
#include <cmath>
#include <string>

#include "draw/quiz_kit.h"
#include "draw/text.h"
#include "framework/registry.h"

using namespace artgen;
using namespace artgen::quizart;

namespace {

// The lettering's picture: `text` as large as fits w x h (shadow included), with a little margin,
// and `clearBelow` more of the picture left empty under it.
void titlePicture(Registry& r, const char* path, const std::string& text, int w, int h, double tracking,
                  int clearBelow = 0) {
    constexpr double pad = 4;
    const BubblyStyle style = fitted(text, rainbowTitle(260, tracking), w - 2 * pad, h - 2 * pad);
    const TextSize size = measureBubbly(text, style);
    const int pw = int(std::ceil(size.width + 2 * pad)), ph = int(std::ceil(size.height + 2 * pad)) + clearBelow;
    r.picture(path, pw, ph, [=](Canvas& c) { drawBubbly(c, text, {pw / 2.0, (ph + clearBelow) / 2.0}, style); });
}

}  // namespace

ARTGEN_FAMILY(quiz_titles) {
    titlePicture(r, memory::kTitle.picture, "Find the pairs!", kMemoryTitleW, kMemoryTitleH + 8, 6,
                 kMemoryTitleClearBelow);
    titlePicture(r, missing::kTitle.picture, "Missing Numbers", kMissingTitleW, kMissingTitleH, 8);
    titlePicture(r, math::kTitle.picture, "Count the fingers!", kMathTitleW, kMathTitleH, 6);
    titlePicture(r, whom::kTitle.picture, "Whose finger?", kWhomTitleW, kWhomTitleH, 6);
    titlePicture(r, catching::kTitle.picture, "Catch the puppets!", kCatchTitleW, kCatchTitleH, 6);
}
