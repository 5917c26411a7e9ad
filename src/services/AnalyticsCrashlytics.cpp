#include "services/AnalyticsCrashlytics.h"

#include "platform/CrashReports.h"

#include <array>
#include <cstdlib>
#include <execinfo.h>
#include <memory>

namespace vyr {

namespace {

// Set while a report is being made on this thread: an error raised inside it is dropped rather than
// reported again.
thread_local bool reporting = false;

class ReportScope {
public:
    ReportScope() : active_(!reporting) { reporting = true; }
    ~ReportScope() {
        if (active_) {
            reporting = false;
        }
    }
    ReportScope(const ReportScope&) = delete;
    ReportScope& operator=(const ReportScope&) = delete;
    bool Active() const { return active_; }

private:
    bool active_;
};

} // namespace

AnalyticsCrashlytics::CWLogException::CWLogException() : CWLogException(std::string()) {}

AnalyticsCrashlytics::CWLogException::CWLogException(const std::string& message)
    : std::runtime_error(message), stackTrace(CaptureStackTrace(2)) {}

AnalyticsCrashlytics::CWLogException::CWLogException(const std::string& message,
                                                     std::exception_ptr innerException)
    : std::runtime_error(message), stackTrace(CaptureStackTrace(2)), inner(std::move(innerException)) {}

std::string AnalyticsCrashlytics::CaptureStackTrace(int skip) {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count),
                                                               &std::free);
    std::string text;
    // Frame 0 is this function.
    for (int i = 1 + skip; i < count; ++i) {
        text += symbols ? symbols.get()[i] : "?";
        text += '\n';
    }
    return text;
}

void AnalyticsCrashlytics::SetKeyValue(const std::string& key, const std::string& value) {
    try {
        if (platform::CrashReports::IsCollectionEnabled()) {
            platform::CrashReports::SetCustomKey(key, value);
        }
    } catch (...) {
        // A crash key is never worth stopping the game for.
    }
}

void AnalyticsCrashlytics::LogError(const engine::Object* /*context*/, std::string_view taggedMsg) {
    const ReportScope scope;
    if (!scope.Active()) {
        return;
    }
    try {
        const CWLogException report{std::string(taggedMsg)};
        platform::CrashReports::RecordNonFatal(report.what(), report.StackTrace());
    } catch (...) {
        // Logging this failure would come straight back here.
    }
}

void AnalyticsCrashlytics::LogException(const std::exception& e) {
    const ReportScope scope;
    if (!scope.Active()) {
        return;
    }
    try {
        if (const auto* own = dynamic_cast<const CWLogException*>(&e); own != nullptr) {
            platform::CrashReports::RecordNonFatal(own->what(), own->StackTrace());
            return;
        }
        // Our exceptions carry no trace of their own: take it here.
        const CWLogException report(e.what(), std::make_exception_ptr(std::runtime_error(e.what())));
        platform::CrashReports::RecordNonFatal(report.what(), report.StackTrace());
    } catch (...) {
    }
}

} // namespace vyr
