// ScenePuzzle: the figure puzzle. A black silhouette of a family member in a costume stands in the
// middle; its pieces (the puppet's own body parts and its whole head) spin into the tray along the
// left and bottom edges, and the child drags each onto its place. Close enough snaps it in with
// praise and a burst; anywhere else it flies back. When the figure is whole the pieces vanish, the
// member's puppet in that costume jumps on the spot, and the next of the seventeen puzzles is dealt.
#pragma once

#include <string>

#include "app/SceneCommon.h"
#include "characters/CharacterGenerator.h"
#include "engine/core/sprite.h"
#include "engine/input/listeners.h"
#include "scenes/layouts/PuzzleLayout.h"

class ScenePuzzle : public GameLayer {
public:
    static eng::ScenePtr createScene();
    bool init() override;
    const char* className() const override { return "ScenePuzzle"; }

    void initSrc();
    void opening() const { preloadSound(); }
    // Loads the current puzzle's row of the table.
    void ChangeImage();
    // Clears the old pieces and deals the current puzzle.
    void resetCard();
    void ceckCard();
    void ceckComplete();
    void animasiSelesai();
    void next();
    void prev();
    void defaultButtonCallback(eng::Button* sender);
    void bTouchF() { touchEnabled_ = true; }

    bool onTouchBegan(const eng::Touch& t);
    void onTouchMoved(const eng::Touch& t);
    void onTouchEnded(const eng::Touch& t);

    // For tests and dumps.
    int puzzleIndex() const { return puzzle_; }
    int pieceCount() const { return count_; }
    bool isTouchEnabled() const { return touchEnabled_; }
    bool isDragging() const { return dragging_; }
    eng::Vec2 trayPosition(int piece) const { return trays_[traySlot_[piece]]; }
    double trayScale(int piece) const;
    bool isPlaced(int piece) const;

private:
    eng::Node* piece(int i) const { return getChildByTag(i); }
    eng::Node* marker(int i) const { return getChildByTag(puzzle::TARGET_TAG + i); }
    int placedCount() const;

    CharacterGenerator generator_;
    eng::Vec2 targets_[10];
    eng::Vec2 trays_[10];
    int count_ = 0;
    bool touchEnabled_ = false, dragging_ = false;
    int selected_ = 0;
    std::string piecePictures_[10];
    std::string silhouette_;
    int traySlot_[10] = {};
    eng::Vec2 grabOffset_;
    int puzzle_ = 0;
    int member_ = 0;
    eng::ImageButtonPtr previous_, next_, home_;
};
