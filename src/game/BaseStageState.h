#pragma once

namespace vyr {

// Base of every stage record; it has no fields of its own.
struct BaseStageState {
    static constexpr const char* RecordName = "BaseStageState";

    template <class V>
    void Visit(V&) {}
};

} // namespace vyr
