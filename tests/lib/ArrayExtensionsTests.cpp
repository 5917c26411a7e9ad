/*
 * Covers array helpers that compact, sort and resize in place, together with the comparer that the
 * sorting takes. Compaction is checked through text patterns, resizing through a log of callback
 * calls, and the comparer both directly and through sorts.
 */
#include "lib/ArrayExtensions.h"
#include "lib/LambdaComparer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <list>
#include <string>
#include <vector>

namespace {

using vyr::ArrayExtensions;

// "A-B" with '-' for an empty slot, so that a table reads like the arrays.
std::vector<const char*> Slots(const std::string& pattern, std::vector<std::string>& storage) {
    storage.clear();
    for (const char c : pattern) {
        storage.emplace_back(1, c);
    }
    std::vector<const char*> slots;
    // Pointers are taken only once the storage is full, since growing it would move the strings
    // and leave earlier pointers dangling. The storage must also outlive the returned slots.
    for (const std::string& s : storage) {
        slots.push_back(s == "-" ? nullptr : s.c_str());
    }
    return slots;
}

std::string Pattern(const std::vector<const char*>& slots) {
    std::string out;
    for (const char* s : slots) {
        out += s == nullptr ? '-' : *s;
    }
    return out;
}

TEST(ArrayExtensions, FrontSortMovesTheFilledSlotsForwardInOrder) {
    struct Case {
        const char* before;
        const char* after;
        int count;
    };
    for (const Case& c : {Case{"ABC", "ABC", 3}, Case{"-A-B", "AB--", 2}, Case{"ABC-D", "ABCD-", 4},
                          Case{"", "", 0}, Case{"-", "-", 0}, Case{"A", "A", 1}}) {
        std::vector<std::string> storage;
        std::vector<const char*> slots = Slots(c.before, storage);
        // The return value is the number of filled slots, which is also the index of the first
        // empty one: "-A-B" becomes "AB--" and gives 2.
        EXPECT_EQ(ArrayExtensions::FrontSort(slots), c.count) << c.before;
        EXPECT_EQ(Pattern(slots), c.after) << c.before;
    }
}

TEST(ArrayExtensions, SortCWSortsOnlyItsSlice) {
    const auto ascending = vyr::LambdaComparer<int>([](const int& a, const int& b) { return a - b; });
    std::vector<int> all{5, 3, 9, 1, 7, 2};
    // An end of -1 means up to the end of the array.
    ArrayExtensions::SortCW(all, ascending, 0, -1);
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 5, 7, 9}));
    std::vector<int> slice{5, 3, 9, 1, 7, 2};
    // The end is exclusive: only 9, 1, 7 at indexes 2 to 4 are sorted, and the 2 at index 5 stays
    // in place.
    ArrayExtensions::SortCW(slice, ascending, 2, 5);
    EXPECT_EQ(slice, (std::vector<int>{5, 3, 1, 7, 9, 2}));
    std::vector<int> one{5, 3, 9, 1};
    // A slice of one element changes nothing; in the next call the end of 99 is cut to the size,
    // so 9 and 1 swap.
    ArrayExtensions::SortCW(one, ascending, 3, 4);
    ArrayExtensions::SortCW(one, ascending, 2, 99);
    EXPECT_EQ(one, (std::vector<int>{5, 3, 1, 9}));
}

TEST(ArrayExtensions, ResizeCallsItsCallbacksInOrder) {
    std::vector<std::string> calls;
    std::vector<int> array{0, 1, 2, 3, 4};
    int next = 10;
    const std::function<int()> make = [&] {
        calls.push_back("new");
        return next++;
    };
    const std::function<void(int&)> drop = [&](int& v) { calls.push_back("remove " + std::to_string(v)); };
    // Removal runs from the back, so each dropped element is the last one at that moment.
    ArrayExtensions::ResizeArrayTo(array, 2, make, drop);
    EXPECT_EQ(calls, (std::vector<std::string>{"remove 4", "remove 3", "remove 2"}));
    EXPECT_EQ(array, (std::vector<int>{0, 1}));
    calls.clear();
    // Growing keeps the existing elements and calls the factory once for each new slot, giving 10
    // and then 11.
    ArrayExtensions::ResizeArrayTo(array, 4, make, drop);
    EXPECT_EQ(array, (std::vector<int>{0, 1, 10, 11}));
    EXPECT_EQ(calls.size(), 2u);
    calls.clear();
    ArrayExtensions::ResizeArrayTo(array, 4, make, drop);
    EXPECT_TRUE(calls.empty());
    // Without callbacks, new slots get the type's default value, here 0.
    ArrayExtensions::ResizeArrayTo<int>(array, 6);
    EXPECT_EQ(array, (std::vector<int>{0, 1, 10, 11, 0, 0}));

    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(missing));
    EXPECT_FALSE(ArrayExtensions::IsNullOrEmpty(array));
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(std::list<int>{}));
}

struct Creep {
    float distance;
    int health;
};

TEST(LambdaComparer, KeysAscendingOrDescendingWithNaNFirst) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Creep> creeps{{3.0f, 10}, {nan, 20}, {1.0f, 30}, {2.0f, 40}};
    ArrayExtensions::SortCW(
        creeps, vyr::LambdaComparer<Creep>::From([](const Creep& c) { return c.distance; }), 0, -1);
    EXPECT_TRUE(std::isnan(creeps[0].distance));
    // After NaN come 1, 2 and 3, so the health values read 20, 30, 40, 10.
    EXPECT_EQ(creeps[1].health, 30);
    EXPECT_EQ(creeps[3].health, 10);
    const auto strongest = vyr::LambdaComparer<Creep>::FromReversed([](const Creep& c) { return c.health; });
    ArrayExtensions::SortCW(creeps, strongest, 0, -1);
    EXPECT_EQ(creeps[0].health, 40);
    const auto byDistance = vyr::LambdaComparer<Creep>::From([](const Creep& c) { return c.distance; });
    // Two NaN keys compare as equal and NaN comes before every number tested, which gives sorting
    // the consistent order that plain float comparisons with NaN lack.
    EXPECT_EQ(byDistance.Compare({nan, 0}, {nan, 1}), 0);
    EXPECT_LT(byDistance.Compare({nan, 0}, {-1e30f, 1}), 0);
}

} // namespace
