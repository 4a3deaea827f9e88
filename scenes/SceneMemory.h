// SceneMemory: the pairs game. Face-down cards lie on the table; the child turns two at a time, and a
// pair showing the same family member flies off spinning while a miss turns back. Four levels of 2,
// 3, 4 and 5 pairs, all the family in one costume drawn when the scene opens; after the fourth the
// game returns to the menu by itself.
#pragma once

#include <string>

#include "app/SceneCommon.h"
#include "characters/CharacterGenerator.h"
#include "engine/input/listeners.h"
#include "scenes/layouts/MemoryLayout.h"

class SceneMemory : public GameLayer {
public:
    static eng::ScenePtr createScene();
    bool init() override;
    const char* className() const override { return "SceneMemory"; }

    void initSrc();
    void opening() const { preloadSound(); }
    void closing() const;
    void resetGame();
    void resetPosition(int level);
    // The next level, or the menu after the last.
    void resetCard();
    void ceckCard();
    void ceckComplete();
    void bTouchF() { touchEnabled_ = true; }
    void defaultButtonCallback(eng::Button* sender);
    bool onTouchBegan(const eng::Touch& t);

    // For tests and dumps.
    int level() const { return level_; }
    int cardCount() const { return count_; }
    int cardValue(int slot) const { return values_[slot]; }
    bool isTouchEnabled() const { return touchEnabled_; }
    eng::Vec2 cardPosition(int slot) const { return positions_[slot]; }

private:
    // The turn: squeezed to nothing sideways and back.
    static eng::ActionPtr turn();

    eng::ImageButtonPtr home_;
    eng::Vec2 positions_[memory::kMaxCards];
    int count_ = 0;
    int open_ = 0;
    bool touchEnabled_ = false;
    int first_ = 0, second_ = 0;
    int values_[memory::kMaxCards] = {};
    int deck_[5] = {};
    int level_ = -1;
    std::string backs_[2];
    CharacterGenerator generator_;
};
