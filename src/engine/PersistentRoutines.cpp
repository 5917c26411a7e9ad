/*
 * Starts and stops coroutines on one shared hidden host, with an empty Coroutine as the answer
 * when no host can be had.
 */
#include "engine/PersistentRoutines.h"

#include "engine/HiddenHost.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {

namespace {

class RoutineHost final : public MonoBehaviour {};

Ref<RoutineHost>& Host() {
    static Ref<RoutineHost> host;
    return host;
}

} // namespace

Coroutine PersistentRoutines::Start(Routine routine) {
    RoutineHost* host = HiddenHost(Host(), "[Routines]");
    return host != nullptr ? host->StartCoroutine(std::move(routine)) : Coroutine();
}

void PersistentRoutines::Stop(const Coroutine& routine) {
    // Looks at the kept reference without calling HiddenHost, so stopping does not create a host.
    if (RoutineHost* host = Host().get()) {
        host->StopCoroutine(routine);
    }
}

} // namespace engine
