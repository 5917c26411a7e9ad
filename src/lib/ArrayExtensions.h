#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

namespace vyr {

// Array and sequence helpers. "Empty" slots are null pointers, null handles or empty optionals.
class ArrayExtensions {
public:
    // A missing sequence counts as empty.
    template <class R>
    static bool IsNullOrEmpty(const R* sequence) {
        return sequence == nullptr || IsNullOrEmpty(*sequence);
    }
    template <std::ranges::range R>
    static bool IsNullOrEmpty(const R& sequence) {
        if constexpr (std::ranges::sized_range<R>) {
            return std::ranges::size(sequence) == 0;
        } else {
            return std::ranges::begin(sequence) == std::ranges::end(sequence);
        }
    }

    // Resizes the array; `removeT` sees the dropped elements from the last down, `newT` fills the new
    // slots in order. The same size changes nothing.
    template <class T>
    static void ResizeArrayTo(std::vector<T>& array, int newSize, const std::function<T()>& newT = {},
                              const std::function<void(T&)>& removeT = {}) {
        const int oldSize = static_cast<int>(array.size());
        if (newSize < 0 || oldSize == newSize) {
            return;
        }
        if (removeT && newSize < oldSize) {
            for (int i = oldSize - 1; i >= newSize; --i) {
                removeT(array[static_cast<std::size_t>(i)]);
            }
        }
        array.resize(static_cast<std::size_t>(newSize));
        if (newT) {
            for (int i = oldSize; i < newSize; ++i) {
                array[static_cast<std::size_t>(i)] = newT();
            }
        }
    }

    // Moves the occupied slots to the front in their order, by swaps in one pass; returns their count
    // (the first empty slot).
    template <class T>
    static int FrontSort(std::span<T> array) {
        std::size_t filled = 0;
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (!IsEmpty(array[i])) {
                if (i != filled) {
                    std::swap(array[filled], array[i]);
                }
                ++filled;
            }
        }
        return static_cast<int>(filled);
    }
    template <class T>
    static int FrontSort(std::vector<T>& array) {
        return FrontSort(std::span<T>(array));
    }

    template <class T>
    static void Swap(std::span<T> array, int left, int right) {
        std::swap(array[static_cast<std::size_t>(left)], array[static_cast<std::size_t>(right)]);
    }
    template <class T>
    static void Swap(std::vector<T>& array, int left, int right) {
        Swap(std::span<T>(array), left, right);
    }

    // Sorts [start, end) with a comparer (an object with Compare(a, b) giving <0, 0 or >0); an `end` of -1
    // or beyond the length means the length. The sort is not stable.
    template <class T, class Comparer>
    static void SortCW(std::span<T> array, const Comparer& comparer, int start, int end) {
        const int length = static_cast<int>(array.size());
        if (end == -1 || end > length) {
            end = length;
        }
        if (start < 0 || end - start < 2) {
            return;
        }
        std::sort(array.begin() + start, array.begin() + end,
                  [&comparer](const T& a, const T& b) { return comparer.Compare(a, b) < 0; });
    }
    template <class T, class Comparer>
    static void SortCW(std::vector<T>& array, const Comparer& comparer, int start, int end) {
        SortCW(std::span<T>(array), comparer, start, end);
    }

private:
    template <class T>
    static bool IsEmpty(const T& slot) {
        if constexpr (requires { slot == nullptr; }) {
            return slot == nullptr;
        } else {
            return !static_cast<bool>(slot);
        }
    }
};

} // namespace vyr
