/*
 * Keeps the process-wide facts and requests of the application in one shared record, reached
 * through State(). Getters hand out references into that record, so a caller that holds one sees
 * later changes through it. Quit and OpenURL only write to the record; nothing here ends the
 * program or opens an address. No lock guards the record, so calls from several threads need
 * ordering by the caller.
 */
#include "engine/Application.h"

#include <cstdlib>

namespace engine {

namespace {

struct ApplicationState {
    std::string dataPath = Application::DefaultDataPath();
    std::string contentPath = VYR_CONTENT_DIR;
    std::string version;
    std::string identifier = Application::DefaultIdentifier;
    std::string installerName = "local";
    bool quitRequested = false;
    int exitCode = 0;
    std::vector<std::string> openedUrls;
    std::string systemLanguage = "English";
    int sleepTimeout = SleepTimeout::SystemSetting;
};

// Built on first use, so the environment is read then, and later changes to it don't move dataPath
// until Reset.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

} // namespace

std::string Application::DefaultDataPath() {
    // A relative XDG_DATA_HOME is passed over, as the XDG rules ask, and HOME is tried next.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/') {
        return std::string(dataHome) + "/vyr";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.local/share/vyr";
    }
    return "vyr-data";
}

const std::string& Application::contentPath() {
    return State().contentPath;
}
void Application::SetContentPath(std::string path) {
    State().contentPath = std::move(path);
}

const std::string& Application::persistentDataPath() {
    return State().dataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    State().dataPath = std::move(path);
}

const std::string& Application::version() {
    return State().version;
}
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}

void Application::Quit(int exitCode) {
    State().quitRequested = true;
    // Zero leaves an earlier code standing: Quit(3) then Quit() keeps 3, while Quit(3) then
    // Quit(4) gives 4.
    if (exitCode != 0) {
        State().exitCode = exitCode;
    }
}
bool Application::isQuitRequested() {
    return State().quitRequested;
}
int Application::exitCode() {
    return State().exitCode;
}

void Application::OpenURL(std::string url) {
    State().openedUrls.push_back(std::move(url));
}
const std::vector<std::string>& Application::openedURLs() {
    return State().openedUrls;
}

const std::string& Application::systemLanguage() {
    return State().systemLanguage;
}
void Application::SetSystemLanguage(std::string language) {
    State().systemLanguage = std::move(language);
}

int Application::sleepTimeout() {
    return State().sleepTimeout;
}
void Application::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}

const std::string& Application::identifier() {
    return State().identifier;
}

void Application::SetIdentifier(std::string identifier) {
    State().identifier = std::move(identifier);
}

const std::string& Application::installerName() {
    return State().installerName;
}

void Application::SetInstallerName(std::string name) {
    State().installerName = std::move(name);
}

void Application::Reset() {
    // Assigns into the same object, so references handed out earlier stay valid but show the
    // defaults.
    State() = ApplicationState{};
}

} // namespace engine
