// The gallery on the headless runner: a theme every two seconds (its five puppets and finger
// pictures in their columns, its caption), the host figures after the last theme, then theme 0
// again, each step replacing the whole cast of the one before.
#include <gtest/gtest.h>

#include "characters/Themes.h"
#include "engine/core/sprite.h"
#include "engine/ui/label.h"
#include "scenes/layouts/GalleryLayout.h"
#include "test_support.h"

namespace {

using eng::Node;

// The node of the row's tag, placed as the row says.
const Node* placedBy(const Node& layer, const layout::Sprite& row) {
    const Node* n = layer.getChildByTag(row.tag);
    if (!n) {
        ADD_FAILURE() << "no node of tag " << row.tag;
        return nullptr;
    }
    EXPECT_EQ(n->getPosition(), row.position) << "tag " << row.tag;
    EXPECT_EQ(n->getAnchorPoint(), row.anchor) << "tag " << row.tag;
    EXPECT_EQ(n->getScale(), row.scale) << "tag " << row.tag;
    EXPECT_EQ(n->getLocalZOrder(), row.z) << "tag " << row.tag;
    return n;
}

TEST(Gallery, ShowsEachThemeThenTheHostsThenStartsOver) {
    auto h = startGame("SceneGallery");
    constexpr int kHosts = -1;
    const struct {
        double t;
        int theme;
    } steps[] = {{1, 0}, {3, 1}, {47, 23}, {61, themes::kThemeCount - 1}, {63, kHosts}, {65, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.t);
        h->runUntil(s.t);
        Node* layer = h->layer();
        ASSERT_NE(layer, nullptr);
        const auto* label = layer->getChildByTag<eng::Label>(gallery::CAPTION_TAG);
        ASSERT_NE(label, nullptr);
        const std::string caption = label->getString();
        if (s.theme == kHosts) {
            EXPECT_EQ(caption, "brother and sister");
            ASSERT_EQ(layer->getChildrenCount(), 4u);  // backdrop, caption and the two hosts
            placedBy(*layer, gallery::kBrother);
            placedBy(*layer, gallery::kSister);
            continue;
        }
        EXPECT_EQ(caption, std::to_string(s.theme) + "  " + themes::displayName(s.theme));
        ASSERT_EQ(layer->getChildrenCount(), 2u + 2 * themes::kMemberCount);
        for (int m = 0; m < themes::kMemberCount; ++m) {
            const Node* puppet = placedBy(*layer, gallery::puppet(m));
            const Node* finger = placedBy(*layer, gallery::finger(m));
            ASSERT_TRUE(puppet && finger);
            EXPECT_GT(puppet->getChildrenCount(), 0u) << m;
            EXPECT_EQ(static_cast<const eng::Sprite*>(finger)->getSpriteFrame().path,
                      themes::fingerPicture(s.theme, m));
        }
    }
    EXPECT_TRUE(eventTimes(*h, "missing").empty());
}

}  // namespace
