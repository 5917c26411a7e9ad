/*
 * Polls the device's network state in an endless routine started on enabling, keeps the latest
 * answer and raises one of two events after every check, even when nothing changed.
 */
#include "services/InternetCheckScript.h"

#include "game/AppContext.h"
#include "platform/Device.h"

namespace vyr {

void InternetCheckScript::SelfAssign(AppController&) {
    appController->internetCheck = this;
}

bool InternetCheckScript::CheckPossibility() {
    using Reachability = platform::Device::NetworkReachability;
    const Reachability reachability = platform::Device::InternetReachability();
    return reachability == Reachability::ReachableViaCarrierDataNetwork ||
           reachability == Reachability::ReachableViaLocalAreaNetwork;
}

void InternetCheckScript::OnEnable() {
    // Ends a poll still running from an earlier enabling, so two loops never raise the events side
    // by side.
    StopAllCoroutines();
    StartCoroutine(Poll());
}

engine::Routine InternetCheckScript::Poll() {
    while (true) {
        hasInternet_ = CheckPossibility();
        if (hasInternet_) {
            onHasInternet.Invoke();
        } else {
            onHasNoInternet.Invoke();
        }
        co_await engine::WaitForSecondsRealtime(delayBetweenChecks);
    }
}

} // namespace vyr
