/*
 * Keeps a stack of image buttons of which one is visible, and passes the toggle's pressed look on
 * to that one. index_ and the inherited selected_ are the state; showState() brings the
 * visibility, the pressed pictures and the content size in line with them, so it must follow a
 * change of index_.
 */
#include "engine/ui/toggle_button.h"

#include <nlohmann/json.hpp>

namespace eng {

std::shared_ptr<ToggleButton> ToggleButton::create(ButtonCallback cb, std::vector<ImageButtonPtr> states) {
    auto t = std::make_shared<ToggleButton>();
    t->setCallback(std::move(cb));
    for (auto& s : states) {
        // Null states are skipped, so later ones move down an index.
        if (!s) continue;
        s->setAnchorPoint({0, 0});
        s->setPosition(0, 0);
        t->addChild(s);
        t->states_.push_back(std::move(s));
    }
    t->showState();
    return t;
}

std::shared_ptr<ToggleButton> ToggleButton::create(ButtonCallback cb, const std::vector<std::string>& pictures,
                                                   Color3B pressedTint) {
    std::vector<ImageButtonPtr> states;
    for (const std::string& p : pictures) states.push_back(ImageButton::create(p, pressedTint, nullptr));
    return create(std::move(cb), std::move(states));
}

void ToggleButton::showState() {
    for (size_t i = 0; i < states_.size(); ++i) {
        ImageButton& s = *states_[i];
        const bool shown = i == index_;
        s.setVisible(shown);
        // A state shown in mid-press takes over the toggle's pressed look; the comparison avoids
        // repeating a call that changes nothing.
        if (shown && selected_ != s.isSelected()) {
            if (selected_) s.selected(); else s.unselected();
        } else if (!shown && s.isSelected()) {
            // A state hidden while pressed is released, or it would still look pressed when its
            // turn comes again.
            s.unselected();
        }
    }
    if (ImageButton* s = getSelectedState()) setContentSize(s->getContentSize());
}

void ToggleButton::setSelectedIndex(size_t i) {
    if (i >= states_.size()) return;
    index_ = i;
    showState();
}

void ToggleButton::selected() {
    Button::selected();
    if (ImageButton* s = getSelectedState()) s->selected();
}

void ToggleButton::unselected() {
    Button::unselected();
    if (ImageButton* s = getSelectedState()) s->unselected();
}

void ToggleButton::activate() {
    if (!enabled_) return;
    auto keep = shared();  // the call-back may remove the toggle
    // With three states, index 2 steps to (2 + 1) % 3 = 0. The test for no states keeps the
    // remainder from dividing by zero.
    if (!states_.empty()) setSelectedIndex((index_ + 1) % states_.size());
    Button::activate();
}

void ToggleButton::describe(nlohmann::json& out) const {
    out["state"] = index_;
    if (ImageButton* s = getSelectedState()) s->describe(out);
}

}  // namespace eng
