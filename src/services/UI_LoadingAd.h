#pragma once

#include "engine/MonoBehaviour.h"

namespace vyr {

// The wait-for-advertisement overlay: shown while a requested video is awaited; it can be marked
// failed when the video does not come.
class UI_LoadingAd : public engine::MonoBehaviour {
public:
    float abortButtonShowDelay = 7.0f;
    float closeDuration = 0.5f;

    bool IsVisible() const { return gameObject().activeInHierarchy(); }
    bool IsFailed() const { return failed_; }
    void SetFailed(bool failed) { failed_ = failed; }

private:
    bool failed_ = false;
};

} // namespace vyr
