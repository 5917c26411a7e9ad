#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace engine {

class Object;

// Logs the text of an exception that reached a callback boundary.
void ReportCallbackException(std::string_view text, const Object* context) noexcept;

// Runs one callback (hook, routine step, timed call, listener). An exception is logged with its text
// and goes no further, so the frame goes on.
template <class F>
void ContainExceptions(const Object* context, F&& callback) noexcept {
    try {
        std::forward<F>(callback)();
    } catch (const std::exception& exception) {
        ReportCallbackException(exception.what(), context);
    } catch (...) {
        ReportCallbackException("unknown exception", context);
    }
}

} // namespace engine
