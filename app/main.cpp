// The program's start: the command line decides between the window and a headless run; the game's
// hooks make the application object (and log the start, with --verbose).
#include "app/GameHooks.h"
#include "qa/command_line.h"

#if defined(__SANITIZE_ADDRESS__)
#define MOBBITY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOBBITY_ASAN 1
#endif
#endif
#if defined(MOBBITY_ASAN)
// The sanitizer build's leak check, at the end of a run, skips what system libraries keep for the
// process's whole life and never free: libdbus, which SDL's video opens for a window, keeps 1 KB.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

int main(int argc, char** argv) { return qa::runMobbity(argc, argv, gameHooks(), MOBBITY_VERSION); }
