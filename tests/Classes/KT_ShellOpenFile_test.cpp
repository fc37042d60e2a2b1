/*
 * Tests how KT_ShellOpenFile composes Windows paths, starts documents and programs, and reports
 * failures. Shell scripts in a temporary directory stand in for the desktop's opener and for
 * programs; they record their arguments in a file or end with a chosen status. A start that fails
 * at once shows in the return value and GetErrorText, while an opener that fails later is
 * collected through the static TakeFailedStart. Because the started processes run alongside the
 * test, results are polled for with a time limit.
 */
#include "KT_ShellOpenFile.h"

#include <gtest/gtest.h>

#include <signal.h>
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

// Polls up to 500 times at 10 ms, about five seconds, since the start call returns before the
// script has written its output. After a timeout the path is still read, and the caller's
// comparison decides.
std::string WaitForFile(const std::string& path) {
    for (int i = 0; i < 500 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ReadFile(path);
}

// A program that writes its arguments, one a line, into <its folder>/<out>.
void WriteRecorder(const std::string& path, const std::string& out) {
    // The script writes to a .tmp name and then renames it, so the awaited name appears with its
    // content complete. Writing straight to the final name could let WaitForFile read an empty or
    // partial file.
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
    // 300 + 1 + 300 = 601 characters are cut to 511: the folder, the backslash and the first 210
    // characters of the name.
    EXPECT_EQ(std::string(shell.GetPath()), (folder + "\\" + file).substr(0, 511));

    // With a null second argument the first one is the whole path, and the folder stays empty
    // instead of being split off.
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

// Puts a recording script in place of the desktop's opener, so no real application starts.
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
    // Both names differ in case from those on disk, help for Help and z26.PDF for Z26.pdf, and are
    // joined by a backslash. The opener must still receive the real path.
    KT_ShellOpenFile shell((dir.Path() + "\\help").c_str(), "z26.PDF", nullptr);
    ASSERT_TRUE(shell.ShowHelpFile()) << shell.GetErrorText();
    EXPECT_GT(shell.GetProcessHandle(), 0);
    EXPECT_EQ(WaitForFile(dir.File("opened.txt")), dir.File("Help/Z26.pdf") + "\n");
}

TEST_F(ShellStartTest, AProgramIsStartedWithItsParameters) {
    // The script has no extension, though it is asked for below as Routelane.exe.
    WriteRecorder(dir.File("Routelane"), "ran.txt");
    KT_ShellOpenFile shell;
    // The quotes hold EGLL LFPG together as one argument and are themselves removed, so the script
    // records two lines.
    ASSERT_TRUE(shell.OpenWithParameters(true, (dir.Path() + "\\Routelane.exe").c_str(), "-route \"EGLL LFPG\"",
                                         nullptr))
        << shell.GetErrorText();
    EXPECT_EQ(WaitForFile(dir.File("ran.txt")), "-route\nEGLL LFPG\n");
}

TEST_F(ShellStartTest, AFailedStartLeavesTheSystemsMessageAndThePath) {
    const std::string path = dir.File("missing.pdf");
    KT_ShellOpenFile shell(path.c_str(), nullptr);
    // A missing document is noticed during the start itself, so the failure is returned here and
    // needs no polling.
    EXPECT_FALSE(shell.ShowHelpFile());
    EXPECT_EQ(std::string(shell.GetErrorText()),
              "KT_ShellOpenFile::ShowHelpFile\nNo such file or directory\n" + path);
}

// The desktop's opener takes the document and then fails to find or start an
// application for it: the start is reported once, with the path, as a failed
// start; an opener that ends well or still runs is no failure.
TEST_F(ShellStartTest, AnOpenerThatEndsWithAFailureIsReportedOnceAsAFailedStart) {
    struct Case {
        const char* opener;  // shell commands of the opener
        const char* message;  // empty: no failure reported
    };
    const Case cases[] = {
        {"exit 3", "No application is associated with the specified file for this operation."},
        {"exit 4", "The application associated with the file could not open it."},
        {"exit 9", "The program that opens the file ended with status 9."},
        {"exit 0", ""},
        {"exec sleep 30", ""},
    };
    WriteFile(dir.File("page.html"), "<html></html>");
    std::string text;
    // Failed starts are kept for the whole class, not per object, so those left by earlier tests
    // are drained first.
    while (KT_ShellOpenFile::TakeFailedStart(text)) {
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        WriteFile(dir.File("opener"), std::string("#!/bin/sh\n") + c.opener + "\n");
        KT_ShellOpenFile shell(dir.File("page.html").c_str(), nullptr);
        // The start succeeds even for openers that go on to fail, as their exit status is not
        // known yet.
        ASSERT_TRUE(shell.ShowHelpFile()) << shell.GetErrorText();
        bool failed = false;
        // An expected failure ends the loop as soon as it arrives and may take up to 20 seconds.
        // Where none is expected the full time has to pass, so it is kept to 2 seconds.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(c.message[0] ? 20 : 2);
        while (!failed && std::chrono::steady_clock::now() < end) {
            failed = KT_ShellOpenFile::TakeFailedStart(text);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (c.message[0]) {
            ASSERT_TRUE(failed);
            EXPECT_EQ(text, std::string("KT_ShellOpenFile::ShowHelpFile\n") + c.message + "\n" + dir.File("page.html"));
            EXPECT_FALSE(KT_ShellOpenFile::TakeFailedStart(text)) << "reported once";
        } else {
            EXPECT_FALSE(failed) << text;
        }
        // Because of exec, sleep replaces the shell under the same process id, so the signal ends
        // the sleep itself and nothing is left running.
        if (std::string(c.opener).rfind("exec sleep", 0) == 0) kill(shell.GetProcessHandle(), SIGTERM);
    }
}

}  // namespace

namespace {
// What an opener says when it fails reaches the report: the file as named,
// the absolute path the opener was given (here the Windows form resolved) and
// the last line the opener wrote to its error output.
TEST_F(ShellStartTest, AFailedStartNamesThePathAndTheOpenersReason) {
    struct Case {
        const char* said;    // shell commands writing the opener's error output
        // $PATH is a marker of this test, replaced below by the document's path; it is not the
        // environment variable.
        const char* reason;  // the line the report ends with; empty: none
    };
    const Case cases[] = {
        {"echo \"xdg-open: no method available for opening '$1'\" >&2",
         "xdg-open: no method available for opening '$PATH'"},
        {"printf 'first line\\n\\n  last\\tline  \\n\\n' >&2", "last line"},
        {"printf '\\n \\n' >&2", ""},
        {"true", ""},
    };
    std::filesystem::create_directory(dir.File("Help"));
    WriteFile(dir.File("Help/page.html"), "<html></html>");
    const std::string named = dir.Path() + "\\Help\\page.html";
    const std::string path = dir.File("Help/page.html");
    std::string text;
    while (KT_ShellOpenFile::TakeFailedStart(text)) {
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        WriteFile(dir.File("opener"), std::string("#!/bin/sh\n") + c.said + "\nexit 3\n");
        KT_ShellOpenFile shell(dir.Path().c_str(), "Help\\page.html", nullptr);
        ASSERT_TRUE(shell.ShowHelpFile()) << shell.GetErrorText();
        bool failed = false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!failed && std::chrono::steady_clock::now() < end) {
            failed = KT_ShellOpenFile::TakeFailedStart(text);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(failed);
        std::string reason = c.reason;
        if (const std::size_t at = reason.find("$PATH"); at != std::string::npos) reason.replace(at, 5, path);
        // The name as given and the resolved path are both listed because they differ. In the test
        // before, the name was already the absolute path and appears once.
        EXPECT_EQ(text, "KT_ShellOpenFile::ShowHelpFile\n"
                        "No application is associated with the specified file for this operation.\n" +
                            named + "\n" + path + (reason.empty() ? "" : "\n" + reason));
    }
}

TEST(ShellOpenFile, TheOpenersReasonIsItsLastLineWithTextAndKeptShort) {
    EXPECT_EQ(KT_ShellOpenFile::OpenerReason(""), "");
    EXPECT_EQ(KT_ShellOpenFile::OpenerReason("one\ntwo"), "two");
    // The escape character counts as a blank: the leading one is trimmed away, the inner one
    // becomes a space, and the printable rest of the sequences stays.
    EXPECT_EQ(KT_ShellOpenFile::OpenerReason("one\r\n\x1b[1mtwo\x1b[0m\r\n\n"), "[1mtwo [0m");
    const std::string longLine(1000, 'x');
    EXPECT_EQ(KT_ShellOpenFile::OpenerReason("short\n" + longLine + "\n"), longLine.substr(0, 300));
}
}  // namespace
