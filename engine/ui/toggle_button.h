// ToggleButton: a button of two or more states, each an image button with its normal and pressed
// picture, showing one state at a time (the others hidden). Released over it in a ButtonGroup, it
// steps to the next state (after the last comes the first) and only then runs its call-back, so the
// call-back reads the new state. While the finger is on it, the current state shows its pressed
// picture. The states are its children, laid over its content rectangle, which takes the size of the
// state shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace eng {

class ToggleButton : public Button {
public:
    // The states' own call-backs are never run; the toggle's is.
    static std::shared_ptr<ToggleButton> create(ButtonCallback cb, std::vector<ImageButtonPtr> states);
    // Each state from one picture: its pressed copy tinted.
    static std::shared_ptr<ToggleButton> create(ButtonCallback cb, const std::vector<std::string>& pictures,
                                                Color3B pressedTint);
    const char* className() const override { return "ToggleButton"; }

    size_t getSelectedIndex() const { return index_; }
    // Shows state i without running the call-back; an index past the last state is ignored.
    void setSelectedIndex(size_t i);
    size_t getStateCount() const { return states_.size(); }
    ImageButton* getState(size_t i) const { return i < states_.size() ? states_[i].get() : nullptr; }
    ImageButton* getSelectedState() const { return getState(index_); }

    void selected() override;
    void unselected() override;
    void activate() override;
    void describe(nlohmann::json& out) const override;

private:
    void showState();
    std::vector<ImageButtonPtr> states_;
    size_t index_ = 0;
};

using ToggleButtonPtr = std::shared_ptr<ToggleButton>;

}  // namespace eng
