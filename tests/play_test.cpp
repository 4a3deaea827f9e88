// The family builder on the headless runner: the turns from daddy to baby and the gate before the
// cards can be picked up, drops on and beside the finger, the strip's paging bounds, the themes
// written for the five fingers, the play button and the song with the dressed family, a drag cut
// short by the background, and the clouds', trees' and bird's busy rules.
#include <gtest/gtest.h>

#include "app/GlobalVar.h"
#include "engine/ui/button.h"
#include "characters/Themes.h"
#include "scenes/ScenePlay.h"
#include "scenes/layouts/MenuLayout.h"
#include "scenes/layouts/PlayLayout.h"
#include "test_support.h"

using namespace play;

namespace {

class Builder : public ::testing::Test {
protected:
    std::unique_ptr<qa::Harness> h;
    void SetUp() override {
        for (int& t : GlobalVar::IDX_FINGER) t = 0;
        GlobalVar::MAIN_SONG = 0;
        h = startGame("ScenePlay");
    }
    ScenePlay* scene() const { return dynamic_cast<ScenePlay*>(h->layer()); }
    eng::Node* tagged(int tag) const { return h->layer()->getChildByTag(tag); }
    std::string picture(const eng::Node* n) const { return pictureOf(n); }
    eng::Node* marker(int m) const {
        for (const auto& c : h->layer()->getChildren())
            if (picture(c.get()) == kMembers[m].marker.picture) return c.get();
        return nullptr;
    }
    // Where builder position t rests in the window while the strip shows page `page`.
    static eng::Vec2 card(int t, int page = 0) { return cardRest(t) - eng::Vec2{kCardSpacing * page, 0}; }
    void drag(eng::Vec2 from, eng::Vec2 to) { dragTouch(*h, from, to); }
    // Waits for the cards of the current turn, then drops position t (on page `page`) on the finger.
    void dress(int t, int page = 0) {
        h->runFor(kCardsToArrive);
        for (int p = 0; p < page; p += 2) pressForward();
        const int m = scene()->currentMember();
        drag(card(t, page), kMembers[m].fingertip);
        h->runFor(2.3 + kOneFrame);  // the card settles on the finger, then the next turn starts
    }
    void pressForward() {
        h->tap(kStripForward.position.x, kStripForward.position.y);
        h->runFor(0.31 + kOneFrame);
    }
    void pressBack() {
        h->tap(kStripBack.position.x, kStripBack.position.y);
        h->runFor(0.31 + kOneFrame);
    }
    size_t effects(std::initializer_list<std::string> paths) { return effectsPlayed(*h, paths); }
    static constexpr double kCardsToArrive = 2.22 + 1.0 / 60;
};

TEST_F(Builder, TurnsGoFromDaddyToBabyAndCardsWaitUntilTheyHaveArrived) {
    EXPECT_EQ(scene()->currentMember(), themes::DADDY);
    EXPECT_EQ(picture(tagged(PROMPT_TAG)), kMembers[0].prompt);
    h->runUntil(2.2);
    drag(card(0), kMembers[0].fingertip);  // too early: nothing is held
    EXPECT_FALSE(scene()->isDragging());
    EXPECT_EQ(GlobalVar::IDX_FINGER[0], 0);
    h->runUntil(2.22 + kOneFrame);
    EXPECT_TRUE(scene()->isTouchAllowed());
    for (int m = 0; m < 5; ++m) {
        EXPECT_EQ(scene()->currentMember(), m);
        EXPECT_EQ(picture(tagged(PROMPT_TAG)), kMembers[m].prompt) << m;
        for (int k = 0; k < 5; ++k) EXPECT_EQ(marker(k)->isVisible(), k == m) << m << " " << k;
        dress(m);
    }
    EXPECT_EQ(scene()->currentMember(), 5);
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(marker(k)->isVisible());
    for (int k = 0; k < 5; ++k) EXPECT_NE(scene()->hand()->getChildByTag(DRESSED_FINGER_TAG + k), nullptr) << k;
    EXPECT_EQ(tagged(0), nullptr);  // no cards once the family is complete
    EXPECT_EQ(tagged(DROP_ZONE_TAG + 4), nullptr);
    EXPECT_EQ(effects({common::kFinish}), 1u);
    // Nothing on screen asks for a drop any more: the prompt has left over the top edge and the
    // strip's arrows are gone.
    h->runFor(0.5 + kOneFrame);
    ASSERT_NE(tagged(PROMPT_TAG), nullptr);
    EXPECT_GE(tagged(PROMPT_TAG)->getBoundingBox().minY(), 1536);
    for (const auto& button : {kStripBack, kStripForward}) {
        bool shown = false;
        for (const auto& c : h->layer()->getChildren())
            if (auto* g = dynamic_cast<eng::ButtonGroup*>(c.get()))
                for (const auto& b : g->getChildren()) shown |= b->getPosition() == button.position && b->isVisible();
        EXPECT_FALSE(shown) << button.picture;
    }
}

TEST_F(Builder, ACardDroppedOnTheFingerDressesItAndOneBesideItGoesBack) {
    h->runFor(kCardsToArrive);
    const eng::Rect zone = tagged(DROP_ZONE_TAG)->getBoundingBox();
    const struct {
        eng::Vec2 centre;
        bool dresses;
    } cases[] = {
        {{zone.maxX() + 1, zone.midY()}, false},
        {{zone.midX(), zone.minY() - 1}, false},
        {{zone.maxX(), zone.maxY()}, true},  // the edge counts as inside
    };
    for (const auto& c : cases) {
        const size_t tryAgain = effects({common::kTryAgain[0], common::kTryAgain[1]});
        drag(card(3), c.centre);
        EXPECT_FALSE(scene()->isDragging());
        if (!c.dresses) {
            EXPECT_EQ(effects({common::kTryAgain[0], common::kTryAgain[1]}), tryAgain + 1);
            EXPECT_EQ(GlobalVar::IDX_FINGER[0], 0);
            h->runFor(0.3 + kOneFrame);  // back where it was picked up, and ready again
            EXPECT_TRUE(scene()->isTouchAllowed());
            EXPECT_EQ(tagged(3)->getPosition(), card(3));
            EXPECT_FALSE(tagged(3)->isVisible());
            EXPECT_TRUE(scene()->window()->getChildByTag(3)->isVisible());
        } else {
            EXPECT_EQ(GlobalVar::IDX_FINGER[0], themes::kBuilderThemes[3]);
            EXPECT_EQ(scene()->chosenPosition(0), 3);
        }
    }
    h->runFor(2.3 + kOneFrame);
    EXPECT_EQ(scene()->currentMember(), themes::MOMMY);
}

TEST_F(Builder, TheStripPagesByTwoWithinItsBoundsAndStartsOverEachTurn) {
    h->runFor(kCardsToArrive);
    pressBack();  // already at the first page
    EXPECT_EQ(scene()->page(), 0);
    EXPECT_EQ(scene()->window()->getChildByTag(0)->getPosition(), card(0));
    for (int expected = 2; expected <= 20; expected += 2) {
        pressForward();
        EXPECT_EQ(scene()->page(), expected);
    }
    pressForward();  // page 20 shows the last four; no further
    EXPECT_EQ(scene()->page(), 20);
    EXPECT_EQ(scene()->window()->getChildByTag(23)->getPosition(), card(23, 20));
    EXPECT_EQ(tagged(23)->getPosition(), card(23, 20));  // the held copy keeps up, hidden
    pressBack();
    EXPECT_EQ(scene()->page(), 18);
    drag(card(20, 18), kMembers[0].fingertip);
    EXPECT_EQ(GlobalVar::IDX_FINGER[0], themes::kBuilderThemes[20]);
    h->runFor(2.3 + kOneFrame);
    EXPECT_EQ(scene()->page(), 0);
    h->runFor(kCardsToArrive);
    EXPECT_EQ(scene()->window()->getChildByTag(0)->getPosition(), card(0));
}

TEST_F(Builder, EachFingerWearsTheThemeOfItsCardAndPlaySingsWithThatFamily) {
    const int positions[5] = {0, 3, 9, 12, 23};
    const int pages[5] = {0, 0, 6, 10, 20};
    eng::Vec2 play = scene()->hand()->convertToWorldSpace(kPlayButton.position);
    h->tap(play.x, play.y);  // not yet grown: nothing
    h->step();
    for (int m = 0; m < 5; ++m) {
        dress(positions[m], pages[m]);
        EXPECT_EQ(GlobalVar::IDX_FINGER[m], themes::kBuilderThemes[positions[m]]) << m;
    }
    EXPECT_EQ(h->trace().eventsNamed("transition").size(), 0u);
    h->runFor(1);  // the button grows and the hand starts to swing
    play = scene()->hand()->convertToWorldSpace(kPlayButton.position);
    h->tap(play.x, play.y);
    auto transitions = h->trace().eventsNamed("transition");
    ASSERT_EQ(transitions.size(), 1u);
    EXPECT_EQ(transitions[0]["to"], "SceneMainSong");
    EXPECT_EQ(GlobalVar::MAIN_SONG, 1);
    const int expected[5] = {10, 0, 4, 15, 26};  // horse, human, bear, Thai, Jamaican
    for (int m = 0; m < 5; ++m) EXPECT_EQ(GlobalVar::IDX_FINGER[m], expected[m]) << m;

    h->runFor(1);
    eng::Node* hand = nullptr;  // not by its tag: the swaying brother of the intro carries 2 too
    for (const auto& c : h->layer()->getChildren())
        if (picture(c.get()) == song::kHand.picture) hand = c.get();
    ASSERT_NE(hand, nullptr);
    for (int m = 0; m < 5; ++m) EXPECT_EQ(picture(hand->getChildByTag(m)), themes::fingerPicture(expected[m], m));
    // The song's grid button leads back to a new builder, fingers undressed.
    h->tap(song::kGridButton.position.x, song::kGridButton.position.y);
    h->runFor(1);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->currentMember(), themes::DADDY);
    EXPECT_EQ(scene()->hand()->getChildByTag(DRESSED_FINGER_TAG), nullptr);
}

TEST_F(Builder, ADragCutShortByTheBackgroundEndsLikeARelease) {
    h->runFor(kCardsToArrive);
    h->down(card(1).x, card(1).y);
    h->step();
    h->move(700, 600);
    h->step();
    h->background();
    h->foreground();
    EXPECT_FALSE(scene()->isDragging());
    h->runFor(0.3 + kOneFrame);
    EXPECT_TRUE(scene()->isTouchAllowed());
    EXPECT_TRUE(scene()->window()->getChildByTag(1)->isVisible());
    h->up(700, 600);  // the finger's late lift changes nothing
    h->step();
    drag(card(1), kMembers[0].fingertip);
    EXPECT_EQ(GlobalVar::IDX_FINGER[0], themes::kBuilderThemes[1]);
}

TEST_F(Builder, TreesShakeOnceAtATimeAndSendTheBirdOnlyFromItsBranch) {
    const eng::Vec2 tree = song::kStage[song::TREE1].position;
    eng::Node* bird = nullptr;
    for (const auto& c : h->layer()->getChildren())
        if (picture(c.get()) == song::kBirdFrames[0]) bird = c.get();
    ASSERT_NE(bird, nullptr);
    h->tap(tree.x, tree.y);
    h->runFor(0.5);
    EXPECT_NE(bird->getPosition(), song::kStage[song::BIRD].position);  // off across the sky
    h->runUntil(1.0);
    const eng::Vec2 flying = bird->getPosition();
    h->tap(tree.x, tree.y);  // still shaking: nothing new
    h->runUntil(2.0);
    h->tap(tree.x, tree.y);  // shaking again, the bird keeps its one flight
    h->runFor(1);
    EXPECT_NE(bird->getPosition(), flying);
    h->runUntil(0.4 + 4 * 2.4 + 2 * kOneFrame);
    EXPECT_EQ(bird->getPosition(), song::kStage[song::BIRD].position);
}

TEST_F(Builder, ACloudSquashesAndLightsTheRainbowThenRestsFiveSeconds) {
    h->runUntil(8);  // cloud 1 has drifted onto the screen
    eng::Node* cloud = nullptr;
    eng::Node* firstBand = nullptr;
    for (const auto& c : h->layer()->getChildren()) {
        if (picture(c.get()) == song::kCloudPicture && !cloud) cloud = c.get();
        if (picture(c.get()) == song::kStage[song::RAINBOW1].picture) firstBand = c.get();
    }
    ASSERT_NE(cloud, nullptr);
    ASSERT_NE(firstBand, nullptr);
    const eng::Vec2 at = cloud->getPosition() + eng::Vec2{0, 60};  // above the strip's cards
    h->tap(at.x, at.y);
    h->runFor(0.2);
    EXPECT_LT(cloud->getScaleX(), 0.8);
    h->runFor(1.4);
    EXPECT_EQ(firstBand->getOpacity(), 255);
    h->runFor(3);
    const eng::Vec2 again = cloud->getPosition() + eng::Vec2{0, 60};
    h->tap(again.x, again.y);  // still resting
    h->runFor(0.2);
    EXPECT_DOUBLE_EQ(cloud->getScaleX(), 0.8);
}

TEST(BuilderEntry, TheCataloguesSecondThumbnailOpensTheBuilder) {
    auto h = startGame("SceneMenu");
    h->runFor(1);
    h->tap(menu::kStripPosition.x + menu::kCellSize.width * 1.5, menu::kStripPosition.y + menu::kCellSize.height / 2);
    auto tr = h->trace().eventsNamed("transition");
    ASSERT_EQ(tr.size(), 1u);
    EXPECT_EQ(tr[0]["to"], "ScenePlay");
    EXPECT_EQ(tr[0]["duration"], 0.2);
    h->runFor(1);
    EXPECT_NE(dynamic_cast<ScenePlay*>(h->layer()), nullptr);
}

}  // namespace
