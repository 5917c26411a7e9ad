#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A failure inside the bridge (no such class or field), handed to the caller as the bridge would.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The platform's bridge to Java classes. There is no Java runtime here: the static fields a program
// (or a test) sets are all it knows.
class JavaBridge {
public:
    // Throws JavaException for a class or field it does not know.
    static std::string GetStaticString(std::string_view className, std::string_view fieldName);
    static void SetStaticString(std::string className, std::string fieldName, std::string value);
    static void Reset();
};

} // namespace platform
