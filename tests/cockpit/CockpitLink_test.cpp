// The external cockpit link over the real "KtCockpitShm" block: a second
// process opens it as an external cockpit interface would and takes the GPWS
// panel over; the throttle panel of the joystick input becomes requests; a
// block of another version leaves the link unconnected.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "CockpitFieldCopy.h"
#include "CockpitManager.h"
#include "CockpitRig.h"
#include "CockpitShm.h"
#include "LandingGearPanelArea.h"
#include "SharedBlock.h"
#include "StartupPause.h"

namespace {
constexpr std::size_t kGpwsGroup = CockpitShmLink::kRequestArea1 + 386;  // flag, then the panel's output bytes
constexpr std::size_t kGpwsLamps = CockpitShmLink::kLampArea1 + 364;

// The other side: an external cockpit interface in a process of its own,
// driven over a pipe one command at a time.
// Answers its exit status once the block is let go.
int ExternalCockpit(int commands, int replies) {
    CockpitShm shm;
    auto* base = static_cast<unsigned char*>(shm.GetView());
    char hello[80] = {};
    std::snprintf(hello, sizeof hello, "%d %u %s", shm.IsValid() ? 1 : 0, shm.GetUsers(),
                  base ? reinterpret_cast<const char*>(base) : "");
    if (write(replies, hello, sizeof hello) != sizeof hello) return 2;
    char command = 0;
    while (read(commands, &command, 1) == 1) {
        unsigned char reply[16] = {};
        switch (command) {
            case 'g':  // take the GPWS panel: key 1 latched
                base[kGpwsGroup + 4] = 1;
                base[kGpwsGroup] = 1;
                break;
            case 'r': base[kGpwsGroup] = 0; break;
            case 'l': std::memcpy(reply, base + kGpwsLamps, 11); break;
            default: return 0;
        }
        if (write(replies, reply, sizeof reply) != sizeof reply) return 3;
    }
    return 0;
}

class LinkTest : public cockpit_rig::CockpitTest {
protected:
    void SetUp() override {
        CockpitTest::SetUp();
        SetStartupPause([](int) {});
    }
    void TearDown() override {
        manager_.reset();
        SetStartupPause(nullptr);
        SharedBlock::Remove(CockpitShm::kName);
        CockpitTest::TearDown();
    }
    void Start() {
        manager_ = std::make_unique<CockpitManager>();
        ASSERT_TRUE(manager_->Initialise(Folder(), nullptr)) << manager_->GetErrorText();
        manager_->SetUpMcduDisplays(block_, nullptr);
        ASSERT_TRUE(manager_->CreateCockpitLink(block_));
        Step();
    }
    void Step() { manager_->Update({0, 0, 100000, 10000}, &event_); }
    void Click(int x, int y) {
        for (int type : {1, 0}) {
            event_ = cockpit_rig::MouseAt(x, y, type);
            manager_->OnMouse(event_, nullptr);
        }
    }
    unsigned char* Base() { return manager_->GetCockpitLink()->GetBase(); }

    std::unique_ptr<CockpitManager> manager_;
    CockpitMouseEvent event_{};
};
}  // namespace

TEST_F(LinkTest, ASecondProcessTakesTheGpwsPanelOverAndGivesItBack) {
    Start();
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(toChild[1]);
        close(fromChild[0]);
        _exit(ExternalCockpit(toChild[0], fromChild[1]));
    }
    close(toChild[0]);
    close(fromChild[1]);
    auto ask = [&](char command, unsigned char* reply) {
        ASSERT_EQ(write(toChild[1], &command, 1), 1);
        ASSERT_EQ(read(fromChild[0], reply, 16), 16);
    };
    char hello[80] = {};
    ASSERT_EQ(read(fromChild[0], hello, sizeof hello), static_cast<ssize_t>(sizeof hello));
    EXPECT_STREQ(hello, "1 2 KTXXXX") << "valid, two users, the version text";

    unsigned char reply[16];
    ask('g', reply);
    Step();
    EXPECT_EQ(Byte(97466), 1) << "the panel's external flag";
    EXPECT_EQ(Byte(97470), 1) << "key 1 latched from outside";
    Click(633, 780);
    EXPECT_EQ(Byte(97469), 0) << "clicks do nothing";
    EXPECT_TRUE(manager_->GetGpws().GetKey(1).IsPressed()) << "the picture follows the area";
    Set<std::uint8_t>(96516 + 2, 1);  // the GPWS model lights key 1's top lamp
    Step();
    ask('l', reply);
    EXPECT_EQ(reply[2], 1) << "the lamps go back to the outside";

    ask('r', reply);
    Step();
    EXPECT_EQ(Byte(97466), 0) << "released, the panel's flag is cleared";
    Click(633, 780);
    EXPECT_EQ(Byte(97469), 1) << "and the mouse works it again";

    close(toChild[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(fromChild[0]);
    EXPECT_EQ(GetField<std::uint32_t>(Base(), CockpitShm::kUsersCounter), 1u);
}

TEST_F(LinkTest, TheThrottlePanelBecomesRequestsOfTheLeverPanels) {
    Start();
    unsigned char* r2 = Base() + CockpitShmLink::kRequestArea2;
    unsigned char* r3 = Base() + CockpitShmLink::kRequestArea3;
    Set<std::uint8_t>(CockpitShmLink::kPanelOption, 1);
    struct Case {
        std::int32_t axis;
        int set;  // the one of R3[16..20] set
    } cases[] = {{-8001, 16}, {-8000, 17}, {-1001, 17}, {-1000, 18}, {999, 18}, {1000, 19}, {4999, 19}, {5000, 20}};
    for (const Case& c : cases) {
        Set<std::int32_t>(CockpitShmLink::kFlapAxis, c.axis);
        Step();
        for (int i = 16; i <= 20; ++i) EXPECT_EQ(r3[i], i == c.set ? 1 : 0) << c.axis << " byte " << i;
        EXPECT_EQ(r3[13], 1);
    }
    // Autobrake: the selected one of the three buttons, the others cleared.
    EXPECT_EQ(r2[15] + r2[16] + r2[17], 0) << "before the first selection nothing is written";
    Set<std::uint8_t>(CockpitShmLink::kAutobrake2Button, 1);
    Step();
    Set<std::uint8_t>(CockpitShmLink::kAutobrake2Button, 0);
    Step();
    EXPECT_EQ(r2[16], 1) << "the selection stays when no button is pressed";
    Set<std::uint8_t>(CockpitShmLink::kLowButton, 1);
    Step();
    EXPECT_EQ(r2[15], 1);
    EXPECT_EQ(r2[16], 0);
    EXPECT_EQ(r2[17], 0);
    Set<std::uint8_t>(CockpitShmLink::kLowButton, 0);
    Set<std::uint8_t>(CockpitShmLink::kBtvButton, 1);
    Step();
    EXPECT_EQ(r2[15] + r2[16] + r2[17], 0);
    // Gear, parking brake and speed brake.
    Set<std::uint8_t>(CockpitShmLink::kGearButton, 0);
    Set<std::uint8_t>(CockpitShmLink::kParkBrakeButton, 1);
    Set<std::uint8_t>(CockpitShmLink::kSpoilerButtons + 4, 1);  // SPLR_HLF
    Step();
    EXPECT_EQ(r2[11], 1);
    EXPECT_EQ(r3[11], 1);
    EXPECT_EQ(GetField<std::int32_t>(r3, 72), 3);
    // The copies land in the panels' areas: the flap detents and the parking brake.
    EXPECT_EQ(Byte(97746), 1) << "the flap group's external flag";
    EXPECT_EQ(Byte(97744), 1);
    // Without the throttle panel the four groups are let go.
    Set<std::uint8_t>(CockpitShmLink::kPanelOption, 0);
    Step();
    EXPECT_EQ(r2[8] + r3[8] + r3[13] + r3[68], 0);
    Step();
    EXPECT_EQ(Byte(97746), 0);
}

// Without the throttle panel the link writes none of its groups: an outside
// cockpit interface works the landing-gear panel (autobrake LO pressed) and
// lets it go again.
TEST_F(LinkTest, WithoutTheThrottlePanelTheOutsideWorksTheGearPanel) {
    Start();
    unsigned char* gear = Base() + CockpitShmLink::kRequestArea2 + 8;  // flag, then the panel's output bytes
    Set<std::uint8_t>(CockpitShmLink::kPanelOption, 0);
    std::memcpy(gear, static_cast<unsigned char*>(block_) + LndGearOutputs::kOffset, sizeof(LndGearOutputs));
    gear[0] = 1;
    gear[offsetof(LndGearOutputs, keys) + 3] = 1;  // LO
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(gear[0], 1) << "the request is left as the outside wrote it";
    EXPECT_EQ(Byte(LndGearOutputs::kOffset), 1) << "the gear panel taken";
    EXPECT_EQ(Byte(LndGearOutputs::kOffset + offsetof(LndGearOutputs, keys) + 3), 1) << "LO pressed";
    gear[0] = 0;
    Step();
    EXPECT_EQ(Byte(LndGearOutputs::kOffset), 0) << "and given back";
}

TEST_F(LinkTest, TheFrameCounterCountsStepsAndWrapsRound) {
    Start();
    SetField<std::uint32_t>(Base(), CockpitShmLink::kFrameCounter, 0xFFFFFFFFu);
    Step();
    EXPECT_EQ(GetField<std::uint32_t>(Base(), CockpitShmLink::kFrameCounter), 0u);
    Step();
    EXPECT_EQ(GetField<std::uint32_t>(Base(), CockpitShmLink::kFrameCounter), 1u);
}

TEST_F(LinkTest, ABlockOfAnotherVersionLeavesTheLinkUnconnected) {
    SharedBlock other;
    ASSERT_TRUE(other.Create(CockpitShm::kName, CockpitShm::kBlockSize));
    std::strcpy(static_cast<char*>(other.View()), "KTYYYY");
    static_cast<unsigned char*>(other.View())[kGpwsGroup] = 1;
    manager_ = std::make_unique<CockpitManager>();
    ASSERT_TRUE(manager_->Initialise(Folder(), nullptr));
    EXPECT_FALSE(manager_->CreateCockpitLink(block_));
    EXPECT_FALSE(manager_->HasCockpitLink());
    const std::vector<unsigned char> before(static_cast<unsigned char*>(other.View()),
                                            static_cast<unsigned char*>(other.View()) + CockpitShm::kBlockSize);
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(Byte(97466), 0) << "nothing is copied";
    EXPECT_TRUE(std::memcmp(before.data(), other.View(), CockpitShm::kBlockSize) == 0) << "the block is not touched";
}

TEST_F(LinkTest, TheThrottlePanelTakesTheFlapLeverAndGivesItBack) {
    Start();
    auto* flaps = PanelAreaAt<FlapPanelArea>(block_, FlapPanelArea::kOffset);
    Set<std::uint8_t>(CockpitShmLink::kPanelOption, 1);
    Set<std::int32_t>(CockpitShmLink::kFlapAxis, 0);
    for (int i = 0; i < 60; ++i) Step();  // the flap panel's turn comes round
    EXPECT_EQ(flaps->detent[2], 1) << "axis 0: flap 2";
    EXPECT_EQ(manager_->GetFlaps().GetLever().GetPosition(), 2);
    Click(1449 + 70 + 40, 3581 + 30 + 20);  // UP
    Step();
    EXPECT_EQ(manager_->GetFlaps().GetLever().GetPosition(), 2) << "the mouse is ignored";
    Set<std::uint8_t>(CockpitShmLink::kPanelOption, 0);
    for (int i = 0; i < 3; ++i) Step();
    Click(1449 + 70 + 40, 3581 + 30 + 20);
    EXPECT_EQ(manager_->GetFlaps().GetLever().GetPosition(), 0) << "the mouse again";
    EXPECT_EQ(flaps->detent[0], 1);
}
