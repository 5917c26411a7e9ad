#pragma once

#include "economy/IAP_Payload.h"
#include "game/IAPOfferPackData.h"
#include "game/OfferThemes.h"
#include "lib/DateTime.h"
#include "lib/EnumNames.h"

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace vyr {

// One offer within one timeline: "name_id" in text.
struct TimelineOfferID {
    static constexpr const char* RecordName = "TimelineOfferID";

    std::string name;
    int id = -1;

    bool IsValid() const { return id >= 0 && !name.empty(); }
    std::string ToString() const { return name + "_" + std::to_string(id); }
    std::string AsString() const { return ToString(); }
    bool operator==(const TimelineOfferID&) const = default;

    // Two attributes and no content. An element with attributes reads both, a missing or unreadable
    // "id" as 0; one without attributes keeps the defaults.
    void WriteXml(pugi::xml_node element) const;
    void ReadXml(pugi::xml_node element);
};

enum class PackOfferAvailability : int {
    NotYet = 0,
    Available = 1,
    BonusTime = 2,
    TimedOut = 3,
    PendingPurchase = 4,
    Purchased = 777,
};

template <>
struct EnumNames<PackOfferAvailability> {
    static constexpr const char* TypeName = "PackOfferAvailability";
    static constexpr EnumName<PackOfferAvailability> Names[] = {
        {PackOfferAvailability::NotYet, "NotYet"},
        {PackOfferAvailability::Available, "Available"},
        {PackOfferAvailability::BonusTime, "BonusTime"},
        {PackOfferAvailability::TimedOut, "TimedOut"},
        {PackOfferAvailability::PendingPurchase, "PendingPurchase"},
        {PackOfferAvailability::Purchased, "Purchased"},
    };
};

// One instance of an offer: the current offer, and an entry of the pending and bought lists. While the
// application runs the current offer and its list entry are one shared object.
struct PendingPurchase {
    static constexpr const char* RecordName = "PendingPurchase";

    TimelineOfferID timelineOfferID;
    std::string storeID;
    DateTime timestamp;
    IAP_Payload payload;
    IAPOfferPackData offer;
    OfferThemes theme = OfferThemes::INVALID;
    PackOfferAvailability status = PackOfferAvailability::Available;

    bool IsActive() const {
        return status == PackOfferAvailability::Available || status == PackOfferAvailability::BonusTime ||
               status == PackOfferAvailability::PendingPurchase;
    }
    // The same offer instance: its identity and the moment it was made.
    bool SameInstance(const PendingPurchase& other) const {
        return timelineOfferID == other.timelineOfferID && timestamp == other.timestamp;
    }

    template <class V>
    void Visit(V& v) {
        v("timelineOfferID", timelineOfferID);
        v("storeID", storeID);
        v("timestamp", timestamp);
        v("payload", payload);
        v("offer", offer);
        v("theme", theme);
        v("status", status);
    }
};

using PendingPurchasePtr = std::shared_ptr<PendingPurchase>;

// The offer timeline's saved record ("TimeLineIAP").
struct TimelineIAPState {
    static constexpr const char* RecordName = "TimelineIAPState";

    bool isDirty = false; // not saved
    std::optional<TimelineOfferID> lastShown;
    std::optional<TimelineOfferID> lastPending;
    PendingPurchasePtr currentOffer;
    DateTime offerUntil;
    std::vector<PendingPurchasePtr> pending;
    std::vector<PendingPurchasePtr> bought;

    template <class V>
    void Visit(V& v) {
        v("lastShown", lastShown);
        v("lastPending", lastPending);
        v("currentOffer", currentOffer);
        v("offerUntil", offerUntil);
        v("pending", pending);
        v("bought", bought);
    }
};

} // namespace vyr
