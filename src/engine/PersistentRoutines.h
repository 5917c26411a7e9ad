#pragma once

#include "engine/Routine.h"

namespace engine {

// Runs routines that must outlive the object that starts them (a close sequence that destroys its own
// object and goes on a frame later). They run on a hidden object of the current world that is kept
// alive across scene loads, made on first use.
class PersistentRoutines {
public:
    static Coroutine Start(Routine routine);
    static void Stop(const Coroutine& routine);
};

} // namespace engine
