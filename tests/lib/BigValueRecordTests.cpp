/*
 * Checks how BigValue is written to and read from XML, Base64 text, the preference store and JSON.
 * The same two fields, mantissa and exponent, travel through each format, and reading must return
 * them as stored, without normalising. The values to be written are therefore built field by field
 * through Raw.
 */
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "lib/BigValue.h"
#include "lib/JsonRecordReader.h"
#include "lib/PlayerPrefsController.h"
#include "lib/SerializationExtensions.h"

#include <bit>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

using vyr::BigValue;
using vyr::Bytes;
using vyr::SerializationExtensions;

// Sets the fields directly, so a value such as 12345.678 at exponent 2 stays out of normal form;
// the constructor from a double would normalise it.
BigValue Raw(double mantissa, std::int64_t exponent) {
    BigValue value;
    value.SetCoreValue(mantissa);
    value.SetCoreExponent(exponent);
    return value;
}

// A record with a nested value and a list, which shows the indentation at both depths and the
// element name used for list items.
struct Wallet {
    static constexpr const char* RecordName = "Wallet";
    BigValue money;
    std::vector<BigValue> history;
    template <class V>
    void Visit(V& v) {
        v("money", money);
        v("history", history);
    }
};

std::string XmlText(const auto& value) {
    Bytes bytes;
    vyr::XmlUtility::ObjectToXMLStream(value, bytes);
    return std::string(bytes.begin(), bytes.end());
}

TEST(BigValueRecordTest, TwoElementsInOrder) {
    // The text starts with the three bytes of the UTF-8 byte order mark.
    EXPECT_EQ(XmlText(Raw(1.5, 303)), "\xEF\xBB\xBF<BigValue>\n\t<coreValue>1.5</"
                                      "coreValue>\n\t<coreExponent>303</coreExponent>\n</BigValue>");
    Wallet wallet;
    wallet.money = Raw(2.25, 6);
    wallet.history = {Raw(1, 0)};
    EXPECT_EQ(XmlText(wallet), "\xEF\xBB\xBF<Wallet>\n"
                               "\t<money>\n"
                               "\t\t<coreValue>2.25</coreValue>\n"
                               "\t\t<coreExponent>6</coreExponent>\n"
                               "\t</money>\n"
                               "\t<history>\n"
                               "\t\t<BigValue>\n"
                               "\t\t\t<coreValue>1</coreValue>\n"
                               "\t\t\t<coreExponent>0</coreExponent>\n"
                               "\t\t</BigValue>\n"
                               "\t</history>\n"
                               "</Wallet>");
}

TEST(BigValueRecordTest, ReadsBackToTheLastBitWithoutNormalising) {
    // The fixed seed makes each run test the same 200 values.
    std::mt19937_64 bits(1234);
    std::vector<BigValue> values = {Raw(12345.678, 2), Raw(-0.0, 0), Raw(5e-324, 0),
                                    Raw(999.9999999999999, 300), Raw(0.1, -3)};
    while (values.size() < 200) {
        // Any 64-bit pattern can come up, subnormals included; infinities and NaNs are skipped, so
        // the loop runs until 200 finite values are there.
        const double mantissa = std::bit_cast<double>(bits());
        if (std::isfinite(mantissa)) {
            values.push_back(Raw(mantissa, static_cast<std::int64_t>(bits() % 100000) * 3));
        }
    }
    for (const BigValue& value : values) {
        const std::string text = SerializationExtensions::SerializeToBase64(value, false, nullptr);
        const BigValue read =
            SerializationExtensions::DeserializeFromBase64(text, BigValue(), false, nullptr);
        // Comparing bits tells -0.0 from 0.0, which == would not.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.CoreValue()),
                  std::bit_cast<std::uint64_t>(value.CoreValue()));
        EXPECT_EQ(read.CoreExponent(), value.CoreExponent());
    }
}

TEST(BigValueRecordTest, MissingInAStoreGivesNoneOrTheZeroDefault) {
    engine::World world;
    auto& store = engine::GameObject::Create("Preferences").AddComponent<vyr::PlayerPrefsController>();
    EXPECT_FALSE(store.GetObject<BigValue>("missing"));
    BigValue value = Raw(5, 3);
    // The old 5 at exponent 3 must be overwritten by the default when the key is missing.
    store.GetObject("missing", value, BigValue());
    EXPECT_EQ(value, BigValue());
    store.SetObject("money", Raw(7.5, 12));
    EXPECT_EQ(store.GetObject<BigValue>("money"), Raw(7.5, 12));
    // Removes the stored "money" so that it cannot reach a later test.
    engine::PlayerPrefs::DeleteAll();
}

TEST(BigValueRecordTest, ReadFromJson) {
    const BigValue value = vyr::JsonRecordReader::Read<BigValue>(
        vyr::JsonRecordReader::Parse(R"({"coreValue": 12.5, "coreExponent": 9})"));
    EXPECT_EQ(value.CoreValue(), 12.5);
    EXPECT_EQ(value.CoreExponent(), 9);
}

} // namespace
