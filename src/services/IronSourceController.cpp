/*
 * Plays rewarded videos through the mediation service and turns its messages into one result per
 * closed video. Initialize runs for each new game scene: it takes the game and links the message
 * receiver, but starts the service only the first time. An opened video clears the reward mark, a
 * reward message sets it, and closing starts a short wait, since the reward may arrive after the
 * close. The result then goes to the base class, which calls the waiting callback.
 */
#include "services/IronSourceController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IPurchaser.h"
#include "lib/DevLog.h"
#include "lib/EnumNames.h"
#include "platform/AdMediation.h"
#include "services/AudioController.h"
#include "services/IronSourceCallbacks.h"
#include "services/UI_LoadingAd.h"

#include <algorithm>
#include <stdexcept>

namespace vyr {

namespace {

std::string Without(std::string text, char removed) {
    std::erase(text, removed);
    return text;
}

} // namespace

void IronSourceController::Initialize(IGameController& gameController) {
    gameController_ = gameController;
    if (waitForAd) {
        waitForAd->gameController = gameController;
    }
    // Done before the early return, so the link to the receiver is renewed on each call even
    // though the service is already running.
    LinkReceiver();
    if (agentStarted_) {
        return;
    }
    StartAgent(gameController);
    if ((uses & (OfferWall | Video)) != 0) {
        throw std::logic_error("IronSourceController: only the rewarded video is supported");
    }
}

void IronSourceController::LinkReceiver() {
    IronSourceCallbacks* receiver = IronSourceCallbacks::instance.get();
    if (receiver == nullptr) {
        receiver =
            &engine::GameObject::Create(IronSourceCallbacks::ObjectName).AddComponent<IronSourceCallbacks>();
    }
    ironEvents = receiver;
    IronSourceCallbacks::ironSource_Tarnwell = *this;
}

void IronSourceController::StartAgent(IGameController& gameController) {
    // Set once and not cleared here, so later scenes reuse the running service.
    agentStarted_ = true;
    platform::AdMediation::GetAgent();
    platform::AdMediation::ShouldTrackNetworkState(true);
    const IPurchaser* purchaser = gameController.PurchaserView();
    // Separators are stripped from the segment values: a first version of 1.2.3 is sent as 123.
    platform::AdMediation::SetSegment(purchaser != nullptr ? purchaser->PurchasesMade() : 0,
                                      {{"ABTest", Without(EnumNameOrNumber(gameController.Cohort()), '_')},
                                       {"FirstTimeAppVersion", Without(gameController.FirstVersion(), '.')}});
    // The units are bit flags: the default of 4 matches Incentivized alone, while 6 would ask for
    // Video as well.
    if ((uses & Incentivized) != 0) {
        platform::AdMediation::Init(IronSource_Android, {"rewardedvideo"});
    }
}

bool IronSourceController::IsIncentivizedAvailable() const {
    // Needs a linked controller, a living receiver and the last availability message to have been
    // "true".
    const IronSourceCallbacks* receiver = IronSourceCallbacks::instance.get();
    return IronSourceCallbacks::ironSource_Tarnwell && receiver != nullptr &&
           receiver->hasRewardedVideoAvailable;
}

bool IronSourceController::IsOfferWallAvailable() {
    return platform::AdMediation::IsOfferwallAvailable();
}

void IronSourceController::SetGDPRStatus(bool consent) {
    platform::AdMediation::SetConsent(consent);
}

void IronSourceController::OnSceneExit() {
    // With the callbacks gone, a close report arriving after the scene has ended raises the events
    // but calls nothing in the old scene.
    ClearRewardCallbacks();
    gameController_.reset();
}

void IronSourceController::PlayIncentivized(AdPlacement placement) {
    platform::AdMediation::ShowRewardedVideo(placement == AdPlacement::INVALID ? "DefaultRewardedVideo"
                                                                               : EnumNameOrNumber(placement));
}

void IronSourceController::OnApplicationPause(bool paused) {
    platform::AdMediation::OnApplicationPause(paused);
}

void IronSourceController::OnDestroy() {
    // Clears the link only if it still points here, so another controller that has linked itself
    // since then keeps receiving messages.
    if (IronSourceCallbacks::ironSource_Tarnwell.get() == this) {
        IronSourceCallbacks::ironSource_Tarnwell.reset();
    }
}

void IronSourceController::OnAvailabilityChanged(bool available) {
    available_ = available;
    DevLog::Log(this, "IronSource Incentivized Available: ", available);
    onAvailable.Invoke();
}

void IronSourceController::OnAdOpened() {
    // Forgets the previous video's reward, which would otherwise count for this one.
    reward = Reward_Nope;
    onShow.Invoke();
    if (IGameController* game = Game()) {
        game->CancelDragging();
        game->PauseGame();
    }
}

void IronSourceController::LogAudio(const char* what) const {
    DevLog::Log(this, "[Audio] {1}, volume {0:P}", 1.0f, what);
}

void IronSourceController::AudioStarting() {
    LogAudio("Start");
    if (IGameController* game = Game(); game != nullptr && game->AudioController() != nullptr) {
        game->AudioController()->SetMusicPaused(true);
    }
}

void IronSourceController::AudioFinished() {
    LogAudio("Finish");
    if (IGameController* game = Game(); game != nullptr && game->AudioController() != nullptr) {
        game->AudioController()->SetMusicPaused(false);
    }
}

void IronSourceController::OnRewarded() {
    reward = Reward_Received;
}

void IronSourceController::OnAdClosed() {
    onHide.Invoke();
    const IGameController* game = Game();
    StartCoroutine(RewardGracePeriod(
        game != nullptr ? game->GameSettings().adsController.rewardCallBackGracePeriod : 1.0f));
}

// Waits one frame in any case, then until the reward arrives or the time is used up. With 1 second
// and frames of 0.25 seconds, the loop gives up after four passes and reports no reward; a reward
// already marked skips the loop. Unscaled time keeps the countdown running while the game is
// paused.
engine::Routine IronSourceController::RewardGracePeriod(float seconds) {
    co_await engine::NextFrame{};
    float remaining = seconds;
    while (reward == Reward_Nope && remaining > 0.0f) {
        remaining -= engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    // Judged by the mark and not by the time left, so a reward arriving during the last awaited
    // frame still counts.
    const bool success = reward == Reward_Received;
    DevLog::Log(this, "[RewardedVideo] reward: {0}", reward);
    DevLog::Log(this, "[RewardedVideo] equals Reward_Received: {0}", success);
    OnIncentivizedClosed(success);
}

void IronSourceController::OnShowFailed(const std::string& error) {
    OnIncentivizedShowFailed(error);
}

} // namespace vyr
