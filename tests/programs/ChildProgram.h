#pragma once
// A program of the system as a real child process for the program tests: started in a folder
// with its output in a file there, killed when the test ends while it still runs; and the
// process of a shared-block namespace that runs a program.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"

namespace companiontest {

// Started in a folder with its output in `outputFile` there; killed when the test
// ends while it still runs.
class Companion {
public:
    Companion(const char* program, const std::string& folder, const std::vector<std::string>& environment,
              const char* outputFile = "companion-output.txt") {
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(folder.c_str()) != 0) _exit(126);
            const int out = open(outputFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) {
                dup2(out, 1);
                dup2(out, 2);
            }
            for (const std::string& e : environment) putenv(const_cast<char*>(e.c_str()));
            execl(program, program, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Companion() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Companion(const Companion&) = delete;
    Companion& operator=(const Companion&) = delete;
    pid_t Pid() const { return pid_; }
    // The exit status once it ends within the limit, else -1.
    int WaitForEnd(std::chrono::milliseconds limit) {
        int status = 0;
        testsupport::Deadline end(limit);
        bool ended = exited_;
        while (!ended && !(ended = waitpid(pid_, &status, WNOHANG) == pid_) && !end.Passed())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!ended) return -1;
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // SIGTERM, then the exit status.
    int Stop() {
        kill(pid_, SIGTERM);
        return WaitForEnd(std::chrono::seconds(20));
    }

private:
    pid_t pid_ = -1;
    bool exited_ = false;
};

// The program a process runs, empty when it is gone.
inline std::filesystem::path ProcessProgram(pid_t pid) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

// A file of /proc, empty when the process is gone. A process that ends
// while its file is read fails the read (ESRCH), which a file stream would
// throw as an exception; here it is only the end of the text.
inline std::string ReadProcessFile(const std::string& path) {
    std::string text;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return text;
}

// The parent of a process, -1 when it is gone.
inline pid_t ParentProcess(pid_t pid) {
    const std::string stat = ReadProcessFile("/proc/" + std::to_string(pid) + "/stat");
    // "pid (name) state ppid ...": the name may hold blanks and brackets.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(stat.substr(close + 1));
    char state = 0;
    pid_t parent = -1;
    rest >> state >> parent;
    return rest ? parent : -1;
}

// The processes of the shared-block namespace running the program.
// A fork of the program on its way to another one (the toolkit starts its
// session-bus helper so) runs the same program for a moment; it is not the
// program, and a signal sent to it would never reach the program.
inline std::vector<pid_t> ProgramsOf(const std::string& program, const std::string& shmNamespace) {
    std::vector<pid_t> found;
    DIR* proc = opendir("/proc");
    if (!proc) return found;
    while (dirent* entry = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0) continue;
        if (ProcessProgram(pid) != std::filesystem::path(program)) continue;
        const pid_t parent = ParentProcess(pid);
        if (parent > 0 && ProcessProgram(parent) == std::filesystem::path(program)) continue;
        const std::string environ = ReadProcessFile("/proc/" + std::string(entry->d_name) + "/environ");
        if (environ.find("VELTRANE_SHM_NAMESPACE=" + shmNamespace + '\0') != std::string::npos)
            found.push_back(pid);
    }
    closedir(proc);
    return found;
}

// A process of the shared-block namespace running the program, -1 for none.
inline pid_t FindProgram(const std::string& program, const std::string& shmNamespace) {
    const std::vector<pid_t> found = ProgramsOf(program, shmNamespace);
    return found.empty() ? -1 : found.back();
}

}  // namespace companiontest
