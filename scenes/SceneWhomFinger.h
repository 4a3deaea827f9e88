// SceneWhomFinger: the recognition quiz. A hand grows up with one finger wearing a family member's
// finger puppet in a costume; three member cards drop in, and the child taps whose finger it is. A
// run asks every member once; the completion voice then starts the next run in a new costume.
#pragma once

#include <string>

#include "scenes/FingerQuiz.h"
#include "scenes/layouts/WhomLayout.h"

class SceneWhomFinger : public FingerQuiz {
public:
    static eng::ScenePtr createScene();
    bool init() override;
    const char* className() const override { return "SceneWhomFinger"; }

    void opening() const { preloadSound(); }
    void RandomIdx() override;
    void resetFinger() override;
    void defaultButtonCallback(eng::Button* sender);

    // For tests and dumps.
    int theme() const { return theme_; }

protected:
    void newRun() override;
    void sendHandAway() override;

private:
    int theme_ = 0;
    std::string fingers_[5];
};
