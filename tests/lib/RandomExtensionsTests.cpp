/*
 * The helpers under test pick a random element from a collection and shuffle all or part of one,
 * using either the shared random numbers or a generator passed in. The fixture seeds the shared
 * numbers before each test, so a result is the same on every run. Picks are checked for range,
 * coverage and the generator they use; shuffles are checked for the orders they can produce and
 * the bounds they accept.
 */
#include "engine/Random.h"
#include "lib/RandomExtensions.h"

#include <array>
#include <gtest/gtest.h>
#include <list>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using vyr::RandomExtensions;

class RandomExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::InitState(5); }
};

TEST_F(RandomExtensionsTest, OneElementCollectionsAlwaysGiveThatElement) {
    std::vector<int> list{7};
    std::array<int, 1> array{8};
    const std::list<int> sequence{9};
    engine::RandomGenerator own(1);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(RandomExtensions::GetRandom(list), 7);
        int id = -1;
        // This overload also hands back the index of the picked element; -1 beforehand shows that
        // it was written.
        EXPECT_EQ(RandomExtensions::GetRandom(array, id), 8);
        EXPECT_EQ(id, 0);
        EXPECT_EQ(RandomExtensions::GetRandom(sequence), 9);
        EXPECT_EQ(RandomExtensions::GetRandom(list, own), 7);
    }
}

TEST_F(RandomExtensionsTest, PicksCoverTheCollection) {
    const std::vector<int> list{1, 2, 3, 4};
    const std::list<int> sequence{1, 2, 3, 4};
    std::set<int> fromList;
    std::set<int> fromSequence;
    // With 200 draws from four elements, missing one of them is practically impossible.
    for (int i = 0; i < 200; ++i) {
        fromList.insert(RandomExtensions::GetRandom(list));
        fromSequence.insert(RandomExtensions::GetRandom(sequence));
    }
    EXPECT_EQ(fromList.size(), 4u);
    EXPECT_EQ(fromSequence.size(), 4u);
}

TEST_F(RandomExtensionsTest, OwnGeneratorLeavesTheSharedOneAlone) {
    const std::vector<int> list{1, 2, 3, 4, 5, 6};
    // Two generators with the same seed give the same series, so b foretells each pick made with
    // a.
    engine::RandomGenerator a(42);
    engine::RandomGenerator b(42);
    engine::Random::InitState(5);
    // A separate generator with the shared seed tells the next shared number without using it up.
    const std::uint32_t sharedNext = engine::RandomGenerator(5).NextUInt();
    for (int i = 0; i < 10; ++i) {
        int id = 0;
        // Each pick uses exactly one draw from 0 up to but not including 6. Both generators
        // therefore advance twice in each round and stay in step.
        EXPECT_EQ(RandomExtensions::GetRandom(list, a), list[static_cast<std::size_t>(b.Range(0, 6))]);
        RandomExtensions::GetRandom(list, id, a);
        EXPECT_EQ(id, b.Range(0, 6));
    }
    // Had one of the picks used the shared numbers, they would have moved on and the values would
    // differ.
    EXPECT_EQ(engine::Random::Shared().NextUInt(), sharedNext);
}

TEST_F(RandomExtensionsTest, EmptyCollectionsFail) {
    std::vector<int> empty;
    const std::list<int> emptySequence;
    EXPECT_THROW(RandomExtensions::GetRandom(empty), std::out_of_range);
    EXPECT_THROW(RandomExtensions::GetRandom(emptySequence), std::out_of_range);
}

TEST_F(RandomExtensionsTest, ShuffleOfThreeOrMoreExchangesTwoDifferentElementsAtEachStep) {
    // The set gathers every order that occurs in 200 rounds, so it shows both what can come out
    // and what never does.
    std::set<std::array<int, 3>> seen;
    for (int round = 0; round < 200; ++round) {
        std::array<int, 3> a{0, 1, 2};
        RandomExtensions::Shuffle(a);
        seen.insert(a);
        // One step only: index 2 is exchanged with index 1 every time, as the end is above 2.
        std::array<int, 3> b{0, 1, 2};
        RandomExtensions::Shuffle(b, 1, 3);
        ASSERT_EQ(b, (std::array<int, 3>{0, 2, 1}));
    }
    // Two exchanges of different elements: only the even orders come out.
    EXPECT_EQ(seen, (std::set<std::array<int, 3>>{{0, 1, 2}, {1, 2, 0}, {2, 0, 1}}));
}

// With the end at 2 an element may also be exchanged with itself, so the pair can stay as it was.
// About 100 swaps in 200 rounds are expected, and the bounds leave wide room around that.
TEST_F(RandomExtensionsTest, TwoElementsEndInEitherOrder) {
    int swapped = 0;
    for (int round = 0; round < 200; ++round) {
        std::vector<int> v{0, 1};
        RandomExtensions::Shuffle(v, 0, 2);
        swapped += v[0] == 1 ? 1 : 0;
    }
    EXPECT_GT(swapped, 50);
    EXPECT_LT(swapped, 150);
}

TEST_F(RandomExtensionsTest, SliceShuffleTouchesOnlyTheSlice) {
    std::vector<int> v{0, 1, 2, 3, 4, 5, 6, 7};
    // The end is exclusive, so only the indices 2 to 5 may change.
    RandomExtensions::Shuffle(v, 2, 6);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[6], 6);
    EXPECT_EQ(v[7], 7);
    // The order within the slice is random; sorting a copy shows that its elements are still the
    // same four.
    std::vector<int> middle(v.begin() + 2, v.begin() + 6);
    std::sort(middle.begin(), middle.end());
    EXPECT_EQ(middle, (std::vector<int>{2, 3, 4, 5}));
    // The vector has 8 elements, so an end of 9 lies outside it, as does the start of -1 below.
    EXPECT_THROW(RandomExtensions::Shuffle(v, 2, 9), std::out_of_range);
    EXPECT_THROW(RandomExtensions::Shuffle(v, -1, 3), std::out_of_range);
}

} // namespace
