// The four shared blocks across real processes: open or create, version
// check, users counter, detach, and the lifetime of a block after its
// holders end.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "BlockField.h"
#include "CTrnShm.h"
#include "CVisShm.h"
#include "CockpitShm.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "TerrainBlockMap.h"
#include "TestSupport.h"
#include "VisualBlockMap.h"

// The program has to declare environ itself. The constructor hands it to posix_spawn, so a helper
// starts with the VELTRANE_SHM_NAMESPACE that SetUp put in place and works on the same blocks as
// the test.
extern char** environ;

namespace {

// The helper program as a second process, spoken to line by line.
class Child {
public:
    // On a failed pipe the object stays with pid_ at -1 and null streams: Running() is false, Send
    // does nothing and Answer gives "<no answer>".
    Child() {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        // The helper reads its commands as standard input from the first pipe and writes its
        // answers as standard output into the second.
        posix_spawn_file_actions_adddup2(&fa, in[0], 0);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        // These are the test's ends of the two pipes. A helper that kept the write end of its own
        // input could never see end of file there.
        posix_spawn_file_actions_addclose(&fa, in[1]);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        char* argv[] = {const_cast<char*>(SHM_HELPER), nullptr};
        // posix_spawn reports failure by its return value, and pid_ is not to be relied on then,
        // so it is put back to -1.
        if (posix_spawn(&pid_, SHM_HELPER, &fa, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
        // The test gives up the ends that the helper uses. With out[1] still open here, reading
        // from a dead helper would block instead of ending in "<no answer>".
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    // Ends the helper and waits for it, so whatever follows the destruction sees the blocks as the
    // ended process left them. After Kill or Finish pid_ is -1, and just the streams are closed.
    ~Child() {
        if (pid_ > 0) {
            Send("exit");
            Wait();
        }
        if (to_) fclose(to_);
        if (from_) fclose(from_);
    }
    // Sends a command and gives the answer line without its newline.
    std::string Ask(const std::string& command) {
        Send(command);
        return Answer();
    }
    void Send(const std::string& command) {
        if (!to_) return;
        std::fprintf(to_, "%s\n", command.c_str());
        // A stream on a pipe is buffered in full, so without the flush the command would stay here
        // while Ask waits for its answer.
        std::fflush(to_);
    }
    std::string Answer() {
        char line[256];
        // The substitute text matches no expected answer, so a dead or unstarted helper shows up
        // as a failed comparison in the test rather than as a hang or a crash.
        if (!from_ || !std::fgets(line, sizeof(line), from_)) return "<no answer>";
        std::string answer = line;
        if (!answer.empty() && answer.back() == '\n') answer.pop_back();
        return answer;
    }
    // Dies by SIGKILL, so no destructor or exit handler runs in it.
    void Kill() {
        Send("kill");
        // Waiting here means the process is gone before the caller looks at what it left behind.
        int status = Wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    // Tells that the helper was spawned and not yet waited for. A helper that has ended by itself
    // still counts as running until Wait is called.
    bool Running() const { return pid_ > 0; }
    // Waits for the process, told to end, and gives its exit status.
    int Finish() {
        // An ending command must have been sent before, or this blocks for as long as the helper
        // waits for input.
        const int status = Wait();
        // Death by a signal is folded into the same number, as shells do: SIGKILL, signal 9, gives
        // 137. A test that expects 0 thus fails on a crash too.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    int Wait() {
        int status = 0;
        if (pid_ > 0) waitpid(pid_, &status, 0);
        // Clearing the id makes a second call return 0 at once and keeps the destructor from
        // waiting again for an id the system may have given to another process.
        pid_ = -1;
        return status;
    }

    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

const char* kBlockNames[] = {"GenericSimSharedMemory", "TrnShmSpace", "VisualInterface", "KtCockpitShm"};

class SharedMemoryTest : public ::testing::Test {
protected:
    // The namespace must be set before a test makes its first Child, because a process receives
    // its copy of the environment when it is spawned.
    void SetUp() override {
        std::string ns = testsupport::UniqueName("shm") + "_";
        setenv("VELTRANE_SHM_NAMESPACE", ns.c_str(), 1);
    }
    void TearDown() override {
        // Removal comes before unsetenv, while the names still resolve in this test's namespace.
        // It matters for tests that kill a holder, since the files of a killed process stay.
        for (const char* name : kBlockNames) SharedBlock::Remove(name);
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }
    // Reads the counter straight from the mapped bytes at the given offset, so the result does not
    // depend on the block class under test.
    static std::uint32_t Users(const SharedBlock& raw, std::size_t offset) {
        return GetField<std::uint32_t>(raw.View(), offset);
    }
    static bool FileExists(const char* name) {
        struct stat st;
        // Linux shows shared memory objects as files in /dev/shm. The joined path has no slash of
        // its own and relies on the one at the start of PosixName.
        return stat(("/dev/shm" + SharedBlock::PosixName(name)).c_str(), &st) == 0;
    }
};

TEST_F(SharedMemoryTest, TwoProcessesCountInAndOut) {
    Child a, b;
    ASSERT_TRUE(a.Running() && b.Running());
    EXPECT_EQ(a.Ask("attach generic"), "valid 1 users 1");

    // An uncounted observer keeps the block alive to see the last count.
    SharedBlock observer;
    ASSERT_TRUE(observer.Open("GenericSimSharedMemory", GenericBlock::kSize));

    // The answer is 2 and not 3, which shows that the observer's Open left the counter alone.
    EXPECT_EQ(b.Ask("attach generic"), "valid 1 users 2");
    EXPECT_EQ(a.Ask("users"), "users 2");
    EXPECT_EQ(Users(observer, GenericBlock::kUsersCounter), 2u);

    // Data written by one process is seen by the other.
    EXPECT_EQ(a.Ask("write 50000 171"), "ok");
    EXPECT_EQ(b.Ask("read 50000"), "byte 171");

    EXPECT_EQ(b.Ask("detach"), "ok");
    EXPECT_EQ(Users(observer, GenericBlock::kUsersCounter), 1u);
    EXPECT_EQ(a.Ask("detach"), "ok");
    EXPECT_EQ(Users(observer, GenericBlock::kUsersCounter), 0u);
}

TEST_F(SharedMemoryTest, SimultaneousAttachesCreateOnceAndCountAll) {
    constexpr int kProcesses = 6;
    Child children[kProcesses];
    // All commands go out before the first answer is read, so the helpers really compete for the
    // creation. Using Ask in this loop would make them attach one after another.
    for (Child& c : children) c.Send("attach visual");
    int valid = 0;
    std::string answers;
    for (Child& c : children) {
        const std::string answer = c.Answer();
        // rfind with position 0 tests for a prefix. The number behind it depends on which helper
        // came first, so it is left open here and the total is checked at the end.
        valid += answer.rfind("valid 1 users ", 0) == 0;
        answers += answer + "; ";
    }
    EXPECT_EQ(valid, kProcesses) << answers;
    EXPECT_EQ(children[0].Ask("users"), "users 6");
}

TEST_F(SharedMemoryTest, SecondObjectInOneProcessKeepsItsViewAfterDetach) {
    // Held by pointer so that it can be destroyed while the second object in the same process
    // lives on.
    auto first = std::make_unique<KT_P_0001_02_Shm>();
    KT_P_0001_02_Shm second;
    ASSERT_TRUE(first->IsValid() && second.IsValid());
    EXPECT_EQ(second.GetUsers(), 2u);
    first.reset();
    EXPECT_EQ(second.GetUsers(), 1u);
    SetField<std::uint32_t>(second.GetView(), 60000, 7u);  // still mapped
    EXPECT_EQ(GetField<std::uint32_t>(second.GetView(), 60000), 7u);
}

TEST_F(SharedMemoryTest, KilledCreatorLeavesNoLiveBlock) {
    {
        Child creator;
        ASSERT_EQ(creator.Ask("attach generic"), "valid 1 users 1");
        ASSERT_EQ(creator.Ask("write 50000 171"), "ok");
        creator.Kill();
    }
    // The file is still in /dev/shm, with the dead process's count in it.
    ASSERT_TRUE(FileExists("GenericSimSharedMemory"));

    KT_P_0001_02_Shm block;
    ASSERT_TRUE(block.IsValid()) << block.GetErrorText();
    // A count of 1 instead of 2 shows that the dead creator's count was not carried over, and the
    // zero at byte 50000 shows that its 171 is gone as well.
    EXPECT_EQ(block.GetUsers(), 1u);
    EXPECT_EQ(GetField<std::uint8_t>(block.GetView(), 50000), 0u);
    EXPECT_STREQ(static_cast<const char*>(block.GetView()), KT_P_0001_02_Shm::VersionText());
}

TEST_F(SharedMemoryTest, CreatorProcessHoldsTheBlockUntilItEnds) {
    auto creator = std::make_unique<Child>();
    ASSERT_EQ(creator->Ask("attach visual"), "valid 1 users 1");
    ASSERT_EQ(creator->Ask("write 1000 5"), "ok");
    ASSERT_EQ(creator->Ask("detach"), "ok");  // counter 0, view unmapped

    SharedBlock raw;
    ASSERT_TRUE(raw.Open("VisualInterface", VisualBlock::kSize)) << "creator still running";
    EXPECT_EQ(GetField<std::uint8_t>(raw.View(), 1000), 5u);
    EXPECT_EQ(Users(raw, VisualBlock::kUsersCounter), 0u);
    // The observer lets go first, so that from here on the creator process is the one thing that
    // can keep the block alive.
    raw.Close();

    // The destructor of Child sends "exit" and waits, so the Open below cannot run before the
    // process has ended.
    creator.reset();  // the process ends
    EXPECT_FALSE(raw.Open("VisualInterface", VisualBlock::kSize));
    EXPECT_EQ(raw.Error(), ENOENT);
}

TEST_F(SharedMemoryTest, CounterLeavesOutAKilledHolder) {
    Child a, b, c;
    EXPECT_EQ(a.Ask("attach generic"), "valid 1 users 1");
    EXPECT_EQ(b.Ask("attach generic"), "valid 1 users 2");
    EXPECT_EQ(c.Ask("attach generic"), "valid 1 users 3");
    b.Kill();
    // The next attach counts the live holders only: a, c and d.
    Child d;
    // Adding one to the stored count of 3 would give 4. The expected 3 needs a fresh count without
    // b, and after a detaches, c sees 2.
    EXPECT_EQ(d.Ask("attach generic"), "valid 1 users 3");
    EXPECT_EQ(a.Ask("detach"), "ok");
    EXPECT_EQ(c.Ask("users"), "users 2");
}

TEST_F(SharedMemoryTest, CleanExitOfTheLastHolderLeavesNoFile) {
    struct Case {
        const char* what;
        std::vector<std::string> commands;
    };
    const Case cases[] = {
        {"both objects detached", {"attach generic", "attach generic", "detach", "detach", "exit"}},
        {"objects detached by the exit", {"attach generic", "attach generic", "attach visual", "exit"}},
        // The first detach keeps its view mapped while the other object holds
        // the block; that view must not keep the block at exit.
        {"one view kept, the other object never detached", {"attach generic", "attach generic", "detach", "leave"}},
        {"no object detached", {"attach terrain", "attach cockpit", "leave"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Child holder;
            for (const std::string& command : c.commands) {
                // The ending commands are sent without reading an answer; Finish then waits for
                // the process itself.
                if (command == "exit" || command == "leave") holder.Send(command);
                else if (command == "detach") ASSERT_EQ(holder.Ask(command), "ok");
                else ASSERT_EQ(holder.Ask(command).rfind("valid 1 users ", 0), 0u) << command;
            }
            EXPECT_EQ(holder.Finish(), 0);
        }
        for (const char* name : kBlockNames) {
            EXPECT_FALSE(FileExists(name)) << name;
            EXPECT_FALSE(FileExists((std::string(name) + ".lock").c_str())) << name << ".lock";
            SharedBlock::Remove(name);  // the next case starts clean either way
        }
    }
    // After a kill the files stay, and the next holder starts afresh (see
    // KilledCreatorLeavesNoLiveBlock); its clean exit removes them.
    {
        Child killed;
        ASSERT_EQ(killed.Ask("attach generic"), "valid 1 users 1");
        killed.Kill();
    }
    EXPECT_TRUE(FileExists("GenericSimSharedMemory"));
    {
        Child next;
        EXPECT_EQ(next.Ask("attach generic"), "valid 1 users 1");
        next.Send("exit");
        EXPECT_EQ(next.Finish(), 0);
    }
    EXPECT_FALSE(FileExists("GenericSimSharedMemory"));
    EXPECT_FALSE(FileExists("GenericSimSharedMemory.lock"));
}

// Lets the four block classes be handled alike through their base, together with the validity and
// version text read from the concrete class.
struct Attached {
    std::unique_ptr<BaseSharedMemory> block;
    bool valid;
    const char* version;
    BaseSharedMemory* operator->() const { return block.get(); }
    void reset() { block.reset(); }
};
template <class Block>
Attached Attach() {
    auto b = std::make_unique<Block>();
    // Both values are taken before the return, because the braced list is evaluated from left to
    // right and its first element already moves b away.
    bool valid = b->IsValid();
    const char* version = b->GetVersionText();
    return {std::move(b), valid, version};
}

// The expected layout is written out as plain numbers instead of the constants of the block maps,
// so a changed constant makes the test fail. The field counter is the byte offset of the users
// counter.
struct BlockCase {
    const char* kind;
    const char* name;
    std::uint32_t size;
    std::size_t counter;
    const char* version;
};

TEST_F(SharedMemoryTest, FourBlocksByNameSizeVersionAndCounter) {
    const BlockCase cases[] = {
        {"generic", "GenericSimSharedMemory", 275816, 157004, " KT_P_0001_02_genericSim $Revision: 6.3.9"},
        {"terrain", "TrnShmSpace", 692672, 692656, " TrnInterfaceShm $Revision: 1.1.0"},
        {"visual", "VisualInterface", 13544, 184, "KTXXXX"},
        {"cockpit", "KtCockpitShm", 2312, 2296, "KTXXXX"},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.kind);
        Child other;
        ASSERT_EQ(other.Ask(std::string("attach ") + c.kind), "valid 1 users 1");

        // The block is found by its POSIX name, with its size.
        int fd = shm_open(SharedBlock::PosixName(c.name).c_str(), O_RDONLY, 0);
        ASSERT_GE(fd, 0);
        struct stat st;
        ASSERT_EQ(fstat(fd, &st), 0);
        close(fd);
        EXPECT_EQ(st.st_size, static_cast<off_t>(c.size));

        // The kind is compared as std::string because comparing two char pointers would compare
        // addresses. Whatever matches none of the first three becomes a CockpitShm.
        Attached mine = c.kind == std::string("generic")   ? Attach<KT_P_0001_02_Shm>()
                        : c.kind == std::string("terrain") ? Attach<CTrnShm>()
                        : c.kind == std::string("visual")  ? Attach<CVisShm>()
                                                           : Attach<CockpitShm>();
        ASSERT_TRUE(mine.valid) << mine->GetErrorText();
        EXPECT_STREQ(mine.version, c.version);
        EXPECT_EQ(mine->GetSize(), c.size);
        // One byte more than the 64 of the version field, for the terminator.
        char text[65];
        EXPECT_STREQ(GetTextField(mine->GetView(), 0, 64, text), c.version);
        // The two users are the helper and this process; the reset below takes the count back to
        // 1.
        EXPECT_EQ(GetField<std::uint32_t>(mine->GetView(), c.counter), 2u);
        EXPECT_EQ(other.Ask("users"), "users 2");
        mine.reset();
        EXPECT_EQ(other.Ask("users"), "users 1");
    }
}

TEST_F(SharedMemoryTest, FreshGenericBlockIsZeroApartFromItsHeader) {
    KT_P_0001_02_Shm block;
    ASSERT_TRUE(block.IsValid());
    // The failed open before the creation leaves its text behind.
    EXPECT_STREQ(block.GetErrorText(), "OpenFileMapping (Code: 2)");
    const unsigned char* view = static_cast<const unsigned char*>(block.GetView());
    std::size_t nonZero = 0;
    // The scan starts behind the 64 bytes of version text and leaves out the sub-area words and
    // the users counter, which are filled in at creation.
    for (std::size_t i = 64; i < GenericBlock::kSize; ++i) {
        bool header = (i >= GenericBlock::kSubAreaAddresses && i < GenericBlock::kSubAreaAddressesEnd) ||
                      (i >= GenericBlock::kUsersCounter && i < GenericBlock::kUsersCounterEnd);
        if (!header && view[i] != 0) ++nonZero;
    }
    EXPECT_EQ(nonZero, 0u);
    EXPECT_EQ(block.GetUsers(), 1u);

    // Sub-area words: the low 32 bits of addresses in this mapping; the ninth is zero.
    auto low = [&](std::size_t off) {
        return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(view + off));
    };
    const std::size_t targets[] = {0, 42312, 88296, 98232, 132256, 136936, 157016, 161344};
    // The words lie 4 bytes apart, so the eighth is at 2008 + 28 = 2036, the zero word at 2040 and
    // the tenth at 2044.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(GetField<std::uint32_t>(view, 2008 + 4 * i), low(targets[i])) << "word " << i;
    EXPECT_EQ(GetField<std::uint32_t>(view, 2040), 0u);
    EXPECT_EQ(GetField<std::uint32_t>(view, 2044), low(1096));
}

TEST_F(SharedMemoryTest, OtherVersionIsRefusedAndCounterUntouched) {
    Child other;
    ASSERT_EQ(other.Ask("attach terrain"), "valid 1 users 1");
    SharedBlock raw;
    ASSERT_TRUE(raw.Open("TrnShmSpace", TerrainBlock::kSize));
    SetTextField(raw.View(), 0, 64, " TrnInterfaceShm $Revision: 1.0.9");
    // One process is attached, so the planted 5 would change under an increment, a decrement or a
    // fresh count alike.
    SetField<std::uint32_t>(raw.View(), TerrainBlock::kUsersCounter, 5u);

    {
        CTrnShm block;
        EXPECT_FALSE(block.IsValid());
        EXPECT_STREQ(block.GetErrorText(),
                     "CTrnShm::CTrnShm\nShared Memory Version Mismatch\nPlease rebuild software");
        EXPECT_NE(block.GetView(), nullptr);  // stays mapped
        EXPECT_EQ(Users(raw, TerrainBlock::kUsersCounter), 5u);
    }
    // Checked again after the scope: the destructor of a refused object must not count out a user
    // that was never counted in.
    EXPECT_EQ(Users(raw, TerrainBlock::kUsersCounter), 5u);

    // A version text that only starts like ours is another version too.
    SetTextField(raw.View(), 0, 64, " TrnInterfaceShm $Revision: 1.1.0x");
    CTrnShm longer;
    EXPECT_FALSE(longer.IsValid());
}

TEST_F(SharedMemoryTest, LiveBlockTooSmallIsRefusedNotZeroed) {
    // Another holder has a live block of that name, smaller than ours.
    SharedBlock small;
    ASSERT_TRUE(small.Create("GenericSimSharedMemory", 4096));
    // A marker byte. Had the refused attach cleared the block, the last line would read 0 here
    // instead of 9.
    SetField<std::uint8_t>(small.View(), 100, 9);

    KT_P_0001_02_Shm block;
    // 4096 bytes cannot hold the 275816 of the generic block, so the attach ends without a view
    // and with the text of EINVAL.
    EXPECT_FALSE(block.IsValid());
    EXPECT_EQ(block.GetView(), nullptr);
    EXPECT_EQ(std::string(block.GetErrorText()),
              std::string("KT_P_0001_02_Shm::KT_P_0001_02_Shm\n") + std::strerror(EINVAL));
    EXPECT_EQ(GetField<std::uint8_t>(small.View(), 100), 9u);
}

}  // namespace
