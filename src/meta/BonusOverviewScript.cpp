/*
 * Turns the boost time fed in from outside into what the popup shows. SetCurrentTimer stores the
 * remaining seconds, and HandleUpdate compares them with Limit() to pick the texts, the video
 * button's state and its sprite. Both share the addingBoost flag: StartVisualizingBoost raises it
 * and _VisualizeBoost lowers it again, and in between new times are dropped and HandleUpdate
 * refreshes only the offline notice, so the display holds still during the charging effect. The
 * tutorial calls place or remove a focus circle on the accept or exit button, at once or after a
 * wait.
 */
#include "meta/BonusOverviewScript.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "game/ArtSettings.h"
#include "game/IGameController.h"
#include "game/UI_TargetedParticles.h"
#include "meta/BoosterSectionReward.h"
#include "services/AudioController.h"
#include "services/IAdController.h"
#include "services/TimeFormatter.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UI_Tutorial.h"

#include <algorithm>

namespace vyr {

namespace {

constexpr float AddingBoostTime = 1.1f;
constexpr float ButtonsBackDelay = 0.2f;
constexpr float PointerSize = 300.0f;

// An empty reference is skipped, so a popup may leave out any of the parts shown through here.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void BonusOverviewScript::OnInitialize() {
    if (topUI) {
        topUI->SetShowExit(false);
        topUI->Initialize(*this);
    }
    FTUEPointerHide();
    if (sectionReward) {
        // The placement is set before the section is initialized. Any type other than MONEY gets
        // the tower speed placement.
        sectionReward->placement =
            type == BonusButtonType::MONEY ? AdPlacement::MoneyStart : AdPlacement::TowerSpeedStart;
        sectionReward->Initialize(static_cast<ICurrencyParticleTargets&>(*this));
    }
}

void BonusOverviewScript::MarkRequested() {
    ResetTriggers();
    InfoPopup::MarkRequested();
}

void BonusOverviewScript::PlayCurrencyParticles(CurrencyType kind, engine::Vector3 position, int amount) {
    // The particles fly to targets in the header, so without a header there is nowhere to send
    // them.
    if (!topUI) {
        return;
    }
    switch (kind) {
    case CurrencyType::Hard:
        if (UI_TargetedParticles* gems = ParticlesHardCurrency()) {
            gems->Fire(position, topUI->TargetCurrencyHard(), amount);
        }
        break;
    case CurrencyType::Medium:
        if (UI_TargetedParticles* medium = ParticlesMediumCurrency()) {
            medium->Fire(position, topUI->TargetCurrencyMedium(), amount);
        }
        break;
    // Soft currency has no particles on this page; the call is accepted and does nothing.
    case CurrencyType::Soft:
        break;
    }
}

void BonusOverviewScript::Start() {
    SetShown(bonusAmountText, false);
    SetShown(timerText, false);
    if (buttonRV && !buttonRVImage) {
        // An image that is already assigned is kept. If the button's target graphic is not an
        // Image the cast gives null, and ApplyTimerState then leaves the sprite alone.
        buttonRVImage = dynamic_cast<engine::Image*>(buttonRV->targetGraphic.get());
    }
}

float BonusOverviewScript::Limit() const {
    const vyr::IGameController* controller = gameController.context();
    if (controller == nullptr) {
        // A limit of zero means that any time above zero counts as waiting, so the video button is
        // disabled while time remains.
        return 0.0f;
    }
    switch (type) {
    case BonusButtonType::MONEY:
        return controller->TimerLimitBonusMoney();
    case BonusButtonType::TOWERSPEED:
        return controller->TimerLimitBonusTowerSpeed();
    default:
        return 0.0f;
    }
}

bool BonusOverviewScript::IsBoostActive() const {
    const vyr::IGameController* controller = gameController.context();
    if (controller == nullptr) {
        return false;
    }
    // Unlike Limit(), which gives 0 for NONE, this reads the tower speed boost for every type but
    // MONEY.
    return type == BonusButtonType::MONEY ? controller->IsBonusMoneyActive()
                                          : controller->IsBonusTowerSpeedActive();
}

void BonusOverviewScript::RequestPage() {
    vyr::IGameController* controller = gameController.context();
    if (controller == nullptr || controller->IsHyperModeActive()) {
        return;
    }
    // A permanent boost at full strength has nothing to offer.
    const bool maxed = type == BonusButtonType::MONEY ? controller->IsBonusMoneyMaxed()
                                                      : controller->IsBonusTowerSpeedMaxed();
    // Both conditions are needed: a boost that is maxed but not running can still be opened.
    if (IsBoostActive() && maxed) {
        return;
    }
    InfoPopup::RequestPage();
    controller->RecalculateBonusTimers();
}

void BonusOverviewScript::OpenPage() {
    InfoPopup::OpenPage();
    SetShown(titleParticles, true);
}

void BonusOverviewScript::Close() {
    if (!AllowedToClose()) {
        return;
    }
    // The particles are frozen only once closing is allowed; a refused close leaves them, the
    // sound and the title effect untouched.
    for (UI_TargetedParticles* particles : {ParticlesHardCurrency(), ParticlesMediumCurrency()}) {
        if (particles != nullptr) {
            particles->FreezeTarget();
        }
    }
    InfoPopup::Close();
    AudioController::StopChargedBatterySound();
    SetShown(titleParticles, false);
}

void BonusOverviewScript::HandleUpdate() {
    InfoPopup::HandleUpdate();
    const vyr::IGameController* controller = gameController.context();
    const IAdController* ads = controller != nullptr ? AdController() : nullptr;
    // The ad service is asked last, after the controller and the connection have been checked.
    const bool videoReady = controller != nullptr && controller->HasInternet() && ads != nullptr &&
                            ads->IsIncentivizedAvailable();
    const bool tutorial = controller != nullptr && controller->tutorialController &&
                          controller->tutorialController->IsTowerBoostTutorial();
    // In the tower boost tutorial the video button is offered even with no video ready, so the
    // offline notice stays hidden then. This runs before the addingBoost check and therefore keeps
    // following the connection during the charging effect.
    SetShown(buttonOffline, !videoReady && !tutorial);
    // Going on would let ApplyTimerState enable the button that StartVisualizingBoost has just
    // disabled.
    if (addingBoost) {
        return;
    }
    if (topUI) {
        topUI->HandleUpdate();
    }
    if (buttonRV) {
        buttonRV->gameObject().SetActive(videoReady || tutorial);
    }
    ApplyTimerState();
}

void BonusOverviewScript::ApplyTimerState() {
    // Both texts are hidden before one is shown, so a change of state never leaves the two visible
    // together.
    SetShown(timerText, false);
    SetShown(bonusAmountText, false);
    // Strictly above the limit: with a limit of 100 seconds, 120 left means waiting with the
    // button disabled, while exactly 100 still allows another video. At 60 the sprite is the
    // extend one, and at 0 the watch one.
    const bool waiting = timerCurrent > Limit();
    SetShown(waiting ? timerText : bonusAmountText, true);
    if (buttonRV) {
        buttonRV->SetInteractable(!waiting);
    }
    if (buttonRVImage && gameController) {
        const auto& art = ArtSettings();
        buttonRVImage->sprite = waiting               ? art.buttonComeBack
                                : timerCurrent > 0.0f ? art.buttonExtendRV
                                                      : art.buttonWatchRV;
    }
    SetShown(batteryTimer, timerCurrent > 0.0f);
}

void BonusOverviewScript::SetTimer(const std::string& text) {
    if (!addingBoost) {
        onBatteryTimerChange.Invoke(text);
    }
}

void BonusOverviewScript::SetCurrentTimer(float seconds) {
    if (addingBoost) {
        return;
    }
    // A negative time is stored as zero, which the other methods read as no boost time left.
    timerCurrent = std::max(seconds, 0.0f);
    const float limit = Limit();
    if (timerCurrent >= limit) {
        // The countdown shows the wait until the time falls back to the limit, not the whole
        // boost: with a limit of 100 and 130 left it shows 30 seconds. It never goes under one
        // second, so exactly at the limit it shows 1 rather than 0. Below the limit no event is
        // sent.
        onTimerChange.Invoke(TimeFormatter::ToCountdown(std::max(timerCurrent - limit, 1.0f), false));
    }
}

void BonusOverviewScript::SetBatteryFill(float seconds) {
    onBatteryFillChange.Invoke(seconds);
}

void BonusOverviewScript::SetNextBonusAmount(const std::string& text) {
    nextAddedBoost = text;
    onTimerBonusChange.Invoke(text);
}

void BonusOverviewScript::SetCombo(int count) {
    onChangeCombo.Invoke(count);
}

void BonusOverviewScript::SetBatteryVisual(int count) {
    if (addingBoost || !batteryEnergy) {
        return;
    }
    batteryEnergy->gameObject().SetActive(count != 0);
}

void BonusOverviewScript::SetButtonsInteractable(bool interactable) {
    if (buttonRV) {
        buttonRV->SetInteractable(interactable);
    }
    if (exit) {
        exit->SetInteractable(interactable);
    }
}

void BonusOverviewScript::StartVisualizingBoost() {
    // Raised first, so that timer values arriving from now on are ignored until _VisualizeBoost
    // lowers the flag.
    addingBoost = true;
    SetButtonsInteractable(false);
    if (boostVisual) {
        boostVisual->Play();
    }
    // The sound is left out only when the boost already runs and the popup is not visible.
    if (!IsBoostActive() || isVisible) {
        AudioController::PlayBatteryChargingSound();
    }
    StartCoroutine(_VisualizeBoost());
}

engine::Routine BonusOverviewScript::_VisualizeBoost() {
    co_await engine::WaitForSeconds(AddingBoostTime);
    // From here HandleUpdate sets the video button by the timer again. The exit button waits for
    // the second delay and comes back about 1.3 seconds after the start (1.1 + 0.2).
    addingBoost = false;
    co_await engine::WaitForSeconds(ButtonsBackDelay);
    SetButtonsInteractable(true);
}

engine::Routine BonusOverviewScript::_PointAfter(float delay, bool atAccept) {
    co_await engine::WaitForSeconds(delay);
    // The focus and the button are looked up after the wait, so what counts is what exists when
    // the circle is drawn.
    UI_Tutorial* focus = TutorialFocus();
    engine::Button* target = atAccept ? buttonRV.get() : exit.get();
    if (focus != nullptr && target != nullptr) {
        focus->BeginFocusCircle(target->transform(), PointerSize, true);
    }
}

void BonusOverviewScript::FTUEPointToAccept() {
    StartCoroutine(_PointAfter(ftuePointDelay, true));
}

void BonusOverviewScript::FTUEPointToClose() {
    UI_Tutorial* focus = TutorialFocus();
    if (focus != nullptr && exit) {
        focus->BeginFocusCircle(exit->transform(), PointerSize, true);
    }
}

void BonusOverviewScript::FTUEPointToClose(float delay) {
    StartCoroutine(_PointAfter(delay, false));
}

void BonusOverviewScript::FTUEPointerHide() {
    if (UI_Tutorial* focus = TutorialFocus()) {
        focus->EndAll();
    }
}

} // namespace vyr
