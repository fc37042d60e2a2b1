/*
 * Checks what the process reports about itself, its program file and folder, and the text for
 * system error numbers.
 */
#include "ProcessInfo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

TEST(ProcessInfo, ProgramFileIsThisTestProgram) {
    std::string file = platform::ProgramFile();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.front(), '/');
    EXPECT_NE(file.find("ProcessInfo_test"), std::string::npos) << file;
    struct stat self {}, found {};
    ASSERT_EQ(stat("/proc/self/exe", &self), 0);
    ASSERT_EQ(stat(file.c_str(), &found), 0);
    // stat follows the /proc link, so equal inode numbers show that the path leads to the running
    // binary, not just to a similar name.
    EXPECT_EQ(self.st_ino, found.st_ino);
}

TEST(ProcessInfo, ProgramFolderHasNoTrailingSlash) {
    std::string file = platform::ProgramFile();
    std::string folder = platform::ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    EXPECT_EQ(file.substr(0, folder.size() + 1), folder + "/");
    // No slash after the folder's own means it is the direct parent.
    EXPECT_EQ(file.find('/', folder.size() + 1), std::string::npos);
}

TEST(ProcessInfo, SystemErrorText) {
    EXPECT_EQ(platform::SystemErrorText(ENOENT), std::string(std::strerror(ENOENT)));
    EXPECT_EQ(platform::SystemErrorText(EACCES), "Permission denied");
    // A number the system does not know must still give some text.
    EXPECT_FALSE(platform::SystemErrorText(123456).empty());
}

}  // namespace
