// SceneMissing: the missing numbers. A row of four consecutive numbers drops in with two of them
// replaced by question marks; four number tiles jump up from below, the two missing numbers among two
// others. The child drags a tile onto a gap: the right one stays with praise, a wrong one goes back.
// A full row is counted aloud while the brother and sister cheer; after three rows a finale of bursts
// and the game fades back to the menu by itself.
#pragma once

#include "app/SceneCommon.h"
#include "characters/CharacterGenerator.h"
#include "engine/input/listeners.h"
#include "scenes/layouts/MissingLayout.h"

class SceneMissing : public GameLayer {
public:
    static eng::ScenePtr createScene();
    bool init() override;
    const char* className() const override { return "SceneMissing"; }

    void create_game();
    void ceckMissing();
    void ceckComplete();
    void CHECK_GAME();
    void Show_Particle();
    void animWin();
    void sNumber(int n) const;
    void Exit();
    void defaultButtonCallback(eng::Button* sender);
    void bTouchF() { touchEnabled_ = true; }

    bool onTouchBegan(const eng::Touch& t);
    void onTouchMoved(const eng::Touch& t);
    void onTouchEnded(const eng::Touch& t);

    // For tests and dumps.
    int gamesDone() const { return gamesDone_; }
    int rowValue(int slot) const { return rowValues_[slot]; }
    int tileValue(int tile) const { return tileValues_[tile]; }
    int missingSlot(int gap) const { return missing_[gap]; }
    int answerTile(int gap) const { return answerTiles_[gap]; }
    bool isTouchEnabled() const { return touchEnabled_; }
    bool isDragging() const { return dragging_; }

private:
    eng::Node* rowCard(int slot) const { return getChildByTag(slot); }
    eng::Node* tile(int k) const { return getChildByTag(missing::TILE_TAG + k); }
    // The tile goes home to its place, at its own size.
    void sendHome(int k);
    // The number a node of the row shows: a row card's own, or the tile's that filled its gap.
    int numberOf(const eng::Node* n) const;

    int gamesDone_ = 0;
    eng::ImageButtonPtr home_;
    bool touchEnabled_ = false, dragging_ = false;
    eng::Vec2 dragOffset_;
    int rowValues_[4] = {};
    int tileValues_[4] = {};
    int missing_[2] = {};
    int dragged_ = 0;
    int answerTiles_[2] = {};
    int filledGap_ = 0;
    CharacterGenerator generator_;
};
