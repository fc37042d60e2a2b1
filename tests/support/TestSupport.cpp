#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace testsupport {

namespace {
// Tests play sounds on SDL's dummy audio driver unless they choose another.
const bool kDummyAudio = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;
}  // namespace

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "veltrane-test-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    path_ = made ? made : tmpl;
}

TempDir::~TempDir() {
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
// Counts the tests started in this process, so that a test run again
// (--gtest_repeat) names its blocks afresh.
class TestStarts : public ::testing::EmptyTestEventListener {
public:
    static int Count() { return count_; }
    void OnTestStart(const ::testing::TestInfo&) override { ++count_; }

private:
    static inline int count_ = 0;
};
const bool kCountingStarts = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestStarts);
    return true;
}();
}  // namespace

std::string UniqueName(const std::string& stem) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = stem + "_" + std::to_string(getpid());
    if (info) name += std::string("_") + info->name() + "_" + std::to_string(TestStarts::Count());
    return name;
}

}  // namespace testsupport
