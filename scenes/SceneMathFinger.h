// SceneMathFinger: the counting quiz. A hand showing one to five fingers rises swaying, three number
// cards drop in, and the child taps the number of fingers; each tapped card says its number. Five
// questions ask each count once, then a fresh shuffle, for as long as the child plays.
#pragma once

#include "scenes/FingerQuiz.h"
#include "scenes/layouts/MathLayout.h"

class SceneMathFinger : public FingerQuiz {
public:
    static eng::ScenePtr createScene();
    bool init() override;
    const char* className() const override { return "SceneMathFinger"; }

    void opening() const { preloadSound(); }
    void RandomIdx() override;
    void resetFinger() override;
    void sNumber(int v) const;
    void defaultButtonCallback(eng::Button* sender);

protected:
    void sendHandAway() override;
    eng::ActionPtr whileTapped(int value) override;
};
