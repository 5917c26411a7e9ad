/*
 * Grows or shrinks an optional vector by changing a copy and assigning it back, so references and
 * iterators into the old elements are invalid after a successful call.
 */
#pragma once

#include "engine/Debug.h"

#include <optional>
#include <string>
#include <vector>

namespace vyr {

// Adds and removes array elements for editor list buttons; a missing array is an empty optional.
struct ArrayHelper {
    template <class T>
    static T AddArrayElement(std::optional<std::vector<T>>& array) {
        return AddArrayElement(array, T{});
    }
    template <class T>
    static T AddArrayElement(std::optional<std::vector<T>>& array, T elToAdd) {
        std::vector<T> grown = array ? *array : std::vector<T>{};
        grown.push_back(elToAdd);
        array = std::move(grown);
        return elToAdd;
    }
    template <class T>
    static void DeleteArrayElement(std::optional<std::vector<T>>& array, int index) {
        const int length = array ? static_cast<int>(array->size()) : 0;
        // A missing array has length 0, so every index into it ends here with a warning and no
        // change.
        if (index < 0 || index >= length) {
            engine::Debug::LogWarning("invalid index in DeleteArrayElement: " + std::to_string(index));
            return;
        }
        // Deleting the last remaining element leaves an empty vector, not an empty optional.
        std::vector<T> shrunk = *array;
        shrunk.erase(shrunk.begin() + index);
        array = std::move(shrunk);
    }
};

} // namespace vyr
