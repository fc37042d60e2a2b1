// Named shared blocks in one process: names, what counts as a live block,
// fresh zeroed creation, the size check and the files left in /dev/shm.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <vector>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SharedBlock.h"
#include "TestSupport.h"

namespace {

class SharedBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ns_ = testsupport::UniqueName("blk") + "_";
        setenv("VELTRANE_SHM_NAMESPACE", ns_.c_str(), 1);
    }
    void TearDown() override {
        SharedBlock::Remove("Block");
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }
    // A file of that name as a crashed program leaves it: no holder, old bytes.
    static void LeaveStaleFile(const char* name, off_t size, unsigned char fill) {
        int fd = shm_open(SharedBlock::PosixName(name).c_str(), O_RDWR | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, size), 0);
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ASSERT_NE(p, MAP_FAILED);
        std::memset(p, fill, size);
        munmap(p, size);
        close(fd);
    }
    static off_t FileSize(const char* name) {
        struct stat st;
        if (stat(("/dev/shm" + SharedBlock::PosixName(name)).c_str(), &st) != 0) return -1;
        return st.st_size;
    }
    std::string ns_;
};

TEST_F(SharedBlockTest, PosixNameIsSlashNamespaceAndName) {
    EXPECT_EQ(SharedBlock::PosixName("GenericSimSharedMemory"), "/" + ns_ + "GenericSimSharedMemory");
    unsetenv("VELTRANE_SHM_NAMESPACE");
    EXPECT_EQ(SharedBlock::PosixName("GenericSimSharedMemory"), "/GenericSimSharedMemory");
}

TEST_F(SharedBlockTest, OpenFindsNoBlockThatNobodyHolds) {
    SharedBlock block;
    EXPECT_FALSE(block.Open("Block", 4096));
    EXPECT_EQ(block.Error(), ENOENT);
    EXPECT_EQ(block.FailedStep(), SharedBlock::Step::Open);

    // A failed open leaves no lock file behind.
    EXPECT_EQ(FileSize("Block.lock"), -1);

    LeaveStaleFile("Block", 4096, 0xA5);
    EXPECT_FALSE(block.Open("Block", 4096));
    EXPECT_EQ(block.Error(), ENOENT);
    EXPECT_EQ(block.View(), nullptr);
    // A file that a crash left is no block: it goes too.
    EXPECT_EQ(FileSize("Block"), -1);
    EXPECT_EQ(FileSize("Block.lock"), -1);
}

TEST_F(SharedBlockTest, CreateOverStaleFileGivesFreshZeroedBlock) {
    LeaveStaleFile("Block", 100000, 0xA5);  // larger and dirty
    SharedBlock block;
    ASSERT_TRUE(block.Create("Block", 8192));
    EXPECT_TRUE(block.Created());
    EXPECT_EQ(FileSize("Block"), 8192);
    const unsigned char* p = static_cast<const unsigned char*>(block.View());
    int dirty = 0;
    for (int i = 0; i < 8192; ++i) dirty += p[i] != 0;
    EXPECT_EQ(dirty, 0);
}

TEST_F(SharedBlockTest, LiveBlockIsSharedNotRecreated) {
    SharedBlock first;
    ASSERT_TRUE(first.Create("Block", 4096));
    static_cast<char*>(first.View())[10] = 42;

    SharedBlock opened, createdAgain;
    ASSERT_TRUE(opened.Open("Block", 4096));
    ASSERT_TRUE(createdAgain.Create("Block", 4096));
    EXPECT_FALSE(createdAgain.Created());
    EXPECT_EQ(static_cast<char*>(opened.View())[10], 42);
    EXPECT_EQ(static_cast<char*>(createdAgain.View())[10], 42);
    static_cast<char*>(opened.View())[11] = 7;
    EXPECT_EQ(static_cast<char*>(first.View())[11], 7);
}

TEST_F(SharedBlockTest, CreatingProcessKeepsBlockAfterItsObjectCloses) {
    {
        SharedBlock creator;
        ASSERT_TRUE(creator.Create("Block", 4096));
        static_cast<char*>(creator.View())[0] = 'x';
    }
    SharedBlock later;
    ASSERT_TRUE(later.Open("Block", 4096));
    EXPECT_EQ(static_cast<char*>(later.View())[0], 'x');
}

TEST_F(SharedBlockTest, LiveBlockSmallerThanAskedIsRefused) {
    SharedBlock small;
    ASSERT_TRUE(small.Create("Block", 4096));
    static_cast<char*>(small.View())[100] = 9;

    SharedBlock big;
    EXPECT_FALSE(big.Open("Block", 8192));
    EXPECT_EQ(big.Error(), EINVAL);
    EXPECT_FALSE(big.Create("Block", 8192));
    EXPECT_EQ(big.Error(), EINVAL);
    EXPECT_EQ(big.View(), nullptr);
    EXPECT_EQ(FileSize("Block"), 4096);
    EXPECT_EQ(static_cast<char*>(small.View())[100], 9);

    // A larger live block is fine: the view covers what was asked.
    SharedBlock part;
    ASSERT_TRUE(part.Open("Block", 1024));
    EXPECT_EQ(part.Size(), 1024u);
}

// A test process that was killed leaves its blocks; the next test process
// removes them when it first names a namespace, keeping every block that is
// still held and every block of a process that still runs.
TEST_F(SharedBlockTest, BlocksOfKilledTestsGoAtTheNextTestsStart) {
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const std::string dead = "blk_" + std::to_string(ended) + "_Killed_";
    const std::string live = "blk_" + std::to_string(getpid()) + "_Running_";
    struct Case {
        std::string ns;
        bool hold, stays;
    } cases[] = {{dead, false, false}, {dead + "Held", true, true}, {live, false, true}};
    std::vector<std::unique_ptr<SharedBlock>> holds;
    for (const Case& c : cases) {
        setenv("VELTRANE_SHM_NAMESPACE", c.ns.c_str(), 1);
        if (c.hold) {
            holds.push_back(std::make_unique<SharedBlock>());
            ASSERT_TRUE(holds.back()->Create("Block", 4096));
        } else {
            LeaveStaleFile("Block", 4096, 0x11);
            const int lock = shm_open(SharedBlock::PosixName("Block.lock").c_str(), O_RDWR | O_CREAT, 0600);
            ASSERT_GE(lock, 0);
            close(lock);
        }
    }
    // Left in this test's own namespace by an earlier process of the same id.
    setenv("VELTRANE_SHM_NAMESPACE", ns_.c_str(), 1);
    LeaveStaleFile("Block", 4096, 0x22);

    // A fresh test process: its first name sweeps.
    const pid_t next = fork();
    if (next == 0) {
        testsupport::UniqueName("blk");
        _exit(0);
    }
    int status = -1;
    ASSERT_EQ(waitpid(next, &status, 0), next);
    ASSERT_TRUE(WIFEXITED(status));
    // (The child's own namespace is not this one: only the killed and the own-id ones go.)
    for (const Case& c : cases) {
        setenv("VELTRANE_SHM_NAMESPACE", c.ns.c_str(), 1);
        EXPECT_EQ(FileSize("Block") >= 0, c.stays) << c.ns;
        if (!c.hold) {
            EXPECT_EQ(FileSize("Block.lock") >= 0, c.stays) << c.ns;
        }
        if (c.stays && !c.hold) {
            SharedBlock::Remove("Block");
        }
    }
    holds.clear();
    setenv("VELTRANE_SHM_NAMESPACE", (dead + "Held").c_str(), 1);
    SharedBlock::Remove("Block");
    setenv("VELTRANE_SHM_NAMESPACE", ns_.c_str(), 1);
    EXPECT_EQ(FileSize("Block"), 4096) << "removed only by this process's next name";
    testsupport::UniqueName("blk");
    EXPECT_EQ(FileSize("Block"), -1);
}

}  // namespace
