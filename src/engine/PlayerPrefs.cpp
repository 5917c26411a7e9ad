/*
 * Keeps typed preferences in memory and stores them as a line-based text file with a backup copy
 * beside it. Loading decodes the file line by line, falls back on or merges from the backup, and
 * records for each of the two whether it is missing, good or damaged. Changes touch only memory
 * and a dirty flag until a save encodes the whole map, writes a temporary file and renames it into
 * place. The recorded states then decide whether the old file becomes the backup or is kept aside,
 * so loading must set them before the first save. The static functions at the end forward to one
 * shared store.
 */
#include "engine/PlayerPrefs.h"

#include "engine/ByteWords.h"
#include "engine/Debug.h"
#include "engine/SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

// Compared whole against the first line, so changing this text makes Decode refuse every file
// written before.
constexpr std::string_view Header = "vyr-prefs 1";
// The space belongs to the marker. An entry line has a space as its second character and this has
// an 'n' there, so the two cannot be confused.
constexpr std::string_view Trailer = "end ";

// Everything but controls, space, backslash and delete goes out as it is.
constexpr bool Plain(unsigned char byte) {
    // The byte is unsigned, so values from 0x80 up count as plain and UTF-8 text passes through
    // unescaped.
    return byte > 0x20 && byte != '\\' && byte != 0x7F;
}

// The first byte from `at` on that is not plain, or the end.
std::size_t SkipPlain(std::string_view text, std::size_t at) {
    // Goes from wide steps to narrow ones: blocks, then words, then single bytes up to one word's
    // length. The byte loop has the last word, and each round that does not return moves at least
    // one byte on, so a wide test that stops too early costs time but cannot hang the loop.
    for (;;) {
        // The limits here and in the word test below restate Plain (under 0x21, backslash, 0x7F).
        // Change all three together, or bytes that need an escape are skipped over.
        while (at + ByteBlocks::size <= text.size() &&
               !ByteBlocks::AnyBelowOr<'\\', 0x7F>(text.data() + at, 0x21)) {
            at += ByteBlocks::size;
        }
        while (at + ByteWords::size <= text.size()) {
            const std::uint64_t word = ByteWords::Load(text.data() + at);
            if (ByteWords::AnyBelow(word, 0x21) || ByteWords::Any(word, '\\') || ByteWords::Any(word, 0x7F)) {
                break;
            }
            at += ByteWords::size;
        }
        const std::size_t stop = std::min(at + ByteWords::size, text.size());
        for (; at < stop; ++at) {
            if (!Plain(static_cast<unsigned char>(text[at]))) {
                return at;
            }
        }
        if (at == text.size()) {
            return at;
        }
    }
}

void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    // Start of the stretch not yet copied. For "a b" the scan stops at 1, "a" and "\s" are
    // appended and run becomes 2; the next scan reaches the end and the final append adds "b",
    // giving "a\sb".
    std::size_t run = 0;
    for (std::size_t at = SkipPlain(text, 0); at < text.size(); at = SkipPlain(text, run)) {
        out.append(text.substr(run, at - run));
        run = at + 1;
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case ' ':
            out += "\\s";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Always two upper-case digits, the only form Unescape accepts: byte 0x7F has the
            // halves 7 and 15 and becomes "\x7F".
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    // When the last byte was escaped, run equals the size and this appends nothing.
    out.append(text.substr(run));
}

// Lower-case digits are refused, so a hand-edited "\x7f" makes its line unreadable.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    // An escape of two or four characters yields one byte, so the result never outgrows the text.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // AppendEscaped writes these three only as escapes, so a bare one means the line was
        // altered. It also rejects a value with a stray extra space.
        if (c == ' ' || c == '\n' || c == '\r') {
            return std::nullopt;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps from the backslash to the letter after it; a backslash at the very end has none
        // and fails the whole text.
        if (++i >= text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 's':
            out += ' ';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'x': {
            // Here i is at the 'x' and both digits must lie inside the text. For "\x4" i is 1 and
            // the size 3, so 1 + 2 >= 3 rejects it.
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            // "\x41" gives 4 * 16 + 1 = 65, the letter A.
            out += static_cast<char>(high * 16 + low);
            // Passes the two digits only; the loop's own increment leaves the second one behind.
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    N value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "12a" stops before the end, and a value out of range
    // for N sets ec. Leading spaces and a plus sign are refused by from_chars as well.
    if (ec != std::errc{} || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

template <class N>
std::string NumberText(N value) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that from_chars reads back as the
    // same finite float, and neither depends on the locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<std::pair<std::string, PlayerPrefsFile::Value>> DecodeLine(std::string_view line) {
    // The shortest entry has three characters: "s" and two spaces is an empty string under an
    // empty key.
    if (line.size() < 3 || line[1] != ' ') {
        return std::nullopt;
    }
    // Spaces inside a key are escaped, so the first one from index 2 on ends it. In "i max\slevel
    // 12" split is 12, the key text is the 10 characters from index 2, and the value is "12".
    const std::size_t split = line.find(' ', 2);
    if (split == std::string_view::npos) {
        return std::nullopt;
    }
    std::optional<std::string> key = Unescape(line.substr(2, split - 2));
    const std::string_view valueText = line.substr(split + 1);
    if (!key) {
        return std::nullopt;
    }
    switch (line[0]) {
    case 'i':
        if (const auto value = ParseNumber<int>(valueText)) {
            return std::pair{std::move(*key), PlayerPrefsFile::Value{*value}};
        }
        return std::nullopt;
    case 'f':
        if (const auto value = ParseNumber<float>(valueText)) {
            return std::pair{std::move(*key), PlayerPrefsFile::Value{*value}};
        }
        return std::nullopt;
    case 's':
        if (auto value = Unescape(valueText)) {
            return std::pair{std::move(*key), PlayerPrefsFile::Value{std::move(*value)}};
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

std::filesystem::path PlayerPrefsFile::AsidePath(const std::filesystem::path& path) {
    return SafeFile::FreeName(path, SafeFile::DamagedSuffix);
}

namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return SafeFile::WithSuffix(file, suffix);
}

// Save and Load must agree on this name, since Load clears what an interrupted Save left under it.
// It lies in the target's own folder, so the rename stays within one file system.
std::filesystem::path TemporaryPath(const std::filesystem::path& file) {
    return WithSuffix(file, ".tmp");
}

// Floats by their bits, so that -0 replaces 0 and a NaN replaces an equal NaN without a write.
bool SameValue(const PlayerPrefsFile::Value& a, const PlayerPrefsFile::Value& b) {
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    if (fa && fb) {
        return std::memcmp(fa, fb, sizeof(float)) == 0;
    }
    // Values of different types are unequal, so replacing int 1 by float 1 counts as a change.
    return a == b;
}

// Keeps the damaged file under the first free "<file>.corrupt-<n>", so that replacing it loses nothing.
// Throws when there is no such place.
void KeepAside(const std::filesystem::path& file) {
    if (const std::optional<std::filesystem::path> aside = SafeFile::KeepCopyAside(file)) {
        Debug::LogError("Preferences file " + file.string() + " as it was is kept as " + aside->string());
    }
}

// The default kind is Missing, so an empty result means no file. Contents are filled only for Read
// and the problem text only for Unreadable.
struct FileRead {
    enum class Kind { Missing, Unreadable, Read } kind = Kind::Missing;
    PlayerPrefsFile::Contents contents;
    std::string problem; // what is wrong with an unreadable file, for the player
};

FileRead ReadPrefsFile(const std::filesystem::path& path) {
    std::error_code error;
    // Does not follow links, so a link whose target is gone still counts as present and goes on to
    // the read below instead of being taken for a missing file.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (!std::filesystem::exists(status)) {
        return {};
    }
    if (std::filesystem::is_directory(status)) {
        return {FileRead::Kind::Unreadable, {}, "is a folder"};
    }
    const std::optional<std::string> text = SafeFile::Read(path);
    if (!text) {
        return {FileRead::Kind::Unreadable, {}, "cannot be read"};
    }
    // Decode refuses empty text too; the check comes first so that the player gets the more exact
    // reason.
    if (text->empty()) {
        return {FileRead::Kind::Unreadable, {}, "is empty"};
    }
    std::optional<PlayerPrefsFile::Contents> contents = PlayerPrefsFile::Decode(*text);
    if (!contents) {
        return {FileRead::Kind::Unreadable, {}, "is not a preferences file"};
    }
    return {FileRead::Kind::Read, std::move(*contents), {}};
}

void LogProblems(const std::filesystem::path& file, const std::vector<std::string>& problems) {
    constexpr std::size_t shown = 20; // a file of garbage after a good first line would flood the log
    for (std::size_t i = 0; i < problems.size() && i < shown; ++i) {
        Debug::LogError("Preferences file " + file.string() + ": " + problems[i]);
    }
    // With 25 problems, 20 are logged one by one and this line reports the other 5.
    if (problems.size() > shown) {
        Debug::LogError("Preferences file " + file.string() + ": " + std::to_string(problems.size() - shown) +
                        " more problems");
    }
}

} // namespace

// The path has to be set before Load runs, because the names of the backup and the temporary files
// are derived from it.
PlayerPrefsFile::PlayerPrefsFile(std::filesystem::path dataFolder) : file_(std::move(dataFolder) / FileName) {
    Load();
}

std::filesystem::path PlayerPrefsFile::BackupPath() const {
    // An in-memory store gets an empty path here rather than a bare ".bak" in the working folder.
    return file_.empty() ? std::filesystem::path() : WithSuffix(file_, BackupSuffix);
}

// The pointer goes into the map: it stays valid while other keys change, but not once its key is
// deleted or the store is replaced.
const PlayerPrefsFile::Value* PlayerPrefsFile::Find(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void PlayerPrefsFile::Set(const std::string& key, Value value) {
    // The value is passed as a copy, so it is still whole for the comparison and the move below
    // when the key already exists.
    auto [position, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        // Setting what is already there leaves the store clean, so a following Save does not touch
        // the disk.
        if (SameValue(position->second, value)) {
            return;
        }
        position->second = std::move(value);
    }
    dirty_ = true;
}

void PlayerPrefsFile::Delete(const std::string& key) {
    if (values_.erase(key) != 0) {
        dirty_ = true;
    }
}

void PlayerPrefsFile::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        dirty_ = true;
    }
}

bool PlayerPrefsFile::Save() {
    // Only changes count here. Values recovered from the backup at load do not set the flag, so
    // they reach the file with the next change.
    if (!dirty_) {
        return true;
    }
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    const std::filesystem::path temporary = TemporaryPath(file_);
    try {
        // The order matters: the folder must exist and the temporary name be free before writing,
        // and the new text must be complete and synced before ReplaceFile puts it in place of the
        // old one.
        std::filesystem::create_directories(file_.parent_path());
        SafeFile::ClearTheWay(temporary);
        SafeFile::WriteAndSync(temporary, Encode(values_));
        ReplaceFile(temporary);
    } catch (const std::exception& e) {
        std::error_code ignored;
        // Only a regular file is removed, as anything else under this name was not written by this
        // save. The error_code forms keep the cleanup from throwing out of the handler.
        if (std::filesystem::is_regular_file(temporary, ignored)) {
            std::filesystem::remove(temporary, ignored);
        }
        Debug::LogError(std::string("Preferences not saved, the previous file is kept: ") + e.what());
        return false;
    }
    dirty_ = false;
    return true;
}

bool PlayerPrefsFile::SaveBothGenerations() {
    // Taken before Save, which clears the flag.
    const bool changed = dirty_;
    if (!Save()) {
        return false;
    }
    if (changed && !file_.empty()) {
        // The second write makes the first the backup: a file damaged later still has it beside.
        dirty_ = true;
        // With A on disk and B in memory, the first write leaves file B and backup A, this one B
        // in both. Its failure does not change the result, since B is already stored; the flag
        // stays set, so a later Save tries again.
        if (!Save()) {
            Debug::LogError("Preferences backup " + BackupPath().string() +
                            " does not hold the last save yet");
        }
    }
    return true;
}

void PlayerPrefsFile::ReplaceFile(const std::filesystem::path& temporary) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, error))) {
        fileState_ = OnDisk::Missing; // removed by hand while the game ran
    }
    if (fileState_ == OnDisk::Good) {
        KeepBackup();
    } else if (fileState_ == OnDisk::Damaged) {
        KeepAside(file_);
        // The copy is made, so a retry after a failed rename does not keep a second one. If
        // KeepAside throws instead, Save gives up before the damaged file is replaced.
        fileState_ = OnDisk::Missing;
    }
    SafeFile::RenameOver(temporary, file_);
    // Set before the folder sync, so that the state matches the file now in place even if the sync
    // throws.
    fileState_ = OnDisk::Good;
    SafeFile::SyncFolder(file_.parent_path());
}

// The file about to be replaced becomes the backup. A backup that cannot be made costs the backup
// generation, never the save.
void PlayerPrefsFile::KeepBackup() {
    try {
        // If keeping the damaged backup aside throws, the copy below is skipped and the state
        // stays Damaged, so the next save tries again.
        if (backupState_ == OnDisk::Damaged) {
            KeepAside(BackupPath());
            backupState_ = OnDisk::Missing;
        }
        SafeFile::ReplaceWithCopy(file_, BackupPath());
        backupState_ = OnDisk::Good;
    } catch (const std::exception& e) {
        Debug::LogError("Preferences backup " + BackupPath().string() +
                        " could not be written, the save goes on without it: " + e.what());
    }
}

// The map is sorted, so equal contents give the same text. An int 3 under "level" and a string "A
// B" under "name" become the lines "i level 3" and "s name A\sB", between the header and "end 2".
std::string PlayerPrefsFile::Encode(const std::map<std::string, Value>& values) {
    std::string text(Header);
    text += '\n';
    for (const auto& [key, value] : values) {
        const int* i = std::get_if<int>(&value);
        const float* f = std::get_if<float>(&value);
        text += i != nullptr ? 'i' : f != nullptr ? 'f' : 's';
        text += ' ';
        AppendEscaped(text, key);
        text += ' ';
        if (i != nullptr) {
            text += NumberText(*i);
        } else if (f != nullptr) {
            text += NumberText(*f);
        } else {
            AppendEscaped(text, std::get<std::string>(value));
        }
        text += '\n';
    }
    text += Trailer;
    text += NumberText(values.size());
    text += '\n';
    return text;
}

// Only a wrong first line or empty text refuses everything. A fault further down adds a problem
// and reading goes on, so callers must look at the problems even when they get contents.
std::optional<PlayerPrefsFile::Contents> PlayerPrefsFile::Decode(std::string_view text) {
    Contents contents;
    std::size_t number = 0;
    bool ended = false;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        const bool cut = end == std::string_view::npos; // every line ends with a line break
        std::string_view line = text.substr(0, end);
        text.remove_prefix(cut ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1); // written on (or copied through) another system
        }
        const std::string where = "line " + std::to_string(number);
        if (number == 1) {
            if (line != Header) {
                return std::nullopt;
            }
        } else if (cut) {
            // Dropped even if it would parse: "i score 12" may be the beginning of "i score 1250".
            contents.problems.push_back(where + " is cut off; skipped");
        } else if (ended) {
            contents.problems.push_back(where + " comes after the end line; skipped");
        } else if (line.substr(0, Trailer.size()) == Trailer) {
            ended = true;
            // Compared with the entries kept, so a skipped or repeated line shows up here a second
            // time: "end 3" after two readable entries adds this problem too.
            const auto count = ParseNumber<std::size_t>(line.substr(Trailer.size()));
            if (!count || *count != contents.values.size()) {
                contents.problems.push_back("the end line does not count the " +
                                            std::to_string(contents.values.size()) + " preferences read");
            }
        } else if (auto entry = DecodeLine(line); !entry) {
            contents.problems.push_back(where + " is not a preference; skipped");
        } else if (!contents.values.emplace(std::move(entry->first), std::move(entry->second)).second) {
            // The emplace runs in the condition above, so a new key is stored there and the chain
            // ends without a problem.
            contents.problems.push_back(where + " repeats a key; the first value is kept");
        }
    }
    if (number == 0) {
        return std::nullopt;
    }
    if (!ended) {
        contents.problems.push_back("there is no end line, the file was cut short");
    }
    return contents;
}

void PlayerPrefsFile::Load() {
    // A temporary file is what an interrupted write leaves; the file beside it is the last good one.
    ClearTheWay(TemporaryPath(file_));
    ClearTheWay(TemporaryPath(BackupPath()));
    FileRead read = ReadPrefsFile(file_);
    switch (read.kind) {
    case FileRead::Kind::Read:
        values_ = std::move(read.contents.values);
        LogProblems(file_, read.contents.problems);
        // A single problem is enough for Damaged, so the next write keeps this file aside instead
        // of making it the backup.
        fileState_ = read.contents.problems.empty() ? OnDisk::Good : OnDisk::Damaged;
        if (fileState_ == OnDisk::Damaged) {
            TakeLostValuesFromBackup();
        } else {
            CheckBackup();
        }
        break;
    case FileRead::Kind::Unreadable:
        // Set before the attempt to move the file, which changes it to Missing only on success.
        fileState_ = OnDisk::Damaged;
        report_.fileProblem = read.problem;
        SetAsideUnreadable(file_, fileState_);
        if (!LoadBackup("is unreadable")) {
            Debug::LogError("Preferences file " + file_.string() +
                            " is unreadable and has no readable backup; starting with no preferences");
        }
        break;
    case FileRead::Kind::Missing:
        fileState_ = OnDisk::Missing;
        // No file and no backup is an ordinary first start and leaves the report empty. An
        // unreadable backup also returns false but fills backupProblem, which shows that a file
        // was there once, so its absence is reported.
        if (LoadBackup("is missing")) {
            report_.fileProblem = "is missing";
        } else if (!report_.backupProblem.empty()) {
            report_.fileProblem = "is missing";
        }
        break;
    }
}

void PlayerPrefsFile::ClearTheWay(const std::filesystem::path& path) {
    try {
        if (const std::optional<std::filesystem::path> aside = SafeFile::ClearTheWay(path)) {
            report_.keptAside.push_back(*aside);
        }
    } catch (const std::exception& e) {
        // Not fatal at load, since reading does not need the path free; Save clears its temporary
        // path again before writing.
        Debug::LogError("Preferences: " + path.string() + " is in the way and cannot be moved: " + e.what());
    }
}

// A file that does not read at all is moved aside at once; when it cannot be, the first write keeps it.
void PlayerPrefsFile::SetAsideUnreadable(const std::filesystem::path& path, OnDisk& state) {
    try {
        if (const std::optional<std::filesystem::path> aside =
                SafeFile::MoveAside(path, SafeFile::DamagedSuffix)) {
            Debug::LogError("Preferences file " + path.string() + " as it was is kept as " + aside->string());
            report_.keptAside.push_back(*aside);
            // state is the caller's fileState_ or backupState_. When nothing was moved it stays
            // Damaged, which makes the next replacement call KeepAside first.
            state = OnDisk::Missing;
        }
    } catch (const std::exception& e) {
        Debug::LogError("Preferences file " + path.string() + " cannot be moved aside: " + e.what());
    }
}

// A good file's backup is read too, so that a damaged one is kept aside rather than silently replaced.
void PlayerPrefsFile::CheckBackup() {
    const FileRead read = ReadPrefsFile(BackupPath());
    if (read.kind == FileRead::Kind::Unreadable) {
        report_.backupProblem = read.problem;
        backupState_ = OnDisk::Damaged;
        SetAsideUnreadable(BackupPath(), backupState_);
    } else if (read.kind == FileRead::Kind::Read) {
        // The values are not used, since the main file read whole. A missing backup leaves the
        // state at its initial Missing.
        backupState_ = read.contents.problems.empty() ? OnDisk::Good : OnDisk::Damaged;
    }
}

// Returns true when values_ now come from the backup, even one with skipped lines; false leaves
// values_ alone. The text in why completes the log sentence about the main file.
bool PlayerPrefsFile::LoadBackup(const char* why) {
    const std::filesystem::path backup = BackupPath();
    FileRead read = ReadPrefsFile(backup);
    if (read.kind == FileRead::Kind::Missing) {
        return false;
    }
    if (read.kind == FileRead::Kind::Unreadable) {
        backupState_ = OnDisk::Damaged;
        report_.backupProblem = read.problem;
        Debug::LogError("Preferences backup " + backup.string() + " is unreadable");
        SetAsideUnreadable(backup, backupState_);
        return false;
    }
    Debug::LogError("Preferences file " + file_.string() + " " + why + "; its backup " + backup.string() +
                    " is used");
    LogProblems(backup, read.contents.problems);
    backupState_ = read.contents.problems.empty() ? OnDisk::Good : OnDisk::Damaged;
    values_ = std::move(read.contents.values);
    report_.fromBackup = true;
    return true;
}

// What a damaged file lost (its skipped lines, the lines after a cut) the backup may still hold.
void PlayerPrefsFile::TakeLostValuesFromBackup() {
    FileRead read = ReadPrefsFile(BackupPath());
    if (read.kind != FileRead::Kind::Read) {
        // An unreadable backup is only marked here; KeepBackup keeps it aside when it is next to
        // be replaced.
        backupState_ = read.kind == FileRead::Kind::Missing ? OnDisk::Missing : OnDisk::Damaged;
        return;
    }
    backupState_ = read.contents.problems.empty() ? OnDisk::Good : OnDisk::Damaged;
    std::size_t taken = 0;
    for (auto& [key, value] : read.contents.values) {
        // emplace never overwrites, so the main file wins: with a=2 there and a=1, b=5 in the
        // backup, the result is a=2, b=5 and taken is 1.
        taken += values_.emplace(key, std::move(value)).second ? 1 : 0;
    }
    if (taken != 0) {
        Debug::LogError("Preferences file " + file_.string() + " is damaged; " + std::to_string(taken) +
                        " preferences it lost are taken from its backup " + BackupPath().string());
    }
}

std::optional<std::string> PlayerPrefsFile::BackupString(const std::string& key) const {
    if (file_.empty()) {
        return std::nullopt;
    }
    // Reads the disk on each call and leaves values_ and the states alone, so it is no lookup for
    // a hot path.
    const FileRead read = ReadPrefsFile(BackupPath());
    // The lookup can come before the check of kind because the other kinds carry an empty map.
    const auto found = read.contents.values.find(key);
    if (read.kind != FileRead::Kind::Read || found == read.contents.values.end()) {
        return std::nullopt;
    }
    const std::string* text = std::get_if<std::string>(&found->second);
    return text ? std::optional(*text) : std::nullopt;
}

void PlayerPrefsFile::MarkFileDamaged() {
    // A Missing file must stay Missing, as there is nothing to keep aside. The mark takes effect
    // at the next write and does not cause one.
    if (fileState_ == OnDisk::Good) {
        fileState_ = OnDisk::Damaged;
    }
}

void PlayerPrefsFile::MarkBackupDamaged() {
    std::error_code ignored;
    // Asks the disk rather than backupState_; a query that fails counts as no backup.
    if (!file_.empty() && std::filesystem::exists(BackupPath(), ignored)) {
        backupState_ = OnDisk::Damaged;
    }
}

void PlayerPrefs::Open(const std::filesystem::path& dataFolder) {
    // The new store is loaded in full before it replaces the old one, whose unsaved changes are
    // dropped.
    Store() = PlayerPrefsFile(dataFolder);
}

void PlayerPrefs::Close() {
    // Nothing is written here, so changes that should last need a Save first.
    Store() = PlayerPrefsFile();
}

PlayerPrefsFile& PlayerPrefs::Store() {
    // Created on first use, so there is no start-up order to keep. The language guards only the
    // creation; calls from several threads need their own lock.
    static PlayerPrefsFile store;
    return store;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const auto* value = Store().Find(key);
    // Types are not converted: a key set as float 2 yields the default here, just like a missing
    // key.
    const int* i = value ? std::get_if<int>(value) : nullptr;
    return i ? *i : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const auto* value = Store().Find(key);
    const float* f = value ? std::get_if<float>(value) : nullptr;
    return f ? *f : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto* value = Store().Find(key);
    const std::string* s = value ? std::get_if<std::string>(value) : nullptr;
    // Returns a copy, which stays valid when the key is later changed or deleted.
    return s ? *s : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    // The argument's type picks the stored type, so this turns an existing float or string under
    // the key into an int.
    Store().Set(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store().Set(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store().Set(key, value);
}
// Returns copies, so a caller may delete keys while going through the list.
std::vector<std::string> PlayerPrefsFile::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> PlayerPrefs::Keys() {
    return Store().Keys();
}

bool PlayerPrefs::HasKey(const std::string& key) {
    // True for a value of any type, so a getter of another type can still return its default.
    return Store().Has(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().Delete(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
bool PlayerPrefs::Save() {
    return Store().Save();
}
bool PlayerPrefs::HasUnsavedChanges() {
    return Store().IsDirty();
}
std::filesystem::path PlayerPrefs::FilePath() {
    return Store().FilePath();
}
std::optional<std::string> PlayerPrefs::BackupString(const std::string& key) {
    return Store().BackupString(key);
}
void PlayerPrefs::MarkFileDamaged() {
    Store().MarkFileDamaged();
}
void PlayerPrefs::MarkBackupDamaged() {
    Store().MarkBackupDamaged();
}
bool PlayerPrefs::SaveBothGenerations() {
    return Store().SaveBothGenerations();
}
const PlayerPrefsFile::LoadReport& PlayerPrefs::Loaded() {
    // The reference points into the shared store, and Open and Close overwrite what it shows; copy
    // whatever must outlast them.
    return Store().Loaded();
}

} // namespace engine
