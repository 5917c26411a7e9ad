#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/World.h"

#include <string>

namespace engine {

// The hidden script of the current world that runs work for everyone, kept alive across scene loads.
// `host` remembers it; a new object named `name` is made when there is none yet or it belongs to another
// world. Null without a current world.
template <class T>
T* HiddenHost(Ref<T>& host, const std::string& name) {
    World* world = World::Current();
    if (world == nullptr) {
        return nullptr;
    }
    if (!host || &host->gameObject().world() != world) {
        GameObject& object = world->CreateGameObject(name);
        Object::DontDestroyOnLoad(&object);
        host = &object.template AddComponent<T>();
    }
    return host.get();
}

} // namespace engine
