// The window shell: runs an application in a resizable desktop window at 60 frames a second with
// real time. Mouse and finger input become touches in design points, Escape (and the Android back
// key) the back key; minimising the window sends the app to the background, restoring it brings it
// back. It opens only on a real display (engine/platform/display.h), and Ctrl-C or SIGTERM ends it
// as closing the window does (engine/platform/interrupt.h, once the caller has called
// catchInterrupts).
#pragma once

namespace eng {

class Application;
class Platform;

struct WindowShellOptions {
    bool fullscreen = false;
    int width = 1024, height = 768;
};

// Returns the process exit code.
int runWindowShell(Application& app, Platform& platform, const WindowShellOptions& options);

}  // namespace eng
