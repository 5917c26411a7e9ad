#include "lib/RecordText.h"

#include "lib/SerializationExtensions.h"
#include "lib/TextFormat.h"

#include <charconv>
#include <cmath>

namespace vyr {

namespace {

std::string_view TrimXmlSpace(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

template <class N>
bool ParseInteger(std::string_view text, N& value) {
    text = TrimXmlSpace(text);
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '-') {
            return false;
        }
    }
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc{} && ptr == end;
}

template <class F>
std::string FloatText(F value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    return TextFormat::RoundTrip(value);
}

} // namespace

std::string RecordText::ToText(double value) {
    return FloatText(value);
}
std::string RecordText::ToText(float value) {
    return FloatText(value);
}

std::string RecordText::ToText(std::int64_t value) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string RecordText::ToText(std::uint64_t value) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string RecordText::ToText(const Bytes& value) {
    return SerializationExtensions::ToStringBase64(value);
}

const std::string& RecordText::ToText(const std::string& value) {
    if (value.find('\0') != std::string::npos) {
        throw RecordWriteError("a text with a zero byte cannot be stored");
    }
    return value;
}

bool RecordText::FromText(std::string_view text, bool& value) {
    text = TrimXmlSpace(text);
    if (text == "true" || text == "1") {
        value = true;
    } else if (text == "false" || text == "0") {
        value = false;
    } else {
        return false;
    }
    return true;
}

bool RecordText::FromText(std::string_view text, double& value) {
    const auto parsed = TextFormat::ParseDouble(TrimXmlSpace(text));
    if (parsed) {
        value = *parsed;
    }
    return parsed.has_value();
}

bool RecordText::FromText(std::string_view text, float& value) {
    const auto parsed = TextFormat::ParseFloat(TrimXmlSpace(text));
    if (parsed) {
        value = *parsed;
    }
    return parsed.has_value();
}

bool RecordText::FromText(std::string_view text, std::int64_t& value) {
    return ParseInteger(text, value);
}
bool RecordText::FromText(std::string_view text, std::uint64_t& value) {
    return ParseInteger(text, value);
}

bool RecordText::FromText(std::string_view text, DateTime& value) {
    const auto parsed = DateTime::ParseIso(TrimXmlSpace(text));
    if (parsed) {
        value = *parsed;
    }
    return parsed.has_value();
}

bool RecordText::FromText(std::string_view text, Bytes& value) {
    try {
        value = SerializationExtensions::FromStringBase64(TrimXmlSpace(text));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vyr
