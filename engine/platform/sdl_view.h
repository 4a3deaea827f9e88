// SdlView: the view of a shell with a screen (the desktop window, a web page's canvas): it draws with
// the SdlRenderer it owns, and its frame is that renderer's window.
#pragma once

#include <memory>
#include <string>

#include "engine/core/stage.h"
#include "engine/render/sdl_renderer.h"

namespace eng {

class SdlView : public View {
public:
    SdlView(const std::string& name, std::unique_ptr<SdlRenderer> r) : View(name), renderer_(std::move(r)) {}
    Renderer* renderer() override { return renderer_.get(); }
    SdlRenderer* sdl() const { return renderer_.get(); }
    // The window's size in its own units (a page's canvas: CSS pixels).
    Size getFrameSize() const override;

private:
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace eng
