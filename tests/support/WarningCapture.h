#pragma once

#include "lib/DevLog.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vyrtest {

// Collects the diagnostics warnings written while it lives (they reach listeners only).
class WarningCapture {
public:
    WarningCapture()
        : token_(vyr::DevLog::OnLogWarning().Add(
              [this](const engine::Object*, std::string_view message) { lines.emplace_back(message); })) {}
    ~WarningCapture() { vyr::DevLog::OnLogWarning().Remove(token_); }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    // Lines containing the fragment.
    int Count(std::string_view fragment) const {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [fragment](const std::string& line) {
                return line.find(fragment) != std::string::npos;
            }));
    }

    // A line holds the text.
    bool Contains(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::vector<std::string> lines;

private:
    vyr::DevLog::LogHook::Token token_;
};

} // namespace vyrtest
