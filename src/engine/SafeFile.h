#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The steps of a write that survives a crash (a temporary file, fsync, rename) and of keeping damaged
// or misplaced files aside under a numbered name that never replaces an earlier one.
class SafeFile {
public:
    // Suffix of a damaged copy ("<file>.corrupt-<n>") and of something that stood in a write's way
    // ("<file>.aside-<n>").
    static constexpr const char* DamagedSuffix = ".corrupt-";
    static constexpr const char* InTheWaySuffix = ".aside-";

    // The whole file; nothing when it is missing or cannot be read (a folder, no read right).
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Creates or truncates the file, writes the bytes and fsyncs them; throws std::system_error naming the
    // step that failed.
    static void WriteAndSync(const std::filesystem::path& path, const std::string& bytes);
    // Best effort: the renames in the folder reach the disk.
    static void SyncFolder(const std::filesystem::path& folder);

    // The first free "<path><suffix><n>".
    static std::filesystem::path FreeName(const std::filesystem::path& path, const char* suffix);
    // Moves whatever is at `path` (file or folder) to the first free "<path><suffix><n>", never over an
    // existing name; the new name, or nothing when there was nothing. Throws when it cannot be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          const char* suffix);
    // A damaged file about to be replaced: a second name for it under "<path>.corrupt-<n>" (it stays
    // where it is until the replacement arrives), or it is moved there when it cannot be linked.
    static std::optional<std::filesystem::path> KeepCopyAside(const std::filesystem::path& path);
    // A place a file is about to be written to: a leftover plain file there is removed, anything else (a
    // folder) is moved aside as in the way. The new name of what was moved, if anything was.
    static std::optional<std::filesystem::path> ClearTheWay(const std::filesystem::path& path);
    // Renames `from` over `to`; when `to` cannot be replaced (a folder, a file the rename refuses) it is
    // moved aside as in the way and the rename is tried once more. Throws when that fails too.
    static void RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);
    // Replaces `to` with a copy of `from` in one step, `from` staying where it is.
    static void ReplaceWithCopy(const std::filesystem::path& from, const std::filesystem::path& to);
    // "<path><suffix>".
    static std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix);
};

} // namespace engine
