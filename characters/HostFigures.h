// HostFigures: the brother and sister who host the mini-games, as data for the game and the asset
// generator alike. Each figure is a picture of its own size in two poses (friendly, cheering) and
// three eye pictures (open, half-closed, closed) that the game centres at one point of the figure,
// so it can blink them over either pose. CharacterGenerator builds a figure from this table; the
// generator draws every picture of it to fit.
#pragma once

#include "engine/core/geometry.h"

namespace hosts {

// Which host: getCharacter2 takes 1 for the brother and 2 for the sister.
enum Figure { BROTHER_FIGURE, SISTER_FIGURE, FIGURES };
enum Pose { FRIENDLY, CHEERING, POSES };
enum Eyes { EYES_OPEN, EYES_HALF, EYES_CLOSED, EYE_PICTURES };

struct HostFigure {
    eng::Size size;                  // of each pose's picture, and of the figure's container
    const char* poses[POSES];        // centred in the container
    const char* eyes[EYE_PICTURES];  // all of one size
    eng::Vec2 eyesAt;                // where the eye pictures are centred, in the figure's space
};

inline constexpr HostFigure kFigures[FIGURES] = {
    {{299, 451},
     {"img/ui/characters/brother1.png", "img/ui/characters/brother2.png"},
     {"img/ui/characters/bro_eye1.png", "img/ui/characters/bro_eye2.png", "img/ui/characters/bro_eye3.png"},
     {148, 356}},
    {{292, 451},
     {"img/ui/characters/sister1.png", "img/ui/characters/sister2.png"},
     {"img/ui/characters/sis_eye1.png", "img/ui/characters/sis_eye2.png", "img/ui/characters/sis_eye3.png"},
     {140, 353}},
};

}  // namespace hosts
