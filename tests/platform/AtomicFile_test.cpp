/*
 * Checks that new content is gathered in a temporary file and takes the target's place only at
 * Commit. Begin chooses the starting content, the test writes through Stream(), and the attempt
 * ends by Commit, by destruction or by a kill. The outcome is read from the target, and several
 * tests also count the files in the folder, where a forgotten temporary would show. Refusals come
 * back as false from Begin, with the reason in Error().
 */
#include "AtomicFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "ProcessInfo.h"
#include "RegularFile.h"
#include "TestSupport.h"

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

int FilesIn(const std::string& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// Durable or made again at will (no fsync): replaced whole at Commit only.
TEST(AtomicFile, TheFileChangesOnlyAtCommit) {
    for (bool durable : {true, false}) {
        TempDir dir;
        const std::string path = dir.File("Options.ini");
        WriteFile(path, "old\n");

        AtomicFile file;
        file.SetDurable(durable);
        ASSERT_TRUE(file.Begin(path, AtomicFile::Start::Empty, "w"));
        std::fputs("new content\n", file.Stream());
        // Without the flush the text could still sit in the stream's buffer, and the unchanged
        // target would prove nothing.
        std::fflush(file.Stream());
        EXPECT_EQ(ReadFile(path), "old\n");
        // The temporary has to share the target's folder, because a rename replaces a file in one
        // step only within one file system.
        EXPECT_EQ(std::filesystem::path(file.TempPath()).parent_path(), std::filesystem::path(dir.Path()));

        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(ReadFile(path), "new content\n") << durable;
        EXPECT_EQ(FilesIn(dir.Path()), 1);
    }
}

TEST(AtomicFile, DiscardLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    WriteFile(path, "old\n");
    {
        AtomicFile file;
        ASSERT_TRUE(file.Begin(path, AtomicFile::Start::Empty, "w"));
        std::fputs("half", file.Stream());
    }  // destroyed without Commit
    EXPECT_EQ(ReadFile(path), "old\n");
    EXPECT_EQ(FilesIn(dir.Path()), 1);
}

TEST(AtomicFile, AProcessKilledWhileWritingLeavesTheOldFile) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    WriteFile(path, "A = 1\n");
    pid_t child = fork();
    if (child == 0) {
        AtomicFile file;
        // The child leaves through _exit, so it never runs the parent's test code or exit
        // handlers. A failed Begin ends it with code 2, which the WIFSIGNALED check then reports.
        if (!file.Begin(path, AtomicFile::Start::Empty, "w")) _exit(2);
        std::fputs("A = ", file.Stream());
        std::fflush(file.Stream());
        // SIGKILL cannot be caught, so neither Commit nor the destructor gets to run.
        kill(getpid(), SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadFile(path), "A = 1\n");
}

TEST(AtomicFile, CopyStartsFromTheOldContent) {
    TempDir dir;
    const std::string path = dir.File("log.txt");
    WriteFile(path, "first\n");
    AtomicFile file;
    ASSERT_TRUE(file.Begin(path, AtomicFile::Start::CopyExisting, "a"));
    std::fputs("second\n", file.Stream());
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadFile(path), "first\nsecond\n");

    AtomicFile missing;
    // CopyExisting accepts a target that does not exist yet and starts empty, whereas CopyRequired
    // fails with ENOENT.
    ASSERT_TRUE(missing.Begin(dir.File("new.txt"), AtomicFile::Start::CopyExisting, "a"));
    ASSERT_TRUE(missing.Commit());
    EXPECT_TRUE(std::filesystem::exists(dir.File("new.txt")));
}

TEST(AtomicFile, FailuresGiveTheSystemError) {
    TempDir dir;
    AtomicFile file;
    EXPECT_FALSE(file.Begin(dir.File("missing.ini"), AtomicFile::Start::CopyRequired, "r+"));
    EXPECT_EQ(file.Error(), ENOENT);
    EXPECT_FALSE(file.Begin(dir.File("no/such/folder.ini"), AtomicFile::Start::Empty, "w"));
    EXPECT_EQ(file.Error(), ENOENT);
    EXPECT_FALSE(file.Begin(dir.Path(), AtomicFile::Start::Empty, "w"));
    EXPECT_EQ(file.Error(), EISDIR);
    EXPECT_EQ(FilesIn(dir.Path()), 0);
}

TEST(AtomicFile, KeepsThePermissionsOfTheFileReplaced) {
    TempDir dir;
    const std::string path = dir.File("a.ini");
    WriteFile(path, "x");
    chmod(path.c_str(), 0640);
    AtomicFile file;
    ASSERT_TRUE(file.Begin(path, AtomicFile::Start::Empty, "w"));
    ASSERT_TRUE(file.Commit());
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions, which must be those of the
    // replaced file and not the temporary's own.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace

TEST(AtomicFile, TargetsThatAreNotRegularFilesAreRefusedAtOnce) {
    TempDir dir;
    const std::string fifo = dir.File("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe without a writer would normally block, and /dev/zero never reaches its end,
    // so an attempt to copy from either would hang the test.
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        AtomicFile file;
        EXPECT_FALSE(file.Begin(path, AtomicFile::Start::CopyExisting, "a")) << path;
        EXPECT_EQ(file.Error(), platform::kNotRegularFile) << path;
    }
    EXPECT_FALSE(platform::OpenRegularFile(fifo, "r"));
    // OpenRegularFile reports through errno, so it is read before any other system call can change
    // it.
    EXPECT_EQ(errno, platform::kNotRegularFile);
    EXPECT_EQ(platform::SystemErrorText(platform::kNotRegularFile), platform::NotRegularFileText());
}
