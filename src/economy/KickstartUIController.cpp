/*
 * Runs the popup that offers two rewards for one video. Opening it draws the second reward into
 * currentOffer2, and the card area, the tower-speed track and the later acceptance read that
 * field, so the draw has to come first. Candidates are copied from the ad settings, re-weighted
 * and filtered by the state of the stage and the boost, then picked by weight. Accepting or
 * declining goes to the game controller; VisualizeKickstart plays the closing phase and hides the
 * popup through a delayed call.
 */
#include "economy/KickstartUIController.h"

#include "economy/KickstartOfferUIController.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "game/ArtSettings.h"
#include "game/IBoosterSectionReward.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "game/IStageScript.h"
#include "game/UI_TargetedParticles.h"
#include "services/Analytics.h"
#include "services/AudioController.h"
#include "services/IAdController.h"

#include <algorithm>
#include <cstddef>

namespace vyr {

namespace {

// Names under which the two methods are registered as invokable; the delayed call in
// VisualizeKickstart uses the same constant as the registration, so both must stay in step.
constexpr const char* VisualizeName = "VisualizeKickstart";
constexpr const char* StopVisualizingName = "StopVisualizing";
// The last ladder step a kickstart card shows.
constexpr std::size_t LastTowerSpeedStep = 3;

// The first candidate of the type gets the weight.
void Prioritise(std::vector<WeightedKickstartOffer>& candidates, KickstartType type, float weight) {
    // A type absent from the list is not added, and the weight is replaced rather than raised, so
    // priority only shifts the odds among configured candidates.
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [type](const WeightedKickstartOffer& c) { return c.type == type; });
    if (found != candidates.end()) {
        found->weight = weight;
    }
}

void RemoveAll(std::vector<WeightedKickstartOffer>& candidates, KickstartType type) {
    std::erase_if(candidates, [type](const WeightedKickstartOffer& c) { return c.type == type; });
}

} // namespace

void KickstartUIController::OnInitialize() {
    InfoPopup::OnInitialize();
    RegisterInvokable(VisualizeName, &KickstartUIController::VisualizeKickstart);
    RegisterInvokable(StopVisualizingName, &KickstartUIController::StopVisualizing);
    if (offerController) {
        offerController->Initialize(*this);
    }
    if (topUI) {
        topUI->Initialize(*this);
        topUI->SetShowExit(false);
    }
}

engine::Routine KickstartUIController::_ShowInfoPopup() {
    co_await engine::WaitForSeconds(0.25f);
    co_await InfoPopup::_ShowInfoPopup();
}

bool KickstartUIController::OnEventStage() const {
    return gameController && gameController->stageActive && gameController->stageActive->IsEventStage();
}

void KickstartUIController::OpenPage() {
    InfoPopup::OpenPage();
    if (offerController) {
        offerController->HideAll();
    }
    if (button) {
        // VisualizeKickstart locks the button, so a popup opened again has to unlock it.
        button->SetInteractable(true);
    }
    // Sets currentOffer2, which ShowOffers and ShowRewardTrack below depend on.
    SelectRandomKickstartOffers();
    const KickstartType first = OnEventStage() ? KickstartType::TOWERS : KickstartType::MONEYBOOST;
    if (offerController) {
        offerController->ShowOffers(first, currentOffer2);
    }
    ShowRewardTrack();
    if (const vyr::AudioController* audio = audioController()) {
        audio->PlayPopupSound(AudioController::PopUpSoundType::Positive);
    }
    // Comes after ShowOffers because the value setters reach only cards already placed in a slot.
    ShowCardValues();
}

void KickstartUIController::ShowRewardTrack() {
    if (!boosterSectionReward) {
        return;
    }
    const bool towerSpeed = currentOffer2 == KickstartType::TOWERBOOST;
    // The bar is switched off as well as on, since an earlier opening may have left it visible.
    boosterSectionReward->gameObject().SetActive(towerSpeed);
    if (towerSpeed) {
        // The placement is set before Initialize so that the section is set up with the
        // tower-speed track already chosen.
        boosterSectionReward->placement = AdPlacement::TowerSpeedStart;
        boosterSectionReward->Initialize(static_cast<ICurrencyParticleTargets&>(*this));
    }
}

void KickstartUIController::ShowCardValues() {
    if (!offerController || !gameController) {
        return;
    }
    const vyr::AdSettings& ads = AdSettings();
    // All three values are set whatever cards are on show; a value whose type is in neither slot
    // changes nothing.
    offerController->SetMoneyValue(
        gameController->GetRoulettePrice(static_cast<float>(ads.moneyBoostKickstart)));
    offerController->SetTowerSpeedBoost(NextTowerSpeedBoost());
    offerController->SetTowerAmount(ads.towerSpawnCountKickstart);
}

float KickstartUIController::NextTowerSpeedBoost() const {
    if (!gameController) {
        return 0.0f;
    }
    const std::vector<float>& ladder = AdSettings().boostTimersUsed.lengthBonusTowerSpeed;
    std::size_t step = 0;
    if (gameController->IsBonusTowerSpeedActive()) {
        // With the boost running and one extension taken the step is 2, the third ladder entry;
        // five extensions give 6, which is cut to 3. A negative count is treated as 0.
        step = static_cast<std::size_t>(std::max(gameController->CountExtensionBonusTowerSpeed(), 0)) + 1;
    }
    step = std::min(step, LastTowerSpeedStep);
    if (ladder.empty()) {
        return 0.0f;
    }
    // A ladder with fewer than four entries repeats its last one: with two entries, step 3 reads
    // index 1.
    return ladder[std::min(step, ladder.size() - 1)];
}

void KickstartUIController::HandleUpdate() {
    InfoPopup::HandleUpdate();
    if (!gameController) {
        return;
    }
    const IAdController* ads = gameController->AdController();
    // A video needs internet, an ad controller and an available ad. The button and the offline
    // image are switched in opposition, and only when their state differs, so repeated updates
    // don't set the same state again.
    const bool canWatch = gameController->HasInternet() && ads != nullptr && ads->IsIncentivizedAvailable();
    if (button && button->gameObject().activeSelf() != canWatch) {
        button->gameObject().SetActive(canWatch);
    }
    if (OfflineButton && OfflineButton->gameObject().activeSelf() == canWatch) {
        OfflineButton->gameObject().SetActive(!canWatch);
    }
    if (topUI) {
        topUI->HandleUpdate();
    }
}

void KickstartUIController::AcceptKickstart() {
    if (gameController) {
        gameController->AcceptKickstart(currentOffer2);
    }
}

void KickstartUIController::DeclineKickstart() {
    if (gameController) {
        gameController->DeclineKickstart();
    }
}

bool KickstartUIController::HandleBackButton() {
    // Going back counts as declining, so the game controller hears about it just as with the close
    // button.
    DeclineKickstart();
    return true;
}

void KickstartUIController::VisualizeKickstart() {
    if (button) {
        button->SetInteractable(false);
    }
    onReceiveKickstartBoosts.Invoke();
    // The popup stays open for the configured delay so the event's listeners have time to show the
    // rewards; StopVisualizing then hides it.
    Invoke(StopVisualizingName, ArtSettings().delayKickstartVisualization);
}

void KickstartUIController::StopVisualizing() {
    ClosePopUp();
}

void KickstartUIController::ClosePopUp() {
    if (IInfoScript* info = InfoUI()) {
        info->HideKickstart();
    }
}

engine::Transform* KickstartUIController::TargetMediumCurrency() const {
    return topUI ? topUI->TargetCurrencyMedium() : nullptr;
}

engine::Transform* KickstartUIController::TargetHardCurrency() const {
    return topUI ? topUI->TargetCurrencyHard() : nullptr;
}

void KickstartUIController::PlayCurrencyParticles(CurrencyType kind, engine::Vector3 position, int amount) {
    // Kinds other than hard and medium leave the particles null, and nothing is fired.
    UI_TargetedParticles* particles = nullptr;
    engine::Transform* target = nullptr;
    if (kind == CurrencyType::Hard) {
        particles = ParticlesHardCurrency();
        target = TargetHardCurrency();
    } else if (kind == CurrencyType::Medium) {
        particles = ParticlesMediumCurrency();
        target = TargetMediumCurrency();
    }
    if (particles != nullptr) {
        particles->Fire(position, target, amount);
    }
}

std::vector<WeightedKickstartOffer> KickstartUIController::KickstartCandidates() const {
    const vyr::AdSettings& ads = AdSettings();
    // This is a copy, so the weights changed and entries removed below never reach the shared
    // settings.
    std::vector<WeightedKickstartOffer> candidates =
        OnEventStage() ? ads.kickstartOffersEventStage : ads.kickstartOffers;
    const IStageScript* stage = gameController ? gameController->stageActive.context() : nullptr;
    const float priority = ads.prioWeightKickstart;
    if (gameController && !gameController->IsBonusTowerSpeedActive()) {
        Prioritise(candidates, KickstartType::TOWERBOOST, priority);
    }
    // The retry group gains priority near the end of an invasion: with 20 waves, from wave 17 on.
    if (stage != nullptr && stage->Wave() >= stage->InvasionWaveCount() - 3) {
        Prioritise(candidates, KickstartType::RETRYGROUP, priority);
    }
    // The roulette price serves as a measure of being short of money: if the stage can't afford
    // it, the money boost is favoured.
    if (stage != nullptr && gameController &&
        !stage->CanAfford(gameController->GetRoulettePrice(static_cast<float>(ads.moneyLimitKickstart)))) {
        Prioritise(candidates, KickstartType::MONEYBOOST, priority);
        Prioritise(candidates, KickstartType::PREMIUMSPOT, priority);
    }
    // Removal runs after the weighting, so it wins over any priority given above. With a limit of
    // 3, the first stage drops the retry group at Invasion() 0 and 1 and keeps it from 2 on.
    if (stage != nullptr && stage->IsFirstStage() && stage->Invasion() + 1 < ads.invasionActivateRetryGroup) {
        RemoveAll(candidates, KickstartType::RETRYGROUP);
    }
    if (gameController && gameController->IsBonusTowerSpeedMaxed()) {
        RemoveAll(candidates, KickstartType::TOWERBOOST);
    }
    // The premium-spot kickstart is never offered.
    RemoveAll(candidates, KickstartType::PREMIUMSPOT);
    return candidates;
}

void KickstartUIController::SelectRandomKickstartOffers() {
    const std::vector<WeightedKickstartOffer> candidates = KickstartCandidates();
    // When filtering leaves nothing, the second card falls back to the same type OpenPage uses for
    // the first.
    if (candidates.empty()) {
        currentOffer2 = OnEventStage() ? KickstartType::TOWERS : KickstartType::MONEYBOOST;
    } else {
        currentOffer2 = GetWeightedRandom(candidates, engine::Random::Shared());
    }
    Analytics::LogKickstartRV(RVLogType::Shown, currentOffer2);
}

KickstartType KickstartUIController::GetWeightedRandom(const std::vector<WeightedKickstartOffer>& candidates,
                                                       engine::RandomGenerator& random) {
    float sum = 0.0f;
    for (const WeightedKickstartOffer& candidate : candidates) {
        sum += candidate.weight;
    }
    return GetWeightedRandom(candidates, random.Range(0.0f, sum));
}

KickstartType KickstartUIController::GetWeightedRandom(const std::vector<WeightedKickstartOffer>& candidates,
                                                       float r) {
    if (candidates.empty()) {
        return KickstartType::NONE;
    }
    float sum = 0.0f;
    for (const WeightedKickstartOffer& candidate : candidates) {
        sum += candidate.weight;
    }
    // Without a positive sum there is no range to walk, so the first candidate is taken.
    if (sum <= 0.0f) {
        return candidates.front().type;
    }
    float total = 0.0f;
    // With weights 1 and 3, r = 0.5 picks the first candidate. For r = 2.5 the running total goes
    // from 1 to 4 and picks the second. An r of exactly 1 still belongs to the first.
    for (const WeightedKickstartOffer& candidate : candidates) {
        total += candidate.weight;
        if (total >= r) {
            return candidate.type;
        }
        // Reached when r lies above the sum: no later total is expected to match, and the first
        // candidate is returned.
        if (total >= sum) {
            break;
        }
    }
    return candidates.front().type;
}

} // namespace vyr
