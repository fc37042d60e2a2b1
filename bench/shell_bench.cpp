// Ten minutes of simulated flight, headless and as fast as it goes: the main
// dialog started on a copy of the sample installation, repositioned to
// 10000 m, then 36000 model steps of 1/60 s through the 60 Hz frame (the trim,
// then free flight with the models that exist so far). Reports the real-time factor (simulated
// seconds per wall second) and the model step's mean and 99th percentile.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CTrnShm.h"
#include "CVeltraneDlg.h"
#include "CVisShm.h"
#include "Clock.h"
#include "CockpitShm.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "ProcessInfo.h"
#include "SharedBlock.h"
#include "SimManagerOwner.h"
#include "StartupPause.h"

namespace {
namespace fs = std::filesystem;

constexpr double kSimulatedSeconds = 600.0;
constexpr int kSteps = static_cast<int>(kSimulatedSeconds * 60.0);

void NoPause(int) {}

// The dialog of a started simulator on its own copy of the installation and blocks.
class Simulator {
public:
    Simulator() {
        setenv("VELTRANE_SHM_NAMESPACE", ("bench_" + std::to_string(getpid()) + "_").c_str(), 1);
        SetStartupPause(NoPause);
        char pattern[] = "/tmp/veltrane-bench-XXXXXX";
        folder_ = mkdtemp(pattern);
        const fs::path sample = fs::path(platform::ProgramFolder()) / ".." / "data";
        fs::copy(sample, folder_, fs::copy_options::recursive);
        previous_ = fs::current_path();
        fs::current_path(folder_);
        dialog_ = std::make_unique<CVeltraneDlg>();
        dialog_->SetProgramFolder(folder_);
        dialog_->OnInitDialog();
        void* block = dialog_->GetBlock();
        if (block) std::memcpy(static_cast<char*>(block) + GenericBlock::kIterationRate, &kRate, sizeof(kRate));
    }
    ~Simulator() {
        dialog_.reset();
        fs::current_path(previous_);
        std::error_code ec;
        fs::remove_all(folder_, ec);
        for (const char* name : {KT_P_0001_02_Shm::kName, CVisShm::kName, CTrnShm::kName, CockpitShm::kName})
            SharedBlock::Remove(name);
    }
    CVeltraneDlg& Dialog() { return *dialog_; }
    bool Ok() const { return !dialog_->StartupFailed() && dialog_->GetBlock(); }
    // START without the real-time loop: the state manager goes to FROZEN and
    // the first step freezes the simulator. False (the benchmark skipped)
    // when the start-up failed.
    bool StartFrozen(benchmark::State& state) {
        if (!Ok()) {
            state.SkipWithError(dialog_->GetErrorText());
            return false;
        }
        dialog_->GetSimManager()->ChangeState(2);
        dialog_->IterateFrame();
        return true;
    }

private:
    static constexpr std::int32_t kRate = 60;
    std::string folder_;
    fs::path previous_;
    std::unique_ptr<CVeltraneDlg> dialog_;
};

void BM_TenMinutesOfFlight(benchmark::State& state) {
    Simulator simulator;
    if (!simulator.StartFrozen(state)) return;
    CVeltraneDlg& dialog = simulator.Dialog();
    dialog.OnStateButton();  // RUN: it flies
    // Cruise altitude: the flight model trims and then flies.
    SimManager::AirRepositionRecord air{53.35, -2.27, 270.0, 10000.0, 40000.0, 230.0, 2.0, 0.0, 0.0, 0.0};
    dialog.GetSimManager()->RepositionInAir(air);
    std::vector<double> steps;
    steps.reserve(kSteps);
    double wall = 0.0;
    bool released = false;
    for (auto _ : state) {
        const double start = platform::MonotonicSeconds();
        for (int i = 0; i < kSteps; ++i) {
            const double before = platform::MonotonicSeconds();
            dialog.IterateFrame();  // 60 Hz: one model step per frame
            steps.push_back(platform::MonotonicSeconds() - before);
            // The trim ends frozen (or position-frozen): RUN again, once.
            std::int32_t word;
            std::memcpy(&word, static_cast<char*>(dialog.GetBlock()) + GenericBlock::kSimStateWord, sizeof(word));
            if (!released && (word == 2 || word == 9)) {
                dialog.OnStateButton();
                released = true;
            }
        }
        wall = platform::MonotonicSeconds() - start;
    }
    std::sort(steps.begin(), steps.end());
    double sum = 0.0;
    for (double s : steps) sum += s;
    double altitude;
    std::memcpy(&altitude, static_cast<char*>(dialog.GetBlock()) + flight_model_out::kAltitude, sizeof(altitude));
    state.counters["simulated_s"] = dialog.GetSimulationTime();
    state.counters["final_altitude_m"] = altitude;
    state.counters["real_time_factor"] = dialog.GetSimulationTime() / wall;
    state.counters["step_mean_us"] = sum / static_cast<double>(steps.size()) * 1e6;
    state.counters["step_p99_us"] = steps[steps.size() * 99 / 100] * 1e6;
}
BENCHMARK(BM_TenMinutesOfFlight)->Iterations(1)->Unit(benchmark::kMillisecond);

// The frame of the frozen simulator after START at 60 Hz, headless: one
// model step and the statistics, without a window. Back to back (arg 0), and
// paced at 60 frames a second as the real-time loop runs them (arg 1), where
// caches have gone cold between frames. The timing page is shown, as when
// its MODEL line is read in the program. Reports the frame's mean and 99th
// percentile.
void BM_FrozenFrame(benchmark::State& state) {
    Simulator simulator;
    if (!simulator.StartFrozen(state)) return;
    CVeltraneDlg& dialog = simulator.Dialog();
    const std::int16_t page[2] = {11, 3};  // PROGRAM DATA, the timings
    std::memcpy(static_cast<char*>(dialog.GetBlock()) + GenericBlock::kDebugSelectedPage, page, sizeof(page));
    for (int i = 0; i < 60; ++i) dialog.IterateFrame();  // the warm-up steps
    const bool paced = state.range(0) != 0;
    constexpr int kFrames = 600;
    std::vector<double> frames;
    frames.reserve(kFrames);
    for (auto _ : state) {
        std::int64_t deadline = platform::MonotonicNanoseconds();
        for (int i = 0; i < kFrames; ++i) {
            if (paced) {
                deadline += platform::kNanosecondsPerSecond / 60;
                platform::SleepUntilNanoseconds(deadline);
            }
            const double before = platform::MonotonicSeconds();
            dialog.IterateFrame();
            frames.push_back(platform::MonotonicSeconds() - before);
        }
    }
    std::sort(frames.begin(), frames.end());
    double sum = 0.0;
    for (double f : frames) sum += f;
    state.counters["frame_mean_us"] = sum / static_cast<double>(frames.size()) * 1e6;
    state.counters["frame_p99_us"] = frames[frames.size() * 99 / 100] * 1e6;
}
BENCHMARK(BM_FrozenFrame)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
