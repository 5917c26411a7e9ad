/*
 * These tests draw player names of the different kinds and check their form, their repeatability
 * and the cache that stops a name from being given twice. The generator's cache and the engine's
 * random numbers are static state shared between tests, so the fixture seeds the numbers and
 * empties the cache before each test and empties the cache again afterwards. Tests either fill the
 * cache directly or let drawn names fill it, then look at the result through its count and its
 * lookups.
 */
#include "engine/Random.h"
#include "lib/NameGenerator.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using vyr::NameGenerator;
using NameType = vyr::NameGenerator::NameType;

class NameGeneratorTest : public ::testing::Test {
protected:
    // The fixed seed makes the draws the same on every run; the test that repeats a series seeds
    // with the same number again.
    void SetUp() override {
        engine::Random::InitState(17);
        NameGenerator::FlushNameCache();
    }
    void TearDown() override { NameGenerator::FlushNameCache(); }
};

TEST_F(NameGeneratorTest, TagListFollowsItsRules) {
    const auto& tags = NameGenerator::NameOptions();
    ASSERT_EQ(tags.size(), 535u);
    EXPECT_TRUE(std::is_sorted(tags.begin(), tags.end()));
    std::set<std::string> lowered;
    for (const std::string& tag : tags) {
        EXPECT_GE(tag.size(), 5u) << tag;
        EXPECT_LE(tag.size(), 15u) << tag;
        // The parameter is an unsigned char because the character functions are undefined for
        // negative values, which a plain char can hold.
        EXPECT_TRUE(std::all_of(tag.begin(), tag.end(), [](unsigned char c) { return std::isalnum(c); }))
            << tag;
        std::string low = tag;
        std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return std::tolower(c); });
        lowered.insert(low);
    }
    // The cache ignores case, so two tags differing only in case would count there as one name.
    // The set would then be smaller than the list.
    EXPECT_EQ(lowered.size(), tags.size());
}

TEST_F(NameGeneratorTest, DefaultPlayerNamesHaveSixDigitsInRange) {
    for (int i = 0; i < 300; ++i) {
        const std::string name = NameGenerator::GetRandomPlayerName(NameType::DefaultPlayer, false);
        ASSERT_EQ(name.substr(0, 6), "Player");
        // Six letters and six digits make 12 characters. The length is checked first, so that the
        // number parsed next is known to be the whole rest of the name.
        ASSERT_EQ(name.size(), 12u) << name;
        const int number = std::stoi(name.substr(6));
        ASSERT_GE(number, 100100);
        ASSERT_LT(number, 999900);
    }
}

TEST_F(NameGeneratorTest, DrawnKindsGiveBothForms) {
    const auto& tags = NameGenerator::NameOptions();
    int players = 0;
    int tagged = 0;
    for (int i = 0; i < 200; ++i) {
        const std::string name = NameGenerator::GetRandomPlayerName();
        if (std::find(tags.begin(), tags.end(), name) != tags.end()) {
            ++tagged;
        } else {
            ASSERT_EQ(name.substr(0, 6), "Player");
            ++players;
        }
    }
    // The bounds are loose: of 200 draws each form must come more than 50 times, which shows that
    // both are really drawn without fixing their exact share.
    EXPECT_GT(players, 50);
    EXPECT_GT(tagged, 50);
}

TEST_F(NameGeneratorTest, CachedNamesDoNotComeTwice) {
    // 300 names from 535 tags: none repeats while the cache remembers them.
    std::set<std::string> given;
    for (int i = 0; i < 300; ++i) {
        // The set's insert reports false for a name it already holds, so the first repeat stops
        // the test.
        ASSERT_TRUE(given.insert(NameGenerator::GetRandomPlayerName(NameType::RandomTag, true)).second);
    }
    EXPECT_EQ(NameGenerator::CacheCount(), 300u);
}

TEST_F(NameGeneratorTest, CacheComparesWithoutCase) {
    NameGenerator::AddToNameCache("WindShades");
    EXPECT_TRUE(NameGenerator::Contains("windshades"));
    EXPECT_TRUE(NameGenerator::Contains("WINDSHADES"));
    EXPECT_FALSE(NameGenerator::Contains("WindShade"));
}

TEST_F(NameGeneratorTest, CacheRingOverwritesTheOldest) {
    // The names name0 to name999 fill the ring exactly. The entry after them takes the place of
    // name0, so the count stays at 1000 while name1 is still found.
    for (int i = 0; i < 1000; ++i) {
        NameGenerator::AddToNameCache("name" + std::to_string(i));
    }
    EXPECT_EQ(NameGenerator::CacheCount(), 1000u);
    NameGenerator::AddToNameCache("newest");
    EXPECT_EQ(NameGenerator::CacheCount(), 1000u);
    EXPECT_FALSE(NameGenerator::Contains("name0"));
    EXPECT_TRUE(NameGenerator::Contains("name1"));
    EXPECT_TRUE(NameGenerator::Contains("newest"));
    NameGenerator::FlushNameCache();
    EXPECT_EQ(NameGenerator::CacheCount(), 0u);
    EXPECT_FALSE(NameGenerator::Contains("newest"));
}

TEST_F(NameGeneratorTest, WithoutPreventDuplicateNothingIsCached) {
    const std::string name = NameGenerator::GetRandomPlayerName(NameType::RandomTag, false);
    EXPECT_FALSE(NameGenerator::Contains(name));
    EXPECT_EQ(NameGenerator::CacheCount(), 0u);
}

TEST_F(NameGeneratorTest, AFullyCachedListStillGivesAName) {
    // The 535 tags fit into the ring's 1000 places, so none of them is overwritten while the list
    // is being added.
    for (const std::string& tag : NameGenerator::NameOptions()) {
        NameGenerator::AddToNameCache(tag);
    }
    // Every candidate is cached; the hundredth is taken anyway.
    const std::string name = NameGenerator::GetRandomPlayerName(NameType::RandomTag, true);
    EXPECT_TRUE(NameGenerator::Contains(name));
}

TEST_F(NameGeneratorTest, UnknownKindGivesNameError) {
    EXPECT_EQ(NameGenerator::GetRandomPlayerName(NameType::MAXIMUM, true), "Name Error");
    // The error text must not enter the cache, even though the call asked for duplicates to be
    // prevented.
    EXPECT_EQ(NameGenerator::CacheCount(), 0u);
}

TEST_F(NameGeneratorTest, SameSeedSameNames) {
    std::vector<std::string> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(NameGenerator::GetRandomPlayerName());
    }
    // The cache must be emptied as well as the numbers seeded again, since remembered names can
    // change which candidate is taken.
    NameGenerator::FlushNameCache();
    engine::Random::InitState(17);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(NameGenerator::GetRandomPlayerName(), first[static_cast<std::size_t>(i)]);
    }
}

} // namespace
