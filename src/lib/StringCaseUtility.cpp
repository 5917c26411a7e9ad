/*
 * Converts the case of texts byte by byte and changes ASCII letters only, so multi-byte characters
 * pass through intact. ConvertCase picks one of the conversions. Capitalized, title and sentence
 * casing lower the whole text first and then raise chosen letters, so capitals inside words are
 * lost, while FirstCharToUpper leaves the rest of a longer text as it is.
 */
#include "lib/StringCaseUtility.h"

namespace vyr {

namespace {

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Bytes of multi-byte characters count as letters: the texts' other alphabets are letters.
bool IsLetter(char c) {
    return IsAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80;
}

bool IsWordCharacter(char c) {
    return IsLetter(c) || IsDigit(c) || c == '_';
}

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The number of UTF-16 units of the character that starts with this byte (continuation bytes add 0).
int Utf16Units(unsigned char lead) {
    // A character of four bytes lies above U+FFFF and takes a surrogate pair in UTF-16.
    if (lead >= 0xF0) {
        return 2;
    }
    return (lead & 0xC0) == 0x80 ? 0 : 1;
}

bool IsSentenceEnd(char c) {
    return c == '.' || c == ':' || c == '\n' || c == '\r' || c == '!' || c == '?' || c == ';';
}

} // namespace

std::string StringCaseUtility::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = Lower(c);
    }
    return out;
}

std::string StringCaseUtility::ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = Upper(c);
    }
    return out;
}

std::string StringCaseUtility::ConvertCase(std::string_view text, StringCases stringCase) {
    switch (stringCase) {
    case StringCases::lower:
        return ToLower(text);
    case StringCases::UPPER:
        return ToUpper(text);
    case StringCases::Capitalized:
        return ToCapitalizeCase(text);
    case StringCases::Title:
        return ToTitleCase(text);
    case StringCases::aLtErNaTiNg:
        return ToAlternateCase(text, false);
    case StringCases::InVeRsE:
        return ToAlternateCase(text, true);
    case StringCases::Sentences:
        return ToSentenceCase(text);
    case StringCases::FirstToUpper:
        return FirstCharToUpper(text);
    }
    // A value outside the enum returns the text unchanged.
    return std::string(text);
}

std::optional<std::string> StringCaseUtility::FirstCharToUpper(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    return FirstCharToUpper(std::string_view(*text));
}

std::string StringCaseUtility::FirstCharToUpper(std::string_view text) {
    std::string out(text);
    int units = 0;
    for (const char c : out) {
        units += Utf16Units(static_cast<unsigned char>(c));
    }
    // The count is in units, not bytes: a lone accented letter of two bytes counts as 1. An empty
    // text counts as 0 and also ends here.
    if (units < 2) {
        return ToUpper(text);
    }
    if (!out.empty()) {
        out[0] = Upper(out[0]);
    }
    return out;
}

std::string StringCaseUtility::ToCapitalizeCase(std::string_view text) {
    std::string out = ToLower(text);
    bool inWord = false;
    for (char& c : out) {
        // Digits and underscores are word characters but an apostrophe is not: "2nd" stays "2nd",
        // "snake_case" becomes "Snake_case" and "don't" becomes "Don'T".
        const bool word = IsWordCharacter(c);
        if (word && !inWord) {
            c = Upper(c);
        }
        inWord = word;
    }
    return out;
}

std::string StringCaseUtility::ToTitleCase(std::string_view text) {
    const std::string lowered = ToLower(text);
    std::string out;
    out.reserve(lowered.size());
    std::size_t i = 0;
    while (i < lowered.size()) {
        // Only a letter starts a word, so a digit before it is copied and the letter is still
        // raised: "2nd" becomes "2Nd". An underscore separates words here, so "snake_case" becomes
        // "Snake_Case".
        if (!IsLetter(lowered[i])) {
            out += lowered[i++];
            continue;
        }
        // A word: its first letter upper case, then everything up to the next separator as it is
        // (digits and apostrophes belong to the word).
        out += Upper(lowered[i++]);
        while (i < lowered.size() && (IsLetter(lowered[i]) || IsDigit(lowered[i]) || lowered[i] == '\'')) {
            out += lowered[i++];
        }
    }
    return out;
}

std::string StringCaseUtility::ToAlternateCase(std::string_view text, bool flip) {
    std::string out(text);
    int position = 0;
    for (char& c : out) {
        const int units = Utf16Units(static_cast<unsigned char>(c));
        // Continuation bytes belong to a character already counted, so they neither change nor
        // move the position.
        if (units == 0) {
            continue;
        }
        // Spaces and punctuation take up positions too: "ab cd" becomes "Ab cD", or "aB Cd" with
        // flip.
        const bool upper = (position % 2 == 0) != flip;
        c = upper ? Upper(c) : Lower(c);
        position += units;
    }
    return out;
}

void StringCaseUtility::_CapitaliseSentence(std::string_view piece, std::string& output) {
    std::size_t i = 0;
    // Leading spaces are copied, but from the first other white space on, whatever white space is
    // left before the text is dropped: space, tab, space, "a" becomes a space and "A".
    while (i < piece.size() && piece[i] == ' ') {
        output += piece[i++];
    }
    while (i < piece.size() && IsWhiteSpace(piece[i])) {
        ++i;
    }
    // A piece of white space alone ends here, before piece[i] would read past its end.
    if (i == piece.size()) {
        return;
    }
    // The first character that is not white space is the one raised, so a sentence that opens with
    // a quotation mark keeps its first letter lower case.
    output += Upper(piece[i]);
    output.append(piece.substr(i + 1));
}

std::string StringCaseUtility::ToSentenceCase(std::string_view text) {
    const std::string lowered = ToLower(text);
    std::string out;
    out.reserve(lowered.size());
    std::size_t start = 0;
    for (std::size_t i = 0; i < lowered.size(); ++i) {
        if (IsSentenceEnd(lowered[i])) {
            // The end mark stays with the piece it closes. Each mark counts, even inside an
            // abbreviation: "e.g. this" is cut into "e.", "g." and " this" and becomes "E.G.
            // This".
            _CapitaliseSentence(std::string_view(lowered).substr(start, i + 1 - start), out);
            start = i + 1;
        }
    }
    // The rest after the last mark; it is empty when the text ends with a mark, and then adds
    // nothing.
    _CapitaliseSentence(std::string_view(lowered).substr(start), out);
    return out;
}

} // namespace vyr
