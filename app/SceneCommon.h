// SceneCommon: what every game screen shares. The layer base with the touch sound, the spoken
// feedback table and its four players, the home button, and the effect player every scene uses
// (once, pitch 1, pan 0, gain 1, whatever the music setting says).
#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"

// Tints of a button's pressed copy.
constexpr eng::Color3B kPressedTint{110, 110, 100};
constexpr eng::Color3B kPressedTintGrey{110, 110, 110};

extern const char* const kTouchSound;  // "snd/touch.mp3"

void playEffect(const std::string& path);

// The ten spoken feedback sounds, in their groups.
struct FeedbackSounds {
    std::string praise[4];
    std::string tryAgain[2];
    std::string almost[3];
    std::string finished;

    // Fills the table (always the same contents).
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

protected:
    // The home button: two copies of "img/ui/home.png", the pressed copy tinted.
    static eng::ImageButtonPtr makeHomeButton(eng::Vec2 position, eng::Color3B pressedTint,
                                              eng::ButtonCallback callback);
};
