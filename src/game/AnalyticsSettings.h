#pragma once

namespace vyr {

struct AnalyticsSettings {
    static constexpr const char* RecordName = "AnalyticsSettings";

    // Minutes away after which a return counts as a new session.
    int sessionTimeout = 5;

    template <class V>
    void Visit(V& v) {
        v("sessionTimeout", sessionTimeout);
    }
};

} // namespace vyr
