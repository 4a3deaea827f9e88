// The program's start: one log line, the application object, and the command line that decides
// between the window and a headless run.
#include <cstdio>

#include "app/GameApplication.h"
#include "app/GameHooks.h"
#include "qa/command_line.h"

int main(int argc, char** argv) {
    std::fprintf(stderr, "D/main: Mobbity %s starting\n", MOBBITY_VERSION);
    return qa::runMobbity(argc, argv, gameHooks(), MOBBITY_VERSION);
}
