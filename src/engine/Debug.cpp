/*
 * Formats each message into a line and hands it to the installed sink, or to standard error when
 * there is none. The public log calls differ only in the type they pass on, and a mutex guards the
 * shared sink.
 */
#include "engine/Debug.h"

#include "engine/Object.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Debug::Sink& CurrentSink() {
    static Debug::Sink sink;
    return sink;
}

// Only this writer adds the level as text; a sink gets the bare line with the type beside it.
void WriteToStandardError(LogType type, const std::string& line) {
    const char* level = type == LogType::Error ? "error: " : (type == LogType::Warning ? "warning: " : "");
    std::fprintf(stderr, "%s%s\n", level, line.c_str());
}

void Write(LogType type, std::string_view message, const Object* context) {
    const std::string line = Debug::FormatLine(message, context);
    Debug::Sink sink;
    {
        // The sink is copied under the lock but called after it is released: a sink that logs or
        // calls `SetSink` would otherwise lock the same mutex twice. A sink replaced meanwhile may
        // still get this line.
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) {
        sink(type, line);
    } else {
        WriteToStandardError(type, line);
    }
}

} // namespace

void Debug::Log(std::string_view message, const Object* context) {
    Write(LogType::Log, message, context);
}

void Debug::LogWarning(std::string_view message, const Object* context) {
    Write(LogType::Warning, message, context);
}

void Debug::LogError(std::string_view message, const Object* context) {
    Write(LogType::Error, message, context);
}

Debug::Sink Debug::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

std::string Debug::FormatLine(std::string_view message, const Object* context) {
    std::string line(message);
    if (context != nullptr) {
        line += " (";
        line += context->Name();
        line += ")";
    }
    return line;
}

} // namespace engine
