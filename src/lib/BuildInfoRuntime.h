#pragma once

#include "engine/ScriptableObject.h"

#include <string>
#include <string_view>

namespace vyr {

// Build facts written into the asset by the build process.
class BuildInfoRuntime : public engine::ScriptableObject {
public:
    static constexpr std::string_view NOT_AVAILABLE = "(NA)";

    std::string buildDate;
    std::string gitCommitHash;
    std::string currentBranch;
    bool isDataSet = false;

    const std::string& BuildDate() const { return buildDate; }
    const std::string& GitCommitHash() const { return gitCommitHash; }
    const std::string& CurrentBranch() const { return currentBranch; }
    bool IsDataSet() const { return isDataSet; }

    // "A<release>-<device model>-<first 8 of the hash>", or "Build info not set.".
    std::string GetBuildInfoString() const;
    static std::string GetOSString() { return "A"; }
    // The Android release text through the Java bridge; a bridge failure reaches the caller.
    static std::string GetSDKLevel();
};

} // namespace vyr
