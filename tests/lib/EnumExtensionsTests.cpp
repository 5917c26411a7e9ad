/*
 * Checks flag splitting, flag tests and name lookup on enums, and listener registration that does
 * not pile up. The enums get their names from EnumNames specializations, which the extension
 * functions read as a table of values and texts. Lookups that fail return the caller's fallback.
 * The event test repeats a registration and then counts the calls to show that one listener
 * remains.
 */
#include "lib/EnumExtensions.h"
#include "lib/EventExtensions.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace test_enums {

// AB is the union of A and B (1 | 2 = 3), which lets the tests tell combined values from single
// bits.
enum class Parts : std::int32_t { None = 0, A = 1, B = 2, C = 4, AB = 3 };
enum class Rarity : std::int32_t { Common = 0, Rare = 1, Epic = 2 };
// Top is the sign bit alone, so its underlying value is negative.
enum class Signed : std::int32_t { Low = 1, Top = static_cast<std::int32_t>(0x80000000u) };

} // namespace test_enums

// A specialization has to be declared before the first use that would instantiate the template for
// this enum.
template <>
struct vyr::EnumNames<test_enums::Parts> {
    static constexpr const char* TypeName = "Parts";
    using P = test_enums::Parts;
    static constexpr EnumName<P> Names[] = {
        {P::None, "None"}, {P::A, "A"}, {P::B, "B"}, {P::C, "C"}, {P::AB, "AB"}};
};

template <>
struct vyr::EnumNames<test_enums::Rarity> {
    static constexpr const char* TypeName = "Rarity";
    using R = test_enums::Rarity;
    static constexpr EnumName<R> Names[] = {{R::Common, "Common"}, {R::Rare, "Rare"}, {R::Epic, "Epic"}};
};

namespace {

using test_enums::Parts;
using test_enums::Rarity;
using vyr::EnumExtensions;

// For 3, AB is tried first and uses up both bits, so A and B are not listed. 5 gives C and then A,
// returned in ascending order. 8 matches no name and gives an empty list, while 0 gives None. The
// individual variant leaves AB out and splits 3 into A and B.
TEST(EnumExtensions, FlagsAreFoundFromTheLargestValueDown) {
    using List = std::vector<Parts>;
    EXPECT_EQ(EnumExtensions::GetFlags(static_cast<Parts>(3)), (List{Parts::AB}));
    EXPECT_EQ(EnumExtensions::GetFlags(static_cast<Parts>(5)), (List{Parts::A, Parts::C}));
    EXPECT_EQ(EnumExtensions::GetFlags(Parts::None), (List{Parts::None}));
    EXPECT_EQ(EnumExtensions::GetFlags(static_cast<Parts>(8)), List{});
    EXPECT_EQ(EnumExtensions::GetIndividualFlags(static_cast<Parts>(3)), (List{Parts::A, Parts::B}));
    EXPECT_EQ(EnumExtensions::GetFlagValues<Parts>(), (List{Parts::A, Parts::B, Parts::C}));
}

// The enum overload reports false for the sign bit even against itself, while the overload taking
// an int reports true for the same bits.
TEST(EnumExtensions, HasFlagIgnoresTheSignBitAlone) {
    using test_enums::Signed;
    EXPECT_TRUE(EnumExtensions::HasFlag(Parts::AB, Parts::B));
    EXPECT_FALSE(EnumExtensions::HasFlag(Parts::AB, Parts::C));
    EXPECT_FALSE(EnumExtensions::HasFlag(Signed::Top, Signed::Top));
    EXPECT_TRUE(EnumExtensions::HasFlag(Signed::Top, static_cast<int>(0x80000000u)));
}

// Matching is case-sensitive, and numbers are not parsed: "1" is the value of Rare but still gives
// the fallback.
TEST(EnumExtensions, ToEnumTakesExactNamesOnly) {
    EXPECT_EQ(EnumExtensions::ToEnum("Rare", Rarity::Common), Rarity::Rare);
    EXPECT_EQ(EnumExtensions::ToEnum("rare", Rarity::Epic), Rarity::Epic);
    EXPECT_EQ(EnumExtensions::ToEnum("", Rarity::Epic), Rarity::Epic);
    EXPECT_EQ(EnumExtensions::ToEnum("1", Rarity::Common), Rarity::Common);
}

struct Counter {
    int calls = 0;
    void OnChanged(bool) { ++calls; }
};

TEST(EventExtensions, ALazyListenerIsRegisteredExactlyOnceAtTheEnd) {
    engine::DesignerEvent<bool> event;
    Counter counter;
    std::vector<int> order;
    event.AddListener(&counter, &Counter::OnChanged);
    event.AddListener([&](bool) { order.push_back(1); });
    for (int i = 0; i < 3; ++i) {
        vyr::EventExtensions::AddLazyListener(event, &counter, &Counter::OnChanged);
    }
    // Three lazy additions of a listener that is already present leave two listeners: the counter
    // and the lambda.
    EXPECT_EQ(event.ListenerCount(), 2u);
    event.Invoke(true);
    EXPECT_EQ(counter.calls, 1);

    engine::DesignerEvent<> plain;
    int plainCalls = 0;
    // Lambdas cannot be compared with each other, so an address serves as the identity that makes
    // the repeated additions count as one.
    const engine::ListenerKey key = engine::ListenerKey::Of(&plainCalls);
    for (int i = 0; i < 3; ++i) {
        vyr::EventExtensions::AddLazyListener(plain, key, [&] { ++plainCalls; });
    }
    plain.Invoke();
    EXPECT_EQ(plainCalls, 1);
}

} // namespace
