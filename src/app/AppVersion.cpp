/*
 * Turns dotted version text into numbers and back, with a lenient and a strict reader sharing one
 * splitter. The lenient one sends up to three parts through ParseOrZero, so "1.x" becomes 1.0.0;
 * the strict one gives no result at the first bad part. Neither sets Build, and the text written
 * back leaves it out.
 */
#include "app/AppVersion.h"

#include "engine/Application.h"

#include <charconv>
#include <vector>

namespace vyr {

namespace {

// The parts are views into the caller's text and must not outlive it. Empty text gives one empty
// part, and "1.2." gives an empty third.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        if (dot == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A whole number with optional surrounding white space and sign; 0 for anything else.
int ParseOrZero(std::string_view part) {
    while (!part.empty() && IsSpace(part.front())) {
        part.remove_prefix(1);
    }
    while (!part.empty() && IsSpace(part.back())) {
        part.remove_suffix(1);
    }
    // std::from_chars accepts a minus but no plus, so one plus is dropped. "+-5" keeps its plus
    // and ends as 0 instead of -5.
    if (part.size() > 1 && part.front() == '+' && part[1] != '-') {
        part.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || end != part.data() + part.size() || part.empty()) {
        return 0;
    }
    return value;
}

} // namespace

AppVersion AppVersion::FromVersionString(std::string_view version) {
    const std::vector<std::string_view> parts = SplitAtDots(version);
    AppVersion result;
    int* fields[] = {&result.Major, &result.Minor, &result.Patch};
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) {
        *fields[i] = ParseOrZero(parts[i]);
    }
    return result;
}

std::optional<AppVersion> AppVersion::TryParse(std::string_view version) {
    const std::vector<std::string_view> parts = SplitAtDots(version);
    if (parts.size() < 3) {
        return std::nullopt;
    }
    AppVersion result;
    int* fields[] = {&result.Major, &result.Minor, &result.Patch};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string_view part = parts[i];
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), *fields[i]);
        // The minus needs its own test because from_chars reads "-0" as 0. Comparing end with the
        // part's end rejects "3b", where parsing stops after the 3.
        if (part.empty() || part.front() == '-' || error != std::errc() || end != part.data() + part.size()) {
            return std::nullopt;
        }
    }
    return result;
}

AppVersion AppVersion::FromCurrentVersion() {
    return FromVersionString(engine::Application::version());
}

std::string AppVersion::VersionString() const {
    return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Patch);
}

} // namespace vyr
