// The joystick file reader fed with arbitrary files: no crash, no read
// outside a field, and afterwards no number that is not finite in the gain
// fields it fills or in the controls that one processing writes.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BlockField.h"
#include "CJoystickInput.h"
#include "JoystickFields.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"

namespace {
// One library object on a block of its own for the whole run.
CJoystickInput& Library() {
    static CJoystickInput* input = [] {
        setenv("VELTRANE_SHM_NAMESPACE", ("fuzz_joyfile_" + std::to_string(getpid()) + "_").c_str(), 1);
        auto* made = new CJoystickInput;
        if (!made->AttachSharedMemory()) std::abort();
        std::atexit([] { SharedBlock::Remove(KT_P_0001_02_Shm::kName); });
        return made;
    }();
    return *input;
}

const std::string& FilePath() {
    static const std::string path = [] {
        std::string made = "/tmp/fuzz_joystick_" + std::to_string(getpid()) + ".ini";
        std::atexit([] { std::remove(FilePath().c_str()); });
        return made;
    }();
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CJoystickInput& input = Library();
    FILE* file = std::fopen(FilePath().c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    input.ClearMessages();
    input.RestartAssignment();
    input.ReadJoystickIniFile(FilePath().c_str());

    void* block = input.GetBlock();
    using namespace joystick_fields;
    for (std::size_t field = kPitchGain1; field <= kLever2Offset; field += 8)
        if (!std::isfinite(GetField<double>(block, field))) std::abort();

    JoystickState state = {};
    state.deviceId = 0;
    state.axisSpan = 20000;
    state.axisMinimum = -10000;
    state.axisMaximum = 10000;
    state.buttonCount = 32;
    for (int a = 0; a < JoystickState::kAxisCount; ++a) state.axes[a] = (a % 2 ? 1 : -1) * 7000 * a / 7;
    for (int b = 0; b < JoystickState::kButtonCount; b += 3) state.buttons[b] = 1;
    JoystickState* states[4] = {&state, nullptr, nullptr, nullptr};
    input.SetDeviceCount(1, 24);
    input.ProcessInputs(1.0 / 60.0, states, 4, 0);
    for (std::size_t field : {kStation1 + kPitch, kStation1 + kRoll, kStation1 + kPedal, kStation1 + kTiller,
                              kStation2 + kPitch, kStation2 + kRoll, kLever1, kLever2, kMappedLeverRecords,
                              kMappedLeverRecords + kLeverRecordSize})
        if (!std::isfinite(GetField<double>(block, field))) std::abort();
    return 0;
}
