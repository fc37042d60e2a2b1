/*
 * Gives tests waits that stretch with the machine's load, temporary folders, file reading and
 * names for shared blocks in /dev/shm. WaitFor polls through a Deadline, which samples LoadStretch
 * as it goes. UniqueName builds a name from the process id, the running test and a count kept by a
 * listener, and clears left-over blocks before it returns that name. The listener and the default
 * audio driver are both set up during static initialisation.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace testsupport {

namespace {
// Tests play sounds on SDL's dummy audio driver unless they choose another.
const bool kDummyAudio = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;
}  // namespace

double LoadStretch() {
    double load = 0.0;
    std::ifstream in("/proc/loadavg");
    // Without a readable, finite load the limits stay as given.
    if (!(in >> load) || !std::isfinite(load)) return 1.0;
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    // A load of 12 on 4 processors gives 3.0; a load of 2 gives 0.5, which the clamp raises to
    // 1.0. sysconf can return -1, hence the fallback to one processor.
    const double stretch = load / static_cast<double>(processors > 0 ? processors : 1);
    return std::clamp(stretch, 1.0, 8.0);
}

std::chrono::milliseconds Stretched(std::chrono::milliseconds limit) {
    // The load is read once, at the call: 5000 ms at a stretch of 1.5 gives 7500 ms.
    return std::chrono::milliseconds(static_cast<long long>(static_cast<double>(limit.count()) * LoadStretch()));
}

// nextLook_ starts equal to start_, so the first call of Passed reads the load at once.
Deadline::Deadline(std::chrono::milliseconds limit)
    : start_(std::chrono::steady_clock::now()), nextLook_(start_), limit_(limit) {}

bool Deadline::Passed() {
    const auto now = std::chrono::steady_clock::now();
    if (now >= nextLook_) {
        // Keeping the maximum means a limit once stretched does not shrink when the load falls.
        stretch_ = std::max(stretch_, LoadStretch());
        nextLook_ = now + std::chrono::milliseconds(500);
    }
    return now - start_ > std::chrono::duration<double, std::milli>(static_cast<double>(limit_.count()) * stretch_);
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    Deadline deadline(limit);
    while (!deadline.Passed()) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The condition may have come true during the last sleep; this also asks it at least once when
    // the limit is zero.
    return condition();
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "veltrane-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
    char* made = mkdtemp(tmpl.data());
    path_ = made ? made : tmpl;
}

TempDir::~TempDir() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string SourceDir() {
    const char* dir = std::getenv("VELTRANE_SOURCE_DIR");
    return dir ? dir : VELTRANE_DEFAULT_SOURCE_DIR;
}

std::string BinaryDir() { return VELTRANE_BUILD_DIR; }

std::string PictureDir() {
    const std::string dir = BinaryDir() + "/pictures";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

double SectionNumber(const std::string& text, const std::string& section, const std::string& key) {
    std::istringstream in(text);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        // The closing bracket is part of the match, so section "A" does not match "[AB]".
        if (line.rfind("[", 0) == 0) inside = line.rfind("[" + section + "]", 0) == 0;
        const std::size_t eq = line.find('=');
        if (!inside || eq == std::string::npos) continue;
        std::string name = line.substr(0, eq);
        // Trims "KEY " to "KEY". For a name of blanks alone npos + 1 wraps to 0 and the whole name
        // is erased.
        name.erase(name.find_last_not_of(" \t") + 1);
        if (name == key) return std::atof(line.c_str() + eq + 1);
    }
    return NAN;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

namespace {
constexpr const char* kBlockFolder = "/dev/shm";

// The process id of a test's block name "<stem>_<pid>_<rest>", 0 for other names.
long NamespaceProcess(const std::string& name) {
    // For "comms_4321_Test_7" the stem ends at index 5, the digits start at 6 and the result is
    // 4321.
    std::size_t at = 0;
    while (at < name.size() && std::isalnum(static_cast<unsigned char>(name[at]))) ++at;
    if (at == 0 || at >= name.size() || name[at] != '_') return 0;
    const std::size_t digits = ++at;
    long pid = 0;
    // Nine digits at most keep the number within a pid_t; a longer run fails the test for "_"
    // below.
    while (at < name.size() && std::isdigit(static_cast<unsigned char>(name[at])) && at - digits < 9)
        pid = pid * 10 + (name[at++] - '0');
    return at > digits && at < name.size() && name[at] == '_' ? pid : 0;
}

// Every program that holds a block keeps a shared lock on its file.
bool Held(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    // An exclusive lock is refused while anyone holds a shared one. If it is granted, closing the
    // descriptor gives it back.
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return held;
}

// The blocks a killed test left behind: those of the namespace about to be
// used (an earlier process of the same id), and, once a process, those of
// every test process that has ended. A block someone still holds stays.
void RemoveLeftBlocks(const std::string& own) {
    static pid_t sweptBy = 0;  // (a forked test process sweeps again)
    const bool sweep = sweptBy != getpid();
    sweptBy = getpid();
    std::error_code ec;
    std::filesystem::directory_iterator entries(kBlockFolder, ec);
    if (ec) return;
    std::vector<std::string> names;
    // Names are gathered first, so removals do not disturb the directory iteration.
    for (const auto& entry : entries) names.push_back(entry.path().filename().string());
    const std::string lockEnd = ".lock";
    for (const std::string& name : names) {
        std::string block = name;
        // A ".lock" file is judged by the block it belongs to, and stays as long as that block is
        // held.
        if (block.size() > lockEnd.size() && block.compare(block.size() - lockEnd.size(), lockEnd.size(), lockEnd) == 0)
            block.resize(block.size() - lockEnd.size());
        const long pid = NamespaceProcess(block);
        if (pid <= 0) continue;
        const bool mine = block.rfind(own + "_", 0) == 0;
        // Signal 0 only probes. A process of another user gives EPERM, not ESRCH, so its blocks
        // stay.
        const bool ended = pid != getpid() && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        if (!(mine || (sweep && ended))) continue;
        const std::string folder = std::string(kBlockFolder) + "/";
        if (Held(folder + block)) continue;
        std::filesystem::remove(folder + name, ec);
    }
}

// Counts the tests started in this process, so that a test run again
// (--gtest_repeat) names its blocks afresh.
class TestStarts : public ::testing::EmptyTestEventListener {
public:
    static int Count() { return count_; }
    void OnTestStart(const ::testing::TestInfo&) override { ++count_; }

private:
    static inline int count_ = 0;
};
// The listener list takes ownership of the TestStarts object.
const bool kCountingStarts = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestStarts);
    return true;
}();
}  // namespace

std::string UniqueName(const std::string& stem) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = stem + "_" + std::to_string(getpid());
    // Outside a running test there is no test info and the name ends after the process id.
    if (info) name += std::string("_") + info->name() + "_" + std::to_string(TestStarts::Count());
    RemoveLeftBlocks(name);
    return name;
}

}  // namespace testsupport
