// Building nodes from the rows of a scene's description: every property a row carries lands on the
// node it builds, a picture picked by the scene overrides the row's, and a button takes its picture,
// place, tag, name, visibility and pressed tint from its row.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/LayoutNodes.h"
#include "engine/core/node.h"

namespace {

TEST(LayoutNodes, ASpriteTakesEveryPropertyOfItsRow) {
    constexpr layout::Sprite row{.picture = "img/ui/awan.png", .position = {12, 34}, .anchor = {0.25, 1},
                                 .scale = 0.5, .z = 4, .tag = 7, .rotation = -30, .opacity = 0,
                                 .visible = false, .flipX = true, .name = "cloud"};
    auto parent = eng::Node::create();
    auto s = addSprite(*parent, row);
    ASSERT_EQ(parent->getChildByTag(7), s.get());
    EXPECT_EQ(s->getLocalZOrder(), 4);
    EXPECT_EQ(s->getPosition(), (eng::Vec2{12, 34}));
    EXPECT_EQ(s->getAnchorPoint(), (eng::Vec2{0.25, 1}));
    EXPECT_EQ(s->getScaleX(), 0.5);
    EXPECT_EQ(s->getScaleY(), 0.5);
    EXPECT_EQ(s->getRotation(), -30);
    EXPECT_EQ(s->getOpacity(), 0);
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(s->isFlippedX());
    EXPECT_EQ(s->getName(), "cloud");
}

TEST(LayoutNodes, TheScenesPictureOverridesTheRowsAndAnEmptyRowMakesAnEmptyNode) {
    nlohmann::json picked = nlohmann::json::object(), empty = nlohmann::json::object();
    makeSprite({.picture = "img/ui/awan.png"}, "img/ui/tree.png")->describe(picked);
    EXPECT_EQ(picked.value("picture", ""), "img/ui/tree.png");
    auto bare = makeSprite({.position = {5, 6}});
    bare->describe(empty);
    EXPECT_EQ(empty.value("picture", ""), "");
    EXPECT_EQ(bare->getPosition(), (eng::Vec2{5, 6}));
}

TEST(LayoutNodes, AButtonTakesItsRow) {
    constexpr layout::Button row{.picture = "img/ui/home.png", .position = {120, 1416}, .scale = 0.8, .tag = 3,
                                 .visible = false, .name = "home", .pressedTint = layout::kPressedTintGrey};
    auto b = makeButton(row, nullptr);
    EXPECT_EQ(b->getPosition(), (eng::Vec2{120, 1416}));
    EXPECT_EQ(b->getScaleX(), 0.8);
    EXPECT_EQ(b->getTag(), 3);
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(b->getName(), "home");
    EXPECT_EQ(b->pressedImage()->getColor(), layout::kPressedTintGrey);
}

}  // namespace
