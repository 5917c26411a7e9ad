/*
 * Turns text or a file into a JSON value and every parse failure into a JsonReadError.
 */
#include "lib/JsonRecordReader.h"

#include <fstream>
#include <sstream>

namespace vyr {

nlohmann::json JsonRecordReader::Parse(std::string_view text) {
    // parse_error derives from the library's general exception, so it has to be caught first.
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The library's message quotes the text it read; settings may hold secrets, so only the position.
        throw JsonReadError("not JSON (error at byte " + std::to_string(e.byte) + ")");
    } catch (const nlohmann::json::exception&) {
        throw JsonReadError("not JSON (a number out of range)");
    }
}

nlohmann::json JsonRecordReader::ParseFile(const std::filesystem::path& file) {
    // Binary mode leaves line ends unconverted, so the reported byte position matches the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw JsonReadError("cannot open " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return Parse(text.str());
    } catch (const JsonReadError& e) {
        throw JsonReadError(file.string() + ": " + e.what());
    }
}

} // namespace vyr
