/*
 * Records quit signals in a flag that the frame loop polls, so the run can end in ordinary code
 * rather than inside a handler.
 */
#include "QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace vyr {

namespace {

// Written only by the handler; the one piece of state a signal may touch.
volatile std::sig_atomic_t received = 0;

extern "C" void OnQuitSignal(int signal) {
    // A later signal overwrites an earlier one.
    received = signal;
}

} // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

int QuitSignals::Received() {
    return received;
}

void QuitSignals::Clear() {
    // The handlers stay installed, so a signal after this is still recorded and does not end the
    // process.
    received = 0;
}

const char* QuitSignals::Name(int signal) {
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

} // namespace vyr
