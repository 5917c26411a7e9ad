#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace vyr {

// The crash-report sink: custom keys and non-fatal reports. Its LogError is the error handler of the
// diagnostics log, so it never writes a log line itself and swallows its own failures.
class AnalyticsCrashlytics {
public:
    // A non-fatal report: a message with the stack trace captured where it was made.
    class CWLogException : public std::runtime_error {
    public:
        CWLogException();
        explicit CWLogException(const std::string& message);
        CWLogException(const std::string& message, std::exception_ptr innerException);
        const std::string& StackTrace() const { return stackTrace; }
        std::exception_ptr Inner() const { return inner; }

    private:
        std::string stackTrace;
        std::exception_ptr inner;
    };

    static void SetKeyValue(const std::string& key, const std::string& value);
    static void LogError(const engine::Object* context, std::string_view taggedMsg);
    // Reports e; without a trace of its own, a CWLogException around it with the trace taken here.
    static void LogException(const std::exception& e);
    static void FirebaseInitialize() {}
    // The current stack as text, one frame a line, leaving out the innermost `skip` frames.
    static std::string CaptureStackTrace(int skip);
};

} // namespace vyr
