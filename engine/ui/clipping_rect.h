// ClippingRect: a node that draws its children only inside a rectangle of its own space. The
// rectangle is its content rectangle (0, 0, content size) unless one is set; it goes to the renderer
// as the axis-aligned design-space box of that rectangle under the node's transform, and clips nest
// (a clip inside another shows only where both overlap). Only drawing is clipped: touches reach the
// children wherever they are.
#pragma once

#include <memory>

#include "engine/core/node.h"

namespace eng {

class ClippingRect : public Node {
public:
    // Clips to its content rectangle, of the given size.
    static std::shared_ptr<ClippingRect> create(Size size);
    // Clips to a rectangle of its own space (the content size stays zero).
    static std::shared_ptr<ClippingRect> create(const Rect& clip);
    const char* className() const override { return "ClippingRect"; }

    void setClippingRect(const Rect& clip);
    // Back to clipping to the content rectangle.
    void clearClippingRect() { hasRect_ = false; }
    // The rectangle in the node's own space.
    Rect getClippingRect() const;
    // The rectangle the renderer gets: its design-space box.
    Rect getClippingBoxInWorld() const;
    void setClippingEnabled(bool on) { enabled_ = on; }
    bool isClippingEnabled() const { return enabled_; }

    void visit(Renderer& r, const Affine& parentToWorld) override;
    void describe(nlohmann::json& out) const override;

private:
    Rect rect_;
    bool hasRect_ = false;
    bool enabled_ = true;
};

using ClippingRectPtr = std::shared_ptr<ClippingRect>;

}  // namespace eng
