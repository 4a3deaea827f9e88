/*
 * Registers the latest constructed application object for global lookup, without owning it.
 */
#include "engine/platform/application.h"

namespace eng {

namespace {
Application* g_instance = nullptr;
}

Application::Application() { g_instance = this; }

Application::~Application() {
    // Destroying an older object leaves a newer one registered.
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() { return g_instance; }

}  // namespace eng
