// SceneCatch: the floating puppet catch. Black silhouettes of finger puppets stand in the middle;
// coloured finger puppets float over the whole screen, bouncing off its edges and spinning. The child
// catches one and drops it on its silhouette (filled, praise, a burst); anywhere else it floats on.
// Five levels, a finale, and back to the menu by itself.
#pragma once

#include <string>

#include "app/SceneCommon.h"
#include "characters/CharacterGenerator.h"
#include "engine/input/listeners.h"
#include "scenes/layouts/CatchLayout.h"

class SceneCatch : public GameLayer {
public:
    static eng::ScenePtr createScene();
    bool init() override;
    const char* className() const override { return "SceneCatch"; }

    void opening() const { preloadSound(); }
    void closing() const;
    void build_game();
    void init_position();
    void update_opsi(float dt);
    void check_completed();
    void bTouchF() { touchEnabled_ = true; }
    void defaultButtonCallback(eng::Button* sender);
    bool onTouchBegan(const eng::Touch& t);
    void onTouchMoved(const eng::Touch& t);
    void onTouchEnded(const eng::Touch& t);

    enum State { FLOATING, HELD, PLACED };
    // For tests and dumps.
    int level() const { return level_; }
    int puppetCount() const { return puppets_; }
    int silhouetteCount() const { return silhouettes_; }
    int puppetPicture(int i) const { return puppetPictures_[i]; }
    int silhouettePicture(int k) const { return silhouettePictures_[k]; }
    State state(int i) const { return states_[i]; }
    bool isTouchEnabled() const { return touchEnabled_; }
    const std::string& picture(int index) const { return pictures_[index]; }
    // Clears the level on the table and deals the given one (for benchmarks and tests).
    void dealLevel(int level);

private:
    eng::Node* puppet(int i) const { return getChildByTag(i); }
    eng::Node* silhouette(int k) const { return getChildByTag(catching::SILHOUETTE_TAG + k); }
    void removeLevel();

    static constexpr int kPictures = whom::kThemeCount * 5;
    CharacterGenerator generator_;
    eng::ImageButtonPtr home_;
    bool touchEnabled_ = false, dragging_ = false;
    eng::Vec2 dragOffset_;
    int silhouettePictures_[4] = {};
    int puppetPictures_[5] = {};
    int silhouettes_ = 0, puppets_ = 0;
    eng::Vec2 positions_[4];
    int dragged_ = 0;
    int level_ = 0;
    std::string pictures_[kPictures];
    int dx_[5] = {}, dy_[5] = {}, spin_[5] = {};
    State states_[5] = {};
    bool updating_ = false;
};
