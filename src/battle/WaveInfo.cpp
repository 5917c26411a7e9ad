/*
 * Gives the resistance's enum name in lower case, or its number when it has no name.
 */
#include "battle/WaveInfo.h"

#include <cctype>

namespace vyr {

std::string WaveInfo::LowerResistanceName() const {
    const auto member = EnumToName(resistance);
    std::string text = member ? std::string(*member) : std::to_string(static_cast<int>(resistance));
    for (char& c : text) {
        // Passing a negative char to tolower is undefined, hence the unsigned cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace vyr
