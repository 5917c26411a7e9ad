/*
 * Builds a one-line build label from the asset's data and the running device; until the data is
 * set, a fixed text is returned and the Java bridge is not asked.
 */
#include "lib/BuildInfoRuntime.h"

#include "engine/SystemInfo.h"
#include "lib/TextFormat.h"
#include "platform/JavaBridge.h"

namespace vyr {

std::string BuildInfoRuntime::GetBuildInfoString() const {
    if (!isDataSet) {
        return "Build info not set.";
    }
    // A hash shorter than eight characters, even an empty one, is used whole.
    return TextFormat::Format("{0}{1}-{2}-{3}", GetOSString(), GetSDKLevel(),
                              engine::SystemInfo::deviceModel(),
                              std::string_view(gitCommitHash).substr(0, 8));
}

std::string BuildInfoRuntime::GetSDKLevel() {
    return platform::JavaBridge::GetStaticString("android.os.Build$VERSION", "RELEASE");
}

} // namespace vyr
