#include "lib/SaveGameKeySettings.h"

#include "lib/JsonRecordReader.h"

namespace vyr {

SaveGameKeySettings SaveGameKeySettings::Load(const std::filesystem::path& contentFolder) {
    return JsonRecordReader::ReadFile<SaveGameKeySettings>(contentFolder / ContentFile);
}

} // namespace vyr
