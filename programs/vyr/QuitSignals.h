#pragma once

namespace vyr {

// SIGINT, SIGTERM and SIGHUP end the run through the quit path (and a save) instead of killing the
// process, and a closed standard output (SIGPIPE, e.g. `vyr | head -1`) only makes the writes fail.
// Installed by the program's first instruction, so a signal during start-up is kept for the run to see.
class QuitSignals {
public:
    // Idempotent.
    static void Install();
    // The quit signal received since the last Clear; 0 for none.
    static int Received();
    static void Clear();
    // "SIGTERM" and so on.
    static const char* Name(int signal);
};

} // namespace vyr
