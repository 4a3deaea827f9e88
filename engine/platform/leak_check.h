// The sanitizer build's leak check (AddressSanitizer's LeakSanitizer): what it leaves out, and a
// check made on demand, for a process that ends by a signal rather than by returning from main (the
// check at exit never runs then). Elsewhere this does nothing.
#pragma once

namespace eng {

// Checks for leaks now, as at a normal exit, and prints what it finds (the process goes on).
void checkLeaksNow();

}  // namespace eng
