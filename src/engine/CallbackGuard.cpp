#include "engine/CallbackGuard.h"

#include "engine/Debug.h"

#include <cstdio>

namespace engine {

void ReportCallbackException(std::string_view text, const Object* context) noexcept {
    try {
        Debug::LogError(text, context);
    } catch (...) {
        // The log itself failed (a throwing sink, no memory): standard error is all that is left.
        std::fprintf(stderr, "error: %.*s\n", static_cast<int>(text.size()), text.data());
    }
}

} // namespace engine
