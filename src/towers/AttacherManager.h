#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"

#include <vector>

namespace vyr {

class AttacherController;
class AttacherScript;

// The level manager's pools of effects on creeps, one per effect template, made on first use.
class AttacherManager : public GameBehaviour {
public:
    // The template of a pool object.
    engine::Ref<AttacherController> poolPrefab;

    // The pool of that template, made (under this manager, initialised) when none exists yet.
    AttacherController* GetPrefabPool(AttacherScript& templ);
    // Every pool frees its waiting copies.
    void CleanUp();
    const std::vector<engine::Ref<AttacherController>>& Pools() const { return listPool_; }

protected:
    void OnInitialize() override {}

private:
    std::vector<engine::Ref<AttacherController>> listPool_;
};

} // namespace vyr
