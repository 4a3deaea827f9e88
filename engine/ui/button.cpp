/*
 * Turns a touch into a button press. The group's listener stores the button a touch began on in
 * tracked_, and the later touch handlers act on that button alone. Its selected_ flag doubles as
 * the record of whether the finger was last seen over it, which the release reads before
 * activating. Image buttons react to the same flag changes by swapping which child sprite is
 * visible.
 */
#include "engine/ui/button.h"

#include <nlohmann/json.hpp>

#include "engine/input/listeners.h"

namespace eng {

void Button::activate() {
    if (!enabled_ || !callback_) return;
    auto keep = shared();  // the call-back may remove the button
    // Runs a copy, so a call-back that calls setCallback on this button does not destroy the
    // function while it executes.
    auto cb = callback_;
    cb(this);
}

bool Button::hit(Vec2 p) const { return getBoundingBox().containsPoint(p); }

std::shared_ptr<ImageButton> ImageButton::create(SpritePtr normal, SpritePtr pressed, ButtonCallback cb) {
    auto b = std::make_shared<ImageButton>();
    b->setImages(std::move(normal), std::move(pressed));
    b->setCallback(std::move(cb));
    return b;
}

std::shared_ptr<ImageButton> ImageButton::create(const std::string& picture, Color3B pressedTint, ButtonCallback cb) {
    auto normal = Sprite::create(picture);
    auto pressed = Sprite::create(picture);
    pressed->setColor(pressedTint);
    return create(std::move(normal), std::move(pressed), std::move(cb));
}

void ImageButton::setImages(SpritePtr normal, SpritePtr pressed) {
    normal_ = std::move(normal);
    pressed_ = std::move(pressed);
    if (normal_) {
        // Only the normal picture sets the button's size; a pressed picture of another size leaves
        // it unchanged.
        setContentSize(normal_->getContentSize());
        normal_->setAnchorPoint({0, 0});
        normal_->setPosition(0, 0);
        addChild(normal_);
    }
    if (pressed_) {
        pressed_->setAnchorPoint({0, 0});
        pressed_->setPosition(0, 0);
        pressed_->setVisible(false);
        addChild(pressed_);
    }
}

void ImageButton::selected() {
    Button::selected();
    if (pressed_) {
        pressed_->setVisible(true);
        if (normal_) normal_->setVisible(false);
    }
}

void ImageButton::unselected() {
    Button::unselected();
    if (normal_) normal_->setVisible(true);
    if (pressed_) pressed_->setVisible(false);
}

void ImageButton::describe(nlohmann::json& out) const {
    const Sprite* shown = (selected_ && pressed_) ? pressed_.get() : normal_.get();
    if (shown && shown->hasPicture()) out["picture"] = shown->getSpriteFrame().path;
}

std::shared_ptr<ButtonGroup> ButtonGroup::create(std::vector<std::shared_ptr<Button>> buttons) {
    auto g = std::make_shared<ButtonGroup>();
    for (auto& b : buttons) g->addChild(b);
    return g;
}

ButtonGroup::ButtonGroup() {
    auto l = TouchListener::create();
    l->swallowTouches = true;
    l->onTouchBegan = [this](const Touch& t) {
        // Checked only here: disabling the group refuses new touches, while one already tracked
        // runs to its end.
        if (!enabled_) return false;
        Button* b = buttonAt(t.location);
        if (!b) return false;
        // Shared ownership keeps the button alive until the touch ends, even if it leaves the
        // group meanwhile.
        tracked_ = std::static_pointer_cast<Button>(b->shared());
        tracked_->selected();
        return true;
    };
    l->onTouchMoved = [this](const Touch& t) {
        if (!tracked_) return;
        Button* b = buttonAt(t.location);
        if (b == tracked_.get()) {
            if (!tracked_->isSelected()) tracked_->selected();
        } else if (tracked_->isSelected()) {
            tracked_->unselected();
        }
    };
    l->onTouchEnded = [this](const Touch& t) {
        auto b = std::move(tracked_);
        tracked_.reset();
        if (!b) return;
        // Both tests must hold: a finger that slid off and lifts over the button with no move in
        // between does not activate it. A button hidden or disabled during the touch fails too,
        // since buttonAt skips it.
        bool over = b->isSelected() && buttonAt(t.location) == b.get();
        b->unselected();
        if (over) b->activate();
    };
    l->onTouchCancelled = [this](const Touch&) {
        if (tracked_) tracked_->unselected();
        tracked_.reset();
    };
    addTouchListener(l);
}

Button* ButtonGroup::buttonAt(Vec2 world) const {
    // Buttons are direct children, so the group's space is the parent space that hit() expects.
    Vec2 p = convertToNodeSpace(world);
    const auto& kids = getChildren();
    // Topmost first.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* b = dynamic_cast<Button*>(it->get());
        if (b && b->isVisible() && b->isEnabled() && b->hit(p)) return b;
    }
    return nullptr;
}

}  // namespace eng
