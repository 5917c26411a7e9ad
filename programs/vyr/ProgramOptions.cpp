/*
 * Turns the command line into a ProgramOptions value, or into the first error met. Parse splits
 * each argument into name and value, handles the flags itself and passes the rest to ApplyOption,
 * which checks one value and stores it. Throughout, an empty error string means success, and
 * ParseResult::ok reads it that way. Limits that depend on two options at once are checked after
 * the last argument. The usage and version texts are built here too, and printing them is left to
 * the caller.
 */
#include "ProgramOptions.h"

#include "engine/Time.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>
#include <string_view>

namespace vyr {

namespace {

constexpr float minFrameTime = 0.0001f;
constexpr float maxFrameTime = 1.0f;
// Frame counts are 64-bit; this bound leaves room for the arithmetic on them.
constexpr double maxFrames = 4611686018427387904.0; // 2^62

// The whole text has to be one finite number. from_chars skips no leading spaces, takes no plus
// sign and ignores the locale, the ptr test rejects trailing characters as in "5s", and isfinite
// rejects "inf" and "nan", which from_chars does parse.
std::optional<double> ParseDouble(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// For an unsigned type from_chars accepts no minus sign, so "-1" fails instead of wrapping, and
// 4294967296 fails as out of range.
std::optional<std::uint32_t> ParseSeed(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Returns the error text, empty on success, and changes options only once the value has passed its
// check. A name without a branch here falls through to success, so an option added to withValue in
// Parse needs a branch too.
std::string ApplyOption(const std::string& name, const std::string& value, ProgramOptions& options) {
    if (name == "--data-dir") {
        if (value.empty()) {
            return "--data-dir needs a folder";
        }
        options.dataDir = value;
    } else if (name == "--seconds") {
        const std::optional<double> seconds = ParseDouble(value);
        if (!seconds || *seconds < 0.0) {
            return "--seconds expects a number of seconds of 0 or more, got '" + value + "'";
        }
        options.seconds = *seconds;
    } else if (name == "--pause-after") {
        const std::optional<double> seconds = ParseDouble(value);
        if (!seconds || *seconds < 0.0) {
            return "--pause-after expects a number of seconds of 0 or more, got '" + value + "'";
        }
        options.pauseAfter = *seconds;
    } else if (name == "--frame-time") {
        const std::optional<double> frameTime = ParseDouble(value);
        // The limits are floats compared as doubles: 0.0001f is slightly below 0.0001, so typing
        // exactly 0.0001 passes. The lower bound also keeps the divisions by frameTime away from
        // zero.
        if (!frameTime || *frameTime < minFrameTime || *frameTime > maxFrameTime) {
            return "--frame-time expects seconds from 0.0001 to 1, got '" + value + "'";
        }
        options.frameTime = static_cast<float>(*frameTime);
    } else if (name == "--player") {
        if (value != "auto" && value != "none") {
            return "--player expects auto or none, got '" + value + "'";
        }
        options.autoPlayer = value == "auto";
    } else if (name == "--offers") {
        if (value != "accept" && value != "decline") {
            return "--offers expects accept or decline, got '" + value + "'";
        }
        options.acceptOffers = value == "accept";
    } else if (name == "--buy") {
        // Only emptiness is caught here; main looks the id up in the catalogue.
        if (value.empty()) {
            return "--buy needs a product id, such as pack_2";
        }
        options.buy = value;
    } else if (name == "--seed") {
        const std::optional<std::uint32_t> seed = ParseSeed(value);
        if (!seed) {
            return "--seed expects a whole number from 0 to 4294967295, got '" + value + "'";
        }
        options.seed = *seed;
    }
    return {};
}

// Seconds that need more frames than can be counted are an error, whichever option came first.
std::string CheckFrameCount(const char* name, const std::optional<double>& seconds, float frameTime) {
    // At the default 1/60 s, 1e17 seconds would be about 6e18 frames, above 2^62 (about 4.6e18),
    // and is refused. A quotient that overflows to infinity fails the comparison as well. Values
    // that pass keep the later cast to long long in Program::FramesFor in range.
    if (!seconds || *seconds / frameTime <= maxFrames) {
        return {};
    }
    std::ostringstream text;
    text << name << " " << *seconds << " is too long: at " << frameTime << " s per frame it is more than "
         << maxFrames << " frames";
    return text.str();
}

} // namespace

ProgramOptions::ParseResult ProgramOptions::Parse(const std::vector<std::string>& arguments) {
    static const std::set<std::string> withValue{"--data-dir", "--seconds", "--pause-after", "--frame-time",
                                                 "--seed",     "--player",  "--offers",      "--buy"};
    ParseResult result;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only the first '=' splits, so --data-dir=a=b gives the value "a=b". Without one, find
        // returns npos and substr keeps the whole argument as the name.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        // Flags skip the duplicate check below, so repeating one is accepted.
        if (name == "--help" || name == "-h" || name == "--window" || name == "--version") {
            if (equals != std::string::npos) {
                result.error = name + " takes no value";
                return result;
            }
            (name == "--window"    ? result.options.window
             : name == "--version" ? result.options.version
                                   : result.options.help) = true;
            continue;
        }
        if (withValue.count(name) == 0) {
            result.error = name.rfind("-", 0) == 0 ? "unknown option '" + name + "'"
                                                   : "unexpected argument '" + argument + "'";
            return result;
        }
        if (!seen.insert(name).second) {
            result.error = name + " is given more than once";
            return result;
        }
        std::string value;
        // An empty value after '=' counts as given, and ApplyOption decides whether to accept it.
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken whatever it looks like, and ++i keeps the loop from
            // reading it again as an option: --seconds --seed fails in ParseDouble on "--seed".
            value = arguments[++i];
        } else {
            result.error = name + " needs a value";
            return result;
        }
        result.error = ApplyOption(name, value, result.options);
        if (!result.ok()) {
            return result;
        }
    }
    result.error = CheckFrameCount("--seconds", result.options.seconds, result.options.frameTime);
    if (result.ok()) {
        result.error = CheckFrameCount("--pause-after", result.options.pauseAfter, result.options.frameTime);
    }
    return result;
}

// The maximum frame time is read from the engine on each call, while the 0.0001 to 1 range and the
// defaults are plain text that has to follow minFrameTime, maxFrameTime and the member
// initialisers by hand.
std::string ProgramOptions::Usage() {
    std::ostringstream text;
    text
        << "Usage: vyr [options]\n"
           "Runs the game headless, or in a window with --window.\n"
           "\n"
           "  --window          play in a window in real time (mouse and touches; Escape is the back key);\n"
           "                    with --seconds it closes after S seconds\n"
           "  --data-dir DIR    folder for saved data (default: $XDG_DATA_HOME/vyr, else "
           "~/.local/share/vyr,\n"
           "                    else ./vyr-data when neither XDG_DATA_HOME nor HOME is set);\n"
           "                    one vyr program at a time may use a folder\n"
           "  --seconds S       run S seconds of game frames (headless: as fast as possible), then quit\n"
           "                    (default: run in real time until the game quits or is interrupted)\n"
           "  --pause-after S   send the game to the background after S seconds and bring it back\n"
           "  --frame-time T    seconds per frame, from 0.0001 to 1 (default: 1/60); a frame longer than\n"
           "                    the engine's maximum frame time ("
        << engine::Time::maximumDeltaTime()
        << " s) advances the game by that maximum only\n"
           "  --seed N          seed of the shared random generator (default: a fresh one, printed);\n"
           "                    two runs with one seed on fresh data folders print the same lines\n"
           "  --player P        auto (default): an automatic player buys, places and merges towers and\n"
           "                    calls the boss through touches and button clicks; none: the board is\n"
           "                    left alone\n"
           "  --offers O        how the automatic player answers offers and rewarded-video prompts:\n"
           "                    decline (default) or accept\n"
           "  --buy PRODUCT     buy the store product (such as pack_2) once, as soon as the store is ready;\n"
           "                    the in-process store answers as content/settings/Store.json says\n"
           "  --version         print the program's version\n"
           "  --help            show this text\n"
           "\n"
           "SIGINT, SIGTERM and SIGHUP quit the game, which saves first (also during start-up).\n"
           "Exit status: 0 when the game quit and its last save was written, 1 when the data folder\n"
           "cannot be used (or is in use), the last save failed or --window finds no display,\n"
           "2 for bad arguments.\n"
           "The game's content is read from ../share/vyr beside the program where it is installed,\n"
           "else from the source tree it was built from.\n";
    return text.str();
}

std::string ProgramOptions::VersionText() {
    return std::string("vyr ") + VYR_VERSION + "\n";
}

} // namespace vyr
