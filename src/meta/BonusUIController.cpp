/*
 * Passes the boost reports it is given on to the segmented bar, the designer events and the
 * overview popup, in that order where a report has all three. Raise and Tell both go through
 * CallOut, which drops the popups looked up so far because outside code may load or close one.
 * MoneyPage and TowerPage keep a look-up just while an OverviewScope is open and no call out is
 * running. The indicators read the screen-opened flags, so a flag has to be set before
 * UpdateBoostIndicators is called.
 */
#include "meta/BonusUIController.h"

#include "engine/GameObject.h"
#include "game/AdSettings.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "game/IStageScript.h"
#include "game/IUIResourced.h"
#include "meta/AchievementController.h"
#include "meta/BonusButtonScript.h"
#include "meta/BoostComboScript.h"
#include "meta/MoneyBonusOverview.h"
#include "meta/TowerBonusOverview.h"
#include "services/TimeFormatter.h"
#include "tutorial/TutorialController.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <utility>

namespace vyr {

namespace {

// The answer of one look-up. The page is null both when nothing is loaded and when the loaded
// popup is of another type, so the flags, not the page, tell whether the answer may be kept.
template <class T>
struct Found {
    T* page = nullptr;
    // Looking again would give the same without a word: a missing loader, or a loader before the
    // registry is set up, logs on every look-up (every loader is a LazyPopup, whose look-up only reads).
    bool quiet = true;
    // False when asked to look up only quietly and the look-up would have logged: it was not made.
    bool looked = true;
};

template <class T>
Found<T> FindOverview(const IGameController* controller, LazyScreens screen, bool onlyQuietly = false) {
    // A gap in the chain from controller to screens gives the default result: no page, quiet and
    // looked up. It therefore counts as a firm answer that Look may keep.
    const IInfoScript* info = controller != nullptr ? controller->infoBox.context() : nullptr;
    IUIResourced* screens = info != nullptr ? info->ResourcedUIView() : nullptr;
    if (screens == nullptr) {
        return {};
    }
    IUIResourced::ILazyPopup* loader = screens->GetLoader(screen);
    const bool quiet = loader != nullptr && IUIResourced::uiResourced;
    if (onlyQuietly && !quiet) {
        return {nullptr, false, false};
    }
    // A quiet look-up is the loader's own (which neither logs nor throws then): asked once.
    InfoPopup* loaded = quiet ? loader->LoadedInstance() : screens->LoadedInstance(screen);
    return {loaded != nullptr ? dynamic_cast<T*>(loaded) : nullptr, quiet};
}

std::string SpanText(float seconds) {
    // One second is 1e7 ticks, so 1.5 becomes 15000000. The product is taken in double because a
    // float holds about seven digits and would lose ticks.
    const auto ticks = static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1e7));
    return TimeFormatter::Format(TimeSpan(ticks), false);
}

float FirstStep(const std::vector<float>& ladder) {
    return ladder.empty() ? 0.0f : ladder.front();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

// The form is chosen before any rounding: 3600.0 takes the long form, 3599.9 still the short one,
// and a NaN fails the comparison and takes the short one too.
std::string BonusUIController::TimeText(float seconds) {
    return TimeFormatter::ToTimeFormat(seconds, seconds >= 3600.0f ? "hh:MM:SS" : "mm:SS", false);
}

const std::string& BonusUIController::MemoTimeText(TimeTextMemo& memo, float seconds) {
    // Compared by bits: the text is a function of the value alone, NaN included.
    const auto bits = std::bit_cast<std::uint32_t>(seconds);
    // The set flag is needed because 0.0f has the bits 0, the same as a fresh memo: without it a
    // first call with 0 would return the empty text.
    if (!memo.set || memo.bits != bits) {
        memo.text = TimeText(seconds);
        memo.bits = bits;
        memo.set = true;
    }
    return memo.text;
}

void BonusUIController::OnInitialize() {
    for (const auto* button : {&bonusMoney, &bonusMoneyInactive, &bonusMoneyExtend, &bonusTowerSpeed,
                               &bonusTowerSpeedInactive, &bonusTowerSpeedExtend}) {
        if (*button) {
            (*button)->Initialize(*this);
        }
    }
    moneyBonusScreenOpened = false;
    towerBonusScreenOpened = false;
    UpdateBoostIndicators();
}

engine::Transform* BonusUIController::TowerSpeedButtonTarget() const {
    return bonusTowerSpeed ? &bonusTowerSpeed->transform() : nullptr;
}

MoneyBonusOverview* BonusUIController::MoneyOverview() const {
    return FindOverview<MoneyBonusOverview>(gameController.context(), LazyScreens::MoneyBoost).page;
}

TowerBonusOverview* BonusUIController::TowerOverview() const {
    return FindOverview<TowerBonusOverview>(gameController.context(), LazyScreens::TowerBoost).page;
}

// Scopes may nest, so they are counted, and closing an inner one leaves the known pages alone.
BonusUIController::OverviewScope::OverviewScope(BonusUIController& bar) : bar_(bar) {
    ++bar.overviewScopes_;
}

BonusUIController::OverviewScope::~OverviewScope() {
    if (BonusUIController* bar = bar_.get(); bar != nullptr && --bar->overviewScopes_ == 0) {
        bar->Forget();
    }
}

template <class T>
T* BonusUIController::Look(KnownOverview<T>& known, LazyScreens screen) {
    // Inside a scope and outside a call out the first quiet answer is reused, a null page
    // included, so a run of reports without a loaded popup costs one look-up. Otherwise the loader
    // is asked again.
    const bool keep = overviewScopes_ > 0 && callingOut_ == 0;
    if (keep && known.known) {
        return known.page;
    }
    const Found<T> found = FindOverview<T>(gameController.context(), screen);
    // An answer that logged is not kept, so later look-ups log again just as they would without a
    // scope.
    if (keep && found.quiet) {
        known = {true, found.page};
    }
    return found.page;
}

MoneyBonusOverview* BonusUIController::MoneyPage() {
    return Look(knownMoney_, LazyScreens::MoneyBoost);
}

TowerBonusOverview* BonusUIController::TowerPage() {
    return Look(knownTower_, LazyScreens::TowerBoost);
}

template <class T>
bool BonusUIController::QuietlyNone(KnownOverview<T>& known, LazyScreens screen) {
    // As Look, without the look-up that would log.
    const bool keep = overviewScopes_ > 0 && callingOut_ == 0;
    if (keep && known.known) {
        return known.page == nullptr;
    }
    const Found<T> found = FindOverview<T>(gameController.context(), screen, true);
    // False here means not known rather than loaded; the two ReachOnlyTheBar methods then answer
    // false as well.
    if (!found.looked) {
        return false;
    }
    if (keep && found.quiet) {
        known = {true, found.page};
    }
    return found.page == nullptr;
}

// Just the flags are cleared, so the page pointers may go stale; they must not be read while known
// is false.
void BonusUIController::Forget() {
    knownMoney_.known = false;
    knownTower_.known = false;
}

// While the count is above 0, a look-up made by a listener that calls back into the bar neither
// uses nor stores a known page. It is a count rather than a flag because such calls can nest.
template <class Call>
void BonusUIController::CallOut(Call&& call) {
    Forget();
    ++callingOut_;
    try {
        call();
    } catch (...) {
        // Without this step an exception would leave the count above 0, and no later scope could
        // keep a look-up again.
        --callingOut_;
        Forget();
        throw;
    }
    --callingOut_;
    Forget();
}

// Raised every frame, mostly to nobody: an event without a listener is not raised, which saves copying its
// arguments and changes nothing.
template <class... Args, class... Values>
void BonusUIController::Raise(engine::DesignerEvent<Args...>& event, Values&&... values) {
    // Skipping the event also skips CallOut, so a page known from an earlier report stays known
    // when nobody listens.
    if (event.MayReachListeners()) {
        CallOut([&] { event.Invoke(std::forward<Values>(values)...); });
    }
}

template <class Page, class Call>
void BonusUIController::Tell(Page* page, Call&& call) {
    // A null page is not a call out, so the remembered null serves the next reports too. Telling a
    // loaded overview forgets it, and the next report looks it up again.
    if (page != nullptr) {
        CallOut([&] { call(*page); });
    }
}

bool BonusUIController::IndicatorShows(bool firstStepsDone, int wavesCleared, int wavesNeeded,
                                       bool boostActive, bool screenOpened) {
    return firstStepsDone && wavesCleared >= wavesNeeded && !boostActive && !screenOpened;
}

// Switching objects on or off can run their own code, so it is treated as a call out.
void BonusUIController::UpdateBoostIndicators() {
    CallOut([this] { ShowBoostIndicators(); });
}

void BonusUIController::ShowBoostIndicators() {
    const IGameController* controller = gameController.context();
    bool moneyShows = false;
    bool towerShows = false;
    if (controller != nullptr) {
        const bool moneyActive = controller->IsBonusMoneyActive();
        const bool towerActive = controller->IsBonusTowerSpeedActive();
        // Called twice a frame with both boosts on: the tutorial, the waves and the settings are read only
        // where an indicator could show (they are plain reads).
        if (IndicatorShows(true, 0, 0, moneyActive, moneyBonusScreenOpened) ||
            IndicatorShows(true, 0, 0, towerActive, towerBonusScreenOpened)) {
            const bool firstSteps =
                controller->tutorialController && controller->tutorialController->CompletedFirstSteps();
            const int cleared = controller->achievements ? controller->achievements->CountWavesCleared() : 0;
            const int needed = GameSettings().FTUE().waveBoosterIndicatorShow;
            moneyShows = IndicatorShows(firstSteps, cleared, needed, moneyActive, moneyBonusScreenOpened);
            towerShows = IndicatorShows(firstSteps, cleared, needed, towerActive, towerBonusScreenOpened);
        }
    }
    SetShown(moneyBoostIndicator, moneyShows);
    SetShown(towerBoostIndicator, towerShows);
}

// Opens the money overview unless the tutorial blocks it or the first stage is still too early. A
// missing tutorial controller does not block here, while UseTowerSpeedBonus refuses without one.
void BonusUIController::UseMoneyBonus() {
    IGameController* controller = gameController.context();
    if (controller == nullptr || !controller->infoBox ||
        (controller->tutorialController && controller->tutorialController->BlockMoneyBoostOpening())) {
        return;
    }
    // With a round count of 3, Invasion values 0 and 1 are refused and 2 passes. Without an active
    // stage, or on another stage than the first, there is no limit.
    if (controller->stageActive && controller->stageActive->IsFirstStage() &&
        controller->stageActive->Invasion() + 1 < GameSettings().roundCountMoneyBonus) {
        return;
    }
    CallOut([this, controller] {
        BlockInteractionGenericButton();
        controller->infoBox->PushMoneyBonusOverview();
    });
    // Set after the push, so a push that throws leaves the indicator rule unchanged. The flag
    // hides the indicator until a start or OnInitialize clears it.
    moneyBonusScreenOpened = true;
    UpdateBoostIndicators();
}

void BonusUIController::UseTowerSpeedBonus() {
    IGameController* controller = gameController.context();
    if (controller == nullptr || !controller->infoBox || !controller->tutorialController ||
        controller->tutorialController->BlockTowerSpeedBoostOpening()) {
        return;
    }
    // The TOWERBOOST1 tutorial step passes over the round limit, so it can open the overview in
    // the early rounds.
    const bool atTutorial = controller->tutorialController->CurrentTutorial() == TutorialStage::TOWERBOOST1;
    if (!atTutorial && controller->stageActive && controller->stageActive->IsFirstStage() &&
        controller->stageActive->Invasion() + 1 < GameSettings().roundCountMoneyBonus) {
        return;
    }
    CallOut([this, controller] {
        BlockInteractionGenericButton();
        controller->infoBox->PushTowerSpeedBonusOverview();
    });
    towerBonusScreenOpened = true;
    UpdateBoostIndicators();
}

// ---- money ----

void BonusUIController::StartMoneyBonus(float seconds) {
    Raise(onStartMoneyBonus, MemoTimeText(startMoneyText_, seconds));
    // Cleared before the update so the indicator may return once the boost is over; until then the
    // active boost keeps it hidden.
    moneyBonusScreenOpened = false;
    UpdateBoostIndicators();
}

void BonusUIController::StartMoneyBonusOnLoad(float seconds) {
    CallOut([&] { onStartMoneyBonusOnLoad.Invoke(TimeText(seconds)); });
    moneyBonusScreenOpened = false;
    UpdateBoostIndicators();
}

void BonusUIController::ExtendMoneyBonus(float seconds) {
    CallOut([&] { onExtendMoneyBonus.Invoke(TimeText(seconds)); });
}

void BonusUIController::UpdateMoneyBonusTimer(float seconds) {
    // A copy rather than the memo's reference: a listener may call back with another time and
    // rewrite the memo before the overview gets the text.
    const std::string text = MemoTimeText(moneyTimerText_, seconds);
    Raise(onChangeMoneyBonusTimer, text);
    // At 0 or below, or for NaN, the overview is not given the text and the indicators are
    // refreshed instead, since the boost may have just run out.
    if (seconds > 0.0f) {
        Tell(MoneyPage(), [&](MoneyBonusOverview& overview) { overview.SetTimer(text); });
    } else {
        UpdateBoostIndicators();
    }
}

void BonusUIController::UpdateMoneyBonusCombo(int count) {
    if (BoostComboScript* combo = moneyCombo.get()) {
        combo->SetCombo(count);
    }
    Raise(onChangeMoneyCombo, count);
    // The page is looked up after the listeners ran, as one of them may have loaded or closed the
    // popup.
    Tell(MoneyPage(), [&](MoneyBonusOverview& overview) { overview.SetCombo(count); });
}

void BonusUIController::UpdateMoneyBonusBattery(int stage) {
    Raise(onChangeMoneyBattery, stage);
    Tell(MoneyPage(), [&](MoneyBonusOverview& overview) { overview.SetBatteryVisual(stage); });
}

void BonusUIController::OfferMoneyBonusExtend(float seconds) {
    CallOut([&] { onOfferExtendMoneyBonus.Invoke(TimeText(seconds)); });
}

void BonusUIController::EndMoneyBonus() {
    CallOut([&] { onEndMoneyBonus.Invoke(); });
}

void BonusUIController::ShowMoneyBonusWarning(bool show) {
    Raise(onShowMoneyBonusWarning, show);
}

void BonusUIController::ShowMoneyBonusTimeFill(float seconds) {
    if (BoostComboScript* combo = moneyCombo.get()) {
        combo->SetComboValue(seconds);
    }
    Raise(onShowMoneyTimeFill, seconds);
    Tell(MoneyPage(), [&](MoneyBonusOverview& overview) { overview.SetBatteryFill(seconds); });
}

void BonusUIController::UpdateMoneyBonusAmount(float seconds) {
    Tell(MoneyPage(), [&](MoneyBonusOverview& overview) { overview.SetNextBonusAmount(SpanText(seconds)); });
}

void BonusUIController::UpdateMoneyBonusTimerFill(float seconds) {
    Tell(MoneyPage(), [&](MoneyBonusOverview& overview) { overview.SetCurrentTimer(seconds); });
}

void BonusUIController::VisualizeMoneyBonus(const std::string& /*text*/) {
    Tell(MoneyPage(), [&](MoneyBonusOverview& overview) { overview.StartVisualizingBoost(); });
}

void BonusUIController::VisualizeAddedMoneyBonus(const std::string& text) {
    VisualizeMoneyBonus(text);
}

bool BonusUIController::MoneyValuesReachOnlyTheBar(float shown) {
    // The time must be above 0 because at 0 UpdateMoneyBonusTimer also refreshes the indicators.
    // The look-up stands last, so it is not made once a listener has settled the answer. The
    // amount and timer fill raise no event, so the look-up alone covers them.
    return shown > 0.0f && !onChangeMoneyCombo.MayReachListeners() &&
           !onChangeMoneyBattery.MayReachListeners() && !onChangeMoneyBonusTimer.MayReachListeners() &&
           !onShowMoneyTimeFill.MayReachListeners() && !onShowMoneyBonusWarning.MayReachListeners() &&
           QuietlyNone(knownMoney_, LazyScreens::MoneyBoost);
}

// The bar reads and sets only its own fields and images, so the skipped calls stay no-ops after it.
void BonusUIController::TellMoneyBar(int extensions, float shown) {
    if (BoostComboScript* combo = moneyCombo.get()) {
        combo->SetComboAndValue(extensions, shown);
    }
}

// ---- tower speed ----

void BonusUIController::StartTowerSpeedBonus(float seconds) {
    Raise(onStartTowerSpeedBonus, MemoTimeText(startTowerText_, seconds));
    towerBonusScreenOpened = false;
    UpdateBoostIndicators();
}

void BonusUIController::StartTowerSpeedBonusOnLoad(float seconds) {
    CallOut([&] { onStartTowerSpeedBonusOnLoad.Invoke(TimeText(seconds)); });
    towerBonusScreenOpened = false;
    UpdateBoostIndicators();
}

void BonusUIController::ExtendTowerSpeedBonus(float seconds) {
    CallOut([&] { onExtendTowerSpeedBonus.Invoke(TimeText(seconds)); });
}

void BonusUIController::UpdateTowerSpeedBonusTimer(float seconds) {
    const std::string text = MemoTimeText(towerTimerText_, seconds);
    Raise(onChangeTowerSpeedBonusTimer, text);
    if (seconds > 0.0f) {
        Tell(TowerPage(), [&](TowerBonusOverview& overview) { overview.SetTimer(text); });
    } else {
        UpdateBoostIndicators();
    }
}

void BonusUIController::UpdateTowerSpeedBonusCombo(int count) {
    if (BoostComboScript* combo = towerSpeedCombo.get()) {
        combo->SetCombo(count);
    }
    Raise(onChangeTowerSpeedCombo, count);
    Tell(TowerPage(), [&](TowerBonusOverview& overview) { overview.SetCombo(count); });
}

void BonusUIController::UpdateTowerSpeedBonusBattery(int stage) {
    Raise(onChangeTowerSpeedBattery, stage);
    Tell(TowerPage(), [&](TowerBonusOverview& overview) { overview.SetBatteryVisual(stage); });
}

void BonusUIController::OfferTowerSpeedBonusExtend(float seconds) {
    // The offer uses the countdown format, not TimeText as the money offer does.
    CallOut([&] { onOfferExtendTowerSpeedBonus.Invoke(TimeFormatter::ToCountdown(seconds, false)); });
}

void BonusUIController::EndTowerSpeedBonus() {
    CallOut([&] { onEndTowerSpeedBonus.Invoke(); });
}

void BonusUIController::ShowTowerSpeedBonusWarning(bool show) {
    Raise(onShowTowerSpeedBonusWarning, show);
}

void BonusUIController::ShowTowerSpeedBonusTimeFill(float seconds) {
    if (BoostComboScript* combo = towerSpeedCombo.get()) {
        combo->SetComboValue(seconds);
    }
    Raise(onShowTowerSpeedTimeFill, seconds);
    Tell(TowerPage(), [&](TowerBonusOverview& overview) { overview.SetBatteryFill(seconds); });
}

void BonusUIController::UpdateTowerSpeedBonusAmount(float seconds) {
    Tell(TowerPage(), [&](TowerBonusOverview& overview) { overview.UpdateTowerSpeedBonusAmount(seconds); });
}

void BonusUIController::UpdateTowerSpeedBonusTimerFill(float seconds) {
    Tell(TowerPage(), [&](TowerBonusOverview& overview) { overview.SetCurrentTimer(seconds); });
}

void BonusUIController::VisualizeTowerSpeedBonus(const std::string& /*text*/) {
    Tell(TowerPage(), [&](TowerBonusOverview& overview) { overview.StartVisualizingBoost(); });
}

void BonusUIController::VisualizeAddedTowerSpeedBonus(const std::string& text) {
    VisualizeTowerSpeedBonus(text);
}

bool BonusUIController::TowerSpeedValuesReachOnlyTheBar(float shown) {
    // An event added to a per-frame tower report must be added here too, or its listeners could
    // miss values.
    return shown > 0.0f && !onChangeTowerSpeedCombo.MayReachListeners() &&
           !onChangeTowerSpeedBattery.MayReachListeners() &&
           !onChangeTowerSpeedBonusTimer.MayReachListeners() &&
           !onShowTowerSpeedTimeFill.MayReachListeners() &&
           !onShowTowerSpeedBonusWarning.MayReachListeners() &&
           QuietlyNone(knownTower_, LazyScreens::TowerBoost);
}

void BonusUIController::TellTowerSpeedBar(int extensions, float shown) {
    if (BoostComboScript* combo = towerSpeedCombo.get()) {
        combo->SetComboAndValue(extensions, shown);
    }
}

// ---- load and recalculation ----

void BonusUIController::FinishWatchingAd() {
    // onFinishedWatchingAd is a plain Event, which Raise does not accept, so CallOut is used
    // directly.
    CallOut([this] { onFinishedWatchingAd.Invoke(); });
}

void BonusUIController::HandleLoad() {
    UpdateMoneyBonusBattery(0);
    UpdateMoneyBonusTimerFill(0.0f);
    UpdateTowerSpeedBonusBattery(0);
    UpdateTowerSpeedBonusTimerFill(0.0f);
}

// Sets the money display to no time left. The combo goes before the time fill because the bar
// places the seconds on the step that the combo selects.
void BonusUIController::RecalculateMoneyBonus(int extensions) {
    UpdateBoostIndicators();
    UpdateMoneyBonusCombo(extensions);
    UpdateMoneyBonusBattery(extensions);
    ShowMoneyBonusTimeFill(0.0f);
    // The next amount is the first ladder step: a ladder of 600 and 1200 passes on 600, and no
    // controller or an empty ladder gives 0.
    UpdateMoneyBonusAmount(gameController ? FirstStep(AdSettings().boostTimersUsed.lengthBonusMoney) : 0.0f);
    UpdateMoneyBonusTimerFill(0.0f);
    UpdateMoneyBonusTimer(0.0f);
}

// Leaves the combo and battery as they are, in contrast to the money version, and has no indicator
// update of its own: the closing timer call with 0 does that.
void BonusUIController::RecalculateTowerBonus(int /*extensions*/) {
    ShowTowerSpeedBonusTimeFill(0.0f);
    UpdateTowerSpeedBonusTimerFill(0.0f);
    float next = 0.0f;
    if (gameController) {
        const BoosterSettings& ladders = AdSettings().boostTimersUsed;
        // During the tower boost tutorial the tutorial's own time takes the place of the first
        // ladder step.
        next =
            gameController->tutorialController && gameController->tutorialController->IsTowerBoostTutorial()
                ? ladders.tutorialTowerSpeedTime
                : FirstStep(ladders.lengthBonusTowerSpeed);
    }
    UpdateTowerSpeedBonusAmount(next);
    UpdateTowerSpeedBonusTimer(0.0f);
}

} // namespace vyr
