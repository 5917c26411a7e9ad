/*
 * Fills the card area by borrowing cards from one pool per reward kind and remembering them by
 * slot. ShowOffers first returns what was on show, then spawns the two new cards, and the value
 * setters afterwards write their text into whichever slots hold a matching type. A value set
 * before its card is spawned is therefore lost, so callers show the cards first and set the values
 * second.
 */
#include "economy/KickstartOfferUIController.h"

#include "economy/KickstartOffer.h"
#include "economy/KickstartOfferController.h"
#include "engine/GameObject.h"
#include "engine/Vector3.h"
#include "services/LocalizationChange.h"
#include "services/TimeFormatter.h"

namespace vyr {

void KickstartOfferUIController::OnInitialize() {
    offers = {};
    for (KickstartOfferController* pool :
         {moneyController.get(), towerBoostController.get(), premiumSpotController.get(),
          retryGroupController.get(), towersController.get()}) {
        // A pool that isn't assigned is skipped; its reward kind then shows no card, as AddOffer
        // stops on a null pool.
        if (pool != nullptr) {
            pool->InitializeWith(*this);
        }
    }
}

KickstartOfferController* KickstartOfferUIController::PoolOf(KickstartType type) const {
    switch (type) {
    case KickstartType::MONEYBOOST:
        return moneyController.get();
    case KickstartType::TOWERBOOST:
        return towerBoostController.get();
    case KickstartType::PREMIUMSPOT:
        return premiumSpotController.get();
    case KickstartType::RETRYGROUP:
        return retryGroupController.get();
    case KickstartType::TOWERS:
        return towersController.get();
    case KickstartType::NONE:
        break;
    }
    return nullptr;
}

void KickstartOfferUIController::ShowOffers(KickstartType first, KickstartType second) {
    HideAll();
    AddOffer(0, first);
    AddOffer(1, second);
}

void KickstartOfferUIController::HideAll() {
    for (KickstartOfferController* pool :
         {moneyController.get(), towerBoostController.get(), premiumSpotController.get(),
          retryGroupController.get(), towersController.get()}) {
        if (pool != nullptr) {
            pool->ClearActive();
        }
    }
    // Clearing the pools is followed by hiding the children themselves, so children that belong to
    // no pool disappear too.
    for (int i = 0; i < transform().childCount(); ++i) {
        transform().GetChild(i)->gameObject().SetActive(false);
    }
    offers = {};
}

void KickstartOfferUIController::AddOffer(int slot, KickstartType type) {
    KickstartOfferController* pool = PoolOf(type);
    // NONE ends here through its null pool, and a slot other than 0 or 1 would index outside the
    // array.
    if (pool == nullptr || slot < 0 || slot >= SlotCount) {
        return;
    }
    KickstartOffer* card = pool->Spawn();
    if (card == nullptr) {
        return;
    }
    // A card taken back earlier may wait under its pool: it shows in the area, in slot order.
    card->transform().SetParent(&transform(), false);
    // Moving each new card to the last place keeps slot order: slot 0 is added first, so slot 1
    // lands behind it.
    card->transform().SetSiblingIndex(transform().childCount() - 1);
    offers[static_cast<std::size_t>(slot)] = *card;
    card->transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    card->gameObject().SetActive(true);
}

void KickstartOfferUIController::SetTextOf(KickstartType type, const std::string& text) {
    // Both slots are checked without stopping at a match, because the first and second card may be
    // of the same type.
    for (const engine::Ref<KickstartOffer>& card : offers) {
        if (card && card->type == type) {
            card->SetText(text);
        }
    }
}

void KickstartOfferUIController::SetMoneyValue(const BigValue& amount) {
    SetTextOf(KickstartType::MONEYBOOST, amount.ToString());
}

void KickstartOfferUIController::SetTowerSpeedBoost(float seconds) {
    SetTextOf(KickstartType::TOWERBOOST, FormatTime(seconds));
}

void KickstartOfferUIController::SetTowerAmount(int count) {
    SetTextOf(KickstartType::TOWERS, std::to_string(count));
}

std::string KickstartOfferUIController::FormatTime(float seconds) {
    // The boundary belongs to the hours: 3600 seconds takes the hour form, 3599 the minute form.
    if (seconds >= 3600.0f) {
        return TimeFormatter::ToTimeFormat(seconds, "hh", false) + " " +
               LocalizationChange::Translate("hours");
    }
    return TimeFormatter::ToTimeFormat(seconds, "mm:SS", false) + " " +
           LocalizationChange::Translate("minutes");
}

} // namespace vyr
