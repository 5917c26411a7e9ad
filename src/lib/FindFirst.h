#pragma once

#include <algorithm>
#include <vector>

namespace vyr {

// The first entry that matches; null when none does. Settings look up their rows by a key this way.
template <class T, class Match>
const T* FindFirst(const std::vector<T>& entries, Match match) {
    const auto found = std::find_if(entries.begin(), entries.end(), match);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace vyr
