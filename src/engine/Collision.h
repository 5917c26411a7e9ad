#pragma once

#include "engine/Collider.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

#include <vector>

namespace engine {

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
};

// What a 3D collision reports: the other collider and where they touched.
struct Collision {
    Ref<Collider> collider;
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

} // namespace engine
