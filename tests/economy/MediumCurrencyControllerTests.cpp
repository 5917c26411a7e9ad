#include "economy/MediumCurrencyController.h"
#include "engine/GameObject.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

using vyr::BigValue;
using vyr::MediumCurrencySink;
using vyr::MediumCurrencySource;

struct CurrencyFixture : ::testing::Test {
    engine::World world;
    vyr::MediumCurrencyController& currency =
        world.CreateGameObject("MediumCurrency").AddComponent<vyr::MediumCurrencyController>();
    std::vector<std::pair<double, double>> changes;

    CurrencyFixture() {
        currency.onCurrencyChanged.AddListener(
            [this](BigValue from, BigValue to) { changes.emplace_back(from.ToDouble(), to.ToDouble()); });
    }
};

TEST_F(CurrencyFixture, AffordingComparesWholeNumbers) {
    currency.SetMediumCurrency(BigValue(9.6));
    EXPECT_DOUBLE_EQ(currency.MediumCurrency().ToDouble(), 9.0) << "a small balance is kept whole";
    struct Case {
        double price;
        bool affordable;
    };
    for (const Case c :
         {Case{9.0, true}, Case{9.4, true}, Case{9.6, false}, Case{0.0, true}, Case{-1.0, false}}) {
        EXPECT_EQ(currency.CanAfford(BigValue(c.price)), c.affordable) << c.price;
    }
    currency.SetMediumCurrency(BigValue(-5.0));
    EXPECT_DOUBLE_EQ(currency.MediumCurrency().ToDouble(), 0.0);
}

TEST_F(CurrencyFixture, GainsAndSpendsRaiseTheChangeOnlyWhenTheyHappen) {
    currency.GainCurrency(BigValue(50.0), MediumCurrencySource::Lootbox, "Beginner");
    currency.GainCurrency(BigValue(50.0), MediumCurrencySource::Cheat, "dev");
    currency.GainCurrency(BigValue(-3.0), MediumCurrencySource::BeatWave, "");
    EXPECT_TRUE(currency.SpendCurrency(BigValue(20.0), MediumCurrencySink::CardUpgrade, "Common"));
    EXPECT_FALSE(currency.SpendCurrency(BigValue(31.0), MediumCurrencySink::CardUpgrade, "Common"));
    EXPECT_DOUBLE_EQ(currency.MediumCurrency().ToDouble(), 30.0);
    EXPECT_EQ(changes, (std::vector<std::pair<double, double>>{{0.0, 50.0}, {50.0, 30.0}}));
}

} // namespace
