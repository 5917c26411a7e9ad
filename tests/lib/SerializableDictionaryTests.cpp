#include "TestRecords.h"
#include "lib/SerializableDictionary.h"
#include "lib/SerializationExtensions.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using vyr::Bytes;
using vyr::SerializableDictionary;
using vyr::XmlUtility;
using TextDictionary = SerializableDictionary<std::string, std::string>;

std::string XmlText(const auto& value) {
    Bytes bytes;
    XmlUtility::ObjectToXMLStream(value, bytes);
    return std::string(bytes.begin(), bytes.end());
}

template <class T>
T ReadXml(const std::string& text) {
    T value{};
    XmlUtility::DeserializeXML(value, Bytes(text.begin(), text.end()));
    return value;
}

TEST(SerializableDictionaryTest, TextToTextForm) {
    const TextDictionary dictionary = {{"LastAppVersion", "1.15.0"}};
    EXPECT_EQ(XmlText(dictionary), "\xEF\xBB\xBF<dictionary>\n"
                                   "\t<item>\n"
                                   "\t\t<key>\n"
                                   "\t\t\t<string>LastAppVersion</string>\n"
                                   "\t\t</key>\n"
                                   "\t\t<value>\n"
                                   "\t\t\t<string>1.15.0</string>\n"
                                   "\t\t</value>\n"
                                   "\t</item>\n"
                                   "</dictionary>\n");
}

TEST(SerializableDictionaryTest, EmptyDictionaryIsAnEmptyElementAndReadsBackEmpty) {
    const std::string text = XmlText(TextDictionary{});
    EXPECT_EQ(text, "\xEF\xBB\xBF<dictionary />\n");
    vyrtest::LogCapture log;
    std::optional<TextDictionary> read;
    XmlUtility::DeserializeXML(read, Bytes(text.begin(), text.end()));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SerializableDictionaryTest, RoundTripOfTypedKeysAndRecordValues) {
    SerializableDictionary<vyrtest::Kind, vyrtest::Spot> spots = {{vyrtest::Kind::SLOW, {"a", 2}},
                                                                  {vyrtest::Kind::NONE, {"b", 3}}};
    const std::string text = XmlText(spots);
    EXPECT_NE(text.find("<Kind>SLOW</Kind>"), std::string::npos);
    EXPECT_NE(text.find("<Spot\n"), std::string::npos);
    EXPECT_EQ((ReadXml<SerializableDictionary<vyrtest::Kind, vyrtest::Spot>>(text)), spots);

    SerializableDictionary<int, unsigned int> counts = {{-1, 4000000000u}};
    const std::string countText = XmlText(counts);
    EXPECT_NE(countText.find("<int>-1</int>"), std::string::npos);
    EXPECT_NE(countText.find("<unsignedInt>4000000000</unsignedInt>"), std::string::npos);
    EXPECT_EQ((ReadXml<SerializableDictionary<int, unsigned int>>(countText)), counts);
}

TEST(SerializableDictionaryTest, SameKeyTwiceKeepsTheEntriesBeforeAndLogs) {
    const std::string text = "<dictionary>"
                             "<item><key><string>a</string></key><value><string>1</string></value></item>"
                             "<item><key><string>b</string></key><value><string>2</string></value></item>"
                             "<item><key><string>a</string></key><value><string>3</string></value></item>"
                             "<item><key><string>c</string></key><value><string>4</string></value></item>"
                             "</dictionary>";
    vyrtest::LogCapture log;
    const auto read = ReadXml<TextDictionary>(text);
    EXPECT_EQ(read, (TextDictionary{{"a", "1"}, {"b", "2"}}));
    EXPECT_TRUE(read.HadReadError());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[VYR]: [SDIC] Read Exception "));
}

TEST(SerializableDictionaryTest, ItemsOutOfFormStopTheReadWithALog) {
    const char* cases[] = {
        "<dictionary><item><value><string>1</string></value></item></dictionary>",
        "<dictionary><item><key><string>a</string></key></item></dictionary>",
        "<dictionary><item><key><int>1</int></key><value><string>1</string></value></item></dictionary>",
        "<dictionary><item><key><string>a</string></key><value /></item></dictionary>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        vyrtest::LogCapture log;
        const auto read = ReadXml<TextDictionary>(text);
        EXPECT_TRUE(read.empty());
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "[SDIC] Read Exception "));
    }
}

TEST(SerializableDictionaryTest, ReadingStopsAtTheFirstElementThatIsNotAnItem) {
    vyrtest::LogCapture log;
    const auto read = ReadXml<TextDictionary>(
        "<dictionary><item><key><string>a</string></key><value><string>1</string></value></item>"
        "<info>note</info>"
        "<item><key><string>b</string></key><value><string>2</string></value></item></dictionary>");
    EXPECT_EQ(read, (TextDictionary{{"a", "1"}}));
    EXPECT_TRUE(log.Lines().empty());
}

// A dictionary that stores a note beside its items, as the developer save slots do.
class NotedDictionary : public TextDictionary {
public:
    std::string note;

protected:
    void ReadMoreXML(pugi::xml_node next) override {
        if (next && std::string_view(next.name()) == "info") {
            note = next.child_value();
        }
    }
    void WriteMoreXML(pugi::xml_node element) const override {
        element.append_child("info").text().set(note.c_str());
    }
};

TEST(SerializableDictionaryTest, DerivedDictionariesStoreMoreBesideTheItems) {
    NotedDictionary noted;
    noted["k"] = "v";
    noted.note = "before the boss";
    const auto read = ReadXml<NotedDictionary>(XmlText(noted));
    EXPECT_EQ(read.note, "before the boss");
    EXPECT_EQ(read.at("k"), "v");
}

TEST(SerializableDictionaryTest, WriteErrorIsLoggedAndFailsTheWholeValue) {
    SerializableDictionary<std::string, vyrtest::Kind> kinds = {{"bad", static_cast<vyrtest::Kind>(9)}};
    vyrtest::LogCapture log;
    EXPECT_EQ(vyr::SerializationExtensions::SerializeToBase64(kinds, false, nullptr), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[VYR]: [SDIC] Write Exception "));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Error on Serialization: "));
}

} // namespace
