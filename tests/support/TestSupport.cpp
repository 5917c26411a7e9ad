/*
 * Takes over the engine's debug sink for the lifetime of a capture and stores each line with its
 * type for later search.
 */
#include "support/LogCapture.h"

namespace vyrtest {

LogCapture::LogCapture() {
    // The sink holds this, so the capture must stay at one address, and nested captures must end
    // in reverse order.
    previous_ = engine::Debug::SetSink([this](engine::LogType type, const std::string& line) {
        lines_.push_back({type, line});
    });
}

LogCapture::~LogCapture() {
    engine::Debug::SetSink(std::move(previous_));
}

std::vector<std::string> LogCapture::Texts(engine::LogType type) const {
    std::vector<std::string> texts;
    for (const Line& line : lines_) {
        if (line.type == type) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

bool LogCapture::Contains(engine::LogType type, const std::string& fragment) const {
    for (const Line& line : lines_) {
        if (line.type == type && line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace vyrtest
