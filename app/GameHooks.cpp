/*
 * Fills a table of callbacks through which its caller makes the application, checks or lists scene
 * names and takes a snapshot of the globals; the lambdas capture nothing, so they hold no
 * reference to this function's locals.
 */
#include "app/GameHooks.h"

#include "app/GameApplication.h"
#include "app/GlobalVar.h"
#include "app/SceneRegistry.h"
#include "engine/core/services.h"

qa::GameHooks gameHooks() {
    qa::GameHooks h;
    // The program's start: one debug line (printed with --verbose), then the one application object.
    h.makeApp = [](const std::string& firstScene) {
        eng::debugLog("main", std::string("Mobbity ") + MOBBITY_VERSION + " starting");
        return std::make_unique<GameApplication>(firstScene);
    };
    h.knowsScene = [](const std::string& name) {
        for (const auto& n : sceneNames())
            if (n == name) return true;
        return false;
    };
    h.sceneNames = sceneNames;
    // Reads the globals when called, so a dump shows their values at that moment.
    h.globals = [] {
        return nlohmann::json{{"IDX_FINGER", GlobalVar::IDX_FINGER}, {"MAIN_SONG", GlobalVar::MAIN_SONG}};
    };
    return h;
}
