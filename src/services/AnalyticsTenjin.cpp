/*
 * Forwards rewarded-video milestones, purchases and custom events to the attribution service,
 * looking its instance up by key on each call instead of holding it. Start-up and resume both lead
 * to Connect, which acts once until Reset. The sends do not check that it ran.
 */
#include "services/AnalyticsTenjin.h"

#include "game/ProductStored.h"
#include "platform/Attribution.h"

#ifndef VYR_ATTRIBUTION_KEY
#define VYR_ATTRIBUTION_KEY ""
#endif

namespace vyr {

namespace {

platform::Attribution::Instance& Instance() {
    return platform::Attribution::GetInstance(AnalyticsTenjin::Key());
}

} // namespace

const std::string& AnalyticsTenjin::Key() {
    static const std::string key = VYR_ATTRIBUTION_KEY;
    return key;
}

void AnalyticsTenjin::Connect() {
    if (connected) {
        return;
    }
    // Records the attempt, not its outcome, so a later resume does not opt in and connect again.
    connected = true;
    platform::Attribution::Instance& instance = Instance();
    instance.OptIn();
    instance.Connect();
}

void AnalyticsTenjin::OnApplicationPause(bool paused) {
    if (!paused) {
        Connect();
    }
}

void AnalyticsTenjin::CustomEvent(const std::string& eventname) {
    Instance().SendEvent(eventname);
}

void AnalyticsTenjin::CustomEvent(const std::string& eventname, const std::string& value) {
    Instance().SendEvent(eventname, value);
}

void AnalyticsTenjin::OnRVShown(int counter) {
    // Exact matches: a count that goes from 9 to 11 sends nothing for 10.
    if (counter == 10 || counter == 25 || counter == 50 || counter == 100) {
        CustomEvent(std::to_string(counter) + "_RV_shown");
    }
}

void AnalyticsTenjin::ConsumableSend(const ProductStored& product) {
    Instance().Transaction({product.id, product.iso, product.quantity, product.unitPrice,
                            product.transactionId.value_or(std::string()), product.Payload(),
                            product.signature});
}

} // namespace vyr
