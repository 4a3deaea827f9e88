#include "engine/platform/leak_check.h"

#if defined(__SANITIZE_ADDRESS__)
#define MOBBITY_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOBBITY_LEAK_CHECK 1
#endif
#endif
#if defined(MOBBITY_LEAK_CHECK)
#include <sanitizer/lsan_interface.h>

// Read by LeakSanitizer in every program this file is linked into (the game, its tests). libdbus,
// which SDL opens, keeps a kilobyte for the process's whole life and never frees it: the system's,
// not ours to fix.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace eng {

void checkLeaksNow() {
#if defined(MOBBITY_LEAK_CHECK)
    __lsan_do_recoverable_leak_check();
#endif
}

}  // namespace eng
