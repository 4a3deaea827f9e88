/*
 * Picks the rectangle to clip to, the one set or else the content rectangle, and keeps it pushed
 * on the renderer just while the node and its children are visited.
 */
#include "engine/ui/clipping_rect.h"

#include <nlohmann/json.hpp>

#include "engine/render/renderer.h"

namespace eng {

std::shared_ptr<ClippingRect> ClippingRect::create(Size size) {
    auto c = std::make_shared<ClippingRect>();
    c->setContentSize(size);
    return c;
}

std::shared_ptr<ClippingRect> ClippingRect::create(const Rect& clip) {
    auto c = std::make_shared<ClippingRect>();
    c->setClippingRect(clip);
    return c;
}

void ClippingRect::setClippingRect(const Rect& clip) {
    rect_ = clip;
    hasRect_ = true;
}

Rect ClippingRect::getClippingRect() const {
    // The fallback is worked out at each call, so it follows later changes of the content size.
    return hasRect_ ? rect_ : Rect(0, 0, contentSize_.width, contentSize_.height);
}

Rect ClippingRect::getClippingBoxInWorld() const { return transformRect(getClippingRect(), nodeToWorldTransform()); }

void ClippingRect::visit(Renderer& r, const Affine& parentToWorld) {
    if (!visible_) return;
    if (!enabled_) {
        Node::visit(r, parentToWorld);
        return;
    }
    // The push is paired with the pop below; an early return between them would leave later nodes
    // clipped too.
    r.pushClip(transformRect(getClippingRect(), parentToWorld * nodeToParentTransform()));
    Node::visit(r, parentToWorld);
    r.popClip();
}

void ClippingRect::describe(nlohmann::json& out) const {
    const Rect c = getClippingRect();
    out["clip"] = {c.origin.x, c.origin.y, c.size.width, c.size.height};
}

}  // namespace eng
