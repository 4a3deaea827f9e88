// The art of the puppets with rigs of their own: penguin (theme 1), robot (20), dinosaur (21) and
// monsters (22). Each part is drawn in its puppet's container coordinates (origin bottom-left, y
// up, x = 350 the middle), so the parts join into one figure wherever the rig's boxes cut them out;
// the part that turns, bobs or squashes names its pivot, which must be the position the rig places
// it at. The generator (puppets_special.cpp) cuts every picture out of that space by its box.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "draw/canvas.h"

namespace artgen::special {

// Paints into the current cairo space: container coordinates for a part, the 190 x 250 picture
// for a finger.
using Draw = std::function<void(Canvas&)>;

struct ArtPicture {
    std::string file;  // as the rig names it: "eye1.png", "eyes/2.png", ...
    Draw draw;
};

struct ArtPart {
    // The part's pivot in container coordinates: the rig positions the part here. A still part
    // with no pivot is placed by its box's centre.
    std::optional<Vec> pivot;
    // The part's base picture first, then the frames its blink or talk plays.
    std::vector<ArtPicture> pictures;

    const std::string& file() const { return pictures.front().file; }
};

struct ArtPuppet {
    std::vector<ArtPart> parts;  // drawing order
    Draw finger;                 // the finger picture

    const ArtPart* part(const std::string& file) const;
};

// The themes drawn here.
constexpr int kSpecialThemes[] = {1, 20, 21, 22};

// The finger pictures' size, the same for every member of every theme.
constexpr int kFingerWidth = 190, kFingerHeight = 250;

// A puppet's art; empty for a theme not drawn here or a member outside 0..4.
ArtPuppet specialArt(int theme, int member);

ArtPuppet penguinArt(int member);
ArtPuppet robotArt(int member);
ArtPuppet dinosaurArt(int member);
ArtPuppet monsterArt(int member);

}  // namespace artgen::special
