/*
 * Runs the settings file class on real files in a temporary directory and compares the bytes on
 * disk with the expected text. A file opened with kWrite collects its lines apart from the target,
 * which changes only when the writer is closed, so the tests let the writer go out of scope or
 * call CloseFile before they read the result. Tests that kill a writer or limit its file size do
 * so in a forked child, to keep the test process itself unharmed. The last test also covers the
 * other file readers.
 */
#include "SettingsFileClass.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <string>

#include "CommaLocale.h"
#include "Ini_File_Reader.h"
#include "InputFileClass.h"
#include "TestSupport.h"

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

TEST(SettingsFileWriters, WriteTheLinesOfTheFormat) {
    TempDir dir;
    const std::string path = dir.File("s.ini");
    {
        SettingsFileClass file(path, SettingsFileClass::kWrite);
        ASSERT_TRUE(file.IsOpen());
        EXPECT_TRUE(file.WriteLine("[AIRCAFT]"));
        EXPECT_TRUE(file.WriteInt("N", 7));
        // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
        // its negation would have a wider type.
        EXPECT_TRUE(file.WriteInt("M", -2147483647 - 1));
        EXPECT_TRUE(file.WriteDouble("X", 0.5));
        EXPECT_TRUE(file.WriteBool("B", true));
        EXPECT_TRUE(file.WriteBool("C", false));
        EXPECT_TRUE(file.WriteFormattedLine("ALT     = %f", 1500.25));
        // WriteToSettingsFile adds no line end, so the next call continues the same line and the
        // two give "raw tail".
        EXPECT_TRUE(file.WriteToSettingsFile("raw"));
        EXPECT_TRUE(file.WriteCStringLine(std::string(" tail")));
    }
    EXPECT_EQ(ReadFile(path),
              "[AIRCAFT]\nN = 7\nM = -2147483648\nX = 0.500000\nB = TRUE\nC = FALSE\n"
              "ALT     = 1500.250000\nraw tail\n");
}

TEST(SettingsFileWriters, NumbersUseADecimalPointInAnyLocale) {
    CommaLocale comma;
    // Without such a locale the numbers would come out with a point anyway and the test would
    // prove nothing.
    if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma installed";
    TempDir dir;
    {
        SettingsFileClass file(dir.File("s.ini"), SettingsFileClass::kWrite);
        file.WriteDouble("X", 0.5);
        file.WriteFormattedLine("Y = %.2f", 2.25);
    }
    EXPECT_EQ(ReadFile(dir.File("s.ini")), "X = 0.500000\nY = 2.25\n");
}

TEST(SettingsFileWriters, AnOverlongFormattedLineIsCutAndKeepsItsLineEnd) {
    TempDir dir;
    const std::string key(2000, 'K');
    {
        SettingsFileClass file(dir.File("s.ini"), SettingsFileClass::kWrite);
        file.WriteFormattedLine("%s", key.c_str());
        // The cut falls inside the key, so " = 1" is lost altogether. WriteInt keeps 1022
        // characters and the line end, one fewer than the formatted line above. The line end has
        // to survive, or END would be joined to the cut line.
        file.WriteInt(key.c_str(), 1);
        file.WriteLine("END");
    }
    std::string text = ReadFile(dir.File("s.ini"));
    EXPECT_EQ(text, std::string(1023, 'K') + "\n" + std::string(1022, 'K') + "\nEND\n");
}

TEST(SettingsFileWriting, TheFileOnDiskIsWholeOrOld) {
    TempDir dir;
    const std::string path = dir.File("Options.ini");
    WriteFile(path, "[OPTIONS]\nIterationRate = 30\n");
    {
        SettingsFileClass file(path, SettingsFileClass::kWrite);
        file.WriteLine("[OPTIONS]");
        // Even flushed lines must not show in the target while the writer is open; a reader still
        // gets the old settings.
        file.Flush();
        EXPECT_EQ(ReadFile(path), "[OPTIONS]\nIterationRate = 30\n");
        file.WriteInt("IterationRate", 60);
        EXPECT_TRUE(file.CloseFile());
    }
    EXPECT_EQ(ReadFile(path), "[OPTIONS]\nIterationRate = 60\n");

    // A writer that dies half-way leaves the old file.
    pid_t child = fork();
    if (child == 0) {
        auto* file = new SettingsFileClass(path, SettingsFileClass::kWrite);
        file->WriteLine("[OPTIONS]");
        file->Flush();
        // Leaving with _exit also keeps the child from going on with the remaining tests as a
        // second copy of the test program.
        _exit(0);  // no destructor, no close
    }
    int status;
    waitpid(child, &status, 0);
    EXPECT_EQ(ReadFile(path), "[OPTIONS]\nIterationRate = 60\n");
}

// A write the system refuses (here a file-size limit, as a full disk) names
// the system's reason, and the file on disk stays the old one.
TEST(SettingsFileWriting, AFailedWriteNamesItsCause) {
    TempDir dir;
    const std::string path = dir.File("Options.ini");
    WriteFile(path, "[OPTIONS]\nIterationRate = 30\n");
    // In a child: the limit holds for the whole process.
    pid_t child = fork();
    if (child == 0) {
        // By default SIGXFSZ ends the process. When it is ignored, the write fails with an error
        // the class can report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{8192, 8192};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        SettingsFileClass file(path, SettingsFileClass::kWrite);
        bool written = true;
        for (int i = 0; i < 2000 && written; ++i) written = file.WriteLine("Key = a value long enough to fill the file");
        // The text is copied before CloseFile runs, so nothing the closing does can change what is
        // checked.
        const std::string error = file.GetErrorText();
        const bool closed = file.CloseFile();
        // A failed expectation in the child would not reach the parent's results, so the outcome
        // travels as exit code: 0 for good, 1 for a failed check, 2 when the limit could not be
        // set.
        _exit(!written && !closed && error.find("EOF Error On writing: File too large") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(path), "[OPTIONS]\nIterationRate = 30\n");
}

TEST(SettingsFileModes, ReadWriteAndAppendWorkOnTheExistingContent) {
    TempDir dir;
    const std::string path = dir.File("a.txt");
    WriteFile(path, "one\n");
    {
        SettingsFileClass file(path, SettingsFileClass::kAppend);
        ASSERT_TRUE(file.IsFileOpen());
        file.WriteLine("two");
    }
    EXPECT_EQ(ReadFile(path), "one\ntwo\n");
    {
        SettingsFileClass file(path, SettingsFileClass::kReadWrite);
        ASSERT_TRUE(file.IsOpen());
        char line[64];
        ASSERT_TRUE(file.ReadFromSettingsFile(line, 64));
        EXPECT_STREQ(line, "one\n");
        // Back at the top, the three letters lie over "one" and leave its line end and the second
        // line in place; this mode does not shorten the file.
        file.GoToTop();
        file.WriteToSettingsFile("ONE");
    }
    EXPECT_EQ(ReadFile(path), "ONE\ntwo\n");

    SettingsFileClass other(path, 5);
    EXPECT_FALSE(other.IsOpen());
    SettingsFileClass unnamed("", SettingsFileClass::kRead);
    EXPECT_FALSE(unnamed.IsOpen());
}

TEST(SettingsFileErrors, TextsNameThePlaceTheSystemMessageAndTheFile) {
    TempDir dir;
    const std::string missing = dir.File("missing.ini");
    struct Case {
        int mode;
        std::string name;
        std::string text;
    } cases[] = {
        {SettingsFileClass::kRead, missing,
         "SettingsFileClass::OpenFileForReading\nNo such file or directory\n" + missing},
        {SettingsFileClass::kReadWrite, missing,
         "SettingsFileClass::OpenFileForReadWrite\nNo such file or directory\n" + missing},
        {SettingsFileClass::kWrite, dir.File("no/x.ini"),
         "SettingsFileClass::OpenFileForWriting\nNo such file or directory\n" + dir.File("no/x.ini")},
        {SettingsFileClass::kAppend, dir.File("no/x.ini"),
         "SettingsFileClass::OpenFileForAppending\nNo such file or directory\n" + dir.File("no/x.ini")},
        {SettingsFileClass::kRead, dir.Path(), "SettingsFileClass::OpenFileForReading\nIs a directory\n" + dir.Path()},
    };
    // The cases also fix when an error shows: a missing folder is reported on opening, not at the
    // close, and kReadWrite does not create a missing file. A directory needs its own case because
    // Linux lets one be opened for reading and refuses only the read itself.
    for (const Case& c : cases) {
        SettingsFileClass file(c.name, c.mode);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(file.GetErrorText(), c.text);
    }

    SettingsFileClass closed;
    char line[16] = "x";
    EXPECT_FALSE(closed.ReadFromSettingsFile(line, 16));
    EXPECT_STREQ(line, "");
    EXPECT_STREQ(closed.GetErrorText(), "SettingsFileClass::ReadFromSettingsFile\nFile is not opened");
    // The error names WriteToSettingsFile although WriteLine was called, because the place given
    // is the function that does the writing.
    EXPECT_FALSE(closed.WriteLine("x"));
    EXPECT_STREQ(closed.GetErrorText(), "SettingsFileClass::WriteToSettingsFile\nFile is not opened");
}

TEST(SettingsFileReading, LinesEndsAndTheEndOfTheFile) {
    TempDir dir;
    const std::string path = dir.File("crlf.ini");
    // The carriage returns must vanish while the line feeds stay, and the last line, which has no
    // end, comes back without one added.
    WriteFile(path, "[MAIN]\r\nA = 1\r\nlast");
    SettingsFileClass file(path, SettingsFileClass::kRead);
    std::string line;
    ASSERT_TRUE(file.ReadFromSettingsFile(line));
    EXPECT_EQ(line, "[MAIN]\n");
    char buffer[1024];
    ASSERT_TRUE(file.ReadFromSettingsFile(buffer));
    EXPECT_STREQ(buffer, "A = 1\n");
    ASSERT_TRUE(file.ReadFromSettingsFile(buffer, 1024, SettingsFileClass::kLongLine));
    EXPECT_STREQ(buffer, "last");
    EXPECT_FALSE(file.ReadFromSettingsFile(buffer));
    EXPECT_STREQ(buffer, "");
    EXPECT_STREQ(file.GetErrorText(), "SettingsFileClass::ReadFromSettingsFile\nNULL read from file");
    // Going to the top must also lift the end-of-file state, or the next read would fail like the
    // last one.
    EXPECT_TRUE(file.GoToTop());
    ASSERT_TRUE(file.ReadFromSettingsFile(buffer, 4));
    EXPECT_STREQ(buffer, "[MA");
}

TEST(SettingsFileReading, LongLinesAreCutByTheLongFormAndSplitByTheDirectForm) {
    TempDir dir;
    const std::string path = dir.File("long.ini");
    // The bracketed tails lie beyond the 5119 characters the long form keeps. If the rest of such
    // a line were left in the file, the next read would return it in place of NEXT or LAST. The
    // NUL is added as a string of its own because a C string would end there.
    WriteFile(path, std::string(2000, 'a') + "\n" + std::string(6000, 'b') + "[X]=1\nNEXT\n" + "c" + std::string(1, '\0') +
                        std::string(6000, 'c') + "[Y]=2\nLAST\n");
    SettingsFileClass file(path, SettingsFileClass::kRead);
    char buffer[1024];
    ASSERT_TRUE(file.ReadFromSettingsFile(buffer, 1024));
    EXPECT_EQ(std::string(buffer), std::string(1023, 'a'));
    ASSERT_TRUE(file.ReadFromSettingsFile(buffer, 1024));
    EXPECT_EQ(std::string(buffer), std::string(977, 'a') + "\n");
    // The long form keeps 5119 characters, cut to the caller's places, and
    // drops the rest of the line rather than reading it as a line.
    ASSERT_TRUE(file.ReadFromSettingsFile(buffer, 1024, SettingsFileClass::kLongLine));
    EXPECT_EQ(std::string(buffer), std::string(1023, 'b'));
    ASSERT_TRUE(file.ReadFromSettingsFile(buffer, 1024, SettingsFileClass::kLongLine));
    EXPECT_STREQ(buffer, "NEXT\n");
    // A NUL byte ends what a line gives, not the line.
    ASSERT_TRUE(file.ReadFromSettingsFile(buffer, 1024, SettingsFileClass::kLongLine));
    EXPECT_STREQ(buffer, "c");
    ASSERT_TRUE(file.ReadFromSettingsFile(buffer, 1024, SettingsFileClass::kLongLine));
    EXPECT_STREQ(buffer, "LAST\n");
}

TEST(SettingsFileNames, WindowsFormsAndOtherCaseFindTheFile) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("Logs"));
    WriteFile(dir.File("Logs/Options.ini"), "[A]\n");
    // The file is found although separators and case differ from the name on disk, and GetFileName
    // still returns the name as the caller gave it.
    SettingsFileClass file(dir.Path() + "\\logs\\OPTIONS.INI", SettingsFileClass::kRead);
    ASSERT_TRUE(file.IsOpen()) << file.GetErrorText();
    EXPECT_EQ(std::string(file.GetFileName()), dir.Path() + "\\logs\\OPTIONS.INI");
    {
        // Saving under another spelling must replace the existing file; on a file system that
        // tells case apart, a second file could otherwise appear beside it.
        SettingsFileClass writer(dir.Path() + "\\LOGS\\options.ini", SettingsFileClass::kWrite);
        writer.WriteLine("[B]");
    }
    EXPECT_EQ(ReadFile(dir.File("Logs/Options.ini")), "[B]\n");
}

}  // namespace

TEST(SettingsFileWriting, SavesKilledAtRandomMomentsLeaveOneWholeSaveAndAtMostOneTemporary) {
    TempDir dir;
    const std::string path = dir.File("Big.ini");
    constexpr int kLines = 40000;  // about 1.3 MB a save
    std::srand(12345);
    int lastWhole = -1;
    for (int kill_ = 0; kill_ < 40; ++kill_) {
        pid_t child = fork();
        if (child == 0) {
            // The loop has no end: the child saves again and again until it is killed, and never
            // reaches the parent's code below.
            for (int save = 0;; ++save) {
                SettingsFileClass file(path, SettingsFileClass::kWrite);
                // Each child counts its saves from 0 again, so the process number is needed to
                // tell its lines from those of an earlier child. Save and process number together
                // mark every line, which makes a mixture of two saves visible.
                for (int i = 0; i < kLines; ++i) file.WriteFormattedLine("save %d pid %d line %05d ................", save, getpid(), i);
                file.CloseFile();
            }
        }
        // The first writer is given time for a whole save (however busy the
        // machine), so that there is one to keep; later kills fall anywhere.
        if (kill_ == 0) {
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < limit)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_TRUE(std::filesystem::exists(path)) << "no save completed in two minutes";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + std::rand() % 60000));
        kill(child, SIGKILL);
        // The child must be gone before the directory is examined, or it could still be changing
        // the files.
        waitpid(child, nullptr, 0);

        // A kill may leave one unfinished temporary behind. A later save has to clear away those
        // of dead writers, or they would pile up over the 40 rounds.
        int temporaries = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            if (entry.path().filename().string().rfind(".Big.ini.", 0) == 0) ++temporaries;
        EXPECT_LE(temporaries, 1) << "after kill " << kill_;
        if (!std::filesystem::exists(path)) continue;
        // The target is exactly one save: every line of it, all of the same save.
        const std::string text = ReadFile(path);
        std::size_t lines = 0;
        std::string first;
        bool same = true;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            ASSERT_NE(end, std::string::npos) << "cut save after kill " << kill_;
            const std::string head = text.substr(at, text.find(" line ", at) - at);
            if (lines == 0) first = head;
            same = same && head == first;
            ++lines;
            at = end + 1;
        }
        EXPECT_EQ(lines, static_cast<std::size_t>(kLines)) << "after kill " << kill_;
        EXPECT_TRUE(same) << "after kill " << kill_;
        lastWhole = kill_;
    }
    EXPECT_GE(lastWhole, 0);  // some saves completed
}

TEST(OutsideFileReaders, FifosAndDevicesAreRefusedAtOnceNamingTheFile) {
    TempDir dir;
    const std::string fifo = dir.File("pipe.ini");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A reader that wrongly opens the file returns an empty text, in which neither the path nor
    // the message can be found, so that fails the test as well.
    struct Case {
        const char* reader;
        std::function<std::string(const std::string&)> open;  // the error text, empty when it opened
    } cases[] = {
        {"settings", [](const std::string& p) {
             SettingsFileClass file(p, SettingsFileClass::kRead);
             return file.IsFileOpen() ? std::string() : std::string(file.GetErrorText());
         }},
        {"settings save", [](const std::string& p) {
             SettingsFileClass file(p, SettingsFileClass::kAppend);
             return file.IsFileOpen() ? std::string() : std::string(file.GetErrorText());
         }},
        {"input file", [](const std::string& p) {
             InputFileClass file(p);
             return file.IsOpen() ? std::string() : std::string(file.GetErrorText());
         }},
        {"ini reader", [](const std::string& p) {
             Ini_File_Reader reader;
             return reader.OpenFile(p) ? std::string() : std::string(reader.GetErrorText());
         }},
    };
    // The two paths fail in different ways if they are not refused: opening a FIFO waits until
    // someone opens its other end, while /dev/zero opens at once and then gives bytes for ever
    // without a line end.
    for (const std::string& path : {fifo, std::string("/dev/zero")})
        for (const Case& c : cases) {
            const auto start = std::chrono::steady_clock::now();
            const std::string error = c.open(path);
            EXPECT_LT(std::chrono::steady_clock::now() - start, testsupport::Stretched(std::chrono::seconds(1))) << c.reader;
            EXPECT_NE(error.find(path), std::string::npos) << c.reader << ": " << error;
            EXPECT_NE(error.find("Not a regular file"), std::string::npos) << c.reader << ": " << error;
        }
}
