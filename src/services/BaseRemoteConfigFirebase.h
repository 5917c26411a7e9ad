#pragma once

#include "lib/TimeSpanSerializable.h"
#include "platform/MainThreadQueue.h"
#include "platform/RemoteConfigService.h"
#include "services/IRemoteSystem.h"

#include <functional>
#include <optional>
#include <string>

namespace vyr {

struct RemoteData;

// The backend between the remote settings and the remote-configuration service: defaults, fetches with
// a cache age and the service's throttle, the data status, activation and typed reads. A fetch's
// completion comes back through this backend's main-thread queue, drained by the frame.
class BaseRemoteConfigFirebase : public IRemoteSystem {
public:
    static constexpr const char* Subsystem = "Remote";
    // The service part has started (the service start-up sets it).
    static inline bool FirebaseInitialized = false;
    // Remote configuration is switched off by the "Firebase" block.
    static inline bool Blocked = false;
    // Cache age of the first fetch and of forced fetches.
    static inline const TimeSpanSerializable RefetchDataAfter = TimeSpanSerializable(15);

    static bool IsReady() { return FirebaseInitialized && !Blocked; }
    // Called once by the service start-up when its dependency check succeeded.
    static void FirebaseInitialize();

    BaseRemoteConfigFirebase();

    bool CanInitialize() const override { return FirebaseInitialized; }
    void Initialize(IRemoteController& controller) override;
    void RequestUpdate(bool forced) override;
    RemoteDataStatus Status() const override { return status_; }
    void TimedOut() override;
    void GetMinMax(const std::string& key, MinMaxFloat& range) override;
    void GetPercentage(const std::string& key, Percentage& percentage) override;
    void GetBigValue(const std::string& key, BigValue& value) override;
    void GetString(const std::string& key, std::string& value) override;
    void GetInt(const std::string& key, int& value) override;
    void GetFloat(const std::string& key, float& value) override;
    void GetBool(const std::string& key, bool& value) override;

    // The key's value as T; the default before the service started, for an empty value, or when the
    // text does not convert (an error line names key, text and type).
    template <class T>
    static T GetValue(const std::string& key, T fallback);
    // A decimal integer, a decimal number, true / false in any letter case, or the text itself.
    template <class T>
    static std::optional<T> Parse(const std::string& text);

    // Where fetch completions wait for the main thread.
    platform::MainThreadQueue& Completions() { return completions_; }

protected:
    virtual void SetupDefaults(RemoteData& data) = 0;
    void SetStatus(RemoteDataStatus status);
    IRemoteController* controller = nullptr;

private:
    void Fetch(const TimeSpanSerializable& cacheAge);
    void FetchComplete(const platform::RemoteConfigService::FetchResult& result);
    void OnRemoteChanges();
    void OnRemoteFetchFailed() {}
    static const char* TypeName(const std::string*);
    static const char* TypeName(const int*);
    static const char* TypeName(const float*);
    static const char* TypeName(const bool*);
    static void ReportParseError(const std::string& key, const std::string& text, const char* type);

    RemoteDataStatus status_ = RemoteDataStatus::NotInitialized;
    std::function<void()> callbackOnNewData;
    std::function<void()> callbackOnFailure;
    platform::MainThreadQueue completions_;
};

template <>
std::optional<std::string> BaseRemoteConfigFirebase::Parse<std::string>(const std::string& text);
template <>
std::optional<int> BaseRemoteConfigFirebase::Parse<int>(const std::string& text);
template <>
std::optional<float> BaseRemoteConfigFirebase::Parse<float>(const std::string& text);
template <>
std::optional<bool> BaseRemoteConfigFirebase::Parse<bool>(const std::string& text);

template <class T>
T BaseRemoteConfigFirebase::GetValue(const std::string& key, T fallback) {
    if (!FirebaseInitialized) {
        return fallback;
    }
    const std::string text = platform::RemoteConfigService::Instance().GetString(key);
    if (text.empty()) {
        return fallback;
    }
    std::optional<T> value = Parse<T>(text);
    if (!value) {
        ReportParseError(key, text, TypeName(static_cast<const T*>(nullptr)));
        return fallback;
    }
    return *value;
}

} // namespace vyr
