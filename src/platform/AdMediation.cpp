/*
 * Stands in for a rewarded-video service: the game's calls are recorded, and the answers go into a
 * queue that Pump delivers to a single receiver. Init queues the availability message, and
 * ShowRewardedVideo queues the steps of the current script. All state sits in one static State
 * with its own clock, which moves forward only in Pump, so even a message without delay waits for
 * the next pump.
 */
#include "platform/AdMediation.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

constexpr const char* Opened = "onRewardedVideoAdOpened";
constexpr const char* Started = "onRewardedVideoAdStarted";
constexpr const char* Ended = "onRewardedVideoAdEnded";
constexpr const char* Rewarded = "onRewardedVideoAdRewarded";
constexpr const char* Closed = "onRewardedVideoAdClosed";
constexpr const char* ShowFailedMessage = "onRewardedVideoAdShowFailed";
constexpr const char* RewardPayload =
    R"({"placement_name":"DefaultRewardedVideo","placement_reward_name":"Reward","placement_reward_amount":"1"})";

AdMediation::Script::Step At(float delay, std::string method, std::string payload = "") {
    return {delay, {std::move(method), std::move(payload)}};
}

} // namespace

AdMediation::Script AdMediation::Script::RewardBeforeClose() {
    return {{At(0, Opened), At(0, Started), At(0, Ended), At(0, Rewarded, RewardPayload), At(0, Closed)}};
}

// With a show at time 10 and `seconds` of 2, the close is due at 10 and the reward at 12, so a
// pump that reaches only 11 delivers the close without the reward.
AdMediation::Script AdMediation::Script::RewardAfterClose(float seconds) {
    return {
        {At(0, Opened), At(0, Started), At(0, Ended), At(0, Closed), At(seconds, Rewarded, RewardPayload)}};
}

AdMediation::Script AdMediation::Script::NoReward() {
    return {{At(0, Opened), At(0, Started), At(0, Ended), At(0, Closed)}};
}

// ShowFailed(7, "no video") gives the payload {"error_code":"7","error_description":"no video"};
// the code is sent as text, not as a number.
AdMediation::Script AdMediation::Script::ShowFailed(int code, std::string description) {
    // Descriptions are plain words here; quotes would need escaping.
    return {{At(0, ShowFailedMessage,
                R"({"error_code":")" + std::to_string(code) + R"(","error_description":")" + description +
                    R"("})")}};
}

AdMediation::Script AdMediation::Script::TwoCloses() {
    Script script = RewardBeforeClose();
    script.steps.push_back(At(0, Closed));
    return script;
}

AdMediation::State& AdMediation::Data() {
    static State state;
    return state;
}

void AdMediation::Record(std::string name, std::vector<std::string> arguments) {
    Data().calls.push_back({std::move(name), std::move(arguments)});
}

void AdMediation::SetReceiver(std::string objectName, Receiver receiver) {
    State& state = Data();
    // Removing the receiver clears the name too. The name is kept for ReceiverName; Pump does not
    // compare it when it delivers.
    state.receiverName = receiver ? std::move(objectName) : std::string();
    state.receiver = std::move(receiver);
}

const std::string& AdMediation::ReceiverName() {
    return Data().receiverName;
}

void AdMediation::GetAgent() {
    Record("GetAgent");
}

void AdMediation::ShouldTrackNetworkState(bool track) {
    Record("ShouldTrackNetworkState", {track ? "true" : "false"});
}

void AdMediation::SetSegment(int iapCount, const std::vector<std::pair<std::string, std::string>>& custom) {
    std::vector<std::string> arguments{std::to_string(iapCount)};
    for (const auto& [key, value] : custom) {
        arguments.push_back(key + "=" + value);
    }
    Record("SetSegment", std::move(arguments));
}

void AdMediation::Init(const std::string& appKey, const std::vector<std::string>& units) {
    std::vector<std::string> arguments{appKey};
    arguments.insert(arguments.end(), units.begin(), units.end());
    Record("Init", std::move(arguments));
    const bool rewarded = std::find(units.begin(), units.end(), "rewardedvideo") != units.end();
    // Availability is read at this moment: true needs both the "rewardedvideo" unit and an earlier
    // SetVideosAvailable(true). Changing the flag afterwards posts no message.
    Post({"onRewardedVideoAvailabilityChanged", rewarded && Data().available ? "true" : "false"});
}

void AdMediation::ShowRewardedVideo(const std::string& placementName) {
    Record("ShowRewardedVideo", {placementName});
    // Copied: a message delivered later may change the script.
    const Script script = Data().script;
    for (const Script::Step& step : script.steps) {
        Post(step.message, step.delay);
    }
}

bool AdMediation::IsOfferwallAvailable() {
    Record("IsOfferwallAvailable");
    return false;
}

void AdMediation::SetConsent(bool consent) {
    Record("SetConsent", {consent ? "true" : "false"});
}

void AdMediation::OnApplicationPause(bool paused) {
    Record("OnApplicationPause", {paused ? "true" : "false"});
}

void AdMediation::SetVideosAvailable(bool available) {
    Data().available = available;
}

void AdMediation::SetScript(Script script) {
    Data().script = std::move(script);
}

void AdMediation::Post(Message message, float delay) {
    State& state = Data();
    // The due time is absolute on the queue's clock, and a negative delay counts as none. The
    // rising number keeps messages with the same due time in the order they were posted.
    state.queue.push_back({state.now + std::max(0.0f, delay), state.posted++, std::move(message)});
}

void AdMediation::Pump(float seconds) {
    State& state = Data();
    // Negative time never turns the clock back; Pump(0) still delivers what is already due.
    state.now += std::max(0.0f, seconds);
    // What is due now, in due order; messages posted while delivering wait for the next pump.
    std::vector<Queued> due;
    // Messages that must wait move to the front in their old order, and the due ones form the
    // tail. At time 5, due times 7, 3 and 5 leave 7 in the queue and take out 3 and 5, since a
    // time equal to now counts as due.
    const auto notDue = std::stable_partition(state.queue.begin(), state.queue.end(),
                                              [&state](const Queued& q) { return q.due > state.now; });
    due.assign(std::make_move_iterator(notDue), std::make_move_iterator(state.queue.end()));
    // The queue must be settled before delivery starts, because a receiver may call Post, which
    // grows this vector and can invalidate its iterators.
    state.queue.erase(notDue, state.queue.end());
    // The order numbers differ, so no two entries compare equal and an unstable sort is enough.
    std::sort(due.begin(), due.end(), [](const Queued& a, const Queued& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const Queued& queued : due) {
        // Looked up for each: a message may end the receiver.
        if (Receiver receiver = Data().receiver) {
            // This calls a copy, so a handler that replaces or removes the receiver does not
            // destroy the function that is still running.
            receiver(queued.message);
        }
    }
}

const std::vector<AdMediation::Call>& AdMediation::Calls() {
    return Data().calls;
}

std::size_t AdMediation::QueuedCount() {
    return Data().queue.size();
}

void AdMediation::Reset() {
    // The clock, the order counter and the script return to their defaults as well. When a handler
    // resets during a pump, the rest of that batch is dropped unless a receiver is set again.
    Data() = State();
}

} // namespace platform
