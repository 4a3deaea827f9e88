/*
 * Turns SDL events into stage touches, back-key releases and the application's background and
 * foreground calls. Quit and lifecycle events are handled before the input switch is looked at, so
 * they work with input off. Mouse and finger share a single touch: whichever goes down first shuts
 * the other out until it is released.
 */
#include "engine/platform/sdl_events.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/stage.h"
#include "engine/platform/application.h"

namespace eng {

namespace {

// Window coordinates to design points.
Vec2 toDesign(SDL_Window* w, int x, int y) {
    // Sizes of 1 stand in when there is no window, and the clamp below avoids a division by zero.
    int ww = 1, wh = 1;
    if (w) SDL_GetWindowSize(w, &ww, &wh);
    // SDL counts y from the top, the design space from the bottom: a click at y = 0 lands at
    // kDesignHeight.
    return {x * kDesignWidth / std::max(ww, 1), (wh - y) * kDesignHeight / std::max(wh, 1)};
}

}  // namespace

void SdlEvents::toBackground() {
    if (background_) return;
    // Set before the call, so a window that is minimised and then hidden notifies the application
    // once.
    background_ = true;
    mouseDown_ = fingerDown_ = false;
    app_.applicationDidEnterBackground();
}

void SdlEvents::toForeground() {
    if (!background_) return;
    background_ = false;
    app_.applicationWillEnterForeground();
}

void SdlEvents::setInputEnabled(bool on) {
    if (input_ == on) return;
    input_ = on;
    // The claimed touch is closed here because, with the flags cleared, its real release will be
    // dropped.
    if (!on && stage_.isTouching()) stage_.touchCancelled();
    mouseDown_ = fingerDown_ = false;
}

void SdlEvents::handle(const SDL_Event& e, SDL_Window* window) {
    switch (e.type) {
    case SDL_QUIT:
        stage_.end();
        return;
    case SDL_APP_WILLENTERBACKGROUND:
        toBackground();
        return;
    case SDL_APP_WILLENTERFOREGROUND:
        toForeground();
        return;
    case SDL_WINDOWEVENT:
        if (!followVisibility_) return;
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
            toBackground();
        else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
            toForeground();
        return;
    default:
        break;
    }
    if (!input_) return;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL also makes mouse events out of touches; skipping those keeps one tap from arriving
        // twice.
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && !fingerDown_) {
            mouseDown_ = true;
            stage_.touchBegan(toDesign(window, e.button.x, e.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID) stage_.touchMoved(toDesign(window, e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && mouseDown_ && e.button.which != SDL_TOUCH_MOUSEID) {
            mouseDown_ = false;
            stage_.touchEnded(toDesign(window, e.button.x, e.button.y));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window, so its size is not needed: (0.5, 0.25)
        // becomes half the width and three quarters of the height.
        const Vec2 p{e.tfinger.x * kDesignWidth, (1 - e.tfinger.y) * kDesignHeight};
        if (e.type == SDL_FINGERDOWN) {
            if (fingerDown_ || mouseDown_) break;
            fingerDown_ = true;
            // Moves and releases of any other finger are ignored until this one lifts.
            finger_ = e.tfinger.fingerId;
            stage_.touchBegan(p);
        } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
            break;
        } else if (e.type == SDL_FINGERMOTION) {
            stage_.touchMoved(p);
        } else {
            fingerDown_ = false;
            stage_.touchEnded(p);
        }
        break;
    }
    case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) stage_.keyReleased(KeyCode::Back);
        break;
    default:
        break;
    }
}

}  // namespace eng
