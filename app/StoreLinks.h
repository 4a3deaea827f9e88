// The game's store page: the address the parent gate's right answer opens (to rate the game) and the
// one the exit dialog's "yes" opens. Both are build settings.
#pragma once

#include <string>

extern const char* const kRateStoreUrl;
extern const char* const kExitStoreUrl;

// Opens the address through the platform's URL opener (never a shell).
void openStorePage(const std::string& url);
