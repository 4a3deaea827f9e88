/*
 * Turns layout rows into nodes. Each sprite goes through place(), whether it is made here or
 * handed in, and joins its parent only after that. Buttons are set up apart and left for the
 * caller to add.
 */
#include "app/LayoutNodes.h"

using namespace eng;

namespace {

// Leaves out the row's z, which is applied by addChild in the addSprite functions.
void place(Sprite& s, const layout::Sprite& row) {
    s.setAnchorPoint(row.anchor);
    s.setPosition(row.position);
    s.setScale(row.scale);
    s.setRotation(row.rotation);
    s.setOpacity(row.opacity);
    s.setVisible(row.visible);
    s.setFlippedX(row.flipX);
    s.setTag(row.tag);
    s.setName(row.name);
}

}  // namespace

SpritePtr makeSprite(const layout::Sprite& row, const std::string& picture) {
    // The caller's picture wins over the row's; when both are empty the sprite is created without
    // one.
    const std::string file = picture.empty() ? row.picture : picture;
    auto s = file.empty() ? Sprite::create() : Sprite::create(file);
    place(*s, row);
    return s;
}

SpritePtr addSprite(Node& parent, const layout::Sprite& row, const std::string& picture) {
    auto s = makeSprite(row, picture);
    parent.addChild(s, row.z, row.tag);
    return s;
}

SpritePtr addSprite(Node& parent, SpritePtr sprite, const layout::Sprite& row) {
    place(*sprite, row);
    parent.addChild(sprite, row.z, row.tag);
    return sprite;
}

ImageButtonPtr makeButton(const layout::Button& row, ButtonCallback callback) {
    auto b = ImageButton::create(row.picture, row.pressedTint, std::move(callback));
    b->setPosition(row.position);
    b->setScale(row.scale);
    // Opacity is set on both images, so the button keeps it while pressed.
    b->normalImage()->setOpacity(row.opacity);
    b->pressedImage()->setOpacity(row.opacity);
    b->setTag(row.tag);
    b->setVisible(row.visible);
    b->setName(row.name);
    return b;
}
