/*
 * Pins the XML form of SerializableDictionary and what a read keeps when the text is damaged. Most
 * tests go through two helpers, one that writes a value to text and one that reads text into a
 * value. A read stops at the first thing it cannot take, keeps the whole items before it, logs an
 * error and sets the flag behind HadReadError. A write replaces characters XML cannot hold and
 * logs a warning. The last test compares the two ways of writing, straight to text and through a
 * document, on random data.
 */
#include "TestRecords.h"
#include "lib/SerializableDictionary.h"
#include "lib/SerializationExtensions.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

using vyr::Bytes;
using vyr::SerializableDictionary;
using vyr::XmlUtility;
using TextDictionary = SerializableDictionary<std::string, std::string>;

// The text returned includes the three bytes of the byte order mark, so exact comparisons have to
// start with them.
std::string XmlText(const auto& value) {
    Bytes bytes;
    XmlUtility::ObjectToXMLStream(value, bytes);
    return std::string(bytes.begin(), bytes.end());
}

// Throws RecordReadError when the text holds no element for T. Damage inside a dictionary does not
// throw: the value comes back with what was read, and the caller has to ask HadReadError.
template <class T>
T ReadXml(const std::string& text) {
    T value{};
    XmlUtility::DeserializeXML(value, Bytes(text.begin(), text.end()));
    return value;
}

// Stored data depends on this exact layout: a byte order mark, no XML declaration, tabs for
// indents, each key and value wrapped in an element named after its type, and no line break at the
// end.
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
                                   "</dictionary>");
}

TEST(SerializableDictionaryTest, EmptyDictionaryIsAnEmptyElementAndReadsBackEmpty) {
    const std::string text = XmlText(TextDictionary{});
    EXPECT_EQ(text, "\xEF\xBB\xBF<dictionary />");
    vyrtest::LogCapture log;
    // The optional tells an empty dictionary that was found from one that was not found at all.
    std::optional<TextDictionary> read;
    XmlUtility::DeserializeXML(read, Bytes(text.begin(), text.end()));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->empty());
    EXPECT_TRUE(log.Lines().empty());
}

// Keys and values take their element name from their type, and an enum is stored by name rather
// than by number.
TEST(SerializableDictionaryTest, RoundTripOfTypedKeysAndRecordValues) {
    SerializableDictionary<vyrtest::Kind, vyrtest::Spot> spots = {{vyrtest::Kind::SLOW, {"a", 2}},
                                                                  {vyrtest::Kind::NONE, {"b", 3}}};
    const std::string text = XmlText(spots);
    EXPECT_NE(text.find("<Kind>SLOW</Kind>"), std::string::npos);
    EXPECT_NE(text.find("<Spot\n"), std::string::npos);
    EXPECT_EQ((ReadXml<SerializableDictionary<vyrtest::Kind, vyrtest::Spot>>(text)), spots);

    // 4000000000 is above the largest int, 2147483647, so it comes back whole only if it is
    // written and read as unsigned.
    SerializableDictionary<int, unsigned int> counts = {{-1, 4000000000u}};
    const std::string countText = XmlText(counts);
    EXPECT_NE(countText.find("<int>-1</int>"), std::string::npos);
    EXPECT_NE(countText.find("<unsignedInt>4000000000</unsignedInt>"), std::string::npos);
    EXPECT_EQ((ReadXml<SerializableDictionary<int, unsigned int>>(countText)), counts);
}

// The third item repeats \"a\" and ends the read there: the first value \"1\" stays, \"3\" does
// not replace it, and \"c\" is not reached although its item is well formed.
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
    // In turn: no key, no value, a key of another type than the dictionary's, and a value element
    // with nothing inside. The fault is in the first item each time, so nothing is kept.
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

// Whatever stops the read is logged and flagged, so that the store keeps the stored text aside before
// a write would drop the rest of it.
TEST(SerializableDictionaryTest, AnythingButItemsStopsTheReadWithALogAndTheFlag) {
    const std::string a = "<item><key><string>a</string></key><value><string>1</string></value></item>";
    const std::string b = "<item><key><string>b</string></key><value><string>2</string></value></item>";
    // In the first three cases the intruder stands between the items, so a is kept and b is lost.
    // The last has no item after it and still counts as a read error, because an element the
    // dictionary does not know would vanish at the next write.
    const std::string cases[] = {
        "<dictionary>" + a + "<info>note</info>" + b + "</dictionary>",
        "<dictionary>" + a + "stray" + b + "</dictionary>",
        "<dictionary>" + a + "<![CDATA[x]]>" + b + "</dictionary>",
        "<dictionary>" + a + "\n\t<info />\n</dictionary>",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        vyrtest::LogCapture log;
        const auto read = ReadXml<TextDictionary>(text);
        EXPECT_EQ(read, (TextDictionary{{"a", "1"}}));
        EXPECT_TRUE(read.HadReadError());
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "[SDIC] Read Exception "));
    }
    // Line breaks and tabs between items are layout, not stray text, so they must neither stop the
    // read nor set the flag.
    const auto blanks = ReadXml<TextDictionary>("<dictionary>\n\t" + a + "\n\t" + b + "\n</dictionary>");
    EXPECT_EQ(blanks, (TextDictionary{{"a", "1"}, {"b", "2"}}));
    EXPECT_FALSE(blanks.HadReadError());
}

TEST(SerializableDictionaryTest, TextThatBreaksOffKeepsTheWholeItemsBeforeIt) {
    const std::string a = "<item><key><string>a</string></key><value><string>1</string></value></item>";
    const std::string b = "<item><key><string>b</string></key><value><string>2</string></value></item>";
    struct Case {
        std::string text;
        TextDictionary kept;
    };
    // The first three texts hold two complete items and differ in how the end is damaged: a broken
    // tag, a wrong closing tag, or no closing tag at all. In the last two the final item is
    // incomplete, so it is dropped as a whole and only \"a\" stays.
    const Case cases[] = {
        {"\xEF\xBB\xBF<dictionary>" + a + b + "<broken!!", {{"a", "1"}, {"b", "2"}}},
        {"<dictionary>" + a + b + "</wrong>", {{"a", "1"}, {"b", "2"}}},
        {"<dictionary>" + a + b, {{"a", "1"}, {"b", "2"}}},
        // The last item breaks off inside its value: "123" is not the whole of it.
        {"<dictionary>" + a + "<item><key><string>c</string></key><value><string>123", {{"a", "1"}}},
        {"<dictionary>" + a + "<item><key><string>c</string></key></item", {{"a", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        vyrtest::LogCapture log;
        std::optional<TextDictionary> read;
        XmlUtility::DeserializeXML(read, Bytes(c.text.begin(), c.text.end()));
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, c.kept);
        EXPECT_TRUE(read->HadReadError());
        // One damaged text gives one error line, however many items were read before the damage.
        EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 1u);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "[VYR]: [SDIC] Read Exception not XML"));
    }

    // Damage after the dictionary's end is not the dictionary's.
    vyrtest::LogCapture log;
    const auto whole = ReadXml<TextDictionary>("<dictionary>" + a + "</dictionary><broken!!");
    EXPECT_EQ(whole, (TextDictionary{{"a", "1"}}));
    EXPECT_FALSE(whole.HadReadError());
    EXPECT_TRUE(log.Lines().empty());
    // Nothing of the dictionary before the damage: no dictionary.
    EXPECT_THROW(ReadXml<TextDictionary>("<dictio"), vyr::RecordReadError);
}

// XML 1.0 forbids most control characters as well as U+FFFE and U+FFFF, even as numeric
// references, so each is stored as U+FFFD. The replacement is lossy: the read gives the stored
// form, not the original.
TEST(SerializableDictionaryTest, TextsXmlCannotHoldAreStoredAsReplacementCharacters) {
    struct Case {
        std::string value;
        std::string stored;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    // The first literal is split because \\x01b would be read as one escape. The text with a zero
    // byte is given its length, 3, since it would otherwise end after \"a\". The last case holds
    // only allowed characters, among them a U+FFFD of its own, and must come through unchanged.
    const Case cases[] = {
        {"Bo\x01"
         "b",
         "Bo" + fffd + "b"},
        {std::string("a\0b", 3), "a" + fffd + "b"},
        {"\x08\x0B\x0C\x0E\x1F", fffd + fffd + fffd + fffd + fffd},
        {"x\xEF\xBF\xBEy\xEF\xBF\xBF", "x" + fffd + "y" + fffd},
        {"tab\tline\nkept \xEF\xBF\xBD \xEF\xBB\xBF", "tab\tline\nkept \xEF\xBF\xBD \xEF\xBB\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        vyrtest::LogCapture log;
        const std::string text = XmlText(TextDictionary{{"PlayerName", c.value}});
        EXPECT_EQ(text.find("&#"), std::string::npos);
        EXPECT_EQ(ReadXml<TextDictionary>(text).at("PlayerName"), c.stored);
        // The warning names the key and appears exactly when the stored text differs from the
        // value.
        EXPECT_EQ(log.Contains(engine::LogType::Warning, "\"PlayerName\""), c.value != c.stored);
    }
}

// An XML reader turns a raw carriage return, alone or before a line feed, into a line feed.
// Writing it as a reference is what lets \"\\r\\n\" survive the round trip.
TEST(SerializableDictionaryTest, CarriageReturnsAreWrittenAsReferences) {
    const std::string text = XmlText(TextDictionary{{"note", "one\r\ntwo\rthree\n"}});
    EXPECT_NE(text.find("<string>one&#13;\ntwo&#13;three\n</string>"), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(ReadXml<TextDictionary>(text).at("note"), "one\r\ntwo\rthree\n");
    // Raw line breaks are read with the standard end-of-line handling.
    EXPECT_EQ(
        ReadXml<TextDictionary>("<dictionary><item><key><string>k</string></key><value><string>a\r\nb\rc"
                                "</string></value></item></dictionary>")
            .at("k"),
        "a\nb\nc");
}

// A dictionary that stores a note beside its items, as the developer save slots do.
class NotedDictionary : public TextDictionary {
public:
    std::string note;

protected:
    // Receives the first node after the items and returns the first one it has not used. A node
    // that is not its own is handed back untouched, so it is not silently taken as read.
    pugi::xml_node ReadMoreXML(pugi::xml_node next) override {
        if (next && std::string_view(next.name()) == "info") {
            note = next.child_value();
            return next.next_sibling();
        }
        return next;
    }
    void WriteMoreXML(pugi::xml_node element) const override {
        // Appended as a sibling of the items, which is where ReadMoreXML looks for it. pugixml
        // escapes the text on output.
        element.append_child("info").text().set(note.c_str());
    }
};

// An info element stops the read of a plain dictionary. Here the override takes it, so the flag
// has to stay clear.
TEST(SerializableDictionaryTest, DerivedDictionariesStoreMoreBesideTheItems) {
    NotedDictionary noted;
    noted["k"] = "v";
    noted.note = "before the boss";
    const auto read = ReadXml<NotedDictionary>(XmlText(noted));
    EXPECT_EQ(read.note, "before the boss");
    EXPECT_EQ(read.at("k"), "v");
    EXPECT_FALSE(read.HadReadError());
}

TEST(SerializableDictionaryTest, WriteErrorIsLoggedAndFailsTheWholeValue) {
    // The number 9 cast to Kind has no name to write, so this entry cannot be stored.
    SerializableDictionary<std::string, vyrtest::Kind> kinds = {{"bad", static_cast<vyrtest::Kind>(9)}};
    vyrtest::LogCapture log;
    // A partly written dictionary would look complete to a later reader, so one bad entry gives an
    // empty text. Two errors are logged, one by the dictionary and one by the serialization around
    // it.
    EXPECT_EQ(vyr::SerializationExtensions::SerializeToBase64(kinds, false, nullptr), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[VYR]: [SDIC] Write Exception "));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Error on Serialization: "));
}

} // namespace

namespace {

// Takes the document path: a derived dictionary may write more, so it never writes its text straight.
class ThroughTheDocument : public TextDictionary {};

// Joins 0 to 11 pieces. They cover markup, line breaks, whole and cut UTF-8 sequences, lone bytes,
// characters XML forbids and text that already looks like an escape. Neighbours can combine:
// \\xEF\\xBF followed by \\x80 makes one valid character, so a writer that judges bytes singly
// would differ from one that judges sequences.
std::string RandomText(std::mt19937_64& random) {
    static const std::string pieces[] = {"a",
                                         "Z",
                                         "0",
                                         "+",
                                         "/",
                                         "=",
                                         " ",
                                         "\t",
                                         "\n",
                                         "\r",
                                         "&",
                                         "<",
                                         ">",
                                         "\"",
                                         "'",
                                         "]]>",
                                         "\xC3\xA9",
                                         "\xEF\xBB\xBF",
                                         "\xEF\xBF\xBD",
                                         "\xEF\xBF\xBE",
                                         "\xEF\xBF\xBF",
                                         "\xEF\xBF",
                                         "\x01",
                                         "\x1F",
                                         "\x7F",
                                         std::string(1, '\0'),
                                         "\x80",
                                         "\xFF",
                                         "&amp;",
                                         "&#13;"};
    std::string text;
    const auto length = random() % 12;
    for (std::size_t n = 0; n < length; ++n) {
        text += pieces[random() % std::size(pieces)];
    }
    return text;
}

TEST(SerializableDictionaryTest, TheStraightTextIsTheDocumentsText) {
    // The fixed seed makes each run use the same texts, so a failing round can be repeated.
    std::mt19937_64 random(12);
    for (int round = 0; round < 300; ++round) {
        TextDictionary straight;
        ThroughTheDocument document;
        for (auto count = random() % 8; count > 0; --count) {
            const std::string key = RandomText(random);
            const std::string value = RandomText(random);
            // emplace ignores a key that is already there. Both dictionaries get the same calls in
            // the same order, so a repeated random key keeps its first value in both.
            straight.emplace(key, value);
            document.emplace(key, value);
        }
        vyrtest::LogCapture straightLog;
        const std::string text = XmlText(straight);
        const auto straightWarnings = straightLog.Texts(engine::LogType::Warning);
        // This capture also sees the second write, so the first write's warnings are copied out
        // and cleared. What is compared below then comes from the document path alone.
        straightLog.Clear();
        // Same iteration order: the same keys inserted into the same kind of table.
        ASSERT_TRUE(std::equal(straight.begin(), straight.end(), document.begin(), document.end()));
        EXPECT_EQ(text, XmlText(document));
        EXPECT_EQ(straightLog.Texts(engine::LogType::Warning), straightWarnings);
    }
}

} // namespace
