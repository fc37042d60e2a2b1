#include "Launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "PathResolver.h"
#include "ProcessInfo.h"

extern char** environ;

namespace platform {
namespace {

std::string& OpenerOverride() {
    static std::string program;
    return program;
}

std::string& PrinterOverride() {
    static std::string program;
    return program;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool IsExecutableFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The exit statuses kept for TakeExitStatus: -1 while the program runs.
std::mutex& StatusLock() {
    static std::mutex lock;
    return lock;
}

std::map<pid_t, int>& KeptStatuses() {
    static std::map<pid_t, int> statuses;
    return statuses;
}

// The error-output files of the document openers whose status is kept, by
// pid (held under the status lock).
std::map<pid_t, int>& KeptOutputs() {
    static std::map<pid_t, int> outputs;
    return outputs;
}

// A file for an opener's error output: unlinked at once, so it goes when the
// last process holding it ends; -1 when none can be made.
int OpenOutputFile() {
    std::error_code ec;
    std::string folder = std::filesystem::temp_directory_path(ec).string();
    if (ec || folder.empty()) folder = "/tmp";
    std::string name = folder + "/veltrane-opener-XXXXXX";
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) unlink(name.c_str());
    return fd;
}

void CloseOutput(pid_t pid) {
    auto kept = KeptOutputs().find(pid);
    if (kept == KeptOutputs().end()) return;
    close(kept->second);
    KeptOutputs().erase(kept);
}

// Waits for the child on a thread of its own, so it never stays a zombie and
// no other child of the process is touched.
void Reap(pid_t pid, bool keep) {
    if (keep) {
        std::lock_guard<std::mutex> guard(StatusLock());
        KeptStatuses()[pid] = -1;
    }
    std::thread([pid, keep] {
        int status = 0;
        pid_t rc;
        while ((rc = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
        }
        if (!keep) return;
        int code = 127;
        if (rc == pid && WIFEXITED(status)) code = WEXITSTATUS(status);
        else if (rc == pid && WIFSIGNALED(status)) code = 128 + WTERMSIG(status);
        std::lock_guard<std::mutex> guard(StatusLock());
        auto kept = KeptStatuses().find(pid);
        if (kept != KeptStatuses().end()) kept->second = code;
    }).detach();
}

// Starts program (looked up in PATH when it has no "/") with args, its error
// output on errorOutput when that is not -1; 0 or an errno value.
int Spawn(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
          pid_t& pid, bool keep, int errorOutput = -1) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    if (errorOutput >= 0) posix_spawn_file_actions_adddup2(&actions, errorOutput, 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The child starts with default signal handling and an empty mask.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    int rc = program.find('/') == std::string::npos
                 ? posix_spawnp(&pid, program.c_str(), &actions, &attr, argv.data(), environ)
                 : posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc == 0) Reap(pid, keep);
    return rc;
}

LaunchResult Failure(int error) {
    LaunchResult result;
    result.error = error;
    result.message = SystemErrorText(error);
    return result;
}

}  // namespace

bool TakeExitStatus(int pid, int* status, std::string* output) {
    std::lock_guard<std::mutex> guard(StatusLock());
    auto it = KeptStatuses().find(pid);
    if (it == KeptStatuses().end() || it->second < 0) return false;
    if (status) *status = it->second;
    KeptStatuses().erase(it);
    if (output) {
        output->clear();
        auto kept = KeptOutputs().find(pid);
        if (kept != KeptOutputs().end()) {
            char text[kMaxOpenerOutput];
            ssize_t n;
            while ((n = pread(kept->second, text, sizeof text, 0)) < 0 && errno == EINTR) {
            }
            if (n > 0) output->assign(text, static_cast<std::size_t>(n));
        }
    }
    CloseOutput(pid);
    return true;
}

void ForgetExitStatus(int pid) {
    std::lock_guard<std::mutex> guard(StatusLock());
    KeptStatuses().erase(pid);
    CloseOutput(pid);
}

void SetDocumentOpener(std::string_view program) { OpenerOverride().assign(program); }
void SetPrintCommand(std::string_view program) { PrinterOverride().assign(program); }

std::vector<std::string> SplitParameters(std::string_view text) {
    std::vector<std::string> args;
    std::string current;
    bool inArgument = false, quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size() && text[i + 1] == '"') {
            current += '"';
            inArgument = true;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inArgument) args.push_back(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument) args.push_back(current);
    return args;
}

LaunchResult Launch(const LaunchRequest& request) {
    if (request.file.empty()) return Failure(ENOENT);
    const bool print = EqualsIgnoringCase(request.verb, "print");
    if (!print && !request.verb.empty() && !EqualsIgnoringCase(request.verb, "open")) return Failure(ENOTSUP);

    std::string folder = request.folder.empty() ? std::string() : ResolvePath(request.folder);
    if (!folder.empty()) {
        struct stat st;
        if (stat(folder.c_str(), &st) != 0) return Failure(errno);
        if (!S_ISDIR(st.st_mode)) return Failure(ENOTDIR);
    }

    // A relative file is looked for from the current folder, then from the
    // working folder.
    auto find = [print](const std::string& p) { return print ? FindFile(p) : ResolveProgram(p); };
    const std::string linuxPath = ToLinuxPath(request.file);
    std::string path = find(linuxPath);
    struct stat st;
    if (stat(path.c_str(), &st) != 0 && !folder.empty() && linuxPath[0] != '/') {
        std::string inFolder = find(folder + "/" + linuxPath);
        if (stat(inFolder.c_str(), &st) == 0) path = inFolder;
    }
    if (stat(path.c_str(), &st) != 0) return Failure(errno);
    // A folder is neither a program nor a document.
    if (S_ISDIR(st.st_mode)) return Failure(EISDIR);
    // Never a PATH search, never an option of the program that gets it, and
    // the same file from the program's own working folder: an absolute path.
    if (path[0] != '/') {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
        path = ec ? "./" + path : absolute.lexically_normal().string();
    }

    pid_t pid = -1;
    int rc;
    bool viaOpener = false;
    if (print) {
        std::string lp = PrinterOverride().empty() ? "lp" : PrinterOverride();
        rc = Spawn(lp, {path}, folder, pid, request.keepExitStatus);
    } else {
        rc = ENOEXEC;
        if (IsExecutableFile(path))
            rc = Spawn(path, SplitParameters(request.parameters), folder, pid, request.keepExitStatus);
        // Not a program (or one this system cannot run): the desktop opens it.
        if (rc == ENOEXEC) {
            std::string opener = OpenerOverride().empty() ? "xdg-open" : OpenerOverride();
            // The caller takes the status only after this returns: the output's entry is there first.
            const int output = request.keepExitStatus ? OpenOutputFile() : -1;
            rc = Spawn(opener, {path}, folder, pid, request.keepExitStatus, output);
            if (rc == 0 && output >= 0) {
                std::lock_guard<std::mutex> guard(StatusLock());
                KeptOutputs()[pid] = output;
            } else if (output >= 0) {
                close(output);
            }
            viaOpener = true;
        }
    }
    if (rc != 0) return Failure(rc);
    LaunchResult result;
    result.ok = true;
    result.pid = pid;
    result.opener = viaOpener;
    result.path = path;
    return result;
}

}  // namespace platform
