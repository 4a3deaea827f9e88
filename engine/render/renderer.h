// Renderer: what the scene graph submits each frame. A frame is a list of quads in design space
// (2048 x 1536, origin bottom-left), each textured or a solid colour, with per-quad tint and opacity;
// the backend maps design space onto its surface stretched to fill it exactly (no letterbox).
#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace eng {

struct Texture;

enum class BlendMode { Normal, Additive };

struct DrawQuad {
    const Texture* texture = nullptr;  // null: a solid colour
    // Source rectangle in texture pixels, origin at the picture's top-left corner.
    double srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    bool flipX = false;
    // Corners in design space: bottom-left, bottom-right, top-right, top-left of the picture.
    Vec2 corners[4];
    Color4B color;  // tint and opacity; pictures are drawn premultiplied by the backend
    BlendMode blend = BlendMode::Normal;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;  // clears to black
    virtual void drawQuad(const DrawQuad& quad) = 0;
    // Clipping to a design-space rectangle (nested clips intersect).
    virtual void pushClip(const Rect& designRect) = 0;
    virtual void popClip() = 0;
    virtual void endFrame() = 0;  // presents (window) or finishes the frame (offscreen)
    // Writes the last frame as PNG at the surface's size. False on failure.
    virtual bool saveScreenshot(const std::string& filePath) = 0;
    // Number of quads submitted since beginFrame (for benchmarks and tests).
    virtual size_t quadsThisFrame() const = 0;
};

// A renderer that records nothing and draws nothing (headless runs that take no screenshot).
class NullRenderer : public Renderer {
public:
    void beginFrame() override { quads_ = 0; }
    void drawQuad(const DrawQuad&) override { ++quads_; }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }
    size_t quadsThisFrame() const override { return quads_; }

private:
    size_t quads_ = 0;
};

}  // namespace eng
