/*
 * Simulates a dependency check from one process-wide preset answer: SetAnswer stores it,
 * CheckAndFixDependencies counts the call and reports synchronously, and Reset restores both
 * answer and count.
 */
#include "platform/ServicePlatform.h"

namespace platform {

ServicePlatform::Answer& ServicePlatform::Current() {
    static Answer answer = Answer::Available;
    return answer;
}

int& ServicePlatform::Checks() {
    static int checks = 0;
    return checks;
}

int ServicePlatform::CheckCount() {
    return Checks();
}

void ServicePlatform::Reset() {
    SetAnswer(Answer::Available);
    Checks() = 0;
}

void ServicePlatform::SetAnswer(Answer answer) {
    Current() = answer;
}

void ServicePlatform::CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done) {
    // Counted before the answer is looked at, so a check that never calls back still shows in
    // CheckCount.
    ++Checks();
    switch (Current()) {
    case Answer::Available:
        done(DependencyStatus::Available);
        break;
    case Answer::Unavailable:
        done(DependencyStatus::UnavailableMissing);
        break;
    case Answer::NoAnswer:
        break;
    }
}

} // namespace platform
