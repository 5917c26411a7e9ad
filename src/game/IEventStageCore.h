#pragma once

#include <string>

namespace vyr {

// An event stage as the subsystems below the battle see it; EventStageCore of battle/ fills it. The
// active stage is one when it casts to this view.
class IEventStageCore {
public:
    virtual std::string EventName() const = 0;
    // The tournament-rewards page closed on this stage.
    virtual void ClaimRewards() = 0;
    virtual int WaveTotal() const = 0;

protected:
    IEventStageCore() = default;
    IEventStageCore(const IEventStageCore&) = default;
    IEventStageCore& operator=(const IEventStageCore&) = default;
    virtual ~IEventStageCore() = default;
};

} // namespace vyr
