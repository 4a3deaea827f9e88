// Application: the base of the game's application object. The shell calls the lifecycle
// notifications: launch finished once at start, entered background and will enter foreground as the
// window is minimised and restored (or the QA script says so).
#pragma once

namespace eng {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace eng
