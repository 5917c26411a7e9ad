/*
 * Zooms a copy of a tapped card to the details position and back, hiding the tapped view
 * meanwhile. PlayForward claims the zoom through BeginShowing, fills one of two reusable copies,
 * starts the move and schedules the callback that opens the page. PlayBackward waits, then runs
 * the same move in reverse, whose end calls CloseAndCleanup. Until that cleanup has run,
 * isShowing_ stays set and further taps are refused.
 */
#include "cards/CardInspectAnimScript.h"

#include "cards/AllyCardUI.h"
#include "cards/CardEffectsController.h"
#include "cards/CardParticle.h"
#include "cards/CardUIScript.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "towers/CardState.h"

#include <utility>

namespace vyr {

// Invoke is given these strings, so a name changed here must change in the Invoke calls too.
CardInspectAnimScript::CardInspectAnimScript() {
    RegisterInvokable("OpenPage", &CardInspectAnimScript::OpenPage);
    RegisterInvokable("StartBackward", &CardInspectAnimScript::StartBackward);
}

void CardInspectAnimScript::OnInitialize() {
    engine::Transform* spawn = cardSpawn.get();
    if (cardPrefab) {
        scalingCard = engine::Object::Instantiate(*cardPrefab, spawn);
    }
    if (scalingCard) {
        scalingCard->transform().SetLocalPosition(engine::Vector3());
        scalingCard->Initialize(*this);
    }
    if (allyPrefab) {
        scalingAlly = engine::Object::Instantiate(*allyPrefab, spawn);
    }
    if (scalingAlly) {
        scalingAlly->transform().SetLocalPosition(engine::Vector3());
        scalingAlly->mode = AllyCardUI::AllyDisplayMode::CardUI;
        scalingAlly->Initialize(*this);
    }
    isShowing_ = false;
}

// The raw interface pointer is handed out only while selectedObject_ tests true. Code that runs
// after a delay asks here and has to cope with null.
ITurnInvisible* CardInspectAnimScript::SelectedCard() const {
    return selectedObject_ ? selectedCard_ : nullptr;
}

bool CardInspectAnimScript::BeginShowing(GameBehaviour& tapped, ITurnInvisible& view,
                                         std::function<void()> callAfterDelay) {
    // A refused tap changes nothing: its callback is dropped and the card being shown keeps its
    // own.
    if (isShowing_) {
        return false;
    }
    isShowing_ = true;
    gameObject().SetActive(true);
    afterDelay_ = std::move(callAfterDelay);
    selectedObject_ = tapped;
    selectedCard_ = &view;
    view.SetInvisible(true);
    return true;
}

void CardInspectAnimScript::PlayForward(CardUIScript& card, std::function<void()> callAfterDelay) {
    if (!BeginShowing(card, card, std::move(callAfterDelay))) {
        return;
    }
    if (scalingAlly) {
        scalingAlly->gameObject().SetActive(false);
    }
    if (scalingCard) {
        scalingCard->gameObject().SetActive(true);
        scalingCard->Setup(card.CardState(), true, card.Added());
        scalingCard->SetNewStickerVisibility(false);
        AttachParticles();
        scalingCard->action = CardUIScript::ClickEventAction::None;
    }
    // Without a detailsTarget both ends are the card's own position: the copy stays put, but the
    // move still runs its full time.
    StartMove(card.Position(), detailsTarget ? detailsTarget->position() : card.Position(), false);
    Invoke("OpenPage", delayModal);
}

void CardInspectAnimScript::PlayForward(AllyCardUI& card, std::function<void()> callAfterDelay) {
    if (!BeginShowing(card, card, std::move(callAfterDelay))) {
        return;
    }
    if (scalingCard) {
        scalingCard->gameObject().SetActive(false);
    }
    if (scalingAlly) {
        scalingAlly->Setup(card, true, card.Added());
        scalingAlly->action = AllyCardUI::ClickEventAction::None;
    }
    AttachParticles();
    StartMove(card.Position(), detailsTarget ? detailsTarget->position() : card.Position(), false);
    Invoke("OpenPage", delayModal);
}

void CardInspectAnimScript::AttachParticles() {
    if (!scalingCard) {
        return;
    }
    const CardEffectsController* effects = gameController ? gameController->CardEffects() : nullptr;
    const std::shared_ptr<CardState> state = selectedCard_ != nullptr ? selectedCard_->CardState() : nullptr;
    const CardID id = state ? state->CardIDeither() : CardID::INVALID;
    if (effects == nullptr || !effects->HasParticleSet(id)) {
        scalingCard->SetCardParticles(nullptr);
        return;
    }
    CardParticle* shared = effects->GetParticleSet(id, false);
    // The zoom's own copy, so the shared set stays with the view that holds it.
    cardParticle = engine::Object::Instantiate(*shared, &scalingCard->transform());
    scalingCard->SetCardParticles(cardParticle.get(), engine::Vector3::one());
}

void CardInspectAnimScript::OpenPage() {
    // Emptying the member before the call lets the callback close this zoom or start another
    // without overwriting the function being run, and keeps it from running twice.
    std::function<void()> open = std::move(afterDelay_);
    afterDelay_ = nullptr;
    if (open) {
        open();
    }
}

void CardInspectAnimScript::PlayBackward() {
    Invoke("StartBackward", delayClose);
}

void CardInspectAnimScript::StartBackward() {
    // If the tapped view is gone, the copy stays in place, yet the move still runs because its end
    // releases the zoom.
    const ITurnInvisible* view = SelectedCard();
    const engine::Vector3 from = detailsTarget ? detailsTarget->position() : engine::Vector3();
    StartMove(from, view != nullptr ? view->Position() : from, true);
    onHideCardDetails.Invoke();
}

void CardInspectAnimScript::StartMove(engine::Vector3 from, engine::Vector3 to, bool endsZoom) {
    if (cardSpawn) {
        cardSpawn->gameObject().SetActive(true);
    }
    // A close can arrive during the opening move; two running moves would both set cardSpawn's
    // position each frame.
    if (move_) {
        StopCoroutine(move_);
    }
    move_ = StartCoroutine(_HandleScalingAnimation(speed, from, to, endsZoom));
    if (!endsZoom) {
        onShowCardDetails.Invoke();
    }
}

engine::Routine CardInspectAnimScript::_HandleScalingAnimation(float rate, engine::Vector3 from,
                                                               engine::Vector3 to, bool endsZoom) {
    float t = 0.0f;
    // With rate 2 and frames of 0.125, t goes 0.25, 0.5, 0.75, 1.0; since 1.0 still passes the
    // test, a fifth pass makes it 1.25, which Clamp01 brings back to 1. While the step is zero the
    // loop keeps waiting.
    while (t <= 1.0f) {
        t += engine::Time::deltaTime() * rate;
        if (cardSpawn) {
            cardSpawn->SetPosition(engine::Vector3::Lerp(from, to, engine::Mathf::Clamp01(t)));
        }
        co_await engine::NextFrame{};
    }
    // Cleared first, so that CloseAndCleanup doesn't stop the very coroutine that is calling it.
    move_ = {};
    if (endsZoom) {
        // The copy is home: without this every later tap would be dropped.
        CloseAndCleanup();
    }
}

void CardInspectAnimScript::CloseAndCleanup() {
    CancelInvoke();
    afterDelay_ = nullptr;
    if (move_) {
        StopCoroutine(move_);
        move_ = {};
    }
    if (cardSpawn) {
        cardSpawn->gameObject().SetActive(false);
    }
    // The tapped view must be shown again before the two selection fields are cleared, as
    // SelectedCard needs both.
    if (ITurnInvisible* view = SelectedCard()) {
        view->SetInvisible(false);
    }
    selectedObject_.reset();
    selectedCard_ = nullptr;
    // Only the zoom's own copy is destroyed, and scalingCard lets go of it first so that it keeps
    // no pointer to it.
    if (CardParticle* copy = cardParticle.get()) {
        if (scalingCard) {
            scalingCard->SetCardParticles(nullptr);
        }
        engine::Object::Destroy(&copy->gameObject());
    }
    cardParticle.reset();
    isShowing_ = false;
    gameObject().SetActive(false);
}

} // namespace vyr
