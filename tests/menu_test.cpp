// The title screen on the headless runner: scenery reactions and their busy flags, the sound switch,
// the parent gate, the exit dialog, the play button, and the catalogue strip.
#include <gtest/gtest.h>

#include <cmath>

#include "app/GlobalVar.h"
#include "app/SoundSetting.h"
#include "app/StoreLinks.h"
#include "engine/ui/label.h"
#include "engine/ui/table_view.h"
#include "engine/ui/toggle_button.h"
#include "scenes/layouts/MenuLayout.h"
#include "scenes/SceneMenu.h"
#include "test_support.h"

using namespace menu;

namespace {

// Each test gets its own harness with the menu running and one frame already stepped, so the trace
// starts with the menu's own start-up events. The helpers look nodes up afresh in whatever layer
// the harness reports at that moment. A test that taps its way into another scene therefore has to
// save the menu's layer pointer before the tap.
class Menu : public ::testing::Test {
protected:
    std::unique_ptr<qa::Harness> h;
    void SetUp() override {
        h = startGame("SceneMenu");
        h->step();
    }
    SceneMenu* layer() const { return dynamic_cast<SceneMenu*>(h->layer()); }
    // The menu's sprites by picture, in drawing order.
    std::vector<eng::Node*> withPicture(const std::string& picture) const {
        std::vector<eng::Node*> out;
        for (const auto& c : h->layer()->getChildren()) {
            // Each child describes itself into a fresh object. One that reports no picture falls
            // back to the empty string, so it never matches a real picture name.
            nlohmann::json j = nlohmann::json::object();
            c->describe(j);
            if (j.value("picture", "") == picture) out.push_back(c.get());
        }
        return out;
    }
    // at(0) throws when no child shows the picture, which fails the test at once instead of
    // handing out a null pointer.
    eng::Node* sprite(const char* picture) const { return withPicture(picture).at(0); }
    // The index counts apples in drawing order, and the tests pair it with the same index in
    // kApples, so both must keep the same order.
    eng::Node* apple(int i) const { return withPicture(kApplePicture).at(i); }
    size_t effects(const std::string& path) const { return eventTimes(*h, "effect", "path", path).size(); }
    size_t bursts() const { return burstsIn(h->layer()); }
    // The menu's button groups are told apart by z-order alone. A group that does not exist gives
    // nullptr, which gate() and exitDialog() pass on unchecked.
    eng::ButtonGroup* group(int z) const {
        for (const auto& c : h->layer()->getChildren())
            if (auto* g = dynamic_cast<eng::ButtonGroup*>(c.get()); g && g->getLocalZOrder() == z) return g;
        return nullptr;
    }
    eng::ButtonGroup* gate() const { return group(GATE_Z); }
    eng::ButtonGroup* exitDialog() const { return group(EXIT_Z); }
    eng::TableView* strip() const {
        for (const auto& c : h->layer()->getChildren())
            if (auto* t = dynamic_cast<eng::TableView*>(c.get())) return t;
        return nullptr;
    }
    // The extra frame lets the tap's results take effect before the test looks, so a series of
    // taps also moves time forward.
    void tapAt(eng::Vec2 p) {
        h->tap(p.x, p.y);
        h->step();
    }
    // A node's position is given in its parent's space, so the parent has to convert it, and the
    // node must have one.
    void tapNode(const eng::Node* n) { tapAt(n->getParent()->convertToWorldSpace(n->getPosition())); }
    // The question is read from the first child of the padlock and typed() reads the first child
    // of the answer box. The casts are unchecked, so a label must stay the first child of both.
    std::string question() const {
        return static_cast<eng::Label*>(gate()->getChildByTag(GATE_PADLOCK)->getChildren().at(0).get())->getString();
    }
    std::string typed() const {
        return static_cast<eng::Label*>(gate()->getChildByTag(GATE_ANSWER_BOX)->getChildren().at(0).get())->getString();
    }
    // The digit keys are tagged with their own digit, so callers can pass c - '0' as well as the
    // GATE_ constants.
    void pressGate(int tag) { tapNode(gate()->getChildByTag(tag)); }
};

TEST_F(Menu, AFreshInstallShowsTheSwitchOnAndStartsTheMusic) {
    auto music = h->trace().eventsNamed("music");
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0]["op"], "volume");
    EXPECT_EQ(music[0]["value"], 0.4);
    EXPECT_EQ(music[1]["op"], "play");
    EXPECT_EQ(music[1]["path"], "snd/backsound.mp3");
    EXPECT_EQ(music[1]["loop"], true);
    auto* sw = dynamic_cast<eng::ToggleButton*>(group(BUTTONS_Z)->getChildren().at(0).get());
    ASSERT_NE(sw, nullptr);
    // Index 0 is the switch's "on" picture; a tap flips it to 1.
    EXPECT_EQ(sw->getSelectedIndex(), 0);
    EXPECT_TRUE(h->platform().missingPictures().empty());
}

TEST_F(Menu, TheSwitchStoresTheChoiceAndTurnsTheMusicOffAndOn) {
    tapAt(kSoundOn.position);
    EXPECT_FALSE(isSoundOn());
    EXPECT_EQ(h->trace().eventsNamed("music").back()["op"], "stop");
    // A menu built now shows the switch off and starts no music.
    h->trace().clear();
    // The second menu is built but this test does not put it on stage, so the next tap still goes
    // to the menu that is already running.
    auto again = SceneMenu::createScene();
    EXPECT_TRUE(h->trace().eventsNamed("music").empty());
    tapAt(kSoundOn.position);
    EXPECT_TRUE(isSoundOn());
    EXPECT_EQ(h->trace().eventsNamed("music").back()["op"], "play");
    EXPECT_EQ(effects(kTouchSound), 1u);  // since the trace was cleared
}

TEST_F(Menu, EveryTouchOnTheSceneryLeavesASparkleThatGoesAwayByItself) {
    // The taps follow each other closely, so a count of 12 shows that no touch was swallowed and
    // that the first sparkle had not ended when the last one began.
    for (int i = 0; i < 12; ++i) tapAt({1024, 1500.0 - i});
    EXPECT_EQ(bursts(), 12u);
    h->runFor(5);
    EXPECT_EQ(bursts(), 0u);
}

TEST_F(Menu, AnAppleInFrontOfATreeFallsAndTheTreeStaysStill) {
    eng::Node* a = apple(0);
    eng::Node* tree = sprite(kScenery[LEFT_TREE1].picture);
    // Taken before the tap, so the later runUntil times are measured from the touch and the frame
    // stepped inside tapAt does not shift them.
    const double start = h->time();
    tapAt(a->getPosition());
    EXPECT_NE(a->getRotation(), 0);
    EXPECT_EQ(effects(kAppleSound), 1u);
    EXPECT_EQ(effects(kTreeSound), 0u);
    h->runUntil(start + 0.6 + kOneFrame);  // the wobble ends on the 1-degree mark
    EXPECT_NEAR(a->getRotation(), 1, 1e-9);
    // The wobble takes 0.6 s, the fall 1 s and the bounce 0.4 s, so 2.1 s after the touch the
    // apple lies at its full fall distance and has not faded yet.
    h->runUntil(start + 0.6 + 1 + 0.4 + 0.1);  // fallen, bounced once, waiting
    EXPECT_EQ(effects(kApple2Sound), 1u);
    EXPECT_NEAR(a->getPositionY(), kApples[0].position.y - kApples[0].fallDistance, 1e-6);
    h->runFor(2);
    EXPECT_EQ(a->getOpacity(), 0);
    EXPECT_EQ(tree->getPosition(), kScenery[LEFT_TREE1].position);
    // A fallen apple passes the touch on to the tree behind it.
    tapAt(kApples[0].position);
    EXPECT_EQ(effects(kAppleSound), 1u);
    EXPECT_EQ(effects(kTreeSound), 1u);
    // Still the 1 degree left by the first wobble: the second touch did not start the apple's
    // reaction again.
    EXPECT_EQ(a->getRotation(), 1);
}

TEST_F(Menu, ATreeShakesOnceWhileItIsBusyAndItsHangingApplesSwayWithIt) {
    eng::Node* tree1 = sprite(kScenery[RIGHT_TREE1].picture);
    eng::Node* tree2 = sprite(kScenery[RIGHT_TREE2].picture);
    const eng::Vec2 onTree{1700, 1420};  // canopy, clear of apples
    tapAt(onTree);
    h->runFor(0.3);
    // At 0.3 s the shake is under way, so both the tree and its hanging apple are away from their
    // places. The next tap then lands while the tree is busy and must add no sound.
    EXPECT_NE(tree1->getPosition(), kScenery[RIGHT_TREE1].position);
    EXPECT_NE(apple(5)->getPosition(), kApples[5].position);
    tapAt(onTree);
    EXPECT_EQ(effects(kTreeSound), 1u);
    h->runUntil(h->time() + 1.0);
    // The positions are compared exactly: a shake has to end on the starting point, or repeated
    // shakes would make the trees and apples drift.
    EXPECT_EQ(tree1->getPosition(), kScenery[RIGHT_TREE1].position);
    EXPECT_EQ(tree2->getPosition(), kScenery[RIGHT_TREE2].position);
    EXPECT_EQ(apple(5)->getPosition(), kApples[5].position);
    // With the shake over the busy flag is clear again, so this tap counts.
    tapAt(onTree);
    EXPECT_EQ(effects(kTreeSound), 2u);
}

TEST_F(Menu, TheBushSendsTheSnailOnItsTripOnlyFromHome) {
    eng::Node* snail = sprite(kScenery[SNAIL].picture);
    const eng::Vec2 onBush = kScenery[BUSH1].position;
    tapAt(onBush);
    EXPECT_EQ(effects(kSnailSound), 1u);
    h->runFor(1.3);
    EXPECT_GT(snail->getPositionX(), kSnailHome.x);
    const double x = snail->getPositionX();
    tapAt(onBush);  // shakes the bush only
    h->runFor(0.5);
    EXPECT_GT(snail->getPositionX(), x);
    // The trip covers 2048 units in 12 s, about 171 a second. Some 1.8 s after the first tap the
    // snail is therefore about 307 units from home; the tolerance of 60 allows for roughly a third
    // of a second. A trip restarted by the second tap would be far behind that.
    EXPECT_NEAR(snail->getPositionX(), kSnailHome.x + 2048 * (h->time() - 1.0 / 60 * 3) / 12, 60);
    h->runFor(12);
    EXPECT_EQ(snail->getPosition(), kSnailHome);
    // The total for the whole trip, including the one counted right after the first tap; the tap
    // made during the trip must not add its own.
    EXPECT_EQ(effects(kSnailSound), 10u);
    nlohmann::json j;
    snail->describe(j);
    EXPECT_EQ(j["picture"], "img/ui/snail/5.png");
}

TEST_F(Menu, TheBackKeyFlipsTheExitDialogAndEveryKeyClicks) {
    h->keyBack();
    EXPECT_TRUE(exitDialog()->isVisible());
    h->keyBack();
    EXPECT_FALSE(exitDialog()->isVisible());
    // One click for opening and one for closing.
    EXPECT_EQ(effects(kTouchSound), 2u);
}

TEST_F(Menu, TheExitDialogsButtons) {
    h->keyBack();
    tapAt({500, 1300});  // the backdrop takes it: no sparkle
    EXPECT_EQ(bursts(), 0u);
    tapAt(kExitClose.position);
    EXPECT_FALSE(exitDialog()->isVisible());
    h->keyBack();
    tapAt(kExitNo.position);
    EXPECT_TRUE(h->ended());
}

// "Yes" leads out of the game to a web page: a grown-up answers the parent gate first.
TEST_F(Menu, TheExitDialogsYesOpensTheStorePageOnlyThroughTheParentGate) {
    auto answerTheGate = [&](bool right) {
        int x = 0, y = 0;
        EXPECT_EQ(std::sscanf(question().c_str(), "%d X %d =", &x, &y), 2) << question();
        for (char c : std::to_string(x * y + (right ? 0 : 1))) pressGate(c - '0');
        pressGate(GATE_ENTER);
    };
    // A wrong answer, the back button and the backdrop each close the gate and the dialog.
    for (int way : {0, int(GATE_BACK), int(GATE_BACKDROP)}) {
        h->keyBack();
        tapAt(kExitYes.position);
        EXPECT_TRUE(gate()->isVisible()) << way;
        EXPECT_FALSE(exitDialog()->isVisible()) << way;
        if (way == 0) answerTheGate(false);
        else if (way == GATE_BACK) pressGate(way);
        else tapAt({30, 30});  // the backdrop
        EXPECT_FALSE(gate()->isVisible()) << way;
        EXPECT_FALSE(exitDialog()->isVisible()) << way;
    }
    EXPECT_TRUE(h->trace().eventsNamed("url").empty());
    // The right answer opens the store page "yes" stands for, and the gate stays until closed.
    h->keyBack();
    tapAt(kExitYes.position);
    answerTheGate(true);
    auto urls = h->trace().eventsNamed("url");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0]["url"], kExitStoreUrl);
    EXPECT_TRUE(gate()->isVisible());
    pressGate(GATE_BACK);
    // Rating afterwards still opens the rating page.
    tapAt(kRate.position);
    answerTheGate(true);
    urls = h->trace().eventsNamed("url");
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[1]["url"], kRateStoreUrl);
}

TEST_F(Menu, TheParentGateAsksAMultiplicationAndOpensTheStoreOnlyForTheRightAnswer) {
    tapAt(kRate.position);
    ASSERT_TRUE(gate()->isVisible());
    int x = 0, y = 0;
    // A result of 2 means both factors were read. sscanf does not report whether the closing "="
    // matched.
    ASSERT_EQ(std::sscanf(question().c_str(), "%d X %d =", &x, &y), 2) << question();
    EXPECT_GE(x, 1);
    EXPECT_LE(y, 5);
    const std::string answer = std::to_string(x * y);
    // Enter with nothing typed does nothing at all.
    size_t clicks = effects(kTouchSound);
    pressGate(GATE_ENTER);
    EXPECT_EQ(effects(kTouchSound), clicks);
    // At most two digits.
    for (int d : {9, 8, 7}) pressGate(d);
    EXPECT_EQ(typed(), "98");
    // The third digit is refused by the answer box, yet its key still clicks.
    EXPECT_EQ(effects(kTouchSound), clicks + 3);
    pressGate(GATE_CLEAR);
    EXPECT_EQ(typed(), "");
    for (char c : answer) pressGate(c - '0');
    // The right answer opens the address but leaves the gate open with the answer in it, which is
    // why the back key can be tried next.
    pressGate(GATE_ENTER);
    EXPECT_EQ(h->trace().eventsNamed("url").size(), 1u);
    EXPECT_TRUE(gate()->isVisible());
    EXPECT_EQ(typed(), answer);
    // Back and the backdrop close it without a click.
    clicks = effects(kTouchSound);
    pressGate(GATE_BACK);
    EXPECT_FALSE(gate()->isVisible());
    EXPECT_EQ(effects(kTouchSound), clicks);
}

TEST_F(Menu, AWrongAnswerOrALeadingZeroClosesTheGate) {
    for (const char* attempt : {"0", "wrong"}) {
        tapAt(kRate.position);
        int x = 0, y = 0;
        std::sscanf(question().c_str(), "%d X %d =", &x, &y);
        // For 3 X 4 the first attempt becomes "012", cut to "01", and the second is "13". For 2 X
        // 3 the first is "06", which has the right value and must still be refused, so comparing
        // the numbers alone would not pass. The cut to two characters matches what the answer box
        // accepts.
        std::string typedText = std::string(attempt) == "0" ? "0" + std::to_string(x * y) : std::to_string(x * y + 1);
        typedText = typedText.substr(0, 2);
        for (char c : typedText) pressGate(c - '0');
        pressGate(GATE_ENTER);
        // The gate has to be closed here for the next round's tap on kRate to open it again.
        EXPECT_FALSE(gate()->isVisible()) << typedText;
    }
    EXPECT_TRUE(h->trace().eventsNamed("url").empty());
    tapAt(kRate.position);
    // Opening the gate again starts with an empty answer, whatever was typed last time.
    EXPECT_EQ(typed(), "");
    tapAt({30, 30});  // the backdrop
    EXPECT_FALSE(gate()->isVisible());
}

TEST_F(Menu, ThePlayButtonSetsTheGlobalsAndTheTouchGoesOn) {
    // Values other than 0, so that the zeros checked below can only come from the tap.
    for (int& t : GlobalVar::IDX_FINGER) t = 7;
    GlobalVar::MAIN_SONG = 2;
    eng::Node* balloon = sprite(kScenery[BALLOON].picture);
    eng::Node* play = balloon->getChildByTag(PLAY_BUTTON_TAG);
    // Saved before the tap because the harness may report the new scene's layer afterwards. The
    // pointer stays good for the checks below, since the old menu lives on while it fades out. For
    // the same reason the sparkles are counted on it by hand and not with bursts().
    eng::Node* menuLayer = h->layer();
    tapAt(balloon->convertToWorldSpace(play->getPosition()));
    for (int t : GlobalVar::IDX_FINGER) EXPECT_EQ(t, 0);
    EXPECT_EQ(GlobalVar::MAIN_SONG, 0);
    // The touch went on: the sparkle is on the menu that is fading out.
    size_t sparkles = 0;
    for (const auto& c : menuLayer->getChildren()) sparkles += std::string(c->className()) == "ParticleSystem";
    EXPECT_EQ(sparkles, 1u);
    auto tr = h->trace().eventsNamed("transition");
    ASSERT_EQ(tr.size(), 1u);
    EXPECT_EQ(tr[0]["to"], "SceneMainSong");
    EXPECT_EQ(tr[0]["duration"], 0.5);
}

TEST_F(Menu, ThePlayButtonFollowsTheSwingingBalloon) {
    h->runUntil(4);  // swung by 10 degrees
    eng::Node* balloon = sprite(kScenery[BALLOON].picture);
    EXPECT_NEAR(balloon->getRotation(), 10, 1e-6);
    eng::Node* play = balloon->getChildByTag(PLAY_BUTTON_TAG);
    // A marker: it returns to 0 only if the play button really took the tap. The tap point goes
    // through the balloon's own transform, so it follows the 10 degree turn.
    GlobalVar::IDX_FINGER[0] = 3;
    tapAt(balloon->convertToWorldSpace(play->getPosition()));
    EXPECT_EQ(GlobalVar::IDX_FINGER[0], 0);
}

TEST_F(Menu, TheStripStepsByOneThumbnailAndSnapsToWholeOnes) {
    eng::TableView* t = strip();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentOffset().x, 0);
    tapAt(kPrevious.position);  // at the first thumbnail: only a click, the flag is ready at once
    tapAt(kNext.position);
    h->runFor(0.55);
    // One thumbnail is 550 wide, and the offset grows more negative as the strip moves on. Waiting
    // 0.55 s outlasts the 0.5 s during which a further step is refused.
    EXPECT_NEAR(t->getContentOffset().x, -550, 1e-6);
    tapAt(kNext.position);
    tapAt(kNext.position);  // within 0.5 s: only a click
    h->runFor(0.55);
    EXPECT_NEAR(t->getContentOffset().x, -1100, 1e-6);
    struct Case {
        double from, afterPrevious, afterNext;
    };
    // At -800 the strip counts as standing on thumbnail 1, so the buttons lead to 0 and to 2,
    // which is -1100. At -3300 it is at its end and cannot go further. At -10 it counts as the
    // first, so the previous button leaves it where it is, without snapping to 0.
    for (const Case& c : {Case{-800, 0, -1100}, Case{-3300, -2750, -3300}, Case{-10, -10, -550}}) {
        t->setContentOffset({c.from, 0});
        tapAt(kPrevious.position);
        h->runFor(0.55);
        EXPECT_NEAR(t->getContentOffset().x, c.afterPrevious, 1e-6) << c.from;
        // Set again because the previous button has moved the strip.
        t->setContentOffset({c.from, 0});
        tapAt(kNext.position);
        h->runFor(0.55);
        EXPECT_NEAR(t->getContentOffset().x, c.afterNext, 1e-6) << c.from;
    }
}

TEST_F(Menu, TheSwitchOnlyClicksWhileTheStripSteps) {
    tapAt(kNext.position);
    tapAt(kSoundOn.position);
    auto* sw = dynamic_cast<eng::ToggleButton*>(group(BUTTONS_Z)->getChildren().at(0).get());
    EXPECT_EQ(sw->getSelectedIndex(), 1);  // its picture flipped
    // The step still runs, so the flipped picture changes neither the stored choice nor the music.
    // The rate button below is held back in the same way.
    EXPECT_TRUE(isSoundOn());
    EXPECT_TRUE(isBackgroundMusicPlaying());
    tapAt(kRate.position);
    EXPECT_FALSE(gate()->isVisible());
}

TEST_F(Menu, TouchesInsideTheStripBelongToIt) {
    // A drag scrolls it and leaves no sparkle and no click.
    h->down(1500, 500);
    // Ten moves of 40 add up to 400, so the finger ends at 1100, where it is lifted.
    for (int i = 1; i <= 10; ++i) {
        h->step();
        h->move(1500 - 40 * i, 500);
    }
    h->up(1100, 500);
    h->runFor(2);
    EXPECT_LT(strip()->getContentOffset().x, -100);
    // However far the strip glides after the drag, it must come to rest within its last offset.
    EXPECT_GE(strip()->getContentOffset().x, -3300);
    EXPECT_EQ(bursts(), 0u);
    EXPECT_EQ(effects(kTouchSound), 0u);
    // A tap on the first thumbnail opens the song straight onto its theme grid.
    h->runFor(3);
    // The strip has to be at rest before its offset is set, as a scroll still under way could
    // carry it off again.
    ASSERT_FALSE(strip()->isMoving());
    strip()->setContentOffset({0, 0});
    GlobalVar::MAIN_SONG = 0;
    eng::Node* menuLayer = h->layer();
    // With the offset at 0 this is the middle of the first thumbnail: 275 is half its width of
    // 550.
    tapAt({196 + 275, 240 + 280});
    // Set to 2 for the song scene, which opened its grid at once and set it back to 0, leaving the
    // menu's music playing.
    EXPECT_EQ(GlobalVar::MAIN_SONG, 0);
    EXPECT_EQ(h->trace().eventsNamed("music").size(), 2u);  // the menu's volume and play
    auto tr = h->trace().eventsNamed("transition");
    ASSERT_EQ(tr.size(), 1u);
    EXPECT_EQ(tr[0]["to"], "SceneMainSong");
    EXPECT_EQ(tr[0]["duration"], 0.2);
    size_t sparkles = 0;
    for (const auto& c : menuLayer->getChildren()) sparkles += std::string(c->className()) == "ParticleSystem";
    EXPECT_EQ(sparkles, 0u);
    // Counted over the whole test, so neither the drag nor the tap clicked.
    EXPECT_EQ(effects(kTouchSound), 0u);
}

}  // namespace
