#pragma once

#include <mutex>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

// Recovers the values that a composite format ("{0}", "{1}", ...) put into a text.
class StringUnformat {
public:
    // The values in placeholder-number order, from 0 up to the first number that is missing; empty when
    // the text does not match the format. Every other character of the format is matched literally, and
    // each value takes one character or more.
    static std::vector<std::string> Unformat(std::string_view input, std::string_view formatString);

    // Placeholders in a format: a number in braces.
    static const std::regex& SelectorRegEx();

private:
    static void InitExpressions();

    static std::once_flag _initLock;
};

} // namespace vyr
