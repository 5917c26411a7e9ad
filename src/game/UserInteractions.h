#pragma once

#include "lib/NameGenerator.h"

#include <string>

namespace vyr {

// The user-name rules of the name prompt.
struct UserInteractions {
    static constexpr const char* RecordName = "UserInteractions";

    int userNameMinimumLength = 10;
    int userNameMaximumLength = 50;
    // The prompt translates the first two as localization terms and shows the third unchanged.
    std::string txtTooShort = "username is too short.";
    std::string txtTooLong = "username is too long.";
    std::string txtNotAllowed = "username is not allowed.";
    // The kind of generated name proposed.
    NameGenerator::NameType playerNameGenerator = NameGenerator::NameType::DefaultPlayer;

    // Designer check: writes "Test PlayerName: " and one generated name to the log.
    void TestPlayerName() const;

    template <class V>
    void Visit(V& v) {
        v("userNameMinimumLength", userNameMinimumLength);
        v("userNameMaximumLength", userNameMaximumLength);
        v("txtTooShort", txtTooShort);
        v("txtTooLong", txtTooLong);
        v("txtNotAllowed", txtNotAllowed);
        v("playerNameGenerator", playerNameGenerator);
    }
};

} // namespace vyr
