// What every scene shares, as data for the game and the asset generator alike: the home button's
// picture, the touch click, the looping background music, the spoken feedback in its groups, the
// celebration bursts, and the font the game sets its own labels in.
#pragma once

#include "scenes/layouts/Row.h"

namespace common {

inline constexpr const char* kHomePicture = "img/ui/home.png";
// The small arrows the builder's strip, the coloring book and the puzzle step with.
inline constexpr const char* kBackArrowPicture = "img/ui/prev2.png";
inline constexpr const char* kForwardArrowPicture = "img/ui/next2.png";
inline constexpr const char* kTouchSound = "snd/touch.mp3";

// The corner buttons of the coloring book and the puzzle: the step arrows at the bottom, home at
// the top left, their pressed copies greyed.
inline constexpr layout::Button kBookPrevious{.picture = kBackArrowPicture, .position = {160, 138},
                                              .pressedTint = layout::kPressedTintGrey};
inline constexpr layout::Button kBookNext{.picture = kForwardArrowPicture, .position = {1888, 138},
                                          .pressedTint = layout::kPressedTintGrey};
inline constexpr layout::Button kBookHome{.picture = kHomePicture, .position = {175, 1328},
                                          .pressedTint = layout::kPressedTintGrey};

// The menu's and the games' looping music, at its volume.
inline constexpr const char* kBackgroundMusic = "snd/backsound.mp3";
inline constexpr double kBackgroundMusicVolume = 0.4;

// Spoken feedback: praise, try again, almost there, and the finish.
inline constexpr const char* kPraise[4] = {"snd/awesome.mp3", "snd/good_job.mp3", "snd/great.mp3", "snd/yeah.mp3"};
inline constexpr const char* kTryAgain[2] = {"snd/oops.mp3", "snd/try_again.mp3"};
inline constexpr const char* kAlmost[3] = {"snd/almost.mp3", "snd/you're_almost_there.mp3",
                                           "snd/you're_on_a_roll.mp3"};
inline constexpr const char* kFinish = "snd/wow_you_did_it.mp3";

// The celebration bursts by type: a particle description and the texture that replaces the one it
// names. Type 1 the touch sparkle, 2 a success, 5 a matched pair or a cheer (the success burst with
// its own texture).
struct Burst {
    int type;
    const char* description;
    const char* texture;
};
inline constexpr const char* kSparkleDescription = "img/particles/mobbity_particle1.plist";
inline constexpr const char* kSuccessDescription = "img/particles/mobbity_particle2.plist";
inline constexpr Burst kBursts[3] = {
    {1, kSparkleDescription, "img/particles/particle1.png"},
    {2, kSuccessDescription, "img/particles/particle3.png"},
    {5, kSuccessDescription, "img/particles/particle5.png"},
};

// The TrueType font of the game's own labels (the parent gate's question and answer, the gallery's
// captions): the font the generator letters its pictures with, copied into the pack.
inline constexpr const char* kLabelFont = "img/lock/insanibu.ttf";

// The textures of the celebration bursts (every scene may set one off at a touch).
inline constexpr auto kBurstPictures = [] {
    layout::Pictures<3> out;
    for (const Burst& b : kBursts) out.add(b.texture);
    return out;
}();

}  // namespace common
