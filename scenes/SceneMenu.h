// SceneMenu: the title screen and hub of the game. For now it shows the orchard backdrop; the scenery,
// the play button, the sound switch, the parent gate, the exit dialog and the game catalogue join it.
#pragma once

#include "app/SceneCommon.h"

class SceneMenu : public GameLayer {
public:
    static eng::ScenePtr createScene();
    static std::shared_ptr<SceneMenu> create();
    bool init() override;
    const char* className() const override { return "SceneMenu"; }

    void opening() const { preloadSound(); }
};
