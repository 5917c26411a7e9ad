/*
 * Finds or makes screens by id and passes page, modal and close requests on to them. Loaders are
 * registered through SetLoader first; a request then goes through GetInstance, which has the
 * loader make the screen under the parent from ResourceParentTransform. Standard exceptions on the
 * fetch paths are logged and become a null result, so callers test the pointer instead of
 * catching. The loaders also expect the shared uiResourced reference, which is set while this
 * object is initialised and cleared when it is destroyed.
 */
#include "app/UIResourced.h"

#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/UIController.h"
#include "engine/Transform.h"
#include "game/IGameController.h"

#include <exception>
#include <stdexcept>

namespace vyr {

// A value without a case comes back as its decimal number, and SetLoader relies on this to
// recognise ids that are not screens.
std::string ToString(LazyScreens screen) {
    switch (screen) {
    case LazyScreens::GDPR:
        return "GDPR";
    case LazyScreens::DailyGems:
        return "DailyGems";
    case LazyScreens::OfflineEarningsUI:
        return "OfflineEarningsUI";
    case LazyScreens::Kickstart:
        return "Kickstart";
    case LazyScreens::MoneyBoost:
        return "MoneyBoost";
    case LazyScreens::TowerBoost:
        return "TowerBoost";
    case LazyScreens::TowerUpgrade:
        return "TowerUpgrade";
    case LazyScreens::AskUsername:
        return "AskUsername";
    case LazyScreens::RateUs:
        return "RateUs";
    case LazyScreens::RetryBoss:
        return "RetryBoss";
    case LazyScreens::GoalCompleted:
        return "GoalCompleted";
    case LazyScreens::UnlockPopup:
        return "UnlockPopup";
    case LazyScreens::MergeReminder:
        return "MergeReminder";
    case LazyScreens::EnemyInfo:
        return "EnemyInfo";
    case LazyScreens::NewTower:
        return "NewTower";
    case LazyScreens::EnemyAA:
        return "EnemyAA";
    case LazyScreens::EnemyAB:
        return "EnemyAB";
    case LazyScreens::RetrievedIAP:
        return "RetrievedIAP";
    case LazyScreens::PremiumInfo:
        return "PremiumInfo";
    case LazyScreens::Reimbursement:
        return "Reimbursement";
    case LazyScreens::Offers:
        return "Offers";
    case LazyScreens::RequestPermission:
        return "RequestPermission";
    case LazyScreens::Leaderboard:
        return "Leaderboard";
    case LazyScreens::EventsUnlocked:
        return "EventsUnlocked";
    case LazyScreens::EventAnnouncement:
        return "EventAnnouncement";
    case LazyScreens::TournamentReward:
        return "TournamentReward";
    case LazyScreens::MoneyBagUI:
        return "MoneyBagUI";
    case LazyScreens::RouletteBagUI:
        return "RouletteBagUI";
    case LazyScreens::MediumCurrencyBagUI:
        return "MediumCurrencyBagUI";
    }
    return std::to_string(static_cast<std::int32_t>(screen));
}

void UIResourced::SetLoader(LazyScreens id, std::unique_ptr<ILazyPopup> loader) {
    // Must run before the slot is indexed. An id of 999 with no case prints as "999", equals its
    // own number and is refused; TowerUpgrade has a name, so it needs its own test.
    if (id == LazyScreens::TowerUpgrade || ToString(id) == std::to_string(static_cast<std::int32_t>(id))) {
        throw std::invalid_argument("LazyScreens " + ToString(id) + " has no screen");
    }
    // Registering an id again destroys the earlier loader.
    loaders_[static_cast<std::size_t>(id)] = std::move(loader);
}

UIResourced::ILazyPopup* UIResourced::GetLoader(LazyScreens get) const {
    const auto slot = static_cast<std::size_t>(get); // a negative value wraps past the end
    // Null means either an id outside the array or a slot that has not been filled.
    return slot < loaders_.size() ? loaders_[slot].get() : nullptr;
}

InfoPopup* UIResourced::GetInstance(LazyScreens get, bool load, bool initialize) {
    ILazyPopup* loader = GetLoader(get);
    try {
        if (loader == nullptr) {
            // Thrown inside the try so that a missing loader takes the same logging route as a
            // failed load.
            throw std::runtime_error("No loader for this screen.");
        }
        // An ILazyPopup argument selects the overload that initialises a screen just while it is
        // not running; the LazyPopup overload initialises whenever asked.
        return GetInstance<InfoPopup>(*loader, load, initialize);
    } catch (const std::exception& failure) {
        LogLoadError(ToString(get), failure.what());
    }
    return nullptr;
}

InfoPopup* UIResourced::LoadedInstance(LazyScreens get) {
    ILazyPopup* loader = GetLoader(get);
    if (loader == nullptr) {
        return GetInstance(get, false, false); // logs the missing loader
    }
    // Without loading no parent is needed, and nothing is initialised.
    try {
        return loader->LoadedInstance();
    } catch (const std::exception& failure) {
        LogLoadError(ToString(get), failure.what());
    }
    return nullptr;
}

void UIResourced::LogLoadError(const std::string& screen, const std::string& failure) {
    DevLog::LogError(this, "Could not load LazyScreen {0}\n{1}", screen, failure);
}

void UIResourced::RequestPage(LazyScreens screen) {
    if (InfoPopup* page = GetInstance(screen, true, true)) {
        page->RequestPage();
    }
}

void UIResourced::RequestModal(LazyScreens screen) {
    if (InfoPopup* page = GetInstance(screen, true, true)) {
        page->ShowModal(false);
    }
}

void UIResourced::Close(LazyScreens screen) {
    // Loading is off so that a close request does not make a screen merely to close it.
    if (InfoPopup* page = GetInstance(screen, false, false)) {
        page->Close();
    }
}

// Without a controller, menu or pages holder, new screens become siblings of this object.
engine::Transform* UIResourced::ResourceParentTransform() const {
    const IGameController* controller = gameController.context();
    const IInGameMenu* menu = controller != nullptr ? controller->Menu() : nullptr;
    if (menu != nullptr && menu->infoPages) {
        return &menu->infoPages->transform();
    }
    return transform().parent();
}

void UIResourced::OnInitialize() {
    uiResourced = *this;
}

void UIResourced::OnDestroy() {
    // If a newer registry has already taken over the reference, destroying this one must not clear
    // it.
    if (uiResourced == this) {
        uiResourced.reset();
    }
}

} // namespace vyr
