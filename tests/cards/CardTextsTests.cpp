/*
 * Checks the loading of the card texts from both sides: the shipped file has to cover the cards,
 * rarities and ally terms, and a faulty file has to be refused as a whole. The first test compares
 * the texts with the card catalogue, so a card added there without texts fails. The second writes
 * faulty files to a temporary folder and reads the error messages.
 */
#include "cards/CardTexts.h"
#include "game/SettingsLoadError.h"
#include "platform/Localization.h"
#include "services/LocalizationChange.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// The translations are global, so they are cleared around each test. Otherwise texts from an
// earlier load could hide a missing one.
struct CardTextsFixture : ::testing::Test {
    void SetUp() override { platform::Localization::Reset(); }
    void TearDown() override { platform::Localization::Reset(); }
    // Replaces the file at the place where Load looks for it. The stream is a temporary and closes
    // at the end of its statement, so the text is on disk before Load reads it.
    void Write(const std::string& text) {
        std::filesystem::create_directories(folder.Path() / "cardtexts");
        std::ofstream(folder.Path() / vyr::CardTexts::File) << text;
    }
    vyrtest::TempFolder folder;
};

// The shipped texts name every card's name and description, the rarities and the allies' families and boons,
// in plain English.
TEST_F(CardTextsFixture, TheShippedTextsNameEveryCardAndRarity) {
    vyr::CardTexts::Load(VYR_CONTENT_DIR);
    std::ifstream cards(std::filesystem::path(VYR_CONTENT_DIR) / "settings/Cards.json");
    const nlohmann::json catalogue = nlohmann::json::parse(cards);
    for (const char* group : {"cards", "moneyCards", "gemCards", "mediumCurrencyCards", "towers", "allies"}) {
        // at() throws when a group is missing from the catalogue, so a renamed group fails the
        // test instead of being passed over.
        for (const nlohmann::json& card : catalogue.at(group)) {
            const std::string id = card.at("cardID").get<std::string>();
            for (const std::string& term : {id + "Name", id + "Info"}) {
                const std::string text = vyr::LocalizationChange::Translate(term);
                // Translate gives back the term itself when it has no text, so a result equal to
                // the term means that the text is missing.
                EXPECT_NE(text, term) << "no text for " << term;
                EXPECT_FALSE(text.empty()) << term;
            }
        }
    }
    for (const char* rarity : {"rarityCommon", "rarityRare", "rarityEpic", "rarityLegendary"}) {
        EXPECT_NE(vyr::LocalizationChange::Translate(rarity), rarity);
    }
    // The ally cards' family texts and boon bars.
    for (const char* term : {"STC", "DOT", "SLOW", "SPLASH", "DamageBoost_STC", "DamageBoost_Poison",
                             "DamageBoost_Freeze", "DamageBoost_Splash"}) {
        EXPECT_NE(vyr::LocalizationChange::Translate(term), term);
    }
    EXPECT_EQ(vyr::LocalizationChange::Translate("R_TowerSplashName"), "Splash tower");
}

// A bad file stops the start-up naming what is wrong, and stores none of its texts.
TEST_F(CardTextsFixture, ABadFileIsRefusedWithWhatIsWrongAndChangesNothing) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"not json", "expected a JSON object"},
        {R"({"terms": {"a": "A"}})", "field 'name'"},
        {R"({"name": "English"})", "field 'terms'"},
        {R"({"name": "English", "terms": {"a": "A", "b": 3}})", "field 'terms.b': expected a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Write(c.text);
        try {
            vyr::CardTexts::Load(folder.Path());
            // Reached only when Load did not throw.
            ADD_FAILURE() << "accepted";
        } catch (const vyr::SettingsLoadError& e) {
            // The message has to name both the fault and the file.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(vyr::CardTexts::File), std::string::npos) << e.what();
        }
        // In the last case "a" is valid and comes before the faulty "b". It must still be absent,
        // so Load has to check all terms before it stores the first.
        EXPECT_FALSE(platform::Localization::GetTranslation("a").has_value());
    }
    // Only the file goes and the folder stays, so the refusal comes from the missing file.
    std::filesystem::remove(folder.Path() / vyr::CardTexts::File);
    EXPECT_THROW(vyr::CardTexts::Load(folder.Path()), vyr::SettingsLoadError) << "a missing file";
}

} // namespace
