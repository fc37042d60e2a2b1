#pragma once
// The sample installation's saved situation loaded into a running headless
// main dialog: the fixture the sample-situation and whole-flight tests share.
#include <ctime>
#include <filesystem>
#include <string>

#include "CDualFmc.h"
#include "ChosenScenarioFile.h"
#include "EnvironmentModel.h"
#include "FileChooser.h"
#include "SimManager.h"
#include "SimManagerOwner.h"
#include "SimulationTime.h"
#include "Weather.h"
#include "InstructorDialogs.h"
#include "SampleSituationFile.h"
#include "ScenarioFile.h"
#include "ShellFixture.h"

class SampleSituationShellTest : public ShellTest {
protected:
    void TearDown() override {
        platform::SetFileChooser(nullptr);
        ShellTest::TearDown();
    }

    // Starts the dialog on a copy of the installation with the given instructor
    // dialogs and loads a copy of the sample situation into it.
    void StartAndLoadSample(InstructorDialogs* dialogs) {
        ASSERT_NO_FATAL_FAILURE(StartWithDialogs(dialogs));
        LoadSample();
    }
    // The dialog started on a copy of the installation, before its first step.
    void StartWithDialogs(InstructorDialogs* dialogs) {
        WriteInstallation();
        StartWrittenInstallation(dialogs);
    }
    // The same with the installation's start runway (Z26.ini's start
    // position) at the airport and runway given.
    void StartWithDialogsAt(InstructorDialogs* dialogs, const std::string& airport, const std::string& runway) {
        WriteInstallation();
        SetIniValue("Z26.ini", "Airport", airport);
        SetIniValue("Z26.ini", "Runway", runway);
        StartWrittenInstallation(dialogs);
    }
    // The dialog started on the installation written, before its first step.
    void StartWrittenInstallation(InstructorDialogs* dialogs) {
        Start();
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        dialog_->SetInstructorDialogs(dialogs);
        // The weather's sea level and the simulation's clock follow the wall
        // clock: the sample's flights are flown on one day, so that a flight
        // is the same whenever it runs.
        dialog_->GetEnvironment().GetWeather()->TakeClockValues(kFlightDay);
        dialog_->GetEnvironment().GetClock()->SetStartTime(static_cast<std::int32_t>(kFlightDay));
        block_ = dialog_->GetBlock();
        fmc_ = dialog_->GetAircraftModel().GetFmc();
        ASSERT_NE(fmc_, nullptr);
    }

    std::int32_t SimState() const { return Field<std::int32_t>(block_, GenericBlock::kSimStateWord); }
    // The state button pressed until the simulation runs (START, then RUN;
    // RUN again where a reset ended with the position frozen), each press
    // given the frames its change takes.
    void RunByTheStateButton() {
        // The first press of the state button (START) starts the real-time
        // loop, which runs the frames on its own at the wall clock's pace and
        // holds the calling thread until the program stops. A headless test
        // runs the frames itself: it runs the first frame, with which the
        // loop would begin and which ends the start FROZEN, in its place; the
        // presses after it are the state button's own.
        if (dialog_->IsFirstStart()) {
            // The press's own transition, which the loop would follow.
            dialog_->GetSimManager()->ChangeState(SimManager::kFrozen);
            dialog_->IterateFrame();
        }
        for (int press = 0; press < 4 && SimState() != SimManager::kNormal; ++press) {
            const std::int32_t before = SimState();
            dialog_->OnStateButton();
            for (int i = 0; i < 600 && SimState() == before; ++i) dialog_->IterateFrame();
        }
        ASSERT_EQ(SimState(), SimManager::kNormal) << "not running";
    }

    // The Load button pressed and its file dialog, if it opens, answered with
    // the file; the messages of the press are those in view_.messages.
    void PressTheLoadButton(const std::string& file) {
        view_.messages.clear();
        chooser_.file = file;
        chooser_.shown = 0;
        platform::SetFileChooser(&chooser_);
        dialog_->OnLoadScenario();
        platform::SetFileChooser(nullptr);
    }
    // The same, the file dialog shown once: the messages of the load.
    void PressLoad(const std::string& file) {
        PressTheLoadButton(file);
        ASSERT_EQ(chooser_.shown, 1) << "no file dialog";
    }

    // A copy of the sample situation loaded as the instructor loads it: RUN
    // (the Load button is enabled only while the simulation runs), the
    // flight management given its power first, as at a gate with power on,
    // then Load and the file in its dialog. The load ends frozen.
    void LoadSample() {
        ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());
        for (int i = 0; i < 3000 && !fmc_->IsPowered(); ++i) dialog_->IterateFrame();
        ASSERT_TRUE(fmc_->IsPowered()) << "the flight management has no power at the gate";
        const std::string sample = SampleSituation();
        ASSERT_FALSE(sample.empty()) << "no saved situation in the sample's log folder";
        const std::string copy = dir_.File("Log/" + std::filesystem::path(sample).filename().string());
        std::filesystem::copy_file(sample, copy, std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(view_.enabled[CVeltraneDlg::kLoadButton]) << "Load not enabled while running";
        ASSERT_NO_FATAL_FAILURE(PressLoad(copy));
        EXPECT_TRUE(view_.messages.empty()) << view_.messages[0].caption << ": " << view_.messages[0].text;
        EXPECT_TRUE(dialog_->GetScenarioFile()->GetLoadProblems().empty());
        for (int i = 0; i < 600 && SimState() != SimManager::kFrozen && SimState() != SimManager::kPositionFrozen; ++i)
            dialog_->IterateFrame();
        ASSERT_TRUE(SimState() == SimManager::kFrozen || SimState() == SimManager::kPositionFrozen)
            << "the load did not end: state " << SimState();
    }

    // 2026-12-29 05:30:00 UTC.
    static constexpr std::time_t kFlightDay = 1798522200;
    void* block_ = nullptr;
    CDualFmc* fmc_ = nullptr;
    ChosenScenarioFile chooser_;
};
