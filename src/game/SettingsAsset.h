#pragma once

namespace vyr {

// A shared settings asset with its one field `settings` (TournamentSettingsObject, IAPSettingsObject,
// CardArtSettingsObject, ...).
template <class T>
struct SettingsAsset {
    static constexpr const char* RecordName = "SettingsAsset";

    T settings;

    template <class V>
    void Visit(V& v) {
        v("settings", settings);
    }
};

} // namespace vyr
