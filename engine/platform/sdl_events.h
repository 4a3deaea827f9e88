// SdlEvents: turns SDL's events into the game's, for every shell with a screen (the desktop window,
// the web page's canvas): a mouse's left button or a finger is the touch, in design points (the design
// area is stretched over the whole window), and while one finger touches, the others are not seen (a
// child's second finger neither moves nor ends the first one's touch); Escape, a phone's back key and a browser's "back" soft key
// are the back key; minimising or hiding the window sends the app to the background and showing it
// brings it back. A quit request ends the stage's main loop.
#pragma once

union SDL_Event;
struct SDL_Window;

namespace eng {

class Application;
class Stage;

class SdlEvents {
public:
    SdlEvents(Stage& stage, Application& app) : stage_(stage), app_(app) {}

    void handle(const SDL_Event& e, SDL_Window* window);
    bool inBackground() const { return background_; }
    // While off, touches and keys are dropped (a shell holding its frames); a touch under way is
    // cancelled. Lifecycle events still count.
    void setInputEnabled(bool on);
    // Whether the window's visibility moves the app to the background and back (not for a scripted
    // run, whose script says when).
    void setFollowVisibility(bool on) { followVisibility_ = on; }

private:
    void toBackground();
    void toForeground();

    Stage& stage_;
    Application& app_;
    bool background_ = false;
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    long long finger_ = 0;  // the finger whose touch it is, while fingerDown_
    bool input_ = true;
    bool followVisibility_ = true;
};

}  // namespace eng
