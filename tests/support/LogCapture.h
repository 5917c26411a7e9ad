/*
 * Holds log lines as type and text, so a test can search them or clear them between steps.
 */
#pragma once

#include "engine/Debug.h"

#include <string>
#include <vector>

namespace vyrtest {

// Captures the engine's log lines for the lifetime of the object.
class LogCapture {
public:
    struct Line {
        engine::LogType type;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    // Not copyable, since a copy would take the same previous_ into a second destructor.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Refers to the list itself, so Clear also empties what the caller sees.
    const std::vector<Line>& Lines() const { return lines_; }
    std::vector<std::string> Texts(engine::LogType type) const;
    bool Contains(engine::LogType type, const std::string& fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    engine::Debug::Sink previous_;
};

} // namespace vyrtest
