#pragma once
// A companion program started by a test: in a folder of the test's, with
// extra environment entries, its output in a file of that folder; killed
// if the test leaves it running.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"

namespace testsupport {

class ChildProgram {
public:
    ChildProgram(const std::string& program, const std::string& folder, const std::vector<std::string>& environment,
                 const std::string& outputFile = "program-output.txt") {
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(folder.c_str()) != 0) _exit(126);
            const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) {
                dup2(out, 1);
                dup2(out, 2);
            }
            for (const std::string& e : environment) putenv(const_cast<char*>(e.c_str()));
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~ChildProgram() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    pid_t Pid() const { return pid_; }
    // True once it has ended; its exit status (128 + the signal when killed).
    bool Ended(int& code) {
        if (exited_) return code = code_, true;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        exited_ = true;
        code = code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }
    // Waits for the end; false when it did not come in time.
    bool WaitForEnd(int& code, std::chrono::milliseconds limit) {
        testsupport::Deadline end(limit);
        while (!Ended(code)) {
            if (end.Passed()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    // User and system time used so far, in seconds (from /proc).
    double CpuSeconds() const {
        const std::string stat = ReadStat();
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos) return 0.0;
        std::vector<std::string> fields;
        std::size_t at = close + 2;
        while (at < stat.size() && fields.size() < 15) {
            const std::size_t space = stat.find(' ', at);
            fields.push_back(stat.substr(at, space - at));
            if (space == std::string::npos) break;
            at = space + 1;
        }
        if (fields.size() < 13) return 0.0;
        const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
        return (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) / ticks;
    }

private:
    std::string ReadStat() const {
        const std::string path = "/proc/" + std::to_string(pid_) + "/stat";
        const int fd = open(path.c_str(), O_RDONLY);
        if (fd < 0) return {};
        char buffer[1024];
        const ssize_t n = read(fd, buffer, sizeof buffer - 1);
        close(fd);
        return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
    }

    pid_t pid_ = -1;
    bool exited_ = false;
    int code_ = -1;
};

}  // namespace testsupport
