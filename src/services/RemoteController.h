#pragma once

#include "app/AppBehaviour.h"

namespace vyr {

// The remote settings of the application scene: remote-configuration blocks over the defaults of the
// settings, fetched when the services start.
class RemoteController : public AppBehaviour {
public:
    void SelfAssign(AppController& appController) override;

    bool IsInitialized() const { return initialized_; }
    // While true, a fetch is under way and its time-out has not run out.
    bool IsFetchPending() const { return fetchPending_; }
    // Ends when the remote values are in or the fetch timed out; initialises the controller again
    // when it is not yet initialised.
    engine::Routine WaitUntilReady();

protected:
    void OnInitialize() override;

private:
    bool CanInitialize() const;

    bool initialized_ = false;
    bool fetchPending_ = false;
};

} // namespace vyr
