/*
 * Sends a randomly chosen text to the listeners of onText, either on enabling or on a direct call.
 */
#include "lib/PickAText.h"

#include "engine/GameObject.h"
#include "lib/DevLog.h"
#include "lib/RandomExtensions.h"

namespace vyr {

void PickAText::OnEnable() {
    if (onEnable) {
        PickText();
    }
}

void PickAText::PickText() {
    if (texts.empty()) {
        DevLog::LogError(this, "[PickAText] " + Name() + " has no texts to pick from.");
        return;
    }
    onText.Invoke(RandomExtensions::GetRandom(texts));
}

void PickAText::ForcedPick() {
    // An active object must go off first, because OnEnable runs only on a change to active.
    if (gameObject().activeInHierarchy()) {
        gameObject().SetActive(false);
        gameObject().SetActive(true);
    } else {
        gameObject().SetActive(true);
    }
}

} // namespace vyr
