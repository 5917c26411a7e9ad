#pragma once

#include "game/LootBoxType.h"
#include "lib/BigValue.h"

#include <string>

namespace vyr {

class IRemoteSettings;

// Anything the opening screen can open: a box definition or a box carried inside a store offer.
class ILootbox {
public:
    // What a box answers when it cannot be rerolled.
    static constexpr double NoRerollPrice = 88888888.0;

    virtual ~ILootbox() = default;

    // The text that identifies the box in the player's queue.
    virtual const std::string& ID() const = 0;
    virtual const std::string& Name() const = 0;
    virtual LootBoxType BoxType() const = 0;
    virtual bool RerollAllowed() const = 0;
    virtual bool IsRVAllowed() const = 0;
    virtual int BaseCount() const = 0;
    virtual int PremiumCount() const = 0;
    virtual int RVCount() const = 0;
    // Queued by the gift timer (its queue entry carries "_Timed").
    virtual bool IsTimed() const = 0;
    // In gems; the remote per-card price when remote settings are there.
    virtual BigValue CalculateRerollPrice(const IRemoteSettings* remote, bool includePremium) const = 0;
};

} // namespace vyr
