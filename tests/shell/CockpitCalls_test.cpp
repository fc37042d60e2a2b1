// The main dialog's calls into the cockpit manager over a started dialog:
// the cockpit sections of a scenario file, the option and quick-start
// choices, the reposition's FCU settings, and clicks that reach the panel
// under the mouse with the type of their button.
#include <functional>

#include "InstructorDialogs.h"
#include "OptionsData.h"
#include "QuickStartData.h"
#include "ScenarioFile.h"
#include "ShellFixture.h"

namespace {
class CockpitDialogs : public InstructorDialogs {
public:
    std::function<void(QuickStartData&)> quickStart;
    std::function<void(OptionsData&)> options;
    Result RunQuickStart(QuickStartData& r) override {
        if (!quickStart) return kNotAvailable;
        quickStart(r);
        return kOk;
    }
    Result RunOptions(OptionsData& r) override {
        if (!options) return kNotAvailable;
        options(r);
        return kOk;
    }
};

class CockpitCallsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        WriteInstallation();
        Start();
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        dialog_->SetInstructorDialogs(&dialogs_);
        block_ = static_cast<unsigned char*>(dialog_->GetBlock());
    }
    CockpitManager& Cockpit() { return dialog_->GetCockpitManager(); }
    FcuSettingRecord Fcu() {
        FcuSettingRecord r;
        Cockpit().GetFcu().GetSettings(r);
        return r;
    }

    CockpitDialogs dialogs_;
    unsigned char* block_ = nullptr;
};
}  // namespace

TEST_F(CockpitCallsTest, AScenarioKeepsTheCockpitAndFcuSections) {
    block_[97178] = 1;  // HYD3
    block_[97757] = 1;  // ENG_L
    Cockpit().SetFcuSettings(250, 90, 12000, 0);
    ASSERT_TRUE(dialog_->SaveScenario("Cockpit.ktf"));
    const std::string saved = dir_.File("Log/Cockpit.ktf");
    const std::string text = testsupport::ReadFile(saved);
    EXPECT_NE(text.find(" \n[COCKPIT]\nHYD0 = FALSE\n"), std::string::npos);
    EXPECT_NE(text.find("HYD3 = TRUE\n"), std::string::npos);
    EXPECT_NE(text.find("FCUSPD\t= 250\nFCUHDG\t= 90\nFCUALT\t= 12000\nFCUA100 = 12000\n"), std::string::npos);
    block_[97178] = 0;
    block_[97757] = 0;
    Cockpit().SetFcuSettings(155, 137, 3000, 0);
    ASSERT_TRUE(dialog_->GetScenarioFile()->LoadScenario(saved.c_str(), *dialog_));
    EXPECT_EQ(block_[97178], 1);
    EXPECT_EQ(block_[97757], 1);
    EXPECT_EQ(Fcu().speed, 250);
    EXPECT_EQ(Fcu().heading, 90);
    EXPECT_EQ(Fcu().altitude, 12000);
}

TEST_F(CockpitCallsTest, OptionsQuickStartsAndRepositionsReachTheCockpit) {
    dialogs_.options = [](OptionsData& r) {
        r.CockpitRepeat[0] = 0;
        r.CockpitRepeat[1] = 1;  // the pedestal
        r.CockpitRepeat[2] = 0;
    };
    dialog_->OnOptions();
    EXPECT_TRUE(Cockpit().GetEcam().IsRemote());
    EXPECT_FALSE(Cockpit().GetFcu().IsRemote());
    EXPECT_FALSE(Cockpit().GetEvac().IsRemote());

    dialogs_.quickStart = [](QuickStartData& r) { r.Choice = QuickStartData::kAtGate; };
    dialog_->OnQuickStart();
    EXPECT_TRUE(Cockpit().IsColdAndDark());
    dialogs_.quickStart = [](QuickStartData& r) { r.Choice = QuickStartData::kAll; };
    dialog_->OnQuickStart();
    EXPECT_FALSE(Cockpit().IsColdAndDark());

    dialog_->SetFcuForReposition(3048.0 + 100.0, 280.9, 45.5);
    EXPECT_EQ(Fcu().speed, 280);
    EXPECT_EQ(Fcu().heading, 45);
    EXPECT_EQ(Fcu().altitude, 10000);
    // A flight level in metres is a hair under its feet: FL250, not 24,000 ft.
    for (const double level : {7620.0, 10668.0}) {
        dialog_->SetFcuForReposition(level, 280.0, 90.0);
        EXPECT_EQ(Fcu().altitude, static_cast<int>(level / 0.3048 + 0.5)) << level;
    }
}

TEST_F(CockpitCallsTest, AClickOnAScrolledViewReachesThePanelUnderTheMouseAtOnce) {
    for (int i = 0; i < 21; ++i) dialog_->IterateStep(dialog_->GetStepTime());
    const int ox = dialog_->GetPictureOriginX();
    const int oy = dialog_->GetPictureOriginY();
    dialog_->SetViewOrigin(500, 700);
    dialog_->ApplyScroll();
    // GPWS key 0 at canvas (633, 780): latching, taken by the press and its release.
    dialog_->OnMouseMove(ox + 140, oy + 87);
    dialog_->OnLButtonDown(ox + 140, oy + 87);
    dialog_->OnLButtonUp(ox + 140, oy + 87);
    EXPECT_EQ(block_[97469], 1);
    EXPECT_EQ(Cockpit().GetLastClicked(), 45);
    // The right button opens the EVAC guard at once too.
    dialog_->OnRButtonDown(ox + 613 + 87 + 10 - 500, oy + 540 + 30 + 10 - 700);
    dialog_->OnRButtonUp(ox + 613 + 87 + 10 - 500, oy + 540 + 30 + 10 - 700);
    EXPECT_FALSE(Cockpit().GetEvac().GetGuard().IsClosed());
}
