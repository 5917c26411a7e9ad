#pragma once

#include "engine/Ref.h"
#include "game/InfoPopup.h"
#include "game/Requests.h"

#include <functional>

namespace engine {
class Image;
}

namespace vyr {

class SetTextCore;

// Explains a system permission request before it is made (lazily loaded page). Yes accepts; every
// other way the popup closes refuses.
class RequestPermissionScript : public InfoPopup {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<SetTextCore> setTitle;
    engine::Ref<SetTextCore> setQuestion;
    // What the popup was last set up with.
    RequestData request;
    std::function<void()> onAccept;
    std::function<void()> onReject;

    // Nothing while requested or visible.
    virtual void Setup(const RequestData& data, std::function<void()> accept, std::function<void()> reject);
    void OpenPage() override;
    void OnClickYes();
    void OnClickNo() { Close(); }
    void Close() override;
    void ForceClose() override;
    // Developer aid: the notification request with no actions, shown at once.
    void TestNotification();

private:
    // The refusal runs once, whichever way the popup goes.
    void Refuse();
};

} // namespace vyr
