// Sprite: a node that shows a picture, or a rectangle of one (a sprite frame). An empty sprite has no
// picture and serves as a container with a content size. The content size is the frame's size.
#pragma once

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace eng {

// A rectangle of a picture, in the picture's pixels with the origin at its top-left corner.
struct SpriteFrame {
    TexturePtr texture;
    Rect rect;
    std::string path;  // asset path of the picture

    // The whole picture (rect (0, 0) and its size).
    static SpriteFrame fromFile(const std::string& path);
    static SpriteFrame fromFile(const std::string& path, Rect rect);
};

class Sprite : public Node {
public:
    static std::shared_ptr<Sprite> create();
    static std::shared_ptr<Sprite> create(const std::string& path);
    static std::shared_ptr<Sprite> create(const std::string& path, Rect rect);
    static std::shared_ptr<Sprite> createWithSpriteFrame(const SpriteFrame& frame);

    Sprite();
    const char* className() const override { return "Sprite"; }

    void setSpriteFrame(const SpriteFrame& frame);
    const SpriteFrame& getSpriteFrame() const { return frame_; }
    void setTexture(const std::string& path);
    bool hasPicture() const { return frame_.texture != nullptr; }
    void setFlippedX(bool f) { flipX_ = f; }
    bool isFlippedX() const { return flipX_; }
    void setBlendMode(BlendMode m) { blend_ = m; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& r, const Affine& nodeToWorld) override;
    void describe(nlohmann::json& out) const override;

private:
    SpriteFrame frame_;
    bool flipX_ = false;
    BlendMode blend_ = BlendMode::Normal;
};

using SpritePtr = std::shared_ptr<Sprite>;

// The texture of an asset path from the running application's cache (a standalone invalid texture
// when there is none).
TexturePtr loadTexture(const std::string& path);

}  // namespace eng
