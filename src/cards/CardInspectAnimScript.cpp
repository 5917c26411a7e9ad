#include "cards/CardInspectAnimScript.h"

#include "cards/AllyCardUI.h"
#include "cards/CardUIScript.h"
#include "engine/GameObject.h"

#include <utility>

namespace vyr {

void CardInspectAnimScript::PlayForward(CardUIScript& card, std::function<void()> callAfterDelay) {
    if (isShowing_) {
        return;
    }
    selectedAlly.reset();
    selectedCard = card;
    BeginShowing(std::move(callAfterDelay));
}

void CardInspectAnimScript::PlayForward(AllyCardUI& card, std::function<void()> callAfterDelay) {
    if (isShowing_) {
        return;
    }
    selectedCard.reset();
    selectedAlly = card;
    BeginShowing(std::move(callAfterDelay));
}

void CardInspectAnimScript::BeginShowing(std::function<void()> callAfterDelay) {
    isShowing_ = true;
    gameObject().SetActive(true);
    pending_ = StartCoroutine(_CallAfter(delayModal, std::move(callAfterDelay)));
}

void CardInspectAnimScript::PlayBackward() {
    if (!isShowing_) {
        return;
    }
    if (pending_) {
        StopCoroutine(pending_);
    }
    pending_ = StartCoroutine(_CallAfter(delayClose, [this] { Finish(); }));
}

void CardInspectAnimScript::CloseAndCleanup() {
    if (pending_) {
        StopCoroutine(pending_);
        pending_ = {};
    }
    Finish();
}

void CardInspectAnimScript::Finish() {
    isShowing_ = false;
    selectedCard.reset();
    selectedAlly.reset();
    gameObject().SetActive(false);
}

engine::Routine CardInspectAnimScript::_CallAfter(float seconds, std::function<void()> call) {
    co_await engine::WaitForSeconds(seconds);
    pending_ = {};
    if (call) {
        call();
    }
}

} // namespace vyr
