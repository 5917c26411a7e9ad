/*
 * Builds the lower-case resistance name that starts the text keys, so SPLASH gives "splash".
 */
#include "game/WaveInfo.h"

#include <cctype>

namespace vyr {

std::string WaveInfo::LowerResistanceName() const {
    std::string text = EnumNameOrNumber(resistance);
    for (char& c : text) {
        // The unsigned cast keeps negative char values out of tolower, where they are undefined.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace vyr
