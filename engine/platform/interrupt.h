// Ctrl-C (SIGINT) and SIGTERM as a request to end the run, the way closing the window is one. The
// handler only notes the signal; a shell's loop asks for it every pass (within a frame, or the
// 100 ms an idle window waits for events) and ends the run as its own quit would, so the trace is
// closed and the settings are on disk. The process then ends by the same signal, for whoever started
// it to see. A second signal before the run has ended ends the process at once, and so does the
// first one when the run has not ended kGraceSeconds after it: a run blocked in a call that does not
// return (a display that accepts the connection and never answers, a trace file that is a pipe
// nobody reads) ends all the same. A browser has no signals: there all of this does nothing.
#pragma once

namespace eng {

// How long a run has to end by itself once a signal asked it to.
constexpr double kGraceSeconds = 0.75;

// Installs the handlers for SIGINT and SIGTERM, each unless it was ignored when the process started
// (a shell's background job without job control keeps ignoring the terminal's Ctrl-C). Call before
// anything that may block, and before SDL starts its video or events (SDL then leaves them alone).
void catchInterrupts();

// The signal that asked the run to end, or 0.
int interruptSignal();

// When a signal asked the run to end: ends the process by that signal (its default action). Call
// once the run is over and cleaned up. A sanitizer build checks for leaks first, as it does at a
// normal exit.
void endIfInterrupted();

}  // namespace eng
