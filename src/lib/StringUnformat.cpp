/*
 * Turns a composite format into a regular expression and reads the values back out of its groups.
 * Unformat walks the placeholders that the selector finds, escapes the literal text between them
 * and notes which group holds which number. It then matches the entire input and collects the
 * groups by number. The selector is built once, under the once flag, and shared by later calls.
 */
#include "lib/StringUnformat.h"

#include <charconv>
#include <memory>

namespace vyr {

namespace {

std::unique_ptr<const std::regex>& Selector() {
    static std::unique_ptr<const std::regex> selector;
    return selector;
}

void AppendLiteral(std::string& pattern, std::string_view text) {
    static constexpr std::string_view special = R"(\^$.|?*+()[]{}/)";
    for (const char c : text) {
        // Without the backslash, a "." in the format would match any character and a "(" would
        // open a group and shift the group numbers.
        if (special.find(c) != std::string_view::npos) {
            pattern += '\\';
        }
        pattern += c;
    }
}

} // namespace

std::once_flag StringUnformat::_initLock;

void StringUnformat::InitExpressions() {
    std::call_once(_initLock, [] { Selector() = std::make_unique<const std::regex>(R"(\{([0-9]+)\})"); });
}

const std::regex& StringUnformat::SelectorRegEx() {
    InitExpressions();
    return *Selector();
}

std::vector<std::string> StringUnformat::Unformat(std::string_view input, std::string_view formatString) {
    const std::regex& selector = SelectorRegEx();
    // Build the pattern: literal text, and one group per placeholder. A number that repeats keeps the value
    // of its last group, as repeated named groups do.
    std::string pattern = "^";
    std::vector<int> groupOf; // placeholder number -> group index (0 = none)
    int groups = 0;
    const std::string format(formatString);
    std::size_t copied = 0;
    for (std::sregex_iterator it(format.cbegin(), format.cend(), selector), end; it != end; ++it) {
        const std::smatch& match = *it;
        const auto at = static_cast<std::size_t>(match.position(0));
        AppendLiteral(pattern, std::string_view(format).substr(copied, at - copied));
        // The group is greedy, so an earlier value takes as much as it can: "{0}-{1}" on "a-b-c"
        // gives "a-b" and "c".
        pattern += "(.+)";
        ++groups;
        int number = 0;
        const std::string digits = match[1].str();
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // A number of 1024 or more, or one too large for an int, still gets its group in the
        // pattern, but its value is not returned. The bound also limits the size of groupOf.
        if (parsed.ec == std::errc() && number < 1024) {
            if (groupOf.size() <= static_cast<std::size_t>(number)) {
                groupOf.resize(static_cast<std::size_t>(number) + 1, 0);
            }
            // For "{1} of {0}" groupOf ends as 2, 1, so the values come out by number and not by
            // place in the text.
            groupOf[static_cast<std::size_t>(number)] = groups;
        }
        copied = at + static_cast<std::size_t>(match.length(0));
    }
    AppendLiteral(pattern, std::string_view(format).substr(copied));
    pattern += '$';

    std::vector<std::string> values;
    std::smatch found;
    // The match results hold iterators into this copy, so it has to live until the values are
    // read.
    const std::string text(input);
    if (!std::regex_match(text, found, std::regex(pattern))) {
        return values;
    }
    for (const int group : groupOf) {
        if (group == 0 || !found[static_cast<std::size_t>(group)].matched) {
            break;
        }
        values.push_back(found[static_cast<std::size_t>(group)].str());
    }
    return values;
}

} // namespace vyr
