/*
 * Keeps the board's spots, caches which of them are open, and turns the standing towers into the
 * stage record and back. The cached lists derive from each spot's isUnlocked and can be stale
 * after an unlock until RecalcUnlocked runs, so code that walks them to place towers runs it
 * first. The record holds three kinds of entry in one table: towers keyed by spot name, unplaced
 * towers, and queued towers, the last two under a shared key prefix. Towers that cannot be placed
 * on loading are kept in unplacedTowers, retried by HandleUnplacedTowers and written back by the
 * next save.
 */
#include "towers/TowerSpotController.h"

#include "engine/Random.h"
#include "game/ICardController.h"
#include "game/IGameController.h"
#include "game/ILevelManager.h"
#include "game/IStageScript.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "towers/CardState.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TrashScript.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace vyr {

void TowerSpotController::Initialize(GameBehaviour& parent) {
    IStageScript* stage = dynamic_cast<IStageScript*>(&parent);
    // A parent that is not a stage leaves controller null; StageSetup then returns nullptr, and
    // nothing is loaded from or saved to a record.
    controller = stage != nullptr ? ContextRef<GameBehaviour, IStageScript>(&parent, stage) : nullptr;
    GameBehaviour::Initialize(parent);
    spotsPremiumAll = spotsTowerPremium;
    premiumSpotKickstarted_ = gameController && Preferences().GetInt(SAVE_PremiumSpotKickstart, 0) == 1;
    InitializeSpots();
    // Runs after InitializeSpots because premium spots open while they initialise; forced, so the
    // lists are built whatever the dirty flag says.
    RecalcUnlocked(true);
}

void TowerSpotController::InitializeSpots() {
    for (const engine::Ref<TowerLocationScript>& spot : spotsTowerAll) {
        if (!spot) {
            DevLog::LogError(this, "spot is null");
            continue;
        }
        // Set before Initialize: a premium spot unlocks during its initialisation and reports that
        // through this link.
        spot->spots = *this;
        if (gameController) {
            spot->Initialize(*this);
        }
    }
    const ILevelManager* levelManager = gameController ? gameController->levelManager.context() : nullptr;
    if (levelManager != nullptr && levelManager->stashUI && levelManager->stashUI->trashcan) {
        spotTrash = levelManager->stashUI->trashcan;
        spotTrash->spots = *this;
        spotTrash->Initialize(*this);
    }
}

// Rebuilds the lists from scratch, with open premium tower spots behind the plain ones. Two open
// stash spots, three plain tower spots and one premium tower spot give lists of 2, 4 and 6.
void TowerSpotController::RecalcUnlocked(bool forced) {
    if (!unlockedDirty_ && !forced) {
        return;
    }
    unlockedDirty_ = false;
    const auto collect = [](const Spots& from, Spots& into) {
        for (const engine::Ref<TowerLocationScript>& spot : from) {
            if (spot && spot->isUnlocked) {
                into.push_back(spot);
            }
        }
    };
    unlockedSpotsStash.clear();
    unlockedSpotsTowers.clear();
    collect(spotsStash, unlockedSpotsStash);
    collect(spotsTower, unlockedSpotsTowers);
    collect(spotsTowerPremium, unlockedSpotsTowers);
    UpdateUnlockedSpotsArray();
}

// Stash spots come first, and HandleUnplacedTowers fills spots in this order, so a kept tower goes
// to the stash before it goes to the field.
void TowerSpotController::UpdateUnlockedSpotsArray() {
    unlockedSpotsAll.clear();
    unlockedSpotsAll.insert(unlockedSpotsAll.end(), unlockedSpotsStash.begin(), unlockedSpotsStash.end());
    unlockedSpotsAll.insert(unlockedSpotsAll.end(), unlockedSpotsTowers.begin(), unlockedSpotsTowers.end());
}

void TowerSpotController::UnlockDefaultSpots() {
    for (const engine::Ref<TowerLocationScript>& spot : spotsDefaultUnlock) {
        if (!spot) {
            DevLog::LogError(this, "default spot is null");
            continue;
        }
        spot->Unlock(true);
    }
}

// The order of spotsUnlock is the order of opening: with its first two spots open this returns the
// third, and nullptr once none is locked.
TowerLocationScript* TowerSpotController::GetNextUnlockLocation() const {
    for (const engine::Ref<TowerLocationScript>& spot : spotsUnlock) {
        if (spot && !spot->isUnlocked) {
            return spot.get();
        }
    }
    return nullptr;
}

bool TowerSpotController::UnlockNextLocation(bool noAnimation) {
    TowerLocationScript* next = GetNextUnlockLocation();
    if (next == nullptr) {
        return false;
    }
    next->Unlock(noAnimation);
    return true;
}

namespace {

// A null entry is logged with the text in `missing` and passed over, so one bad entry does not
// keep the rest closed.
void UnlockEvery(const TowerSpotController& board, const TowerSpotController::Spots& spots,
                 const char* missing) {
    for (const engine::Ref<TowerLocationScript>& spot : spots) {
        if (!spot) {
            DevLog::LogError(&board, missing);
            continue;
        }
        spot->Unlock(false);
    }
}

// An empty list has no free spot, so a board with no open spots counts as full in the three
// queries built on this.
bool HasFreeSpot(const TowerSpotController::Spots& spots) {
    return std::any_of(spots.begin(), spots.end(), [](const engine::Ref<TowerLocationScript>& spot) {
        return spot && spot->isUnlocked && !spot->CurrentTower;
    });
}

} // namespace

void TowerSpotController::UnlockAllTowerSpots() {
    UnlockEvery(*this, spotsTower, "tower spot is null");
}

void TowerSpotController::UnlockAllStashSpots() {
    UnlockEvery(*this, spotsStash, "stash spot is null");
}

void TowerSpotController::UnlockAll() {
    UnlockAllStashSpots();
    UnlockAllTowerSpots();
    UpdateUnlockedSpotsArray();
}

bool TowerSpotController::IsStashFull() const {
    return !HasFreeSpot(unlockedSpotsStash);
}

bool TowerSpotController::IsTowersSpotsFull() const {
    return !HasFreeSpot(unlockedSpotsTowers);
}

bool TowerSpotController::IsFull() const {
    return !HasFreeSpot(unlockedSpotsAll);
}

bool TowerSpotController::HasStashTower() const {
    return std::any_of(
        unlockedSpotsStash.begin(), unlockedSpotsStash.end(),
        [](const engine::Ref<TowerLocationScript>& spot) { return spot && spot->CurrentTower; });
}

// Counts the occupied spots, then walks them again to the picked one, which avoids building a
// list. With towers at indexes 0, 2 and 3 and a pick of 1, index 0 lowers the pick to 0 and index
// 2 is returned.
TowerBase* TowerSpotController::GetRandomStashTower() const {
    int count = 0;
    for (const engine::Ref<TowerLocationScript>& spot : unlockedSpotsStash) {
        count += spot && spot->CurrentTower ? 1 : 0;
    }
    if (count == 0) {
        return nullptr;
    }
    int pick = engine::Random::Range(0, count);
    for (const engine::Ref<TowerLocationScript>& spot : unlockedSpotsStash) {
        // The decrement comes last in the condition so that only occupied spots use up the pick.
        if (spot && spot->CurrentTower && pick-- == 0) {
            return spot->CurrentTower.get();
        }
    }
    return nullptr;
}

std::vector<TowerLocationScript*> TowerSpotController::GetAvailableStashSpots() const {
    std::vector<TowerLocationScript*> free;
    for (const engine::Ref<TowerLocationScript>& spot : unlockedSpotsStash) {
        if (spot && !spot->CurrentTower) {
            free.push_back(spot.get());
        }
    }
    return free;
}

void TowerSpotController::VisualizeStashFull() {
    onStashFull.Invoke();
    if (spotTrash) {
        spotTrash->Highlight();
    }
}

// Merges at most one pair per call and returns at once, because PlaceTower changes the spots being
// scanned. The later tower goes into the earlier one: equal towers at indexes 0 and 3 leave the
// result on 0 and free 3.
bool TowerSpotController::HandleAutoMerge() {
    // Stash spots are few; the scan is quadratic in them and allocates nothing.
    for (std::size_t i = 0; i < unlockedSpotsStash.size(); ++i) {
        TowerLocationScript* first = unlockedSpotsStash[i].get();
        if (first == nullptr || !first->CurrentTower || !first->CurrentTower->CanAutoMerge()) {
            continue;
        }
        // Starting at i + 1 tries each pair once and never compares a tower with itself.
        for (std::size_t j = i + 1; j < unlockedSpotsStash.size(); ++j) {
            TowerLocationScript* second = unlockedSpotsStash[j].get();
            if (second == nullptr || !second->CurrentTower || !second->CurrentTower->CanAutoMerge()) {
                continue;
            }
            if (first->CanMerge(second->CurrentTower.get())) {
                first->PlaceTower(second->CurrentTower.get());
                return true;
            }
        }
    }
    return false;
}

std::vector<TowerBase*> TowerSpotController::GetTowersOfCardIDs(const std::vector<CardID>& cardIDs) const {
    std::vector<TowerBase*> towers;
    for (const engine::Ref<TowerLocationScript>& spot : spotsTowerAll) {
        if (!spot || !spot->CurrentTower) {
            continue;
        }
        const TowerCardState* card = spot->CurrentTower->card().get();
        // A tower without a card counts as INVALID, so it is returned only if the caller lists
        // INVALID.
        const CardID id = card != nullptr ? card->CardIDeither() : CardID::INVALID;
        if (std::find(cardIDs.begin(), cardIDs.end(), id) != cardIDs.end()) {
            towers.push_back(spot->CurrentTower.get());
        }
    }
    return towers;
}

// Names are expected to be unique, since they also key the record; of two equal names the first
// spot wins.
TowerLocationScript* TowerSpotController::GetSpot(const std::string& id) const {
    for (const engine::Ref<TowerLocationScript>& spot : spotsTowerAll) {
        if (spot && spot->Name() == id) {
            return spot.get();
        }
    }
    return nullptr;
}

std::vector<TowerBase*> TowerSpotController::GetUpgradableTowers(int rouletteLevel) const {
    std::vector<TowerBase*> towers;
    for (const engine::Ref<TowerLocationScript>& spot : spotsTowerAll) {
        // The comparison is strict: for a rouletteLevel of 5, a level 4 tower is returned and a
        // level 5 one is not.
        if (spot && spot->CurrentTower && spot->CurrentTower->data.level < rouletteLevel) {
            towers.push_back(spot->CurrentTower.get());
        }
    }
    return towers;
}

// Two kinds of absence must be told apart: nullptr means there is no stage, while an empty
// optional means a stage that has no saved setup yet.
std::optional<TowerSpotController::TowerSetup>* TowerSpotController::StageSetup() const {
    IStageScript* stage = controller.context();
    return stage != nullptr ? &stage->state.towers : nullptr;
}

// Tries three sources in order and uses the first that exists: the stage record, the old text in
// the preferences, then fresh towers. A record that exists but is empty still counts, so no
// initial towers are spawned over it.
void TowerSpotController::LoadTowerSetup(bool placeInitialTowers, bool tryToLoadOldData) {
    const std::optional<TowerSetup>* setup = StageSetup();
    ILevelManager* levelManager = gameController ? gameController->levelManager.context() : nullptr;
    const IStageScript* stage = controller.context();
    if (setup != nullptr && *setup) {
        // A copy: placing towers must not walk the record it may rewrite.
        const TowerSetup saved = **setup;
        std::vector<std::pair<int, TowerBase::TowerData>> queued;
        for (const auto& [spot, data] : saved) {
            // Queued towers are set aside until all entries are read, because their order has to
            // be restored first. Any other entry the level manager does not place is kept as
            // unplaced.
            if (const std::optional<int> place = QueuedPlace(spot)) {
                queued.emplace_back(*place, data);
            } else if (levelManager == nullptr || !levelManager->PlaceTower(spot, data, true)) {
                AddUnplaceableTower(data);
            }
        }
        RequeueTowers(queued);
        // The lists are refreshed first because HandleUnplacedTowers walks unlockedSpotsAll, and
        // placing or initialising may have opened spots. On an event stage the unplaced towers
        // just stay kept.
        if (stage == nullptr || !stage->IsEventStage()) {
            RecalcUnlocked(false);
            HandleUnplacedTowers(true);
        }
    } else if (tryToLoadOldData && LoadOldTowerSetup()) {
        // The converted setup is in the record; an empty old text places nothing at all.
    } else if (placeInitialTowers && controller) {
        SpawnInitialTowers();
    }
    if (gameController) {
        gameController->OnTowerChanges();
    }
}

namespace {

// Accepts only text that is a number to its last character: "12" reads as 12, while "12a" and
// empty text fail. "12a" still writes 12 to `value`, so use it only after a true result.
bool ReadInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end;
}

// Empty parts are kept: "a;;b" gives three parts and empty text gives one. The parts are views
// into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

} // namespace

// Entries are separated by ';' and hold position, kind name, level and an optional id, separated
// by ','. Empty entries, such as one after a final ';', are passed over silently; an unreadable
// one is logged and dropped without losing the others.
std::vector<TowerSpotController::OldTowerEntry>
TowerSpotController::ParseOldTowerSetup(const std::string& text) {
    std::vector<OldTowerEntry> entries;
    for (const std::string_view entry : Split(text, ';')) {
        if (entry.empty()) {
            continue;
        }
        const std::vector<std::string_view> fields = Split(entry, ',');
        OldTowerEntry read;
        // An entry with fewer than three fields leaves `type` empty, and the test below stops
        // there before it indexes a missing field.
        const std::optional<TowerType> type =
            fields.size() >= 3 ? EnumFromName<TowerType>(fields[1]) : std::optional<TowerType>();
        if (!type || !ReadInt(fields[0], read.position) || !ReadInt(fields[2], read.level) ||
            (fields.size() > 3 && !ReadInt(fields[3], read.id))) {
            DevLog::LogWarning(nullptr, "[TowerSetup] Skipping an old tower entry that does not read.");
            continue;
        }
        read.type = *type;
        entries.push_back(read);
    }
    return entries;
}

// The result says whether the old key exists, not whether a tower was placed; true keeps the
// caller from spawning initial towers.
bool TowerSpotController::LoadOldTowerSetup() {
    if (!gameController || !Preferences().HasKey(SAVE_OldTowerSetup)) {
        return false;
    }
    const std::string text = Preferences().GetString(SAVE_OldTowerSetup, "");
    if (text.empty()) {
        return true;
    }
    ICardController* cards = gameController->cardController.context();
    ILevelManager* levelManager = gameController->levelManager.context();
    for (const OldTowerEntry& entry : ParseOldTowerSetup(text)) {
        // The card is added before its tower is placed, so that the tower has an active card of
        // its kind to belong to.
        if (cards != nullptr && !cards->HasActiveCard(entry.type)) {
            if (const std::optional<CardID> first = FirstCardOf(entry.type)) {
                cards->AddCard(*first);
            }
        }
        if (levelManager != nullptr) {
            levelManager->PlaceTower(entry.position, entry.type, entry.level, entry.id, true);
        }
    }
    // Writes the converted towers to the stage record, which later loads prefer to the old text.
    SaveTowerSetup(false);
    return true;
}

void TowerSpotController::SpawnInitialTowers() {
    RecalcUnlocked(false);
    // The count is taken once, so spawning cannot change how many towers are asked for: one for
    // each open tower spot.
    const std::size_t openSpots = unlockedSpotsTowers.size();
    for (std::size_t i = 0; i < openSpots; ++i) {
        controller->SpawnOrQueueTower();
    }
}

void TowerSpotController::SaveTowerSetup(bool shouldReport) {
    static_cast<void>(shouldReport);
    std::optional<TowerSetup>* setup = StageSetup();
    if (setup == nullptr) {
        return;
    }
    // The new table gets the same insertions in the same order as a fresh one, so it iterates (and is
    // written) the same; only its entries are taken from the table it replaces.
    TowerSetup towers;
    // This points into the live record, which loses an entry with each reused node. Nothing may
    // read the record between the first add and the assignment that replaces it.
    TowerSetup* previous = *setup ? &**setup : nullptr;
    TowerSetup::node_type spare;
    const auto add = [&](const std::string& key, const TowerBase::TowerData& data) {
        // Takes one node from the old table and rewrites its key and data, which saves an
        // allocation. With three old entries and five towers, three nodes are reused and two
        // entries are newly made.
        if (spare.empty() && previous != nullptr && !previous->empty()) {
            spare = previous->extract(previous->begin());
        }
        if (spare.empty()) {
            towers.emplace(key, data);
            return;
        }
        spare.key() = key;
        spare.mapped() = data;
        TowerSetup::insert_return_type result = towers.insert(std::move(spare));
        spare = std::move(result.node); // a spot name seen before keeps its first tower, as emplace does
    };
    for (const engine::Ref<TowerLocationScript>& spot : spotsTowerAll) {
        if (spot && spot->CurrentTower) {
            add(spot->Name(), spot->CurrentTower->data);
        }
    }
    for (const TowerBase::TowerData& tower : unplacedTowers) {
        // The table's size serves as the number and grows with each insertion: after four spot
        // entries, two unplaced towers get 4 and 5.
        add(LostTowerPrefix + std::to_string(towers.size()), tower);
    }
    // With nothing to store and no record yet, the record stays absent. An empty one would count
    // as a saved setup and keep the next load from trying the old text or the initial towers.
    if (towers.empty() && !*setup && controller && controller->towerQueue.empty()) {
        return;
    }
    *setup = std::move(towers);
    // Comes last, as it adds to the finished table and checks its keys against those already
    // there.
    KeepQueuedTowers(*setup);
}

// Puts kept towers on free open spots, first kept first. With three kept and two free spots, two
// are spawned and the third waits. A tower without an active card ends the run, so those behind it
// wait too.
void TowerSpotController::HandleUnplacedTowers(bool isLoaded) {
    if (unplacedTowers.empty()) {
        return;
    }
    const ICardController* cards = gameController ? gameController->cardController.context() : nullptr;
    TowerController* pool =
        gameController && gameController->levelManager ? gameController->levelManager->towers.get() : nullptr;
    if (cards == nullptr || pool == nullptr) {
        return;
    }
    // Both the number spawned and the index of the next tower to try.
    std::size_t placed = 0;
    for (const engine::Ref<TowerLocationScript>& spot : unlockedSpotsAll) {
        if (placed == unplacedTowers.size()) {
            break;
        }
        if (!spot || spot->CurrentTower) {
            continue;
        }
        const TowerBase::TowerData& data = unplacedTowers[placed];
        std::shared_ptr<TowerCardState> card = cards->GetActiveSlot(data.typeIndex, data.typeOld);
        if (!card) {
            // Without its card the tower cannot stand anywhere; it stays kept for a later save.
            break;
        }
        pool->Spawn(*spot, std::move(card), data.level, data.id, isLoaded);
        ++placed;
    }
    // Erased in one step after the loop; removing towers inside it would shift the indexes that
    // `placed` relies on.
    unplacedTowers.erase(unplacedTowers.begin(),
                         unplacedTowers.begin() + static_cast<std::ptrdiff_t>(placed));
}

// Returns the number after the prefix and the queue tag. A key without the tag, or with anything
// but a whole number behind it, gives nullopt and is treated as an ordinary entry.
std::optional<int> TowerSpotController::QueuedPlace(std::string_view key) {
    const std::string prefix = std::string(LostTowerPrefix) + QueuedTowerTag;
    int place = 0;
    if (!key.starts_with(prefix) || !ReadInt(key.substr(prefix.size()), place)) {
        return std::nullopt;
    }
    return place;
}

void TowerSpotController::RequeueTowers(std::vector<std::pair<int, TowerBase::TowerData>>& queued) {
    // The table's order need not be the queue's, and sorting by number puts place 10 after 9,
    // where sorting the keys as text would not.
    std::sort(queued.begin(), queued.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const ICardController* cards = gameController ? gameController->cardController.context() : nullptr;
    for (const auto& [place, data] : queued) {
        std::shared_ptr<TowerCardState> card =
            cards != nullptr ? cards->GetActiveSlot(data.typeIndex, data.typeOld) : nullptr;
        if (card && controller) {
            // Only the card goes back into the queue; the saved level matters only when the tower
            // is kept as unplaced instead.
            controller->QueueTower(std::move(card));
        } else {
            // Without its card it cannot wait for a stash spot; it is kept like any unplaced tower.
            AddUnplaceableTower(data);
        }
    }
}

void TowerSpotController::KeepQueuedTowers(std::optional<TowerSetup>& setup) const {
    if (!controller || controller->towerQueue.empty()) {
        return;
    }
    if (!setup) {
        setup.emplace();
    }
    const ICardController* cards = gameController ? gameController->cardController.context() : nullptr;
    int next = 0;
    for (const std::shared_ptr<TowerCardState>& card : controller->towerQueue) {
        if (!card) {
            continue;
        }
        TowerBase::TowerData data;
        // The level it will be made at, should it ever come back as an unplaced tower.
        data.level = controller->RouletteLevel();
        if (cards != nullptr) {
            // The slot is found by pointer, so it must be the very card object in activeSlots; a
            // card no longer in a slot is stored as -1.
            const auto slot = std::find(cards->activeSlots.begin(), cards->activeSlots.end(), card);
            data.typeIndex = slot != cards->activeSlots.end()
                                 ? static_cast<std::int32_t>(slot - cards->activeSlots.begin())
                                 : -1;
        }
        std::string key;
        // The number rises with every try, so a taken key is skipped without breaking the queue's
        // order: if 0 is taken, two queued cards get 1 and 2, and RequeueTowers restores them in
        // that order.
        do {
            key = LostTowerPrefix + std::string(QueuedTowerTag) + std::to_string(next++);
        } while (setup->contains(key));
        setup->emplace(std::move(key), data);
    }
}

// Gives the card the old-setup loader adds for a kind that has no active card; for kinds not
// listed here it adds none.
std::optional<CardID> TowerSpotController::FirstCardOf(TowerType type) {
    switch (type) {
    case TowerType::SPLASH:
        return CardID::C_TowerSplash;
    case TowerType::SLOW:
        return CardID::C_TowerFreeze;
    case TowerType::DOT:
        return CardID::C_TowerPoison;
    case TowerType::STC:
        return CardID::C_TowerSTC;
    default:
        return std::nullopt;
    }
}

void TowerSpotController::StartKickstartPremiumSpot() {
    // Stored as 1, the value Initialize compares with, so the kickstart is still known the next
    // time the board is set up.
    Preferences().SetInt(SAVE_PremiumSpotKickstart, 1);
    premiumSpotKickstarted_ = true;
    for (const engine::Ref<TowerLocationScript>& spot : spotsTowerPremium) {
        if (spot) {
            spot->Unlock(false);
        }
    }
    SetUnlockedDirty();
}

// Adds up the cards' Money values as percentages and returns a fraction: cards worth 5 and 10 give
// 0.15. Locked spots and towers without a card add nothing.
float TowerSpotController::GetAddedMoneyBonus() const {
    float sum = 0.0f;
    for (const engine::Ref<TowerLocationScript>& spot : spotsTower) {
        const TowerBase* tower = spot && spot->isUnlocked ? spot->CurrentTower.get() : nullptr;
        if (tower != nullptr && tower->card()) {
            sum += tower->card()->Money();
        }
    }
    return sum / 100.0f;
}

} // namespace vyr
