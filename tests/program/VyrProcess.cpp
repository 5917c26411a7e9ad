/*
 * Reads files whole and turns wait statuses into shell-style exit codes; a file that cannot be
 * opened reads as empty, so it holds no save game.
 */
#include "VyrProcess.h"

#include <fstream>

namespace vyrtest {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool HoldsASaveGame(const std::filesystem::path& folder) {
    return ReadFile(folder / "prefs.txt").find("\ns Poziupw ") != std::string::npos;
}

int ExitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace vyrtest
