// Sanitizer build only: the reports of the programs a test starts reach the
// test's result. Before the first test the sanitizer options in the
// environment get a log_path of this process's own folder, which the child
// programs inherit; after the last test every report written there is printed
// and fails the run. The test program's own reports still go to its stderr.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class ChildSanitizerReports : public ::testing::Environment {
public:
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        folder_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/veltrane-sanitizer-" + std::to_string(getpid());
        std::filesystem::create_directories(folder_);
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
            const char* old = std::getenv(name);
            std::string value = old && *old ? std::string(old) + ":" : std::string();
            setenv(name, (value + "log_path=" + folder_ + "/report").c_str(), 1);
        }
    }
    void TearDown() override {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            ADD_FAILURE() << "sanitizer report of a child program (" << entry.path().filename().string() << "):\n"
                          << text.str();
        }
        std::filesystem::remove_all(folder_, error);
    }

private:
    std::string folder_;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new ChildSanitizerReports);

}  // namespace
