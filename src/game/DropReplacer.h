#pragma once

#include "game/CardID.h"

#include <span>

namespace vyr {

struct DropResult;

// A drop of `replace` becomes `with`, carrying `value`.
struct DropReplacer {
    static constexpr const char* RecordName = "DropReplacer";

    CardID replace = CardID::INVALID;
    CardID with = CardID::INVALID;
    int value = 0;

    // In place, whatever value the drop had.
    void Replace(std::span<DropResult> drops) const;

    template <class V>
    void Visit(V& v) {
        v("replace", replace);
        v("with", with);
        v("value", value);
    }
};

} // namespace vyr
