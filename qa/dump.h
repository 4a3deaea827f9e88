// Dumps of the scene graph: every node with its class, tag, name, z-order, transform, appearance,
// picture or text, and the tags of its running actions, children in drawing order.
#pragma once

#include <nlohmann/json.hpp>

namespace eng {
class Node;
}

namespace qa {

nlohmann::json dumpNode(const eng::Node& node);

}  // namespace qa
