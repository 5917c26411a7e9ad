#pragma once

#include "app/AppBehaviour.h"

namespace vyr {

// The reachability check of the application scene.
class InternetCheckScript : public AppBehaviour {
public:
    void SelfAssign(AppController& appController) override;
    // The last result of the check.
    bool HasInternet() const { return hasInternet_; }
    void SetHasInternet(bool reachable) { hasInternet_ = reachable; }

protected:
    void OnInitialize() override {}

private:
    bool hasInternet_ = true;
};

} // namespace vyr
