/*
 * Reads the frame size from SDL at each call, caching nothing.
 */
#include "engine/platform/sdl_view.h"

#include <SDL.h>

namespace eng {

Size SdlView::getFrameSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(renderer_->window(), &w, &h);
    return {double(w), double(h)};
}

}  // namespace eng
