/*
 * Checks how the medium-currency balance is stored, what it affords and when a change is reported.
 * The fixture holds one controller in its own world and records both change events and the played
 * sounds, so a refused call can be shown to leave no trace. SetMediumCurrency puts a balance in
 * place without raising an event, which makes it the way to prepare a test; GainCurrency and
 * SpendCurrency raise both events when they take effect.
 */
#include "economy/MediumCurrencyController.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/AudioToolkit.h"

#include <gtest/gtest.h>

namespace {

using vyr::BigValue;
using vyr::MediumCurrencySink;
using vyr::MediumCurrencySource;

struct CurrencyFixture : ::testing::Test {
    // Declared before the controller reference, because members are initialized in this order and
    // the controller is created in this world.
    engine::World world;
    vyr::MediumCurrencyController& currency =
        world.CreateGameObject("MediumCurrency").AddComponent<vyr::MediumCurrencyController>();
    std::vector<std::pair<double, double>> changes;
    std::vector<std::string> texts;

    CurrencyFixture() {
        // The toolkit's list of played sounds is static, so it is emptied first; otherwise Sounds
        // would count those of earlier tests.
        platform::AudioToolkit::Reset();
        currency.onCurrencyChanged.AddListener(
            [this](BigValue from, BigValue to) { changes.emplace_back(from.ToDouble(), to.ToDouble()); });
        currency.onCurrencyChangedSimple.AddListener(
            [this](const std::string& text) { texts.push_back(text); });
    }
    ~CurrencyFixture() override { platform::AudioToolkit::Reset(); }
    std::size_t Sounds() const { return platform::AudioToolkit::PlayedSounds().size(); }
};

TEST_F(CurrencyFixture, AffordingComparesWholeNumbers) {
    currency.SetMediumCurrency(BigValue(9.6));
    EXPECT_DOUBLE_EQ(currency.MediumCurrency().ToDouble(), 9.0) << "a small balance is kept whole";
    struct Case {
        double price;
        bool affordable;
    };
    // The balance is 9. A price of 9.4 passes and 9.6 does not, which fits a price rounded to the
    // nearest whole number, 9 and 10, while the balance of 9.6 was cut down to 9. A price of 0
    // passes and a negative one is refused.
    for (const Case c :
         {Case{9.0, true}, Case{9.4, true}, Case{9.6, false}, Case{0.0, true}, Case{-1.0, false}}) {
        EXPECT_EQ(currency.CanAfford(BigValue(c.price)), c.affordable) << c.price;
    }
    currency.SetMediumCurrency(BigValue(-5.0));
    // A negative balance is raised to zero when it is set.
    EXPECT_DOUBLE_EQ(currency.MediumCurrency().ToDouble(), 0.0);
}

TEST_F(CurrencyFixture, GainsAndSpendsRaiseTheChangeOnlyWhenTheyHappen) {
    currency.GainCurrency(BigValue(50.0), MediumCurrencySource::Lootbox, "Beginner");
    currency.GainCurrency(BigValue(50.0), MediumCurrencySource::Cheat, "dev");
    currency.GainCurrency(BigValue(-3.0), MediumCurrencySource::BeatWave, "");
    EXPECT_TRUE(currency.SpendCurrency(BigValue(20.0), MediumCurrencySink::CardUpgrade, "Common"));
    EXPECT_FALSE(currency.SpendCurrency(BigValue(31.0), MediumCurrencySink::CardUpgrade, "Common"));
    // Of the three gains the first one counts: the cheat source and the negative amount are
    // ignored. 50 - 20 leaves 30, and the spend of 31 fails by one.
    EXPECT_DOUBLE_EQ(currency.MediumCurrency().ToDouble(), 30.0);
    EXPECT_EQ(changes, (std::vector<std::pair<double, double>>{{0.0, 50.0}, {50.0, 30.0}}));
    EXPECT_EQ(texts, (std::vector<std::string>{"50", "30"})) << "the simple event carries the balance text";
    // Two changes but one sound, so spending is silent.
    EXPECT_EQ(Sounds(), 1u) << "only the gain that happened plays the earned sound";
}

TEST_F(CurrencyFixture, IgnoredGainsChangeNothingAndRaiseNothing) {
    // Setting the balance raises no event, so anything recorded below would have to come from the
    // gains.
    currency.SetMediumCurrency(BigValue(10.0));
    for (const auto& [amount, source] : {std::pair{25.0, MediumCurrencySource::Cheat},
                                         {0.0, MediumCurrencySource::BeatWave},
                                         {-4.0, MediumCurrencySource::Lootbox}}) {
        currency.GainCurrency(BigValue(amount), source, "x");
        EXPECT_DOUBLE_EQ(currency.MediumCurrency().ToDouble(), 10.0) << amount;
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(Sounds(), 0u);
}

// Whole balances against whole prices, also past the range where a float holds every whole number and
// past the float range itself: a balance affords only what it holds.
TEST_F(CurrencyFixture, ABalanceAffordsExactlyWhatItHoldsAtAnySize) {
    struct Case {
        BigValue balance;
        BigValue price;
        bool affordable;
    };
    BigValue huge;
    huge.SetCoreValue(5.0);
    huge.SetCoreExponent(60); // 5e60, beyond a float
    BigValue huger = huge * BigValue(2.0);
    // 16,777,216 is 2 to the 24th. The next whole number has no float form and would round back to
    // it, so a comparison in floats would let the smaller balance pay the larger price. 5e60 and
    // 1e61 would both become infinity and look equal.
    for (const Case& c :
         {Case{1500.0, 1500.0, true}, Case{1500.0, 1501.0, false}, Case{16'777'216.0, 16'777'217.0, false},
          Case{16'777'217.0, 16'777'217.0, true}, Case{16'777'217.0, 16'777'216.0, true},
          Case{huge, huger, false}, Case{huger, huge, true}, Case{huge, huge, true},
          Case{huge, BigValue(-1.0), false}}) {
        currency.SetMediumCurrency(c.balance);
        EXPECT_EQ(currency.CanAfford(c.price), c.affordable)
            << c.balance.ValueString() << " for " << c.price.ValueString();
    }
}

TEST_F(CurrencyFixture, SpendingTheWholeBalanceLeavesZeroAndOneMoreFails) {
    currency.SetMediumCurrency(BigValue(1500.0));
    EXPECT_FALSE(currency.SpendCurrency(BigValue(1501.0), MediumCurrencySink::DailyDeal, "Daily_Deal_Rare"));
    EXPECT_TRUE(currency.SpendCurrency(BigValue(1500.0), MediumCurrencySink::DailyDeal, "Daily_Deal_Rare"));
    EXPECT_DOUBLE_EQ(currency.MediumCurrency().ToDouble(), 0.0);
    // A single entry shows that the refused spend of 1501 raised nothing.
    EXPECT_EQ(changes, (std::vector<std::pair<double, double>>{{1500.0, 0.0}}));
    EXPECT_EQ(texts, (std::vector<std::string>{"0"}));
}

} // namespace
