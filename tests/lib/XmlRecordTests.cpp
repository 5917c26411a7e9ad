/*
 * Pins down the XML form of records and how it is read back. XmlText and ReadXml wrap the two
 * directions, and FilledStage supplies a record that covers the different member kinds: numbers,
 * texts, times, lists, nullables and a map. The tests compare exact output, make round trips, and
 * feed in hand-written XML with unknown, missing, reordered or malformed content. Stored data
 * depends on this form, so a change in the expected text means that data written earlier may no
 * longer read the same.
 */
#include "TestRecords.h"
#include "lib/SerializationExtensions.h"
#include "lib/XmlUtility.h"
#include "support/LogCapture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using vyr::Bytes;
using vyr::XmlUtility;
using vyrtest::Kind;
using vyrtest::Spot;
using vyrtest::StageState;

// Takes any record type and returns the raw bytes as a string, including the byte order mark at
// the front.
std::string XmlText(const auto& record) {
    Bytes bytes;
    XmlUtility::ObjectToXMLStream(record, bytes);
    return std::string(bytes.begin(), bytes.end());
}

// Reading fills an existing object, so members that the XML does not mention keep what T's
// constructor gave them. Errors from the reader pass through to the caller.
template <class T>
T ReadXml(const std::string& text) {
    T record{};
    XmlUtility::DeserializeXML(record, Bytes(text.begin(), text.end()));
    return record;
}

// Gives the members values that would expose a wrong conversion. The stash stays null, to show
// that an empty nullable leaves no element.
StageState FilledStage() {
    StageState stage;
    stage.version = 7;
    stage.money = 0.1;
    stage.speed = 1.5f;
    // Too large for 32 bits; the bags below fit 32 bits only when unsigned.
    stage.wave = -9000000000LL;
    stage.bags = 4000000000u;
    stage.boss = true;
    stage.kind = Kind::SLOW;
    // Holds the characters that need escaping in element text along with quotes, which are written
    // as they are.
    stage.title = "a<b>&\"c\"";
    // The last argument counts ticks of 100 ns: 1234500 of them are 0.12345 s, written as ".12345"
    // without trailing zeros.
    stage.started = vyr::DateTime::FromParts(2024, 3, 5, 6, 7, 8, vyr::DateTimeKind::Utc, 1234500);
    // Two minutes: 120 s at 10,000,000 ticks a second gives the 1200000000 in the ticks attribute.
    stage.duration = vyr::TimeSpanSerializable(2);
    stage.waves = {1, 2};
    stage.spots = {Spot{"left", 2}, Spot{"", 3}};
    stage.premium = Spot{"top", 5};
    stage.counters = {{"kills", 12}};
    // Differs from the constructor's 42, so a reader can tell whether the member was carried over.
    stage.ignored = 1;
    return stage;
}

TEST(XmlRecordTest, WritesTheStandardSerializerForm) {
    // The layout is compared byte for byte: a byte order mark, no XML declaration, tabs for depth,
    // each attribute on its own line one level deeper than its element, and no line break at the
    // end. Members follow in a fixed order, and neither stash nor ignored appears.
    const std::string expected = "\xEF\xBB\xBF"
                                 "<StageState>\n"
                                 "\t<version>7</version>\n"
                                 "\t<money>0.1</money>\n"
                                 "\t<speed>1.5</speed>\n"
                                 "\t<wave>-9000000000</wave>\n"
                                 "\t<bags>4000000000</bags>\n"
                                 "\t<boss>true</boss>\n"
                                 "\t<kind>SLOW</kind>\n"
                                 "\t<title>a&lt;b&gt;&amp;\"c\"</title>\n"
                                 "\t<started>2024-03-05T06:07:08.12345Z</started>\n"
                                 "\t<duration\n"
                                 "\t\tticks=\"1200000000\" />\n"
                                 "\t<waves>\n"
                                 "\t\t<int>1</int>\n"
                                 "\t\t<int>2</int>\n"
                                 "\t</waves>\n"
                                 "\t<spots>\n"
                                 "\t\t<Spot\n"
                                 "\t\t\tname=\"left\">\n"
                                 "\t\t\t<level>2</level>\n"
                                 "\t\t</Spot>\n"
                                 "\t\t<Spot\n"
                                 "\t\t\tname=\"\">\n"
                                 "\t\t\t<level>3</level>\n"
                                 "\t\t</Spot>\n"
                                 "\t</spots>\n"
                                 "\t<premium\n"
                                 "\t\tname=\"top\">\n"
                                 "\t\t<level>5</level>\n"
                                 "\t</premium>\n"
                                 "\t<counters>\n"
                                 "\t\t<item>\n"
                                 "\t\t\t<key>\n"
                                 "\t\t\t\t<string>kills</string>\n"
                                 "\t\t\t</key>\n"
                                 "\t\t\t<value>\n"
                                 "\t\t\t\t<int>12</int>\n"
                                 "\t\t\t</value>\n"
                                 "\t\t</item>\n"
                                 "\t</counters>\n"
                                 "</StageState>";
    EXPECT_EQ(XmlText(FilledStage()), expected);
}

TEST(XmlRecordTest, ReadsBackWhatItWrote) {
    const StageState written = FilledStage();
    const StageState read = ReadXml<StageState>(XmlText(written));
    EXPECT_EQ(read.version, 7);
    // Compared exactly, not within a tolerance: the written text must have enough digits to give
    // back the same double.
    EXPECT_EQ(read.money, 0.1);
    EXPECT_EQ(read.speed, 1.5f);
    EXPECT_EQ(read.wave, written.wave);
    EXPECT_EQ(read.bags, written.bags);
    EXPECT_TRUE(read.boss);
    EXPECT_EQ(read.kind, Kind::SLOW);
    EXPECT_EQ(read.title, written.title);
    EXPECT_EQ(read.started, written.started);
    EXPECT_EQ(read.duration.ticks, 1200000000);
    EXPECT_EQ(read.waves, written.waves);
    EXPECT_EQ(read.spots, written.spots);
    EXPECT_EQ(read.premium, written.premium);
    EXPECT_EQ(read.stash, nullptr);
    EXPECT_EQ(read.counters, written.counters);
    EXPECT_EQ(read.ignored, 42); // never stored
}

TEST(XmlRecordTest, EmptyNullablesAreLeftOutAndTextsKeepTheirBlanks) {
    StageState stage;
    stage.title = "";
    const std::string text = XmlText(stage);
    EXPECT_EQ(text.find("premium"), std::string::npos);
    EXPECT_EQ(text.find("stash"), std::string::npos);
    // An empty text or map still gets an element, unlike a null member, so the two states can be
    // told apart when reading.
    EXPECT_NE(text.find("<title />"), std::string::npos);
    EXPECT_NE(text.find("<counters />"), std::string::npos);

    // XML parsers normally turn "\r\n" into "\n" and may drop outer blanks, so this text survives
    // only if the writer and the reader both take care of it.
    stage.title = "  two\r\nlines\t ";
    stage.stash = std::make_unique<Spot>(Spot{"s p", 9});
    const StageState read = ReadXml<StageState>(XmlText(stage));
    EXPECT_EQ(read.title, stage.title);
    ASSERT_NE(read.stash, nullptr);
    EXPECT_EQ(*read.stash, *stage.stash);
}

TEST(XmlRecordTest, ATextXmlCannotHoldIsStoredWithAReplacementAndAWarningNamingTheMember) {
    StageState stage;
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end after three characters.
    stage.title = std::string("Bo\x02\0b", 5);
    vyrtest::LogCapture log;
    const std::string text = XmlText(stage);
    // Each of the two control bytes becomes one U+FFFD, the three bytes EF BF BD in UTF-8. The
    // literal is split before "b" because b is a hex digit and would otherwise be read as part of
    // the escape.
    EXPECT_NE(text.find("<title>Bo\xEF\xBF\xBD\xEF\xBF\xBD"
                        "b</title>"),
              std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"title\" holds characters XML cannot hold"));
    EXPECT_EQ(ReadXml<StageState>(text).title, "Bo\xEF\xBF\xBD\xEF\xBF\xBD"
                                               "b");
}

TEST(XmlRecordTest, SpecialFloatingValuesAndTheirTexts) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{std::numeric_limits<double>::infinity(), "INF"},
                          {-std::numeric_limits<double>::infinity(), "-INF"},
                          {std::numeric_limits<double>::quiet_NaN(), "NaN"},
                          {1e20, "1E+20"},
                          {1.5e-5, "1.5E-05"},
                          {0.30000000000000004, "0.30000000000000004"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StageState stage;
        stage.money = c.value;
        // The float gets the same value rounded to its own precision. Only the double's text is
        // checked, but both must come back unchanged.
        stage.speed = static_cast<float>(c.value);
        const std::string text = XmlText(stage);
        EXPECT_NE(text.find(std::string("<money>") + c.text + "</money>"), std::string::npos) << text;
        const StageState read = ReadXml<StageState>(text);
        // NaN is unequal to itself, so an equality check would fail even after a correct round
        // trip.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(read.money));
            EXPECT_TRUE(std::isnan(read.speed));
        } else {
            EXPECT_EQ(read.money, c.value);
            EXPECT_EQ(read.speed, static_cast<float>(c.value));
        }
    }
}

TEST(XmlRecordTest, UnknownElementsAreSkippedAndMissingOnesKeepTheConstructorValue) {
    // The unknown element is skipped together with its nested child. Inside the list, an item
    // counts only if its element name fits the item type, so the long is passed over and 3 and 5
    // remain.
    const StageState read = ReadXml<StageState>("<StageState>"
                                                "<future><deep>1</deep></future>"
                                                "<wave>5</wave>"
                                                "<waves><int>3</int><long>4</long><int>5</int></waves>"
                                                "</StageState>");
    EXPECT_EQ(read.wave, 5);
    EXPECT_EQ(read.waves, (std::vector<int>{3, 5}));
    // These three are absent from the input and hold the constructor's values.
    EXPECT_EQ(read.version, 3);
    EXPECT_EQ(read.title, "untitled");
    EXPECT_EQ(read.speed, 1.0f);
}

TEST(XmlRecordTest, MembersInAnyOrderAreFound) {
    // The title comes before the version here, the reverse of the order in which they are written.
    const StageState read =
        ReadXml<StageState>("<StageState><title>t</title><version>9</version></StageState>");
    EXPECT_EQ(read.version, 9);
    EXPECT_EQ(read.title, "t");
}

TEST(XmlRecordTest, TheFirstElementOfTheTypeIsReadWhereverItStands) {
    // The nested Spot comes first in document order, so it wins over the one at the top level that
    // follows it.
    const Spot read = ReadXml<Spot>("<other><Spot name=\"inner\"><level>4</level></Spot></other>"
                                    "<Spot name=\"second\" />");
    EXPECT_EQ(read.name, "inner");
    EXPECT_EQ(read.level, 4);
}

TEST(XmlRecordTest, NoElementOfTheTypeLeavesTheTargetAsItWas) {
    Spot target{"kept", 8};
    // The XML is well-formed but has no Spot element. That is not an error: the call returns and
    // the target keeps both members.
    XmlUtility::DeserializeXML(target, Bytes{'<', 'x', '/', '>'});
    EXPECT_EQ(target, (Spot{"kept", 8}));
}

TEST(XmlRecordTest, TextsThatDoNotFitTheirMemberAreErrors) {
    // One input for each way a text can miss its type. 2147483648 is one above the largest int, -1
    // can't be unsigned, enum names are case-sensitive and their numbers are refused, decimals
    // need a point, and February 30 does not exist even in a leap year.
    const char* bad[] = {
        "<StageState><version>seven</version></StageState>",
        "<StageState><version>2147483648</version></StageState>",
        "<StageState><bags>-1</bags></StageState>",
        "<StageState><boss>yes</boss></StageState>",
        "<StageState><kind>slow</kind></StageState>",
        "<StageState><kind>7</kind></StageState>",
        "<StageState><money>1,5</money></StageState>",
        "<StageState><started>2024-02-30T00:00:00</started></StageState>",
        "<StageState><duration ticks=\"x\" /></StageState>",
        "<StageState><version>1</version>", // not well-formed
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // A fresh record for each input, so a read that fails partway can't affect the next case.
        StageState stage;
        EXPECT_THROW(XmlUtility::DeserializeXML(stage, Bytes(text, text + std::strlen(text))),
                     std::exception);
    }
}

TEST(XmlRecordTest, NumberTextsWithBlanksAndSignsRead) {
    // Blanks and line breaks around a number are ignored, a leading plus is accepted, and -2.5E3
    // is -2500. A boolean may be written as 1, whereas "yes" is an error above.
    const StageState read = ReadXml<StageState>(
        "<StageState><version> +12 </version><money>\n-2.5E3\n</money><boss>1</boss></StageState>");
    EXPECT_EQ(read.version, 12);
    EXPECT_EQ(read.money, -2500.0);
    EXPECT_TRUE(read.boss);
}

TEST(XmlRecordTest, AValueWithoutAStoredFormFailsTheWrite) {
    vyrtest::LogCapture log;
    StageState stage;
    // A value with no name in the enum can't be written. SerializeToBase64 reports this in the log
    // and does not let the exception out.
    stage.kind = static_cast<Kind>(3);
    EXPECT_EQ(vyr::SerializationExtensions::SerializeToBase64(stage, false, nullptr), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Error on Serialization: "));
}

TEST(XmlRecordTest, ATopLevelListIsNamedArrayOfItsItem) {
    const std::vector<std::string> names = {"a", "b"};
    // The root name is built from the item's type name with a capital first letter, while the
    // items keep the lower-case "string". Reading looks for the same root name.
    EXPECT_EQ(XmlText(names),
              "\xEF\xBB\xBF<ArrayOfString>\n\t<string>a</string>\n\t<string>b</string>\n</ArrayOfString>");
    EXPECT_EQ(ReadXml<std::vector<std::string>>(XmlText(names)), names);
}

TEST(XmlRecordTest, RootNameCanBeGiven) {
    pugi::xml_document document;
    // The given name replaces only the root element's own name, here Spot; the attributes and
    // children are written as usual.
    XmlUtility::SerializeToXML(Spot{"x", 2}, document, "value");
    EXPECT_STREQ(document.first_child().name(), "value");
    EXPECT_STREQ(document.first_child().attribute("name").value(), "x");
}

TEST(XmlRecordTest, DeepCopyGoesThroughTheXmlForm) {
    const StageState copy = vyr::SerializationExtensions::DeepCopy(FilledStage());
    EXPECT_EQ(copy.spots, FilledStage().spots);
    // The copy has the constructor's 42 and not the source's 1: a member left out of the XML is
    // not copied either.
    EXPECT_EQ(copy.ignored, 42);
}

} // namespace
