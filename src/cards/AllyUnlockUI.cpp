/*
 * Runs the unlock page by the animator's current state name. A request checks the reward, picks
 * the opening trigger and fills the card widget before the base page is asked to open. Once the
 * page is visible, a held screen or the back key goes through HandleClick, which fires that
 * trigger from idle and closes from overview. During the opening, animation events step the
 * widget's level and stats.
 */
#include "cards/AllyUnlockUI.h"

#include "cards/AllyCardUI.h"
#include "cards/CardController.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "game/IGameController.h"
#include "towers/CardState.h"

#include <memory>

namespace vyr {

AllyUnlockUI::AllyUnlockUI() {
    // The animation events find these methods by string, so a renamed method must keep its
    // registered name.
    RegisterInvokable("AnimationEvent_UpLevel", &AllyUnlockUI::AnimationEvent_UpLevel);
    RegisterInvokable("AnimationEvent_UpStatA", &AllyUnlockUI::AnimationEvent_UpStatA);
    RegisterInvokable("AnimationEvent_UpStatB", &AllyUnlockUI::AnimationEvent_UpStatB);
    RegisterInvokable("AnimationEvent_UpStatC", &AllyUnlockUI::AnimationEvent_UpStatC);
}

void AllyUnlockUI::OnInitialize() {
    if (allyCard) {
        allyCard->Initialize(*this);
    }
}

void AllyUnlockUI::RequestPage(CardID reward) {
    // A second request must not refill the widget under the ally being presented.
    if (IsRequestedOrVisible()) {
        return;
    }
    CardController* cards = gameController ? gameController->cardController.get() : nullptr;
    const std::shared_ptr<CardState> state = cards != nullptr ? cards->GetCardState(reward) : nullptr;
    // An ally not owned has no level to present: its copy would show level -1.
    if (!state || state->Type() != CardType::ALLY || state->Level() < 1) {
        return;
    }
    SetOpeningStyle(*state);
    if (allyCard) {
        allyCard->mode = AllyCardUI::AllyDisplayMode::Unlock;
        allyCard->action = AllyCardUI::ClickEventAction::None;
        // Level 1 passes 0, a first win. An ally now at level 3 passes 1, so the widget starts at
        // 2 and AnimationEvent_UpLevel brings it to 3.
        allyCard->Setup(state, false, state->Level() == 1 ? 0u : 1u);
    }
    InfoPopup::RequestPage();
}

void AllyUnlockUI::SetOpeningStyle(const CardState& state) {
    useAnimOpenID = (state.Level() > 1 ? animOpenDuplicate : animOpen).parameterHash;
}

void AllyUnlockUI::OpenPage() {
    InfoPopup::OpenPage();
    if (allyCard) {
        allyCard->gameObject().SetActive(true);
        allyCard->UpdateLocalizedLevel();
    }
}

void AllyUnlockUI::HandleUpdate() {
    if (isVisible && engine::Input::GetMouseButton(0)) {
        HandleClick();
    }
}

bool AllyUnlockUI::HandleBackButton() {
    HandleClick();
    // The key counts as handled even during the opening, when HandleClick does nothing.
    return true;
}

void AllyUnlockUI::HandleClick() {
    if (!isVisible || !animator) {
        return;
    }
    // During the opening neither name matches, so a screen still held has no effect until the
    // overview is reached.
    const std::string& current = animator->currentStateName();
    if (current == animStateIdle) {
        if (useAnimOpenID == 0) {
            // Opened without an ally: nothing to present, so the hold only closes it.
            Close();
            return;
        }
        animator->SetTrigger(useAnimOpenID);
    } else if (current == animStateOverview) {
        Close();
    }
}

void AllyUnlockUI::ResetTriggers() {
    InfoPopup::ResetTriggers();
    // A trigger left from a page closed early would skip the next ally's wait.
    if (gameObject().activeInHierarchy() && animator) {
        animator->ResetTrigger(animOpen.parameterHash);
        animator->ResetTrigger(animOpenDuplicate.parameterHash);
    }
}

void AllyUnlockUI::AnimationEvent_UpLevel() {
    if (allyCard) {
        allyCard->SetLevel(allyCard->Level() + 1);
    }
}

void AllyUnlockUI::AnimationEvent_UpStatA() {
    if (allyCard) {
        allyCard->UpdateStatA();
    }
}

void AllyUnlockUI::AnimationEvent_UpStatB() {
    if (allyCard) {
        allyCard->UpdateStatB();
    }
}

void AllyUnlockUI::AnimationEvent_UpStatC() {
    if (allyCard) {
        allyCard->UpdateStatC();
    }
}

} // namespace vyr
