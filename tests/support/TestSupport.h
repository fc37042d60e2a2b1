#pragma once
#include <chrono>
#include <functional>
#include <string>

namespace testsupport {

// True in the sanitizer build, whose pace (about four times slower) some
// long flights shorten their scripts for.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderSanitizers = true;
#else
inline constexpr bool kUnderSanitizers = false;
#endif
#else
inline constexpr bool kUnderSanitizers = false;
#endif

// A fresh empty folder under the temporary folder, removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The project's source folder (set by CTest), for sample data under data/.
std::string SourceDir();

// The build folder: the sample installation (data/), the programs (bin/) and
// pictures written by drawing tests (pictures/) lie there.
std::string BinaryDir();

// A folder under the build folder where tests leave pictures for a person to look at.
std::string PictureDir();

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

// The number a key of a situation file's section holds ("KEY = value" lines
// under "[SECTION]"), NAN where the section has no such key.
double SectionNumber(const std::string& text, const std::string& section, const std::string& key);

// How many times longer than on an idle machine a bound in real time is
// given: the one-minute load average over the processors, at least 1 and at
// most 8. A program under test gets its share of a processor; on a machine
// busy with other work the same steps take that much longer.
double LoadStretch();

// A time limit stretched by the load on the machine (see LoadStretch).
std::chrono::milliseconds Stretched(std::chrono::milliseconds limit);

// A deadline that stretches while the machine is busy: the limit times the
// highest load stretch seen since it was set, asked at most twice a second.
class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds limit);
    bool Passed();

private:
    std::chrono::steady_clock::time_point start_, nextLook_;
    std::chrono::milliseconds limit_;
    double stretch_ = 1.0;
};

// Asks the condition every 20 ms until it holds or the time is up (stretched
// by the load on the machine, see Deadline); its last answer.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit);

// A name unique to this test case and process, for named shared blocks
// ("<stem>_<pid>_<test>_<run>": the stem letters and digits, the run the
// count of tests this process has started, so a repeated test names its
// blocks afresh). It first removes the blocks left in that namespace by an
// earlier process and, at its first call in a process, the blocks of test
// processes that were killed.
std::string UniqueName(const std::string& stem);

}  // namespace testsupport
