/*
 * Turns a node and everything below it into nested JSON by recursion, so both the result and the
 * call stack go as deep as the tree.
 */
#include "qa/dump.h"

#include "engine/core/node.h"

namespace qa {

nlohmann::json dumpNode(const eng::Node& n) {
    nlohmann::json j;
    j["class"] = n.className();
    j["tag"] = n.getTag();
    j["name"] = n.getName();
    j["z"] = n.getLocalZOrder();
    j["pos"] = {n.getPositionX(), n.getPositionY()};
    j["anchor"] = {n.getAnchorPoint().x, n.getAnchorPoint().y};
    j["size"] = {n.getContentSize().width, n.getContentSize().height};
    j["scale"] = {n.getScaleX(), n.getScaleY()};
    j["rotation"] = n.getRotation();
    j["visible"] = n.isVisible();
    j["opacity"] = n.getOpacity();
    eng::Color3B c = n.getColor();
    j["color"] = {c.r, c.g, c.b};
    // Runs between the common keys and the last two, so "actions" and "children" are set after
    // whatever it writes.
    n.describe(j);
    j["actions"] = n.runningActionTags();
    nlohmann::json kids = nlohmann::json::array();
    for (const auto& child : n.getChildren()) kids.push_back(dumpNode(*child));
    j["children"] = std::move(kids);
    return j;
}

}  // namespace qa
