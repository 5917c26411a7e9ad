#include "services/RemoteController.h"

#include "app/AppController.h"
#include "app/BaseGameController.h"
#include "app/GameController.h"
#include "cards/ItemMultiplierCardSetup.h"
#include "cards/ItemRandomMinMaxCardSetup.h"
#include "cards/ItemValueCardSetup.h"
#include "cards/LootBoxData.h"
#include "engine/Debug.h"
#include "lib/JsonRecordReader.h"
#include "services/FirebaseCore.h"

namespace vyr {

void RemoteController::SelfAssign(AppController& controller) {
    controller.remoteSettings = this;
}

namespace {

// The entry of a Common / Rare / Epic card (0 / 1 / 2) when the list is long enough.
template <class T>
const T* EntryOf(const std::vector<T>& list, CardID card, CardID common, CardID rare, CardID epic) {
    std::size_t index = 0;
    if (card == common) {
        index = 0;
    } else if (card == rare) {
        index = 1;
    } else if (card == epic) {
        index = 2;
    } else {
        return nullptr;
    }
    return index < list.size() ? &list[index] : nullptr;
}

} // namespace

float RemoteController::RemoteConfig(const ItemMultiplierCardSetup& card) const {
    const std::optional<CardValues>& block = data_.cardValues;
    if (block && card.cardID == CardID::C_Money && block->MoneyMultiplier > 0.0f) {
        return block->MoneyMultiplier;
    }
    return card.multiplier;
}

BigValue RemoteController::RemoteConfig(const ItemRandomMinMaxCardSetup& card) const {
    const RandomItemValue* range = nullptr;
    if (data_.cardValues) {
        range = EntryOf(data_.cardValues->Paintbrushes, card.cardID, CardID::C_MediumCurrency,
                        CardID::R_MediumCurrency, CardID::E_MediumCurrency);
    }
    if (range != nullptr) {
        return ItemRandomMinMaxCardSetup::RollValue(range->min, range->max, range->stepSize,
                                                    range->Stepped());
    }
    return ItemRandomMinMaxCardSetup::RollValue(card.min, card.max, card.stepSize, card.stepped);
}

BigValue RemoteController::RemoteConfig(const ItemValueCardSetup& card) const {
    const int* gems = nullptr;
    if (data_.cardValues) {
        gems = EntryOf(data_.cardValues->Gems, card.cardID, CardID::C_Gems, CardID::R_Gems, CardID::E_Gems);
    }
    return gems != nullptr ? BigValue(static_cast<double>(*gems)) : card.value;
}

void RemoteController::SetData(RemoteData data) {
    if (data.dynamicHealth && !data.dynamicHealth->SanityCheck(BaseGameController::gameController.get())) {
        data.dynamicHealth = data_.dynamicHealth;
    }
    data_ = std::move(data);
    engine::Debug::Log("RemoteData data saved", this);
    if (lootBoxData_ != nullptr) {
        lootBoxData_->UpdateList();
    }
}

void RemoteController::SetLootBoxData(LootBoxData* lootBoxData) {
    lootBoxData_ = lootBoxData;
    if (lootBoxData_ != nullptr) {
        lootBoxData_->assetRemoteData = this;
        lootBoxData_->UpdateList();
    }
}

RemoteController::Lootboxes RemoteController::ReadLootboxes(std::string_view json) {
    return JsonRecordReader::Read<Lootboxes>(JsonRecordReader::Parse(json));
}

void RemoteController::HandleDynamicHealth(DynamicHealth* dh) const {
    if (dh == nullptr || !initialized_) {
        return;
    }
    // The block is held in data_ as it arrived; whether it replaces a stage's settings is the stage's
    // choice, and the stage takes the game balance's.
}

void RemoteController::OnInitialize() {
    // The in-process configuration service has no remote values to fetch: the defaults stand.
    initialized_ = true;
    fetchPending_ = false;
}

void RemoteController::RequestUpdate(bool forced, std::function<void()> onCompleted) {
    static_cast<void>(forced);
    if (fetchPending_) {
        return;
    }
    // The in-process service has nothing newer: its fetch completes at once.
    if (onCompleted) {
        onCompleted();
    }
}

bool RemoteController::CanInitialize() const {
    return FirebaseCore::IsInitialized();
}

engine::Routine RemoteController::WaitUntilReady() {
    co_await engine::WaitUntil([this] { return CanInitialize(); });
    if (!initialized_) {
        OnInitialize();
    }
    co_await engine::WaitWhile([this] { return fetchPending_; });
}

} // namespace vyr
