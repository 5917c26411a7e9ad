/*
 * Counts how often the cache has to call a reader for a file in a temporary folder, and so shows
 * when it answers from what it kept. A test writes the file, reads it through the cache and
 * compares both the result and the running count.
 */
#include "lib/ContentCache.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

struct CacheFixture : ::testing::Test {
    vyrtest::TempFolder folder;
    vyr::ContentCache cache;
    int reads = 0;

    void Write(const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next Read.
        std::ofstream(folder.Path() / "record.txt", std::ios::binary | std::ios::trunc) << text;
    }
    // The file's text, or an error for one that starts with '!'.
    std::string Read() {
        return cache.Get<std::string>(folder.Path(), "record.txt", [this] {
            // Counted before the checks, so a read that throws counts as well.
            ++reads;
            if (!std::filesystem::is_regular_file(folder.Path() / "record.txt")) {
                throw std::runtime_error("missing");
            }
            std::ifstream in(folder.Path() / "record.txt");
            std::string text;
            std::getline(in, text);
            if (!text.empty() && text.front() == '!') {
                throw std::runtime_error("bad: " + text);
            }
            return text;
        });
    }
    std::string ErrorOfRead() {
        try {
            Read();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(CacheFixture, AFileIsReadAgainOnlyWhenItsBytesChanged) {
    Write("first");
    EXPECT_EQ(Read(), "first");
    EXPECT_EQ(Read(), "first");
    EXPECT_EQ(reads, 1);
    Write("other"); // the same length: only the bytes tell
    EXPECT_EQ(Read(), "other");
    EXPECT_EQ(reads, 2);
    Write("first");
    EXPECT_EQ(Read(), "first");
    EXPECT_EQ(Read(), "first");
    EXPECT_EQ(reads, 3);
}

TEST_F(CacheFixture, AFailedReadKeepsNothingAndFailsAgainWithItsOwnError) {
    // A failure is not remembered: each of these two calls runs the reader, which brings the count
    // to 2.
    EXPECT_EQ(ErrorOfRead(), "missing");
    EXPECT_EQ(ErrorOfRead(), "missing");
    Write("good");
    EXPECT_EQ(Read(), "good");
    Write("!broken");
    EXPECT_EQ(ErrorOfRead(), "bad: !broken");
    EXPECT_EQ(ErrorOfRead(), "bad: !broken");
    std::filesystem::remove(folder.Path() / "record.txt");
    EXPECT_EQ(ErrorOfRead(), "missing") << "a file gone is read again, not answered from what was kept";
    std::filesystem::create_directory(folder.Path() / "record.txt");
    EXPECT_EQ(ErrorOfRead(), "missing") << "a folder in its place";
    std::filesystem::remove(folder.Path() / "record.txt");
    Write("good");
    EXPECT_EQ(Read(), "good");
    // Good, two bad, the file gone and the folder make five more reads. The last Read adds none,
    // because the failures in between did not remove the kept record of "good".
    EXPECT_EQ(reads, 7) << "the bytes of the kept record again";
}

TEST_F(CacheFixture, EachReaderKeepsItsOwnRecordOfAFile) {
    Write("12");
    const auto length = [this] {
        return cache.Get<std::size_t>(folder.Path(), "record.txt", [this] {
            ++reads;
            return std::filesystem::file_size(folder.Path() / "record.txt");
        });
    };
    EXPECT_EQ(Read(), "12");
    EXPECT_EQ(length(), 2u);
    EXPECT_EQ(length(), 2u);
    EXPECT_EQ(Read(), "12");
    // One read for the text and one for the size: neither result replaces the other, though both
    // belong to the same file.
    EXPECT_EQ(reads, 2);
}

} // namespace
