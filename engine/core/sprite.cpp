/*
 * Loads pictures through the shared texture cache and turns a sprite into one quad for the
 * renderer. Setting a picture ends in setSpriteFrame, which also resizes the node; draw pairs the
 * frame's source rectangle with the content rectangle mapped through the world transform.
 */
#include "engine/core/sprite.h"

#include <nlohmann/json.hpp>

#include "engine/core/services.h"

namespace eng {

TexturePtr loadTexture(const std::string& path) {
    if (auto* cache = services().textures) return cache->get(path);
    auto t = std::make_shared<Texture>();
    t->path = path;
    return t;
}

SpriteFrame SpriteFrame::fromFile(const std::string& path) {
    SpriteFrame f;
    f.texture = loadTexture(path);
    f.path = path;
    // The size is read once, here; the frame does not follow a later change of the texture's size.
    f.rect = Rect(0, 0, f.texture->width, f.texture->height);
    return f;
}

SpriteFrame SpriteFrame::fromFile(const std::string& path, Rect rect) {
    SpriteFrame f = fromFile(path);
    f.rect = rect;
    return f;
}

Sprite::Sprite() { anchor_ = {0.5, 0.5}; }

std::shared_ptr<Sprite> Sprite::create() { return std::make_shared<Sprite>(); }

std::shared_ptr<Sprite> Sprite::create(const std::string& path) {
    return createWithSpriteFrame(SpriteFrame::fromFile(path));
}

std::shared_ptr<Sprite> Sprite::create(const std::string& path, Rect rect) {
    return createWithSpriteFrame(SpriteFrame::fromFile(path, rect));
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(const SpriteFrame& frame) {
    auto s = std::make_shared<Sprite>();
    s->setSpriteFrame(frame);
    return s;
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    frame_ = frame;
    // Replaces any content size set earlier, so a custom size must be set after the picture.
    setContentSize(frame.rect.size);
}

void Sprite::setTexture(const std::string& path) { setSpriteFrame(SpriteFrame::fromFile(path)); }

void Sprite::draw(Renderer& r, const Affine& m) {
    if (!frame_.texture || !frame_.texture->valid || opacity_ == 0) return;
    double w = contentSize_.width, h = contentSize_.height;
    DrawQuad q;
    q.texture = frame_.texture.get();
    q.srcX = frame_.rect.origin.x;
    q.srcY = frame_.rect.origin.y;
    q.srcW = frame_.rect.size.width;
    q.srcH = frame_.rect.size.height;
    q.flipX = flipX_;
    // Corners run from the node's bottom-left, counter-clockwise before the transform. They use
    // the content size, so changing it stretches the picture.
    q.corners[0] = m.apply({0, 0});
    q.corners[1] = m.apply({w, 0});
    q.corners[2] = m.apply({w, h});
    q.corners[3] = m.apply({0, h});
    q.color = Color4B(color_.r, color_.g, color_.b, static_cast<uint8_t>(opacity_));
    q.blend = blend_;
    r.drawQuad(q);
}

void Sprite::describe(nlohmann::json& out) const {
    if (frame_.texture) out["picture"] = frame_.path;
    out["flipX"] = flipX_;
}

}  // namespace eng
