/*
 * Builds an installed layout and a source layout in a temporary folder and checks which one the
 * content search picks as each gains its marker file. The installed folder is derived from the
 * executable's path, and the source folder is the fallback.
 */
#include "ContentFolder.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using vyr::ContentFolder;

void AddContent(const std::filesystem::path& folder) {
    // The folder has to exist first, because an ofstream creates no parent directories and would
    // fail silently.
    std::filesystem::create_directories(folder / "scenes");
    std::ofstream(folder / ContentFolder::Marker) << "{}";
}

// An installed program reads the content beside it; a program in its build folder the source tree's;
// with neither, the error names both places.
TEST(ContentFolder, BesideTheExecutableFirstThenTheSourceTree) {
    const vyrtest::TempFolder root;
    const std::filesystem::path executable = root.Path() / "prefix/bin/vyr";
    const std::filesystem::path installed = root.Path() / "prefix/share/vyr";
    const std::filesystem::path source = root.Path() / "source/content";
    std::string error;
    EXPECT_EQ(ContentFolder::Find(executable, source, error), std::nullopt);
    EXPECT_EQ(error, "no game content found: neither " + installed.string() + " nor " + source.string() +
                         " holds scenes/MainGame.json");
    AddContent(source);
    EXPECT_EQ(ContentFolder::Find(executable, source, error), source) << "the build folder's program";
    AddContent(installed);
    EXPECT_EQ(ContentFolder::Find(executable, source, error), installed);
    // Installed content exists by now, but an empty executable path gives no place to look for it.
    EXPECT_EQ(ContentFolder::Find({}, source, error), source) << "an executable that cannot be told";
    EXPECT_EQ(std::string(ContentFolder::FromExecutable), "../share/vyr");
}

TEST(ContentFolder, TheRunningExecutableIsThisTestProgram) {
    // This ties the test to its binary's name, so renaming the build target means changing the
    // string.
    EXPECT_EQ(ContentFolder::RunningExecutable().filename(), "vyr_program_tests");
}

} // namespace
