/*
 * Draws random elements and shuffles ranges. The overloads without a generator pass
 * engine::Random::Shared() on, so each pick ends in CheckedIndex, which refuses an empty range
 * before drawing. Indexable ranges are read by subscript, others through WalkTo. Shuffle takes its
 * draws from engine::Random directly and changes the range in place.
 */
#pragma once

#include "engine/Random.h"

#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace vyr {

// Random picks and shuffles over collections, on the engine's shared generator unless one is given.
class RandomExtensions {
public:
    // An element at a random index; throws std::out_of_range on an empty collection.
    template <std::ranges::random_access_range R>
    static decltype(auto) GetRandom(R&& list) {
        return GetRandom(std::forward<R>(list), engine::Random::Shared());
    }

    template <std::ranges::random_access_range R>
    static decltype(auto) GetRandom(R&& list, engine::RandomGenerator& random) {
        return list[CheckedIndex(std::ranges::size(list), random)];
    }

    // Also gives the drawn index.
    template <std::ranges::random_access_range R>
    static decltype(auto) GetRandom(R&& array, int& id) {
        return GetRandom(std::forward<R>(array), id, engine::Random::Shared());
    }

    template <std::ranges::random_access_range R>
    static decltype(auto) GetRandom(R&& array, int& id, engine::RandomGenerator& random) {
        // The index is checked before id is assigned, so an empty range throws and leaves the
        // caller's id as it was.
        id = static_cast<int>(CheckedIndex(std::ranges::size(array), random));
        return array[static_cast<std::size_t>(id)];
    }

    // A sequence that can only be walked: counted, then walked to the drawn element.
    template <std::ranges::forward_range R>
    requires(!std::ranges::random_access_range<R>) static auto GetRandom(R&& sequence) {
        return GetRandom(std::forward<R>(sequence), engine::Random::Shared());
    }

    // The range is passed over twice, once to count and once to reach the element, hence
    // forward_range: a single-pass input would be used up by the count. The plain auto return
    // hands back a copy, where the indexed overloads keep the reference that operator[] gives.
    template <std::ranges::forward_range R>
    requires(!std::ranges::random_access_range<R>) static auto GetRandom(R&& sequence,
                                                                         engine::RandomGenerator& random) {
        return WalkTo(sequence, random);
    }

    template <std::ranges::random_access_range R>
    static void Shuffle(R&& list) {
        Shuffle(list, 0, static_cast<int>(std::ranges::size(list)));
    }

    // Shuffles [start, end) in place.
    template <std::ranges::random_access_range R>
    static void Shuffle(R&& list, int start, int end) {
        if (start < 0 || end > static_cast<int>(std::ranges::size(list))) {
            throw std::out_of_range("Shuffle slice outside the collection");
        }
        auto first = std::ranges::begin(list);
        // Stops above start, so a slice of one or no elements is left alone and a redraw has
        // another index to find. With start 0 and end 4, i takes 3, 2, 1 and a may be any index
        // from 0 to 3 except i.
        for (int i = end - 1; i > start; --i) {
            int a = engine::Random::Range(start, end);
            // With end at 2, a may equal i, so a pair can keep its order; redrawing there would
            // swap it every time.
            if (end > 2) {
                while (a == i) {
                    a = engine::Random::Range(start, end);
                }
            }
            using std::swap;
            swap(first[a], first[i]);
        }
    }

private:
    static std::size_t CheckedIndex(std::size_t count, engine::RandomGenerator& random) {
        if (count == 0) {
            throw std::out_of_range("GetRandom on an empty collection");
        }
        // The upper bound is exclusive: a count of 5 gives 0 to 4.
        return static_cast<std::size_t>(random.Range(0, static_cast<int>(count)));
    }

    template <class R>
    static auto WalkTo(R& sequence, engine::RandomGenerator& random) {
        const auto count = static_cast<std::size_t>(std::ranges::distance(sequence));
        auto it = std::ranges::begin(sequence);
        std::ranges::advance(it,
                             static_cast<std::ranges::range_difference_t<R>>(CheckedIndex(count, random)));
        return *it;
    }
};

} // namespace vyr
