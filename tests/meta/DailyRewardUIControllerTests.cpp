/*
 * Opens the daily gems popup through the game's info box and checks the amount shown, the claim
 * and the closing. A claim goes from the button, or straight from the popup's method, to the
 * premium balance and the stored time of the last daily reward. The fixture has the popup visible
 * before a test body starts.
 */
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/InfoScript.h"
#include "app/UIResourced.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/LazyScreens.h"
#include "meta/DailyRewardUIController.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The daily gems popup opened over a started game in free play.
struct DailyGems : vyrtest::GameFixture {
    vyr::DailyRewardUIController* popup = nullptr;

    void SetUp() override {
        Start();
        EndTutorial();
        game->infoBox->PushDailyGemsReward();
        Frames(20);
        popup = dynamic_cast<vyr::DailyRewardUIController*>(
            game->infoBox->ResourcedUI()->GetInstance(vyr::LazyScreens::DailyGems, false, false));
        // A fatal failure in SetUp skips the test body, which uses the popup without checking it.
        ASSERT_TRUE(popup != nullptr && popup->IsVisible());
    }
    double Gems() const { return game->premium->Balance().ToDouble(); }
    engine::GameObject& Claim() const {
        for (engine::Button* button : popup->gameObject().GetComponentsInChildren<engine::Button>()) {
            if (button->Name() == "Claim") {
                return button->gameObject();
            }
        }
        // The failure is recorded without stopping, so a valid object must still be returned for
        // the caller's reference.
        ADD_FAILURE() << "no claim button";
        return popup->gameObject();
    }
};

TEST_F(DailyGems, ShowsTheSettingsDailyAmount) {
    const std::string expected = std::to_string(game->GameSettings().premiumCurrencyDailyReward) + " gems";
    bool shown = false;
    for (const engine::Text* text : popup->gameObject().GetComponentsInChildren<engine::Text>()) {
        shown = shown || text->text() == expected;
    }
    EXPECT_TRUE(shown) << expected;
}

TEST_F(DailyGems, AClaimPaysOnceAndClosesASecondTapPaysNothing) {
    int received = 0;
    popup->onReceiveDailyReward.AddListener([&received] { ++received; });
    const double before = Gems();
    engine::EventSystem::current()->Click(Claim());
    // Called directly, so the popup itself has to refuse the second claim, whatever state the
    // button is in.
    popup->ReceiveDailyReward();
    EXPECT_DOUBLE_EQ(Gems() - before, game->GameSettings().premiumCurrencyDailyReward);
    EXPECT_EQ(received, 1);
    ASSERT_TRUE(game->premium->State().has_value());
    EXPECT_EQ(game->premium->State()->lastDailyReward, vyr::BaseGameController::CurrentTime());
    // The popup may be destroyed as it closes; the reference then tests false, where the raw
    // pointer would dangle.
    const engine::Ref<vyr::DailyRewardUIController> claimed(*popup);
    Frames(20);
    EXPECT_FALSE(claimed && claimed->IsRequestedOrVisible()) << "the claim closes the page";
}

TEST_F(DailyGems, WhileAnotherPageIsOnTopItCanNeitherBeClaimedNorClosed) {
    vyr::InfoPopup* other =
        game->infoBox->ResourcedUI()->GetInstance(vyr::LazyScreens::MergeReminder, true, true);
    ASSERT_NE(other, nullptr);
    other->ShowModal(false);
    Frames(5);
    const double before = Gems();
    // Both calls bypass the buttons, so the refusal must come from the popup's own check that it
    // is on top.
    popup->ReceiveDailyReward();
    popup->Close();
    EXPECT_DOUBLE_EQ(Gems(), before);
    EXPECT_TRUE(popup->IsVisible());
}

} // namespace
