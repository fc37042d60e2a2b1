#include "PathResolver.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "ProcessInfo.h"

namespace platform {
namespace {

std::string& InstallOverride() {
    static std::string folder;
    return folder;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::vector<std::string_view> SplitComponents(std::string_view path) {
    std::vector<std::string_view> components;
    size_t i = 0;
    while (i < path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string_view::npos) j = path.size();
        if (j > i) components.push_back(path.substr(i, j - i));
        i = j + 1;
    }
    return components;
}

std::string Join(const std::string& folder, std::string_view component) {
    if (folder.empty()) return std::string(component);
    std::string out = folder;
    if (out.back() != '/') out += '/';
    out += component;
    return out;
}

// Appends the components from index first on to base.
std::string JoinFrom(std::string base, const std::vector<std::string_view>& components, size_t first) {
    for (size_t i = first; i < components.size(); ++i) base = Join(base, components[i]);
    return base;
}

bool Exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The entry of folder whose name equals component ignoring case; the smallest such
// name when several do, so the choice does not depend on the folder's order.
bool FindIgnoringCase(const std::string& folder, std::string_view component, std::string& found) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    bool any = false;
    while (dirent* entry = readdir(dir)) {
        std::string_view name(entry->d_name);
        if (!EqualIgnoringCase(name, component)) continue;
        if (!any || name < std::string_view(found)) found.assign(name);
        any = true;
    }
    closedir(dir);
    return any;
}

}  // namespace

std::string TempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = (tmp && *tmp) ? tmp : "/tmp";
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string UserStateFolder() {
    std::string base;
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') {
        base = state;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* entry = getpwuid(getuid());
            home = entry ? entry->pw_dir : nullptr;
        }
        if (!home || !*home) return TempFolder();
        base = std::string(home) + "/.local/state";
    }
    const std::string folder = base + "/veltrane";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return ec ? TempFolder() : folder;
}

std::string InstallFolder() {
    if (!InstallOverride().empty()) return InstallOverride();
    return std::string(ProgramFolder());
}

void SetInstallFolder(std::string_view folder) { InstallOverride().assign(folder); }

std::string ToLinuxPath(std::string_view path) {
    std::string text(path);
    for (char& c : text)
        if (c == '\\') c = '/';
    if (text.size() < 2 || text[1] != ':' || !IsDriveLetter(text[0])) return text;

    std::vector<std::string_view> components = SplitComponents(std::string_view(text).substr(2));
    if (!components.empty() && EqualIgnoringCase(components[0], "Temp")) return JoinFrom(TempFolder(), components, 1);
    if (!components.empty() &&
        (EqualIgnoringCase(components[0], "Program Files") || EqualIgnoringCase(components[0], "Program Files (x86)")))
        return JoinFrom(InstallFolder(), components, 2);
    return JoinFrom("/", components, 0);
}

std::string ExpandProgramPrefix(std::string_view value, std::string_view programFolder) {
    if (value.substr(0, 3) != "..\\") return std::string(value);
    std::string out(programFolder);
    out += '\\';
    out += value.substr(3);
    return out;
}

std::string ExpandProgramPrefix(std::string_view value) {
    if (value.substr(0, 3) != "..\\") return std::string(value);
    return ExpandProgramPrefix(value, std::string(ProgramFolder()));
}

std::string FindFile(std::string_view path) {
    std::string given(path);
    if (given.empty() || Exists(given)) return given;

    std::vector<std::string_view> components = SplitComponents(path);
    std::string result = path[0] == '/' ? "/" : "";
    for (size_t i = 0; i < components.size(); ++i) {
        std::string_view component = components[i];
        std::string candidate = Join(result, component);
        if (component == "." || component == ".." || Exists(candidate)) {
            result = candidate;
            continue;
        }
        std::string found;
        if (!FindIgnoringCase(result, component, found)) return JoinFrom(result, components, i);
        result = Join(result, found);
    }
    if (path.back() == '/' && result.back() != '/') result += '/';
    return result;
}

std::string ResolvePath(std::string_view path) { return FindFile(ToLinuxPath(path)); }

namespace {
constexpr std::string_view kExe = ".exe";

std::string WithoutExe(const std::string& path) {
    if (path.size() > kExe.size() && EqualIgnoringCase(std::string_view(path).substr(path.size() - kExe.size()), kExe))
        return path.substr(0, path.size() - kExe.size());
    return path;
}

// The path with a last folder named "Executable" left out, when that folder
// does not exist; otherwise empty.
std::string WithoutExecutableFolder(const std::string& path) {
    const std::size_t name = path.find_last_of('/');
    if (name == std::string::npos || name == 0) return {};
    const std::size_t folder = path.find_last_of('/', name - 1);
    const std::size_t start = folder == std::string::npos ? 0 : folder + 1;
    if (!EqualIgnoringCase(std::string_view(path).substr(start, name - start), "Executable")) return {};
    if (Exists(path.substr(0, name))) return {};
    return FindFile(path.substr(0, start) + path.substr(name + 1));
}
}  // namespace

std::string ResolveProgram(std::string_view path) {
    const std::string resolved = ResolvePath(path);
    const std::string inProgramFolder = WithoutExecutableFolder(resolved);
    for (const std::string& candidate : {resolved, inProgramFolder}) {
        if (candidate.empty()) continue;
        if (Exists(candidate)) return candidate;
        const std::string bare = FindFile(WithoutExe(candidate));
        if (Exists(bare)) return bare;
    }
    // Nothing there: the name a program of this system has.
    return WithoutExe(inProgramFolder.empty() ? resolved : inProgramFolder);
}

}  // namespace platform
