/*
 * Builds a small folder tree on disk and checks that the cleanup removes folders holding nothing
 * but empty folders, and reports how many went.
 */
#include "lib/FileSystem.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(FileSystem, RemovesFoldersThatHoldNothingButEmptyFolders) {
    vyrtest::TempFolder temp;
    const fs::path root = temp.Path();
    // Three nested folders here and "empty" below make the four deletions in the log; "keep" stays
    // because of its file.
    fs::create_directories(root / "a" / "b" / "c");
    fs::create_directories(root / "keep" / "empty");
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // cleanup starts.
    std::ofstream(root / "keep" / "save.dat") << "x";
    vyrtest::LogCapture log;
    vyr::FileSystem::SearchAndDestroyEmptyFolders(root.string());
    EXPECT_FALSE(fs::exists(root / "a"));
    EXPECT_FALSE(fs::exists(root / "keep" / "empty"));
    EXPECT_TRUE(fs::exists(root / "keep" / "save.dat"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Deleted 4 directories"), std::string::npos) << log.Lines()[0].text;

    std::string report;
    int count = 0;
    // A missing folder counts as zero deletions, and its error goes into the report instead of
    // being thrown.
    EXPECT_EQ(vyr::FileSystem::DeleteEmptyChildFolders((root / "missing").string(), report, count), 0);
    EXPECT_NE(report.find("An error occured within: "), std::string::npos);
}

} // namespace
