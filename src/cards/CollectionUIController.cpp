/*
 * Runs the collection page: it fills the sections with pooled card views, switches between the
 * card and ally tabs, and steers the tutorial's hand and focus to a card. Opening, and returning
 * from under a modal, rebuild all sections through UpdateCollections, which clears the pools
 * first; a coroutine then fits the scroll content to the height of the visible tab. The tutorial
 * methods store a target and a card, and LateUpdate moves the hand after them each frame. Stored
 * view pointers are therefore looked up again after a rebuild.
 */
#include "cards/CollectionUIController.h"

#include "cards/AllyCardUIPool.h"
#include "cards/CardController.h"
#include "cards/CardEffectsController.h"
#include "cards/CardParticle.h"
#include "cards/CardUIController.h"
#include "cards/CollectionTab.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Transform.h"
#include "game/CardData.h"
#include "game/IGameController.h"
#include "game/IInGameMenu.h"
#include "game/IStageScript.h"
#include "game/IUIController.h"
#include "services/Analytics.h"
#include "tutorial/FocusScript.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <array>

namespace vyr {

namespace {

using S = TutorialStage;

// Accepts null, so callers can pass optional parts without a test of their own.
void Show(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->gameObject().SetActive(shown);
    }
}

TutorialController* TutorialOf(const vyr::IGameController* game) {
    return game != nullptr ? game->tutorialController.get() : nullptr;
}

} // namespace

vyr::IGameController* CollectionUIController::GameController() const {
    return gameController.context();
}

bool CollectionUIController::IsStageTournament() const {
    const std::array cohorts{CohortType::StageTournament};
    return gameController && gameController->IsCohort(cohorts);
}

void CollectionUIController::OnInitialize() {
    InfoPopup::OnInitialize();
    if (cardController) {
        cardController->Initialize(*this);
    }
    if (allyCards) {
        allyCards->Initialize(*this);
    }
    if (cardEffects) {
        cardEffects->Initialize(*this);
    }
    // Each tab must know its page before the first SwitchToTab, since switching a tab on calls
    // back into the page.
    for (CollectionTab* tab : {tabCards.get(), tabAlly.get()}) {
        if (tab != nullptr) {
            tab->Initialize(*this);
        }
    }
    SwitchToTab(CollectionTabs::Cards);
    if (topUI) {
        topUI->Initialize(*this);
    }
    if (IsStageTournament()) {
        UpdateTabVisibility();
    } else if (tabs) {
        // No tab bar outside that cohort: the page shows the cards only.
        engine::Transform& bar = tabs->transform();
        // Counts down so that the indices still to come stay valid even if a destroyed child
        // leaves the bar at once.
        for (int i = bar.childCount() - 1; i >= 0; --i) {
            engine::Object::Destroy(&bar.GetChild(i)->gameObject());
        }
        // The cleared references mark the page as having no tabs: RefreshLayout takes a missing
        // card tab as switched on.
        tabCards.reset();
        tabAlly.reset();
    }
}

void CollectionUIController::OpenPage() {
    InfoPopup::OpenPage();
    UpdatePremiumSpace();
    if (gameController && gameController->uiController && gameController->uiController->inGameMenu) {
        gameController->uiController->inGameMenu.context()->OnCollectionOpened();
    }
    // The tab is chosen before the build, so the layout pass started by the build measures the
    // cards' content.
    SwitchToTab(CollectionTabs::Cards);
    UpdateCollections();
    if (IsStageTournament()) {
        UpdateTabVisibility();
    }
    Analytics::LogOpenCollection();
}

void CollectionUIController::EndClosingTutorialStep() const {
    TutorialController* tutorial = TutorialOf(gameController.context());
    if (tutorial == nullptr) {
        return;
    }
    tutorial->EndABSwitch6();
    tutorial->EndAASwitch6();
    tutorial->EndSTCUpgrade6();
    tutorial->EndSwitchTower5();
}

void CollectionUIController::Close() {
    if (!AllowedToClose()) {
        // Asked before the tutorial steps are ended, so a refused close leaves the tutorial where
        // it was.
        return;
    }
    EndClosingTutorialStep();
    InfoPopup::Close();
    if (gameController) {
        // Started by name on the game controller, which outlives the closing of this page; the
        // delay is counted from here.
        gameController->Invoke("HandleCollectionUpdates", delayHandleUnlocks);
    }
}

void CollectionUIController::SetClosed() {
    // The views go back to the pools here and not in Close, so the cards stay on the page while it
    // is closing.
    ClearCards();
    InfoPopup::SetClosed();
}

void CollectionUIController::UnhideFromUnder(InfoPopup& modal) {
    InfoPopup::UnhideFromUnder(modal);
    // Rebuilds everything, as the modal may have changed a card's level, count or selection.
    UpdateCollections();
}

void CollectionUIController::HandleUpdate() {
    InfoPopup::HandleUpdate();
    if (IsRunning() && topUI) {
        topUI->HandleUpdate();
    }
}

bool CollectionUIController::AllowedToClose() const {
    const TutorialController* tutorial = TutorialOf(gameController.context());
    return InfoPopup::AllowedToClose() && (tutorial == nullptr || !tutorial->BlockCollectionClose());
}

bool CollectionUIController::WaitForConditions() const {
    return isVisible || InfoPopup::WaitForConditions();
}

bool CollectionUIController::BlockForTutorial() const {
    const TutorialController* tutorial = TutorialOf(gameController.context());
    // In these five steps the page does not hold the tutorial up, whatever the base class would
    // answer.
    if (tutorial != nullptr &&
        tutorial->IsInTutorial({S::ROULETTEUPGRADE1, S::ARMORBREAKING_SWITCH2, S::AA_TOWER_SWITCH2,
                                S::STCUPGRADE2, S::SWITCHTOWER2})) {
        return false;
    }
    return InfoPopup::BlockForTutorial();
}

// ---- build

void CollectionUIController::UpdateCollections() {
    // Views still active from the last build are taken back first; without this each rebuild would
    // add a second set of cards.
    ClearCards();
    UpdateUtilities();
    for (const CollectionType& entry : collections) {
        if (entry.collection) {
            FillCollection(*entry.collection, entry.contains);
        }
    }
    FillGenerals();
    RefreshLayout();
}

void CollectionUIController::ClearCards() {
    if (cardController) {
        cardController->ClearActive();
    }
    if (allyCards) {
        allyCards->ClearActive();
    }
}

void CollectionUIController::UpdateUtilities() {
    if (!cardController || !utilitiesCollection) {
        return;
    }
    const engine::Vector3 scale(cardScale, cardScale, cardScale);
    for (const CardID id : {CardID::C_Roulette, CardID::C_Stash}) {
        CardUIScript* view = cardController->Spawn(id, utilitiesCollection->transform(), scale);
        if (view == nullptr) {
            continue;
        }
        // Runs after the spawn, whose set-up may have shown the sticker.
        view->SetNewStickerVisibility(false);
        if (id == CardID::C_Roulette) {
            // Kept for the tutorial step that points at this card. It is renewed with each build,
            // because the pool may hand out another view.
            cardTargetRoulette = view->transform();
        }
    }
}

// Fills one section with the visible cards of a tower type, in the order of the type's set. Cards
// not owned yet get a view too, but no particles, and their record is left alone.
void CollectionUIController::FillCollection(engine::RectTransform& target, TowerType type) {
    CardController* cards = gameController ? gameController->cardController.get() : nullptr;
    const CardController::CardSet* set = cards != nullptr ? cards->GetTypeSet(type) : nullptr;
    if (set == nullptr || !cardController) {
        return;
    }
    const engine::Image* sectionImage = target.gameObject().GetComponent<engine::Image>();
    const engine::Color tint = sectionImage != nullptr ? sectionImage->color() : engine::Color::white();
    const std::shared_ptr<TowerCardState> active = cards->GetActiveSlot(type);
    // Without an active card this is INVALID, which leaves the section's cards unselected.
    const CardID activeCard =
        active && active->definition != nullptr ? active->CardIDeither() : CardID::INVALID;
    const engine::Vector3 scale(cardScale, cardScale, cardScale);
    for (const CardID id : set->cards) {
        if (!cards->IsCardVisible(id)) {
            continue;
        }
        CardUIScript* view = cardController->Spawn(id, target.transform(), scale);
        if (view == nullptr) {
            continue;
        }
        // The collection is indexed after this test alone, so no record is looked up for a card
        // the player lacks.
        if (cards->HasCard(id)) {
            // The spawn has shown the sticker already: a card is new in exactly one build.
            cards->collection[id].newToDeck = false;
            view->SetCardParticles(cardEffects ? cardEffects->GetParticleSet(id, true) : nullptr);
        }
        // Set for each view, also with false: a reused view would otherwise keep the frame of the
        // card it showed before.
        view->SetSelected(id == activeCard);
        if (engine::Image* cover = view->lockedOverlay.get()) {
            // The cover takes the section's colour but keeps its own alpha, so the art shows
            // through as far as the prefab intends. A section without an image gives white.
            cover->SetColor(engine::Color(tint.r, tint.g, tint.b, cover->color().a));
        }
    }
}

void CollectionUIController::FillGenerals() {
    CardController* cards = gameController ? gameController->cardController.get() : nullptr;
    if (cards == nullptr || !allyCards || !generalsCollection) {
        return;
    }
    const engine::Vector3 scale(allyScale, allyScale, allyScale);
    for (const CardID id : cards->allyCards.cards) {
        if (AllyCardUI* view = allyCards->Spawn(id, generalsCollection->transform(), scale)) {
            // Assigned on every spawn, since a pooled view keeps the action of its last use.
            view->action = AllyCardUI::ClickEventAction::Inspect;
        }
    }
}

void CollectionUIController::RefreshLayout() {
    // A coroutine needs an active object to run on. A hidden page skips the pass and gets it from
    // the build when it opens.
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    engine::RectTransform* view = nullptr;
    if (tabCards ? tabCards->IsOn() : true) {
        view = contentCards.get();
    } else if (tabAlly && tabAlly->IsOn()) {
        view = contentAlly.get();
    }
    if (view != nullptr) {
        StartCoroutine(_RefreshLayout(view));
    }
}

engine::Routine CollectionUIController::_RefreshLayout(engine::RectTransform* view) {
    // The waits below span several frames, in which the content could be destroyed, so the pointer
    // is held as a Ref and tested before its height is read.
    engine::Ref<engine::RectTransform> laidOut = view;
    co_await _UpdateLayout(view);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (content && laidOut) {
        // The scroll content takes the height of the visible tab and keeps its width. Without this
        // the scroll range would be that of the tab shown before.
        content->SetSizeDelta(engine::Vector2(content->sizeDelta().x, laidOut->rect().height));
    }
    // A new height shifts what a normalized position points at, so a selected tutorial card is
    // scrolled to again. With INVALID the call returns at once.
    HandleForcedScrollingToTutorialCard(selectedTutorialCard, true);
}

// ---- tabs

void CollectionUIController::SwitchToTab(CollectionTabs tabID) {
    // Going from cards to allies, the ally tab turns on and calls SwitchToTab(Allies) itself; that
    // inner call finds the ally tab on already, turns the card tab off and swaps the contents. The
    // outer call then repeats the same states, which changes nothing further on the tabs.
    SetTabState(tabID == CollectionTabs::Allies, tabAlly.get(), contentAlly.get());
    SetTabState(tabID == CollectionTabs::Cards, tabCards.get(), contentCards.get());
    RefreshLayout();
}

void CollectionUIController::SetTabState(bool set, CollectionTab* tab, engine::RectTransform* tabContent) {
    if (tab != nullptr) {
        tab->SetIsOn(set);
    }
    Show(tabContent, set);
}

void CollectionUIController::UpdateTabVisibility() {
    const IStageScript* stage = gameController ? gameController->stageActive.context() : nullptr;
    const IPlayerController* player = gameController ? gameController->playerController.context() : nullptr;
    // If the world map came at wave 10, waves 1 to 9 of the first stage would hide the tab bar and
    // wave 10 would show it. With no stage or player to ask, the bar is shown.
    const bool early = stage != nullptr && stage->IsFirstStage() && player != nullptr &&
                       player->WaveOneBased() < stage->WaveActivateWorldMap();
    Show(tabs.get(), !early);
}

void CollectionUIController::UpdatePremiumSpace() {
    if (premiumSpaceOffset && topUI) {
        premiumSpaceOffset->SetOffsetMax(topUI->GetPremiumSpace());
    }
}

void CollectionUIController::HandleScroll(engine::Vector2 scroll) {
    for (CollectionTab* tab : {tabCards.get(), tabAlly.get()}) {
        if (tab != nullptr) {
            tab->HandleScroll(scroll.y);
        }
    }
}

void CollectionUIController::DragScroll(engine::Vector2 delta) {
    // Turning the scroll rect off for the tutorial blocks these drags as well.
    if (!scrollRect || !content || !scrollRect->enabled()) {
        return;
    }
    const auto* view = dynamic_cast<const engine::RectTransform*>(content->transform().parent());
    // The distance the content can travel. Content no taller than its viewport leaves no room and
    // returns below, which also keeps the division from meeting zero.
    const float room = content->rect().height - (view != nullptr ? view->rect().height : 0.0f);
    if (room <= 0.0f) {
        return;
    }
    const engine::Canvas* drawnOn = engine::Canvas::Find(gameObject());
    // Drags come in screen pixels and the room in canvas pixels. With a scale of 2 and a room of
    // 800, a drag of 80 is 40 canvas pixels and moves the position by 0.05.
    const float scale = drawnOn != nullptr && drawnOn->scaleFactor() > 0.0f ? drawnOn->scaleFactor() : 1.0f;
    // Dragging up shows the cards further down: 1 is the top, 0 the bottom.
    scrollRect->SetVerticalNormalizedPosition(scrollRect->verticalNormalizedPosition() -
                                              delta.y / scale / room);
}

void CollectionUIController::HideCardEffects() {
    if (!cardController) {
        return;
    }
    for (const engine::Ref<CardUIScript>& view : cardController->ActiveCards()) {
        if (view && view->towerParticles) {
            view->towerParticles->gameObject().SetActive(false);
        }
    }
}

// ---- tutorial pointing

void CollectionUIController::SetTutorialHardTarget(engine::Transform* target) {
    Show(tutorialHand.get(), true);
    if (focus) {
        focus->ShowFocus();
    }
    // The caller's target stands first; the steps below replace it with a card of their own. For a
    // single card that happens once an active view of it is found, otherwise the caller's target
    // stays.
    tutorialHandTarget = target;
    const TutorialController* tutorial = TutorialOf(gameController.context());
    const S step = tutorial != nullptr ? tutorial->CurrentTutorial() : S::NONE;
    if (step == S::ROULETTEUPGRADE2) {
        // Set by UpdateUtilities, so the page has to be built before this step points at the card.
        tutorialHandTarget = cardTargetRoulette;
        if (utilitiesCollection) {
            SetForcedScrollingTo(*utilitiesCollection);
        }
        DisableScrolling();
    } else if (step == S::ARMORBREAKING_SWITCH3) {
        HandleForcedScrollingToTutorialCard(CardID::C_TowerArmorBreaking, true);
    } else if (step == S::AA_TOWER_SWITCH3) {
        HandleForcedScrollingToTutorialCard(CardID::C_TowerAntiAir, true);
    } else if (step == S::STCUPGRADE3) {
        HandleForcedScrollingToTutorialCard(CardID::C_TowerSTC, true);
    }
}

void CollectionUIController::SetTutorialHandTarget(CardID target) {
    // Cards is the default, and an ally moves on to the other tab. The tab has to be visible
    // before its layout is measured for scrolling.
    SwitchToTab(CollectionTabs::Cards);
    if (CardController::GetCardType(target) == CardType::ALLY) {
        SwitchToTab(CollectionTabs::Allies);
    }
    // Stops the player's scrolling; the forced scrolling below sets the position directly and does
    // not ask whether the rect is enabled. HideTutorialHand gives scrolling back.
    DisableScrolling();
    HandleForcedScrollingToTutorialCard(target, true);
}

void CollectionUIController::ResetTutorialHandTarget(bool hide) {
    tutorialHandTarget.reset();
    // Also ends the forced scrolling in LateUpdate and after layout passes. With `hide` false the
    // hand stays visible and scrolling stays as it is.
    selectedTutorialCard = CardID::INVALID;
    if (hide) {
        HideTutorialHand();
    }
}

void CollectionUIController::HideTutorialHand() {
    Show(tutorialHand.get(), false);
    if (focus) {
        focus->HideFocus();
    }
    EnableScrolling();
}

void CollectionUIController::DisableScrolling() {
    if (scrollRect) {
        scrollRect->SetEnabled(false);
    }
}

void CollectionUIController::EnableScrolling() {
    if (scrollRect) {
        scrollRect->SetEnabled(true);
    }
}

void CollectionUIController::HandleForcedScrollingToTutorialCard(CardID target, bool show) {
    if (target == CardID::INVALID) {
        return;
    }
    // Stored even if no view shows the card yet, so the next layout pass tries again with the
    // views of a fresh build.
    selectedTutorialCard = target;
    if (cardController) {
        for (const engine::Ref<CardUIScript>& view : cardController->ActiveCards()) {
            if (view && view->card && view->card->CardIDeither() == target) {
                tutorialHandTarget = view->transform();
                // Scrolls to the section that holds the card, while the hand points at the card
                // itself.
                const auto* section = dynamic_cast<const engine::RectTransform*>(view->transform().parent());
                if (section != nullptr) {
                    SetForcedScrollingTo(*section);
                }
                break;
            }
        }
    }
    // LateUpdate passes false, so following a card each frame does not bring back a hand that was
    // hidden.
    if (show) {
        Show(tutorialHand.get(), true);
    }
}

void CollectionUIController::SetForcedScrollingTo(const engine::RectTransform& target) {
    if (!content || !scrollRect) {
        return;
    }
    // Brings pending layout up to date first; the position and height read below could otherwise
    // be those of the last frame.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 world = target.position();
    const float p = content->InverseTransformPoint(engine::Vector3(world.x, world.y, 0.0f)).y;
    const float h = content->rect().height;
    // Turns the target's place in the content into a scroll position, 1 at the top. With a height
    // of 1000, a local y of -200 gives 0.8 and -900 gives 0.1; a y of zero or more is measured
    // from the bottom, so 300 gives 0.3.
    float n = p < 0.0f ? 1.0f - (-p) / h : p / h;
    // Targets in the outer quarters are pushed further towards their end: with an offset of 0.1,
    // 0.8 becomes 0.9 and 0.2 becomes 0.1. The clamp below catches what goes past either end.
    if (n > 0.75f) {
        n += forcedScrollingOffset;
    } else if (n < 0.25f) {
        n -= forcedScrollingOffset;
    }
    scrollRect->SetVerticalNormalizedPosition(std::clamp(n, 0.0f, 1.0f));
}

// Places hand and focus late in the frame, after scrolling and layout have moved the cards, so
// they do not trail behind.
void CollectionUIController::LateUpdate() {
    if (IsNotRunning()) {
        return;
    }
    engine::Canvas::ForceUpdateCanvases();
    engine::Transform* exit = topUI ? topUI->TargetExit() : nullptr;
    if (engine::Transform* target = tutorialHandTarget.get()) {
        if (tutorialHand) {
            tutorialHand->transform().SetPosition(target->position());
        }
        if (focus) {
            focus->transform().SetPosition(target->position());
        }
    } else if (focus && exit != nullptr) {
        // With no card to point at, the focus rests on the exit button, where the exit hand below
        // is placed too.
        focus->transform().SetPosition(exit->position());
    }
    if (tutorialHandExit && exit != nullptr) {
        tutorialHandExit->transform().SetPosition(exit->position());
    }
    if (selectedTutorialCard != CardID::INVALID && tutorialHandTarget) {
        // Looks the view up anew each frame and holds the scroll position on its section, so the
        // hand stays with the card when a rebuild gives it another view.
        HandleForcedScrollingToTutorialCard(selectedTutorialCard, false);
    }
}

} // namespace vyr
