#pragma once

#include "engine/Vector3.h"

#include <cstdint>
#include <memory>

namespace vyr {

class CardState;

// A view that the inspection zoom can carry: it hides while its copy is zoomed.
class ITurnInvisible {
public:
    virtual ~ITurnInvisible() = default;
    virtual engine::Vector3 Position() const = 0;
    virtual std::uint32_t Added() const = 0;
    virtual std::shared_ptr<vyr::CardState> CardState() const = 0;
    virtual void SetInvisible(bool invisible) = 0;
};

} // namespace vyr
