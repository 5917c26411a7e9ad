#pragma once

#include "engine/Event.h"
#include "lib/DateTime.h"
#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

class IGameClock;

enum class InteractionBlockReason : std::int32_t {
    NotBlocked = 0,
    MilestoneUnlockSequence = 1,
    FieldTowerUpgradeSequence = 2,
    GenericButtonPress = 3,
};

template <>
struct EnumNames<InteractionBlockReason> {
    static constexpr const char* TypeName = "InteractionBlockReason";
    static constexpr EnumName<InteractionBlockReason> Names[] = {
        {InteractionBlockReason::NotBlocked, "NotBlocked"},
        {InteractionBlockReason::MilestoneUnlockSequence, "MilestoneUnlockSequence"},
        {InteractionBlockReason::FieldTowerUpgradeSequence, "FieldTowerUpgradeSequence"},
        {InteractionBlockReason::GenericButtonPress, "GenericButtonPress"},
    };
};

class InteractionBlockEvent : public engine::Event<InteractionBlockReason> {};

// The game's touch block: one reason and a time-out on the game clock. A new block replaces the
// current one; the block ends when it is lifted or when the time-out passes.
class InteractionBlocker {
public:
    InteractionBlockEvent onBlock;
    InteractionBlockEvent onUnblock;
    InteractionBlockEvent onTimeOut;

    // The game controller hands itself over when it (re)starts the game.
    void Initialize(const IGameClock* controller) { gameController = controller; }

    // False before Initialize; then true exactly while the time-out lies ahead of the game clock.
    bool Blocked() const;
    void Block(InteractionBlockReason reason, float duration);
    void Unblock();
    // Once a frame: a block that ran out is reported and its reason cleared.
    void HandleUpdate();

    InteractionBlockReason BlockReason() const { return blockReason; }
    DateTime BlockTimeOut() const { return blockTimeOut; }

private:
    DateTime Now() const;
    void ClearReasonUnlessReblocked(std::uint64_t blockCountBefore);

    InteractionBlockReason blockReason = InteractionBlockReason::NotBlocked;
    const IGameClock* gameController = nullptr;
    DateTime blockTimeOut;
    std::uint64_t blockCount_ = 0; // blocks started so far
};

} // namespace vyr
