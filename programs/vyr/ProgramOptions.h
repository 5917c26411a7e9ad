#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vyr {

// What the command line of the vyr program asks for.
struct ProgramOptions {
    std::string dataDir;               // empty: the user's data home
    std::optional<double> seconds;     // game seconds to run headless; none: until the game quits
    std::optional<double> pauseAfter;  // game seconds after which a pause and a resume are sent
    float frameTime = 1.0f / 60.0f;    // seconds per frame
    std::optional<std::uint32_t> seed; // none: a fresh seed, printed so the run can be repeated
    bool window = false;               // play in a window, in real time
    bool autoPlayer = true;            // --player auto (default) or none
    bool acceptOffers = false;         // --offers accept, or decline (default)
    std::string buy;                   // a store product to buy once the store is ready; empty: none
    bool help = false;
    bool version = false;

    struct ParseResult;
    // Reads the arguments after the program name. Options take their value as the next argument or
    // after '=' ("--seconds 5", "--seconds=5"); each may be given once.
    static ParseResult Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
    // "vyr <version>" and a line break.
    static std::string VersionText();
};

struct ProgramOptions::ParseResult {
    ProgramOptions options;
    std::string error; // empty when the arguments were good
    bool ok() const { return error.empty(); }
};

} // namespace vyr
