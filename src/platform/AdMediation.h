#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The advertisement mediation service, in process. It records every call the game makes and answers
// with the service's native messages, addressed to an object by name, on the main thread: a message
// scripted for later waits until Pump has seen enough time pass. How a shown video ends is scripted
// (tests, the program's --offers). Main thread only.
class AdMediation {
public:
    // One native message: the receiver's method name and its text payload.
    struct Message {
        std::string method;
        std::string payload;
        bool operator==(const Message&) const = default;
    };
    // One recorded call of the game: its name and its arguments as texts.
    struct Call {
        std::string name;
        std::vector<std::string> arguments;
        bool operator==(const Call&) const = default;
    };
    // What the service does when a video is shown: the messages and their delays after the show.
    struct Script {
        struct Step {
            float delay = 0.0f;
            Message message;
        };
        std::vector<Step> steps;

        // Opens, starts, ends, rewards, closes: all at once.
        static Script RewardBeforeClose();
        // Opens and closes at once; the reward comes `seconds` after the close.
        static Script RewardAfterClose(float seconds);
        // Opens and closes; no reward.
        static Script NoReward();
        // The show fails with the code and description.
        static Script ShowFailed(int code, std::string description);
        // Rewarded, then the close is reported a second time.
        static Script TwoCloses();
    };
    using Receiver = std::function<void(const Message&)>;

    // The object of that name takes the service's messages; an empty receiver removes it.
    static void SetReceiver(std::string objectName, Receiver receiver);
    static const std::string& ReceiverName();

    // The service's own calls, in the order the game makes them.
    static void GetAgent();
    static void ShouldTrackNetworkState(bool track);
    static void SetSegment(int iapCount, const std::vector<std::pair<std::string, std::string>>& custom);
    static void Init(const std::string& appKey, const std::vector<std::string>& units);
    static void ShowRewardedVideo(const std::string& placementName);
    static bool IsOfferwallAvailable();
    static void SetConsent(bool consent);
    static void OnApplicationPause(bool paused);

    // Whether a video loads after the start-up (reported with the availability message), and how each
    // shown video ends.
    static void SetVideosAvailable(bool available);
    static void SetScript(Script script);
    // Queues a message `delay` seconds from now (tests).
    static void Post(Message message, float delay = 0.0f);
    // Lets `seconds` pass and delivers what is due, in order; a message without a receiver is dropped.
    static void Pump(float seconds);

    static const std::vector<Call>& Calls();
    static std::size_t QueuedCount();
    // No receiver, nothing recorded or queued, no videos (tests).
    static void Reset();

private:
    struct Queued {
        double due = 0.0;
        long long order = 0;
        Message message;
    };
    struct State {
        std::string receiverName;
        Receiver receiver;
        std::vector<Call> calls;
        std::vector<Queued> queue;
        double now = 0.0;
        long long posted = 0;
        bool available = false;
        Script script = Script::RewardBeforeClose();
    };
    static State& Data();
    static void Record(std::string name, std::vector<std::string> arguments = {});
};

} // namespace platform
