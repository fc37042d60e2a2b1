// The joystick manager's start: the configuration file, the fallback to the
// default set-up and the device slots when no joystick is attached.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CJoystickManager.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "TestSupport.h"

namespace {
class JoystickManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VELTRANE_SHM_NAMESPACE", (testsupport::UniqueName("joy") + "_").c_str(), 1);
        setenv("SDL_JOYSTICK_DISABLE_UDEV", "1", 1);
    }
    void TearDown() override {
        SharedBlock::Remove(KT_P_0001_02_Shm::kName);
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }
    testsupport::TempDir dir_;
};
}  // namespace

TEST_F(JoystickManagerTest, UnreadableFileLeavesTheDefaultSetUpAndAttachesTheBlock) {
    CJoystickManager manager;
    EXPECT_FALSE(manager.Initialise(dir_.File("NoSuch.ini").c_str()));
    EXPECT_TRUE(manager.IsUsingDefaults());
    ASSERT_NE(manager.GetBlock(), nullptr);
    ASSERT_EQ(manager.GetMessageCount(), 1);
    char message[CJoystickInput::kMessageSize];
    ASSERT_TRUE(manager.GetMessage(0, sizeof(message), message));
    EXPECT_STREQ(message, "Default set up in use");
    EXPECT_NE(std::string(manager.GetLastMessage()).find("NoSuch.ini"), std::string::npos);

    testsupport::WriteFile(dir_.File("Joystick.ini"), "[CONFIG_DETAILS]\nJOY_TYPE = DUAL\n");
    CJoystickManager second;
    EXPECT_TRUE(second.Initialise(dir_.File("Joystick.ini").c_str()));
    EXPECT_FALSE(second.IsUsingDefaults());
}

TEST_F(JoystickManagerTest, SlotsNameTheirDevices) {
    CJoystickManager manager;
    const bool found = manager.Enumerate(nullptr, nullptr);
    if (found) GTEST_SKIP() << "a joystick is attached to this machine";
    EXPECT_STREQ(manager.GetLastMessage(), "There appears to be no joysticks attached");
    EXPECT_EQ(manager.GetDeviceCount(), 0);
    EXPECT_STREQ(manager.GetDeviceName(0), "No Device");
    EXPECT_STREQ(manager.GetDeviceName(4), "Out Of Range");
    EXPECT_STREQ(manager.GetDeviceName(-1), "Out Of Range");
    manager.Poll(0.1);  // nothing attached: nothing polled
    EXPECT_EQ(manager.GetMessageCount(), 0);
}
