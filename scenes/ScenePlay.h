// ScenePlay: the family builder. A big hand stands on the meadow; finger by finger, from daddy (the
// thumb) to baby, a prompt drops in, that finger's marker blinks and a strip of 24 finger puppets, one
// per costume theme, slides into the card window; the child drags one onto the blinking finger. A
// right drop dresses the finger, a wrong one sends the card back. Once the fifth finger is dressed a
// play button grows on the swinging hand and sings the song with exactly that family. Clouds squash
// and light the rainbow, trees shake and send the bird across the sky.
#pragma once

#include <functional>

#include "app/SceneCommon.h"
#include "engine/core/sprite.h"
#include "engine/input/listeners.h"
#include "engine/ui/clipping_rect.h"
#include "scenes/layouts/PlayLayout.h"

class ScenePlay : public GameLayer {
public:
    static eng::ScenePtr createScene();
    bool init() override;
    const char* className() const override { return "ScenePlay"; }

    void initSrc();
    // Ends the current turn and starts the next one (daddy's first; after baby's, the play button).
    void resetFinger();
    void animasiRainbow();
    void defaultButtonCallback(eng::Button* sender);

    bool onTouchBegan(const eng::Touch& t);
    void onTouchMoved(const eng::Touch& t);
    void onTouchEnded(const eng::Touch& t);

    void bTouchF() { touchAllowed_ = true; }
    void bMoveF() { dragging_ = true; }
    void bCloudF() { cloudsReady_ = true; }
    void bTreeF() { treesReady_ = true; }

    // For tests and dumps.
    int currentMember() const { return member_; }
    int page() const { return page_; }
    int chosenPosition(int member) const { return chosen_[member]; }
    bool isTouchAllowed() const { return touchAllowed_; }
    bool isDragging() const { return dragging_; }
    eng::Sprite* hand() const { return hand_.get(); }
    eng::Node* window() const { return window_.get(); }

private:
    void buildStage();
    void buildHand();
    void buildButtons();
    void buildHint();
    void showHint();
    void dealCards();
    // Runs `f` on both copies of every card there is, but those of position `except`.
    void eachCard(const std::function<void(eng::Node*)>& f, int except = -1) const;
    void removeCards();
    void dressFinger(int member);
    void completeFamily();
    void pageStrip(int step);
    void pickUp(eng::Vec2 p);
    bool touchPlay(eng::Vec2 p);
    void touchClouds(eng::Vec2 p);
    void touchTrees(eng::Vec2 p);
    void flyBird();
    void drop();
    eng::Sprite* stage(song::StageSprite s) const { return stage_[s].get(); }

    int cardCount_ = 0;   // the builder's theme positions, themes::kBuilderCount
    int member_ = -1;     // whose turn: -1 before the first, 5 once the family is complete
    int chosen_[5] = {};  // the builder position dressed on each finger
    int page_ = 0;        // the builder position shown first in the window: 0, 2, ... 20
    eng::Vec2 grabOffset_, pickUpPoint_;
    bool touchAllowed_ = false, dragging_ = false, cloudsReady_ = true, treesReady_ = true;

    eng::SpritePtr stage_[play::kStageSprites];
    eng::SpritePtr hand_, playButton_, musicNote_;
    eng::SpritePtr markers_[5];
    eng::ClippingRectPtr window_;
    eng::ImageButtonPtr home_, stripBack_, stripForward_, startAgain_;
};
