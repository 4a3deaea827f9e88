#include "engine/core/scene_pictures.h"

#include <unordered_set>

#include "engine/core/sprite.h"

namespace eng {

namespace {

void collect(const Node& n, bool visibleOnly, std::unordered_set<std::string>& seen, std::vector<std::string>& out) {
    if (visibleOnly && !n.isVisible()) return;
    const auto& kids = n.getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) collect(*kids[i], visibleOnly, seen, out);
    const auto* s = dynamic_cast<const Sprite*>(&n);
    // A transparent sprite that nothing is fading in shows only after something else happens (a
    // tap, a later step of its scene).
    if (s && !(visibleOnly && s->getOpacity() == 0 && !s->hasActions())) {
        const SpriteFrame& f = s->getSpriteFrame();
        if (f.texture && !f.texture->pixels && !f.path.empty() && seen.insert(f.path).second) out.push_back(f.path);
    }
    for (; i < kids.size(); ++i) collect(*kids[i], visibleOnly, seen, out);
}

}  // namespace

std::vector<std::string> picturesOf(const Node& root, bool visibleOnly) {
    std::unordered_set<std::string> seen;
    std::vector<std::string> out;
    collect(root, visibleOnly, seen, out);
    return out;
}

}  // namespace eng
