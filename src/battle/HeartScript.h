#pragma once

#include "engine/MonoBehaviour.h"

namespace vyr {

// A target that creeps can reach: touched once a "Creep" enters its trigger.
class HeartScript : public engine::MonoBehaviour {
public:
    bool IsTouched() const { return _isTouched; }
    void Reset() { _isTouched = false; }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool _isTouched = false;
};

} // namespace vyr
