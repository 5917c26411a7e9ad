/*
 * Compares two ways of turning a value into XML: ObjectToXMLStream in one call, and SerializeToXML
 * into a pugi document followed by Write. Text, warnings and errors must agree, so the document's
 * output serves as the reference and no expected XML is spelled out. Seeded random stages, holders
 * and lists mix nested, optional and awkward content, and a second test takes empty values and
 * different kinds at the top level. The last test makes both ways fail on the same enum value and
 * compares what they log.
 */
#include "TestRecords.h"
#include "lib/XmlUtility.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using vyr::Bytes;
using vyr::XmlUtility;
using vyrtest::Spot;

// A dictionary that stores more beside its items.
class NotedCounters : public vyr::SerializableDictionary<std::string, int> {
public:
    std::string note;

protected:
    // Runs in addition to the items, so a writer that handles a dictionary by its items alone
    // would lose the note element and differ from the document.
    void WriteMoreXML(pugi::xml_node element) const override {
        element.append_child("note").append_attribute("text").set_value(note.c_str());
    }
};

// Writes its own XML, text beside an element among it.
struct Mixed {
    static constexpr const char* RecordName = "Mixed";
    std::string text;
    int level = 0;
    // This type has no Visit and fills a pugi node itself, so the straight writer has to fit such
    // output into its own text. Mixed{"t", 2} gives the attribute level="2", the text t, then
    // inner holding deeper; an empty text leaves only the element inside.
    void WriteXml(pugi::xml_node element) const {
        element.append_attribute("level").set_value(level);
        if (!text.empty()) {
            element.append_child(pugi::node_pcdata).set_value(text.c_str());
        }
        element.append_child("inner").append_child("deeper");
    }
    void ReadXml(pugi::xml_node) {}
};

// Puts the harder shapes in one record: an optional dictionary, a dictionary with extra content, a
// type that writes itself, lists of lists, optionals inside a list, and raw bytes.
struct Holder {
    static constexpr const char* RecordName = "Holder";
    std::optional<vyr::SerializableDictionary<std::string, Spot>> spots;
    vyr::SerializableDictionary<int, std::string> names;
    NotedCounters noted;
    Mixed mixed;
    std::vector<std::vector<Spot>> rows;
    std::vector<std::optional<int>> maybes;
    Bytes bytes;
    std::string last;
    template <class V>
    void Visit(V& v) {
        v("spots", spots);
        v("names", names);
        v("noted", noted);
        v("mixed", mixed);
        v("rows", rows);
        v("maybes", maybes);
        v("bytes", bytes);
        v.Attribute("last", last); // after the elements: still in the start tag
    }
};

// A record without fields, so its element has neither attributes nor children.
struct Empty {
    static constexpr const char* RecordName = "Empty";
    template <class V>
    void Visit(V&) {}
};

// Joins zero to five pieces. Some are whole escapes or forbidden characters, others only become
// special when joined: the cut sequence EF BF may be followed by any other piece, and "&amp;" must
// have its own ampersand escaped again. The zero byte is built with a length because a plain
// literal would end at it and give an empty string.
std::string RandomText(std::mt19937_64& random) {
    static const std::string pieces[] = {"a",           "Z",    " ",        "\t",       "\n",
                                         "\r",          "&",    "<",        ">",        "\"",
                                         "'",           "]]>",  "\xC3\xA9", "\xEF\xBF", "\xEF\xBF\xBE",
                                         "\x01",        "\x1F", "\x7F",     "&amp;",    std::string(1, '\0'),
                                         "\xEF\xBB\xBF"};
    std::string text;
    // The length is drawn once, before the loop; drawing it in the condition would change the
    // bound at each step.
    for (auto length = random() % 6; length > 0; --length) {
        text += pieces[random() % std::size(pieces)];
    }
    return text;
}

Spot RandomSpot(std::mt19937_64& random) {
    // Braces evaluate from left to right, so the text is drawn before the number. The number runs
    // from -50 (draw 0) to 49 (draw 99), which covers negative values.
    return Spot{RandomText(random), static_cast<int>(random() % 100) - 50};
}

vyrtest::StageState RandomStage(std::mt19937_64& random) {
    vyrtest::StageState stage;
    // Dividing by 7 mostly gives fractions without a short decimal form, so both ways must also
    // format doubles alike.
    stage.money = static_cast<double>(random() % 100000) / 7.0;
    stage.kind = random() % 2 ? vyrtest::Kind::SLOW : vyrtest::Kind::NONE;
    stage.title = RandomText(random);
    stage.duration = vyr::TimeSpanSerializable(static_cast<int>(random() % 5));
    for (auto n = random() % 3; n > 0; --n) {
        stage.waves.push_back(static_cast<int>(random() % 10));
        stage.spots.push_back(RandomSpot(random));
        // A repeated key overwrites the earlier entry, so counters can end up shorter than waves
        // and spots.
        stage.counters[RandomText(random)] = static_cast<int>(random() % 9);
    }
    if (random() % 2) {
        stage.premium = RandomSpot(random);
    }
    if (random() % 2) {
        stage.stash = std::make_unique<Spot>(RandomSpot(random));
    }
    return stage;
}

Holder RandomHolder(std::mt19937_64& random) {
    Holder holder;
    // Three states can come out: no dictionary, an empty one and a filled one.
    if (random() % 2) {
        holder.spots.emplace();
        for (auto n = random() % 3; n > 0; --n) {
            // emplace keeps the first entry when a key repeats, unlike the operator[] used for
            // names and noted below.
            holder.spots->emplace(RandomText(random), RandomSpot(random));
        }
    }
    for (auto n = random() % 3; n > 0; --n) {
        holder.names[static_cast<int>(random() % 50)] = RandomText(random);
        holder.noted[RandomText(random)] = 1;
        holder.rows.emplace_back();
        for (auto m = random() % 3; m > 0; --m) {
            holder.rows.back().push_back(RandomSpot(random));
        }
        holder.maybes.push_back(random() % 2 ? std::optional<int>(3) : std::nullopt);
        holder.bytes.push_back(static_cast<std::uint8_t>(random()));
    }
    holder.noted.note = RandomText(random);
    holder.mixed = Mixed{RandomText(random), static_cast<int>(random() % 4)};
    holder.last = RandomText(random);
    return holder;
}

struct Written {
    std::string text;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

// The capture is created before the write and read before it ends, so each way reports only its
// own messages.
Written Straight(const auto& value) {
    vyrtest::LogCapture log;
    Bytes bytes;
    XmlUtility::ObjectToXMLStream(value, bytes);
    return {std::string(bytes.begin(), bytes.end()), log.Texts(engine::LogType::Warning),
            log.Texts(engine::LogType::Error)};
}

template <class T>
Written ThroughTheDocument(const T& value) {
    vyrtest::LogCapture log;
    pugi::xml_document document;
    XmlUtility::SerializeToXML(value, document);
    Bytes bytes;
    XmlUtility::Write(document, bytes);
    return {std::string(bytes.begin(), bytes.end()), log.Texts(engine::LogType::Warning),
            log.Texts(engine::LogType::Error)};
}

void ExpectSameAsTheDocument(const auto& value) {
    const Written straight = Straight(value);
    const Written document = ThroughTheDocument(value);
    // A fatal assertion in a helper returns from the helper only; the caller goes on with its next
    // value, and the log comparison is skipped for this one.
    ASSERT_EQ(straight.text, document.text);
    EXPECT_EQ(straight.warnings, document.warnings);
    EXPECT_EQ(straight.errors, document.errors);
}

TEST(XmlTextWriterTest, TheStraightTextIsTheDocumentsText) {
    // The fixed seed repeats the same sequence in each run, and the trace below names the round
    // that failed.
    std::mt19937_64 random(63);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        ExpectSameAsTheDocument(RandomStage(random));
        ExpectSameAsTheDocument(RandomHolder(random));
        ExpectSameAsTheDocument(std::vector<Spot>{RandomSpot(random), RandomSpot(random)});
    }
}

TEST(XmlTextWriterTest, EmptyValuesAndTopLevelKindsAreTheDocumentsText) {
    ExpectSameAsTheDocument(Empty{});
    ExpectSameAsTheDocument(Holder{});
    ExpectSameAsTheDocument(vyrtest::StageState{});
    ExpectSameAsTheDocument(std::vector<int>{});
    ExpectSameAsTheDocument(std::optional<Spot>{});
    ExpectSameAsTheDocument(std::optional<Spot>(Spot{"x", 1}));
    ExpectSameAsTheDocument(vyr::SerializableDictionary<std::string, Spot>{{"a", Spot{"b", 2}}});
    NotedCounters noted;
    noted["k"] = 4;
    noted.note = "n";
    ExpectSameAsTheDocument(noted);
    ExpectSameAsTheDocument(Mixed{"t", 2});
}

// Places the enum two dictionaries deep, so a failed write has to pass through both on its way
// out.
struct Kinds {
    static constexpr const char* RecordName = "Kinds";
    vyr::SerializableDictionary<std::string, vyr::SerializableDictionary<std::string, vyrtest::Kind>> nested;
    template <class V>
    void Visit(V& v) {
        v("nested", nested);
    }
};

TEST(XmlTextWriterTest, AValueWithoutAStoredFormAddsNothingAndLogsAsTheDocumentDoes) {
    Kinds kinds;
    kinds.nested["outer"]["inner"] = static_cast<vyrtest::Kind>(3);
    vyrtest::LogCapture straightLog;
    // Bytes already in the buffer must survive the throw: the failed write may leave no
    // half-written element behind them.
    Bytes bytes{1, 2};
    EXPECT_THROW(XmlUtility::ObjectToXMLStream(kinds, bytes), vyr::RecordWriteError);
    EXPECT_EQ(bytes, (Bytes{1, 2}));
    const auto straightErrors = straightLog.Texts(engine::LogType::Error);
    // The same capture serves the second way, so the first errors are copied out and the log is
    // emptied before it runs.
    straightLog.Clear();
    pugi::xml_document document;
    EXPECT_THROW(XmlUtility::SerializeToXML(kinds, document), vyr::RecordWriteError);
    EXPECT_EQ(straightErrors.size(), 2u); // each dictionary on the way out
    EXPECT_EQ(straightErrors, straightLog.Texts(engine::LogType::Error));
}

} // namespace
