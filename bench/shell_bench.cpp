// Ten minutes of simulated flight, headless and as fast as it goes: the main
// dialog started on a copy of the sample installation and the sample flight
// flown as a pilot flies it, through the dialog's commands and the cockpit
// link: START, LOAD of the sample situation, RUN, Quick Start ALL, the
// parking brake off; then, timed, 36000 model steps of 1/60 s through the
// 60 Hz frame from the Auto T/O: the take-off from the sample's runway, gear
// up and AP 1 above 400 ft, the levers to CL at the thrust reduction and the
// FCU's 8,000 ft pulled (open climb, about 2,500 ft/min at 250 kt with the
// autothrust), the level-off there (ALT, about 300 s), the cruise, and at
// 360 s the FCU's 4,000 ft pulled (open descent, about 1,600 ft/min) to a
// level-off there (about 550 s), level to the end. Reports the real-time
// factor (simulated seconds per wall second), the model step's mean and
// 99th percentile, the final altitude and whether both levels were held and
// the flight ends level (levelled 1), and prints the profile.
//
// With VELTRANE_BENCH_TRACE set to a folder, the ten minutes also write
// there, every second, a hash of each shared block (generic, visual,
// terrain, cockpit link) into trace.txt (the generic block's sub-area
// addresses, which differ from run to run, left out), and every minute each block's
// bytes (generic_<n>.bin ...): two builds that fly the same flight write the
// same files, so a change that must not alter any result is checked by
// comparing them (the timed step then includes nothing of the tracing, which
// runs between steps).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AeroInputFields.h"
#include "AfcsFields.h"
#include "CDualFmc.h"
#include "CTrnShm.h"
#include "CVeltraneDlg.h"
#include "CVisShm.h"
#include "Clock.h"
#include "CockpitFieldCopy.h"
#include "CockpitShm.h"
#include "EnvironmentModel.h"
#include "FcuPanelOutputs.h"
#include "FileChooser.h"
#include "FlightModelOutputArea.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "InstructorDialogs.h"
#include "MainDialogView.h"
#include "PedestalPanelAreas.h"
#include "ProcessInfo.h"
#include "QuickStartData.h"
#include "SharedBlock.h"
#include "SimManager.h"
#include "SimManagerOwner.h"
#include "SimulationTime.h"
#include "StartupPause.h"
#include "TerrainBlockMap.h"
#include "TerrainOut.h"
#include "VisualBlockMap.h"
#include "Weather.h"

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
    const std::string& Folder() const { return folder_; }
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

// The main window as the flight needs it: the keyboard there (the keys the
// pilot presses), the cockpit's drawing left to the window's own paint, which
// a headless run never asks for (the steps stay the models').
class KeyboardOnlyView : public MainDialogView {
public:
    void SetTitle(const char*) override {}
    void ShowMessage(const char*, const char*, Icon) override {}
    void EnableControl(int, bool) override {}
    void SetControlText(int, const char*) override {}
    void SetCheck(int, bool) override {}
    void SetProgressPosition(int) override {}
    void SetPicture(int, int) override {}
    void GetClientSize(int& width, int& height) override {
        width = 1167;
        height = 742;
    }
    int GetGroupBoxRight() override { return 67; }
    int GetFrameWidth() override { return 4; }
    int GetBorderHeight() override { return 1; }
    void InvalidateRect(int, int, int, int) override {}
    bool ConfirmStop() override { return true; }
    platform::EventPump* GetEventPump() override { return nullptr; }
    void* GetWindowHandle() override { return nullptr; }
    bool ScheduleCockpitDraw() override { return true; }
};

// The instructor's Quick Start answered with ALL (engines and references).
class QuickStartAll : public InstructorDialogs {
public:
    Result RunQuickStart(QuickStartData& r) override {
        r.Choice = QuickStartData::kAll;
        return kOk;
    }
};

// The Load button's file dialog, answered with one file.
class OneFile : public platform::FileChooser {
public:
    explicit OneFile(std::string file) : file_(std::move(file)) {}
    platform::ChooserResult Choose(const platform::FileChooserRequest&, std::string& path) override {
        path = file_;
        return platform::ChooserResult::Chosen;
    }

private:
    std::string file_;
};

// The sample flight flown as a pilot flies it, headless: the dialog's own
// commands (the state button, LOAD of the sample situation, Quick Start,
// Auto T/O, the keys) and the cockpit panels through the external cockpit
// link (the FCU, the parking brake), as an outside cockpit works them.
class SampleFlight {
public:
    static constexpr double kFoot = 0.3048;
    // The levels of the flight, in hundreds of feet as the FCU takes them.
    static constexpr std::uint16_t kCruiseLevel = 80;
    static constexpr std::uint16_t kDescentLevel = 40;
    static constexpr std::int32_t kAltHold = 3;  // the AFCS's pitch mode ALT

    explicit SampleFlight(CVeltraneDlg& dialog) : dialog_(dialog), block_(static_cast<unsigned char*>(dialog.GetBlock())) {}

    template <class T>
    T Get(std::size_t offset) const {
        T v;
        std::memcpy(&v, block_ + offset, sizeof v);
        return v;
    }
    std::int32_t State() const { return Get<std::int32_t>(GenericBlock::kSimStateWord); }
    double AltitudeFt() const { return Get<double>(flight_model_out::kAltitude) / kFoot; }
    double HeightFt() const { return Get<double>(terrain_out::kHeightAboveTerrain) / kFoot; }
    double VsFtMin() const {
        return -Get<double>(aero_fields::Record(offsetof(FlightModelRecord, velocityDown))) / kFoot * 60.0;
    }

    // Level at the FCU level: the autopilot in ALT, the vertical speed under
    // 100 ft/min, the altitude within 300 ft of the level (the FCU's
    // altitude is barometric).
    bool LevelAt(std::uint16_t level) const {
        return Get<std::int32_t>(afcs_fields::kPitchModeWord) == kAltHold && std::fabs(VsFtMin()) < 100.0 &&
               std::fabs(AltitudeFt() - level * 100.0) < 300.0;
    }

    // Frames until the condition holds (at most the frames given); true when it held.
    bool Until(int frames, const std::function<bool()>& condition) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            dialog_.IterateFrame();
        }
        return condition();
    }
    // The state button pressed until the simulation runs.
    bool Run() {
        for (int press = 0; press < 4 && State() != SimManager::kNormal; ++press) {
            const std::int32_t before = State();
            dialog_.OnStateButton();
            Until(600, [&] { return State() != before; });
        }
        return State() == SimManager::kNormal;
    }

    // START, LOAD of the sample situation (the flight management powered
    // first, as the Load button wants the simulation running), RUN, Quick
    // Start ALL and the references aligned, the parking brake off: the
    // aircraft on the runway, ready for Auto T/O. False with the reason.
    bool Prepare(const std::string& situation, std::string& why) {
        auto fail = [&why](const char* text) {
            why = text;
            return false;
        };
        if (!linkBlock_.Open(CockpitShm::kName, CockpitShm::kBlockSize)) return fail("no cockpit link");
        link_ = static_cast<unsigned char*>(linkBlock_.View());
        dialog_.GetEnvironment().GetWeather()->TakeClockValues(kFlightDay);
        dialog_.GetEnvironment().GetClock()->SetStartTime(static_cast<std::int32_t>(kFlightDay));
        dialog_.SetInstructorDialogs(&quickStart_);
        dialog_.SetView(&view_);
        if (dialog_.IsFirstStart()) dialog_.IterateFrame();
        if (!Run()) return fail("START did not run");
        CDualFmc* fmc = dialog_.GetAircraftModel().GetFmc();
        if (!fmc || !Until(3000, [&] { return fmc->IsPowered(); })) return fail("no flight management power");
        OneFile chooser(situation);
        platform::SetFileChooser(&chooser);
        dialog_.OnLoadScenario();
        platform::SetFileChooser(nullptr);
        if (!Until(600, [&] { return State() == SimManager::kFrozen || State() == SimManager::kPositionFrozen; }))
            return fail("the load did not end");
        if (!Run()) return fail("RUN after the load did not run");
        Until(120, [] { return false; });
        dialog_.OnQuickStart();
        if (!Until(60 * 1200, [&] { return Get<std::uint8_t>(afcs_fields::kApAvailable) != 0; }))
            return fail("no autopilot after Quick Start");
        ParkBrake().parkBrakeOn = 0;
        Until(10, [] { return false; });
        return true;
    }

    // What the pilot does before the frame, at frame n of the ten minutes
    // from the Auto T/O: the climb after the take-off on AP 1 to the FCU's
    // cruise level, the cruise, and at six minutes the FCU's descent level
    // pulled (open descent) to a level-off.
    void BeforeFrame(int n) {
        for (auto it = releases_.begin(); it != releases_.end();)
            if (it->first <= n) {
                it->second();
                it = releases_.erase(it);
            } else {
                ++it;
            }
        const double seconds = n / 60.0;
        switch (phase_) {
            case 0:
                dialog_.OnAutoTakeoff();
                phase_ = 1;
                break;
            case 1:
                // The Auto T/O ends frozen: RUN again, once.
                if (!released_ && (State() == SimManager::kFrozen || State() == SimManager::kPositionFrozen)) {
                    dialog_.OnStateButton();
                    released_ = true;
                }
                if (HeightFt() > 400.0) {
                    KeyPress(n, 'G');  // positive climb: gear up
                    Fcu(n, &FcuPanelOutputs::ap1Button, 1, 10);
                    phase_ = 2;
                }
                break;
            case 2:
                if (Get<std::uint8_t>(fms_target_layout::At(offsetof(FmsTargetBlock, thrRedReached))) != 0) {
                    KeyPress(n, 'C');  // the levers to CL
                    KeyPress(n + 30, 0x63);
                    FcuLink().selectedAltitude = kCruiseLevel;
                    Fcu(n + 60, &FcuPanelOutputs::altKnobAction, FcuPanelOutputs::kPulled, 0);
                    phase_ = 3;
                }
                break;
            case 3:
                if (seconds >= 360.0) {
                    topOfDescentFt = AltitudeFt();
                    FcuLink().selectedAltitude = kDescentLevel;
                    Fcu(n + 30, &FcuPanelOutputs::altKnobAction, FcuPanelOutputs::kPulled, 0);
                    phase_ = 4;
                }
                break;
            default: break;
        }
        highestFt = std::max(highestFt, AltitudeFt());
        if (phase_ == 3 && cruiseFrom < 0.0 && LevelAt(kCruiseLevel)) cruiseFrom = seconds;
        if (phase_ == 4 && levelFrom < 0.0 && LevelAt(kDescentLevel)) levelFrom = seconds;
    }

    double highestFt = 0.0, topOfDescentFt = 0.0;
    double cruiseFrom = -1.0, levelFrom = -1.0;  // s from the Auto T/O at which each level was held

private:
    // 2026-12-29 05:30:00 UTC, the day the sample's flights are flown.
    static constexpr std::time_t kFlightDay = 1798522200;

    // A panel's record in the link, as an outside cockpit works it: the
    // panel's bytes copied in and flagged the first time.
    template <class Panel>
    Panel& LinkRecord() {
        for (const CockpitFieldCopy::AreaPair& area : CockpitFieldCopy::kAreas)
            for (int g = 0; g < area.count; ++g) {
                const CockpitFieldCopy::Group& group = area.groups[g];
                if (area.outputs + group.output != Panel::kOffset) continue;
                unsigned char* record = link_ + area.request + group.request;
                if (!record[0]) {
                    std::memcpy(record, block_ + Panel::kOffset, group.bytes);
                    record[0] = 1;
                }
                return *reinterpret_cast<Panel*>(record);
            }
        static Panel none{};
        return none;
    }
    ParkBrakeOutputs& ParkBrake() { return LinkRecord<ParkBrakeOutputs>(); }
    FcuPanelOutputs& FcuLink() { return LinkRecord<FcuPanelOutputs>(); }
    // An FCU byte held for half a second from frame n, then let go.
    void Fcu(int n, std::uint8_t FcuPanelOutputs::*field, std::uint8_t value, std::uint8_t after) {
        releases_.emplace_back(n, [this, field, value] { FcuLink().*field = value; });
        releases_.emplace_back(n + 30, [this, field, after] { FcuLink().*field = after; });
    }
    // A key of the keyboard pressed at frame n and let go three frames later.
    void KeyPress(int n, int code) {
        releases_.emplace_back(n, [this, code] { dialog_.OnKeyDown(code); });
        releases_.emplace_back(n + 3, [this, code] { dialog_.OnKeyUp(code); });
    }

    CVeltraneDlg& dialog_;
    unsigned char* block_;
    SharedBlock linkBlock_;
    unsigned char* link_ = nullptr;
    QuickStartAll quickStart_;
    KeyboardOnlyView view_;
    int phase_ = 0;
    bool released_ = false;
    std::vector<std::pair<int, std::function<void()>>> releases_;
};

// The shared blocks of the flight, hashed or written out between its steps
// for VELTRANE_BENCH_TRACE.
class BlockTrace {
public:
    explicit BlockTrace(const void* generic) {
        const char* folder = std::getenv("VELTRANE_BENCH_TRACE");
        if (!folder || !*folder) return;
        folder_ = folder;
        fs::create_directories(folder_);
        trace_ = std::fopen((fs::path(folder_) / "trace.txt").c_str(), "w");
        blocks_.push_back({"generic", static_cast<const unsigned char*>(generic), GenericBlock::kSize,
                           GenericBlock::kSubAreaAddresses, GenericBlock::kSubAreaAddressesEnd});
        Attach(CVisShm::kName, VisualBlock::kSize, "visual");
        Attach(CTrnShm::kName, TerrainBlock::kSize, "terrain");
        Attach(CockpitShm::kName, CockpitShm::kBlockSize, "cockpit");
    }
    ~BlockTrace() {
        if (trace_) std::fclose(trace_);
    }
    // After step n (0-based) of the ten minutes.
    void AfterStep(int n) {
        if (!trace_) return;
        const int done = n + 1;
        if (done % 60 != 0) return;
        std::fprintf(trace_, "%6d", done);
        for (const Block& block : blocks_) std::fprintf(trace_, " %016llx", static_cast<unsigned long long>(Hash(block)));
        std::fprintf(trace_, "\n");
        if (done % 3600 != 0) return;
        for (const Block& block : blocks_) {
            const std::string file = (fs::path(folder_) / (block.name + "_" + std::to_string(done / 3600) + ".bin")).string();
            if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
                std::fwrite(block.bytes, 1, block.size, out);
                std::fclose(out);
            }
        }
    }

private:
    struct Block {
        std::string name;
        const unsigned char* bytes;
        std::uint32_t size;
        std::size_t skipFrom = 0, skipTo = 0;  // bytes the hash leaves out
    };
    void Attach(const char* name, std::uint32_t size, const char* label) {
        auto& mapping = mappings_.emplace_back(std::make_unique<SharedBlock>());
        if (mapping->Open(name, size)) blocks_.push_back({label, static_cast<const unsigned char*>(mapping->View()), size});
    }
    // FNV-1a over the block's bytes.
    static std::uint64_t Hash(const Block& block) {
        std::uint64_t h = 14695981039346656037ull;
        for (std::uint32_t i = 0; i < block.size; ++i)
            if (i < block.skipFrom || i >= block.skipTo) h = (h ^ block.bytes[i]) * 1099511628211ull;
        return h;
    }

    std::string folder_;
    std::FILE* trace_ = nullptr;
    std::vector<std::unique_ptr<SharedBlock>> mappings_;
    std::vector<Block> blocks_;
};

// The situation the build saved into the sample's log folder (frame 0).
std::string SampleSituation(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(folder) / "Log", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("EGLL_EHAM_PREFLT_", 0) == 0 && name.size() > 6 && name.compare(name.size() - 6, 6, "_0.ktf") == 0)
            return entry.path().string();
    }
    return {};
}

void BM_TenMinutesOfFlight(benchmark::State& state) {
    Simulator simulator;
    if (!simulator.Ok()) {
        state.SkipWithError(simulator.Dialog().GetErrorText());
        return;
    }
    CVeltraneDlg& dialog = simulator.Dialog();
    const std::string situation = SampleSituation(simulator.Folder());
    if (situation.empty()) {
        state.SkipWithError("no saved situation in the sample's log folder");
        return;
    }
    SampleFlight flight(dialog);
    std::string why;
    if (!flight.Prepare(situation, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    BlockTrace trace(dialog.GetBlock());
    std::vector<double> steps;
    steps.reserve(kSteps);
    double wall = 0.0;
    const double start = dialog.GetSimulationTime();
    for (auto _ : state) {
        const double begin = platform::MonotonicSeconds();
        for (int i = 0; i < kSteps; ++i) {
            flight.BeforeFrame(i);
            const double before = platform::MonotonicSeconds();
            dialog.IterateFrame();  // 60 Hz: one model step per frame
            steps.push_back(platform::MonotonicSeconds() - before);
            trace.AfterStep(i);
        }
        wall = platform::MonotonicSeconds() - begin;
    }
    std::sort(steps.begin(), steps.end());
    double sum = 0.0;
    for (double s : steps) sum += s;
    const double altitude = flight.AltitudeFt();
    const bool levelled = flight.cruiseFrom > 0.0 && flight.levelFrom > 0.0 && flight.LevelAt(SampleFlight::kDescentLevel);
    std::printf("TEN MINUTES  climb to %.0f ft (the FCU's %d00 ft held from %.0f s), descent from %.0f ft at 360 s to "
                "the FCU's %d00 ft, %s %.0f ft (from %.0f s), %.0f ft/min at the end\n",
                flight.highestFt, SampleFlight::kCruiseLevel, flight.cruiseFrom, flight.topOfDescentFt,
                SampleFlight::kDescentLevel, levelled ? "level at" : "NOT level at", altitude, flight.levelFrom,
                flight.VsFtMin());
    state.counters["simulated_s"] = dialog.GetSimulationTime() - start;
    state.counters["final_altitude_ft"] = altitude;
    state.counters["highest_ft"] = flight.highestFt;
    state.counters["levelled"] = levelled ? 1.0 : 0.0;
    state.counters["real_time_factor"] = (dialog.GetSimulationTime() - start) / wall;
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
