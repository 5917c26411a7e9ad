#pragma once

#include <functional>

namespace platform {

// The service platform that analytics, remote configuration and crash reports belong to, in process:
// its start-up dependency check. The answer is given at once; tests can make it fail or never come.
class ServicePlatform {
public:
    enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };
    enum class Answer { Available, Unavailable, NoAnswer };

    // Calls `done` with the status unless the check never answers.
    static void CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done);
    static void SetAnswer(Answer answer);
    // How many checks were asked for since the last reset.
    static int CheckCount();
    // Back to a platform whose check succeeds (tests).
    static void Reset();

private:
    static Answer& Current();
    static int& Checks();
};

} // namespace platform
