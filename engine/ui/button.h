// Button groups and image buttons. A ButtonGroup is a node (usually at the origin) whose buttons are
// its children; it claims a touch only when it begins on a visible, enabled button, shows that
// button's pressed picture while the finger stays on it, and activates it on release over it.
// An image button is two pictures (normal and pressed, usually two copies of one picture with the
// pressed copy tinted). A toggle (toggle_button.h) holds several image buttons as states and changes
// its state before its call-back runs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/sprite.h"

namespace eng {

class Button;
using ButtonCallback = std::function<void(Button*)>;

// Base of everything a ButtonGroup can hold.
class Button : public Node {
public:
    Button() { anchor_ = {0.5, 0.5}; }
    const char* className() const override { return "Button"; }
    void setCallback(ButtonCallback cb) { callback_ = std::move(cb); }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    // The finger came onto / left the button.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    // Released over the button.
    virtual void activate();
    // Whether a point in the group's space lies on the button (its bounding box, edges inside).
    bool hit(Vec2 pointInParent) const;

protected:
    ButtonCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class ImageButton : public Button {
public:
    // Two sprites; pressed may be null (the normal one stays shown).
    static std::shared_ptr<ImageButton> create(SpritePtr normal, SpritePtr pressed, ButtonCallback cb);
    // Two copies of one picture, the pressed copy tinted.
    static std::shared_ptr<ImageButton> create(const std::string& picture, Color3B pressedTint, ButtonCallback cb);
    const char* className() const override { return "ImageButton"; }
    void selected() override;
    void unselected() override;
    Sprite* normalImage() const { return normal_.get(); }
    Sprite* pressedImage() const { return pressed_.get(); }
    void describe(nlohmann::json& out) const override;

private:
    void setImages(SpritePtr normal, SpritePtr pressed);
    SpritePtr normal_, pressed_;
};

class ButtonGroup : public Node {
public:
    static std::shared_ptr<ButtonGroup> create(std::vector<std::shared_ptr<Button>> buttons = {});
    ButtonGroup();
    const char* className() const override { return "ButtonGroup"; }
    void addButton(std::shared_ptr<Button> b, int z = 0, int tag = -1) { addChild(std::move(b), z, tag); }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }

private:
    Button* buttonAt(Vec2 world) const;
    bool enabled_ = true;
    std::shared_ptr<Button> tracked_;
};

using ButtonPtr = std::shared_ptr<Button>;
using ImageButtonPtr = std::shared_ptr<ImageButton>;
using ButtonGroupPtr = std::shared_ptr<ButtonGroup>;

}  // namespace eng
