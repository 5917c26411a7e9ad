/*
 * Loads the shared look of the pages and holds one copy of it for the process. Read only parses
 * and checks a style; the caller must pass the result to Use before Current and AtLeastMinimum
 * work with it.
 */
#include "game/UIStyle.h"

#include "game/SettingsFile.h"
#include "game/SettingsLoadError.h"

#include <algorithm>
#include <string>
#include <utility>

namespace vyr {

namespace {

// The scenes read it once when they are built; every page built after takes it.
UIStyle::Description& Shared() {
    static UIStyle::Description style;
    return style;
}

} // namespace

UIStyle::Description UIStyle::Read(const std::filesystem::path& contentFolder) {
    Description style = SettingsFile::Read<Description>(contentFolder, File);
    const TypeScale& scale = style.typeScale;
    // Checked first because the sizes below are compared with this value.
    if (scale.minimum <= 0) {
        throw SettingsLoadError(File, "field 'typeScale.minimum': expected a size above 0, found " +
                                          std::to_string(scale.minimum));
    }
    // A size equal to the minimum passes. With a minimum of 28, a small of 20 throws and names
    // typeScale.small, 28 and 20.
    for (const auto& [field, size] : {std::pair{"title", scale.title}, std::pair{"heading", scale.heading},
                                      std::pair{"body", scale.body}, std::pair{"small", scale.small}}) {
        if (size < scale.minimum) {
            throw SettingsLoadError(
                File, std::string("field 'typeScale.") + field + "': expected at least the minimum " +
                          std::to_string(scale.minimum) + ", found " + std::to_string(size));
        }
    }
    return style;
}

const UIStyle::Description& UIStyle::Current() {
    return Shared();
}

void UIStyle::Use(const Description& style) {
    // Assigns into the same object, so references handed out by Current stay valid and see the new
    // values.
    Shared() = style;
}

int UIStyle::AtLeastMinimum(int fontSize) {
    return std::max(fontSize, Current().typeScale.minimum);
}

} // namespace vyr
