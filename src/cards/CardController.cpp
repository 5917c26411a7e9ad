/*
 * Holds the card definitions, the player's owned cards and the active tower slots, and draws
 * random cards for rewards. ApplyCatalogue must fill the definitions before OnInitialize loads the
 * saved collection and then the slots. Card states are built on request and join a definition to a
 * record inside the collection, so they depend on both staying in place. Changes set dirty flags,
 * and the save methods write the part whose flag is set. Random draws turn a requested rarity into
 * a list of candidates, pick one evenly and replace cards that can gain nothing more.
 */
#include "cards/CardController.h"

#include "cards/AllySetup.h"
#include "cards/CardCatalogue.h"
#include "economy/MediumCurrencyController.h"
#include "engine/Random.h"
#include "game/CardLevelUpRequirement.h"
#include "game/DropResult.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/ILevelManager.h"
#include "game/IStageController.h"
#include "game/IStageScript.h"
#include "game/IUIController.h"
#include "game/LootDropTable.h"
#include "game/SettingsLoadError.h"
#include "lib/DevLog.h"
#include "services/Analytics.h"
#include "services/ItemCardSetup.h"
#include "services/LocalizationChange.h"
#include "services/RemoteController.h"
#include "towers/TowerController.h"
#include "towers/TowerSetup.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace vyr {

namespace {

// The rarities a card itself can have. The other CardRarity values, such as DropTable, All or the
// new and duplicate ranges, are requests for a draw and have no counts of their own.
constexpr CardRarity RealRarities[] = {CardRarity::Common, CardRarity::Rare, CardRarity::Epic,
                                       CardRarity::Legendary};

bool IsRealRarity(CardRarity rarity) {
    return std::find(std::begin(RealRarities), std::end(RealRarities), rarity) != std::end(RealRarities);
}

// The list must not be empty, so callers test that first. The upper bound of Range is exclusive,
// which keeps the index inside the list.
template <class T>
const T& PickUniform(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

// The whole text as a decimal number, or none.
std::optional<int> ParseNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops quietly at the first character that does not fit, so "12x" would give 12;
    // comparing the end pointer rejects it. A number too large for int comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

// ---- card sets

CardController::CardSet::CardSet(std::vector<const CardSetup*> group) {
    // GetUnlocked returns the front part of the list, so the cards must stand in order of their
    // stage unlock. The stable sort keeps the catalogue's order among cards of the same stage.
    std::stable_sort(group.begin(), group.end(),
                     [](const CardSetup* a, const CardSetup* b) { return a->stageUnlock < b->stageUnlock; });
    std::vector<int> stageUnlocks;
    for (const CardSetup* setup : group) {
        cards.push_back(setup->cardID);
        stageUnlocks.push_back(setup->stageUnlock);
    }
    unlockedByStageCount = UpdateUnlockIndex(stageUnlocks);
}

// Entry i of the table is the number of cards unlocked once i stages were visited. Unlock stages
// 0, 0 and 2, all below the cut-off, give a table of three entries: 2, 2, 3. Stages at or above
// the cut-off neither lengthen the table nor count in it.
std::vector<int> CardController::CardSet::UpdateUnlockIndex(const std::vector<int>& stageUnlocks) {
    int highest = -1;
    for (const int unlock : stageUnlocks) {
        if (unlock < stageUnlockCuttOff) {
            highest = std::max(highest, unlock);
        }
    }
    std::vector<int> table(static_cast<std::size_t>(highest + 1), 0);
    for (const int unlock : stageUnlocks) {
        if (unlock >= 0 && unlock < stageUnlockCuttOff) {
            for (std::size_t i = static_cast<std::size_t>(unlock); i < table.size(); ++i) {
                ++table[i];
            }
        }
    }
    return table;
}

// Past the end of the table the whole set is open. With the table 2, 2, 3, one visited stage gives
// 2 cards and five give all of them. A negative stage count is read as 0.
int CardController::CardSet::GetStageCountLimit(int stagesVisited) const {
    const int all = static_cast<int>(cards.size());
    const std::size_t index = static_cast<std::size_t>(std::max(0, stagesVisited));
    if (index < unlockedByStageCount.size()) {
        return std::clamp(unlockedByStageCount[index], 0, all);
    }
    return all;
}

// The span looks into this set's own list and becomes invalid when the set is replaced, as
// ApplyCatalogue does.
std::span<const CardID> CardController::CardSet::GetUnlocked(int stagesVisited) const {
    return std::span<const CardID>(cards).first(static_cast<std::size_t>(GetStageCountLimit(stagesVisited)));
}

void CardController::CardSet::SetCohort(CohortType /*cohort*/) {
    // The second pair of lists is emptied whatever the cohort is.
    cardsB.clear();
    unlockedByStageCountB.clear();
}

// ---- decoding

CardController::CardController() {
    // Invoke finds the method by this text, so it must match the name used in
    // RequestAnalyticsRecount.
    RegisterInvokable("RetryAnalyticsRecount", &CardController::RetryAnalyticsRecount);
}

// Throws SettingsLoadError when a card is defined twice or a set names a card without a
// definition. Definitions from an earlier call are released here, so states that hold plain
// pointers to them must be fetched again afterwards.
void CardController::ApplyCatalogue(const CardCatalogue& catalogue) {
    availableCards.clear();
    availableTowerCards.clear();
    availableAllies.clear();
    const auto add = [this](std::shared_ptr<const CardSetup> setup) {
        if (FindDefinition(setup->cardID) != nullptr) {
            throw SettingsLoadError(CardCatalogue::ContentFile,
                                    "the card " + EnumNameOrNumber(setup->cardID) + " is defined twice");
        }
        availableCards.push_back(std::move(setup));
    };
    for (const CardSetup& setup : catalogue.cards) {
        add(std::make_shared<CardSetup>(setup));
    }
    // The item cards are stored as their own classes behind the shared pointer; a copy into a
    // plain CardSetup would lose the value rule that GetCardValue reaches by a cast.
    for (const auto& setup : catalogue.moneyCards) {
        add(std::make_shared<ItemMultiplierCardSetup>(setup));
    }
    for (const auto& setup : catalogue.gemCards) {
        add(std::make_shared<ItemValueCardSetup>(setup));
    }
    for (const auto& setup : catalogue.mediumCurrencyCards) {
        add(std::make_shared<ItemRandomMinMaxCardSetup>(setup));
    }
    for (const TowerSetup& setup : catalogue.towers) {
        auto tower = std::make_shared<TowerSetup>(setup);
        // Both lists share one object. add receives a copy of the pointer, which leaves this one
        // free to be moved into the tower list.
        add(tower);
        availableTowerCards.push_back(std::move(tower));
    }
    for (const AllySetup& setup : catalogue.allies) {
        auto ally = std::make_shared<AllySetup>(setup);
        add(ally);
        availableAllies.push_back(std::move(ally));
    }
    // Resolves identities through availableCards, so it can run only after the loops above. The
    // raw pointers are needed just while the CardSet is built, as the set keeps identities.
    const auto build = [this](const char* field, const std::vector<CardID>& ids) {
        std::vector<const CardSetup*> group;
        for (const CardID id : ids) {
            const CardSetup* setup = FindDefinition(id);
            if (setup == nullptr) {
                throw SettingsLoadError(CardCatalogue::ContentFile, std::string("field '") + field +
                                                                        "': " + EnumNameOrNumber(id) +
                                                                        " has no definition");
            }
            group.push_back(setup);
        }
        return CardSet(std::move(group));
    };
    commonCards = build("commonCards", catalogue.commonCards);
    rareCards = build("rareCards", catalogue.rareCards);
    epicCards = build("epicCards", catalogue.epicCards);
    legendaryCards = build("legendaryCards", catalogue.legendaryCards);
    stcCards = build("stcCards", catalogue.stcCards);
    poisonCards = build("poisonCards", catalogue.poisonCards);
    freezeCards = build("freezeCards", catalogue.freezeCards);
    splashCards = build("splashCards", catalogue.splashCards);
    abCards = build("abCards", catalogue.abCards);
    antiAirCards = build("antiAirCards", catalogue.antiAirCards);
    allyCards = build("allyCards", catalogue.allyCards);
    towerMaxStats = catalogue.towerMaxStats;
}

std::string CardController::GetRarityString(CardRarity rarity) {
    switch (rarity) {
    case CardRarity::Common:
        return LocalizationChange::Translate("rarityCommon");
    case CardRarity::Rare:
        return LocalizationChange::Translate("rarityRare");
    case CardRarity::Epic:
        return LocalizationChange::Translate("rarityEpic");
    case CardRarity::Legendary:
        return LocalizationChange::Translate("rarityLegendary");
    default:
        // Values that are not a card's own rarity give this fixed text, which is not translated.
        return "NONE";
    }
}

// ---- start-up and saving

void CardController::OnInitialize() {
    if (RemoteController* remote = RemoteSettings()) {
        // Rebuilds the catalogue now and after every remote fetch.
        remote->SetLootBoxData(&GameSettings().lootboxes);
    } else {
        GameSettings().lootboxes.UpdateList();
    }
    const CohortType cohort = gameController->Cohort();
    for (CardSet* set : {&commonCards, &rareCards, &epicCards, &legendaryCards, &stcCards, &poisonCards,
                         &freezeCards, &splashCards, &abCards, &antiAirCards}) {
        set->SetCohort(cohort);
    }
    // A restart loads again: the old slots point into the collection that is replaced.
    activeSlots = {};
    // The collection comes first: the slots are checked against it and their states point at its
    // records.
    LoadCollection();
    if (SaveGame().HasKey(SAVE_ActiveSlots)) {
        LoadActiveSlots();
    }
    // With no filled slot the starter cards are granted. For a new player the tower also goes into
    // a slot through AddNewCard; cards that are already owned gain a copy instead.
    if (filledSlots().empty()) {
        for (const CardID id : {CardID::C_TowerSTC, CardID::C_Stash, CardID::C_Roulette}) {
            AddCard(id);
        }
    }
    if (analyticsRecountRequested) {
        RequestAnalyticsRecount();
    }
}

void CardController::LoadCollection() {
    std::optional<Collection> loaded = SaveGame().GetObject<Collection>(SAVE_Collection);
    // A save without a collection record starts with an empty collection.
    collection = loaded ? std::move(*loaded) : Collection();
}

void CardController::LoadActiveSlots() {
    // The text holds card numbers separated by semicolons, in slot order. A trailing semicolon
    // yields one more, empty entry, which is dropped because it is not a number.
    const std::string text = SaveGame().GetString(SAVE_ActiveSlots, "");
    std::size_t next = 0;
    std::size_t start = 0;
    while (!text.empty() && start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view entry = std::string_view(text).substr(start, end - start);
        start = end + 1;
        // A list written by another version or cut short: what does not fit is dropped, the rest loads.
        const std::optional<int> number = ParseNumber(entry);
        // The -1 merely fills the variable; the test of number below rejects the entry before this
        // id is looked at.
        const CardID id = static_cast<CardID>(number.value_or(-1));
        const char* problem = nullptr;
        // The slot limit is tested first, and the family test last keeps two cards of one family
        // from being loaded into different slots.
        if (next >= SlotCount) {
            problem = "there are only four slots";
        } else if (!number || GetTowerType(id) == TowerType::NONE) {
            problem = "not a tower card";
        } else if (!HasCard(id)) {
            problem = "the card is not owned";
        } else if (HasActiveCard(GetTowerType(id))) {
            problem = "its family is already in a slot";
        }
        if (problem != nullptr) {
            DevLog::LogError(this, "[CardController] Active slot entry '{0}' dropped: {1}",
                             std::string(entry), std::string(problem));
            // Marking the list dirty makes the next save write it without the dropped entry.
            save_dirtyActive = true;
            continue;
        }
        // The index moves on only for an accepted entry, so the slots fill from the front without
        // gaps.
        activeSlots[next++] = GetTowerCardSetup(id);
    }
}

void CardController::Save() {
    SaveCollection();
    SaveActiveSlots();
}

void CardController::SaveCollection() {
    if (!save_dirtyCollection) {
        return;
    }
    // A record that cannot be written stays dirty, so the next save tries again.
    if (!SaveGame().TrySetObject(SAVE_Collection, collection)) {
        return;
    }
    save_dirtyCollection = false;
    if (gameController) {
        // The level-up check waits for the next frame. This object may be gone by then, so the
        // callback holds a Ref and tests it.
        gameController->SetCallNextFrame(
            [self = engine::Ref<CardController>(*this)] {
                if (self) {
                    self->CheckForLevelUpAvailability();
                }
            },
            "CheckForLevelUpAvailability", Name());
    }
}

void CardController::SaveActiveSlots() {
    if (!save_dirtyActive) {
        return;
    }
    save_dirtyActive = false;
    std::string text;
    std::vector<CardID> equipped;
    // Empty slots are skipped, so cards 11 and 20 become "11;20" wherever they stand, and loading
    // puts them in the first two slots.
    for (const TowerCardStatePtr& slot : filledSlots()) {
        const CardID id = slot->CardIDeither();
        text += (text.empty() ? "" : ";") + std::to_string(static_cast<int>(id));
        equipped.push_back(id);
    }
    SaveGame().SetString(SAVE_ActiveSlots, text);
    Analytics::LogActiveCardsChanged(equipped);
}

// Until the component is running, the request stays flagged and is repeated after 0.1 seconds.
// OnInitialize also looks at the flag, so an early request is not lost.
void CardController::RequestAnalyticsRecount() {
    analyticsRecountRequested = true;
    if (!IsRunning()) {
        Invoke("RetryAnalyticsRecount", 0.1f);
        return;
    }
    analyticsRecountRequested = false;
    ReportCardCounts();
}

void CardController::RetryAnalyticsRecount() {
    RequestAnalyticsRecount();
}

void CardController::ReportCardCounts() const {
    for (const CardRarity rarity : RealRarities) {
        Analytics::LogCardCount(rarity, CalculateRarityCount(rarity));
        Analytics::LogCardTotal(rarity, CalculateTotalCount(rarity));
    }
}

// ---- owned cards and states

const CardSetup* CardController::FindDefinition(CardID id) const {
    // Searches in catalogue order. The result belongs to availableCards and is null for a card
    // without a definition.
    for (const auto& setup : availableCards) {
        if (setup && setup->cardID == id) {
            return setup.get();
        }
    }
    return nullptr;
}

// The caller shares ownership, so the definition stays alive for as long as the caller holds it,
// even if the catalogue is applied again.
std::shared_ptr<const TowerSetup> CardController::FindTowerDefinition(CardID id) const {
    for (const auto& setup : availableTowerCards) {
        if (setup && setup->cardID == id) {
            return setup;
        }
    }
    return nullptr;
}

// The same search without shared ownership, used by the methods that fill a caller's state. The
// pointer is good only until the catalogue is applied again.
const TowerSetup* CardController::FindTowerSetup(CardID id) const {
    for (const auto& setup : availableTowerCards) {
        if (setup && setup->cardID == id) {
            return setup.get();
        }
    }
    return nullptr;
}

int CardController::MaxLevelFor(CardType type, CardID id) const {
    const vyr::GameSettings& settings = GameSettings();
    switch (type) {
    case CardType::ROULETTE:
        // The roulette has no level cap, and the largest int makes comparisons against the cap
        // work without a special case.
        return std::numeric_limits<int>::max();
    case CardType::STASH:
        return settings.maxLevelStash;
    default:
        return MaxLevelOfRarity(settings, GetCardRarity(id));
    }
}

int CardController::MaxLevelOfRarity(const vyr::GameSettings& settings, CardRarity rarity) {
    return rarity == CardRarity::Legendary ? settings.maxLevelLegendaryCards : settings.maxLevelCards;
}

// Null means the card is not owned. The pointer leads into the collection, so changes through it
// are changes to the owned card, and it goes stale when LoadCollection replaces the collection.
CardData* CardController::GetCard(CardID id) {
    const auto found = collection.find(id);
    return found != collection.end() ? &found->second : nullptr;
}

// Makes a new state on each call, so two states of one card are different objects and must be
// compared by card identity. For cards that are not towers the result is never null, but its data
// or definition may be.
std::shared_ptr<CardState> CardController::GetCardState(CardID id) {
    const CardType type = GetCardType(id);
    if (type == CardType::TOWER) {
        return GetTowerCardSetup(id);
    }
    return std::make_shared<CardState>(GetOtherCardState(id));
}

CardState CardController::GetOtherCardState(CardID id) {
    const CardType type = GetCardType(id);
    CardState state(type, GetCard(id), FindDefinition(id), MaxLevelFor(type, id));
    state.collection = this;
    return state;
}

// Null only when the identity belongs to no tower family. A tower that is not owned still gets a
// state, with null data; GetAvailableTowerCardSetup filters those out.
CardController::TowerCardStatePtr CardController::GetTowerCardSetup(CardID id) {
    const TowerType family = GetTowerType(id);
    if (family == TowerType::NONE) {
        return nullptr;
    }
    auto state = std::make_shared<TowerCardState>(family, GetCard(id), FindTowerDefinition(id),
                                                  MaxLevelFor(CardType::TOWER, id));
    state->collection = this;
    return state;
}

CardController::TowerCardStatePtr CardController::GetAvailableTowerCardSetup(CardID id) {
    TowerCardStatePtr state = GetTowerCardSetup(id);
    return state && state->data != nullptr && state->towerSetup != nullptr ? state : nullptr;
}

// Fills a state supplied by the caller instead of allocating one. On false the caller's state is
// left untouched.
bool CardController::GetAvailableTowerCardState(CardID id, TowerCardState& state) {
    const TowerType family = GetTowerType(id);
    if (family == TowerType::NONE) {
        return false;
    }
    CardData* data = GetCard(id);
    const TowerSetup* setup = FindTowerSetup(id);
    const int maxLevel = MaxLevelFor(CardType::TOWER, id);
    if (data == nullptr || setup == nullptr) {
        return false;
    }
    state = TowerCardState(family, data, setup, maxLevel);
    state.collection = this;
    return true;
}

// For callers that already have the record, family and rarity, which saves looking them up again.
// They must belong to the same card as id, and owned must outlive the state, which keeps its
// address.
bool CardController::GetAvailableTowerCardState(CardID id, CardData& owned, TowerType family,
                                                CardRarity rarity, TowerCardState& state) {
    if (family == TowerType::NONE) {
        return false;
    }
    const TowerSetup* setup = FindTowerSetup(id);
    const int maxLevel = MaxLevelOfRarity(GameSettings(), rarity);
    if (setup == nullptr) {
        return false;
    }
    state = TowerCardState(family, &owned, setup, maxLevel);
    state.collection = this;
    return true;
}

// Builds a state that looks like a freshly gained single copy, so a card can be shown without
// being owned. The collection is not changed.
CardController::TowerCardStatePtr CardController::GetPlaceholderTowerCardSetup(CardID id) {
    TowerCardStatePtr state = GetTowerCardSetup(id);
    if (!state) {
        return nullptr;
    }
    // The record lives as long as the state, outside the collection.
    struct Placeholder {
        TowerCardState state;
        CardData record;
    };
    auto placeholder = std::make_shared<Placeholder>();
    placeholder->record.cardID = id;
    placeholder->record.available = 1;
    placeholder->record.total = 1;
    placeholder->record.newToDeck = true;
    placeholder->state = *state;
    // This must follow the copy above, which would otherwise bring back the pointer to the
    // collection's record.
    placeholder->state.data = &placeholder->record;
    // The returned pointer leads to the state but shares ownership of the whole Placeholder, so
    // the record it points at is freed together with it.
    return TowerCardStatePtr(placeholder, &placeholder->state);
}

bool CardController::IsCardVisible(CardID id) const {
    const CardSetup* setup = FindDefinition(id);
    if (setup == nullptr) {
        return false;
    }
    // A hidden card appears as soon as it is owned.
    return !setup->defaultHidden || HasCard(id);
}

// The stored level counts from 0, so a stored 2 is roulette level 3. A missing roulette gives 1,
// the same as a newly gained one.
int CardController::GetRouletteLevel() const {
    const auto found = collection.find(CardID::C_Roulette);
    return found != collection.end() ? found->second.level + 1 : 1;
}

// Unlike the roulette, the stash level is the stored number itself: a stored 2 stays 2, and 0 also
// covers a missing stash.
int CardController::GetStashLevel() const {
    const auto found = collection.find(CardID::C_Stash);
    return found != collection.end() ? std::max(0, found->second.level) : 0;
}

BigValue CardController::GetCardValue(const IGameController& controller, CardID id) const {
    // Only item cards have a value; another card, or one without a definition, gives a default
    // BigValue.
    const auto* item = dynamic_cast<const ItemCardSetup*>(FindDefinition(id));
    return item != nullptr ? item->GetCardValue(controller) : BigValue();
}

const CardController::CardSet* CardController::GetTypeSet(TowerType type) const {
    switch (type) {
    case TowerType::SPLASH:
        return &splashCards;
    case TowerType::SLOW:
        return &freezeCards;
    case TowerType::DOT:
        return &poisonCards;
    case TowerType::STC:
        return &stcCards;
    case TowerType::AB:
        return &abCards;
    case TowerType::AIR:
        return &antiAirCards;
    default:
        // Families without a card set of their own give null, which the caller must test for.
        return nullptr;
    }
}

// Without a game controller or currency controller nothing is affordable.
bool CardController::CanAffordUpgrade(const BigValue& amount) const {
    return gameController && gameController->mediumCurrency &&
           gameController->mediumCurrency->CanAfford(amount);
}

void CardController::SpendOnUpgrade(const BigValue& amount, const std::string& rarity) {
    // Neither pointer is tested here, so call this only after CanAffordUpgrade has returned true.
    gameController->mediumCurrency->SpendCurrency(amount, MediumCurrencySink::CardUpgrade, rarity);
}

const MaxStats& CardController::GetMaxStats(TowerType type) const {
    switch (type) {
    case TowerType::SPLASH:
        return towerMaxStats.splashStats;
    case TowerType::SLOW:
        return towerMaxStats.freezeStats;
    case TowerType::DOT:
        return towerMaxStats.dotStats;
    case TowerType::AB:
        return towerMaxStats.aBStats;
    case TowerType::AIR:
        return towerMaxStats.antiAirStats;
    // STC and the families without maxima of their own share these.
    default:
        return towerMaxStats.stcStats;
    }
}

// Counts different tower cards, while CalculateTotalCount adds up their copies: two owned common
// towers with totals of 3 and 5 give 2 here and 8 there. Both leave out allies, items, stash and
// roulette.
int CardController::CalculateRarityCount(CardRarity rarity) const {
    if (!IsRealRarity(rarity)) {
        return 0;
    }
    return static_cast<int>(
        std::count_if(availableTowerCards.begin(), availableTowerCards.end(), [&](const auto& setup) {
            return setup && setup->Rarity() == rarity && HasCard(setup->cardID);
        }));
}

std::int64_t CardController::CalculateTotalCount(CardRarity rarity) const {
    std::int64_t total = 0;
    if (!IsRealRarity(rarity)) {
        return total;
    }
    for (const auto& setup : availableTowerCards) {
        // A null setup is treated like a card that is not owned, so the test below never reads
        // through it.
        const auto found = setup ? collection.find(setup->cardID) : collection.end();
        if (found != collection.end() && setup->Rarity() == rarity) {
            total += static_cast<std::int64_t>(found->second.total);
        }
    }
    return total;
}

std::int64_t CardController::GetCardsNeeded(const CardState& state) {
    const CardLevelUpRequirement* row = state.GetLevelUpRequirement();
    // Without a requirement row the answer is a number above anything a 32-bit copy counter can
    // reach, so the need is never met. It does not fit in 32 bits, hence the 64-bit result.
    return row != nullptr ? static_cast<std::int64_t>(row->duplicatesNeeded) : 9999999999LL;
}

BigValue CardController::GetHighestTowerDPS() const {
    BigValue highest;
    for (const TowerCardStatePtr& slot : filledSlots()) {
        // A slot whose tower has no definition is passed over, because its state has no tower
        // setup. With no usable slot the result is a default BigValue.
        if (slot->towerSetup != nullptr) {
            highest = std::max(highest, slot->DPS());
        }
    }
    return highest;
}

bool CardController::CheckForLevelUpAvailability() {
    // Looks through every kind of card, not just towers, and stops at the first that can level up.
    // The answer is also kept in the field, which stays as it is until the next check.
    hasLevelUpAvailable_ = false;
    for (const auto& setup : availableCards) {
        if (!setup) {
            continue;
        }
        const std::shared_ptr<CardState> state = GetCardState(setup->cardID);
        if (state && state->CanLevelUp(0)) {
            hasLevelUpAvailable_ = true;
            return true;
        }
    }
    return false;
}

// ---- active slots

std::vector<CardController::TowerCardStatePtr> CardController::filledSlots() const {
    // The result is packed, so a position in it need not be the slot's index; use
    // GetActiveIndexFor for that. Its size is the number of slots in use.
    std::vector<TowerCardStatePtr> filled;
    for (const TowerCardStatePtr& slot : activeSlots) {
        if (slot) {
            filled.push_back(slot);
        }
    }
    return filled;
}

// Returns -1 when no slot holds the family.
int CardController::GetActiveIndexFor(TowerType type) const {
    for (std::size_t i = 0; i < activeSlots.size(); ++i) {
        if (activeSlots[i] && activeSlots[i]->towerType == type) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CardController::TowerCardStatePtr CardController::GetActiveSlot(TowerType type) const {
    const int index = GetActiveIndexFor(type);
    return index >= 0 ? activeSlots[static_cast<std::size_t>(index)] : nullptr;
}

CardController::TowerCardStatePtr CardController::GetActiveSlot(int typeIndex, TowerType typeOld) const {
    if (typeIndex >= 0) {
        // An index beyond the slots gives null instead of reading outside the array.
        return static_cast<std::size_t>(typeIndex) < activeSlots.size()
                   ? activeSlots[static_cast<std::size_t>(typeIndex)]
                   : nullptr;
    }
    // A negative index means that only the family is known. If no slot holds that family, the
    // lookup's -1 is raised to 0 and the first slot is returned, which may be empty.
    const int legacy = GetActiveIndexFor(typeOld);
    return activeSlots[static_cast<std::size_t>(std::max(0, legacy))];
}

// Puts an owned card into its family's slot. Cards that are not owned are ignored. The change is
// only marked here and reaches the save with the next SaveActiveSlots.
void CardController::SetActiveCard(const TowerCardStatePtr& state) {
    if (!state || state->data == nullptr || !HasCard(state->CardIDeither())) {
        return;
    }
    save_dirtyActive = true;
    int slot = GetActiveIndexFor(state->towerType);
    if (slot < 0) {
        // A family without a slot takes the first empty one; when none is empty, the card in the
        // first slot is replaced.
        const auto empty = std::find(activeSlots.begin(), activeSlots.end(), nullptr);
        slot = empty != activeSlots.end() ? static_cast<int>(empty - activeSlots.begin()) : 0;
    }
    activeSlots[static_cast<std::size_t>(slot)] = state;
}

void CardController::SwitchActiveTypes(const CardState* swap, const std::shared_ptr<CardState>& newCard) {
    TowerCardStatePtr tower = std::dynamic_pointer_cast<TowerCardState>(newCard);
    if (!tower || swap == nullptr || swap->definition == nullptr) {
        return;
    }
    const auto slot =
        std::find_if(activeSlots.begin(), activeSlots.end(), [swap](const TowerCardStatePtr& s) {
            // Compared by card identity, because states are made anew on request and the caller's
            // state may be a different object from the one in the slot.
            return s && s->definition != nullptr && s->definition->cardID == swap->definition->cardID;
        });
    if (slot == activeSlots.end()) {
        return;
    }
    // A copy of the shared pointer keeps the old state alive after the slot is overwritten;
    // SwapActiveTypes still reads it.
    const TowerCardStatePtr old = *slot;
    // The towers find their slot by the new card's family, so it is in place before they move.
    *slot = tower;
    if (gameController && gameController->levelManager && gameController->levelManager->towers) {
        gameController->levelManager->towers->SwapActiveTypes(*old, tower);
    }
    // The running stage is saved after the towers were swapped, so that the save follows the
    // change.
    if (gameController && gameController->stageActive) {
        gameController->stageActive->Save(true);
    }
    save_dirtyActive = true;
}

// ---- random cards

void CardController::SetFallbackCards(CardID random, CardID newCard, CardID duplicate) {
    // One fallback for each way of drawing: plain, new and duplicate. Each is returned when its
    // draw finds no candidate, and the plain one also when ReplaceIfMaxLevel runs out of attempts.
    fallbackCardRandom = random;
    fallbackCardNew = newCard;
    fallbackCardDuplicate = duplicate;
}

int CardController::StagesVisited() const {
    // Without a stage controller the player counts as having visited no stage, which limits draws
    // to cards open from the start.
    return gameController && gameController->stageController ? gameController->stageController->StagesVisited
                                                             : 0;
}

const CardController::CardSet& CardController::RaritySet(CardRarity rarity) const {
    switch (rarity) {
    case CardRarity::Common:
        return commonCards;
    case CardRarity::Rare:
        return rareCards;
    case CardRarity::Epic:
        return epicCards;
    case CardRarity::Legendary:
        return legendaryCards;
    // A value that names no single rarity is logged and answered with the common set, so the
    // caller always gets a usable set.
    default:
        DevLog::LogWarning(
            this, "Invalid card rarity provided for _GetRandomCard, falling back to a common card: " +
                      EnumNameOrNumber(rarity));
        return commonCards;
    }
}

CardID CardController::PlainRandomCard(CardRarity rarity, const LootDropTable* dropTable,
                                       std::span<const CardID> ignoreIDs) {
    // DropTable rolls a rarity from the given table, or from the default table when none is given.
    // All gives the four real rarities, numbered 1 to 4, equal chances however many cards each
    // has, as the upper bound 5 is exclusive.
    if (rarity == CardRarity::DropTable) {
        rarity =
            (dropTable != nullptr ? *dropTable : GameSettings().lootboxes.defaultDropTable).GetRandomRarity();
    } else if (rarity == CardRarity::All) {
        rarity = static_cast<CardRarity>(engine::Random::Range(1, 5));
    }
    std::vector<CardID> choices;
    for (const CardID id : RaritySet(rarity).GetUnlocked(StagesVisited())) {
        // Ignored cards are removed before the draw, so the remaining ones keep equal chances and
        // no second roll is needed.
        if (std::find(ignoreIDs.begin(), ignoreIDs.end(), id) == ignoreIDs.end()) {
            choices.push_back(id);
        }
    }
    // The sets are expected to offer a card of every rarity from the start; without one the caller's
    // fallback stands in.
    return choices.empty() ? fallbackCardRandom : PickUniform(choices);
}

// Lists the droppable towers of one rarity. rarityIndex counts from 0 and the enum from 1, so
// index 3 means Legendary.
std::vector<CardID> CardController::TowerCandidates(int rarityIndex, bool duplicates) {
    const int stages = StagesVisited();
    std::vector<CardID> candidates;
    for (const auto& setup : availableTowerCards) {
        if (!setup || !setup->lootboxDropable || setup->cardID == CardID::INVALID ||
            static_cast<int>(setup->Rarity()) != rarityIndex + 1) {
            continue;
        }
        const CardData* owned = GetCard(setup->cardID);
        const bool isNew = owned == nullptr || owned->IsNew();
        // A duplicate must be owned, no longer new and not maxed out; its unlock stage does not
        // matter any more. A new card must have its stage reached.
        if (duplicates ? !isNew && !GetTowerCardSetup(setup->cardID)->IsMaxedOut()
                       : isNew && setup->stageUnlock <= stages) {
            candidates.push_back(setup->cardID);
        }
    }
    return candidates;
}

CardID CardController::TowerCard(int rarityIndex, bool duplicates, CardID fallback) {
    // When a rarity has no candidate the search goes down, never up: index 2 tries Epic, then
    // Rare, then Common, and only then the fallback.
    for (int k = rarityIndex; k >= 0; --k) {
        const std::vector<CardID> candidates = TowerCandidates(k, duplicates);
        if (!candidates.empty()) {
            return PickUniform(candidates);
        }
    }
    return fallback;
}

CardID CardController::GetRandomCard(CardRarity rarity, const LootDropTable* dropTable,
                                     std::span<const CardID> ignoreIDs) {
    CardID card = CardID::INVALID;
    const int value = static_cast<int>(rarity);
    // The four new values, and likewise the four duplicate values, must stay consecutive and in
    // order of rarity. The distance from the first is the index: the value after Common_New gives
    // 1, which TowerCandidates matches to rarity 2.
    if (rarity >= CardRarity::Common_New && rarity <= CardRarity::Legendary_New) {
        card = TowerCard(value - static_cast<int>(CardRarity::Common_New), false, fallbackCardNew);
    } else if (rarity >= CardRarity::Common_Duplicate && rarity <= CardRarity::Legendary_Duplicate) {
        card = TowerCard(value - static_cast<int>(CardRarity::Common_Duplicate), true, fallbackCardDuplicate);
    } else if (rarity == CardRarity::Legendary_NewOrDuplicate) {
        // Only a new Legendary card counts here; failing that the duplicate choice starts at Legendary.
        const std::vector<CardID> newLegendary = TowerCandidates(3, false);
        card = !newLegendary.empty() ? PickUniform(newLegendary) : TowerCard(3, true, fallbackCardDuplicate);
    } else if (rarity == CardRarity::Ally) {
        // Allies skip the maximum-level check below, because AddCopy raises their level without
        // limit.
        return GetRandomAllyID();
    } else {
        card = PlainRandomCard(rarity, dropTable, ignoreIDs);
    }
    return ReplaceIfMaxLevel(card, dropTable, ignoreIDs, 3);
}

// Swaps a card that can gain nothing more for a plain draw of the same rarity, which is no longer
// bound to being new or a duplicate. Starting from 3, up to four replacements are drawn before the
// plain fallback is returned, and that fallback is not checked itself.
CardID CardController::ReplaceIfMaxLevel(CardID card, const LootDropTable* dropTable,
                                         std::span<const CardID> ignoreIDs, int recursionProtection) {
    for (;;) {
        const std::shared_ptr<CardState> state = GetCardState(card);
        // A card that is not owned yet is always worth giving.
        if (!state || state->data == nullptr) {
            return card;
        }
        const int level = state->Level();
        const int maxLevel = state->maxLevel;
        // With a maximum of 10, a card at level 8 is kept, one at level 9 is kept only while it
        // lacks the duplicates for the last step, and one at level 10 is replaced.
        if (level <= maxLevel - 2 || (level == maxLevel - 1 && !state->GetHasEnoughDuplicates(0))) {
            return card;
        }
        if (recursionProtection < 0) {
            return fallbackCardRandom;
        }
        card = PlainRandomCard(state->GetRarity(), dropTable, ignoreIDs);
        --recursionProtection;
    }
}

// Allies have equal chances whatever their rarity, and owned ones can come again. Without any ally
// the result is INVALID.
CardID CardController::GetRandomAllyID() const {
    std::vector<CardID> allies;
    for (const auto& ally : availableAllies) {
        if (ally) {
            allies.push_back(ally->cardID);
        }
    }
    return allies.empty() ? CardID::INVALID : PickUniform(allies);
}

std::unique_ptr<CardController::CardSet> CardController::GetCardSet(CardType type, CardRarity rarity) const {
    // Values above 4 describe draws, not a rarity that a card can have.
    if (static_cast<int>(rarity) > 4) {
        throw std::invalid_argument("Not supported");
    }
    // The set is built from the ally definitions for both of these types; other types give null.
    // The caller owns the new set.
    if (type != CardType::UNLOCKABLE && type != CardType::ALLY) {
        return nullptr;
    }
    std::vector<const CardSetup*> group;
    for (const auto& ally : availableAllies) {
        if (ally && ally->Rarity() == rarity) {
            group.push_back(ally.get());
        }
    }
    return std::make_unique<CardSet>(std::move(group));
}

// ---- adding cards

void CardController::AddCard(CardID id) {
    SetCollectionDirty();
    // An owned card gains a copy; otherwise a record is created. Nothing is written to the save
    // here.
    if (CardData* owned = GetCard(id)) {
        AddCopy(*owned);
        return;
    }
    AddNewCard(id);
}

void CardController::AddCopy(CardData& card) {
    if (card.type == CardType::ALLY) {
        // An ally levels up with every copy, without limit.
        ++card.level;
        ++card.available;
        ++card.total;
        return;
    }
    const std::shared_ptr<CardState> state = GetCardState(card.cardID);
    const CardLevelUpRequirement* row = state ? state->GetLevelUpRequirement() : nullptr;
    // The count from before this copy is kept to notice the moment the requirement is reached.
    const std::uint32_t before = card.available;
    ++card.available;
    ++card.total;
    const CardRarity rarity = GetCardRarity(card.cardID);
    Analytics::LogCardTotal(rarity, CalculateTotalCount(rarity));
    // Reports an available upgrade just once, on the copy that reaches the requirement. If 5 are
    // needed, going from 4 to 5 is reported, while 5 to 6 is not. Without a requirement row there
    // is nothing to report.
    if (row == nullptr || before >= row->duplicatesNeeded || card.available < row->duplicatesNeeded) {
        return;
    }
    if (card.cardID == CardID::C_Stash) {
        // Stored levels count from 0 and reported ones from 1, so a card stored at 0 is at level 1
        // and its next upgrade is reported as 2.
        Analytics::LogStashUpgradeAvailable(card.level + 2);
    } else if (card.cardID == CardID::C_Roulette) {
        Analytics::LogRouletteUpgradeAvailable(card.level + 2);
    } else if (IsTowerCard(card.cardID)) {
        Analytics::LogTowerUpgradeAvailable(EnumNameOrNumber(card.cardID), card.level + 2);
    }
}

void CardController::AddNewCard(CardID id) {
    CardData record;
    record.cardID = id;
    record.available = 1;
    record.total = 1;
    record.newToDeck = true;
    const bool ally = GetCardType(id) == CardType::ALLY;
    // Allies start at 1 and other cards at 0. The type is recorded for allies alone, and AddCopy
    // recognises them by it.
    record.level = ally ? 1 : 0;
    record.type = ally ? CardType::ALLY : CardType::NONE;
    // Notes the roulette's stored level at the moment of the unlock, or 0 when the roulette is not
    // owned yet.
    const CardData* roulette = GetCard(CardID::C_Roulette);
    record.unlockedOnLevel = roulette != nullptr ? roulette->level : 0;
    // The record must be in the collection before the next steps: the report counts owned cards,
    // and SetActiveCard refuses a state without data.
    collection.emplace(id, record);
    ReportNewCard(id);

    const TowerType family = GetTowerType(id);
    // Cards that are not towers are finished here; the rest announces the tower and may equip it.
    if (family == TowerType::NONE) {
        return;
    }
    TowerCardStatePtr state = GetTowerCardSetup(id);
    if (gameController && gameController->uiController) {
        gameController->uiController->NewTowerUnlocked();
    }
    if (gameController && gameController->levelManager) {
        gameController->levelManager->PushNextTowerType(family);
    }
    // A new tower equips itself only when a slot is free and its family has none, so a card the
    // player has chosen is never pushed out.
    if (filledSlots().size() < SlotCount && !HasActiveCard(family)) {
        SetActiveCard(state);
    }
}

// Must run after the record was added, so that the counts include the card. Gaining a card is
// reported as its upgrade to level 1, both available and bought.
void CardController::ReportNewCard(CardID id) const {
    const CardRarity rarity = GetCardRarity(id);
    Analytics::LogCardCount(rarity, CalculateRarityCount(rarity));
    Analytics::LogCardTotal(rarity, CalculateTotalCount(rarity));
    if (id == CardID::C_Stash) {
        Analytics::LogStashUpgradeAvailable(1);
        Analytics::LogStashUpgradeBought(1);
    } else if (id == CardID::C_Roulette) {
        Analytics::LogRouletteUpgradeAvailable(1);
        Analytics::LogRouletteUpgradeBought(1);
    } else if (IsTowerCard(id)) {
        Analytics::LogUpgradeBought(EnumNameOrNumber(id), 1);
        Analytics::LogTowerUpgradeAvailable(EnumNameOrNumber(id), 1);
    }
}

// Adds the drops in order and saves once at the end. Medium and premium currency are only summed
// in the result, so crediting them is up to the caller; money is paid out at once.
AddCardCurrencyResult CardController::AddCards(std::span<const DropResult> drops) {
    AddCardCurrencyResult result;
    for (const DropResult& drop : drops) {
        AddDrop(drop, result);
    }
    SaveCollection();
    SaveActiveSlots();
    return result;
}

void CardController::AddDrop(const DropResult& drop, AddCardCurrencyResult& result) {
    switch (GetCardType(drop.id)) {
    case CardType::TOWER:
        // The tutorial hears of a tower before the card is added, so at that moment the collection
        // does not contain this copy yet.
        if (gameController && gameController->tutorialController) {
            gameController->tutorialController->OnCardAdded(drop.id);
        }
        AddCard(drop.id);
        return;
    case CardType::ITEM:
        break;
    default:
        AddCard(drop.id);
        return;
    }
    // Item cards carry currency and never enter the collection.
    const std::shared_ptr<CardState> state = GetCardState(drop.id);
    // The item type is read from the definition, so a drop without one is logged and skipped while
    // the other drops go on.
    if (state->definition == nullptr) {
        DevLog::LogError(this, "Card with ID {0} is missing a definition.", EnumNameOrNumber(drop.id));
        return;
    }
    switch (state->GetItemType()) {
    case ItemType::MediumCurrency:
        result.mediumCurrency.AddValue(drop.value);
        break;
    case ItemType::Gems:
        result.premiumCurrency.AddValue(drop.value);
        break;
    case ItemType::Money:
        // Money goes straight to the game controller and does not appear in the result.
        if (gameController) {
            gameController->GainMoney(drop.value);
        }
        break;
    case ItemType::None:
        break;
    }
}

// ---- developer commands

void CardController::AddRandomCard() {
    // Draws from the enum's name table, so the result is a listed identity even if the numbers
    // have gaps.
    const auto& names = EnumNames<CardID>::Names;
    const int count = static_cast<int>(std::size(names));
    AddCard(names[static_cast<std::size_t>(engine::Random::Range(0, count))].value);
}

void CardController::TestGetTowerTypes() const {
    const auto& names = EnumNames<CardID>::Names;
    const int count = static_cast<int>(std::size(names));
    std::string text = "Test for getting tower type out of CardID. Started on: " +
                       IGameController::CurrentTime().ToIsoText();
    // Logs the tower family found for 50 random identities, to be compared by eye. The player's
    // cards are not changed.
    for (int i = 0; i < 50; ++i) {
        const CardID id = names[static_cast<std::size_t>(engine::Random::Range(0, count))].value;
        text += "\nTesting " + EnumNameOrNumber(id) + " (" + std::to_string(static_cast<int>(id)) +
                ") = " + EnumNameOrNumber(GetTowerType(id));
    }
    DevLog::LogForced(this, text);
}

} // namespace vyr
