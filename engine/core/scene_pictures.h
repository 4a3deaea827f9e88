// The pictures a node tree shows: the asset paths of its sprites' pictures, each once, in drawing
// order (children in z order, as a frame draws them). Pictures made in memory (labels) have no asset
// path and are left out. With visibleOnly, hidden subtrees and fully transparent sprites with no
// action running (their children still count) are skipped, which gives the pictures the tree's next
// frames draw.
#pragma once

#include <string>
#include <vector>

namespace eng {

class Node;

std::vector<std::string> picturesOf(const Node& root, bool visibleOnly = true);

}  // namespace eng
