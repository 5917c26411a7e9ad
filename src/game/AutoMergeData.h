#pragma once

namespace vyr {

// Timing of the automatic merging.
struct AutoMergeData {
    static constexpr const char* RecordName = "AutoMergeData";

    // Seconds before each automatic merge.
    float autoMergeDelay = 0.3f;

    template <class V>
    void Visit(V& v) {
        v("autoMergeDelay", autoMergeDelay);
    }
};

} // namespace vyr
