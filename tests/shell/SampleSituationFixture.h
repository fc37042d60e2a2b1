#pragma once
// The sample installation's saved situation loaded into a running headless
// main dialog: the fixture the sample-situation and whole-flight tests share.
#include <ctime>
#include <filesystem>
#include <string>

#include "CDualFmc.h"
#include "EnvironmentModel.h"
#include "SimulationTime.h"
#include "Weather.h"
#include "InstructorDialogs.h"
#include "SampleSituationFile.h"
#include "ScenarioFile.h"
#include "ShellFixture.h"

class SampleSituationShellTest : public ShellTest {
protected:
    // Starts the dialog on a copy of the installation with the given instructor
    // dialogs and loads a copy of the sample situation into it.
    void StartAndLoadSample(InstructorDialogs* dialogs) {
        ASSERT_NO_FATAL_FAILURE(StartWithDialogs(dialogs));
        LoadSample();
    }
    // The dialog started on a copy of the installation, before its first step.
    void StartWithDialogs(InstructorDialogs* dialogs) {
        WriteInstallation();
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
    // A copy of the sample situation loaded once the flight management has
    // power (the steps run until it has).
    void LoadSample() {
        // Loaded into a running flight management: its power-up starts from a clean plan.
        for (int i = 0; i < 400 && !fmc_->IsPowered(); ++i) dialog_->IterateStep(dialog_->GetStepTime());
        ASSERT_TRUE(fmc_->IsPowered());
        const std::string sample = SampleSituation();
        ASSERT_FALSE(sample.empty()) << "no saved situation in the sample's log folder";
        const std::string copy = dir_.File("Log/" + std::filesystem::path(sample).filename().string());
        std::filesystem::copy_file(sample, copy, std::filesystem::copy_options::overwrite_existing);
        view_.messages.clear();
        ASSERT_TRUE(dialog_->GetScenarioFile()->LoadScenario(copy.c_str(), *dialog_));
        EXPECT_TRUE(dialog_->GetScenarioFile()->GetLoadProblems().empty());
    }

    // 2026-12-29 05:30:00 UTC.
    static constexpr std::time_t kFlightDay = 1798522200;
    void* block_ = nullptr;
    CDualFmc* fmc_ = nullptr;
};
