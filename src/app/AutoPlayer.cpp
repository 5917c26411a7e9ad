#include "app/AutoPlayer.h"

#include "app/BottomGUIController.h"
#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/InfoScript.h"
#include "app/TopUI.h"
#include "app/UIController.h"
#include "app/UI_InfoTop.h"
#include "battle/FirstStageScript.h"
#include "battle/LevelManagerScript.h"
#include "cards/CardComparisonUIController.h"
#include "cards/CardController.h"
#include "cards/CardUIController.h"
#include "cards/CardUIScript.h"
#include "cards/CollectionUIController.h"
#include "cards/DailyDealCardUI.h"
#include "cards/DailyDealShopSection.h"
#include "cards/LootboxShopOption.h"
#include "cards/LootboxShopSection.h"
#include "cards/SwitchCardUI.h"
#include "cards/UI_CardDetails.h"
#include "economy/IAP_Pack.h"
#include "economy/MediumCurrencyController.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_Shop.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/ScrollRect.h"
#include "engine/Selectable.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/GameSettings.h"
#include "game/InfoPopup.h"
#include "game/LootboxCost.h"
#include "game/Wave.h"
#include "meta/BaseIsland.h"
#include "meta/BonusButtonScript.h"
#include "meta/BonusPickup.h"
#include "meta/BonusPickupController.h"
#include "meta/BonusUIController.h"
#include "meta/Island.h"
#include "meta/IslandPopUp.h"
#include "meta/UI_Leaderboard.h"
#include "meta/UI_MilestoneBox.h"
#include "meta/WorldCamera.h"
#include "meta/WorldController.h"
#include "meta/WorldMapButton.h"
#include "meta/WorldMapController.h"
#include "meta/WorldMapTutorialUIController.h"
#include "meta/WorldUIController.h"
#include "services/GDPRScreen.h"
#include "services/IAdController.h"
#include "services/RequestPermissionScript.h"
#include "services/UIRateUs.h"
#include "services/UI_LoadingAd.h"
#include "towers/CardState.h"
#include "towers/RouletteButtonScript.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSetup.h"
#include "towers/TowerSpotController.h"
#include "towers/TrashScript.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHandPress.h"
#include "tutorial/UI_Tutorial.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace vyr {

namespace {

// A press on one transform dragged to another (the same one for a tap).
AutoPlayer::Move DragMove(const engine::Transform* from, const engine::Transform* to, std::string what) {
    AutoPlayer::Move move;
    move.kind = AutoPlayer::Move::Kind::Drag;
    move.from = from;
    move.to = to;
    move.what = std::move(what);
    return move;
}

// Button names: taking what a page gives (under either policy), accepting an offer or a video, declining.
constexpr std::array<std::string_view, 6> TakeWords = {"claim",    "collect", "confirm",
                                                       "continue", "ok",      "open"};
constexpr std::array<std::string_view, 4> AcceptWords = {"accept", "watch", "yes", "buy"};
constexpr std::array<std::string_view, 6> DeclineWords = {"decline", "close", "no", "skip", "exit", "back"};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Whether a name in lower case holds one of the words.
template <std::size_t N>
bool NameHasAny(const std::string& lower, const std::array<std::string_view, N>& words) {
    return std::any_of(words.begin(), words.end(),
                       [&lower](std::string_view word) { return lower.find(word) != std::string::npos; });
}

// The tower on a spot, or null; the spot's handle is read once.
const TowerBase* TowerOn(const engine::Ref<TowerLocationScript>& spot) {
    const TowerLocationScript* location = spot.get();
    return location != nullptr ? location->CurrentTower.get() : nullptr;
}

bool IsFree(const TowerBase& tower) {
    return tower.CanAutoMerge() && tower.gameObject().activeInHierarchy();
}

// Whether dividing this damage by this interval stays far below BigValue's step limit: damage in normal
// form (any value at exponent 0 below a million, else a mantissa from a thousandth to a million) over a
// finite interval takes a few dozen normalising steps at most, so it warns of nothing and working it out
// again could only give the same bits.
bool QuietDivision(const BigValue& damage, float interval) {
    const double mantissa = damage.CoreValue();
    if (!std::isfinite(interval) || !std::isfinite(mantissa) || damage.CoreExponent() < 0) {
        return false;
    }
    if (damage.CoreExponent() == 0) {
        return std::abs(mantissa) < 1e6;
    }
    return mantissa >= 1e-3 && mantissa < 1e6;
}

} // namespace

engine::Vector2 AutoPlayer::ScreenPoint(const engine::Transform& transform) const {
    const engine::Camera* camera = game && game->mainCamera ? game->mainCamera.get() : engine::Camera::main();
    if (camera == nullptr) {
        return {transform.position().x, transform.position().y};
    }
    const engine::Vector3 point = camera->WorldToScreenPoint(transform.position());
    return {point.x, point.y};
}

// ---- choosing ----

BigValue AutoPlayer::DamagePerSecond(const TowerBase& tower) {
    // An interval of zero would read as endless damage; a tenth of a second is faster than any tower.
    const float interval = std::max(tower.AttackInterval(), 0.1f);
    return tower.Damage() / BigValue(static_cast<double>(interval));
}

BigValue AutoPlayer::PowerOf(const TowerBase& tower) const {
    // A tower without its card reports that on every read, as DamagePerSecond does.
    if (!tower.card()) {
        ++freshPowerReads_;
        return DamagePerSecond(tower);
    }
    // The searches visit the towers in the same order each time: the entry after the last one read is
    // most often the one.
    auto known = nextPower_ < powers_.size() && powers_[nextPower_].tower == &tower
                     ? powers_.begin() + static_cast<std::ptrdiff_t>(nextPower_)
                     : std::find_if(powers_.begin(), powers_.end(),
                                    [&tower](const Power& power) { return power.tower == &tower; });
    nextPower_ = static_cast<std::size_t>(known - powers_.begin()) + 1;
    // Nothing changes a tower while a decision is made (the count is odd only then).
    if (known != powers_.end() && known->decision == decision_ && (decision_ & 1U) != 0) {
        return known->perSecond;
    }
    const float interval = std::max(tower.AttackInterval(), 0.1f);
    const BigValue damage = tower.Damage();
    const auto damageBits = std::bit_cast<std::uint64_t>(damage.CoreValue());
    const auto intervalBits = std::bit_cast<std::uint32_t>(interval);
    if (known != powers_.end() && known->damageBits == damageBits &&
        known->damageExponent == damage.CoreExponent() && known->intervalBits == intervalBits) {
        known->decision = decision_;
        return known->perSecond;
    }
    BigValue perSecond = damage / BigValue(static_cast<double>(interval));
    if (!QuietDivision(damage, interval)) {
        ++freshPowerReads_;
        return perSecond;
    }
    if (known == powers_.end()) {
        known = powers_.insert(powers_.end(), Power{});
        nextPower_ = powers_.size();
    }
    *known = {&tower, damageBits, damage.CoreExponent(), intervalBits, perSecond, decision_};
    return perSecond;
}

bool AutoPlayer::StashFull(const TowerSpotController& board) const {
    // As the strengths: nothing changes the board while a decision is made (the count is odd only then).
    if (stashFull_.board != &board || stashFull_.decision != decision_ || (decision_ & 1U) == 0) {
        stashFull_ = {&board, decision_, board.IsStashFull()};
    }
    return stashFull_.full;
}

// Ties go to the later spot for the weakest and to the earlier one for the strongest.
const TowerBase* AutoPlayer::Extreme(const std::vector<engine::Ref<TowerLocationScript>>& spots, bool weakest,
                                     TowerType kind, const TowerBase* incoming) const {
    // Each spot's tower, kind and level are read once: the chain test below asks about every tower of the
    // spots for each candidate, and nothing changes them while a decision is made.
    spotTowers_.clear();
    for (const engine::Ref<TowerLocationScript>& spot : spots) {
        if (const TowerBase* tower = TowerOn(spot)) {
            spotTowers_.push_back({tower, tower->Type(), tower->data.level, IsFree(*tower)});
        }
    }
    const TowerType incomingType = incoming != nullptr ? incoming->Type() : TowerType::NONE;
    const TowerBase* found = nullptr;
    BigValue foundPower;
    for (const SpotTower& candidate : spotTowers_) {
        if (!candidate.free ||
            (incoming != nullptr && incomingType != candidate.type && InChain(candidate))) {
            continue;
        }
        const BigValue power = PowerFor(*candidate.tower, kind);
        if (found == nullptr || (weakest ? power <= foundPower : power > foundPower)) {
            found = candidate.tower;
            foundPower = power;
        }
    }
    return found;
}

// A board tower below another of its kind is a step towards it: swapping it out would undo the step.
bool AutoPlayer::InChain(const SpotTower& tower) const {
    return std::any_of(spotTowers_.begin(), spotTowers_.end(), [&tower](const SpotTower& other) {
        return other.type == tower.type && other.level > tower.level;
    });
}

bool AutoPlayer::CanHit(const TowerBase& tower, TowerType kind) {
    const TowerSetup* setup = tower.Setup();
    return setup != nullptr ? setup->AllowedToTarget(kind) : kind < TowerType::AIR;
}

BigValue AutoPlayer::PowerFor(const TowerBase& tower, TowerType kind) const {
    const BigValue power = PowerOf(tower);
    return CanHit(tower, kind) ? power : BigValue();
}

// The kind of the wave the top bar shows next; a boss is a plain creep.
TowerType AutoPlayer::NextWaveKind() const {
    const StageScript& stage = *game->stageActive;
    const LevelManagerScript* level = game->levelManager.get();
    if (level == nullptr || stage.IsBossWave()) {
        return TowerType::NONE;
    }
    return level->GetWaveResistance(stage).resistance;
}

bool AutoPlayer::AntiAirStage() const {
    const CardController* cards = game->cardController.get();
    return cards != nullptr && cards->HasActiveCard(TowerType::AIR) && StageSends(TowerType::AIR);
}

// Whether one of the waves sends creeps of that resistance.
static bool Sends(const std::vector<Wave>& waves, TowerType kind) {
    return std::any_of(waves.begin(), waves.end(),
                       [kind](const Wave& wave) { return wave.resistance == kind; });
}

bool AutoPlayer::StageSends(TowerType kind) const {
    const auto bit = static_cast<std::uint32_t>(kind);
    // Nothing changes the stage while a decision is made (the count is odd only then): its creep kinds are
    // listed once per decision.
    if ((decision_ & 1U) == 0 || bit >= 32) {
        return Sends(game->stageActive->EnemyTypes(), kind);
    }
    if (sentKinds_.decision != decision_) {
        std::uint32_t kinds = 0;
        for (const Wave& wave : game->stageActive->EnemyTypes()) {
            const auto resistance = static_cast<std::uint32_t>(wave.resistance);
            kinds |= resistance < 32 ? 1U << resistance : 0U;
        }
        sentKinds_ = {decision_, kinds};
    }
    return (sentKinds_.kinds & (1U << bit)) != 0;
}

void AutoPlayer::ReportUnreadable(const std::vector<engine::Ref<TowerLocationScript>>& spots) const {
    for (const engine::Ref<TowerLocationScript>& spot : spots) {
        const TowerBase* tower = TowerOn(spot);
        if (tower != nullptr && !tower->card() && IsFree(*tower)) {
            PowerOf(*tower);
        }
    }
}

BigValue AutoPlayer::KindPower(const std::vector<engine::Ref<TowerLocationScript>>& spots,
                               TowerType kind) const {
    const auto addUp = [this, &spots, kind] {
        BigValue sum;
        for (const engine::Ref<TowerLocationScript>& spot : spots) {
            const TowerBase* same = TowerOn(spot);
            if (same != nullptr && same->Type() == kind) {
                sum = sum + PowerOf(*same);
            }
        }
        return sum;
    };
    // A kind's sum is the same for each of its towers within a decision, so it is added up once, in spot
    // order as before; a sum with a strength read afresh (a tower without its card, a division that may warn)
    // is added up again, so that each read still reports. A new decision forgets the sums.
    const bool deciding = (decision_ & 1U) != 0;
    if (deciding) {
        for (const KindSum& known : kindSums_) {
            if (known.spots == &spots && known.kind == kind && known.decision == decision_) {
#ifndef NDEBUG
                // Every strength in it is kept for the decision: adding up again reads nothing new.
                const BigValue again = addUp();
                if (std::bit_cast<std::uint64_t>(again.CoreValue()) !=
                        std::bit_cast<std::uint64_t>(known.sum.CoreValue()) ||
                    again.CoreExponent() != known.sum.CoreExponent()) {
                    std::abort();
                }
#endif
                return known.sum;
            }
        }
    }
    const unsigned freshReads = freshPowerReads_;
    const BigValue sum = addUp();
    if (deciding && freshReads == freshPowerReads_) {
        std::erase_if(kindSums_, [this](const KindSum& known) { return known.decision != decision_; });
        kindSums_.push_back({&spots, kind, decision_, sum});
    }
    return sum;
}

BigValue AutoPlayer::BoardPower() const {
    BigValue power;
    for (const engine::Ref<TowerLocationScript>& spot : game->stageActive->spots->unlockedSpotsTowers) {
        if (const TowerBase* tower = TowerOn(spot)) {
            power = power + PowerOf(*tower);
        }
    }
    return power;
}

AutoPlayer::Move AutoPlayer::Decide() const {
    const unsigned decision = ++decision_;
    Move move = DecideNow();
    // Towers come and go: only those this decision read stay, so the list stays short and in the order
    // the searches read it.
    std::erase_if(powers_, [decision](const Power& power) { return power.decision != decision; });
    ++decision_;
    return move;
}

AutoPlayer::Move AutoPlayer::DecideNow() const {
    if (worldMap) {
        return PlayMap();
    }
    // A blocked touch would be lost: wait as a player waits for the screen to answer.
    if (!game || !game->IsRunning() || !game->stageActive || !game->stageActive->spots ||
        game->interactionBlocker.Blocked()) {
        return {};
    }
    // Spending comes before the boss call, so that the boss meets every tower the money buys.
    return FirstMove<&AutoPlayer::AbortAdWait, &AutoPlayer::CardErrand, &AutoPlayer::AnswerPage,
                     &AutoPlayer::OpenWorldMap, &AutoPlayer::TapBag, &AutoPlayer::UseBoost,
                     &AutoPlayer::FollowTutorial, &AutoPlayer::MergeTowers, &AutoPlayer::PlaceTower,
                     &AutoPlayer::UpgradeBoard, &AutoPlayer::BuyTower, &AutoPlayer::CallBoss,
                     &AutoPlayer::BankTower, &AutoPlayer::SellTower>();
}

// The choices as template arguments: each is a direct call rather than one through a pointer.
template <AutoPlayer::Move (AutoPlayer::*Choice)() const, AutoPlayer::Move (AutoPlayer::*... Rest)() const>
AutoPlayer::Move AutoPlayer::FirstMove() const {
    Move move = (this->*Choice)();
    if constexpr (sizeof...(Rest) > 0) {
        if (move.kind == Move::Kind::None) {
            return FirstMove<Rest...>();
        }
    }
    return move;
}

// The named control of the page when it can be worked; null otherwise.
static const engine::GameObject* Control(const InfoPopup& page, const std::string& name) {
    for (const engine::Selectable* control :
         page.gameObject().GetComponentsInChildren<engine::Selectable>()) {
        if (control->Name() == name) {
            return control->IsInteractable() ? &control->gameObject() : nullptr;
        }
    }
    return nullptr;
}

const engine::GameObject* AutoPlayer::PromptAnswer(const InfoPopup& page) const {
    if (dynamic_cast<const UIRateUs*>(&page) != nullptr) {
        return Control(page, "Later");
    }
    if (dynamic_cast<const RequestPermissionScript*>(&page) != nullptr) {
        return Control(page, "No");
    }
    // The board takes its milestones first: the milestone hint holds it open until a box is tapped.
    if (const auto* board = dynamic_cast<const UI_Leaderboard*>(&page)) {
        for (const engine::Ref<UI_MilestoneBox>& box : board->milestones) {
            if (box && box->IsClaimable()) {
                return &box->gameObject();
            }
        }
        return Control(page, "Close");
    }
    if (dynamic_cast<const GDPRScreen*>(&page) != nullptr) {
        if (!acceptOffers) {
            return Control(page, "Close");
        }
        // The accept button waits for the consent switch.
        const engine::GameObject* accept = Control(page, "Accept");
        return accept != nullptr ? accept : Control(page, "Consent");
    }
    return nullptr;
}

// Whether `target` lies on the page.
static bool IsOn(const engine::Transform& target, const InfoPopup& page) {
    for (const engine::Transform* t = &target; t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &page.gameObject()) {
            return true;
        }
    }
    return false;
}

static bool Shows(const engine::Component* part) {
    return part != nullptr && part->gameObject().activeInHierarchy();
}

// A button a player can press: shown and interactable.
static bool Pressable(const engine::Button* button) {
    return Shows(button) && button->IsInteractable();
}

const engine::GameObject* AutoPlayer::TutorialPointer(const InfoPopup& page) const {
    const UI_Tutorial* overlay = game->uiController ? game->uiController->tutorial.get() : nullptr;
    const TutorialHandPress* hand = overlay != nullptr ? overlay->pressingHand.get() : nullptr;
    // A hand on its way out has let go of its target.
    if (Shows(hand) && hand->target && IsOn(*hand->target, page)) {
        return &hand->target->gameObject();
    }
    const auto* collection = dynamic_cast<const CollectionUIController*>(&page);
    if (collection == nullptr) {
        return nullptr;
    }
    if (Shows(collection->tutorialHand.get()) && collection->tutorialHandTarget) {
        return &collection->tutorialHandTarget->gameObject();
    }
    if (Shows(collection->tutorialHandExit.get()) && collection->topUI &&
        collection->topUI.full().buttonClose) {
        return &collection->topUI.full().buttonClose->gameObject();
    }
    return nullptr;
}

const engine::GameObject* AutoPlayer::SwapAnswer(const InfoPopup& page) const {
    const auto* swap = dynamic_cast<const SwitchCardUI*>(&page);
    if (swap == nullptr || Shows(swap->closeButton.get())) {
        return nullptr;
    }
    // The lowest card makes way; the first of equal ones.
    const CardUIScript* chosen = nullptr;
    for (const engine::Ref<CardUIScript>& slot : swap->cards) {
        if (Shows(slot.get()) && slot->card &&
            (chosen == nullptr || slot->card->Level() < chosen->card->Level())) {
            chosen = slot.get();
        }
    }
    return chosen != nullptr ? &chosen->gameObject() : nullptr;
}

AutoPlayer::Move AutoPlayer::AbortAdWait() const {
    const IAdController* ads = game->AdController();
    const engine::Button* abort = ads != nullptr && ads->IsWaitingForAd() && ads->waitForAd
                                      ? ads->waitForAd->abortButton.get()
                                      : nullptr;
    if (abort == nullptr || !abort->gameObject().activeInHierarchy() || !abort->IsInteractable()) {
        return {};
    }
    Move move;
    move.kind = Move::Kind::Answer;
    move.what = "abort the wait for a video";
    move.button = &abort->gameObject();
    return move;
}

// The top page's button that fits the policy; without one the back key answers (declines or closes).
AutoPlayer::Move AutoPlayer::AnswerPage() const {
    const InfoScript* info = game->infoBox.get();
    const InfoPopup* page = info != nullptr ? info->infoStack.get() : nullptr;
    if (page == nullptr) {
        return {};
    }
    Move move;
    move.kind = Move::Kind::Answer;
    move.what = std::string(acceptOffers ? "accept " : "decline ") + page->Name();
    // The prompts have answers of their own: rate-us later, no permission, consent only when accepting.
    if (const engine::GameObject* answer = PromptAnswer(*page)) {
        move.button = answer;
        return move;
    }
    // A tutorial step holds the page open until the player does what it shows.
    for (const engine::GameObject* answer : {TutorialPointer(*page), SwapAnswer(*page)}) {
        if (answer != nullptr) {
            move.button = answer;
            move.what = "tutorial: tap " + answer->Name() + " on " + page->Name();
            return move;
        }
    }
    const std::vector<engine::Button*> buttons = page->gameObject().GetComponentsInChildren<engine::Button>();
    // Whether each button may be pressed, and its name in lower case: worked out at its first look and kept
    // for the finds after it (nothing changes while the player decides).
    struct Look {
        bool looked = false;
        bool pressable = false;
        std::string lower;
    };
    std::vector<Look> looks(buttons.size());
    const auto find = [&buttons, &looks](const auto& words) -> const engine::GameObject* {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const engine::Button* button = buttons[i];
            Look& look = looks[i];
            if (!look.looked) {
                look.looked = true;
                // A store pack costs real money: never pressed, whatever its name.
                look.pressable =
                    button->IsInteractable() && button->gameObject().GetComponent<IAP_Pack>() == nullptr;
                if (look.pressable) {
                    look.lower = Lower(button->Name());
                }
            }
            if (look.pressable && NameHasAny(look.lower, words)) {
                return &button->gameObject();
            }
        }
        return nullptr;
    };
    // Accepting prefers the offer (a video that doubles a reward), declining takes what is given first.
    move.button = acceptOffers ? find(AcceptWords) : find(TakeWords);
    if (move.button == nullptr) {
        move.button = acceptOffers ? find(TakeWords) : find(DeclineWords);
    }
    // A page that stays on top after its button was pressed a few times is left with the back key, or with
    // its closing button while the tutorial holds the key back (a queued tutorial page waits behind it).
    if (repeatedAnswers_ >= 3 && lastMove_.what == move.what) {
        const TutorialController* tutorial = game->tutorialController.get();
        move.button = tutorial != nullptr && tutorial->BlockUIBackButton() ? find(DeclineWords) : nullptr;
    }
    return move;
}

// A box the shop did not sell (the gems stayed) is not tried again for a while, unless the gems changed.
bool AutoPlayer::ShopRefused() const {
    const PremiumCurrencyController* premium = game->premium.get();
    const MediumCurrencyController* medium = game->mediumCurrency.get();
    return lastShopBuy_ && premium != nullptr && premium->Balance() == lastShopBuy_->gems &&
           (medium == nullptr || medium->MediumCurrency() == lastShopBuy_->medium) &&
           engine::Time::time() - lastShopBuy_->time < errandRetrySeconds;
}

bool AutoPlayer::GivenUp(CardID card) const {
    return std::any_of(givenUp_.begin(), givenUp_.end(), [this, card](const auto& entry) {
        return entry.first == card && engine::Time::time() - entry.second < errandRetrySeconds;
    });
}

const AutoPlayer::CardKind& AutoPlayer::KindAt(std::size_t place, CardID id) const {
    if (place >= cardKinds_.size()) {
        cardKinds_.resize(place + 1);
    }
    CardKind& kind = cardKinds_[place];
    const TowerType type = CardController::GetTowerType(id);
    kind = {id, type, type != TowerType::NONE ? CardController::GetCardRarity(id) : CardRarity::Common};
    return kind;
}

CardID AutoPlayer::WantedCard(bool& upgrade) const {
    CardController* cards = game->cardController.get();
    if (cards == nullptr) {
        return CardID::INVALID;
    }
    // The searches below only read: the owned tower cards with their kinds (in the collection's order), the
    // stage's creep kinds and the filled slots are each worked out once for all of them.
    // A tower card of no family matches no kind and has no state, so it could never be chosen: it is left
    // out.
    ownedTowerCards_.clear();
    std::size_t place = 0;
    for (auto& [id, data] : cards->collection) {
        const bool known = place < cardKinds_.size() && cardKinds_[place].id == id;
        const CardKind& kind = known ? cardKinds_[place] : KindAt(place, id);
        ++place;
        if (kind.type != TowerType::NONE) {
            ownedTowerCards_.push_back({id, kind.type, kind.rarity, &data});
        }
    }
    // A family the creeps call for, owned but not equipped.
    upgrade = false;
    for (const TowerType kind : {TowerType::AIR, TowerType::AB}) {
        if (!StageSends(kind) || cards->HasActiveCard(kind)) {
            continue;
        }
        for (const OwnedTowerCard& card : ownedTowerCards_) {
            if (card.type == kind && !GivenUp(card.id)) {
                return card.id;
            }
        }
    }
    // An owned card of an equipped family that shoots harder than the equipped one (a rarer one, most
    // often) takes its place: tapping it in the collection opens the comparison with the equipped card.
    const auto perSecond = [](const TowerCardState& card) {
        return static_cast<double>(card.Damage()) / std::max(static_cast<double>(card.Speed()), 0.1);
    };
    // The filled slots in order, as filledSlots() lists them, read in place.
    const auto& slots = cards->activeSlots;
    TowerCardState owned;
    for (const CardController::TowerCardStatePtr& slot : slots) {
        if (!slot) {
            continue;
        }
        const CardID equipped = slot->CardIDeither();
        CardID best = CardID::INVALID;
        double bestPower = perSecond(*slot);
        for (const OwnedTowerCard& card : ownedTowerCards_) {
            if (card.id == equipped || card.type != slot->towerType || GivenUp(card.id)) {
                continue;
            }
            if (!cards->GetAvailableTowerCardState(card.id, *card.data, card.type, card.rarity, owned)) {
                continue;
            }
            if (const double power = perSecond(owned); power > bestPower) {
                best = card.id;
                bestPower = power;
            }
        }
        if (best != CardID::INVALID) {
            return best;
        }
    }
    // The roulette card, the stash card, then the equipped ones. The first two are no tower cards: their
    // states are the ones GetCardState would make, looked at without keeping them.
    upgrade = true;
    // CanLevelUp asks for the copies and the medium currency on one look-up of the level's row.
    const auto upgradable = [this](const CardState& card) {
        return !card.IsMaxLevel() && card.CanLevelUp(0) && !GivenUp(card.CardIDeither());
    };
    for (const CardID id : {CardID::C_Roulette, CardID::C_Stash}) {
        if (cards->HasCard(id)) {
            if (const CardState card = cards->GetOtherCardState(id); upgradable(card)) {
                return card.CardIDeither();
            }
        }
    }
    for (const CardController::TowerCardStatePtr& slot : slots) {
        if (slot && upgradable(*slot)) {
            return slot->CardIDeither();
        }
    }
    return CardID::INVALID;
}

// Gem boxes from the dearest down; the shop page's options when it is open.
bool AutoPlayer::BoxToBuy(const InfoPopup* shopPage, int& boxIndex, const engine::GameObject*& button) const {
    button = nullptr;
    const PremiumCurrencyController* premium = game->premium.get();
    if (premium == nullptr) {
        return false;
    }
    const auto* shop = dynamic_cast<const UI_Shop*>(shopPage);
    const LootboxShopSection* section = shop != nullptr ? shop->shopSectionLootbox.get() : nullptr;
    const std::array<std::pair<LootBoxType, const LootboxShopOption*>, 3> boxes = {{
        {LootBoxType::Master, section != nullptr ? section->lootboxMaster.get() : nullptr},
        {LootBoxType::Intermediate, section != nullptr ? section->lootboxIntermediate.get() : nullptr},
        {LootBoxType::Beginner, section != nullptr ? section->lootboxBeginner.get() : nullptr},
    }};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const LootboxCost* cost = game->GameSettings().GetLootboxCost(boxes[i].first);
        if (cost == nullptr || cost->cost <= BigValue() || premium->Balance() < cost->cost) {
            continue;
        }
        boxIndex = static_cast<int>(i);
        const LootboxShopOption* option = boxes[i].second;
        const engine::Button* buy = option != nullptr ? option->buyButton.get() : nullptr;
        if (Pressable(buy)) {
            button = &buy->gameObject();
        }
        return true;
    }
    return false;
}

// A daily deal not bought yet that the medium currency pays for, of a card the player works on: an
// equipped card, the roulette or the stash card, or a tower card it does not own yet.
bool AutoPlayer::DealToBuy(const InfoPopup* shopPage, int& dealIndex,
                           const engine::GameObject*& button) const {
    button = nullptr;
    const PremiumCurrencyController* premium = game->premium.get();
    const MediumCurrencyController* medium = game->mediumCurrency.get();
    CardController* cards = game->cardController.get();
    if (premium == nullptr || medium == nullptr || cards == nullptr) {
        return false;
    }
    const auto* shop = dynamic_cast<const UI_Shop*>(shopPage);
    const DailyDealShopSection* section = shop != nullptr ? shop->shopSectionDailyDeal.get() : nullptr;
    for (int i = 0; i < 3; ++i) {
        const PremiumCurrencyController::DailyDealInfo* deal = premium->GetDailyDeal(i);
        if (deal == nullptr || !deal->card || deal->purchased || deal->price <= 0 ||
            medium->MediumCurrency() < BigValue(static_cast<double>(deal->price))) {
            continue;
        }
        const CardID id = deal->card->dropResult.id;
        const auto& slots = cards->activeSlots;
        const bool equipped =
            std::any_of(slots.begin(), slots.end(), [id](const CardController::TowerCardStatePtr& slot) {
                return slot && slot->CardIDeither() == id;
            });
        if (!equipped && id != CardID::C_Roulette && id != CardID::C_Stash &&
            !(CardController::IsTowerCard(id) && !cards->HasCard(id))) {
            continue;
        }
        dealIndex = i;
        const DailyDealCardUI* view =
            section != nullptr && static_cast<std::size_t>(i) < section->cards.size()
                ? section->cards[static_cast<std::size_t>(i)].get()
                : nullptr;
        const engine::Button* buy = view != nullptr && view->buyButton
                                        ? view->buyButton->GetComponentInChildren<engine::Button>()
                                        : nullptr;
        if (Pressable(buy)) {
            button = &buy->gameObject();
        }
        return true;
    }
    return false;
}

const engine::GameObject* AutoPlayer::SlotToReplace(const InfoPopup& page) const {
    const auto* swap = dynamic_cast<const SwitchCardUI*>(&page);
    if (swap == nullptr) {
        return nullptr;
    }
    const auto worth = [this](const CardState& card) {
        const TowerType kind = CardController::GetTowerType(card.CardIDeither());
        // Kinds the creeps call for stay; STC is the family every stage starts with.
        const int keep = StageSends(kind) && (kind == TowerType::AIR || kind == TowerType::AB) ? 2
                         : kind == TowerType::STC                                              ? 1
                                                                                               : 0;
        return keep * 1000 + card.Level();
    };
    const CardUIScript* chosen = nullptr;
    for (const engine::Ref<CardUIScript>& slot : swap->cards) {
        if (Shows(slot.get()) && slot->card &&
            (chosen == nullptr || worth(*slot->card) < worth(*chosen->card))) {
            chosen = slot.get();
        }
    }
    return chosen != nullptr ? &chosen->gameObject() : nullptr;
}

AutoPlayer::Move AutoPlayer::CardErrand() const {
    const InfoScript* info = game->infoBox.get();
    const InfoPopup* page = info != nullptr ? info->infoStack.get() : nullptr;
    const TutorialController* tutorial = game->tutorialController.get();
    if (tutorial != nullptr && tutorial->IsTutorial()) {
        return {};
    }
    Move move;
    move.kind = Move::Kind::Answer;
    if (errand_.card == CardID::INVALID && !errand_.shop) {
        // Errands start between pages, from the bottom bar's collection button.
        const InGameMenu* menu = game->Menu();
        const BottomGUIController* bottom = menu != nullptr ? menu->bottomGUI.get() : nullptr;
        const engine::Transform* button = bottom != nullptr ? bottom->tutorialCollection.get() : nullptr;
        bool upgrade = false;
        const CardID wanted = page == nullptr && button != nullptr && button->gameObject().activeInHierarchy()
                                  ? WantedCard(upgrade)
                                  : CardID::INVALID;
        if (wanted == CardID::INVALID) {
            // Gems earned go on boxes, through the bottom bar's shop button.
            const engine::Transform* shopButton = bottom != nullptr ? bottom->tutorialShop.get() : nullptr;
            int box = 0;
            const engine::GameObject* unused = nullptr;
            if (page != nullptr || shopButton == nullptr || !shopButton->gameObject().activeInHierarchy() ||
                GivenUp(CardID::INVALID) || ShopRefused()) {
                return {};
            }
            const bool boxWanted = BoxToBuy(nullptr, box, unused);
            if (!boxWanted && !DealToBuy(nullptr, box, unused)) {
                return {};
            }
            move.button = &shopButton->gameObject();
            move.errandShop = true;
            move.what =
                boxWanted ? "open the shop to buy a box with gems" : "open the shop to buy a daily deal";
            return move;
        }
        move.button = &button->gameObject();
        move.errandCard = wanted;
        move.errandUpgrade = upgrade;
        move.what = std::string("open the collection to ") + (upgrade ? "upgrade " : "equip ") +
                    std::to_string(static_cast<int>(wanted));
        return move;
    }
    if (page == nullptr) {
        return {};
    }
    if (errand_.shop) {
        int box = 0;
        if (BoxToBuy(page, box, move.button)) {
            move.what = "shop: buy box " + std::to_string(box);
        } else if (DealToBuy(page, box, move.button)) {
            move.what = "shop: buy daily deal " + std::to_string(box);
        }
        move.errandDone = move.button != nullptr;
        return move.button != nullptr ? move : Move{};
    }
    if (const auto* collection = dynamic_cast<const CollectionUIController*>(page)) {
        if (!collection->cardController) {
            return {};
        }
        for (const engine::Ref<CardUIScript>& view : collection->cardController->ActiveCards()) {
            if (view && view->card && view->card->CardIDeither() == errand_.card && Shows(view.get())) {
                move.button = view->button ? &view->button->gameObject() : &view->gameObject();
                move.what = "collection: tap " + std::to_string(static_cast<int>(errand_.card));
                return ScrollToCard(*collection, *move.button, move);
                return move;
            }
        }
        return {};
    }
    if (!errand_.upgrade) {
        // The card's page offers it for a slot; the switch page then takes it.
        for (const UI_CardDetails* details : page->gameObject().GetComponentsInChildren<UI_CardDetails>()) {
            const engine::Button* select = details->selectButton.get();
            if (details->cardState && details->cardState->CardIDeither() == errand_.card &&
                Pressable(select)) {
                move.button = &select->gameObject();
                // Beside the equipped card of its family the choice is made at once; a card of a new
                // family still needs the switch page's slot.
                move.errandDone = dynamic_cast<const CardComparisonUIController*>(page) != nullptr;
                move.what = "select " + std::to_string(static_cast<int>(errand_.card));
                return move;
            }
        }
        move.button = SlotToReplace(*page);
        move.errandDone = move.button != nullptr;
        move.what = "switch page: swap in " + std::to_string(static_cast<int>(errand_.card));
        return move.button != nullptr ? move : Move{};
    }
    // The card goes up as many levels as its copies and the medium currency pay for, in one visit.
    for (const UI_CardDetails* details : page->gameObject().GetComponentsInChildren<UI_CardDetails>()) {
        const engine::Button* upgrade = details->upgradeButton.get();
        const CardState* card = details->cardState.get();
        if (card == nullptr || card->CardIDeither() != errand_.card) {
            continue;
        }
        const bool affordable =
            !card->IsMaxLevel() && card->GetHasEnoughDuplicates(0) && card->CanAffordLevelUp();
        if (affordable && upgrade != nullptr && upgrade->gameObject().activeInHierarchy() &&
            upgrade->IsInteractable()) {
            move.button = &upgrade->gameObject();
            move.what = "upgrade " + std::to_string(static_cast<int>(errand_.card));
            return move;
        }
        if (!affordable) {
            // Done: the page closes (its button or the back key) and the errand with it.
            move.button = nullptr;
            move.errandDone = true;
            move.what = "done upgrading " + std::to_string(static_cast<int>(errand_.card));
            return move;
        }
    }
    return {};
}

// A card off the screen is brought into view first by dragging the cards, half a screen at most at a time.
AutoPlayer::Move AutoPlayer::ScrollToCard(const CollectionUIController& collection,
                                          const engine::GameObject& card, Move tap) const {
    engine::Vector2 at;
    engine::Vector2 centre;
    const float height = static_cast<float>(engine::Screen::height());
    if (!engine::EventSystem::ScreenPointOf(card, at) || !collection.scrollRect ||
        !engine::EventSystem::ScreenPointOf(collection.scrollRect->gameObject(), centre) ||
        (at.y > 0.15f * height && at.y < 0.85f * height)) {
        return tap;
    }
    const float step = std::clamp(centre.y - at.y, -0.5f * height, 0.5f * height);
    Move move;
    move.kind = Move::Kind::Drag;
    move.onScreen = true;
    move.fromPoint = centre;
    move.toPoint = {centre.x, centre.y + step};
    move.what = "collection: scroll towards " + std::to_string(static_cast<int>(errand_.card));
    return move;
}

void AutoPlayer::CheckErrand() {
    if ((errand_.card != CardID::INVALID || errand_.shop) &&
        engine::Time::time() - errand_.since > errandSeconds) {
        givenUp_.emplace_back(errand_.card, engine::Time::time());
        errand_ = {};
    }
}

// Accepting offers: a bag out on the field is tapped (a press and release on it) while a video can pay it.
AutoPlayer::Move AutoPlayer::TapBag() const {
    const LevelManagerScript* level = game->levelManager.get();
    const BonusPickupController* bags = level != nullptr ? level->bonusPickupController.get() : nullptr;
    const IAdController* ads = game->AdController();
    if (!acceptOffers || bags == nullptr || ads == nullptr || !game->HasInternet() ||
        !ads->IsIncentivizedAvailable()) {
        return {};
    }
    for (const engine::Ref<BonusPickup>& bag : bags->spawnedBags) {
        if (!bag || !bag->Shown() ||
            (&bag->transform() == tappedBag_ && engine::Time::time() - tappedBagTime_ < 30.0)) {
            continue;
        }
        return DragMove(&bag->transform(), &bag->transform(), "tap the bag " + bag->gameObject().Name());
    }
    return {};
}

AutoPlayer::Move AutoPlayer::UseBoost() const {
    const BonusUIController* bar = game->BonusDisplay();
    if (!acceptOffers || bar == nullptr || game->GameOnHold()) {
        return {};
    }
    // A boost's button is whichever of its three states shows; a tap on one holds off all three a while.
    using States = std::array<const engine::Ref<BonusButtonScript>*, 3>;
    for (const States& states :
         {States{&bar->bonusMoney, &bar->bonusMoneyInactive, &bar->bonusMoneyExtend},
          States{&bar->bonusTowerSpeed, &bar->bonusTowerSpeedInactive, &bar->bonusTowerSpeedExtend}}) {
        const bool tappedLately =
            engine::Time::time() - tappedBoostTime_ < 30.0 &&
            std::any_of(states.begin(), states.end(), [this](const engine::Ref<BonusButtonScript>* state) {
                return *state && &(*state)->gameObject() == tappedBoost_;
            });
        const engine::Ref<BonusButtonScript>* shown = nullptr;
        for (const engine::Ref<BonusButtonScript>* state : states) {
            shown = shown == nullptr && *state && (*state)->gameObject().activeInHierarchy() ? state : shown;
        }
        if (tappedLately || shown == nullptr) {
            continue;
        }
        const engine::Ref<BonusButtonScript>& boost = *shown;
        const engine::Button* button = boost->GetComponent<engine::Button>();
        if (!Pressable(button) || !boost->IsVisible()) {
            continue;
        }
        Move move;
        move.kind = Move::Kind::Answer;
        move.button = &boost->gameObject();
        move.what = "start the boost " + boost->gameObject().Name();
        move.boost = true;
        return move;
    }
    return {};
}

AutoPlayer::Move AutoPlayer::FollowBottomBarPointer() const {
    const InGameMenu* menu = game->Menu();
    const BottomGUIController* bottom = menu != nullptr ? menu->bottomGUI.get() : nullptr;
    if (bottom == nullptr || !Shows(bottom->tutorialHand.get()) || !bottom->tutorialTarget ||
        !bottom->tutorialTarget->gameObject().activeInHierarchy()) {
        return {};
    }
    Move move;
    move.kind = Move::Kind::Answer;
    move.button = &bottom->tutorialTarget->gameObject();
    move.what = "tutorial: tap " + move.button->Name();
    return move;
}

// The bottom bar's hand shows a button, the stage's hand a move, the hint the buy button.
AutoPlayer::Move AutoPlayer::FollowTutorial() const {
    if (Move move = FollowBottomBarPointer(); move.kind != Move::Kind::None) {
        return move;
    }
    const StageScript& stage = *game->stageActive;
    const TutorialController* tutorial = game->tutorialController.get();
    const engine::Transform* start = tutorial != nullptr ? tutorial->StageHandStart() : nullptr;
    const engine::Transform* end = tutorial != nullptr ? tutorial->StageHandEnd() : nullptr;
    if (start != nullptr && end != nullptr) {
        return DragMove(start, end, "tutorial: drag as the hand shows");
    }
    const FirstStageScript* first = FirstStage(stage);
    if (first != nullptr && first->tutorialBuy && first->tutorialBuy->activeInHierarchy()) {
        Move move = BuyTower();
        move.what = "tutorial: " + move.what;
        return move;
    }
    return {};
}

const FirstStageScript* AutoPlayer::FirstStage(const StageScript& stage) const {
    // A live object keeps its type, so the cast is worked out once per stage.
    if (castStage_.get() != &stage) {
        castStage_ = engine::Ref<const StageScript>(&stage);
        castFirst_ = dynamic_cast<const FirstStageScript*>(&stage);
    }
    return castFirst_;
}

// After a lost boss the stage repeats the wave before it; calling the boss again with about the same board
// would only lose again, so the player farms that wave for money until its board shoots bossPowerGain times
// as hard as at the last call, or until bossRetrySeconds have passed (each lost boss lowers the next one's
// health where the stage adjusts it, and a board that cannot grow has nothing to wait for).
bool AutoPlayer::Stronger(const BigValue& now, const BigValue& then) const {
    return now > then && now >= then * BigValue(static_cast<double>(bossPowerGain));
}

AutoPlayer::Move AutoPlayer::CallBoss() const {
    const StageScript& stage = *game->stageActive;
    const TopUI* top = game->TopBar();
    if (!stage.RepeatCurrentWave() || top == nullptr || !top->fightBossButtonTransform ||
        !top->fightBossButtonTransform->gameObject().activeInHierarchy()) {
        return {};
    }
    // The boss-retry hint holds the waves, so waiting would gain the board nothing.
    const TutorialController* tutorial = game->tutorialController.get();
    const bool hinted = tutorial != nullptr && tutorial->CurrentTutorial() == TutorialStage::BOSS_RETRY;
    if (!hinted && lastBossCall_ && lastBossCall_->invasion == stage.Invasion() &&
        engine::Time::time() - lastBossCall_->time < bossRetrySeconds &&
        !Stronger(BoardPower(), lastBossCall_->power)) {
        return {};
    }
    Move move;
    move.kind = Move::Kind::FightBoss;
    move.button = &top->fightBossButtonTransform->gameObject();
    move.what = "call the boss";
    return move;
}

// Two towers of one kind and level: the later one (stash towers come first) goes onto the earlier.
AutoPlayer::Move AutoPlayer::MergeTowers() const {
    const TowerSpotController* board = game->stageActive->spots.get();
    if (board == nullptr) {
        return {};
    }
    const auto& spots = board->unlockedSpotsAll;
    // Each spot's free tower read once, instead of once per pair.
    freeTowers_.clear();
    // A bit per kind and level seen: while no two free towers set the same bit, no two are equal, and the
    // pair search below would find nothing.
    std::uint64_t seen = 0;
    bool maybePair = false;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const TowerBase* tower = TowerOn(spots[i]);
        if (tower != nullptr && IsFree(*tower)) {
            const FreeTower& free =
                freeTowers_.emplace_back(FreeTower{i, tower, tower->Type(), tower->data.level});
            const std::uint64_t bit = std::uint64_t{1} << ((static_cast<unsigned>(free.type) * 13U +
                                                            static_cast<unsigned>(free.level)) &
                                                           63U);
            maybePair = maybePair || (seen & bit) != 0;
            seen |= bit;
        }
    }
    if (!maybePair) {
        return {};
    }
    for (auto first = freeTowers_.begin(); first != freeTowers_.end(); ++first) {
        for (auto second = first + 1; second != freeTowers_.end(); ++second) {
            if (second->type == first->type && second->level == first->level &&
                !UnderInterface((!spots[first->spot]->isStash ? second->tower : first->tower)->transform())) {
                Move move;
                move.kind = Move::Kind::Drag;
                // Board towers stay where they shoot; a stash tower moves onto them.
                const bool firstOnBoard = !spots[first->spot]->isStash;
                move.from = firstOnBoard ? &second->tower->transform() : &first->tower->transform();
                move.to = firstOnBoard ? &spots[first->spot]->transform() : &spots[second->spot]->transform();
                move.what = "merge two level " + std::to_string(first->tower->data.level) + " towers";
                return move;
            }
        }
    }
    return {};
}

// A finger on a tower under a bar or a page touches the bar: such a tower cannot be picked up.
bool AutoPlayer::UnderInterface(const engine::Transform& transform) const {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events != nullptr && events->ObjectUnder(ScreenPoint(transform)) != nullptr;
}

// A spot that a drop did not fill (another spot's reach covers it) is left alone for a while.
bool AutoPlayer::Refused(const TowerLocationScript& spot) const {
    return std::any_of(refusedSpots_.begin(), refusedSpots_.end(), [this, &spot](const RefusedSpot& refused) {
        return refused.spot == &spot && engine::Time::time() - refused.time < refusedSpotSeconds;
    });
}

void AutoPlayer::CheckPlacement() {
    const TowerLocationScript* spot = placingOn_.get();
    placingOn_ = {};
    if (spot == nullptr || spot->CurrentTower) {
        return;
    }
    std::erase_if(refusedSpots_, [this](const RefusedSpot& refused) {
        return engine::Time::time() - refused.time >= refusedSpotSeconds;
    });
    refusedSpots_.push_back({spot, engine::Time::time()});
}

AutoPlayer::Move AutoPlayer::PlaceTower() const {
    const TowerSpotController* board = game->stageActive->spots.get();
    if (board == nullptr) {
        return {};
    }
    const TowerLocationScript* freeSpot = nullptr;
    for (const engine::Ref<TowerLocationScript>& spot : board->unlockedSpotsTowers) {
        const TowerLocationScript* location = spot.get();
        if (location != nullptr && !location->CurrentTower && !Refused(*location)) {
            freeSpot = location;
            break;
        }
    }
    if (freeSpot == nullptr) {
        return {};
    }
    // The highest stash tower first: it carries the most bought towers.
    const TowerBase* chosen = nullptr;
    for (const engine::Ref<TowerLocationScript>& spot : board->unlockedSpotsStash) {
        const TowerBase* tower = TowerOn(spot);
        if (tower != nullptr && IsFree(*tower) &&
            (chosen == nullptr || tower->data.level > chosen->data.level)) {
            chosen = tower;
        }
    }
    if (chosen == nullptr) {
        return {};
    }
    Move move;
    move.kind = Move::Kind::Drag;
    move.from = &chosen->transform();
    move.to = &freeSpot->transform();
    move.what = "place a tower on " + freeSpot->Name();
    move.spot = freeSpot;
    return move;
}

// A full stash and board with nothing to merge: a stash tower above the bought level can only grow on the
// board, beside the higher towers of its kind (a small stash has no room to make its partner). The board's
// main kind grows that way, one level after the other as each new pair merges up its towers; a board tower
// of another kind makes way (into the trash), and the stash tower takes its spot.
AutoPlayer::Move AutoPlayer::BankTower() const {
    const StageScript& stage = *game->stageActive;
    const TowerSpotController& board = *stage.spots;
    const TrashScript* trash = board.spotTrash.get();
    if (trash == nullptr || !StashFull(board) || !game->TrashAcceptsDrop()) {
        return {};
    }
    const auto boardHas = [&board](TowerType kind, const auto& levelTest) {
        return std::any_of(board.unlockedSpotsTowers.begin(), board.unlockedSpotsTowers.end(),
                           [&](const engine::Ref<TowerLocationScript>& spot) {
                               const TowerBase* other = TowerOn(spot);
                               return other != nullptr && other->Type() == kind &&
                                      levelTest(other->data.level);
                           });
    };
    // The kind the board has put most into: its chain is the one to grow. Where flying creeps come, the
    // anti-air kind is: it hits every creep, and it is the only kind that hits those.
    TowerType focus = AntiAirStage() ? TowerType::AIR : TowerType::NONE;
    BigValue focusPower;
    for (const engine::Ref<TowerLocationScript>& spot : board.unlockedSpotsTowers) {
        if (focus == TowerType::AIR) {
            break;
        }
        const TowerBase* tower = TowerOn(spot);
        if (tower == nullptr) {
            continue;
        }
        const BigValue sum = KindPower(board.unlockedSpotsTowers, tower->Type());
        if (focus == TowerType::NONE || sum > focusPower) {
            focus = tower->Type();
            focusPower = sum;
        }
    }
    const TowerBase* banked = nullptr;
    for (const engine::Ref<TowerLocationScript>& spot : board.unlockedSpotsStash) {
        const TowerBase* tower = TowerOn(spot);
        if (tower == nullptr || !IsFree(*tower) || tower->Type() != focus ||
            tower->data.level <= stage.RouletteLevel()) {
            continue;
        }
        const int level = tower->data.level;
        if (!boardHas(tower->Type(), [level](int other) { return other == level; }) &&
            boardHas(tower->Type(), [level](int other) { return other > level; }) &&
            (banked == nullptr || level > banked->data.level)) {
            banked = tower;
        }
    }
    if (banked == nullptr) {
        return {};
    }
    // Towers of other kinds make way, the weakest first; the only towers that hit flying creeps stay where
    // the stage sends them.
    const bool flying = StageSends(TowerType::AIR);
    const TowerBase* weakest = nullptr;
    for (const engine::Ref<TowerLocationScript>& spot : board.unlockedSpotsTowers) {
        const TowerBase* tower = TowerOn(spot);
        if (tower != nullptr && IsFree(*tower) && tower->Type() != focus &&
            !(flying && CanHit(*tower, TowerType::AIR)) &&
            (weakest == nullptr || PowerOf(*tower) < PowerOf(*weakest))) {
            weakest = tower;
        }
    }
    if (weakest == nullptr) {
        return {};
    }
    return DragMove(&weakest->transform(), &trash->transform(),
                    "make room on the board for a level " + std::to_string(banked->data.level) +
                        " stash tower");
}

// A full board: the strongest stash tower takes the place of the weakest board tower when it shoots harder
// (the drop swaps them).
AutoPlayer::Move AutoPlayer::UpgradeBoard() const {
    const TowerSpotController& board = *game->stageActive->spots;
    // Without a free stash tower the search finds nothing whatever the wave, so the wave is not worked out.
    const bool freeInStash = std::any_of(board.unlockedSpotsStash.begin(), board.unlockedSpotsStash.end(),
                                         [](const engine::Ref<TowerLocationScript>& spot) {
                                             const TowerBase* tower = TowerOn(spot);
                                             return tower != nullptr && IsFree(*tower);
                                         });
    // Towers that cannot hit the coming wave's creeps count for nothing against it: before a flying wave
    // the anti-air towers go onto the board.
    const TowerType kind = freeInStash ? NextWaveKind() : TowerType::NONE;
    const TowerBase* strongest =
        freeInStash ? Extreme(board.unlockedSpotsStash, false, kind, nullptr) : nullptr;
    if (strongest == nullptr) {
        // Nothing to swap in: the board's strengths would decide nothing, only their reports are due.
        ReportUnreadable(board.unlockedSpotsTowers);
        return {};
    }
    // Against flying creeps only the power counts; otherwise a chain of another kind stays.
    const TowerBase* weakest =
        Extreme(board.unlockedSpotsTowers, true, kind, kind != TowerType::AIR ? strongest : nullptr);
    if (weakest == nullptr || PowerFor(*strongest, kind) <= PowerFor(*weakest, kind)) {
        return {};
    }
    return DragMove(&strongest->transform(), &weakest->transform(),
                    "swap a level " + std::to_string(strongest->data.level) + " stash tower for a level " +
                        std::to_string(weakest->data.level) + " board tower");
}

// A full stash with nothing to merge or place, and money for a new tower: one stash tower goes into the trash
// (for part of its price back), so that a new one may pair up. The first to go is one above the bought level
// with no board tower of its kind and level (with the board full it could only grow from a second such
// tower, and the stash has no room to make one), then one of a kind no board tower has, then the weakest.
AutoPlayer::Move AutoPlayer::SellTower() const {
    const StageScript& stage = *game->stageActive;
    const TowerSpotController& board = *stage.spots;
    const TrashScript* trash = board.spotTrash.get();
    if (trash == nullptr || !StashFull(board) || !game->TrashAcceptsDrop() ||
        !stage.CanAfford(stage.GetRoulettePrice())) {
        return {};
    }
    const auto onBoard = [&board](const TowerBase& tower, bool sameLevel) {
        return std::any_of(board.unlockedSpotsTowers.begin(), board.unlockedSpotsTowers.end(),
                           [&](const engine::Ref<TowerLocationScript>& spot) {
                               const TowerBase* other = TowerOn(spot);
                               return other != nullptr && other->Type() == tower.Type() &&
                                      (!sameLevel || other->data.level == tower.data.level);
                           });
    };
    // Lower goes first; the only towers that hit flying creeps go last where the stage sends them.
    const bool flying = StageSends(TowerType::AIR);
    const auto rank = [&](const TowerBase& tower) {
        if (flying && CanHit(tower, TowerType::AIR)) {
            return 3;
        }
        if (tower.data.level > stage.RouletteLevel() && !onBoard(tower, true)) {
            return 0;
        }
        return onBoard(tower, false) ? 2 : 1;
    };
    // A tower more than two levels above the bought one carries eight bought towers or more: it is kept
    // while the stash has another to spare. When every stash tower is such a one, the lowest goes (the lowest
    // of a kind that cannot hit flying creeps first, where they come), unless the board has a weaker tower it
    // may yet take the place of.
    const int spare = stage.RouletteLevel() + 2;
    const bool allKept =
        std::none_of(board.unlockedSpotsStash.begin(), board.unlockedSpotsStash.end(),
                     [spare](const engine::Ref<TowerLocationScript>& spot) {
                         const TowerBase* tower = TowerOn(spot);
                         return tower != nullptr && IsFree(*tower) && tower->data.level <= spare;
                     });
    const auto keptRank = [&](const TowerBase& tower) {
        return (flying && CanHit(tower, TowerType::AIR) ? 1000 : 0) + tower.data.level;
    };
    const TowerBase* chosen = nullptr;
    int chosenRank = 0;
    BigValue chosenPower;
    for (const engine::Ref<TowerLocationScript>& spot : board.unlockedSpotsStash) {
        const TowerBase* tower = TowerOn(spot);
        if (tower == nullptr || !IsFree(*tower) || (!allKept && tower->data.level > spare)) {
            continue;
        }
        if (allKept) {
            if (chosen == nullptr || keptRank(*tower) < chosenRank) {
                chosen = tower;
                chosenRank = keptRank(*tower);
                chosenPower = PowerOf(*tower);
            }
            continue;
        }
        const int towerRank = rank(*tower);
        const BigValue power = PowerOf(*tower);
        if (chosen == nullptr || towerRank < chosenRank ||
            (towerRank == chosenRank && power <= chosenPower)) {
            chosen = tower;
            chosenRank = towerRank;
            chosenPower = power;
        }
    }
    if (chosen == nullptr) {
        return {};
    }
    // Such a tower waits (as one swapped out for a flying wave does) while the board has a weaker one.
    if (allKept && !flying) {
        // The one the swap would take: a board tower below another of its kind stays.
        const TowerBase* weakest = Extreme(board.unlockedSpotsTowers, true, TowerType::NONE, chosen);
        if (weakest != nullptr && PowerFor(*weakest, TowerType::NONE) < chosenPower) {
            return {};
        }
    }
    return DragMove(&chosen->transform(), &trash->transform(),
                    "throw a level " + std::to_string(chosen->data.level) + " stash tower away");
}

AutoPlayer::Move AutoPlayer::BuyTower() const {
    const StageScript& stage = *game->stageActive;
    const StashUIController* stash = game->levelManager ? game->levelManager->stashUI.get() : nullptr;
    const RouletteButtonScript* button = stash != nullptr ? stash->buttonRoulette.get() : nullptr;
    if (button == nullptr || !button->gameObject().activeInHierarchy() || !stage.spots ||
        StashFull(*stage.spots) || !stage.CanAfford(stage.GetRoulettePrice())) {
        return {};
    }
    Move move;
    move.kind = Move::Kind::Buy;
    move.button = &button->gameObject();
    move.what = "buy a tower";
    return move;
}

// A newly unlocked island: its marks on the world-map button say so.
AutoPlayer::Move AutoPlayer::OpenWorldMap() const {
    const TopUI* top = game->TopBar();
    const WorldMapButton* button = top != nullptr ? top->worldMapButton.get() : nullptr;
    // A locked button shows no marks and has no clickable part. A reached goal is claimed first: its page
    // gives the goal box and then leaves for the map itself.
    const StageScript::StageState& state = game->stageActive->state;
    if (button == nullptr || !button->exclamationMark || !button->exclamationMark->activeInHierarchy() ||
        !button->worldMap || !button->worldMap->activeInHierarchy() ||
        (state.reachedGoal && !state.receivedGoalChest)) {
        return {};
    }
    Move move;
    move.kind = Move::Kind::Answer;
    move.button = button->worldMap.get();
    move.what = "open the world map";
    return move;
}

// The tutorial's island, else the new island, else the current one; once it is selected, "Play" (or the
// back key, which enters the current island's stage when its pop-up is closed).
AutoPlayer::Move AutoPlayer::PlayMap() const {
    const WorldMapController& map = *worldMap;
    const WorldController* worlds = map.worldController.get();
    const WorldUIController* ui = map.worldUIController.get();
    if (!map.initialized || map.IsLeaving() || map.IsLocked() || map.IsUnlocking() || worlds == nullptr ||
        ui == nullptr || (map.worldCamera && map.worldCamera->IsMoving())) {
        return {};
    }
    const IslandPopUp* popUp = ui->islandPopUp.get();
    if ((popUp != nullptr && popUp->IsAnimating()) || (ui->islandLocked && ui->islandLocked->IsAnimating())) {
        return {};
    }
    Move move;
    const WorldMapTutorialUIController* pointer = ui->worldMapTutorial.get();
    const engine::Transform* target = pointer != nullptr ? pointer->currentTarget.get() : nullptr;
    if (target == nullptr && map.CurrentTutorial() != WorldMapTutorialStage::PLAYSTAGE2) {
        const BaseIsland* fresh = map.unlockingIsland.get();
        const BaseIsland* island = fresh != nullptr ? fresh : map.CurrentIsland();
        if (island != nullptr && island != worlds->currentIsland.get()) {
            target = &island->transform();
        }
    }
    if (target != nullptr) {
        move.kind = Move::Kind::Drag;
        move.from = target;
        move.to = target;
        move.what = "map: tap " + target->gameObject().Name();
        return move;
    }
    if (worlds->currentIsland == nullptr) {
        return {};
    }
    move.kind = Move::Kind::Answer;
    const engine::Button* play = popUp != nullptr && popUp->IsVisible()
                                     ? popUp->gameObject().GetComponentInChildren<engine::Button>()
                                     : nullptr;
    move.button = play != nullptr ? &play->gameObject() : nullptr;
    move.what = "map: play " + worlds->currentIsland->Name();
    return move;
}

// ---- touching ----

void AutoPlayer::Update() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) {
        return;
    }
    if (dragPhase_ > 0) {
        StepDrag();
        return;
    }
    if (placeCheckDue_) {
        // The drop has had its frame.
        placeCheckDue_ = false;
        CheckPlacement();
    }
    CheckErrand();
    waited_ += engine::Time::deltaTime();
    if (waited_ < thinkInterval) {
        return;
    }
    const Move move = Decide();
    if (move.kind == Move::Kind::None) {
        return;
    }
    waited_ = 0.0f;
    Make(move);
}

void AutoPlayer::Make(const Move& move) {
    engine::EventSystem& events = *engine::EventSystem::current();
    repeatedAnswers_ =
        move.kind == Move::Kind::Answer && move.what == lastMove_.what ? repeatedAnswers_ + 1 : 0;
    lastMove_ = move;
    lastMove_.from = nullptr;
    lastMove_.to = nullptr;
    lastMove_.button = nullptr;
    lastMove_.spot = nullptr;
    ++movesMade_;
    switch (move.kind) {
    case Move::Kind::None:
        return;
    case Move::Kind::Answer:
        if (errand_.shop && move.errandDone && game && game->premium) {
            lastShopBuy_ = ShopBuy{game->premium->Balance(),
                                   game->mediumCurrency ? game->mediumCurrency->MediumCurrency() : BigValue(),
                                   engine::Time::time()};
        }
        if (move.errandCard != CardID::INVALID || move.errandShop) {
            errand_ = {move.errandCard, move.errandUpgrade, move.errandShop, engine::Time::time()};
        } else if (move.errandDone) {
            errand_ = {};
        }
        if (move.boost) {
            tappedBoost_ = move.button;
            tappedBoostTime_ = engine::Time::time();
        }
        if (move.button != nullptr) {
            events.Click(*move.button);
        } else {
            events.PressBackKey();
        }
        return;
    case Move::Kind::FightBoss:
        lastBossCall_ = BossCall{game->stageActive->Invasion(), BoardPower(), engine::Time::time()};
        events.Click(*move.button);
        return;
    case Move::Kind::Buy:
        events.Click(*move.button);
        return;
    case Move::Kind::Drag:
        placingOn_ = move.spot != nullptr ? engine::Ref<const TowerLocationScript>(move.spot)
                                          : engine::Ref<const TowerLocationScript>();
        if (!move.onScreen && move.from == move.to) {
            tappedBag_ = move.from;
            tappedBagTime_ = engine::Time::time();
        }
        events.Press(move.onScreen ? move.fromPoint : ScreenPoint(*move.from));
        dragTo_ = move.onScreen ? move.toPoint : ScreenPoint(*move.to);
        dragPhase_ = 1;
        return;
    }
}

void AutoPlayer::StepDrag() {
    engine::EventSystem& events = *engine::EventSystem::current();
    if (dragPhase_ == 1) {
        events.MoveTo(dragTo_);
        dragPhase_ = 2;
        return;
    }
    events.Release();
    dragPhase_ = 0;
    placeCheckDue_ = true;
}

} // namespace vyr
