/*
 * Tests the log that instances of LogFileClass share. The open file, its name and the on/off
 * switch are common to the instances, while the ids behind the Once methods belong to one
 * instance. Constructing with a name opens the log if none is open, and only that opener can close
 * it, so the fixture keeps it in shell and closes it after the test. A line is written when the
 * switch is on and the log is open; otherwise the call returns false.
 */
#include "LogFileClass.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "CommaLocale.h"
#include "TestSupport.h"

using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

const std::string kBanner = "//////////////////////////// OPENING LOG FILE /////////////////////////////\n";

// Every test leaves the shared log closed and the switch off.
class LogTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Closed before the temporary directory goes, and through the opener, since another
        // instance would be refused.
        if (shell) shell->CloseLogFile();
        LogFileClass::Enable(false);
        EXPECT_FALSE(LogFileClass::IsLogOpen());
    }
    std::string Open(bool loggingOn) {
        // The switch has to be set before the construction, which opens the log and writes the
        // banner only while logging is on.
        LogFileClass::Enable(loggingOn);
        shell = std::make_unique<LogFileClass>(dir.File("Veltrane_LogFile.txt"));
        EXPECT_TRUE(LogFileClass::IsLogOpen()) << shell->GetErrorText();
        return dir.File("Veltrane_LogFile.txt");
    }
    TempDir dir;
    std::unique_ptr<LogFileClass> shell;
};

TEST_F(LogTest, OpeningWhileLoggingIsOnWritesTheFramedBanner) {
    const std::string path = Open(true);
    // The log is still open here, so its text has to reach the file without waiting for a close.
    std::string text = ReadFile(path);
    // banner, empty line, 24-character date and its newline, empty line, "\n" and its newline, banner, empty line
    std::regex framed(kBanner + "\n[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}\n\n\n\n" + kBanner +
                      "\n");
    EXPECT_TRUE(std::regex_match(text, framed)) << text;
    EXPECT_STREQ(LogFileClass::GetLogFileName(), path.c_str());
}

TEST_F(LogTest, WithLoggingOffNothingIsWritten) {
    const std::string path = Open(false);
    EXPECT_EQ(ReadFile(path), "");
    // An instance without a name writes to the log that shell opened.
    LogFileClass writer;
    EXPECT_FALSE(writer.Log("x %d", 1));
    EXPECT_FALSE(writer.WriteLine("x"));
    EXPECT_FALSE(writer.LogOnce("x"));
    EXPECT_EQ(ReadFile(path), "");
    LogFileClass::Enable(true);
    EXPECT_TRUE(writer.Log("value %d %.2f", 3, 0.5));
    EXPECT_TRUE(writer.WriteText("raw"));
    EXPECT_TRUE(writer.WriteChars("abcdef", 3));
    // WriteCString adds a newline of its own, so this gives two; WriteText and WriteChars add
    // none, which is why raw and abc run together.
    EXPECT_TRUE(writer.WriteCString(std::string("\n")));
    EXPECT_EQ(ReadFile(path), "value 3 0.50\nrawabc\n\n");
}

TEST_F(LogTest, NumbersAreWrittenInTheCLocale) {
    CommaLocale comma;
    // The machine may have no such locale, and without one the test would prove nothing.
    if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma";
    const std::string path = Open(false);
    LogFileClass::Enable(true);
    EXPECT_TRUE(shell->Log("%.2f", 0.5));
    EXPECT_EQ(ReadFile(path), "0.50\n");
}

TEST_F(LogTest, OnlyTheOpenerOpensTruncatesAndCloses) {
    const std::string path = Open(true);
    shell->WriteLine("kept");
    TempDir other;
    // A log is already open, so this name is not used and its file is never created.
    LogFileClass second(other.File("other.txt"));
    EXPECT_FALSE(second.OpenIfNeeded());
    EXPECT_FALSE(second.CloseLogFile());
    EXPECT_TRUE(LogFileClass::IsLogOpen());
    EXPECT_STREQ(LogFileClass::GetLogFileName(), path.c_str());
    second.WriteLine("through second");
    {
        LogFileClass temporary;
    }  // destroying an instance leaves the log open
    EXPECT_TRUE(LogFileClass::IsLogOpen());
    EXPECT_NE(ReadFile(path).find("kept\nthrough second\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(other.File("other.txt")));
    EXPECT_TRUE(shell->CloseLogFile());
    // The switch is still on; the closed log alone makes the write fail.
    EXPECT_FALSE(shell->WriteLine("after"));
}

TEST_F(LogTest, LinesAreCutTo1024CharactersAndTrimmedAtTheirNewline) {
    const std::string path = Open(false);
    LogFileClass::Enable(true);
    LogFileClass writer;
    const std::string big(2000, 'm');
    // The 1024 characters do not include the newline, which is added after the cut.
    EXPECT_TRUE(writer.Log("%s", big.c_str()));
    EXPECT_TRUE(writer.WriteCString(big));
    EXPECT_TRUE(writer.LogTrimmed("a\nb"));
    EXPECT_EQ(ReadFile(path), std::string(1024, 'm') + "\n" + std::string(1024, 'm') + "\na\n");
}

TEST_F(LogTest, LogOnceWritesEachDistinctLineOnce) {
    const std::string path = Open(false);
    LogFileClass::Enable(true);
    LogFileClass writer;
    EXPECT_TRUE(writer.LogOnce("ab"));
    EXPECT_TRUE(writer.LogOnce("ba"));  // same character sum, still a different line
    EXPECT_FALSE(writer.LogOnce("ab"));
    // The line is compared after formatting, so "Value 1" is what counts as written.
    EXPECT_TRUE(writer.LogOnce("Value %d", 1));
    EXPECT_FALSE(writer.LogOnce("Value %d", 1));
    EXPECT_TRUE(writer.WriteLineOnce("id 7", 7));
    // Id 7 is already used, so the different text makes no difference.
    EXPECT_FALSE(writer.WriteCStringOnce("id 7 again", 7));
    LogFileClass another;  // ids belong to the instance
    EXPECT_TRUE(another.LogOnce("ab"));
    EXPECT_EQ(ReadFile(path), "ab\nba\nValue 1\nid 7\nab\n");
    EXPECT_NE(LogFileClass::LineId("ab"), LogFileClass::LineId("ba"));
}

TEST_F(LogTest, TheFiftyFirstIdLogsTheExceededLineAndItsMessage) {
    const std::string path = Open(false);
    LogFileClass::Enable(true);
    LogFileClass writer;
    // The 50 ids fill the list and leave 50 empty lines. Id 0 is among them and must count as an
    // ordinary id, not as a free place.
    for (uint32_t id = 0; id < 50; ++id) writer.WriteLineOnce("", id);
    EXPECT_TRUE(writer.WriteLineOnce("fifty-one", 50));
    // The 51st id cannot be recorded, so its message comes again, with the exceeded line before
    // it.
    EXPECT_TRUE(writer.WriteLineOnce("fifty-one", 50));
    EXPECT_EQ(ReadFile(path), std::string(50, '\n') +
                                  "LogFileClass::HasBeenWritten->Exceeded Number of unique Errors\nfifty-one\n"
                                  "LogFileClass::HasBeenWritten->Exceeded Number of unique Errors\nfifty-one\n");
}

TEST_F(LogTest, ALogThatCannotBeCreatedLeavesTheSystemsMessage) {
    // The parent folders do not exist, so creating the file fails with the system's message for a
    // missing path.
    const std::string bad = dir.File("no/such/log.txt");
    LogFileClass log(bad);
    EXPECT_FALSE(LogFileClass::IsLogOpen());
    EXPECT_EQ(std::string(log.GetErrorText()), "LogFileClass::OpenLogFile\nNo such file or directory\n" + bad);
    LogFileClass::Enable(true);
    EXPECT_FALSE(log.Log("x"));
}

TEST_F(LogTest, TheWindowsTempFolderIsTheTemporaryFolder) {
    // The variable is needed just while the constructor opens the file; C:\Temp is then replaced
    // by this directory.
    setenv("TMPDIR", dir.Path().c_str(), 1);
    LogFileClass::Enable(true);
    shell = std::make_unique<LogFileClass>("C:\\Temp\\Veltrane_Log.txt");
    unsetenv("TMPDIR");
    ASSERT_TRUE(LogFileClass::IsLogOpen()) << shell->GetErrorText();
    EXPECT_EQ(ReadFile(dir.File("Veltrane_Log.txt")).substr(0, kBanner.size()), kBanner);
}

}  // namespace
