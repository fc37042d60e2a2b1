// The main program's start-up starts the banner program of its program
// folder, unless it is told not to (as VELTRANE_NO_BANNER tells it for the
// program tests); the status area is written either way.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "ShellFixture.h"
#include "TestSupport.h"

namespace {
class BannerStartTest : public ShellTest {
protected:
    void StartWithBanner(bool start) {
        dialog_ = std::make_unique<CVeltraneDlg>();
        dialog_->SetView(&view_);
        dialog_->SetProgramFolder(dir_.Path());
        dialog_->SetStartBanner(start);
        dialog_->OnInitDialog();
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        EXPECT_EQ(Field<std::int32_t>(dialog_->GetBlock(), GenericBlock::kBannerProgress), 100);
        EXPECT_EQ(Text(dialog_->GetBlock(), GenericBlock::kBannerProgramName), "Z26-200 V3 PC");
        dialog_.reset();
    }
    int Starts() const {
        const std::string log = testsupport::ReadFile(dir_.File("banner-starts"));
        return static_cast<int>(std::count(log.begin(), log.end(), '\n'));
    }
};
}  // namespace

TEST_F(BannerStartTest, TheStartUpStartsTheBannerUnlessToldNot) {
    WriteInstallation();
    // A banner that notes each start.
    testsupport::WriteFile(dir_.File("Bannerly"), "#!/bin/sh\necho started >> '" + dir_.File("banner-starts") + "'\n");
    ASSERT_EQ(chmod(dir_.File("Bannerly").c_str(), 0755), 0);
    StartWithBanner(false);
    StartWithBanner(true);
    testsupport::Deadline end(std::chrono::seconds(10));
    while (Starts() < 1 && !end.Passed())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Starts(), 1);
}
