/*
 * These tests load the save-game key settings from a content folder: the shipped ones must be
 * accepted, and unusable ones refused with an error. Each bad case is written to a file in a
 * temporary folder of its own, and the message is compared with the file's path and the field at
 * fault.
 */
#include "lib/JsonRecordReader.h"
#include "lib/SaveGameKeySettings.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(SaveGameKeySettings, TheShippedKeysAreAccepted) {
    const vyr::SaveGameKeySettings settings = vyr::SaveGameKeySettings::Load(VYR_CONTENT_DIR);
    EXPECT_FALSE(settings.AppKey.empty());
    EXPECT_FALSE(settings.SaveKey.empty());
}

TEST(SaveGameKeySettings, ABadKeyIsRefusedNamingTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // A missing key is reported in the same words as an empty one.
    const Case cases[] = {
        {R"({"AppKey": ""})", "field 'AppKey': the save-game key is empty"},
        {R"({})", "field 'AppKey': the save-game key is empty"},
        {R"({"AppKey": "not*Base64!"})", "field 'AppKey': the save-game key is not Base64"},
        {R"({"AppKey": "QUJD", "SaveKey": ""})", "field 'SaveKey': the save-game key mask is empty"},
    };
    for (const Case& c : cases) {
        vyrtest::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "settings");
        const std::filesystem::path file = folder.Path() / vyr::SaveGameKeySettings::ContentFile;
        // The stream is a temporary, so the file is closed at the end of this line and complete
        // before it is loaded.
        std::ofstream(file) << c.json;
        try {
            vyr::SaveGameKeySettings::Load(folder.Path());
            // This line is reached only when loading did not throw; it records the failure and
            // lets the other cases run.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const vyr::JsonReadError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(file.string() + ": " + c.field), std::string::npos) << message;
            EXPECT_EQ(message.find("not*Base64!"), std::string::npos) << "the key text stays out of the log";
        }
    }
}

} // namespace
