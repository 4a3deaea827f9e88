// Building a scene's static nodes from the rows of its description (scenes/layouts/): the one way a
// scene turns a row into a sprite or a button, so every property the row carries is set in one place.
#pragma once

#include <string>

#include "engine/core/sprite.h"
#include "engine/ui/button.h"
#include "scenes/layouts/Row.h"

// A new sprite of the row's picture (or of `picture` when given, for rows whose picture the scene
// picks), placed, scaled, turned, tinted and tagged as the row says; not yet added.
eng::SpritePtr makeSprite(const layout::Sprite& row, const std::string& picture = "");
// The same, added to `parent` at the row's z-order and tag.
eng::SpritePtr addSprite(eng::Node& parent, const layout::Sprite& row, const std::string& picture = "");
// A sprite built elsewhere (a puppet, say) placed, scaled, turned, tinted and tagged as the row
// says (the row's picture aside), and added to `parent` at the row's z-order and tag.
eng::SpritePtr addSprite(eng::Node& parent, eng::SpritePtr sprite, const layout::Sprite& row);

// A new image button of the row: two copies of its picture, the pressed copy tinted.
eng::ImageButtonPtr makeButton(const layout::Button& row, eng::ButtonCallback callback);
