// The puppets' art layout against the game's rules and the asset pack: the reference puppets' exact
// anchors and positions, one pivot for the parts that turn together, and every picture present at
// its box's size (frames at their base picture's size), for all 155 puppets, their finger pictures
// and the host figures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "characters/CharacterGenerator.h"
#include "characters/HostFigures.h"
#include "characters/PuppetRig.h"
#include "characters/Themes.h"
#include "engine/core/scene.h"
#include "engine/core/stage.h"
#include "engine/render/texture.h"

using namespace eng;

namespace {

std::string pack(const std::string& path) { return std::string(MOBBITY_TEST_ASSETS) + "/" + path; }

void forEachPuppet(const std::function<void(const rig::Puppet&)>& f) {
    for (int t = 0; t < themes::kThemeCount; ++t)
        for (int m = 0; m < themes::kMemberCount; ++m) f(*rig::puppet(t, m));
}

TEST(PuppetLayout, ReferencePuppetsUseTheirExactAnchorsAndPositions) {
    struct Row {
        int theme, member;
        const char* file;
        Vec2 anchor, position;
    };
    const Row rows[] = {
        {0, 0, "hand_r1.png", {0.9, 0.7}, {317, 584}},   {0, 0, "hand_l1.png", {0.2, 0.8}, {382, 581}},
        {0, 0, "body.png", {0.5, 0.5}, {350, 515}},      {0, 0, "head.png", {0.5, 0.5}, {350, 746}},
        {0, 0, "leg.png", {0.5, 0.5}, {339, 210}},       {0, 0, "hand_r2.png", {0.12, 0.85}, {192, 512}},
        {0, 0, "hand_l2.png", {0.92, 0.85}, {504, 514}}, {0, 0, "eye1.png", {0.5, 0.5}, {350, 744}},
        {0, 0, "mouth1.png", {0.5, 0.5}, {345, 681}},
        {3, 0, "tail.png", {0.1, 0.9}, {424, 252}},      {3, 0, "foot_r.png", {0.5, 0.5}, {279, 134}},
        {3, 0, "foot_l.png", {0.5, 0.5}, {417, 137}},    {3, 0, "hand_r.png", {0.9, 0.85}, {293, 447}},
        {3, 0, "hand_l.png", {0.2, 0.85}, {399, 453}},   {3, 0, "body.png", {0.5, 0.5}, {350, 325}},
        {3, 0, "head.png", {0.5, 0.03}, {343, 445}},     {3, 0, "eye3.png", {0.5, -2.55}, {342, 446}},
        {3, 0, "mouth1.png", {0.5, 0.1}, {344, 447}},
        {13, 4, "hand_r1.png", {0.9, 0.8}, {327, 288}},  {13, 4, "hand_l1.png", {0.1, 0.8}, {376, 287}},
        {13, 4, "foot_r3.png", {0.5, 0.7}, {318, 147}},  {13, 4, "foot_r2.png", {0.5, 0.1}, {317, 49}},
        {13, 4, "foot_r1.png", {0.5, 0.5}, {307, 33}},   {13, 4, "foot_l3.png", {0.5, 0.7}, {378, 147}},
        {13, 4, "foot_l2.png", {0.55, 0.1}, {377, 49}},  {13, 4, "foot_l1.png", {0.5, 0.5}, {388, 33}},
        {13, 4, "body.png", {0.5, 0.5}, {350, 233}},     {13, 4, "hand_r2.png", {0.1, 0.9}, {243, 256}},
        {13, 4, "hand_l2.png", {0.9, 0.75}, {461, 247}}, {13, 4, "head.png", {0.5, 0.5}, {352, 422}},
        {13, 4, "eye1.png", {0.5, 0.5}, {350, 397}},     {13, 4, "mouth.png", {0.5, 0.75}, {350, 354}},
        {17, 1, "hand_r1.png", {0.8, 0.8}, {291, 507}},  {17, 1, "hand_r2.png", {1.32, 0.56}, {291, 507}},
        {17, 1, "hand_l1.png", {0.2, 0.8}, {401, 507}},  {17, 1, "hand_l2.png", {-0.36, 0.57}, {401, 507}},
    };
    for (const Row& r : rows) {
        const rig::Part* part = rig::puppet(r.theme, r.member)->part(r.file);
        ASSERT_NE(part, nullptr) << r.theme << "/" << r.member << " " << r.file;
        EXPECT_EQ(part->box.anchor, r.anchor) << r.theme << "/" << r.member << " " << r.file;
        EXPECT_EQ(part->box.position, r.position) << r.theme << "/" << r.member << " " << r.file;
    }
}

TEST(PuppetLayout, EveryPictureIsInThePackAtItsBoxSize) {
    forEachPuppet([](const rig::Puppet& p) {
        for (const rig::Part& part : p.parts) {
            const std::string where = p.folder() + part.file;
            EXPECT_GT(part.box.size.width, 0) << where;
            int w = 0, h = 0;
            ASSERT_TRUE(readPictureSize(pack(where), w, h)) << where;
            EXPECT_EQ(w, part.box.size.width) << where;
            EXPECT_EQ(h, part.box.size.height) << where;
            for (const rig::Motion& m : part.motions)
                for (const auto& frame : m.frames) {
                    int fw = 0, fh = 0;
                    ASSERT_TRUE(readPictureSize(pack(p.folder() + frame), fw, fh)) << p.folder() + frame;
                    EXPECT_EQ(fw, w) << p.folder() + frame;
                    EXPECT_EQ(fh, h) << p.folder() + frame;
                }
        }
        const std::string finger = themes::fingerPicture(p.theme, p.member);
        int w = 0, h = 0;
        ASSERT_TRUE(readPictureSize(pack(finger), w, h)) << finger;
        EXPECT_EQ(w, 190);
        EXPECT_EQ(h, 250);
    });
    // A host figure's blink cuts every eye picture at the size of its first.
    for (const hosts::HostFigure& f : hosts::kFigures) {
        int w0 = 0, h0 = 0;
        ASSERT_TRUE(readPictureSize(pack(f.eyes[0]), w0, h0)) << f.eyes[0];
        for (const char* eyes : f.eyes) {
            int w = 0, h = 0;
            ASSERT_TRUE(readPictureSize(pack(eyes), w, h)) << eyes;
            EXPECT_EQ(w, w0) << eyes;
            EXPECT_EQ(h, h0) << eyes;
        }
    }
}

// Parts that nod together share one pivot: the same position and the same nod, so through a whole
// 2-second nod their pictures keep their places relative to each other.
TEST(PuppetLayout, PartsThatNodTogetherStayTogether) {
    Stage stage;
    auto scene = Scene::create();
    stage.runWithScene(scene);
    CharacterGenerator generator;
    forEachPuppet([&](const rig::Puppet& p) {
        // The parts whose only turning is the nod (a talking part that also swings turns further).
        std::vector<size_t> nodding;
        for (size_t i = 0; i < p.parts.size(); ++i) {
            bool nods = false, turnsOtherwise = false;
            for (const rig::Motion& m : p.parts[i].motions) {
                using K = rig::MotionKind;
                nods |= m.kind == K::Nod;
                turnsOtherwise |= m.kind != K::Nod && m.kind != K::Blink && m.kind != K::Talk && m.kind != K::Bob &&
                                  m.kind != K::Squash;
            }
            if (nods && !turnsOtherwise && p.parts[i].parent < 0) nodding.push_back(i);
        }
        if (nodding.size() < 2) return;
        auto puppet = generator.puppet(p.theme, p.member);
        scene->addChild(puppet);
        std::vector<Node*> nodes;
        for (size_t i : nodding) nodes.push_back(puppet->getChildren()[i].get());
        // The children are in drawing order; z-orders other than 0 do not occur among nodding parts.
        // Their pivots coincide (the reference cat's head, eyes and mouth sit within two points of one
        // another), and they turn as one through the whole nod.
        const Vec2 pivot = nodes[0]->getPosition();
        for (Node* n : nodes) EXPECT_LE(n->getPosition().distance(pivot), 3.0) << p.folder();
        for (int f = 0; f <= 120; f += 10) {
            for (Node* n : nodes) EXPECT_NEAR(n->getRotation(), nodes[0]->getRotation(), 1e-9) << p.folder();
            for (int k = 0; k < 10; ++k) stage.tick(1.0 / 60);
        }
        puppet->removeFromParent();
    });
}

}  // namespace
