#pragma once

#include "app/GameBehaviour.h"
#include "engine/DesignerEvent.h"
#include "lib/EventExtensions.h"

#include <string>
#include <string_view>
#include <vector>

namespace vyr {

// Switches the game's language and remembers the choice.
class LocalizationChange : public GameBehaviour {
public:
    std::vector<std::string> supportedLanguages{"English"};
    engine::DesignerEvent<> onLanguageChanged;

    // The mark in a translation that the value it shows takes the place of.
    static constexpr std::string_view ValueToken = "[value]";

    // The term's text in the current language; the term's name itself when it has no translation.
    static std::string Translate(const std::string& term);
    // Every value mark of the text replaced by the value.
    static std::string ReplaceValueToken(std::string text, std::string_view value);

    // An unsupported language is logged and changes nothing.
    void ChangeLanguage(const std::string& newLanguage);
    bool IsCurrentLanguage(const std::string& code) const { return CurrentLanguage() == code; }
    const std::string& CurrentLanguage() const;
    // Registered once however often it is added.
    template <class T>
    void AddListener(T* object, void (T::*method)()) {
        EventExtensions::AddLazyListener(onLanguageChanged, object, method);
    }
    template <class T>
    void RemoveListener(T* object, void (T::*method)()) {
        onLanguageChanged.RemoveListener(object, method);
    }

protected:
    void OnInitialize() override {}
};

} // namespace vyr
