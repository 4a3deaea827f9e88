// SceneMenu: the title screen and hub of the game. An orchard with drifting clouds, a swinging balloon
// carrying the play button, a bobbing title, trees that shake, apples that fall, a bush and a
// crawling snail; the sound switch, the rate button behind the parent gate, the exit dialog on the
// back key (its "yes" behind the same gate), and along the bottom the catalogue of games (the menu is its data source and delegate).
#pragma once

#include <string>

#include "app/SceneCommon.h"
#include "engine/core/sprite.h"
#include "engine/input/listeners.h"
#include "engine/ui/label.h"
#include "engine/ui/table_view.h"
#include "engine/ui/toggle_button.h"
#include "scenes/CustomTableViewCell.h"
#include "scenes/layouts/MenuLayout.h"

class SceneMenu : public GameLayer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    static eng::ScenePtr createScene();
    static std::shared_ptr<SceneMenu> create();
    bool init() override;
    const char* className() const override { return "SceneMenu"; }

    // Input
    bool onTouchBegan(const eng::Touch& touch);
    void onKeyReleased(eng::KeyCode key);
    void defaultButtonCallback(eng::Button* button);
    void ExitButtonCallback(eng::Button* button);
    void LockButtonCallback(eng::Button* button);
    void ShowLock();
    void rate();
    // The store page the exit dialog's "yes" leads to, behind the same gate as rating.
    void leaveForTheStore();

    // Sounds
    void sApple() const;
    void sApple2() const;
    void sTree() const;
    void sSnail() const;

    // Busy flags back to ready
    void bTouchF() { bTouch_ = true; }
    void bTreeLF() { bTreeL_ = true; }
    void bTreeRF() { bTreeR_ = true; }
    void bBushF() { bBush_ = true; }

    void opening() const { preloadSound(); }
    // Leaving does nothing: the music goes on into the game.
    void closing() const {}

    // The catalogue
    size_t numberOfCellsInTableView(eng::TableView* table) override;
    eng::Size tableCellSizeForIndex(eng::TableView* table, size_t idx) override;
    std::shared_ptr<eng::TableViewCell> tableCellAtIndex(eng::TableView* table, size_t idx) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
    void scrollViewDidScroll(eng::TableView* table) override {}

private:
    void buildButtons();
    void buildScenery();
    void buildCatalogue();
    void buildParentGate();
    void buildExitDialog();

    bool touchPlayButton(eng::Vec2 p);
    bool touchApples(eng::Vec2 p);
    bool touchLeftTrees(eng::Vec2 p);
    bool touchRightTrees(eng::Vec2 p);
    bool touchBush(eng::Vec2 p);
    void animApple(eng::Sprite* apple, double fallDistance);
    void animSnail();
    void stepCatalogue(int direction);
    void openCatalogueGame(size_t index);

    eng::Sprite* scenery(menu::ScenerySprite which) const { return scenery_[which].get(); }
    eng::Sprite* hangingApple(int i) const { return scenery_[menu::APPLE1 + i].get(); }
    // Whether either of two scenery sprites' boxes holds p.
    bool eitherHolds(menu::ScenerySprite a, menu::ScenerySprite b, eng::Vec2 p) const;

    bool bTouch_ = true, bTreeL_ = true, bTreeR_ = true, bBush_ = true;

    // The orchard by its rows (menu::kScenery), and the balloon's children.
    eng::SpritePtr scenery_[menu::SCENERY_SPRITES];
    eng::SpritePtr playButton_, musicNote_;

    eng::ButtonGroupPtr buttons_;
    std::shared_ptr<eng::ToggleButton> soundSwitch_;
    eng::ImageButtonPtr rateButton_, previousButton_, nextButton_;
    std::shared_ptr<eng::TableView> catalogue_;

    eng::ButtonGroupPtr exitDialog_;
    eng::ButtonGroupPtr parentGate_;
    std::shared_ptr<eng::Label> questionLabel_, answerLabel_;
    // What the gate's right answer opens: the rating page, or the store page the exit dialog's
    // "yes" asked for.
    enum class GateFor { RATING, LEAVING };
    GateFor gateFor_ = GateFor::RATING;
    int expectedAnswer_ = 0;
    int digitsTyped_ = 0;
    std::string typedDigits_;
};
