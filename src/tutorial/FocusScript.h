#pragma once

#include "engine/MonoBehaviour.h"

namespace vyr {

// The tutorial's focus frame; the screen that uses it moves it to what the tutorial points at.
class FocusScript : public engine::MonoBehaviour {
public:
    void ShowFocus() { gameObject().SetActive(true); }
    // At once, without a fade.
    void HideFocus() { gameObject().SetActive(false); }
};

} // namespace vyr
