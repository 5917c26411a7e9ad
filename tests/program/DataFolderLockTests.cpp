/*
 * Takes a lock on a data folder, follows its ownership through moves, and checks that a second
 * Acquire fails until the last owner is destroyed. Failure gives an empty optional and a message.
 */
#include "DataFolderLock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using vyr::DataFolderLock;

TEST(DataFolderLock, OneHolderAtATimeAndTheNextOneAfterItGoes) {
    const vyrtest::TempFolder folder;
    std::string error;
    std::optional<DataFolderLock> first = DataFolderLock::Acquire(folder.Path(), error);
    ASSERT_TRUE(first) << error;

    std::string refused;
    EXPECT_FALSE(DataFolderLock::Acquire(folder.Path(), refused));
    // Both attempts come from this process, so the holder named in the message is the test's own
    // process id.
    EXPECT_EQ(refused, "data folder " + folder.Path().string() +
                           " is in use by another vyr program (process " + std::to_string(::getpid()) + ")");

    DataFolderLock moved = std::move(*first);
    first.reset(); // a moved-from lock releases nothing
    EXPECT_FALSE(DataFolderLock::Acquire(folder.Path(), refused));

    { const DataFolderLock gone = std::move(moved); }
    EXPECT_TRUE(DataFolderLock::Acquire(folder.Path(), error)) << error;
}

TEST(DataFolderLock, AFolderWithoutRoomForTheLockFileIsAnError) {
    const vyrtest::TempFolder folder;
    std::string error;
    // Acquire does not create the data folder, so a missing one leaves nowhere to put the lock
    // file.
    EXPECT_FALSE(DataFolderLock::Acquire(folder.Path() / "missing", error));
    EXPECT_NE(error.find("cannot make the lock file"), std::string::npos) << error;
}

} // namespace
