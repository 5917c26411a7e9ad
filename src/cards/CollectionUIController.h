#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "game/CardID.h"
#include "game/CollectionTabs.h"
#include "game/ControllerRef.h"
#include "game/ICollectionUIController.h"
#include "game/IInfoTopUI.h"
#include "game/IUseInfoTopUI.h"
#include "game/InfoPopup.h"
#include "game/TowerType.h"

#include <vector>

namespace engine {
class Animator;
class RectTransform;
class ScrollRect;
class Transform;
} // namespace engine

namespace vyr {

class AllyCardUIPool;
class CardEffectsController;
class CardUIController;
class CollectionTab;
class FocusScript;
class UI_InfoTop;

// The card collection page (resident): the roulette and stash cards, one section per tower family in
// the order of the family's card set with the active card framed, and the allies on a second tab. It is
// rebuilt whenever it opens and whenever a page stacked over it closes; what it changed reaches the
// board only after it closes (GameController::HandleCollectionUpdates, by name).
class CollectionUIController : public InfoPopup, public IUseInfoTopUI, public ICollectionUIController {
public:
    using CollectionTabs = vyr::CollectionTabs;
    struct CollectionType {
        TowerType contains = TowerType::NONE;
        // The section's container; its image colour tints the locked cover of its views.
        engine::Ref<engine::RectTransform> collection;
    };

    ContextRef<UI_InfoTop, IInfoTopUI> topUI;
    engine::Ref<engine::RectTransform> premiumSpaceOffset;
    engine::Ref<CardUIController> cardController;
    engine::Ref<AllyCardUIPool> allyCards;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> contentCards;
    engine::Ref<engine::RectTransform> contentAlly;
    float delayHandleUnlocks = 0.5f;
    float cardScale = 0.75f;
    float allyScale = 0.75f;
    engine::Ref<engine::RectTransform> tabs;
    engine::Ref<CollectionTab> tabCards;
    engine::Ref<CollectionTab> tabAlly;
    engine::Ref<engine::RectTransform> utilitiesCollection;
    engine::Ref<engine::RectTransform> generalsCollection;
    engine::Ref<engine::Animator> tutorialHand;
    engine::Ref<engine::Transform> tutorialHandTarget;
    engine::Ref<engine::Transform> cardTargetRoulette;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<CardEffectsController> cardEffects;
    CardID selectedTutorialCard = CardID::INVALID;
    float forcedScrollingOffset = 0.1f;
    std::vector<CollectionType> collections;

    void HandleUpdate() override;
    bool AllowedToClose() const override;
    bool WaitForConditions() const override;
    bool BlockForTutorial() const override;
    void OpenPage() override;
    void Close() override;
    void ClickClose() override { InfoPopup::ClickClose(); }
    void UnhideFromUnder(InfoPopup& modal) override;
    vyr::IGameController* GameController() const override;

    CardID SelectedTutorialCard() const { return selectedTutorialCard; }
    virtual void UpdateCollections();
    void ClearCards();
    void UpdateUtilities();
    void FillCollection(engine::RectTransform& target, TowerType type);
    void FillGenerals();
    void RefreshLayout();
    void SwitchToTab(CollectionTabs tabID);
    void ShowDefaultTAB() { SwitchToTab(CollectionTabs::Cards); }
    void SetTabState(bool set, CollectionTab* tab, engine::RectTransform* tabContent);
    void UpdateTabVisibility();
    void UpdatePremiumSpace();
    void HandleScroll(engine::Vector2 scroll);
    // A finger's drag over the cards: the view follows it, unless a tutorial step holds the scrolling.
    void DragScroll(engine::Vector2 delta);
    void HideCardEffects();

    // Called by the tutorial.
    void SetTutorialHardTarget(engine::Transform* target) override;
    void SetTutorialHandTarget(CardID target) override;
    void ResetTutorialHandTarget(bool hide) override;
    void HideTutorialHand();
    void DisableScrolling();
    void EnableScrolling();
    void HandleForcedScrollingToTutorialCard(CardID target, bool show);
    void SetForcedScrollingTo(const engine::RectTransform& target);

protected:
    void OnInitialize() override;
    void SetClosed() override;
    // The pointer step, after the updates.
    void LateUpdate() override;

private:
    bool IsStageTournament() const;
    void EndClosingTutorialStep() const;
    engine::Routine _RefreshLayout(engine::RectTransform* view);
};

} // namespace vyr
