// The family puppets and the host figures, built by CharacterGenerator: tables over all 155 puppets
// for what every puppet must satisfy, and the motion rules that catch real faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "app/GlobalVar.h"
#include "characters/CharacterGenerator.h"
#include "characters/PuppetRig.h"
#include "characters/Themes.h"
#include "engine/core/scene.h"
#include "engine/core/stage.h"
#include "qa/dump.h"

using namespace eng;

namespace {

// Builds puppets through CharacterGenerator and checks their node trees and motions, looping over
// the whole theme and member table or over chosen cases. A member's theme travels through the
// global array GlobalVar::IDX_FINGER: build() writes it there and getCharacter() picks it up, so
// SetUp and TearDown save and restore that array around each test. Node tag 1 marks a family
// puppet's eyes and node tag 2 its mouth, while action tag 1 marks the talk motion. Motion tests
// add the puppet to the running scene, read its resting state before the first tick, then step
// time with frames().
class Puppets : public ::testing::Test {
protected:
    Stage stage;
    ScenePtr scene = Scene::create();
    CharacterGenerator generator;
    int saved[5];
    void SetUp() override {
        // The array outlives the fixture, and tests put values such as 31 and -1 in it; without
        // the copy those would leak into whichever test runs next.
        std::copy(GlobalVar::IDX_FINGER, GlobalVar::IDX_FINGER + 5, saved);
        stage.runWithScene(scene);
    }
    void TearDown() override { std::copy(saved, saved + 5, GlobalVar::IDX_FINGER); }
    // The member indexes the five-entry array unchecked, so it must be 0 to 4. The theme stays set
    // after the call until something overwrites it.
    SpritePtr build(int theme, int member) {
        GlobalVar::IDX_FINGER[member] = theme;
        return generator.getCharacter(member);
    }
    // Time moves in fixed steps of a sixtieth of a second, so 60 calls make one second and
    // frames(90) is 1.5 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage.tick(1.0 / 60);
    }
    // The cast is unchecked: pass only nodes that are sprites.
    static std::string picture(const Node* n) { return static_cast<const Sprite*>(n)->getSpriteFrame().path; }
    // Every puppet, as (theme, member).
    static void forEach(const std::function<void(int, int)>& f) {
        for (int t = 0; t < themes::kThemeCount; ++t)
            for (int m = 0; m < themes::kMemberCount; ++m) f(t, m);
    }
};

TEST_F(Puppets, OutOfRangeMembersAndThemesGiveABareContainer) {
    // One past the last member, one before the first, and one far out. IDX_FINGER is left alone
    // here because these values would index outside it.
    for (int member : {5, -1, 100}) {
        auto p = generator.getCharacter(member);
        EXPECT_EQ(p->getContentSize(), Size(0, 0));
        EXPECT_EQ(p->getChildrenCount(), 0u);
    }
    // Member 0 gets a valid theme so the test can show that a bad theme on member 2 empties that
    // member only.
    GlobalVar::IDX_FINGER[0] = 0;
    GlobalVar::IDX_FINGER[2] = 31;
    EXPECT_EQ(generator.getCharacter(2)->getChildrenCount(), 0u);
    EXPECT_EQ(generator.getCharacter(2)->getContentSize(), Size(0, 0));
    EXPECT_GT(generator.getCharacter(0)->getChildrenCount(), 0u);
    GlobalVar::IDX_FINGER[2] = -1;
    EXPECT_EQ(generator.getCharacter(2)->getChildrenCount(), 0u);
    struct Case {
        int theme, member;
    };
    // Here theme and member are arguments, not globals: each goes wrong alone, on either side of
    // its range, and then both together.
    for (const Case& c : {Case{31, 0}, Case{-1, 0}, Case{0, 5}, Case{0, -1}, Case{100, 100}}) {
        for (const SpritePtr& p : {generator.puppet(c.theme, c.member), generator.fingerPuppet(c.theme, c.member)}) {
            EXPECT_EQ(p->getContentSize(), Size(0, 0)) << c.theme << " " << c.member;
            EXPECT_EQ(p->getChildrenCount(), 0u);
            // A finger puppet carries its picture on the node itself, so having no children would
            // not prove it blank.
            EXPECT_FALSE(p->hasPicture());
        }
    }
}

TEST_F(Puppets, APuppetOfAnyThemeIsTheFamilysPuppetInItAndLeavesTheFamilyAlone) {
    forEach([&](int t, int m) {
        SCOPED_TRACE(std::string(themes::kFolders[t]) + " " + themes::kMemberNames[m]);
        const nlohmann::json family = qa::dumpNode(*build(t, m));
        // The family wears another theme meanwhile: the builder neither reads nor changes it.
        const int other = (t + 1) % themes::kThemeCount;
        // The next theme wraps round, so theme 30 gets 0: the other theme is valid and differs
        // from the one asked for. A builder that read the array would therefore give a different
        // dump.
        std::fill(GlobalVar::IDX_FINGER, GlobalVar::IDX_FINGER + 5, other);
        EXPECT_EQ(qa::dumpNode(*generator.puppet(t, m)), family);
        EXPECT_EQ(picture(generator.fingerPuppet(t, m).get()), themes::fingerPicture(t, m));
        for (int i = 0; i < themes::kMemberCount; ++i) EXPECT_EQ(GlobalVar::IDX_FINGER[i], other);
    });
}

TEST_F(Puppets, EveryPuppetHasItsSizeTagsAndPicturesFromItsOwnFolder) {
    forEach([&](int t, int m) {
        SCOPED_TRACE(std::string(themes::kFolders[t]) + " " + themes::kMemberNames[m]);
        auto p = build(t, m);
        EXPECT_EQ(p->getContentSize(), t == 1 ? Size(700, 900) : Size(700, 1000));
        const std::string folder = std::string("img/animation/") + themes::kFolders[t] + "/" + themes::kMemberNames[m] + "/";
        int eyes = 0, mouths = 0;
        // A std::function lets the lambda call itself, so nested parts are checked and counted
        // too. The container itself is not visited.
        std::function<void(const Node&)> visit = [&](const Node& n) {
            for (const auto& c : n.getChildren()) {
                // rfind with position 0 can match only at the start, which makes this a prefix
                // test.
                EXPECT_EQ(picture(c.get()).rfind(folder, 0), 0u) << picture(c.get());
                if (c->getTag() == 1) ++eyes;
                if (c->getTag() == 2) {
                    ++mouths;
                    size_t talking = 0;
                    for (int tag : c->runningActionTags()) talking += tag == 1;
                    EXPECT_EQ(talking, 1u);
                }
                // The converse of the mouth check: no other part may run an action tagged 1, so
                // stopping that tag on the mouth silences the whole puppet.
                for (int tag : c->runningActionTags()) {
                    if (tag == 1) {
                        EXPECT_EQ(c->getTag(), 2);
                    }
                }
                EXPECT_TRUE(c->getTag() == -1 || c->getTag() == 1 || c->getTag() == 2);
                visit(*c);
            }
        };
        visit(*p);
        EXPECT_EQ(eyes, 1);
        // Theme 20 has no node tagged as a mouth, so code that fetches child 2 must not count on
        // finding one.
        EXPECT_EQ(mouths, t == 20 ? 0 : 1);
    });
}

TEST_F(Puppets, ZOrdersAndTheNestedHat) {
    struct Case {
        int theme, member;
        const char* file;
        int z;
    };
    for (const Case& c : {Case{17, 0, "back.png", 0}, Case{17, 1, "back.png", -1}, Case{17, 2, "back.png", -1},
                          Case{17, 3, "back.png", -1}, Case{18, 0, "hat.png", 1}, Case{18, 2, "hat.png", 1}}) {
        const rig::Part* part = rig::puppet(c.theme, c.member)->part(c.file);
        ASSERT_NE(part, nullptr) << c.theme << " " << c.member;
        EXPECT_EQ(part->z, c.z);
    }
    auto mommy = build(13, 1);
    // The hat hangs below the head and not directly below the container, so the head has to be
    // found first, by its picture.
    Node* head = nullptr;
    for (const auto& c : mommy->getChildren())
        if (picture(c.get()).find("/head.png") != std::string::npos) head = c.get();
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(head->getChildrenCount(), 1u);
    EXPECT_NE(picture(head->getChildren()[0].get()).find("/hat.png"), std::string::npos);
    // The later costume pieces are drawn first or last as their rig says.
    EXPECT_EQ(rig::puppet(15, 1)->parts.front().file, "back.png");
    EXPECT_EQ(rig::puppet(16, 3)->parts.back().file, "coat.png");
    EXPECT_EQ(rig::puppet(30, 3)->parts.back().file, "over.png");
    EXPECT_EQ(rig::puppet(18, 4)->parts.back().file, "hat.png");
}

TEST_F(Puppets, StoppingTheTalkLeavesTheBasePictureAndKeepsTheOtherMotions) {
    struct Case {
        int theme, member;
    };
    for (const Case& c : {Case{3, 0}, Case{13, 4}, Case{11, 1}, Case{1, 0}, Case{14, 4}}) {
        auto p = build(c.theme, c.member);
        scene->addChild(p);
        Node* mouth = p->getChildByTag(2);
        ASSERT_NE(mouth, nullptr);
        const std::string base = picture(mouth);
        // The mouth may run other motions besides the talk, so the count is compared with its
        // earlier value and not with zero.
        const size_t before = mouth->getNumberOfRunningActions();
        mouth->stopActionByTag(1);
        EXPECT_EQ(mouth->getNumberOfRunningActions(), before - 1);
        // 2.5 s gives a frame change that survived the stop time to show.
        frames(150);
        EXPECT_EQ(picture(mouth), base);
        EXPECT_EQ(mouth->getNumberOfRunningActions(), before - 1);
        p->removeFromParent();
    }
}

TEST_F(Puppets, TwoPuppetsOfOneMemberAreIndependent) {
    auto a = build(0, 0), b = build(0, 0);
    scene->addChild(a);
    scene->addChild(b);
    a->getChildByTag(2)->stopActionByTag(1);
    EXPECT_NE(a->getChildByTag(2), b->getChildByTag(2));
    EXPECT_EQ(b->getChildByTag(2)->getNumberOfRunningActions(), 1u);
    std::set<std::string> seen;
    // Sampling after every tick for one second catches both mouth pictures; the set drops the
    // repeats.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        seen.insert(picture(b->getChildByTag(2)));
    }
    EXPECT_EQ(seen.size(), 2u);  // still talking
}

TEST_F(Puppets, ABlinkEndsOnTheEyesBasePictureFromItsOwnFolder) {
    forEach([&](int t, int m) {
        if (m != 0 && m != 4) return;
        auto p = build(t, m);
        scene->addChild(p);
        Node* eyes = p->getChildByTag(1);
        const std::string base = picture(eyes);
        const std::string folder = base.substr(0, base.rfind('/') + 1);
        // Every blink is over by 0.75 s and every pause lasts at least 1.5 s.
        std::set<std::string> shown;
        // 45 ticks are 0.75 s, and the 15 after the loop bring it to 1 s. The blink is over by
        // then and the pause of at least 1.5 s still runs, so the base picture must show.
        for (int i = 0; i < 45; ++i) {
            frames(1);
            shown.insert(picture(eyes));
            EXPECT_EQ(picture(eyes).rfind(folder, 0), 0u) << picture(eyes);
        }
        // Without this, eyes that never blink would pass the base picture check.
        EXPECT_GT(shown.size(), 1u) << t << " " << m;
        frames(15);
        EXPECT_EQ(picture(eyes), base) << t << " " << m;
        p->removeFromParent();
    });
}

TEST_F(Puppets, ACostumeBabysBodyAndLegsAreBackAtRestEveryOneAndAHalfSeconds) {
    for (int theme : {0, 13, 29}) {
        auto p = build(theme, 4);
        scene->addChild(p);
        // The leg pictures' prefix depends on the theme. With the wrong one the loop below would
        // match no part and check no rotation.
        const std::string leg = theme == 29 ? "leg_" : "foot_";
        Node* body = nullptr;
        for (const auto& c : p->getChildren()) {
            const std::string pic = picture(c.get());
            if (pic.find("/body.png") != std::string::npos) body = c.get();
        }
        ASSERT_NE(body, nullptr);
        const Vec2 start = body->getPosition();
        for (int cycle = 1; cycle <= 4; ++cycle) {
            // 90 ticks are one 1.5 s cycle. The puppet is not reset between cycles, so a small
            // drift would add up over the four.
            frames(90);
            EXPECT_NEAR(body->getPositionY(), start.y, 1e-6) << theme << " cycle " << cycle;
            for (const auto& c : p->getChildren()) {
                const std::string pic = picture(c.get());
                if (pic.find("/" + leg) != std::string::npos) {
                    EXPECT_NEAR(c->getRotation(), 0, 1e-6) << pic;
                }
            }
        }
        frames(66);  // 1.1 s into a cycle: down 0.5 s, up 0.5 s, then at rest
        EXPECT_NEAR(body->getPositionY(), start.y, 1e-6);
        p->removeFromParent();
    }
}

TEST_F(Puppets, HostFiguresShowTheirFirstPoseAndBlinkOntoTheSecondEyes) {
    // Only types 1 and 2 give a figure; 0 and 3 are the values just outside.
    for (int type : {0, 3, -1}) {
        auto none = generator.getCharacter2(type);
        EXPECT_EQ(none->getContentSize(), Size(0, 0));
        EXPECT_EQ(none->getChildrenCount(), 0u);
    }
    struct Case {
        int type;
        Size size;
        Vec2 eyesAt;
        const char* pose1;
        const char* eye1;
        const char* eye2;
    };
    for (const Case& c : {Case{1, {299, 451}, {148, 356}, "brother1.png", "bro_eye1.png", "bro_eye2.png"},
                          Case{2, {292, 451}, {140, 353}, "sister1.png", "sis_eye1.png", "sis_eye2.png"}}) {
        auto f = generator.getCharacter2(c.type);
        EXPECT_EQ(f->getContentSize(), c.size);
        ASSERT_EQ(f->getChildrenCount(), 3u);
        Node* pose1 = f->getChildByTag(1);
        Node* pose2 = f->getChildByTag(2);
        // In a host figure tags 1 and 2 belong to the poses, so the eyes are taken by position, as
        // the third child.
        Node* eyes = f->getChildren()[2].get();
        EXPECT_TRUE(pose1->isVisible());
        EXPECT_FALSE(pose2->isVisible());
        EXPECT_NE(picture(pose1).find(c.pose1), std::string::npos);
        EXPECT_EQ(pose1->getPosition(), Vec2(c.size.width / 2, c.size.height / 2));
        EXPECT_EQ(eyes->getPosition(), c.eyesAt);
        EXPECT_NE(picture(eyes).find(c.eye1), std::string::npos);
        scene->addChild(f);
        // A cycle is a blink of 4 x 0.12 s and a pause of 3 s; look in the middle of three pauses.
        int done = 0;
        for (int cycle = 0; cycle < 3; ++cycle) {
            // Cycle 0 gives 1.98 s, or tick 118 after truncation; cycles 1 and 2 give ticks 327
            // and 536.
            const int middle = static_cast<int>((cycle * 3.48 + 0.48 + 1.5) * 60);
            // The target is counted from the start but frames() takes a step, so the ticks already
            // run are subtracted: 118, then 209 and 209.
            frames(middle - done);
            done = middle;
            EXPECT_NE(picture(eyes).find(c.eye2), std::string::npos) << picture(eyes);
        }
        // Cheering: the poses swap, the eyes stay on top and blinking.
        pose1->setVisible(false);
        pose2->setVisible(true);
        EXPECT_EQ(f->getChildren().back().get(), eyes);
        EXPECT_EQ(eyes->getNumberOfRunningActions(), 1u);
        f->removeFromParent();
    }
}

}  // namespace
