#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vyr {

// Case conversions of texts. Letters outside ASCII keep their case (the game's texts that are converted
// are English); positions count UTF-16 units as the platform's strings do.
class StringCaseUtility {
public:
    enum class StringCases : std::int32_t {
        lower = 0,
        UPPER = 1,
        Capitalized = 2,
        Title = 3,
        aLtErNaTiNg = 4,
        InVeRsE = 5,
        Sentences = 6,
        FirstToUpper = 7,
    };

    static std::string ConvertCase(std::string_view text, StringCases stringCase);
    // A missing text stays missing; shorter than two characters: all upper case; else the first one.
    static std::optional<std::string> FirstCharToUpper(const std::optional<std::string>& text);
    static std::string FirstCharToUpper(std::string_view text);
    // Lower case, then the first word character after every word boundary upper case.
    static std::string ToCapitalizeCase(std::string_view text);
    // Title casing of the lower-cased text: each word's first letter upper case.
    static std::string ToTitleCase(std::string_view text);
    // Even positions upper case and odd ones lower case; `flip` swaps them.
    static std::string ToAlternateCase(std::string_view text, bool flip);
    // Lower case with the first letter of each sentence upper case.
    static std::string ToSentenceCase(std::string_view text);
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);

private:
    static void _CapitaliseSentence(std::string_view piece, std::string& output);
};

} // namespace vyr
