#include "KT_ShellOpenFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "Launcher.h"
#include "TestSupport.h"

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

std::string WaitForFile(const std::string& path) {
    for (int i = 0; i < 500 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ReadFile(path);
}

// A program that writes its arguments, one a line, into <its folder>/<out>.
void WriteRecorder(const std::string& path, const std::string& out) {
    WriteFile(path, "#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" > \"$d/" + out + ".tmp\"\nmv \"$d/" +
                        out + ".tmp\" \"$d/" + out + "\"\n");
    chmod(path.c_str(), 0755);
}

TEST(ShellOpenFile, PathsAreComposedInWindowsFormAndKeptTo511Characters) {
    KT_ShellOpenFile shell("C:\\Docs", "help.pdf", nullptr);
    EXPECT_STREQ(shell.GetPath(), "C:\\Docs\\help.pdf");
    EXPECT_STREQ(shell.GetFolder(), "C:\\Docs");
    EXPECT_TRUE(shell.IsReady());

    const std::string folder(300, 'f'), file(300, 'n');
    shell.SetFile(folder.c_str(), file.c_str(), nullptr);
    EXPECT_EQ(std::string(shell.GetPath()), (folder + "\\" + file).substr(0, 511));

    KT_ShellOpenFile full("C:\\Program Files\\Kestrane\\AddOns\\Terrasyn.exe", nullptr);
    EXPECT_STREQ(full.GetPath(), "C:\\Program Files\\Kestrane\\AddOns\\Terrasyn.exe");
    EXPECT_STREQ(full.GetFolder(), "");
}

TEST(ShellOpenFile, StartingBeforeTheFileIsSetFails) {
    KT_ShellOpenFile shell;
    EXPECT_FALSE(shell.ShowHelpFile());
    EXPECT_STREQ(shell.GetErrorText(), "KT_ShellOpenFile::ShowHelpFile\nCalled before Help Info available");
    EXPECT_FALSE(shell.ShowHelpFile(false, "print"));
}

class ShellStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteRecorder(dir.File("opener"), "opened.txt");
        platform::SetDocumentOpener(dir.File("opener"));
    }
    void TearDown() override { platform::SetDocumentOpener(""); }
    TempDir dir;
};

TEST_F(ShellStartTest, AHelpDocumentInWindowsFormReachesTheDesktopOpener) {
    std::filesystem::create_directory(dir.File("Help"));
    WriteFile(dir.File("Help/Z26.pdf"), "%PDF");
    KT_ShellOpenFile shell((dir.Path() + "\\help").c_str(), "z26.PDF", nullptr);
    ASSERT_TRUE(shell.ShowHelpFile()) << shell.GetErrorText();
    EXPECT_GT(shell.GetProcessHandle(), 0);
    EXPECT_EQ(WaitForFile(dir.File("opened.txt")), dir.File("Help/Z26.pdf") + "\n");
}

TEST_F(ShellStartTest, AProgramIsStartedWithItsParameters) {
    WriteRecorder(dir.File("Routelane"), "ran.txt");
    KT_ShellOpenFile shell;
    ASSERT_TRUE(shell.OpenWithParameters(true, (dir.Path() + "\\Routelane.exe").c_str(), "-route \"EGLL LFPG\"",
                                         nullptr))
        << shell.GetErrorText();
    EXPECT_EQ(WaitForFile(dir.File("ran.txt")), "-route\nEGLL LFPG\n");
}

TEST_F(ShellStartTest, AFailedStartLeavesTheSystemsMessageAndThePath) {
    const std::string path = dir.File("missing.pdf");
    KT_ShellOpenFile shell(path.c_str(), nullptr);
    EXPECT_FALSE(shell.ShowHelpFile());
    EXPECT_EQ(std::string(shell.GetErrorText()),
              "KT_ShellOpenFile::ShowHelpFile\nNo such file or directory\n" + path);
}

}  // namespace
