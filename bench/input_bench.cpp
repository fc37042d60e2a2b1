// The joystick library and Joymux: one processing of four joysticks' states,
// one poll of four joysticks of the platform's joystick layer (which includes
// the processing), and one Joymux timer tick with its window drawn, with four
// moving joysticks and with nothing changed. The Joymux ticks need a display
// (run under xvfb-run); without one they are skipped.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <wx/app.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BlockField.h"
#include "CJoymuxDlg.h"
#include "CJoystickManager.h"
#include "JoystickFields.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "VirtualJoystick.h"
#include "WxDialogWindow.h"

namespace {
using testsupport::VirtualJoystick;

// A block of the benchmark's own, removed at exit.
void OwnBlock() {
    // The static's initialiser runs once per process, however many benchmarks call this. Each of
    // them calls it before it creates an input, manager or dialog, so the environment is set by
    // then. The process id in the namespace keeps two runs at the same time on different blocks.
    static const bool set = [] {
        setenv("VELTRANE_SHM_NAMESPACE", ("bench_input_" + std::to_string(getpid()) + "_").c_str(), 1);
        // Makes SDL look for the device nodes itself instead of asking udev.
        setenv("SDL_JOYSTICK_DISABLE_UDEV", "1", 1);
        std::atexit([] { SharedBlock::Remove(KT_P_0001_02_Shm::kName); });
        return true;
    }();
    (void)set;
}

// Four joysticks with every control of both stations assigned across them.
struct FourSticks {
    std::vector<std::unique_ptr<VirtualJoystick>> sticks;
    FourSticks() {
        for (std::uint16_t i = 0; i < 4; ++i)
            sticks.push_back(std::make_unique<VirtualJoystick>(0x2000 + i, 0x3000, 8, 32, 2));
    }
    void Move(int frame) {
        // The remainder keeps values within -30000 to 29999, so the cast to 16 bits loses nothing.
        // Frame 1, stick 2, axis 3 gives 37 + 2733 + 106 - 30000 = -27124.
        for (std::size_t s = 0; s < sticks.size(); ++s)
            for (int a = 0; a < 8; ++a)
                sticks[s]->SetAxis(a, static_cast<std::int16_t>(((frame * 37 + a * 911 + static_cast<int>(s) * 53) % 60000) - 30000));
    }
};

void AssignAll(CJoystickInput& input, const std::uint32_t ids[4]) {
    JoystickConfigRecord* r = input.GetConfigRecord();
    // Because 4 divides 8, device d only ever gets axes d and d + 4: k = 5 and k = 13 both land on
    // ids[1], axis 5.
    for (int k = 0; k < JoystickConfigRecord::kAxisAssignments; ++k) {
        r->axes[k].deviceId = ids[k % 4];
        r->axes[k].axis = k % 8;
    }
    for (int id = 0; id < JoystickConfigRecord::kButtonIds; ++id) {
        r->buttons[id].deviceId = ids[id % 4];
        // Button numbers in the record start at 1: id 37 becomes button 6 of ids[1].
        r->buttons[id].button = id % 32 + 1;
    }
    r->eyePov.deviceId = ids[1];
    r->eyePov.axis = 1;
}

void BM_ProcessInputs(benchmark::State& state) {
    OwnBlock();
    CJoystickInput input;
    if (!input.AttachSharedMemory()) return state.SkipWithError("no block");
    JoystickCockpitFlags flags = {};
    input.SetOwnerArea(&flags);
    const std::uint32_t ids[4] = {11, 22, 33, 44};
    AssignAll(input, ids);
    JoystickState states[4] = {};
    JoystickState* table[4];
    for (int s = 0; s < 4; ++s) {
        states[s].deviceId = ids[s];
        states[s].axisMinimum = -10000;
        states[s].axisMaximum = 10000;
        states[s].axisSpan = 20000;
        states[s].buttonCount = 32;
        table[s] = &states[s];
    }
    input.SetDeviceCount(4, 24);
    int frame = 0;
    for (auto _ : state) {
        // The fill is inside the timed loop, so its small cost is part of the result. Modulo 20001
        // spans exactly the axisMinimum to axisMaximum set above; frame 0, stick 0, axis 1 gives
        // -9003.
        for (int s = 0; s < 4; ++s)
            for (int a = 0; a < 8; ++a) states[s].axes[a] = (frame * 13 + a * 997 + s * 31) % 20001 - 10000;
        // One button flips per iteration: frame 37 toggles index 5 of stick 1, and the same button
        // flips back 32 frames later.
        states[frame % 4].buttons[frame % 32] ^= 1;
        input.ProcessInputs(1.0 / 60.0, table, 4, 3);
        ++frame;
    }
    state.counters["pitch"] = GetField<double>(input.GetBlock(), joystick_fields::kStation1 + joystick_fields::kPitch);
}
BENCHMARK(BM_ProcessInputs);

void BM_PollFourSticks(benchmark::State& state) {
    OwnBlock();
    FourSticks sticks;
    CJoystickManager manager;
    manager.InitialiseDefault();
    // The virtual sticks are created before this enumeration so that it can find them; with fewer
    // than four, the ids read below would not all exist.
    if (!manager.Enumerate(nullptr, nullptr) || manager.GetDeviceCount() < 4) return state.SkipWithError("no sticks");
    std::uint32_t ids[4];
    for (int s = 0; s < 4; ++s) ids[s] = manager.GetDeviceId(s);
    manager.ClearDefaultsFlag();
    AssignAll(manager, ids);
    manager.RestartAssignment();
    int frame = 0;
    // The axes move once, before timing, so the polls measured here see sticks at rest.
    sticks.Move(frame);
    for (auto _ : state) manager.Poll(1.0 / 60.0);
    state.counters["devices"] = manager.GetPolledCount();
}
BENCHMARK(BM_PollFourSticks);

// Joymux's dialog in its window on the display, with four joysticks.
struct JoymuxRig {
    // Member order matters: the window refers to the dialog, so it is declared last and destroyed
    // first, and the sticks outlive both.
    FourSticks sticks;
    CJoymuxDlg dialog;
    std::unique_ptr<WxDialogWindow> window;
    JoymuxRig() {
        window = std::make_unique<WxDialogWindow>(nullptr, dialog);
        window->Initialise();
        window->Show();
        // No main loop runs here, so pending window events are handled by hand before the first
        // tick.
        for (int i = 0; i < 50; ++i) wxTheApp->Yield(true);
        dialog.TimerStep();  // the first tick fills the rows
        window->Update();
    }
};

bool Toolkit() {
    // The toolkit is started at most once; later callers get the remembered result, failure
    // included.
    static const bool started = [] {
        if (!std::getenv("DISPLAY")) return false;
        wxApp::SetInstance(new wxApp);
        // Static because wxWidgets takes argc by reference and may use the arguments after this
        // function returns.
        static int argc = 1;
        static char name[] = "input_bench";
        static char* argv[] = {name, nullptr};
        if (!wxEntryStart(argc, argv)) return false;
        wxTheApp->CallOnInit();
        return true;
    }();
    return started;
}

void JoymuxTick(benchmark::State& state, bool moving) {
    OwnBlock();
    if (!Toolkit()) return state.SkipWithError("no display: run under xvfb-run");
    JoymuxRig rig;
    int frame = 0;
    for (auto _ : state) {
        // Moving the sticks is timed along with the tick.
        if (moving) rig.sticks.Move(++frame);
        rig.dialog.TimerStep();
        rig.window->DrawChanges();  // what changed, drawn at once
    }
    state.counters["devices"] = rig.dialog.GetManager() ? rig.dialog.GetManager()->GetDeviceCount() : 0;
}

void BM_JoymuxTickFourMovingSticks(benchmark::State& state) { JoymuxTick(state, true); }
void BM_JoymuxTickNothingChanged(benchmark::State& state) { JoymuxTick(state, false); }
BENCHMARK(BM_JoymuxTickFourMovingSticks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JoymuxTickNothingChanged)->Unit(benchmark::kMicrosecond);
}  // namespace
