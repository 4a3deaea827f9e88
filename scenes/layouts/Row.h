// The rows a scene is described by: one sprite or one button as the scene's table gives it. A scene's
// description is a header of such rows (with its tags and z-orders beside them), shared by the game
// and the asset generator: the game builds each node from its row (app/LayoutNodes.h), the generator
// draws the row's picture to fit where the row puts it. So no picture path or placement is typed twice.
#pragma once

#include "engine/core/geometry.h"

namespace layout {

inline constexpr int kNoTag = -1;

// Tints of a button's pressed copy.
inline constexpr eng::Color3B kPressedTint{110, 110, 100};
inline constexpr eng::Color3B kPressedTintGrey{110, 110, 110};

// A sprite: its picture placed by its anchor (a fraction of the picture's size) at its position in
// the parent's space, scaled and turned about the anchor (degrees, clockwise), added at its z-order
// with its tag. An empty picture stands for a picture the scene picks when it builds the node (a
// finger of the current theme, say) or for an empty node.
struct Sprite {
    const char* picture = "";
    eng::Vec2 position{};
    eng::Vec2 anchor{0.5, 0.5};
    double scale = 1;
    int z = 0;
    int tag = kNoTag;
    double rotation = 0;
    int opacity = 255;
    bool visible = true;
    bool flipX = false;
    const char* name = "";

    // The point of the row's picture (w x h, in picture pixels, origin bottom-left) that lands on
    // `p` of the parent's space, with the sprite unturned.
    constexpr eng::Vec2 inPicture(eng::Vec2 p, eng::Size size) const {
        return {anchor.x * size.width + (p.x - position.x) / scale,
                anchor.y * size.height + (p.y - position.y) / scale};
    }
};

// An image button: two copies of its picture centred at its position, the pressed copy tinted, both
// at the row's opacity.
struct Button {
    const char* picture = "";
    eng::Vec2 position{};
    double scale = 1;
    int tag = kNoTag;
    int opacity = 255;
    bool visible = true;
    const char* name = "";
    eng::Color3B pressedTint = kPressedTint;
};

}  // namespace layout
