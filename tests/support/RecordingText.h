#pragma once

#include "lib/SetTextCore.h"

#include <string>

namespace vyrtest {

// A text setter that keeps the last text written to it.
class RecordingText : public vyr::SetTextCore {
public:
    std::string shown;
    void SetTextNoFormat(const std::string& text) override {
        vyr::SetTextCore::SetTextNoFormat(text);
        shown = text;
    }
    void SetColor(const engine::Color& /*color*/) override {}
};

} // namespace vyrtest
