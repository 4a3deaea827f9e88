/*
 * Sets up the stage at launch and picks the scene the program starts on. The name given to the
 * constructor is kept until launch, when the registry looks it up.
 */
#include "app/GameApplication.h"

#include "app/SceneRegistry.h"
#include "engine/core/stage.h"
#include "scenes/SceneSplash.h"

GameApplication::GameApplication(std::string firstScene) : firstScene_(std::move(firstScene)) {}

GameApplication::~GameApplication() = default;

bool GameApplication::applicationDidFinishLaunching() {
    eng::Stage* stage = eng::Stage::getInstance();
    // An existing view is kept; the settings below then apply to it.
    if (!stage->getView()) stage->setView(stage->createView("Mobbity"));
    stage->getView()->setDesignResolutionSize(2048, 1536, eng::View::Policy::ExactFit);
    stage->setContentScaleFactor(1.0);
    stage->setDisplayStats(false);
    stage->setAnimationInterval(1.0 / 60);

    // An unknown name also yields null, so it starts the splash just as an empty one does.
    eng::ScenePtr first = firstScene_.empty() ? nullptr : createSceneByName(firstScene_);
    stage->runWithScene(first ? first : SceneSplash::createScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() { eng::Stage::getInstance()->stopAnimation(); }

void GameApplication::applicationWillEnterForeground() { eng::Stage::getInstance()->startAnimation(); }
