#include "restore_token_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace {

bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

// Makes `folder` and the folders above it; only the last one's mode is set here.
bool MakeFolders(const std::string& folder) {
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        if (mkdir(folder.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return chmod(folder.c_str(), 0700) == 0;
}

}  // namespace

std::string RestoreTokenPath(const char* (*variable)(const char* name)) {
    // The XDG base directory rules ignore a relative path.
    const char* stateHome = variable("XDG_STATE_HOME");
    if (IsAbsolute(stateHome)) return std::string(stateHome) + "/tilvorn/restore-token";
    const char* home = variable("HOME");
    if (IsAbsolute(home)) return std::string(home) + "/.local/state/tilvorn/restore-token";
    return {};
}

std::optional<std::string> ReadRestoreToken(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::ifstream file(path);
    std::string token;
    if (!file || !std::getline(file, token) || token.empty()) return std::nullopt;
    return token;
}

bool WriteRestoreToken(const std::string& path, const std::string& token) {
    const size_t slash = path.rfind('/');
    if (path.empty() || slash == std::string::npos || slash == 0 || !MakeFolders(path.substr(0, slash))) return false;
    // Written beside the old one and renamed over it, so a token is never read half written; the
    // mode is the new file's from its creation on, whatever the umask.
    const std::string fresh = path + ".new";
    unlink(fresh.c_str());
    const int descriptor = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    const std::string line = token + "\n";
    const bool written = write(descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size()) &&
                         fchmod(descriptor, 0600) == 0;
    const bool closed = close(descriptor) == 0;
    if (!written || !closed || rename(fresh.c_str(), path.c_str()) != 0) {
        unlink(fresh.c_str());
        return false;
    }
    return true;
}
