/*
 * Switches and scales a set of particle systems as one. GetRequiredComponents must fill the list
 * before SetParticleScale has anything to act on, and fromOverview must be set before the object
 * is enabled, because OnEnable is where the two events are sent.
 */
#include "cards/CardParticle.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"

namespace vyr {

namespace {

void CollectParticleObjects(engine::Transform& node, std::vector<engine::Ref<engine::Transform>>& into) {
    if (node.gameObject().GetComponent<engine::ParticleSystem>() != nullptr) {
        into.emplace_back(node);
    }
    for (int i = 0; i < node.childCount(); ++i) {
        CollectParticleObjects(*node.GetChild(i), into);
    }
}

} // namespace

void CardParticle::OnEnable() {
    InOverview.Invoke(fromOverview);
    InInspectionScreen.Invoke(!fromOverview);
}

void CardParticle::SetParticleScale(engine::Vector3 scale) {
    for (const engine::Ref<engine::Transform>& particle : particles) {
        if (particle) {
            particle->SetLocalScale(scale);
        }
    }
}

void CardParticle::GetRequiredComponents() {
    // Cleared first so that a second call does not list the same objects twice. The walk includes
    // the set's root object.
    particles.clear();
    CollectParticleObjects(transform(), particles);
}

} // namespace vyr
