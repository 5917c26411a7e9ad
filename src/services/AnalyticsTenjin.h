#pragma once

#include <string>

namespace vyr {

struct ProductStored;

// The attribution sink of the analytics facade: one connect per run, the rewarded-video milestones,
// purchases as transactions and a few custom events.
class AnalyticsTenjin {
public:
    // The attribution API key of this build (empty unless the build sets it).
    static const std::string& Key();
    static void OnInitialize() { Connect(); }
    // On resume (false) connects; nothing on pause.
    static void OnApplicationPause(bool paused);
    static void CustomEvent(const std::string& eventname);
    static void CustomEvent(const std::string& eventname, const std::string& value);
    // "<counter>_RV_shown" at 10, 25, 50 and 100.
    static void OnRVShown(int counter);
    // A purchase as a transaction of the attribution service.
    static void ConsumableSend(const ProductStored& product);
    static void Score(int) {}
    static bool Connected() { return connected; }
    // Back to not connected (tests).
    static void Reset() { connected = false; }

private:
    static void Connect();
    static inline bool connected = false;
};

} // namespace vyr
