/*
 * Hands out three callbacks that do their work when called, so a dump shows the globals as they
 * are then, not as they were when gameHooks() ran.
 */
#include "app/GameHooks.h"

#include "app/GameApplication.h"
#include "app/GlobalVar.h"
#include "app/SceneRegistry.h"

qa::GameHooks gameHooks() {
    qa::GameHooks h;
    h.makeApp = [](const std::string& firstScene) { return std::make_unique<GameApplication>(firstScene); };
    h.knowsScene = [](const std::string& name) {
        for (const auto& n : sceneNames())
            if (n == name) return true;
        return false;
    };
    h.globals = [] {
        return nlohmann::json{{"IDX_FINGER", GlobalVar::IDX_FINGER}, {"MAIN_SONG", GlobalVar::MAIN_SONG}};
    };
    return h;
}
