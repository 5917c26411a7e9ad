/*
 * Checks the settings files that ship with the game and the way the loader rejects bad ones. Some
 * tests read the real content folder and test its values, so editing that content can make them
 * fail. Others write a small JSON text into a temporary folder, load it and compare the error
 * message, which must name the file and the field. The remaining tests cover the state of a
 * settings object around a load: a failed load changes nothing, and a successful one needs Init
 * again before the game balance can be used.
 */
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "game/IAPSettings.h"
#include "game/SettingsLoadError.h"
#include "lib/JsonRecordReader.h"
#include "lib/SerializationExtensions.h"
#include "services/RemoteController.h"
#include "support/TempFolder.h"
#include "support/UnknownFields.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using vyr::ArtSettings;
using vyr::GameSettings;
using vyr::SettingsLoadError;

// The folder comes from a macro set by the build, so the tests do not depend on the directory they
// are started from.
const std::filesystem::path content = VYR_CONTENT_DIR;

// A content folder holding one settings file with the given text.
class ContentFolder {
public:
    // The settings folder must exist first, since opening a file for writing does not create its
    // directories. The stream is a temporary that closes at the end of its statement, so the text
    // is on disk before a test reads it.
    explicit ContentFolder(const std::string& gameSettingsText) {
        std::filesystem::create_directories(folder_.Path() / "settings");
        std::ofstream(folder_.Path() / GameSettings::ContentFile) << gameSettingsText;
    }
    const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    vyrtest::TempFolder folder_;
};

// Turns the outcome of a load into text the tables can search: the message of the error, or "no
// error" when the load succeeds. Only SettingsLoadError is caught, so an exception of another type
// fails the calling test.
std::string LoadError(const std::string& gameSettingsText) {
    const ContentFolder folder(gameSettingsText);
    try {
        GameSettings::ReadContent(folder.Path());
    } catch (const SettingsLoadError& e) {
        EXPECT_EQ(e.file(), GameSettings::ContentFile);
        return e.what();
    }
    return "no error";
}

TEST(SettingsContentTest, ShippedGameSettingsLoadWithEveryFieldKnown) {
    GameSettings settings;
    ASSERT_NO_THROW(settings.LoadFromContent(content));
    // Parses the file again as plain JSON and lists the names in it that the record does not have.
    // An empty list means no field in the shipped file is misspelt or left over.
    EXPECT_EQ(vyrtest::UnknownFields::Of<vyr::GameSettingsData>(
                  vyr::JsonRecordReader::ParseFile(content / GameSettings::ContentFile)),
              std::vector<std::string>{});

    // Init picks the balance in force for the cohort, and the wave count below is read after that.
    // It has to come after the load, which clears any earlier choice.
    settings.Init(vyr::CohortType::Control);
    ASSERT_NE(settings.gameBalanceUsed, nullptr);
    EXPECT_EQ(settings.GetEnemyWaveCount(0), 10);
    EXPECT_GT(settings.maxLevelCards, 0);
    EXPECT_FALSE(settings.cardsNeededCommon.empty());
    EXPECT_FALSE(settings.lootboxes.generic.empty());
    EXPECT_GT(settings.intervalTimerGift.max, settings.intervalTimerGift.min);
    // Every shop box has a price and a definition.
    for (vyr::LootBoxType type :
         {vyr::LootBoxType::Beginner, vyr::LootBoxType::Intermediate, vyr::LootBoxType::Master}) {
        EXPECT_NE(settings.GetLootboxCost(type), nullptr) << static_cast<int>(type);
        EXPECT_NE(settings.GetGenericLootbox(type), nullptr) << static_cast<int>(type);
    }
    // The boost ladders need four steps each.
    EXPECT_GE(settings.adSettings.boostTimersUsed.lengthBonusMoney.size(), 4u);
    EXPECT_GE(settings.adSettings.boostTimersUsed.lengthBonusTowerSpeed.size(), 4u);
    // Big numbers come out normalised: 30000 is 30 K.
    const auto* top = GameSettings::GetCLUR(10, settings.cardsNeededCommon);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->mediumCurrencyNeeded.CoreExponent(), 3);
    EXPECT_EQ(top->mediumCurrencyNeeded.ToDouble(), 30000.0);
    // The instant buy's prices grow with the rarity; 3 epic cards and 50 medium currency cost 170 gems.
    const auto& costs = settings.ResourceConversion();
    EXPECT_LT(costs.costCardCommon, costs.costCardRare);
    EXPECT_LT(costs.costCardRare, costs.costCardEpic);
    EXPECT_LT(costs.costCardEpic, costs.costCardLegendary);
    EXPECT_EQ(costs.GetConversionCost(3, vyr::CardRarity::Epic, 50), 170);
}

TEST(SettingsContentTest, ShippedArtSettingsLoadWithEveryFieldKnown) {
    ArtSettings art;
    ASSERT_NO_THROW(art.LoadFromContent(content));
    EXPECT_EQ(vyrtest::UnknownFields::Of<vyr::ArtSettingsData>(
                  vyr::JsonRecordReader::ParseFile(content / ArtSettings::ContentFile)),
              std::vector<std::string>{});
    // A rarity without a visual would come back as null, so each of the four is looked up and the
    // failing one is printed as its number.
    for (vyr::CardRarity rarity : {vyr::CardRarity::Common, vyr::CardRarity::Rare, vyr::CardRarity::Epic,
                                   vyr::CardRarity::Legendary}) {
        EXPECT_NE(art.GetCardVisual(rarity), nullptr) << static_cast<int>(rarity);
    }
    EXPECT_NE(art.GetEnemyVisual(vyr::TowerType::AIR), nullptr);
    EXPECT_NE(art.GetTowerColor(vyr::TowerType::STC), nullptr);
}

// Each misspelt name is reported with its full path, and list positions count from zero, so the
// second entry of cardsNeededRare is [1]. The expected order is fixed too: names inside nested
// records come before the misspelt one at the top, although that stands first in the text.
TEST(SettingsContentTest, TheFieldCheckFindsMisspeltFieldsAtAnyDepth) {
    const auto json = vyr::JsonRecordReader::Parse(
        R"({"saveIntervall": 1, "gameBalanceControl": {"wavEnemyCount": 1}, "cardsNeededRare": [{}, {"levl": 2}]})");
    EXPECT_EQ(vyrtest::UnknownFields::Of<vyr::GameSettingsData>(json),
              (std::vector<std::string>{"gameBalanceControl.wavEnemyCount", "cardsNeededRare[1].levl",
                                        "saveIntervall"}));
}

TEST(SettingsContentTest, AWrongTypedValueStopsTheLoadNamingFileAndField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each text holds one value to be rejected, and field is a part of the message to look for, so
    // some entries give just the path. The later entries have the right types but values the
    // tournament rules refuse, such as 0 participants or a first run length starting at 0.
    const Case cases[] = {
        {R"({"saveInterval": "ten"})", "field 'saveInterval': expected a number, found string"},
        {R"({"useLoadingScreen": 1})", "field 'useLoadingScreen': expected a boolean"},
        {R"({"maxLevelCards": 10.5})", "field 'maxLevelCards': expected a whole number"},
        {R"({"gameBalanceControl": {"waveEnemyCount": true}})", "field 'gameBalanceControl.waveEnemyCount'"},
        {R"({"cardsNeededRare": [{"level": 2}, {"duplicatesNeeded": -1}]})",
         "field 'cardsNeededRare[1].duplicatesNeeded': number out of range"},
        {R"({"uiSettings": {"leaderboard": {"generalAnimation": "Open"}}})",
         "field 'uiSettings.leaderboard.generalAnimation': 'Open' is not a AnimationType"},
        {R"({"lootboxCost": {"type": "Master"}})", "field 'lootboxCost': expected a list"},
        {R"({"tournamentsObj": {"settings": {"participants": "20"}}})",
         "field 'tournamentsObj.settings.participants'"},
        // A table no tournament can run with.
        {R"({"tournamentsObj": {"settings": {"participants": 0}}})",
         "field 'tournamentsObj.settings.participants': a tournament needs at least the player"},
        {R"({"tournamentsObj": {"settings": {"participants": 5, "aiBehaviours": []}}})",
         "field 'tournamentsObj.settings.aiBehaviours'"},
        {R"({"tournamentsObj": {"settings": {"participants": 2, "aiBehaviours": [{"sessions": {"firstRunLength": {"min": 0, "max": 1}}}]}}})",
         "field 'tournamentsObj.settings.aiBehaviours[0].sessions.firstRunLength.min'"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(c.text);
        // The file name is checked apart from the field, so a message that names only one of the
        // two fails.
        EXPECT_NE(error.find("settings/GameSettings.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

TEST(SettingsContentTest, EveryBoostLadderReachesTheMostExtensions) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A ladder needs one step more than the maximum number of extensions, and never fewer than
    // four. With a maximum of 4 it needs 5 steps, so 4 are refused. With a maximum of 1 the sum is
    // only 2, but the floor of four still applies and 3 are refused.
    const Case cases[] = {
        {R"({"adSettings": {"countMaximumExtensionBonus": 4,
             "boostTimersA": {"lengthBonusMoney": [1, 2, 3, 4], "lengthBonusTowerSpeed": [1, 2, 3, 4, 5]}}})",
         "field 'adSettings.boostTimersA.lengthBonusMoney': 4 steps, at least 5 needed"},
        {R"({"adSettings": {"countMaximumExtensionBonus": 1,
             "boostTimersA": {"lengthBonusMoney": [1, 2, 3, 4], "lengthBonusTowerSpeed": [1, 2, 3]}}})",
         "field 'adSettings.boostTimersA.lengthBonusTowerSpeed': 3 steps, at least 4 needed"},
        {R"({"adSettings": {"countMaximumExtensionBonus": 4,
             "boostTimersA": {"lengthBonusMoney": [1, 2, 3, 4, 5], "lengthBonusTowerSpeed": [1, 2, 3, 4, 5]}}})",
         "no error"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(c.text);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    const vyr::GameSettingsData shipped = GameSettings::ReadContent(content);
    // The size is cast to int so that it is compared with a signed sum. The 1 stands for the first
    // step, taken before any extension.
    EXPECT_GE(static_cast<int>(shipped.adSettings.boostTimersA.lengthBonusMoney.size()),
              shipped.adSettings.countMaximumExtensionBonus + 1);
}

// The game controller pays nothing for the medium currency, so no track may promise it.
TEST(SettingsContentTest, ARewardTrackMustPayAKindTheGamePaysAfterAtLeastOneVideo) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Both tracks are tried with the refused currency, so a check made on just one of them would
    // be noticed. The last case sits on the limit: one video is enough.
    const Case cases[] = {
        {R"({"adSettings": {"moneyTrack": {"CurrencyType": "Medium"}}})",
         "field 'adSettings.moneyTrack.CurrencyType': 'Medium'"},
        {R"({"adSettings": {"towerSpeedTrack": {"CurrencyType": "Medium"}}})",
         "field 'adSettings.towerSpeedTrack.CurrencyType': 'Medium'"},
        {R"({"adSettings": {"towerSpeedTrack": {"rvsNeeded": 0}}})",
         "field 'adSettings.towerSpeedTrack.rvsNeeded': 0, at least 1"},
        {R"({"adSettings": {"moneyTrack": {"CurrencyType": "Soft", "rvsNeeded": 1}}})", "no error"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(c.text);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
}

TEST(SettingsContentTest, AReweightedKickstartCopyLeavesTheSettingsAlone) {
    const vyr::GameSettingsData shipped = GameSettings::ReadContent(content);
    // Must stop the test when the list is empty, because calling front on an empty vector is
    // undefined.
    ASSERT_FALSE(shipped.adSettings.kickstartOffers.empty());
    const float weight = shipped.adSettings.kickstartOffers.front().weight;
    // The offers are copied by value, so raising the weight in the copy must not reach the loaded
    // record. This would fail if the offers came to share their data.
    std::vector<vyr::WeightedKickstartOffer> copy = shipped.adSettings.kickstartOffers;
    copy.front().weight = weight + 10.0f;
    EXPECT_EQ(shipped.adSettings.kickstartOffers.front().weight, weight);
    EXPECT_EQ(copy.front().type, shipped.adSettings.kickstartOffers.front().type);
}

TEST(SettingsContentTest, AMalformedOrMissingFileStopsTheLoadNamingTheFile) {
    const std::string truncated = LoadError(R"({"saveInterval": 10, "resetDelay": )");
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the message begins with this text. The byte number that follows is left open.
    EXPECT_EQ(truncated.rfind("settings/GameSettings.json: not JSON (error at byte", 0), 0u) << truncated;

    // This text is valid JSON but has a list where the record should be. No field name exists at
    // that level, so the message uses '(top)'.
    const std::string notAnObject = LoadError("[1, 2]");
    EXPECT_NE(notAnObject.find("settings/GameSettings.json: field '(top)': expected an object"),
              std::string::npos)
        << notAnObject;

    const vyrtest::TempFolder empty;
    try {
        ArtSettings::ReadContent(empty.Path());
        // Reached only if the missing file raised no error, and it ends the test as failed.
        FAIL() << "no error";
    } catch (const SettingsLoadError& e) {
        EXPECT_EQ(e.file(), ArtSettings::ContentFile);
        EXPECT_EQ(std::string(e.what()).rfind("settings/ArtSettings.json: the settings file is missing", 0),
                  0u)
            << e.what();
    }
}

TEST(SettingsContentTest, AFailedLoadLeavesTheSettingsAsTheyWere) {
    GameSettings settings;
    settings.saveInterval = 42.0f;
    settings.gameBalanceControl.emplace();
    settings.Init(vyr::CohortType::None);
    // The first field is valid and the second is not. The 5 must not reach the settings even
    // though it could be read, so saveInterval has to remain 42.
    const ContentFolder folder(R"({"saveInterval": 5, "resetDelay": "soon"})");
    EXPECT_THROW(settings.LoadFromContent(folder.Path()), SettingsLoadError);
    EXPECT_EQ(settings.saveInterval, 42.0f);
    // The balance chosen by Init before the load stays in force, since only a load that succeeds
    // clears it.
    EXPECT_NE(settings.gameBalanceUsed, nullptr);
}

// Defaults apply at both levels: resetDelay stays 3 at the top, and maximumWaveEnemyCount stays 30
// inside a balance record that gives only waveEnemyCount.
TEST(SettingsContentTest, MissingFieldsKeepTheirDefaultsAndALoadClearsTheBalanceInForce) {
    GameSettings settings;
    settings.gameBalanceControl.emplace();
    settings.Init(vyr::CohortType::None);
    const ContentFolder folder(R"({"saveInterval": 5, "gameBalanceControl": {"waveEnemyCount": 4}})");
    settings.LoadFromContent(folder.Path());
    EXPECT_EQ(settings.saveInterval, 5.0f);
    EXPECT_EQ(settings.resetDelay, 3.0f);
    // After a successful load no balance is in force until Init runs again, so code that reloads
    // settings must call it before asking for wave counts.
    EXPECT_EQ(settings.gameBalanceUsed, nullptr);
    settings.Init(vyr::CohortType::None);
    EXPECT_EQ(settings.waveEnemyCount(), 4);
    EXPECT_EQ(settings.maximumWaveEnemyCount(), 30);
}

TEST(SettingsContentTest, TheAuthoredStarterTimelineSellsTheLadderAOffersWithBoxesTheCatalogueKnows) {
    GameSettings settings;
    ASSERT_NO_THROW(settings.LoadFromContent(content));
    // Brings the box catalogue up to date before the timeline is checked against it below.
    settings.lootboxes.UpdateList();
    vyr::RemoteData record = vyr::RemoteController::ReadDefaultRecord(content);
    ASSERT_TRUE(record.timelines);
    EXPECT_TRUE(record.timelines->SanityCheck(nullptr)) << "without a catalogue";
    // The record only points to the catalogue inside settings, so settings must live at least as
    // long. It is declared first and therefore destroyed last.
    record.timelines->lootboxes = &settings.lootboxes;
    EXPECT_TRUE(record.timelines->SanityCheck(nullptr)) << "every box is in the shipped catalogue";
    const vyr::IAPSettings& iap = settings.iapSettingsObj.settings;
    // The order matters: entry i is compared with offer i, whose ID must also be i, from the small
    // offer at 0 to the huge one at 3.
    const vyr::IAPOfferPackData* ladder[] = {&iap.smallOfferAPackData, &iap.mediumOfferAPackData,
                                             &iap.largeOfferAPackData, &iap.hugeOfferAPackData};
    const std::vector<vyr::RemoteOffer>& offers = record.timelines->set->front().timeline->offers;
    // Stops the test on any other size, because the loop uses the offer's index on the four-entry
    // ladder and would read past its end with a fifth offer.
    ASSERT_EQ(offers.size(), 4u);
    for (std::size_t i = 0; i < offers.size(); ++i) {
        SCOPED_TRACE(offers[i].storeID);
        EXPECT_EQ(offers[i].ID, static_cast<int>(i));
        // Comparing the serialised text checks the two offers across what serialisation writes,
        // without listing their fields here.
        EXPECT_EQ(vyr::SerializationExtensions::SerializeToBase64(offers[i].offer, false, nullptr),
                  vyr::SerializationExtensions::SerializeToBase64(*ladder[i], false, nullptr));
    }
}

} // namespace
