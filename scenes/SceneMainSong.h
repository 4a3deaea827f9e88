// SceneMainSong: the finger-family song as a show on an outdoor stage. The family sways, each member
// in turn rises as a big talking puppet with its verse line, the hand pops up with that member's
// finger for the answer line, and the ending brings everybody back; then 27 costume thumbnails fly
// in as a three-page grid, and the one the child picks restarts the song in that costume. Every
// touch sparkles; the verse puppet dances, clouds light a rainbow, trees shake and send the bird
// off, the flower calls the bee.
#pragma once

#include <initializer_list>
#include <string>

#include "app/SceneCommon.h"
#include "characters/CharacterGenerator.h"
#include "characters/Themes.h"
#include "engine/core/sprite.h"
#include "engine/input/listeners.h"
#include "scenes/layouts/SongLayout.h"

class SceneMainSong : public GameLayer {
public:
    static eng::ScenePtr createScene();
    bool init() override;
    const char* className() const override { return "SceneMainSong"; }

    void initSrc();
    void opening() const { preloadSound(); }
    void closing() const;
    void startAnimation();
    void animDaddy() { verse(themes::DADDY); }
    void animMommy() { verse(themes::MOMMY); }
    void animBrother() { verse(themes::BROTHER); }
    void animSister() { verse(themes::SISTER); }
    void animBaby() { verse(themes::BABY); }
    void animDaddyHere() { here(themes::DADDY); }
    void animMommyHere() { here(themes::MOMMY); }
    void animBrotherHere() { here(themes::BROTHER); }
    void animSisterHere() { here(themes::SISTER); }
    void animBabyHere() { here(themes::BABY); }
    void animAll();
    // The grid's pictures, decoded while the ending plays.
    void prefetchGrid() const;
    void AnimasiButton();
    void animasiRainbow();

    bool onTouchBegan(const eng::Touch& t);
    void onTouchMoved(const eng::Touch& t);
    void onTouchEnded(const eng::Touch& t);
    void defaultButtonCallback(eng::Button* sender);

    void bTouchF() { touchEnabled_ = true; }
    void bCloudF() { cloudReady_ = true; }
    void bTreeF() { treeReady_ = true; }
    void bFloerF() { flowerReady_ = true; }
    void bBirdF() { birdReady_ = true; }
    void bBeeF() { beeReady_ = true; }

    // For tests and dumps.
    int currentVerseMember() const { return verseMember_; }
    int page() const { return page_; }
    bool isGridOpen() const { return gridOpen_; }
    bool isPagingEnabled() const { return pagingEnabled_; }
    eng::Sprite* thumbnail(int i) const { return thumbnails_[i].get(); }
    const std::string& fingerPicture(int theme, int member) const;

private:
    void buildButtons();
    void buildThumbnails();
    void buildStage();
    void buildHand();
    void verse(int member);
    void here(int member);
    void showLine(const layout::Sprite& row);
    void removeChildrenTagged(int tag);
    eng::SpritePtr familyPuppet(int member, eng::Vec2 start);
    // A sung line for a puppet's mouth: the syllables, sung from `at` seconds after it starts.
    struct MouthLine {
        double at;
        const song::Syllable* syllables;
        int count;
    };
    void sing(eng::Node& puppet, int member, std::initializer_list<MouthLine> lines) const;
    eng::ActionPtr familySway() const;

    void reactPuppet(eng::Node* puppet);
    void shakeTrees();
    void flyBird();
    void visitBee();
    void sendBeeHome();
    void nextPage();
    void previousPage();

    CharacterGenerator generator_;
    std::string fingerPictures_[themes::kThemeCount * themes::kMemberCount];
    int thumbnailThemes_[song::kThumbnails] = {};

    eng::Sprite* stage(song::StageSprite s) const { return stage_[s].get(); }
    eng::Sprite* cloud(int i) const { return stage(song::StageSprite(song::CLOUD1 + i)); }

    eng::SpritePtr stage_[song::STAGE_SPRITES];
    eng::SpritePtr hand_;
    eng::SpritePtr thumbnails_[song::kThumbnails];
    eng::ImageButtonPtr home_, gridButton_, previousPage_, nextPage_;

    bool touchEnabled_ = false;
    int verseMember_ = 0;
    bool gridOpen_ = false, gridTouch_ = false, pressed_ = false;
    int selected_ = 0;
    eng::Vec2 touchStart_;
    int page_ = 0;
    bool pagingEnabled_ = false;
    bool cloudReady_ = true, treeReady_ = true, flowerReady_ = true, birdReady_ = true, beeReady_ = true;
};
