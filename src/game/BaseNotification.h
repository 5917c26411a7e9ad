#pragma once

#include "game/CustomNotificationID.h"
#include "lib/DateTime.h"

#include <map>
#include <string>
#include <vector>

namespace vyr {

class INotificationHandler;

// A further fire time of a notification.
struct RepeatAlternative {
    static constexpr const char* RecordName = "RepeatAlternative";

    // Hours after the first fire time.
    int hours = 1;
    // A plain (not localized) body for this repeat.
    std::string optionalAltText;

    template <class V>
    void Visit(V& v) {
        v("hours", hours);
        v("optionalAltText", optionalAltText);
    }
};

// A notification's texts and repeats.
class BaseNotification {
public:
    static constexpr const char* RecordName = "BaseNotification";

    BaseNotification() = default;
    BaseNotification(const BaseNotification&) = default;
    BaseNotification& operator=(const BaseNotification&) = default;
    virtual ~BaseNotification() = default;

    int Amount() const { return static_cast<int>(repeats.size()) + 1; }

    // Sets activeBody for the player's stage: here the translated message.
    virtual void PrepareBody(int stage) const;
    // Hands the notification to the handler for `date` when that lies ahead, then each repeat ahead of
    // now under the following ids, its hours after `date`. Defined with the notification controller
    // (services/NotificationSchedule.cpp).
    void Schedule(INotificationHandler& handler, DateTime date,
                  std::map<std::string, std::string> customData) const;

    template <class V>
    void Visit(V& v) {
        v("notificationMessage", notificationMessage);
        v("actionButtonTitle", actionButtonTitle);
        v("repeats", repeats);
    }

    // Localized terms.
    std::string notificationMessage;
    std::string actionButtonTitle;
    // The body prepared for the next hand-over; not a setting, so preparing it is no change.
    mutable std::string activeBody;
    std::vector<RepeatAlternative> repeats;
};

class TypedNotification : public BaseNotification {
public:
    static constexpr const char* RecordName = "TypedNotification";

    TypedNotification() = default;
    explicit TypedNotification(CustomNotificationID kind) : type(kind) {}

    template <class V>
    void Visit(V& v) {
        BaseNotification::Visit(v);
        v("type", type);
    }

    CustomNotificationID type = CustomNotificationID::Generic;
};

// A notification whose body depends on the player's stage.
class NotificationPerStage : public TypedNotification {
public:
    static constexpr const char* RecordName = "NotificationPerStage";

    struct StageBody {
        static constexpr const char* RecordName = "StageBody";

        int stage = 0;
        // Localized term.
        std::string notificationMessage;

        bool operator<(const StageBody& other) const { return stage < other.stage; }

        template <class V>
        void Visit(V& v) {
            v("stage", stage);
            v("notificationMessage", notificationMessage);
        }
    };

    using TypedNotification::TypedNotification;

    void PrepareBody(int stage) const override;
    // Below stage 2 the base message; otherwise the last alternative whose stage is not above it.
    std::string GetStageBody(int stage) const;
    // Sorts the alternatives first (tests).
    std::string TestAlternative(int stage);

    template <class V>
    void Visit(V& v) {
        TypedNotification::Visit(v);
        v("alternatives", alternatives);
    }

    // In ascending order of stage.
    std::vector<StageBody> alternatives;
};

} // namespace vyr
