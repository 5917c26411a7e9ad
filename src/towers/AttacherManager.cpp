/*
 * Keeps one pool per effect template: GetPrefabPool searches the list first and creates,
 * initialises and records a pool only when none matches, and CleanUp goes through the same list.
 */
#include "towers/AttacherManager.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "towers/AttacherController.h"
#include "towers/AttacherScript.h"

namespace vyr {

AttacherController* AttacherManager::GetPrefabPool(AttacherScript& templ) {
    for (const engine::Ref<AttacherController>& pool : listPool_) {
        // Templates are compared by address, so two with equal contents get separate pools.
        if (pool && pool->prefab.get() == &templ) {
            return pool.get();
        }
    }
    AttacherController* pool = nullptr;
    if (poolPrefab) {
        pool = engine::Object::Instantiate(*poolPrefab, &transform());
    } else {
        pool = &engine::GameObject::Create(templ.gameObject().Name() + " Pool", &transform())
                    .AddComponent<AttacherController>();
    }
    if (pool == nullptr) {
        return nullptr;
    }
    // Later searches find the pool by this template.
    pool->prefab = templ;
    pool->Initialize(*this);
    listPool_.emplace_back(pool);
    return pool;
}

void AttacherManager::CleanUp() {
    for (const engine::Ref<AttacherController>& pool : listPool_) {
        if (pool) {
            pool->DestroyInactive();
        }
    }
}

} // namespace vyr
