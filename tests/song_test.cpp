// The song show on the headless runner: the timeline at its key instants, the three entries, the
// here moment, the decor reactions and their busy flags, the bee's early return, the grid's swipe
// rule, paging and picking a theme.
#include <gtest/gtest.h>

#include "app/GlobalVar.h"
#include "scenes/SceneMainSong.h"
#include "scenes/layouts/SongLayout.h"
#include "test_support.h"

using namespace song;

namespace {

class Song : public ::testing::Test {
protected:
    std::unique_ptr<qa::Harness> h;
    void start(int mainSong, int theme = 0) {
        for (int& t : GlobalVar::IDX_FINGER) t = theme;
        GlobalVar::MAIN_SONG = mainSong;
        h = startGame("SceneMainSong");
    }
    SceneMainSong* scene() const { return dynamic_cast<SceneMainSong*>(h->layer()); }
    eng::Node* tagged(int tag) const { return h->layer()->getChildByTag(tag); }
    std::string picture(const eng::Node* n) const { return pictureOf(n); }
    void tapAt(eng::Vec2 p) {
        h->tap(p.x, p.y);
        h->step();
    }
};

TEST_F(Song, FromTheMenuTheShowRunsItsTimeline) {
    start(0);
    auto music = h->trace().eventsNamed("music");
    ASSERT_GE(music.size(), 3u);
    EXPECT_EQ(music[0]["op"], "stop");
    EXPECT_EQ(music[1]["value"], 0.8);
    EXPECT_EQ(music[2]["path"], "snd/mobbity.mp3");
    EXPECT_EQ(music[2]["loop"], false);
    h->runUntil(9.4);
    for (int m = 0; m < 5; ++m) ASSERT_NE(tagged(m), nullptr) << m;
    EXPECT_EQ(tagged(0)->getChildByTag(2)->getNumberOfRunningActions(), 0u);  // silent in the intro
    h->runUntil(9.5 + kOneFrame);
    EXPECT_EQ(tagged(0), nullptr);
    ASSERT_NE(tagged(1), nullptr);
    EXPECT_EQ(picture(tagged(123)), "img/ui/lyric1.png");
    EXPECT_EQ(scene()->currentVerseMember(), 0);
    h->runUntil(14.5 + kOneFrame);  // the here moment: d1 after the rise
    EXPECT_EQ(picture(tagged(123)), "img/ui/lyric6.png");
    eng::Node* hand = tagged(2);
    for (int m = 0; m < 5; ++m) EXPECT_EQ(hand->getChildByTag(m)->isVisible(), m == 0);
    EXPECT_EQ(picture(hand->getChildByTag(0)), "img/finger/human/daddy.png");
    h->runUntil(18.5 + kOneFrame);
    EXPECT_EQ(scene()->currentVerseMember(), 1);
    EXPECT_EQ(picture(tagged(123)), "img/ui/lyric2.png");
    h->runUntil(54.5 + kOneFrame);
    EXPECT_EQ(picture(tagged(123)), "img/ui/lyric_end.png");
    for (int m = 0; m < 5; ++m) EXPECT_TRUE(hand->getChildByTag(m)->isVisible());
    h->runUntil(59.5 + kOneFrame);  // the closing "la la la"
    EXPECT_EQ(picture(tagged(LINE_TAG)), kCodaLine.picture);
    h->runUntil(64.5 - 2 * kOneFrame);
    EXPECT_FALSE(scene()->isGridOpen());
    h->runUntil(64.5 + kOneFrame);
    EXPECT_TRUE(scene()->isGridOpen());
    EXPECT_EQ(picture(tagged(LINE_TAG)), kGridTitle.picture);
    h->runUntil(66.5 + kOneFrame);
    EXPECT_TRUE(scene()->isPagingEnabled());
    EXPECT_NEAR(scene()->thumbnail(26)->getPositionX(), 5720, 1e-6);
    EXPECT_NEAR(scene()->thumbnail(26)->getPositionY(), 388, 1e-6);
    EXPECT_TRUE(h->platform().missingPictures().empty());
}

TEST_F(Song, TheVersePuppetsMouthSingsTheSyllablesOfItsVerse) {
    // Instants of daddy's verse and of the ending, the mouth each shows: a syllable's own shape
    // from its beat, closed for a moment before the next and through the rests. Each costume
    // sings with its own pictures of the four shapes.
    const struct {
        int theme;
        const char* closed;
        const char* half;
        const char* open;
        const char* round;
    } costumes[] = {{0, "img/animation/human/daddy/mouth1.png", "img/animation/human/daddy/mouth3.png",
                     "img/animation/human/daddy/mouth2.png", "img/animation/human/daddy/mouth4.png"},
                    {11, "img/animation/elephant/daddy/trunk1.png", "img/animation/elephant/daddy/trunk4.png",
                     "img/animation/elephant/daddy/trunk2.png", "img/animation/elephant/daddy/trunk5.png"}};
    const struct {
        double at;  // seconds into the verse
        Mouth mouth;
    } verse[] = {
        {0.1, OPEN},             // "Dad-"
        {0.25 - 0.04, CLOSED},   // the mouth closes before the next syllable
        {0.25 + 0.1, HALF},      // "-dy"
        {2.0 + 0.3, OPEN},       // "where"
        {3.0 + 0.6, ROUND},      // "you"
        {4.5, CLOSED},           // the music box's bar
        {5.0 + 0.1, HALF},       // "Here"
        {5.0 + 2.25 + 0.1, ROUND},  // "do"
    };
    for (const auto& costume : costumes) {
        SCOPED_TRACE(costume.theme);
        start(0, costume.theme);
        const char* pictures[MOUTH_SHAPES] = {costume.closed, costume.half, costume.open, costume.round};
        for (const auto& v : verse) {
            h->runUntil(verseStart(0) + v.at);
            eng::Node* puppet = tagged(VERSE_PUPPET_TAG);
            ASSERT_NE(puppet, nullptr);
            EXPECT_EQ(picture(puppet->getChildByTag(2)), pictures[v.mouth]) << v.at;
        }
    }
}

TEST_F(Song, TheFamilyOfTheIntroAndTheEndingSwaysWithStillMouths) {
    // Every frame of the intro and of the ending, each of the five puppets shows the mouth it was
    // built with and runs no talking action (tag 1) on it; the words are the song's, not theirs.
    start(0);
    auto family = [&] {
        std::vector<eng::Node*> puppets;
        for (const auto& c : h->layer()->getChildren())
            // The family at half size, not the hand (tagged 2) nor the last verse's puppet (tagged 1).
            if (c->getTag() >= 0 && c->getTag() <= 4 && c->getScale() == kFamilyScale) puppets.push_back(c.get());
        return puppets;
    };
    for (double from : {0.0, 54.5}) {
        h->runUntil(from + 2 * kOneFrame);
        const std::vector<eng::Node*> puppets = family();
        ASSERT_EQ(puppets.size(), 5u) << from;
        std::vector<std::string> still;
        for (eng::Node* p : puppets) still.push_back(picture(p->getChildByTag(2)));
        // Until the family has sunk away (the ending's removes itself 9 s in).
        while (h->time() < from + 8.9) {
            h->step();
            for (std::size_t i = 0; i < puppets.size(); ++i) {
                eng::Node* mouth = puppets[i]->getChildByTag(2);
                ASSERT_EQ(mouth->getActionByTag(1), nullptr) << "member " << i << " at " << h->time();
                ASSERT_EQ(picture(mouth), still[i]) << "member " << i << " at " << h->time();
            }
        }
    }
}

TEST_F(Song, TheBabysHereWiggleIsShorter) {
    start(0);
    h->runUntil(50.5);  // the baby's here moment begins (45.5 + 0.5 + 4.0)
    eng::Node* hand = tagged(2);
    h->runUntil(50.5 + 0.5 + 0.8 + 1.6 + 0.8 + 0.5 + 2 * kOneFrame);
    EXPECT_NEAR(hand->getScale(), 0, 1e-9);
    EXPECT_NEAR(hand->getRotation(), 0, 1e-9);
}

TEST_F(Song, FromTheCatalogueTheGridOpensAtOnceAndTheMusicGoesOn) {
    start(2);
    EXPECT_EQ(GlobalVar::MAIN_SONG, 0);
    EXPECT_TRUE(scene()->isGridOpen());
    EXPECT_TRUE(h->trace().eventsNamed("music").empty());
    for (int m = 0; m < 5; ++m) EXPECT_EQ(tagged(m), nullptr);
    h->runFor(3);
    EXPECT_TRUE(scene()->isPagingEnabled());
}

TEST_F(Song, TheGridsSwipeRuleAndAPickedThemeForTheWholeFamily) {
    start(2);
    h->runFor(2.2);
    // 41 points sideways cancel the press and turn the page.
    const eng::Vec2 first = gridPosition(0);
    h->down(first.x, first.y);
    h->move(first.x - 41, first.y);
    h->up(first.x - 41, first.y);
    h->runFor(1.1);
    EXPECT_EQ(scene()->page(), 1);
    EXPECT_FALSE(h->stage().isInTransition());
    // Exactly 40 points and a long vertical drag keep the press: thumbnail 9 (theme 14) is picked.
    const eng::Vec2 ninth = gridPosition(9) - eng::Vec2{kPageWidth, 0};
    h->down(ninth.x, ninth.y);
    h->move(ninth.x - 40, ninth.y + 300);
    EXPECT_EQ(scene()->page(), 1);
    h->up(ninth.x - 40, ninth.y + 300);
    ASSERT_TRUE(h->stage().isInTransition());
    for (int t : GlobalVar::IDX_FINGER) EXPECT_EQ(t, 14);
    h->runFor(1);
    EXPECT_FALSE(scene()->isGridOpen());  // the new scene plays the song
}

TEST_F(Song, PagesTurnWithinTheirBounds) {
    start(2);
    eng::Node* next = nullptr;
    eng::Node* previous = nullptr;
    for (const auto& c : h->layer()->getChildren())
        if (auto* g = dynamic_cast<eng::ButtonGroup*>(c.get())) {
            previous = g->getChildren()[2].get();
            next = g->getChildren()[3].get();
        }
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isVisible());
    h->runFor(2 + kOneFrame);
    EXPECT_TRUE(next->isVisible());
    EXPECT_FALSE(previous->isVisible());
    for (int i = 0; i < 3; ++i) {
        tapAt(kNextPage.position);
        h->runFor(1.1);
    }
    EXPECT_EQ(scene()->page(), 2);
    EXPECT_FALSE(next->isVisible());
    EXPECT_TRUE(previous->isVisible());
    EXPECT_NEAR(scene()->thumbnail(26)->getPositionX(), 5720 - 2 * kPageWidth, 1e-6);
    tapAt(kPreviousPage.position);
    h->runFor(1.1);
    EXPECT_EQ(scene()->page(), 1);
    EXPECT_TRUE(next->isVisible());
}

// The decor is tested during the show: on the grid, a tap on a thumbnail would pick it.
TEST_F(Song, TheFlowerCallsTheBeeOnceAndATapSendsItHomeInSixSeconds) {
    start(0);
    eng::Node* flower = nullptr;
    eng::Node* bee = nullptr;
    for (const auto& c : h->layer()->getChildren()) {
        if (picture(c.get()) == kStage[FLOWER].picture) flower = c.get();
        if (picture(c.get()).rfind("img/ui/bee/", 0) == 0) bee = c.get();
    }
    ASSERT_NE(flower, nullptr);
    ASSERT_NE(bee, nullptr);
    const eng::Rect box = flower->getBoundingBox();
    tapAt({box.midX(), box.midY()});
    tapAt({box.midX(), box.midY()});  // the bee is already on its way: nothing new
    // The flower stands where the show places it, and the bee's flight ends on it.
    EXPECT_EQ(flower->getPosition(), eng::Vec2(1948, -10));
    EXPECT_EQ(flower->getAnchorPoint(), eng::Vec2(0.66, 0));
    EXPECT_EQ(flower->getScale(), 0.5);
    EXPECT_EQ(flower->getLocalZOrder(), 4);
    h->runFor(6.1);
    EXPECT_NEAR(bee->getPositionX(), 1848, 1e-6);
    EXPECT_NEAR(bee->getPositionY(), 310, 1e-6);
    const double start = h->time();
    tapAt(bee->getPosition());
    EXPECT_FALSE(static_cast<eng::Sprite*>(bee)->isFlippedX());
    h->runUntil(start + 6 - kOneFrame);
    EXPECT_NE(bee->getPosition(), kStage[BEE].position);
    h->runUntil(start + 6 + 2 * kOneFrame);
    EXPECT_EQ(bee->getPosition(), kStage[BEE].position);
    EXPECT_TRUE(static_cast<eng::Sprite*>(bee)->isFlippedX());
    // The flower is ready again: a new tap sends the bee again.
    tapAt({box.midX(), box.midY()});
    h->runFor(1);
    EXPECT_NE(bee->getPosition(), kStage[BEE].position);
}

TEST_F(Song, TreesShakeOnceAndSendTheBirdOnlyFromRest) {
    start(0);
    eng::Node* bird = nullptr;
    std::vector<eng::Node*> trees;
    for (const auto& c : h->layer()->getChildren()) {
        if (picture(c.get()) == kStage[BIRD].picture) bird = c.get();
        if (picture(c.get()) == kTreePicture) trees.push_back(c.get());
    }
    ASSERT_NE(bird, nullptr);
    ASSERT_EQ(trees.size(), 3u);
    tapAt(trees[0]->getPosition());
    h->runFor(0.3);
    EXPECT_NE(bird->getPosition(), kStage[BIRD].position);
    tapAt(trees[0]->getPosition());  // busy: nothing
    h->runFor(1.6);
    for (eng::Node* t : trees) EXPECT_TRUE(t->getPosition() == kStage[TREE1].position || t->getPosition() == kStage[TREE2].position || t->getPosition() == kStage[TREE3].position);
    const eng::Vec2 flying = bird->getPosition();
    tapAt(trees[0]->getPosition());  // shakes, the flight goes on
    h->runFor(0.1);
    EXPECT_NE(trees[0]->getPosition(), kStage[TREE1].position);
    EXPECT_NE(bird->getPosition(), flying);
    h->runFor(24);
    EXPECT_EQ(bird->getPosition(), kStage[BIRD].position);
}

TEST_F(Song, FromTheFamilyBuilderTheGridButtonStaysOnTheGrid) {
    start(1);
    h->runUntil(64.5 + kOneFrame);
    ASSERT_TRUE(scene()->isGridOpen());
    EXPECT_EQ(GlobalVar::MAIN_SONG, 1);
    bool gridButtonShown = false;
    for (const auto& c : h->layer()->getChildren())
        if (auto* g = dynamic_cast<eng::ButtonGroup*>(c.get())) gridButtonShown = g->getChildren()[1]->isVisible();
    EXPECT_TRUE(gridButtonShown);
}

TEST_F(Song, ACloudSquashesAndLightsTheRainbowOnceIn5Point4Seconds) {
    start(0);
    std::vector<eng::Node*> clouds, bands;
    for (const auto& c : h->layer()->getChildren()) {
        if (picture(c.get()) == kCloudPicture) clouds.push_back(c.get());
        if (picture(c.get()).rfind("img/ui/rainbow/", 0) == 0) bands.push_back(c.get());
    }
    ASSERT_EQ(clouds.size(), 3u);
    ASSERT_EQ(bands.size(), 7u);
    h->runUntil(8);  // cloud 1 has drifted onto the screen
    const eng::Vec2 at = clouds[0]->getPosition();
    ASSERT_LT(at.x, 2048);
    tapAt(at);
    EXPECT_LT(clouds[0]->getScale(), 0.8);
    h->runFor(1.2);
    EXPECT_GT(bands[0]->getOpacity(), 200);
    tapAt(clouds[0]->getPosition());  // busy: no second squash
    EXPECT_NEAR(clouds[0]->getScale(), 0.8, 1e-9);
    h->runFor(5);
    for (eng::Node* b : bands) EXPECT_EQ(b->getOpacity(), 0);
}

}  // namespace
