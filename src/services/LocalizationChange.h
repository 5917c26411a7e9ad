#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Event.h"
#include "game/GameBehaviour.h"
#include "lib/EventExtensions.h"

#include <string>
#include <string_view>

namespace vyr {

// Switches the game's language and remembers the choice; raises onLanguageChange after every localize
// pass of the localization package, whoever started it.
class LocalizationChange : public GameBehaviour {
public:
    engine::DesignerEvent<> onLanguageChange;

    // The mark in a translation that the value it shows takes the place of.
    static constexpr std::string_view ValueToken = "[value]";

    // The term's text in the current language; the term's name itself when it has no translation.
    static std::string Translate(const std::string& term);
    // Every value mark of the text replaced by the value.
    static std::string ReplaceValueToken(std::string text, std::string_view value);

    // The package knows the language (by name, or by the name without its region, or by code) and it is
    // not disabled.
    static bool HasLanguage(const std::string& language);
    // An unsupported language is logged and changes neither the language nor the saved choice.
    void ChangeLanguage(const std::string& newLanguage);
    // The current language's code is exactly `code`.
    bool IsCurrentLanguage(const std::string& code) const;
    const std::string& CurrentLanguage() const;
    // Registered once however often it is added.
    template <class T>
    void AddListener(T* object, void (T::*method)()) {
        EventExtensions::AddLazyListener(onLanguageChange, object, method);
    }
    template <class T>
    void RemoveListener(T* object, void (T::*method)()) {
        onLanguageChange.RemoveListener(object, method);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnInitialize() override {}

private:
    engine::ListenerId localizeListener_ = 0;
};

} // namespace vyr
