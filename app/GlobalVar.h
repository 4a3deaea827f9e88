// GlobalVar: the process-wide game state the scenes hand to one another. Static members only; never
// instantiated.
#pragma once

namespace GlobalVar {

// Costume theme index (0 .. 30) worn by each family member: 0 daddy, 1 mommy, 2 brother, 3 sister,
// 4 baby. All 0 (the human family) at launch.
extern int IDX_FINGER[5];
// How the song scene is entered: 0 from the menu's play button, 1 from the family builder, 2 from the
// catalogue (straight onto the theme grid).
extern int MAIN_SONG;

}  // namespace GlobalVar
