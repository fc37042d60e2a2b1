// The joystick library's processing with whatever another program left in
// the shared configuration record and the gain, band, offset and time-constant
// fields, and with arbitrary device states: no crash, no read outside a
// state, and no number that is not finite in a control field it writes.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BlockField.h"
#include "CJoystickInput.h"
#include "JoystickFields.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"

namespace {
CJoystickInput& Library() {
    static CJoystickInput* input = [] {
        setenv("VELTRANE_SHM_NAMESPACE", ("fuzz_joyconfig_" + std::to_string(getpid()) + "_").c_str(), 1);
        auto* made = new CJoystickInput;
        if (!made->AttachSharedMemory()) std::abort();
        std::atexit([] { SharedBlock::Remove(KT_P_0001_02_Shm::kName); });
        return made;
    }();
    return *input;
}

// Takes the next n bytes of the input (zeros once it runs out).
struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    void Take(void* out, std::size_t n) {
        const std::size_t k = n < size ? n : size;
        std::memcpy(out, data, k);
        std::memset(static_cast<unsigned char*>(out) + k, 0, n - k);
        data += k;
        size -= k;
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace joystick_fields;
    CJoystickInput& input = Library();
    auto* block = static_cast<unsigned char*>(input.GetBlock());
    Reader reader{data, size};
    reader.Take(block + JoystickConfigRecord::kOffset, sizeof(JoystickConfigRecord));
    reader.Take(block + kPitchGain1, kLever2Offset + 8 - kPitchGain1);
    JoystickState states[4];
    for (JoystickState& s : states) reader.Take(&s, sizeof(s));
    std::uint8_t control[4] = {};
    reader.Take(control, sizeof(control));
    JoystickState* table[4] = {&states[0], &states[1], &states[2], &states[3]};
    const int count = control[0] % 6;  // also more than the four slots
    input.SetDeviceCount(count, 24);
    if (control[1] & 1) input.RestartAssignment();
    if (control[1] & 2) input.UpdateLeverFilters();
    input.SetLeverOutputEnable(control[2] % 4, control[2] & 4);
    JoystickCockpitFlags flags = {};
    input.SetOwnerArea(&flags);
    for (int frame = 0; frame < 3; ++frame) input.ProcessInputs(frame == 2 ? 0.5 : 1.0 / 60.0, table, 4, count - 1);

    for (std::size_t field : {kStation1 + kPitch, kStation1 + kRoll, kStation1 + kTiller, kStation1 + kPedal,
                              kStation1 + kBrakeLeft, kStation1 + kBrakeRight, kStation2 + kPitch, kStation2 + kRoll,
                              kStation2 + kTiller, kStation2 + kPedal, kCombinedPitch, kCombinedRoll, kCombinedPedal,
                              kCombinedTiller, kLever1, kLever2, kLeverRecords, kLeverRecords + kLeverRecordSize,
                              kMappedLeverRecords, kMappedLeverRecords + kLeverRecordSize})
        if (!std::isfinite(GetField<double>(block, field))) std::abort();
    for (int lever = 0; lever < 4; ++lever)
        for (double x : {-50.0, 0.0, 42.0, 99.0, 150.0})
            if (!std::isfinite(input.MapLever(lever, x))) std::abort();
    return 0;
}
