#pragma once

// The vyr program run as a process, as a user runs it.
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vyrtest {

// A running vyr program with its standard output and error on pipes.
class VyrProcess {
public:
    explicit VyrProcess(const std::vector<std::string>& arguments) : VyrProcess(VYR_PROGRAM, arguments) {}
    // Another program (found on the PATH), such as one that runs vyr; with a user id, it runs as that user.
    VyrProcess(const std::string& program, const std::vector<std::string>& arguments,
               std::optional<uid_t> user = std::nullopt) {
        int outPipe[2];
        int errPipe[2];
        // Close-on-exec, so that a program started by another thread holds no end of these.
        if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipe");
        }
        // Made before the fork: the child of a threaded test only execs.
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(outPipe[1], STDOUT_FILENO);
            ::dup2(errPipe[1], STDERR_FILENO);
            ::close(outPipe[0]);
            ::close(errPipe[0]);
            if (user && (::setgid(*user) != 0 || ::setuid(*user) != 0)) {
                ::_exit(126);
            }
            ::execvp(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(outPipe[1]);
        ::close(errPipe[1]);
        out_ = outPipe[0];
        err_ = errPipe[0];
    }
    ~VyrProcess() {
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        CloseOutput();
        if (err_ >= 0) {
            ::close(err_);
        }
    }
    VyrProcess(const VyrProcess&) = delete;
    VyrProcess& operator=(const VyrProcess&) = delete;

    pid_t Pid() const { return pid_; }

    // Reads standard output until a line holds `text` (false when the output ends first).
    bool WaitForLine(const std::string& text) {
        while (out_ >= 0) {
            const std::size_t end = out.find('\n', scanned_);
            if (end != std::string::npos) {
                const bool found = out.substr(scanned_, end - scanned_).find(text) != std::string::npos;
                scanned_ = end + 1;
                if (found) {
                    return true;
                }
                continue;
            }
            if (!Pump()) {
                return false;
            }
        }
        return false;
    }

    // The reader goes away, as `head -1` does after its line.
    void CloseOutput() {
        if (out_ >= 0) {
            ::close(out_);
            out_ = -1;
        }
    }

    // Reads what is left and waits for the end; the wait status.
    int Wait() {
        while (Pump()) {
        }
        if (status_ < 0) {
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            status_ = status;
        }
        return status_;
    }

    std::string out;
    std::string err;

private:
    // One read from whichever pipe has something; false when both have ended.
    bool Pump() {
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        if (out_ < 0 && err_ < 0) {
            return false;
        }
        if (::poll(fds, 2, 20000) <= 0) {
            return false;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            int& fd = i == 0 ? out_ : err_;
            if (n <= 0) {
                ::close(fd);
                fd = -1;
            } else {
                (i == 0 ? out : err).append(buffer, static_cast<std::size_t>(n));
            }
        }
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    int status_ = -1;
    std::size_t scanned_ = 0;
};

std::string ReadFile(const std::filesystem::path& path);
bool HoldsASaveGame(const std::filesystem::path& folder);
// The exit code, or 128 + the signal that ended it.
int ExitCode(int status);

} // namespace vyrtest
