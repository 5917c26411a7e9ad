#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace vyr {

// A money label that moves aside while an upgrade button shows.
class MoneyVisualScript : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> upgradeButton;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector3 displacement;
    engine::Vector3 origin;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace vyr
