#pragma once

#include "lib/TextFormat.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace vyr {

// The game's log facade. Plain lines write nothing; forced lines and errors reach the engine's log with
// TAG in front; hooks let other parts listen (the crash reports listen to errors).
class DevLog {
public:
    static constexpr std::string_view TAG = "[VYR]: ";

    using LogFunction = std::function<void(const engine::Object* context, std::string_view message)>;

    // A list of callbacks. Registration swaps the whole list atomically, so a log call running on
    // another thread walks a consistent snapshot without a lock.
    class LogHook {
    public:
        using Token = std::uint64_t;

        LogHook();
        LogHook(const LogHook&) = delete;
        LogHook& operator=(const LogHook&) = delete;

        // Appends the callback; the token identifies this one registration.
        Token Add(LogFunction callback);
        // Takes the registration out; false when it is not (or no longer) registered.
        bool Remove(Token token);
        bool Empty() const;
        void Invoke(const engine::Object* context, std::string_view message) const;

    private:
        struct Entry {
            Token token;
            LogFunction callback;
        };
        using List = std::vector<Entry>;

        std::atomic<std::shared_ptr<const List>> list_;
        std::atomic<Token> nextToken_{1};
    };

    static LogHook& OnLog();
    static LogHook& OnLogWarning();
    static LogHook& OnLogError();

    // Plain lines: nothing is written and the arguments are not formatted.
    static void Log(const engine::Object*, std::string_view) {}
    template <class... Args>
    static void Log(const engine::Object*, std::string_view, const Args&...) {}

    static void LogForced(const engine::Object* context, std::string_view message);
    template <class... Args>
    static void LogForced(const engine::Object* context, std::string_view message, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        LogForcedFormatted(context, message, list);
    }

    static void LogWithTime(const engine::Object* context, std::string_view message);
    // The arguments are ignored.
    template <class... Args>
    static void LogWithTime(const engine::Object* context, std::string_view message, const Args&...) {
        LogWithTime(context, message);
    }

    static void LogWarning(const engine::Object* context, std::string_view message);
    // Formatted warnings write nothing.
    template <class... Args>
    static void LogWarning(const engine::Object*, std::string_view, const Args&...) {}

    static void LogError(const engine::Object* context, std::string_view message);
    template <class... Args>
    static void LogError(const engine::Object* context, std::string_view message, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        LogError(context, FormatOrMark(message, list));
    }

    static void LogException(const std::exception& e);
    static void TraceHelper();

    // Hands str to log in pieces of at most 512 characters (code points), in order.
    static void HandleLongLog(const engine::Object* context, std::string_view str, const LogFunction& log);
    static void HandleLongLog(const engine::Object* context, std::string_view str, const LogHook& log);

    static constexpr std::size_t LongLogPiece = 512;

private:
    static void LogForcedFormatted(const engine::Object* context, std::string_view message,
                                   std::span<const FormatArg> args);
    // The message formatted with the arguments, or the message and " INVALID PARAMS COUNT!" when the
    // format fails. Only the templates call these, always with at least one argument (a call without
    // arguments picks the plain overload).
    static std::string FormatOrMark(std::string_view message, std::span<const FormatArg> args);
};

} // namespace vyr
