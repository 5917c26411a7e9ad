#pragma once

#include "lib/DateTime.h"
#include "lib/EnumNames.h"

#include <optional>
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

    template <class V>
    void Visit(V& v) {
        v.Attribute("name", name);
        v.Attribute("id", id);
    }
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

// One instance of an offer: the current offer, and an entry of the pending and bought lists.
struct PendingPurchase {
    static constexpr const char* RecordName = "PendingPurchase";

    TimelineOfferID timelineOfferID;
    std::string storeID;
    DateTime timestamp;
    PackOfferAvailability status = PackOfferAvailability::Available;

    bool IsActive() const {
        return status == PackOfferAvailability::Available || status == PackOfferAvailability::BonusTime ||
               status == PackOfferAvailability::PendingPurchase;
    }

    template <class V>
    void Visit(V& v) {
        v("timelineOfferID", timelineOfferID);
        v("storeID", storeID);
        v("timestamp", timestamp);
        v("status", status);
    }
};

// The offer timeline's saved record ("TimeLineIAP").
struct TimelineIAPState {
    static constexpr const char* RecordName = "TimelineIAPState";

    bool isDirty = false; // not saved
    std::optional<TimelineOfferID> lastShown;
    std::optional<TimelineOfferID> lastPending;
    std::optional<PendingPurchase> currentOffer;
    DateTime offerUntil;
    std::vector<PendingPurchase> pending;
    std::vector<PendingPurchase> bought;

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
