#pragma once

#include <string>

namespace vyr {

// Creep art of plain and event creeps (sprite ids).
struct ArtBasicEnemy {
    static constexpr const char* RecordName = "ArtBasicEnemy";

    std::string normal;
    std::string boss;
    std::string mask;

    template <class V>
    void Visit(V& v) {
        v("normal", normal);
        v("boss", boss);
        v("mask", mask);
    }
};

} // namespace vyr
