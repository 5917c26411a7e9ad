#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The data status of the remote-configuration backend; data is present from HAS_DATA on.
enum class RemoteDataStatus : std::int32_t {
    NotInitialized = 0,
    Initialized = 1,
    Initialized_NoCache = 2,
    ForceUpdate = 3,
    TimedOut_NoCache = 4,
    HAS_DATA = 100,
    LoadedFromCache = 101,
    Updated = 102,
};

template <>
struct EnumNames<RemoteDataStatus> {
    static constexpr const char* TypeName = "RemoteDataStatus";
    static constexpr EnumName<RemoteDataStatus> Names[] = {
        {RemoteDataStatus::NotInitialized, "NotInitialized"},
        {RemoteDataStatus::Initialized, "Initialized"},
        {RemoteDataStatus::Initialized_NoCache, "Initialized_NoCache"},
        {RemoteDataStatus::ForceUpdate, "ForceUpdate"},
        {RemoteDataStatus::TimedOut_NoCache, "TimedOut_NoCache"},
        {RemoteDataStatus::HAS_DATA, "HAS_DATA"},
        {RemoteDataStatus::LoadedFromCache, "LoadedFromCache"},
        {RemoteDataStatus::Updated, "Updated"},
    };
};

inline bool HasData(RemoteDataStatus status) {
    return static_cast<std::int32_t>(status) >= static_cast<std::int32_t>(RemoteDataStatus::HAS_DATA);
}

// The two moments of a remote read at which the backend gets a hook.
enum class ReadDataTime : std::int32_t { Before = 0, After = 1 };

} // namespace vyr
