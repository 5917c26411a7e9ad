/*
 * Checks XmlRecordWriter::AppendText against a slow reference that escapes one byte at a time.
 * Expected first escapes the text as it is; when the reference refuses it, RecordText::ForXml
 * supplies a replaced text and that one is escaped instead.
 */
#include "lib/RecordText.h"
#include "lib/XmlRecordWriter.h"
#include "support/LogCapture.h"
#include "support/TrickyTexts.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using vyr::Bytes;
using vyr::XmlRecordWriter;

// The writer's escapes, one byte at a time; false for a text XML cannot hold.
bool EscapedByteByByte(std::string& out, const std::string& text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // EF BF BE and EF BF BF are U+FFFE and U+FFFF in UTF-8. The size check comes first, so a
        // text that ends after EF is not read past its end.
        if (byte == 0xEF && at + 2 < text.size() && text[at + 1] == '\xBF' &&
            (text[at + 2] == '\xBE' || text[at + 2] == '\xBF')) {
            return false;
        }
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
            return false;
        }
        switch (text[at]) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\r':
            out += "&#13;";
            break;
        default:
            out += text[at];
        }
    }
    return true;
}

std::string Expected(const std::string& text) {
    std::string out;
    if (!EscapedByteByByte(out, text)) {
        // The refused pass has already appended what stood before the bad character.
        out.clear();
        std::string replaced;
        EscapedByteByByte(out, vyr::RecordText::ForXml(text, replaced, "where"));
    }
    return out;
}

TEST(XmlRecordWriterTest, TextIsEscapedAsByteByByte) {
    vyrtest::LogCapture log;
    for (const std::string& text : vyrtest::TrickyTexts()) {
        // The '<' stands for earlier output that AppendText must append to, not overwrite.
        Bytes out = {'<'};
        XmlRecordWriter::AppendText(out, text, "where");
        ASSERT_EQ(std::string(out.begin() + 1, out.end()), Expected(text));
    }
    Bytes out;
    XmlRecordWriter::AppendText(out, "a<b>&c\r\n\t\xEF\xBB\xBF", "where");
    EXPECT_EQ(std::string(out.begin(), out.end()), "a&lt;b&gt;&amp;c&#13;\n\t\xEF\xBB\xBF");
}

} // namespace
