// The program's start: the command line decides between the window and a headless run; the game's
// hooks make the application object (and log the start, with --verbose).
#include "app/GameHooks.h"
#include "qa/command_line.h"

int main(int argc, char** argv) { return qa::runMobbity(argc, argv, gameHooks(), MOBBITY_VERSION); }
