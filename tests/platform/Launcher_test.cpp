/*
 * Runs Launch against small shell scripts, so that what a started program really receives can be
 * read back from a file. The fixture installs one recording script as document opener and another
 * as print command. These settings are global to the process, so TearDown sets them again. A test
 * fills a LaunchRequest, checks the result, and then polls for the script's file, since the
 * program runs on its own after Launch has returned.
 */
#include "Launcher.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "ProcessInfo.h"
#include "TestSupport.h"

using namespace platform;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// A program that writes its working folder and its arguments, one a line,
// into <its folder>/<out>, renamed into place when complete.
void WriteRecorder(const std::string& path, const std::string& out) {
    // The record goes beside the script, found through $0, and not into the working folder. A test
    // therefore knows where to look whatever folder it asked for, and the first line tells which
    // one the program got.
    WriteFile(path,
              "#!/bin/sh\n"
              "d=$(dirname \"$0\")\n"
              "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$d/" + out + ".tmp\"\n"
              "mv \"$d/" + out + ".tmp\" \"$d/" + out + "\"\n");
    chmod(path.c_str(), 0755);
}

// The file a launched program writes, once it is there (within a minute: a
// shell starts slowly on a busy machine).
std::string WaitForFile(const std::string& path) {
    // 6000 tries of 10 ms make the minute. After that the file is read anyway, and the caller's
    // comparison fails the test.
    for (int i = 0; i < 6000 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ReadFile(path);
}

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteRecorder(dir.File("opener"), "opened.txt");
        WriteRecorder(dir.File("printer"), "printed.txt");
        SetDocumentOpener(dir.File("opener"));
        SetPrintCommand(dir.File("printer"));
    }
    void TearDown() override {
        SetDocumentOpener("");
        SetPrintCommand("");
    }
    TempDir dir;
};

// Quotes may open inside a word, so a"b c"d is the one argument ab cd, and an empty pair still
// yields an empty argument. A backslash is dropped only before a quote, which keeps Windows paths
// whole. Shell signs are plain text.
TEST(SplitParameters, BlanksSeparateAndQuotesGroup) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
    } cases[] = {
        {"", {}},
        {"  a\tb  c ", {"a", "b", "c"}},
        {"\"C:\\Program Files\\x.ini\" -v", {"C:\\Program Files\\x.ini", "-v"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"\"", {""}},
        {"say \\\"hi\\\"", {"say", "\"hi\""}},
        {"$(touch x) ; | &", {"$(touch", "x)", ";", "|", "&"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitParameters(c.text), c.args) << c.text;
}

TEST_F(LauncherTest, AProgramGetsItsArgumentsLiterallyAndItsWorkingFolder) {
    WriteRecorder(dir.File("prog"), "ran.txt");
    std::filesystem::create_directory(dir.File("work"));
    LaunchRequest request;
    request.file = dir.File("prog");
    request.parameters = "\"a b\" $(touch pwned) ;rm -rf x";
    request.folder = dir.File("work");
    LaunchResult result = Launch(request);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_GT(result.pid, 0);
    // The folder comes first, then six arguments: the quotes hold "a b" together, while the
    // command substitution and the rm arrive as mere words.
    EXPECT_EQ(WaitForFile(dir.File("ran.txt")), dir.File("work") + "\na b\n$(touch\npwned)\n;rm\n-rf\nx\n");
    // A shell would have created this file in the working folder while expanding the parameters.
    EXPECT_FALSE(std::filesystem::exists(dir.File("work/pwned")));
}

TEST_F(LauncherTest, DocumentsGoToTheOpenerAndThePrinter) {
    WriteFile(dir.File("Help File.PDF"), "%PDF");
    LaunchRequest open;
    open.verb = "open";
    open.file = dir.Path() + "\\help file.pdf";  // Windows form, other case
    ASSERT_TRUE(Launch(open).ok);
    // Without a folder in the request the opener runs in the test's own. The path it gets carries
    // the name as it is on disk, not the spelling that was asked for.
    EXPECT_EQ(WaitForFile(dir.File("opened.txt")), std::filesystem::current_path().string() + "\n" +
                                                       dir.File("Help File.PDF") + "\n");

    LaunchRequest print;
    print.verb = "print";
    print.file = dir.File("Help File.PDF");
    print.folder = dir.Path();
    ASSERT_TRUE(Launch(print).ok);
    EXPECT_EQ(WaitForFile(dir.File("printed.txt")), dir.Path() + "\n" + dir.File("Help File.PDF") + "\n");
}

TEST_F(LauncherTest, FailuresGiveTheSystemsMessage) {
    LaunchRequest missing;
    missing.file = dir.File("nothing.pdf");
    LaunchResult result = Launch(missing);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, ENOENT);
    EXPECT_EQ(result.message, SystemErrorText(ENOENT));

    WriteFile(dir.File("doc.txt"), "x");
    // The document exists here, so the ENOENT can only come from the opener that cannot be
    // started.
    SetDocumentOpener(dir.File("no-such-opener"));
    LaunchRequest open;
    open.file = dir.File("doc.txt");
    result = Launch(open);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, SystemErrorText(ENOENT));

    LaunchRequest badFolder;
    badFolder.file = dir.File("doc.txt");
    badFolder.folder = dir.File("no-folder");
    EXPECT_FALSE(Launch(badFolder).ok);

    // A folder is no document: refused with the system's message, never handed on.
    LaunchRequest folder;
    folder.file = dir.Path();
    result = Launch(folder);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, SystemErrorText(EISDIR));

    LaunchRequest badVerb;
    // A verb other than those for opening and printing is refused, even though the file itself is
    // there.
    badVerb.verb = "explore";
    badVerb.file = dir.File("doc.txt");
    EXPECT_FALSE(Launch(badVerb).ok);
}

TEST_F(LauncherTest, EndedProgramsAreReaped) {
    WriteFile(dir.File("quick"), "#!/bin/sh\nexit 0\n");
    chmod(dir.File("quick").c_str(), 0755);
    LaunchRequest request;
    request.file = dir.File("quick");
    LaunchResult result = Launch(request);
    ASSERT_TRUE(result.ok) << result.message;
    // A zombie would still answer kill(pid, 0).
    bool gone = false;
    for (int i = 0; i < 6000 && !gone; ++i) {  // within a minute
        // Signal 0 sends nothing and only asks whether the process exists. The errno check matters
        // because kill also fails with EPERM for a process that is still there.
        gone = kill(result.pid, 0) != 0 && errno == ESRCH;
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone);
}

}  // namespace

TEST_F(LauncherTest, PathsBeginningWithADashReachTheProgramsAsPaths) {
    // "-x.pdf" and "-d/y.pdf", relative to the working folder: never an option.
    std::filesystem::create_directories(dir.File("-d"));
    WriteFile(dir.File("-x.pdf"), "%PDF");
    WriteFile(dir.File("-d/y.pdf"), "%PDF");
    struct Case {
        const char* file;
        const char* verb;
        const char* record;
    } cases[] = {{"-x.pdf", "open", "opened.txt"}, {"-d/y.pdf", "open", "opened.txt"}, {"-x.pdf", "print", "printed.txt"}};
    for (const Case& c : cases) {
        // The first two cases record into the same file. Without the removal WaitForFile would
        // return at once with the earlier case's argument.
        std::filesystem::remove(dir.File(c.record));
        LaunchRequest request;
        request.verb = c.verb;
        request.file = c.file;
        request.folder = dir.Path();
        ASSERT_TRUE(Launch(request).ok) << c.file;
        // The program's working folder, then its one argument: a path to the file.
        const std::string recorded = WaitForFile(dir.File(c.record));
        const std::size_t cut = recorded.find('\n');
        ASSERT_NE(cut, std::string::npos);
        // Takes what follows the first newline without the last one. For "/t\n./-x.pdf\n" the size
        // is 12 and the cut 2, so 8 characters from position 3 give ./-x.pdf.
        const std::string argument = recorded.substr(cut + 1, recorded.size() - cut - 2);
        EXPECT_NE(argument[0], '-') << argument;
        // A relative argument is resolved against the folder the program reported, as the program
        // itself would do.
        const std::filesystem::path seen = argument[0] == '/' ? argument : recorded.substr(0, cut) + "/" + argument;
        // Compares the files themselves and not their spelling, so both ./-x.pdf and an absolute
        // path pass.
        EXPECT_TRUE(std::filesystem::equivalent(seen, dir.File(c.file))) << argument;
    }
}

// A file relative to this process's folder reaches a print command that runs
// elsewhere as an absolute path; the command's exit is kept when asked, once.
TEST_F(LauncherTest, PrintsGetAbsolutePathsAndTheirExitIsKept) {
    const std::filesystem::path here = std::filesystem::current_path();
    // The current folder belongs to the whole process. It is put back right after Launch and
    // before the first fatal check, so a failure cannot leave later tests in a folder that is
    // about to be deleted.
    std::filesystem::current_path(dir.Path());
    WriteFile(dir.File("report.txt"), "x");
    std::filesystem::create_directories(dir.File("elsewhere"));
    // Renamed into place when complete, as the recorders do: the test reads it once it is there.
    WriteFile(dir.File("failing"),
              "#!/bin/sh\nd=$(dirname \"$0\")\necho \"$1\" > \"$d/failing.tmp\"\nmv \"$d/failing.tmp\" \"$d/failing.txt\"\nexit 3\n");
    chmod(dir.File("failing").c_str(), 0755);
    SetPrintCommand(dir.File("failing"));
    LaunchRequest request;
    request.verb = "print";
    request.file = "report.txt";
    request.folder = dir.File("elsewhere");
    // Asks for the exit code to be kept after the program has ended, so that TakeExitStatus can
    // collect it by pid.
    request.keepExitStatus = true;
    const LaunchResult result = Launch(request);
    std::filesystem::current_path(here);
    ASSERT_TRUE(result.ok) << result.message;
    // The script ran in "elsewhere", where no report.txt exists, so the name must have been made
    // absolute from the folder that was current at launch.
    EXPECT_EQ(WaitForFile(dir.File("failing.txt")), dir.File("report.txt") + "\n");
    int status = -1;
    bool ended = false;
    for (int i = 0; i < 6000 && !ended; ++i) {  // within a minute
        // False here means that the program has not been seen to end yet, so the loop asks again.
        ended = TakeExitStatus(result.pid, &status);
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(ended);
    // This is the plain exit code, not the raw wait status, which would be 3 * 256 = 768.
    EXPECT_EQ(status, 3);
    EXPECT_FALSE(TakeExitStatus(result.pid, &status)) << "taken once";
    // A missing print command fails at once.
    SetPrintCommand(dir.File("no-such-printer"));
    // The current folder has been restored by now, so the document needs its full path. That
    // leaves the missing command as the reason for the failure.
    request.file = dir.File("report.txt");
    EXPECT_FALSE(Launch(request).ok);
}
