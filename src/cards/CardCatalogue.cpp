/*
 * Loads the card catalogue from its JSON settings file in the content folder.
 */
#include "cards/CardCatalogue.h"

#include "game/SettingsFile.h"

namespace vyr {

CardCatalogue CardCatalogue::ReadContent(const std::filesystem::path& contentFolder) {
    return SettingsFile::Read<CardCatalogue>(contentFolder, ContentFile);
}

} // namespace vyr
