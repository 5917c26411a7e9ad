#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <type_traits>

namespace vyr {

// A comparer made from a comparison function, or from a key function (ascending or descending by key).
// Float keys order a not-a-number before every number and equal to another not-a-number; keys with a
// CompareTo use it.
template <class T>
class LambdaComparer {
public:
    using Function = std::function<int(const T&, const T&)>;

    explicit LambdaComparer(Function compareFunction) : _compareFunction(std::move(compareFunction)) {}

    int Compare(const T& item1, const T& item2) const { return _compareFunction(item1, item2); }
    // For the standard sorts: item1 before item2.
    bool operator()(const T& item1, const T& item2) const { return Compare(item1, item2) < 0; }

    template <class KeyFunction>
    static LambdaComparer From(KeyFunction key) {
        return LambdaComparer([key](const T& a, const T& b) { return CompareKeys(key(a), key(b)); });
    }
    template <class KeyFunction>
    static LambdaComparer FromReversed(KeyFunction key) {
        return LambdaComparer([key](const T& a, const T& b) { return CompareKeys(key(b), key(a)); });
    }

    template <class K>
    static int CompareKeys(const K& a, const K& b) {
        if constexpr (std::is_floating_point_v<K>) {
            if (std::isnan(a) || std::isnan(b)) {
                return std::isnan(a) ? (std::isnan(b) ? 0 : -1) : 1;
            }
            return a < b ? -1 : (b < a ? 1 : 0);
        } else if constexpr (requires { a.CompareTo(b); }) {
            const int result = a.CompareTo(b);
            return result < 0 ? -1 : (result > 0 ? 1 : 0);
        } else {
            return a < b ? -1 : (b < a ? 1 : 0);
        }
    }

private:
    const Function _compareFunction;
};

} // namespace vyr
