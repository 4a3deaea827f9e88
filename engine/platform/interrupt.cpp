#include "engine/platform/interrupt.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace eng {

namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void onInterrupt(int sig) {
    if (caught) {
        // Asked twice: the run did not end in time; end without it.
        std::signal(sig, SIG_DFL);
        std::raise(sig);
        return;
    }
    caught = sig;
}

}  // namespace

void catchInterrupts() {
    for (int sig : {SIGINT, SIGTERM}) {
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        struct sigaction sa {};
        sa.sa_handler = onInterrupt;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(sig, &sa, nullptr);
    }
}

int interruptSignal() { return caught; }

void endIfInterrupted() {
    const int sig = caught;
    if (!sig) return;
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

}  // namespace eng
