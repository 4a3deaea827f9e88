// GameApplication: the single application object. At launch it configures the view (2048 x 1536
// design area stretched to fill the screen, content scale 1, no statistics, 60 frames a second) and
// runs the studio splash; going to the background stops the frame loop and coming back restarts it.
#pragma once

#include <string>

#include "engine/platform/application.h"

class GameApplication : public eng::Application {
public:
    // firstScene: for development and tests, a scene class name to start on instead of the splash.
    explicit GameApplication(std::string firstScene = "");
    ~GameApplication() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    std::string firstScene_;
};
