#pragma once

namespace vyr {

// The player's automatic-merge switch, kept with the device's settings.
struct AutoMergePreferences {
    static constexpr const char* RecordName = "AutoMergePreferences";

    bool autoMergeEnabled = true;

    template <class V>
    void Visit(V& v) {
        v("autoMergeEnabled", autoMergeEnabled);
    }
};

} // namespace vyr
