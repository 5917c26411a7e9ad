#pragma once

#include <string>
#include <vector>

namespace engine {

// Screen sleep time-outs that are not a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// Facts about the running application and the requests it makes of the device. Requests to quit and to
// open an address are only recorded here; the program (or a test) reads them and acts.
// Pause, focus, quit and low-memory messages reach the scripts through World::SendApplication...
class Application {
public:
    // The folder for saved data: set by the program; until then the user's data home
    // ($XDG_DATA_HOME/vyr, else ~/.local/share/vyr, else ./vyr-data).
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static std::string DefaultDataPath();

    // The folder the game's content (settings, layouts, word lists) is read from: set by the program; until
    // then the source tree's content folder.
    static const std::string& contentPath();
    static void SetContentPath(std::string path);

    static const std::string& version();
    static void SetVersion(std::string version);
    // The application's identifier, which addresses its page in the app store.
    static constexpr const char* DefaultIdentifier = "tarn.well.vyr";
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);
    // The name of the store or tool that installed the application; "local" for a build run in place.
    static const std::string& installerName();
    static void SetInstallerName(std::string name);

    // A non-zero code is an error; it stays the program's exit code even when a plain quit follows.
    static void Quit(int exitCode = 0);
    static bool isQuitRequested();
    static int exitCode();

    static void OpenURL(std::string url);
    // Every address asked for, oldest first.
    static const std::vector<std::string>& openedURLs();

    // The device language by its English name ("English", "German", ...).
    static const std::string& systemLanguage();
    static void SetSystemLanguage(std::string language);

    // Seconds, or one of SleepTimeout's values.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    // Back to the state at start (tests).
    static void Reset();
};

} // namespace engine
