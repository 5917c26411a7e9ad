#pragma once

#include <string>

namespace vyr {

// A designer record for a yes/no question.
struct UserInteractionsData {
    static constexpr const char* RecordName = "UserInteractionsData";

    std::string title;
    std::string description;
    // Sprite id.
    std::string icon;
    bool canRefuse = false;
    std::string wordingYes = "Claim";
    std::string wordingNo;

    template <class V>
    void Visit(V& v) {
        v("title", title);
        v("description", description);
        v("icon", icon);
        v("canRefuse", canRefuse);
        v("wordingYes", wordingYes);
        v("wordingNo", wordingNo);
    }
};

// A question asked again after some days.
struct AskAgainQuestionData : UserInteractionsData {
    static constexpr const char* RecordName = "AskAgainQuestionData";

    int askAgainAfterXDays = 7;

    template <class V>
    void Visit(V& v) {
        UserInteractionsData::Visit(v);
        v("askAgainAfterXDays", askAgainAfterXDays);
    }
};

} // namespace vyr
