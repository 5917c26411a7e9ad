// A paid purchase and the save game survive a kill and damaged files: the built program, killed with
// SIGKILL or started on a damaged data folder, then run again on the same folder.
#include "VyrProcess.h"
#include "engine/PlayerPrefs.h"
#include "lib/DeviceStorage.h"
#include "lib/SaveGameKeySettings.h"
#include "lib/SerializableDictionary.h"
#include "lib/SerializationExtensions.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <random>
#include <regex>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

using vyrtest::ExitCode;
using vyrtest::ReadFile;
using vyrtest::VyrProcess;

constexpr int PackGems = 250; // pack_2, the Medium pack of content/settings/GameSettings.json
constexpr const char* Transaction = "GPA.1";

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The save game as the next run reads it: the dictionary of the "Poziupw" preference; empty when none.
std::map<std::string, std::string> ReadSaveGame(const std::filesystem::path& folder) {
    const std::optional<engine::PlayerPrefsFile::Contents> prefs =
        engine::PlayerPrefsFile::Decode(ReadFile(folder / "prefs.txt"));
    const auto found = prefs ? prefs->values.find("Poziupw") : decltype(prefs->values)::const_iterator{};
    if (!prefs || found == prefs->values.end()) {
        return {};
    }
    const vyr::SaveGameKeySettings keys =
        vyr::SaveGameKeySettings::Load(std::filesystem::path(VYR_SOURCE_DIR) / "content");
    // The key is the storage's one instance, as in the game; the kill runs read their saves on several
    // threads, so one reads at a time.
    static std::mutex keyInUse;
    const std::lock_guard<std::mutex> reading(keyInUse);
    vyr::DeviceStorage::LoadData(keys.AppKey, keys.SaveKey);
    using Data = vyr::SerializableDictionary<std::string, std::string>;
    const std::optional<Data> data = vyr::SerializationExtensions::DeserializeFromBase64<std::optional<Data>>(
        std::get<std::string>(found->second), std::nullopt, true,
        vyr::DeviceStorage::encryption ? &*vyr::DeviceStorage::encryption : nullptr);
    return data ? std::map<std::string, std::string>(data->begin(), data->end())
                : std::map<std::string, std::string>{};
}

std::string Value(const std::map<std::string, std::string>& save, const std::string& key) {
    const auto found = save.find(key);
    return found == save.end() ? std::string() : found->second;
}

std::vector<std::string> Strings(const std::string& record) {
    return vyr::SerializationExtensions::DeserializeFromBase64<std::optional<std::vector<std::string>>>(
               record, std::nullopt, false, nullptr)
        .value_or(std::vector<std::string>{});
}

double Gems(const std::string& record) {
    if (record.empty()) {
        return 0.0;
    }
    const vyr::Bytes bytes = vyr::SerializationExtensions::FromStringBase64(record);
    const std::string xml(bytes.begin(), bytes.end());
    std::smatch match;
    return std::regex_search(xml, match, std::regex("<PremiumValue>([^<]*)</PremiumValue>"))
               ? std::stod(match[1])
               : 0.0;
}

// What a data folder holds of the one purchase, read as the next run would read it.
struct Purchase {
    bool paid = false;    // the store made the transaction
    bool pending = false; // the store still holds it
    std::vector<std::string> history;
    int counter = 0;
    int grantedIds = 0; // times the transaction id is in the granted list
    double gems = 0.0;

    int Granted() const { return static_cast<int>(std::count(history.begin(), history.end(), "pack_2")); }
};

Purchase ReadPurchase(const std::filesystem::path& folder) {
    Purchase purchase;
    for (const char* name : {"store_pending.json", "store_pending.json.bak"}) {
        try {
            const nlohmann::json store = nlohmann::json::parse(ReadFile(folder / name));
            purchase.paid = store.value("nextTransaction", 1) > 1;
            for (const nlohmann::json& entry : store.at("pending")) {
                purchase.pending = purchase.pending || entry.at("transactionID") == Transaction;
            }
            break; // the file read: its backup is not looked at, as the store does
        } catch (const std::exception&) {
        }
    }
    const std::map<std::string, std::string> save = ReadSaveGame(folder);
    purchase.history = Strings(Value(save, "IAP_products"));
    purchase.counter = std::atoi(Value(save, "IAP_Count_Consumable").c_str());
    const std::vector<std::string> granted = Strings(Value(save, "IAP_GrantedTransactions"));
    purchase.grantedIds = static_cast<int>(std::count(granted.begin(), granted.end(), Transaction));
    purchase.gems = Gems(Value(save, "PremiumCurrency"));
    return purchase;
}

// Where a kill left the purchase.
enum class Window { BeforePayment, PaidNotOnDisk, OnDiskNotCompleted, Completed, Lost };

const char* Name(Window window) {
    constexpr const char* names[] = {"before the payment", "paid, the grant not on disk",
                                     "grant on disk, store not completed", "completed", "LOST"};
    return names[static_cast<int>(window)];
}

Window WindowOf(const Purchase& p) {
    if (!p.paid) {
        return Window::BeforePayment;
    }
    if (p.pending) {
        return p.grantedIds > 0 ? Window::OnDiskNotCompleted : Window::PaidNotOnDisk;
    }
    return p.grantedIds > 0 ? Window::Completed : Window::Lost;
}

std::vector<std::string> Arguments(const std::filesystem::path& folder, const char* seconds,
                                   std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments{"--data-dir", folder.string(), "--seed",    "58",
                                       "--player",   "none",          "--seconds", seconds};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

// The files renamed into a folder, as they happen (inotify): a kill can follow a given write.
class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& folder) : fd_(::inotify_init1(IN_CLOEXEC)) {
        if (fd_ < 0 || ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO) < 0) {
            throw std::runtime_error("no inotify");
        }
    }
    ~FolderWatch() { ::close(fd_); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Waits until the names have been renamed into the folder in this order (others in between are
    // passed over); false when the writes stop coming first.
    bool WaitFor(const std::vector<std::string>& names) {
        std::size_t next = 0;
        alignas(inotify_event) char buffer[4096];
        while (next < names.size()) {
            pollfd watch{fd_, POLLIN, 0};
            if (::poll(&watch, 1, 10000) <= 0) {
                return false;
            }
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n && next < names.size();) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && names[next] == event->name) {
                    ++next;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return true;
    }

private:
    int fd_;
};

// When to kill: some time after a line of standard output, or after a sequence of writes.
struct KillCase {
    std::string line;               // the line the delay counts from; empty: the writes
    std::vector<std::string> files; // renamed into the data folder in this order
    int micros = 0;                 // -1: no kill, the run ends by itself

    std::string Text() const {
        std::string after = line.empty() ? std::string() : "'" + line + "'";
        for (const std::string& file : files) {
            after += (after.empty() ? "" : ", ") + file;
        }
        return std::to_string(micros) + " us after " + after;
    }
};

struct KillResult {
    Window window = Window::BeforePayment;
    Purchase killed;
    Purchase after;
    int restartCode = -1;
    std::string restartOut;
};

KillResult KillAroundAPurchase(const KillCase& kill) {
    const vyrtest::TempFolder folder;
    KillResult result;
    {
        FolderWatch watch(folder.Path());
        VyrProcess buyer(Arguments(folder.Path(), "20", {"--buy", "pack_2"}));
        const bool reached = kill.line.empty() ? watch.WaitFor(kill.files) : buyer.WaitForLine(kill.line);
        if (kill.micros >= 0 && reached) {
            std::this_thread::sleep_for(std::chrono::microseconds(kill.micros));
            ::kill(buyer.Pid(), SIGKILL);
        }
        buyer.Wait();
    }
    result.killed = ReadPurchase(folder.Path());
    result.window = WindowOf(result.killed);
    VyrProcess restart(Arguments(folder.Path(), "5"));
    result.restartCode = ExitCode(restart.Wait());
    result.restartOut = restart.out;
    result.after = ReadPurchase(folder.Path());
    return result;
}

// Kills around the purchase: before it, after the store took the money (its pending file written)
// while the grant is not on disk, after the grant's write (one and both generations) while the store has
// not completed it, after the Complete, and a seeded spread after the line that starts the purchase.
// Each restart grants the pack exactly once when it was paid (never when it was not), and the history,
// the counter, the granted transaction ids and the gems agree.
TEST(VyrDurablePurchase, AKillAtAnyMomentAroundAPurchaseGrantsThePackExactlyOnce) {
    const std::string store = "store_pending.json";
    const std::string prefs = "prefs.txt";
    std::vector<KillCase> kills{
        {"started", {}, 0}, {"start-up done", {}, 0}, {"buying pack_2", {}, 0}, {"buying pack_2", {}, -1}};
    for (const int micros : {0, 300, 1000, 3000}) {
        kills.push_back({"", {store}, micros});
    }
    for (const int micros : {0, 200, 600}) {
        kills.push_back({"", {store, prefs}, micros});
    }
    kills.push_back({"", {store, prefs, prefs}, 0});
    kills.push_back({"", {store, prefs, prefs, store}, 0});
    std::mt19937 spread(58);
    std::uniform_int_distribution<int> around(0, 250000);
    for (int i = 0; i < 10; ++i) {
        kills.push_back({"buying pack_2", {}, around(spread)});
    }
    std::vector<KillResult> results(kills.size());
    constexpr std::size_t together = 4;
    for (std::size_t first = 0; first < kills.size(); first += together) {
        std::vector<std::thread> runs;
        for (std::size_t i = first; i < std::min(first + together, kills.size()); ++i) {
            runs.emplace_back([&, i] { results[i] = KillAroundAPurchase(kills[i]); });
        }
        for (std::thread& run : runs) {
            run.join();
        }
    }

    std::map<Window, int> reached;
    double gemsBefore = -1.0;
    for (std::size_t i = 0; i < kills.size(); ++i) {
        const KillResult& r = results[i];
        SCOPED_TRACE("kill " + kills[i].Text() + ": " + Name(r.window));
        ++reached[r.window];
        EXPECT_NE(r.window, Window::Lost) << "paid, completed at the store and granted nowhere";
        EXPECT_EQ(r.restartCode, 0) << r.restartOut;
        EXPECT_FALSE(r.after.pending) << "the restart completes what was paid";
        EXPECT_EQ(r.after.Granted(), r.killed.paid ? 1 : 0);
        EXPECT_EQ(r.after.counter, static_cast<int>(r.after.history.size()));
        EXPECT_EQ(r.after.grantedIds, r.after.Granted());
        if (r.after.Granted() == 0) {
            gemsBefore = r.after.gems;
        }
    }
    ASSERT_GE(gemsBefore, 0.0) << "a kill before the payment";
    for (const KillResult& r : results) {
        EXPECT_EQ(r.after.gems, gemsBefore + PackGems * r.after.Granted());
    }
    std::string seen;
    for (const auto& [window, count] : reached) {
        seen += std::string(Name(window)) + ": " + std::to_string(count) + "; ";
    }
    ::testing::Test::RecordProperty("windows", seen);
    std::cout << "windows reached: " << seen << std::endl;
    for (const Window window :
         {Window::BeforePayment, Window::PaidNotOnDisk, Window::OnDiskNotCompleted, Window::Completed}) {
        EXPECT_GT(reached[window], 0) << "no kill landed " << Name(window) << "; reached: " << seen;
    }
}

// A purchase whose grant cannot be written stays pending at the store, the run says so, and the next
// run (with the disk writable again) grants it once.
TEST(VyrDurablePurchase, AGrantThatCannotBeWrittenStaysPendingAndComesBack) {
    const vyrtest::TempFolder folder;
    {
        VyrProcess first(Arguments(folder.Path(), "20"));
        ASSERT_EQ(ExitCode(first.Wait()), 0) << first.err;
    }
    const std::filesystem::path prefs = folder.Path() / "prefs.txt";
    if (std::system(("chattr +i '" + prefs.string() + "' 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "files cannot be made immutable here (chattr): no write can be made to fail as root";
    }
    VyrProcess buyer(Arguments(folder.Path(), "20", {"--buy", "pack_2"}));
    const int code = ExitCode(buyer.Wait());
    std::system(("chattr -i '" + prefs.string() + "'").c_str());
    EXPECT_EQ(code, 1) << "the last save failed too";
    EXPECT_NE(buyer.out.find("vyr: purchase not saved at game time"), std::string::npos) << buyer.out;
    const Purchase killed = ReadPurchase(folder.Path());
    EXPECT_TRUE(killed.paid);
    EXPECT_TRUE(killed.pending) << "the store still holds it";
    EXPECT_EQ(killed.Granted(), 0);

    VyrProcess restart(Arguments(folder.Path(), "5"));
    ASSERT_EQ(ExitCode(restart.Wait()), 0) << restart.err;
    const Purchase after = ReadPurchase(folder.Path());
    EXPECT_FALSE(after.pending);
    EXPECT_EQ(after.Granted(), 1);
    EXPECT_EQ(after.grantedIds, 1);
}

// One kind of damage done to one file of a data folder that holds a save and a paid, pending purchase.
struct Damage {
    std::string file;
    std::string kind; // garbage, empty, deleted, folder, unreadable, in the way
};

void Apply(const Damage& damage, const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / damage.file;
    if (damage.kind == "garbage") {
        WriteFile(path, "\x7f garbage \x01\x02 not what was written\n");
    } else if (damage.kind == "empty") {
        WriteFile(path, "");
    } else if (damage.kind == "deleted") {
        std::filesystem::remove(path);
    } else if (damage.kind == "folder") {
        std::filesystem::remove(path);
        std::filesystem::create_directories(path);
        WriteFile(path / "inside", "x");
    } else if (damage.kind == "unreadable") {
        std::filesystem::permissions(path, std::filesystem::perms::none);
    } else if (damage.kind == "in the way") {
        std::filesystem::create_directories(path / "blocked");
    }
}

// The base: two runs of saves (so prefs.txt has its backup) and a paid purchase the store still holds,
// in the store's file and its backup; plus an earlier damaged copy of every file, whose name must stay
// its own.
void MakeBase(const std::filesystem::path& folder) {
    VyrProcess first(Arguments(folder, "20"));
    ASSERT_EQ(ExitCode(first.Wait()), 0) << first.err;
    ASSERT_TRUE(std::filesystem::exists(folder / "prefs.txt.bak"));
    const std::string pending =
        R"({"nextTransaction": 2, "pending": [{"transactionID": "GPA.1", "productId": "pack_2"}]})";
    for (const char* name : {"store_pending.json", "store_pending.json.bak"}) {
        WriteFile(folder / name, pending);
    }
    for (const char* name : {"prefs.txt", "prefs.txt.bak", "store_pending.json", "store_pending.json.bak"}) {
        WriteFile(folder / (std::string(name) + ".corrupt-1"), "an earlier damaged copy");
    }
}

std::string Expected(const Damage& damage, const std::filesystem::path& folder, const std::string& problem) {
    const std::string file = (folder / damage.file).string();
    const std::string prefs = (folder / "prefs.txt").string();
    const std::string store = (folder / "store_pending.json").string();
    if (damage.file == "prefs.txt") {
        return "vyr: save game restored from the backup of " + prefs + " (" + prefs + ".bak): " + prefs +
               " " + problem;
    }
    if (damage.file == "prefs.txt.bak") {
        return "vyr: the backup " + file + " " + problem + "; the game goes on from " + prefs;
    }
    if (damage.file == "store_pending.json") {
        return "vyr: store: pending purchases restored from the backup " + store + ".bak: " + store + " " +
               problem;
    }
    return "vyr: store: the backup " + file + " of the pending purchases " + problem;
}

struct DamageRun {
    int code = -1;
    std::string out;
    std::string err;
    Purchase purchase;
};

DamageRun RunOnDamage(const Damage& damage, const std::filesystem::path& base,
                      const std::filesystem::path& folder, std::optional<uid_t> user) {
    std::filesystem::copy(base, folder, std::filesystem::copy_options::recursive);
    Apply(damage, folder);
    if (user) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            ::lchown(entry.path().c_str(), *user, *user);
        }
        ::chown(folder.c_str(), *user, *user);
    }
    VyrProcess vyr(VYR_PROGRAM, Arguments(folder, "20"), user);
    DamageRun run;
    run.code = ExitCode(vyr.Wait());
    run.out = vyr.out;
    run.err = vyr.err;
    run.purchase = ReadPurchase(folder);
    return run;
}

void CheckDamage(const Damage& damage, const std::filesystem::path& folder, const DamageRun& run) {
    SCOPED_TRACE(damage.file + ": " + damage.kind);
    static const std::map<std::string, std::string> problems{{"garbage", "is not a preferences file"},
                                                             {"empty", "is empty"},
                                                             {"deleted", "is missing"},
                                                             {"folder", "is a folder"},
                                                             {"unreadable", "cannot be read"}};
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("(launch 2, runs 2, games 2)"), std::string::npos)
        << "the save plays on: " << run.out;
    EXPECT_EQ(run.purchase.Granted(), 1) << "the paid purchase is granted once";
    EXPECT_FALSE(run.purchase.pending);
    const std::filesystem::path path = folder / damage.file;
    if (damage.kind == "in the way") {
        EXPECT_TRUE(std::filesystem::exists(path.string() + ".aside-1" + "/blocked")) << run.out;
        return;
    }
    EXPECT_EQ(ReadFile(path.string() + ".corrupt-1"), "an earlier damaged copy") << "never reused";
    const bool isBackupOfPrefs = damage.file == "prefs.txt.bak";
    const bool deleted = damage.kind == "deleted";
    if (deleted && (isBackupOfPrefs || damage.file == "store_pending.json.bak")) {
        EXPECT_EQ(run.out.find(damage.file), std::string::npos)
            << "a missing backup is made again: " << run.out;
        return;
    }
    std::string problem = problems.at(damage.kind);
    if (damage.file.rfind("store", 0) == 0 && damage.kind == "garbage") {
        problem = "is not a list of pending purchases";
    }
    EXPECT_NE(run.out.find(Expected(damage, folder, problem)), std::string::npos) << run.out;
    if (!deleted) {
        EXPECT_TRUE(std::filesystem::exists(path.string() + ".corrupt-2")) << "kept aside";
        EXPECT_NE(run.out.find(path.string() + ".corrupt-2"), std::string::npos)
            << "and said where: " << run.out;
    }
}

// Each kind of damage to each file: what plays on (the save, the paid purchase), what is kept aside
// under a numbered name never used before, what standard output says, the exit status.
TEST(VyrDamagedFiles, EachKindOfDamageIsSaidAndKeptAsideAndThePlayGoesOn) {
    const vyrtest::TempFolder base;
    MakeBase(base.Path() / "base");
    std::vector<Damage> damages;
    for (const char* file : {"prefs.txt", "prefs.txt.bak", "store_pending.json", "store_pending.json.bak"}) {
        for (const char* kind : {"garbage", "empty", "deleted", "folder"}) {
            damages.push_back({file, kind});
        }
    }
    for (const char* file : {"prefs.txt.tmp", "prefs.txt.bak.tmp", "store_pending.json.tmp"}) {
        damages.push_back({file, "in the way"});
    }
    std::vector<DamageRun> runs(damages.size());
    constexpr std::size_t together = 4;
    for (std::size_t first = 0; first < damages.size(); first += together) {
        std::vector<std::thread> threads;
        for (std::size_t i = first; i < std::min(first + together, damages.size()); ++i) {
            threads.emplace_back([&, i] {
                runs[i] = RunOnDamage(damages[i], base.Path() / "base", base.Path() / std::to_string(i),
                                      std::nullopt);
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
    for (std::size_t i = 0; i < damages.size(); ++i) {
        CheckDamage(damages[i], base.Path() / std::to_string(i), runs[i]);
    }
}

// A file without read rights: as root every file reads, so the program then runs as the user "nobody"
// (65534) on a folder it owns.
TEST(VyrDamagedFiles, AnUnreadableFileIsSaidAndKeptAsideToo) {
    const vyrtest::TempFolder base;
    MakeBase(base.Path() / "base");
    std::optional<uid_t> user;
    if (::geteuid() == 0) {
        user = 65534;
    }
    ::chmod(base.Path().c_str(), 0755);
    for (const char* file : {"prefs.txt", "prefs.txt.bak", "store_pending.json", "store_pending.json.bak"}) {
        const Damage damage{file, "unreadable"};
        const std::filesystem::path folder = base.Path() / file;
        const DamageRun run = RunOnDamage(damage, base.Path() / "base", folder, user);
        // 126: the user could not be taken; 127: that user cannot reach the program (a private build folder).
        if (run.code == 126 || run.code == 127 || run.err.find("Permission denied") != std::string::npos) {
            GTEST_SKIP() << "the program cannot run as another user here: " << run.err;
        }
        CheckDamage(damage, folder, run);
    }
}

} // namespace
