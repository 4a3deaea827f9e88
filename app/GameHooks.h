// What the QA runner and the tests need to know of the game: how to make the application, which
// scenes can be started by name, and the globals shown in dumps.
#pragma once

#include "qa/harness.h"

qa::GameHooks gameHooks();
