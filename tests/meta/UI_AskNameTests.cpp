/*
 * Checks the name page from input to storage: UpdateName records and judges the text and shows the
 * matching error line, and Close hands a valid name to the player controller. The fixture builds a
 * small application by hand and wires the field, the error line and the listeners before the page
 * is initialized. The tests then feed in names and read the error line, the error events and the
 * stored name.
 */
#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/GameSettings.h"
#include "lib/SetTextUI.h"
#include "meta/PlayerController.h"
#include "meta/UI_AskName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Error = vyr::UI_AskName::UsernameError;

// The name page on a plain game with the shipped limits (10 to 50 characters), its field and error line.
struct AskNameFixture : ::testing::Test {
    // Members are initialized in the order they are declared, so app has to come first: the two
    // references below are made from it.
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameSettings& settings = app.world.CreateGameObject("Settings").AddComponent<vyr::GameSettings>();
    vyr::GameController* game = nullptr;
    vyr::UI_AskName* page = nullptr;
    std::vector<bool> errors;

    AskNameFixture() {
        appController.gameObject().SetActive(true);
        appController.gameSettings = settings;
        game = &app.MakeGameController();
        game->gameState.emplace();
        game->playerController = app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
        game->playerController->Initialize(*game);
        engine::GameObject& root = engine::RectTransform::Create("AskUsername");
        page = &root.AddComponent<vyr::UI_AskName>();
        page->inputName =
            engine::RectTransform::Create("Name", &root.transform()).AddComponent<engine::InputField>();
        auto& error =
            engine::RectTransform::Create("Error", &root.transform()).AddComponent<vyr::SetTextUI>();
        error.textUI = error.gameObject().AddComponent<engine::Text>();
        page->txtError = error;
        page->onError.AddListener([this](bool failed) { errors.push_back(failed); });
        // As the scene binds it.
        page->inputName->onValueChanged.AddListener(
            [this](const std::string& name) { page->UpdateName(name); });
        // Comes last because the page fills in a generated name here and needs the field, the
        // listeners and the player controller in place.
        page->Initialize(*game);
    }
    // Reads the Text component that the error line writes to, so it is the visible text that gets
    // compared.
    std::string ErrorLine() const {
        return page->txtError->gameObject().GetComponent<engine::Text>()->text();
    }
};

// Repeats whole pieces, not bytes: a two-byte letter 50 times is 50 characters in 100 bytes.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST_F(AskNameFixture, LengthsCountCharactersAndControlCharactersAreNotAllowed) {
    EXPECT_EQ(page->minLength, 10) << "from the settings";
    EXPECT_EQ(page->maxLength, 50);
    struct Case {
        const char* what;
        std::string name;
        Error error;
        const char* line;
    };
    // The names refused for a character are 13 long, well inside the limits, so length cannot be
    // the cause. Some are split into two literals because a hex escape takes in all hex digits
    // after it and would swallow the 123456.
    const Case cases[] = {
        {"9 letters", Repeat("a", 9), Error::TooShort, "username is too short."},
        {"10 letters", Repeat("a", 10), Error::NoError, ""},
        {"50 letters", Repeat("a", 50), Error::NoError, ""},
        {"51 letters", Repeat("a", 51), Error::TooLong, "username is too long."},
        {"9 letters with an \xC3\xB6 (10 bytes)", Repeat("a", 8) + "\xC3\xB6", Error::TooShort,
         "username is too short."},
        {"10 letters with an \xC3\xB6", Repeat("a", 9) + "\xC3\xB6", Error::NoError, ""},
        {"50 two-byte letters (100 bytes)", Repeat("\xC3\xB6", 50), Error::NoError, ""},
        {"51 two-byte letters", Repeat("\xC3\xB6", 51), Error::TooLong, "username is too long."},
        {"a line break", "Player\n123456", Error::NotAllowed, "username is not allowed."},
        {"a tab", "Player\t123456", Error::NotAllowed, "username is not allowed."},
        {"a C1 control",
         "Player\xC2\x85"
         "123456",
         Error::NotAllowed, "username is not allowed."},
        {"a line separator",
         "Player\xE2\x80\xA8"
         "123456",
         Error::NotAllowed, "username is not allowed."},
        {"not UTF-8",
         "Player\xFF"
         "123456",
         Error::NotAllowed, "username is not allowed."},
        {"markup is plain text", "<b>Player</b>", Error::NoError, ""},
    };
    for (const Case& c : cases) {
        errors.clear();
        page->UpdateName(c.name);
        EXPECT_EQ(page->userName, c.name) << c.what;
        EXPECT_EQ(page->CheckValidity(), c.error) << c.what;
        EXPECT_EQ(ErrorLine(), c.line) << c.what;
        // UpdateName and the CheckValidity after it may raise just one event between them. A valid
        // name raises one too, with false, so a listener can take its error state back.
        EXPECT_EQ(errors, std::vector<bool>{c.error != Error::NoError}) << c.what;
    }
}

// The generated name is pre-filled, counts as the name and is confirmed at once.
TEST_F(AskNameFixture, ThePrefilledNameIsValidAndConfirmedAtOnce) {
    const std::string proposed = page->inputName->text();
    EXPECT_EQ(proposed.rfind("Player", 0), 0u) << proposed;
    // "Player" and six more characters make 12, above the minimum of 10.
    EXPECT_EQ(proposed.size(), 12u);
    EXPECT_EQ(page->userName, proposed);
    page->Close();
    EXPECT_TRUE(game->playerController->HasSetUsername());
    EXPECT_EQ(game->playerController->Username(), proposed);
}

// An invalid name keeps the page with its error; nothing is stored until a valid one is confirmed.
TEST_F(AskNameFixture, AnInvalidNameIsNeverStored) {
    // Goes through the field, as typing would, and not straight into UpdateName. Five characters
    // are under the minimum.
    page->inputName->SetText("short");
    page->Close();
    EXPECT_FALSE(game->playerController->HasSetUsername());
    EXPECT_EQ(ErrorLine(), "username is too short.");
    // Fourteen characters in fifteen bytes, with a space and an accented letter. The same page
    // takes it after the refusal.
    page->inputName->SetText("J\xC3\xB6rg Andersson");
    page->Close();
    EXPECT_TRUE(game->playerController->HasSetUsername());
    EXPECT_EQ(game->playerController->Username(), "J\xC3\xB6rg Andersson");
}

} // namespace
