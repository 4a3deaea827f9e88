#include "engine/platform/interrupt.h"

#include "engine/platform/leak_check.h"

#include <csignal>

#if !defined(__EMSCRIPTEN__)
#include <signal.h>
#include <sys/time.h>

#include <initializer_list>
#endif


namespace eng {

namespace {

volatile std::sig_atomic_t caught = 0;

#if !defined(__EMSCRIPTEN__)

void setHandler(int sig, void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(sig, &sa, nullptr);
}

// Ends the process by `sig` now (only async-signal-safe calls: it runs in handlers too).
void endBy(int sig) {
    setHandler(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
}

void setGraceTimer(long microseconds) {
    struct itimerval t {};
    t.it_value.tv_sec = microseconds / 1000000;
    t.it_value.tv_usec = microseconds % 1000000;
    setitimer(ITIMER_REAL, &t, nullptr);
}

// The grace time is over and the run has not ended.
extern "C" void onGraceOver(int) { endBy(caught); }

extern "C" void onInterrupt(int sig) {
    if (caught) {
        endBy(sig);  // asked twice: the run did not end in time
        return;
    }
    caught = sig;
    // The alarm's handler is set only now: a process that hosts a run (a fuzzer) may use the alarm
    // for its own timeouts until then.
    setHandler(SIGALRM, onGraceOver);
    setGraceTimer(long(kGraceSeconds * 1e6));
}

#endif

}  // namespace

void catchInterrupts() {
#if !defined(__EMSCRIPTEN__)
    for (int sig : {SIGINT, SIGTERM}) {
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        setHandler(sig, onInterrupt);
    }
#endif
}

int interruptSignal() { return caught; }

void endIfInterrupted() {
#if !defined(__EMSCRIPTEN__)
    const int sig = caught;
    if (!sig) return;
    setGraceTimer(0);  // ended in time; a leak check may take longer
    checkLeaksNow();
    endBy(sig);
#endif
}

}  // namespace eng
