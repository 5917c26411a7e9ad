/*
 * Receives the mediation service's messages on one object that survives scene changes and turns
 * them into calls on the linked controller. Awake claims the static instance and registers the
 * receiver, Update pumps the queued messages, and OnMessage picks the controller call by method
 * name. Payloads are JSON objects, flattened to text pairs before a record is read from them.
 * OnDestroy undoes the registration.
 */
#include "services/IronSourceCallbacks.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "lib/DevLog.h"
#include "lib/ParseInt.h"
#include "platform/AdMediation.h"
#include "services/IronSourceController.h"

#include <nlohmann/json.hpp>

namespace vyr {

engine::Ref<IronSourceCallbacks> IronSourceCallbacks::instance;
engine::Ref<IronSourceController> IronSourceCallbacks::ironSource_Tarnwell;

std::string IronSourceCallbacks::ErrorRecord::ToString() const {
    return "code: " + std::to_string(code) + ", description: " + description;
}

std::optional<std::map<std::string, std::string>>
IronSourceCallbacks::ReadPayload(const std::string& payload) {
    if (payload.empty()) {
        return std::nullopt;
    }
    // With exceptions switched off, malformed text gives a discarded value instead of a throw, and
    // the next check turns that into no result.
    const nlohmann::json json = nlohmann::json::parse(payload, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items()) {
        // Text is taken without its quotes and other values in their JSON form, so both "5" and 5
        // end up as the text 5.
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

IronSourceCallbacks::ErrorRecord IronSourceCallbacks::ReadError(const std::string& payload) {
    ErrorRecord error;
    const auto values = ReadPayload(payload);
    if (!values) {
        return error;
    }
    const auto code = values->find("error_code");
    const auto description = values->find("error_description");
    // Both keys are required; with either missing the record keeps code -1 and an empty
    // description.
    if (code == values->end() || description == values->end()) {
        return error;
    }
    error.code = ParseInt(code->second).value_or(-1);
    error.description = description->second;
    return error;
}

std::optional<IronSourceCallbacks::PlacementRecord>
IronSourceCallbacks::ReadPlacement(const std::string& payload) {
    const auto values = ReadPayload(payload);
    if (!values) {
        return std::nullopt;
    }
    auto text = [&values](const char* key) {
        const auto found = values->find(key);
        return found != values->end() ? found->second : std::string();
    };
    return PlacementRecord{text("placement_name"), text("placement_reward_name"),
                           ParseInt(text("placement_reward_amount")).value_or(0)};
}

void IronSourceCallbacks::Awake() {
    // A second copy removes itself and returns before registering, so the first one stays the
    // receiver.
    if (instance && instance.get() != this) {
        engine::Debug::LogError("IronSource Callbacks can only be spawned once", this);
        Destroy(&gameObject());
        return;
    }
    DevLog::LogForced(this, "IronSourceCallbacks started");
    instance = *this;
    gameObject().SetName(ObjectName);
    // Moved to the top level first, because only a root object can be kept across scene loads.
    transform().SetParent(nullptr);
    DontDestroyOnLoad(&gameObject());
    // The handler captures this object, which is why OnDestroy has to take it out again.
    platform::AdMediation::SetReceiver(ObjectName, [this](const platform::AdMediation::Message& message) {
        OnMessage(message.method, message.payload);
    });
}

void IronSourceCallbacks::Update() {
    if (instance.get() == this) {
        platform::AdMediation::Pump(engine::Time::unscaledDeltaTime());
    }
}

void IronSourceCallbacks::OnDestroy() {
    // A rejected duplicate is destroyed too, and must not clear the registration of the live
    // receiver.
    if (instance.get() == this) {
        instance.reset();
        platform::AdMediation::SetReceiver("", nullptr);
    }
}

void IronSourceCallbacks::OnMessage(std::string_view method, const std::string& payload) {
    IronSourceController* controller = ironSource_Tarnwell.get();
    if (method == "onRewardedVideoAvailabilityChanged") {
        // Recorded before the controller is looked at, so a controller linked later still sees a
        // video that was reported earlier. Only the exact text "true" counts, and a loss of
        // availability is stored without a call to the controller.
        hasRewardedVideoAvailable = payload == "true";
        if (hasRewardedVideoAvailable && controller != nullptr) {
            controller->OnAvailabilityChanged(true);
        }
        return;
    }
    if (controller == nullptr) {
        return;
    }
    if (method == "onRewardedVideoAdOpened") {
        controller->OnAdOpened();
    } else if (method == "onRewardedVideoAdStarted") {
        controller->AudioStarting();
    } else if (method == "onRewardedVideoAdEnded") {
        controller->AudioFinished();
    } else if (method == "onRewardedVideoAdRewarded") {
        static_cast<void>(ReadPlacement(payload));
        controller->OnRewarded();
    } else if (method == "onRewardedVideoAdClosed") {
        controller->OnAdClosed();
    } else if (method == "onRewardedVideoAdShowFailed") {
        controller->OnShowFailed(ReadError(payload).ToString());
    }
    // Clicks, the demand-only and offer-wall messages and the segment answer are not used.
}

} // namespace vyr
