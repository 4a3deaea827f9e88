// SceneCommon: what every game screen shares. The layer base with the touch sound, the spoken
// feedback table and its four players, the home button, and the effect and voice players every
// scene uses (once, pitch 1, pan 0, gain 1, whatever the music setting says).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/scene.h"
#include "engine/input/listeners.h"
#include "engine/ui/button.h"
#include "scenes/layouts/CommonLayout.h"

using common::kTouchSound;
using layout::kPressedTint;
using layout::kPressedTintGrey;

void playEffect(const std::string& path);
// A spoken line (praise, try-again, a number): one at a time, a new one cutting off the one still
// speaking, while effects and music play on.
void playVoice(const std::string& path);

// Has the texture cache decode these pictures in the background, before the scene (or the step of
// one) that shows them: a description's list (kPictures) or one made at run time.
void prefetchPictures(const std::vector<std::string>& paths);
template <std::size_t N>
void prefetchPictures(const layout::Pictures<N>& list) {
    prefetchPictures(std::vector<std::string>(list.begin(), list.end()));
}

// The ten spoken feedback sounds, in their groups (common::kPraise ...).
struct FeedbackSounds {
    std::string praise[4];
    std::string tryAgain[2];
    std::string almost[3];
    std::string finished;

    // Fills the table from the shared list (always the same contents).
    void fill();
    void sTrue() const;
    void sFalse() const;
    void sAlmost() const;
    void sFinish() const;
};

class GameLayer : public eng::Layer {
public:
    void sTouch() const { playEffect(kTouchSound); }
    void preloadSound() const;
    void unloadSound() const;
    // The spoken feedback of the scenes that give it (their build fills the table first).
    void sTrue() const { feedback_.sTrue(); }
    void sFalse() const { feedback_.sFalse(); }
    void sAlmost() const { feedback_.sAlmost(); }
    void sFinish() const { feedback_.sFinish(); }

protected:
    FeedbackSounds feedback_;

    // A listener on the layer that swallows every touch and hands its start, moves and end to the
    // scene; a touch cut short (the app went to the background under the finger) ends like a release
    // where the finger was, so nothing is left held.
    void listenToDrags(std::function<bool(const eng::Touch&)> began, std::function<void(const eng::Touch&)> moved,
                       std::function<void(const eng::Touch&)> ended);
};
