#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

// Whether two values hold the very same bits: unlike ==, a kept NaN matches itself and -0 differs from 0,
// so a value read back unchanged is always seen as unchanged. For values without padding (floats, vectors).
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace engine
