/*
 * Feeds JSON to JsonRecordReader and compares the records that come out. Parse turns text into a
 * JSON value; Read makes a new record from it, Overwrite changes an existing one, ReadValue fills
 * a single value such as a dictionary, and ReadFile starts from a path. The tests pin down which
 * values each kind of field accepts, what happens to fields the JSON leaves out, and how the error
 * text names the place of a fault.
 */
#include "TestRecords.h"
#include "lib/JsonRecordReader.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using vyr::JsonReadError;
using vyr::JsonRecordReader;
using vyrtest::Kind;
using vyrtest::Spot;
using vyrtest::StageState;

StageState Read(const char* json) {
    return JsonRecordReader::Read<StageState>(JsonRecordReader::Parse(json));
}

// Gives the message of a failed read. The text "no error" stands for success, so a bad value that
// is accepted shows up as a plain mismatch in the comparison.
std::string ErrorOf(const char* json) {
    try {
        Read(json);
    } catch (const JsonReadError& e) {
        return e.what();
    }
    return "no error";
}

TEST(JsonRecordReaderTest, ReadsEveryKindOfMemberByTheSameVisitor) {
    // Several values sit at the edge of what is accepted: infinity comes as the text "INF",
    // 4000000000 is too large for a signed 32-bit number but fits the unsigned bags, and the key
    // "unknown" has no field and is skipped.
    const StageState stage = Read(R"({
        "version": 8, "money": 1.5e3, "speed": "INF", "wave": -5, "bags": 4000000000, "boss": true,
        "kind": "SLOW", "title": "t", "started": "2024-03-05T06:07:08Z", "duration": {"ticks": 20},
        "waves": [1, 2, 3], "spots": [{"name": "a", "level": 2}, {}], "premium": {"name": "p"},
        "stash": {"level": 7}, "counters": {"kills": 3}, "ignored": 1, "unknown": [1]
    })");
    EXPECT_EQ(stage.version, 8);
    EXPECT_EQ(stage.money, 1500.0);
    EXPECT_TRUE(std::isinf(stage.speed));
    EXPECT_EQ(stage.wave, -5);
    EXPECT_EQ(stage.bags, 4000000000u);
    EXPECT_TRUE(stage.boss);
    EXPECT_EQ(stage.kind, Kind::SLOW);
    EXPECT_EQ(stage.started, vyr::DateTime::FromParts(2024, 3, 5, 6, 7, 8, vyr::DateTimeKind::Utc));
    EXPECT_EQ(stage.duration.ticks, 20);
    EXPECT_EQ(stage.waves, (std::vector<int>{1, 2, 3}));
    // An empty object in the list still makes a Spot, with its defaults of an empty name and level
    // 1.
    EXPECT_EQ(stage.spots, (std::vector<Spot>{{"a", 2}, {"", 1}}));
    EXPECT_EQ(stage.premium, (Spot{"p", 1}));
    ASSERT_NE(stage.stash, nullptr);
    EXPECT_EQ(stage.stash->level, 7);
    EXPECT_EQ(stage.counters.at("kills"), 3);
    // The JSON says 1, but the reader does not write this field, so it keeps its 42.
    EXPECT_EQ(stage.ignored, 42);
}

TEST(JsonRecordReaderTest, MissingFieldsKeepTheirDefaults) {
    const StageState stage = Read(R"({"wave": 2})");
    EXPECT_EQ(stage.wave, 2);
    EXPECT_EQ(stage.version, 3);
    EXPECT_EQ(stage.title, "untitled");
    EXPECT_EQ(stage.speed, 1.0f);
    EXPECT_FALSE(stage.premium);
}

TEST(JsonRecordReaderTest, WrongTypesAreErrorsNamingTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each case holds one bad value and the full message. The path in it is built up on the way
    // down: an index for list elements, a dot and the key for dictionary entries and nested
    // fields, and "(top)" when the outermost value is wrong. Kind and range are separate faults:
    // 1.5 is not a whole number, while 3000000000 is whole but above 2147483647.
    const Case cases[] = {
        {R"({"version": "3"})", "field 'version': expected a whole number, found string"},
        {R"({"version": 1.5})", "field 'version': expected a whole number, found number"},
        {R"({"version": 3000000000})", "field 'version': number out of range"},
        {R"({"bags": -1})", "field 'bags': number out of range"},
        {R"({"speed": 1e300})", "field 'speed': number out of range"},
        {R"({"boss": 1})", "field 'boss': expected a boolean, found number"},
        {R"({"money": "1.5"})", "field 'money': expected a number, found string"},
        {R"({"title": null})", "field 'title': expected a text, found null"},
        {R"({"kind": "slow"})", "field 'kind': 'slow' is not a Kind"},
        {R"({"kind": 3})", "field 'kind': 3 is not a Kind"},
        {R"({"started": "soon"})", "field 'started': 'soon' is not a date"},
        {R"({"duration": 5})", "field 'duration': expected an object, found number"},
        {R"({"waves": [1, "2"]})", "field 'waves[1]': expected a whole number, found string"},
        {R"({"spots": [{}, {"level": false}]})",
         "field 'spots[1].level': expected a whole number, found boolean"},
        {R"({"counters": {"kills": "many"}})",
         "field 'counters.kills': expected a whole number, found string"},
        {R"([1])", "field '(top)': expected an object, found array"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.json), c.message) << c.json;
    }
}

TEST(JsonRecordReaderTest, EnumerationsByNameOrNumber) {
    // The number is the value behind the name, so 5 and "SLOW" give the same result. Names must
    // match in case, since "slow" is refused above.
    EXPECT_EQ(Read(R"({"kind": 5})").kind, Kind::SLOW);
    EXPECT_EQ(Read(R"({"kind": "SPLASH"})").kind, Kind::SPLASH);
}

TEST(JsonRecordReaderTest, OverwriteTouchesOnlyThePresentFields) {
    StageState stage;
    stage.version = 11;
    stage.title = "kept";
    stage.spots = {{"old", 1}};
    stage.premium = Spot{"keep name", 1};
    // The optional premium already holds a value, so the object is merged into it: level becomes 4
    // and the name stays.
    JsonRecordReader::Overwrite(JsonRecordReader::Parse(R"({"wave": 9, "premium": {"level": 4}})"), stage);
    EXPECT_EQ(stage.version, 11);
    EXPECT_EQ(stage.title, "kept");
    EXPECT_EQ(stage.wave, 9);
    EXPECT_EQ(stage.spots, (std::vector<Spot>{{"old", 1}}));
    EXPECT_EQ(stage.premium, (Spot{"keep name", 4}));
    // An explicit null is not the same as an absent field: it empties the optional, where absence
    // would have left it alone.
    JsonRecordReader::Overwrite(JsonRecordReader::Parse(R"({"premium": null})"), stage);
    EXPECT_FALSE(stage.premium);
}

TEST(JsonRecordReaderTest, AFailedOverwriteLeavesTheTargetAsItWas) {
    StageState stage;
    stage.wave = 1;
    // The wave is valid and boss is not. That wave stays 1 shows that an overwrite takes effect as
    // a whole or not at all.
    EXPECT_THROW(JsonRecordReader::Overwrite(JsonRecordReader::Parse(R"({"wave": 2, "boss": "no"})"), stage),
                 JsonReadError);
    EXPECT_EQ(stage.wave, 1);
}

TEST(JsonRecordReaderTest, DictionaryAsAListOfPairs) {
    vyr::SerializableDictionary<Kind, Spot> spots;
    JsonRecordReader::ReadValue(JsonRecordReader::Parse(R"([{"key": "SLOW", "value": {"level": 2}}])"), spots,
                                "spots");
    EXPECT_EQ(spots.at(Kind::SLOW).level, 2);
    // A key that occurs twice is an error; the later entry does not silently replace the earlier
    // one.
    EXPECT_THROW(JsonRecordReader::ReadValue(JsonRecordReader::Parse(R"([{"key": "SLOW", "value": {}},
        {"key": "SLOW", "value": {}}])"),
                                             spots, "spots"),
                 JsonReadError);
}

TEST(JsonRecordReaderTest, MalformedJsonNamesOnlyThePosition) {
    try {
        // The text breaks off inside a string value. Quoting it in the message would carry that
        // value into whatever log the error is written to.
        JsonRecordReader::Parse(R"({"AppKey": "secret-part)");
        FAIL();
    } catch (const JsonReadError& e) {
        EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
    }
    EXPECT_THROW(JsonRecordReader::Parse("9e995"), JsonReadError); // beyond a double
}

TEST(JsonRecordReaderTest, ReadsAFile) {
    vyrtest::TempFolder folder;
    std::ofstream(folder.Path() / "spot.json") << R"({"name": "file", "level": 3})";
    EXPECT_EQ(JsonRecordReader::ReadFile<Spot>(folder.Path() / "spot.json"), (Spot{"file", 3}));
    // A missing file throws the same type as bad content, so a caller needs one handler for both.
    EXPECT_THROW(JsonRecordReader::ReadFile<Spot>(folder.Path() / "none.json"), JsonReadError);
}

} // namespace
