/*
 * Writes files through a temporary name and sets aside what must not be lost. In ReplaceWithCopy,
 * a link or a synced copy of the source is made under the temporary name and RenameOver then puts
 * it in place. What stands in the way, or is damaged, gets a numbered name from FreeName. That
 * name may be taken before it is used, so the calls that claim it refuse to overwrite and the
 * search starts again.
 */
#include "engine/SafeFile.h"

#include "engine/Debug.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

// `error` defaults to errno at the moment of the call, so a caller that has to run close first
// saves errno and passes it in.
std::system_error Failure(const char* step, const std::filesystem::path& path, int error = errno) {
    return std::system_error(error, std::generic_category(), std::string(step) + " " + path.string());
}

// A rename that never replaces what is at `to`: false when something is there.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        throw Failure("rename", from);
    }
    // A file system without the flag: the name was free a moment ago.
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(to, error))) {
        return false;
    }
    std::filesystem::rename(from, to);
    return true;
}

// The link itself is looked at, so a symbolic link is not a plain file even when it points at one.
bool IsPlainFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error));
}

// A dangling symbolic link exists here, since its name is taken all the same.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

} // namespace

std::filesystem::path SafeFile::WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

std::optional<std::string> SafeFile::Read(const std::filesystem::path& path) {
    std::error_code error;
    // On Linux a folder can be opened for reading and fails only when read, so it is ruled out
    // first.
    if (std::filesystem::is_directory(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets failbit on `text` but not badbit on `in`, so it gives an empty string,
    // not nothing.
    text << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(text).str();
}

void SafeFile::WriteAndSync(const std::filesystem::path& path, const std::string& bytes) {
    // O_TRUNC drops the old content at once, which is why ReplaceWithCopy passes a temporary name
    // and never the target.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw Failure("open", path);
    }
    std::size_t written = 0;
    // write may take fewer bytes than asked: if 4 of 10 are taken, the next call starts at offset
    // 4 with 6 left.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A result of 0 sets no errno, so EIO is reported for it; errno is saved because close
            // may change it.
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            throw Failure("write", path, error);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        throw Failure("fsync", path, error);
    }
    // Some file systems report a failed write only at close, so its result counts too.
    if (::close(fd) != 0) {
        throw Failure("close", path);
    }
}

void SafeFile::SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // best effort: the rename itself is already atomic
        ::close(fd);
    }
}

std::filesystem::path SafeFile::FreeName(const std::filesystem::path& path, const char* suffix) {
    // With numbers 1 and 3 taken, the result ends in 2. The name is not reserved for the caller.
    for (int n = 1;; ++n) {
        std::filesystem::path aside = WithSuffix(path, suffix + std::to_string(n));
        if (!Exists(aside)) {
            return aside;
        }
    }
}

std::optional<std::filesystem::path> SafeFile::MoveAside(const std::filesystem::path& path,
                                                         const char* suffix) {
    if (!Exists(path)) {
        return std::nullopt;
    }
    // False means that the name was taken since FreeName looked, so a new one is sought; other
    // failures throw and end the loop.
    for (;;) {
        const std::filesystem::path aside = FreeName(path, suffix);
        if (RenameNoReplace(path, aside)) {
            return aside;
        }
    }
}

std::optional<std::filesystem::path> SafeFile::KeepCopyAside(const std::filesystem::path& path) {
    if (!Exists(path)) {
        return std::nullopt;
    }
    if (!IsPlainFile(path)) {
        return MoveAside(path, DamagedSuffix);
    }
    for (;;) {
        const std::filesystem::path aside = FreeName(path, DamagedSuffix);
        // link fails with EEXIST instead of overwriting, so it checks and claims the name in one
        // step. Both names then share one file: a rename over `path` leaves the content under
        // `aside`, while writing into `path` in place would change both.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            return aside;
        }
        if (errno != EEXIST) {
            return MoveAside(path, DamagedSuffix); // no hard links here: move it
        }
    }
}

std::optional<std::filesystem::path> SafeFile::ClearTheWay(const std::filesystem::path& path) {
    if (!Exists(path)) {
        return std::nullopt;
    }
    // A plain file that cannot be unlinked falls through and is moved aside like a folder.
    if (IsPlainFile(path) && ::unlink(path.c_str()) == 0) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> aside = MoveAside(path, InTheWaySuffix);
    if (aside) {
        Debug::LogError(path.string() + " was in the way of a save; it is kept as " + aside->string());
    }
    return aside;
}

void SafeFile::RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) {
        return;
    }
    const int error = errno;
    // These are the errors that moving `to` out of the way may cure; any other one throws with
    // `to` left where it is.
    if (error != EISDIR && error != ENOTEMPTY && error != EEXIST && error != EPERM && error != EBUSY &&
        error != ENOTDIR) {
        throw Failure("rename", from, error);
    }
    const std::optional<std::filesystem::path> aside = MoveAside(to, InTheWaySuffix);
    if (aside) {
        Debug::LogError(to.string() + " could not be replaced; it is kept as " + aside->string());
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        throw Failure("rename", from);
    }
}

void SafeFile::ReplaceWithCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::filesystem::path temporary = WithSuffix(to, ".tmp");
    // link needs a free name, so a leftover temporary has to go first.
    ClearTheWay(temporary);
    if (::link(from.c_str(), temporary.c_str()) != 0) {
        // No hard links here: a copy.
        const std::optional<std::string> bytes = Read(from);
        if (!bytes) {
            throw Failure("read", from, EIO);
        }
        WriteAndSync(temporary, *bytes);
    }
    RenameOver(temporary, to);
}

} // namespace engine
