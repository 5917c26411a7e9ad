#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class LogType { Log, Warning, Error };

// The engine's log: one line per message on standard error, with the context object's name.
class Debug {
public:
    using Sink = std::function<void(LogType type, const std::string& line)>;

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);

    // Replaces where lines go (tests capture them); an empty sink restores standard error.
    // Returns the sink that was in place.
    static Sink SetSink(Sink sink);

    // The text of one line as it is written: the message, then " (name)" for a context object.
    static std::string FormatLine(std::string_view message, const Object* context);
};

} // namespace engine
