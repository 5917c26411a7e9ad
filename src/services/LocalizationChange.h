#pragma once

#include "app/GameBehaviour.h"
#include "engine/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace vyr {

// Switches the game's language and remembers the choice.
class LocalizationChange : public GameBehaviour {
public:
    std::vector<std::string> supportedLanguages{"English"};
    engine::Event<> onLanguageChanged;

    // An unsupported language is logged and changes nothing.
    void ChangeLanguage(const std::string& newLanguage);
    bool IsCurrentLanguage(const std::string& code) const { return current_ == code; }
    const std::string& CurrentLanguage() const { return current_; }

protected:
    void OnInitialize() override {}

private:
    std::string current_ = "English";
};

} // namespace vyr
