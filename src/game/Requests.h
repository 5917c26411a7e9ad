#pragma once

#include <string>

namespace vyr {

// The texts and cadence of a permission pre-prompt.
struct RequestData {
    static constexpr const char* RecordName = "RequestData";

    // Localization terms.
    std::string titleKey;
    std::string questionKey;
    // Sprite id, optional.
    std::string icon;
    int askAgainAfterXDays = 7;

    template <class V>
    void Visit(V& v) {
        v("titleKey", titleKey);
        v("questionKey", questionKey);
        v("icon", icon);
        v("askAgainAfterXDays", askAgainAfterXDays);
    }
};

struct Requests {
    static constexpr const char* RecordName = "Requests";

    RequestData notification{"notificationLootboxTitle", "notificationLootboxQuestion", {}, 7};

    template <class V>
    void Visit(V& v) {
        v("notification", notification);
    }
};

} // namespace vyr
