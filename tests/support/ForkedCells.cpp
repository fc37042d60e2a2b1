#include "ForkedCells.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

#include "TestSupport.h"

namespace testsupport {

struct ForkedCells::Slot {
    // (A cell's own cells report through it too. The record is mapped as
    // the pages are written: a large one costs nothing until it is used.)
    static constexpr std::size_t kText = 1024 * 1024;
    int finished;  // the cell ran to its end
    int failures;
    std::size_t notesLength;
    std::size_t failuresLength;
    char notes[kText];
    char failureText[kText];
};

namespace {
// The slot of the cell this process runs, in the cell.
ForkedCells::Slot* g_slot = nullptr;

void Append(char* text, std::size_t& length, const std::string& line) {
    const std::size_t room = ForkedCells::Slot::kText - 1 - length;
    const std::size_t n = line.size() < room ? line.size() : room;
    std::memcpy(text + length, line.data(), n);
    length += n;
    text[length] = '\0';
}
}  // namespace

bool ForkedCells::MakeSharedMappingsPrivate(std::string& problem) {
    std::ifstream maps("/proc/self/maps");
    if (!maps) {
        problem = "no /proc/self/maps";
        return false;
    }
    struct Mapping {
        std::uintptr_t start, end;
        std::uint64_t offset;
        int prot;
    };
    // By the block (its inode): a block mapped twice (by the program and by
    // the test, say) stays one block in the copy, mapped at both places.
    std::map<std::string, std::vector<Mapping>> blocks;
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream in(line);
        std::string range, perms, offset, device, inode, path;
        in >> range >> perms >> offset >> device >> inode >> path;
        // The blocks, and in a cell's own cells the private copies it made of them.
        const bool block = path.rfind("/dev/shm/", 0) == 0 || path.rfind("/memfd:forked-cell-block", 0) == 0;
        if (perms.size() < 4 || perms[3] != 's' || !block) continue;
        const std::size_t dash = range.find('-');
        Mapping m{std::stoull(range.substr(0, dash), nullptr, 16), std::stoull(range.substr(dash + 1), nullptr, 16),
                  std::stoull(offset, nullptr, 16), 0};
        m.prot = (perms[0] == 'r' ? PROT_READ : 0) | (perms[1] == 'w' ? PROT_WRITE : 0);
        blocks[device + ":" + inode].push_back(m);
    }
    for (const auto& [id, mappings] : blocks) {
        const int fd = memfd_create("forked-cell-block", MFD_CLOEXEC);
        std::uint64_t size = 0;
        for (const Mapping& m : mappings) size = std::max<std::uint64_t>(size, m.offset + (m.end - m.start));
        if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
            problem = std::string("memfd: ") + std::strerror(errno);
            if (fd >= 0) close(fd);
            return false;
        }
        for (const Mapping& m : mappings)
            if ((m.prot & PROT_READ) &&
                pwrite(fd, reinterpret_cast<const void*>(m.start), m.end - m.start, static_cast<off_t>(m.offset)) !=
                    static_cast<ssize_t>(m.end - m.start)) {
                problem = std::string("copy: ") + std::strerror(errno);
                close(fd);
                return false;
            }
        for (const Mapping& m : mappings)
            if (mmap(reinterpret_cast<void*>(m.start), m.end - m.start, m.prot, MAP_SHARED | MAP_FIXED, fd,
                     static_cast<off_t>(m.offset)) == MAP_FAILED) {
                problem = std::string("mmap: ") + std::strerror(errno);
                close(fd);
                return false;
            }
        close(fd);
    }
    return true;
}

ForkedCells::ForkedCells(int running, int capacity) : running_(running > 0 ? running : 1), capacity_(capacity) {
    mapped_ = sizeof(Slot) * static_cast<std::size_t>(capacity_ > 0 ? capacity_ : 1);
    void* p = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) slots_ = static_cast<Slot*>(p);  // zero-filled as mapped
}

ForkedCells::~ForkedCells() {
    for (Cell& c : cells_)
        if (!c.done && c.pid > 0) {
            kill(-c.pid, SIGKILL);
            waitpid(c.pid, nullptr, 0);
        }
    if (slots_) munmap(slots_, mapped_);
}

bool ForkedCells::InCell() { return g_slot != nullptr; }

void ForkedCells::Note(const std::string& line) {
    if (g_slot) {
        Append(g_slot->notes, g_slot->notesLength, line + "\n");
    } else {
        std::printf("%s\n", line.c_str());
    }
}

int ForkedCells::Running() const {
    int n = 0;
    for (const Cell& c : cells_) n += c.pid > 0 && !c.done;
    return n;
}

void ForkedCells::Reap(bool block) {
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        for (Cell& c : cells_) {
            if (c.done || c.pid <= 0) continue;
            int status = 0;
            const pid_t r = waitpid(c.pid, &status, WNOHANG);
            if (r == c.pid) {
                c.done = true;
                if (WIFSIGNALED(status)) c.ending = "ended by signal " + std::to_string(WTERMSIG(status));
                else if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
                    c.ending = "exited with " + std::to_string(WEXITSTATUS(status));
            } else if (r < 0 && errno != EINTR) {
                c.done = true;
                c.ending = std::string("lost: ") + std::strerror(errno);
            } else if (now > c.end) {
                kill(-c.pid, SIGKILL);
                waitpid(c.pid, nullptr, 0);
                c.done = true;
                c.ending = "stopped: it outlasted its limit";
            }
        }
        if (!block || Running() == 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool ForkedCells::Run(const std::string& name, std::chrono::milliseconds limit, const std::function<void()>& body) {
    const int index = static_cast<int>(cells_.size());
    if (!slots_ || index >= capacity_) {
        ADD_FAILURE() << name << ": no room for the cell";
        return false;
    }
    // A place free before the copy is made.
    while (Running() >= running_) {
        Reap(false);
        if (Running() >= running_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::fflush(nullptr);
    // The test goes on only once the copy has its blocks: until then they are
    // the test's own, and what the test did next would be in the copy.
    int ready[2];
    if (pipe(ready) != 0) {
        ADD_FAILURE() << name << ": pipe: " << std::strerror(errno);
        return false;
    }
    // A copy has only the thread that forks: another thread's lock taken at
    // the fork would never be given back in it.
    std::error_code ec;
    const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task", ec),
                                       std::filesystem::directory_iterator());
    if (threads > 1) std::printf("ForkedCells: %s forked beside %ld other threads\n", name.c_str(), static_cast<long>(threads - 1));
    Cell cell;
    cell.name = name;
    const pid_t pid = fork();
    if (pid < 0) {
        close(ready[0]);
        close(ready[1]);
        ADD_FAILURE() << name << ": fork: " << std::strerror(errno);
        return false;
    }
    if (pid == 0) {
        // The cell: its own process group, so that its stop reaches all it started.
        setpgid(0, 0);
        Slot* slot = &slots_[index];
        g_slot = slot;
        std::string problem;
        close(ready[0]);
        const bool own = MakeSharedMappingsPrivate(problem);
        const char done = 1;
        if (write(ready[1], &done, 1) != 1) _exit(2);
        close(ready[1]);
        if (!own) {
            Append(slot->failureText, slot->failuresLength, "the shared blocks could not be made private: " + problem);
            slot->failures = 1;
            _exit(0);
        }
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
            try {
                body();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "exception: " << e.what();
            } catch (...) {
                ADD_FAILURE() << "an exception";
            }
            // A block mapped anew in the cell would be the test's own, shared:
            // what the cell wrote there would reach the test and the other cells.
            {
                std::ifstream maps("/proc/self/maps");
                std::string line;
                while (std::getline(maps, line))
                    if (line.find("/dev/shm/") != std::string::npos && line.find(" rw-s ") != std::string::npos)
                        ADD_FAILURE() << "a shared block mapped again in the cell: " << line;
            }
        }
        for (int i = 0; i < results.size(); ++i) {
            const ::testing::TestPartResult& r = results.GetTestPartResult(i);
            if (!r.failed()) continue;
            ++slot->failures;
            std::string where = r.file_name() ? std::string(r.file_name()) + ":" + std::to_string(r.line_number()) : "";
            Append(slot->failureText, slot->failuresLength, where + ": " + r.message() + "\n");
        }
        slot->finished = 1;
        std::fflush(nullptr);
        _exit(0);
    }
    setpgid(pid, pid);
    close(ready[1]);
    char done = 0;
    while (read(ready[0], &done, 1) < 0 && errno == EINTR) {
    }
    close(ready[0]);
    cell.pid = pid;
    cell.end = std::chrono::steady_clock::now() + Stretched(limit);
    cells_.push_back(cell);
    return true;
}

void ForkedCells::Finish() {
    Reap(true);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const Cell& c = cells_[i];
        const Slot& s = slots_[i];
        std::printf("%s", s.notes);
        if (!c.ending.empty() || !s.finished)
            ADD_FAILURE() << c.name << ": the cell " << (c.ending.empty() ? "did not finish" : c.ending);
        if (s.failures > 0) ADD_FAILURE() << c.name << ": " << s.failures << " failure(s)\n" << s.failureText;
    }
    std::fflush(stdout);
}

}  // namespace testsupport
