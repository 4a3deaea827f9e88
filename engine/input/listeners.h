// Input listeners: single-touch listeners and key-release listeners, attached to nodes. The stage
// offers a touch to the listeners of the running scene from the node drawn on top downwards; a
// listener that returns true from onTouchBegan claims the touch (it gets the moves and the end), and a
// swallowing one hides the touch from the listeners below it.
#pragma once

#include <functional>

#include "engine/core/geometry.h"

namespace eng {

struct Touch {
    int id = 0;
    Vec2 location;       // design space
    Vec2 previous;       // location at the previous event of this touch
    Vec2 start;          // location at touch-began
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
    Vec2 getDelta() const { return location - previous; }
};

class TouchListener {
public:
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;
    bool swallowTouches = false;
    bool enabled = true;

    static std::shared_ptr<TouchListener> create() { return std::make_shared<TouchListener>(); }
};

enum class KeyCode { Back, Menu, Other };

class KeyListener {
public:
    std::function<void(KeyCode)> onKeyReleased;
    bool enabled = true;

    static std::shared_ptr<KeyListener> create() { return std::make_shared<KeyListener>(); }
};

}  // namespace eng
