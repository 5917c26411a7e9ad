/*
 * Plays the gem income in a full game scene: boss rewards, delayed gains and the daily gems popup.
 * SetUp puts the remote settings and a counting popup in place, then runs frames until the game
 * has started on its first stage. Boss and delayed gains wait a moment before they reach the
 * balance, so those tests move time with Wait or cut the delay short by pausing the application.
 * The daily tests move only the device clock and call the check themselves, then read from the
 * counter whether the popup was asked for.
 */
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/ScreenTestSupport.h"
#include "battle/StageScript.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_Shop.h"
#include "services/RemoteController.h"

#include <gtest/gtest.h>

namespace {

using vyr::BigValue;
using vyr::PremiumCurrencyController;

// A daily gems popup that counts how often it is asked for.
class DailyGemsPage : public vyrtest::TestPage {
public:
    // Static, because the page is created from its template and the tests hold no instance of it.
    // The count outlives a test, so SetUp has to clear it.
    static inline int requests = 0;
    void RequestPage() override {
        ++requests;
        TestPage::RequestPage();
    }
};

// The game scene on a device clock the test moves, with remote boss rewards, and a daily gems popup
// registered before the game starts.
struct GemRewards : vyrtest::GameFixture {
    void SetUp() override {
        DailyGemsPage::requests = 0;
        // A new player, whose daily gems are due at once.
        app.preferences->DeleteKey(PremiumCurrencyController::SAVE_OldLastDailyReward);
        remote = app.world.CreateGameObject("Remote", &appController.transform())
                     .AddComponent<vyr::RemoteController>();
        appController.remoteSettings = remote;
        // Keeps the data the controller already has, if any, and replaces the boss reward alone.
        vyr::RemoteController::RemoteData data = remote->Data() ? *remote->Data() : vyr::RemoteData{};
        data.bossReward = vyr::BossReward{};
        data.bossReward->premiumBase = 0;
        data.bossReward->premiumFactor = 0.5f;
        remote->SetData(data);
        Build();
        vyrtest::ScreenWorld::RegisterTemplate<DailyGemsPage>("Test/DailyGems");
        vyr::UIResourced* registry = game->Menu()->infoPages->uIResourced.get();
        ASSERT_NE(registry, nullptr);
        registry->SetLoader(vyr::LazyScreens::DailyGems,
                            std::make_unique<vyr::UIResourced::LazyPopup<DailyGemsPage>>("Test/DailyGems"));
        // Comes after the loader is registered: a new player's popup is asked for at the end of
        // loading and would otherwise miss the counter.
        appController.Initialized = true;
        // The remote settings answer their first fetch a frame after they start.
        for (int frame = 0; frame < 10 && !game->IsStarted(); ++frame) {
            Frames(1);
        }
        ASSERT_TRUE(game->IsStarted());
        ASSERT_TRUE(game->stageActive->IsFirstStage());
        premium = game->premium.get();
    }
    void TearDown() override { engine::Resources::Clear(); }

    void UnlockFreeGems() {
        // Changes a copy and writes it back whole, so the other tutorial progress stays as it was.
        vyr::TutorialState state = game->tutorialController->State();
        state.hasUnlockedFreeGems = true;
        game->tutorialController->SetState(state);
    }
    double Gems() const { return premium->Balance().ToDouble(); }
    // Moves the device clock and the engine's time together.
    void Wait(double seconds) {
        // Adding 0.5 rounds to the nearest frame; the cast alone would drop a frame when the
        // division lands just under a whole number.
        const int frames = static_cast<int>(seconds / vyrtest::frame + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so the frame that follows already sees the new time.
            device.Advance(vyrtest::frame);
            Frames(1);
        }
    }

    engine::Ref<vyr::RemoteController> remote;
    PremiumCurrencyController* premium = nullptr;
};

TEST_F(GemRewards, ABossPaysByItsInvasionAfterTheDelayAndNothingOnTheFirstStageBeforeFreeGems) {
    const double start = Gems();
    premium->RewardBossDefeat(3);
    Wait(1.0);
    EXPECT_DOUBLE_EQ(Gems(), start) << "the first stage pays no gems before the tutorial unlocks them";
    // The reward was dropped, not kept back until the unlock.
    EXPECT_FALSE(premium->HasPendingGains());

    UnlockFreeGems();
    // With a base of 0 and a factor of 0.5 the reward grows by 10 at every second invasion, so the
    // step lies between 1 and 2.
    const struct {
        int invasion;
        double gems;
    } cases[] = {{0, 10}, {1, 10}, {2, 20}, {3, 20}};
    for (const auto& c : cases) {
        const double before = Gems();
        premium->RewardBossDefeat(c.invasion);
        // The delay ends somewhere between 0.3 and 0.6 seconds, and the two equal waits close it
        // in from both sides.
        Wait(0.3);
        EXPECT_DOUBLE_EQ(Gems(), before) << "invasion " << c.invasion << ": not before the delay";
        Wait(0.3);
        EXPECT_DOUBLE_EQ(Gems(), before + c.gems) << "invasion " << c.invasion;
    }
}

TEST_F(GemRewards, GemsStillWaitingArePaidOnceWhenTheGamePauses) {
    UnlockFreeGems();
    const double start = Gems();
    premium->RewardBossDefeat(2);
    premium->DelayGainPremiumCurrency(BigValue(7.0), vyr::ResourceItemType::Loot, "Tutorial");
    ASSERT_TRUE(premium->HasPendingGains());
    app.world.SendApplicationPause(true);
    // 20 gems for invasion 2 and the 7 of the delayed gain, both paid without any time passing.
    EXPECT_DOUBLE_EQ(Gems(), start + 27.0) << "paid before the pause save";
    EXPECT_TRUE(app.saveGame->HasKey(PremiumCurrencyController::SAVE_PremiumCurrency));
    app.world.SendApplicationPause(false);
    Wait(1.0);
    EXPECT_DOUBLE_EQ(Gems(), start + 27.0) << "not paid a second time when the delay ends";
}

TEST_F(GemRewards, TheDelayedGainHasTheBossGemsCondition) {
    const double start = Gems();
    premium->DelayGainPremiumCurrency(BigValue(7.0), vyr::ResourceItemType::Loot, "Tutorial");
    Wait(1.0);
    EXPECT_DOUBLE_EQ(Gems(), start);
    UnlockFreeGems();
    premium->DelayGainPremiumCurrency(BigValue(7.0), vyr::ResourceItemType::Loot, "Tutorial");
    Wait(0.3);
    EXPECT_DOUBLE_EQ(Gems(), start);
    Wait(0.3);
    // Only the second 7 arrives; the gain asked for before the unlock is lost and does not follow
    // later.
    EXPECT_DOUBLE_EQ(Gems(), start + 7.0);
}

TEST_F(GemRewards, TheDailyGemsAreDueOnceADayAndNeverWhileTheClockReadsEarlier) {
    EXPECT_EQ(DailyGemsPage::requests, 1) << "a new player at once, at the end of loading";
    const double start = Gems();
    premium->ReceiveDailyPremiumReward();
    EXPECT_DOUBLE_EQ(Gems(), start + 3.0) << "the settings' daily amount";
    EXPECT_EQ(premium->State()->lastDailyReward, vyr::BaseGameController::CurrentTime());
    premium->CheckDailyPremiumReward();
    EXPECT_EQ(DailyGemsPage::requests, 1) << "received just now";

    // The last reward lies ahead, as after the device's clock was set back.
    PremiumCurrencyController::PremiumCurrencyState state = *premium->State();
    state.lastDailyReward = vyr::BaseGameController::CurrentTime().AddSecondsClamped(5 * 3600.0);
    // The change was made to a copy of the state, so it has to go through the save game and Load
    // to reach the controller.
    app.saveGame->SetObject(PremiumCurrencyController::SAVE_PremiumCurrency, state);
    premium->Load();
    premium->CheckDailyPremiumReward();
    EXPECT_EQ(DailyGemsPage::requests, 1);

    premium->ReceiveDailyPremiumReward();
    device.Advance(23.9 * 3600.0);
    premium->CheckDailyPremiumReward();
    EXPECT_EQ(DailyGemsPage::requests, 1) << "less than a whole day";
    device.Advance(7 * 24 * 3600.0);
    premium->CheckDailyPremiumReward();
    EXPECT_EQ(DailyGemsPage::requests, 2) << "a week away is one reward";
    premium->ReceiveDailyPremiumReward();
    premium->CheckDailyPremiumReward();
    EXPECT_EQ(DailyGemsPage::requests, 2);
}

TEST_F(GemRewards, TheDueDailyGemsCloseAnOpenShop) {
    vyr::UI_Shop* shop = game->infoBox->shopUI();
    ASSERT_NE(shop, nullptr);
    // A new player's gems are due from the start. They are taken first, or the check below would
    // already find them due and close the shop.
    premium->ReceiveDailyPremiumReward();
    shop->RequestPage();
    ASSERT_TRUE(shop->IsRequestedOrVisible());
    premium->CheckDailyPremiumReward();
    EXPECT_TRUE(shop->IsRequestedOrVisible()) << "nothing due, the shop stays";
    device.Advance(24 * 3600.0);
    premium->CheckDailyPremiumReward();
    EXPECT_FALSE(shop->isRequested);
    // One request from the end of loading and one from this check.
    EXPECT_EQ(DailyGemsPage::requests, 2);
}

} // namespace
