#include "platform/ServicePlatform.h"

namespace platform {

ServicePlatform::Answer& ServicePlatform::Current() {
    static Answer answer = Answer::Available;
    return answer;
}

void ServicePlatform::SetAnswer(Answer answer) {
    Current() = answer;
}

void ServicePlatform::CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done) {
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
