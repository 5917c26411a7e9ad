/*
 * Keeps a single timed block and tells listeners when it starts, is lifted or runs out. Block sets
 * the reason and the end time, Blocked compares that time with the clock, and HandleUpdate must
 * keep running for a time-out to be reported. Listeners to the end of a block can still read the
 * old reason, which is cleared after them.
 */
#include "game/InteractionBlocker.h"

#include "game/IGameClock.h"
#include "lib/DevLog.h"

#include <cmath>

namespace vyr {

DateTime InteractionBlocker::Now() const {
    return gameController != nullptr ? gameController->UtcNow() : DateTime();
}

bool InteractionBlocker::Blocked() const {
    // An end time equal to now is already over: a 2 second block begun at second 10 no longer
    // blocks at exactly 12.
    return gameController != nullptr && blockTimeOut.Ticks() > Now().Ticks();
}

void InteractionBlocker::Block(InteractionBlockReason reason, float duration) {
    if (reason == InteractionBlockReason::NotBlocked) {
        DevLog::LogError(nullptr,
                         "[Interaction] InteractionBlocker.Block should not be called with reason "
                         "InteractionBlockReason.NotBlocked, use InteractionBlocker.Unblock instead.");
        return;
    }
    ++blockCount_;
    blockReason = reason;
    // Without a clock yet there is no time to count from: the block is already over.
    blockTimeOut = gameController != nullptr ? Now().AddSecondsClamped(duration) : DateTime();
    DevLog::Log(nullptr, "[Interaction] Blocking for {0} seconds (block reason: {1}, time out: {2})",
                duration, reason, blockTimeOut);
    onBlock.Invoke(reason);
}

void InteractionBlocker::Unblock() {
    const InteractionBlockReason former = blockReason;
    DevLog::Log(nullptr, "[Interaction] Unblocking interaction (Former block: {0})", former);
    // Set before the event so that listeners already see Blocked as false.
    blockTimeOut = Now();
    const std::uint64_t before = blockCount_;
    onUnblock.Invoke(former);
    ClearReasonUnlessReblocked(before);
}

void InteractionBlocker::HandleUpdate() {
    if (blockReason == InteractionBlockReason::NotBlocked || Blocked()) {
        return;
    }
    const InteractionBlockReason former = blockReason;
    DevLog::Log(nullptr, "[Interaction] Block timed out, unblocking (Former block: {0})", former);
    const std::uint64_t before = blockCount_;
    onTimeOut.Invoke(former);
    ClearReasonUnlessReblocked(before);
}

void InteractionBlocker::ClearReasonUnlessReblocked(std::uint64_t blockCountBefore) {
    // A listener that started a new block keeps it.
    if (blockCount_ == blockCountBefore) {
        blockReason = InteractionBlockReason::NotBlocked;
    }
}

} // namespace vyr
