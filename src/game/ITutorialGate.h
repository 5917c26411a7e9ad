#pragma once

namespace vyr {

// What the towers tell the tutorial. The tutorial controller of tutorial/ fills it.
class ITutorialGate {
public:
    ITutorialGate() = default;
    ITutorialGate(const ITutorialGate&) = delete;
    ITutorialGate& operator=(const ITutorialGate&) = delete;
    virtual ~ITutorialGate() = default;

    // A merge on the board: a tutorial waiting for one moves on.
    virtual void OnTowerMerged() = 0;
};

} // namespace vyr
