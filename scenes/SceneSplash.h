// SceneSplash: the studio logo. The mascot drops in and lands with a squash, opens its mouth three
// times, the two words of the studio name pop up, the mascot wags its tail and moos, tilts its head,
// and the game fades to the menu (about 8.23 s after the start). It takes no input.
#pragma once

#include "app/SceneCommon.h"
#include "engine/core/sprite.h"

class SceneSplash : public GameLayer {
public:
    static eng::ScenePtr createScene();
    bool init() override;
    const char* className() const override { return "SceneSplash"; }

    void animMub();
    void animMouth();
    void animText();
    void animTail();
    void animHead();
    void NextScene();

    void sFall() const;
    void sMouth() const;
    void sZarkelMub() const;
    void sTail() const;
    void sHead() const;

private:
    eng::SpritePtr mascot_, tail_, mouth_, body_, head_, firstWord_, secondWord_;
};
