#include "engine/PersistentRoutines.h"

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace engine {

namespace {

class RoutineHost final : public MonoBehaviour {};

Ref<RoutineHost>& Host() {
    static Ref<RoutineHost> host;
    return host;
}

RoutineHost* HostInCurrentWorld() {
    World* world = World::Current();
    if (world == nullptr) {
        return nullptr;
    }
    RoutineHost* host = Host().get();
    if (host == nullptr || &host->gameObject().world() != world) {
        GameObject& object = world->CreateGameObject("[Routines]");
        Object::DontDestroyOnLoad(&object);
        host = &object.AddComponent<RoutineHost>();
        Host() = host;
    }
    return host;
}

} // namespace

Coroutine PersistentRoutines::Start(Routine routine) {
    RoutineHost* host = HostInCurrentWorld();
    return host != nullptr ? host->StartCoroutine(std::move(routine)) : Coroutine();
}

void PersistentRoutines::Stop(const Coroutine& routine) {
    if (RoutineHost* host = Host().get()) {
        host->StopCoroutine(routine);
    }
}

} // namespace engine
