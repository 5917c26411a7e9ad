#pragma once

#include <functional>

namespace vyr {

// An object that says when it ends (a popup: when it has closed).
class ILazyInstance {
public:
    virtual ~ILazyInstance() = default;
    virtual void AddEndOfObjectListener(std::function<void()> callback) = 0;
};

} // namespace vyr
