/*
 * Writes seven debug sub-pages of text: shared memory addresses, freeze flags, altitudes, two
 * pages of timings and one page for each side stick. SetUpDebugPages hands page_ its descriptor
 * and the block; WriteDebugPages then lets BeginPage choose the sub-page and runs the one writer
 * that belongs to it. The writers read the block at fixed offsets and the loop statistics as
 * passed in, and change neither. The first argument of each page_ write is the text line.
 */
#include "ProgramDebugPages.h"

#include <cstddef>
#include <cstdint>

#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "JoystickFields.h"
#include "LoopStatistics.h"
#include "TerrainOut.h"

namespace {
constexpr double kToFeet = 3.280839895;

// Per-side control-input records and the thrust-lever records of the joystick input.
constexpr std::size_t kControlInputs = joystick_fields::kStation1;  // + 80 x side
constexpr std::size_t kControlInputSize = joystick_fields::kStationSize;
// byte, + 40 x side
constexpr std::size_t kThrustLeverAthrDisconnect = joystick_fields::kLeverRecords + joystick_fields::kLeverAtDisconnect;
constexpr std::size_t kThrustLeverRecordSize = joystick_fields::kLeverRecordSize;
constexpr std::size_t kOldApDisconnect = joystick_fields::kAnyApDisconnect;    // byte
constexpr std::size_t kOldAthrDisconnect = joystick_fields::kAnyAtDisconnect;  // byte

// One text line for a 32-bit address kept in the block; word is the byte offset of that address
// from the start of the block, not an index.
struct SubAreaLine {
    int line;
    const char* format;
    std::size_t word;
};
// Sub-area addresses of the creating program, shown against the first.
constexpr SubAreaLine kSubAreaLines[] = {
    {7, "Z26... 0x%08X", 2012},         {8, "Z26 CKPT... 0x%08X", 2016}, {9, "SynEnv... 0x%08X", 2020},
    {10, "INIT... 0x%08X", 2024},       {11, "MALFS... 0x%08X", 2028},   {12, "Z15... 0x%08X", 2032},
    {13, "Z15 CKPT... 0x%08X", 2036},   {14, "AURAL Q... 0x%08X", 2044},
};

struct FreezeLine {
    int line;
    const char* format;
    std::size_t byte;
};
constexpr FreezeLine kFreezeLines[] = {
    {6, "TOTAL FRZ... %c", GenericBlock::kTotalFreeze},     {7, "FLT FRZ... %c", GenericBlock::kFlightFreeze},
    {8, "FUEL FRZ... %c", GenericBlock::kFuelFreeze},       {9, "SPD FRZ... %c", GenericBlock::kSpeedFreeze},
    {10, "ALT FRZ... %c", GenericBlock::kAltitudeFreeze},   {11, "PITCH FRZ... %c", GenericBlock::kPitchFreeze},
    {12, "ROLL FRZ... %c", GenericBlock::kRollFreeze},      {13, "POSITION FRZ... %c", GenericBlock::kPositionFreeze},
};

// The frame number is part of each text because the write call passes only the time. The table has
// 15 entries, matching the loop bound in DebugPageFrameTimes; a change to one needs the other
// changed too.
const char* const kFrameFormats[] = {
    "FRAME 0... % 6.3f",  "FRAME 1... % 6.3f",  "FRAME 2... % 6.3f",  "FRAME 3... % 6.3f",  "FRAME 4... % 6.3f",
    "FRAME 5... % 6.3f",  "FRAME 6... % 6.3f",  "FRAME 7... % 6.3f",  "FRAME 8... % 6.3f",  "FRAME 9... % 6.3f",
    "FRAME 10... % 6.3f", "FRAME 11... % 6.3f", "FRAME 12... % 6.3f", "FRAME 13... % 6.3f", "FRAME 14... % 6.3f",
};
}  // namespace

ProgramDebugPages::ProgramDebugPages(void* block) : block_(block) {}

void ProgramDebugPages::SetUpDebugPages() { page_.SetDescriptor(kPageId, kSubPageCount, kTitle, block_); }

void ProgramDebugPages::WriteDebugPages(const LoopStatistics& statistics, double graphicsTime, const void* visualBlock) {
    // A sub-page number outside 0 to 6 writes nothing.
    switch (page_.BeginPage()) {
        case 0: DebugPageSharedMemory(visualBlock); break;
        case 1: DebugPageFreezeFlags(); break;
        case 2: DebugPageAltitudes(); break;
        case 3: DebugPageTimings(statistics, graphicsTime); break;
        case 4: DebugPageFrameTimes(statistics); break;
        case 5: DebugPageSideStick(0); break;
        case 6: DebugPageSideStick(1); break;
        default: break;
    }
}

void ProgramDebugPages::DebugPageSharedMemory(const void* visualBlock) {
    const std::uint32_t start = GetField<std::uint32_t>(block_, GenericBlock::kSubAreaAddresses);
    page_.WriteText(4, "SHARED MEMORY");
    page_.WriteHex(6, "START... 0x%08X", start);
    // Each address is shown as its distance from the first, which does not depend on where this
    // program has the block mapped. With a start of 0x10000000, an address of 0x10002000 shows as
    // 0x00002000. The subtraction is unsigned, so an address below the start would wrap to a large
    // value.
    for (const SubAreaLine& l : kSubAreaLines) page_.WriteHex(l.line, l.format, GetField<std::uint32_t>(block_, l.word) - start);
    // The format takes 32 bits, so only the low half of a 64-bit pointer is shown.
    page_.WriteHex(15, "VISUAL IF... 0x%08X",
                   static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(visualBlock)));
    page_.WriteInt(16, "VISUAL IF SIZE... %d", kVisualBlockSize);
}

void ProgramDebugPages::DebugPageFreezeFlags() {
    page_.WriteText(4, "SIM FRZ FLAGS");
    for (const FreezeLine& l : kFreezeLines)
        page_.WriteChar(l.line, l.format, DebugPage::BoolChar(GetField<std::uint8_t>(block_, l.byte) != 0));
}

// Each value is read once and shown twice, so the metre lines (7 to 11) and the feet lines (13 to
// 17) agree: 100 m above appears as about 328.08 ft below.
void ProgramDebugPages::DebugPageAltitudes() {
    const double terrain = GetField<double>(block_, terrain_out::kTerrainAltitude);
    const double height = GetField<double>(block_, terrain_out::kHeightAboveTerrain);
    const double altitude = GetField<double>(block_, flight_model_out::kAltitude);
    page_.WriteText(4, "SIM ALTS");
    page_.WriteDouble(7, "TERRAIN ALT... %f", terrain);
    page_.WriteDouble(8, "HAT... %f", height);
    page_.WriteDouble(11, "AIRCAFT ASL... %f", altitude);
    page_.WriteDouble(13, "TERRAIN ALT... %f", terrain * kToFeet);
    page_.WriteDouble(14, "HAT... %f", height * kToFeet);
    page_.WriteDouble(17, "AIRCAFT ASL... %f", altitude * kToFeet);
}

// The loop's times are multiplied by 1000 to show milliseconds, so 0.0125 s reads 12.500. The
// graphics time is printed as it comes, so the caller must pass it in the unit to be shown.
void ProgramDebugPages::DebugPageTimings(const LoopStatistics& s, double graphicsTime) {
    page_.WriteText(1, "PROGRAM TIMINGS");
    page_.WriteDouble(3, "MODEL WORST... % 6.3f", s.maxExecutionTime * 1000.0);
    page_.WriteDouble(4, "MODEL CURRENT... % 6.3f", s.lastExecutionTime * 1000.0);
    page_.WriteDouble(5, "MODEL AVG... % 6.3f", s.meanExecutionTime * 1000.0);
    page_.WriteDouble(7, "TOTAL WORST... % 6.3f", s.maxProcessingTime * 1000.0);
    page_.WriteDouble(8, "TOTAL CURENT... % 6.3f", s.lastProcessingTime * 1000.0);
    page_.WriteDouble(9, "TOTAL AVG... % 6.3f", s.meanProcessingTime * 1000.0);
    page_.WriteInt(11, "FRAME OVERUN... %d", static_cast<int>(s.executionOverruns));
    page_.WriteDouble(13, "GRAPHICS... % 6.3f", graphicsTime);
    page_.WriteDouble(15, "FRAME... % 8.5f", s.lastFrameInterval * 1000.0);
}

void ProgramDebugPages::DebugPageFrameTimes(const LoopStatistics& s) {
    page_.WriteText(1, "PROGRAM TIMINGS");
    for (int i = 0; i < 15; ++i) page_.WriteDouble(3 + i, kFrameFormats[i], s.subframeExecutionTimes[i] * 1000.0);
}

// Side 0 is the left station and 1 the right. Another number is turned away before it can form an
// offset beyond the two records.
void ProgramDebugPages::DebugPageSideStick(int side) {
    if (side != 0 && side != 1) return;
    namespace js = joystick_fields;
    const std::size_t record = kControlInputs + kControlInputSize * static_cast<std::size_t>(side);
    // The two helpers count from different places: d adds the offset to this side's record, while
    // flag takes an offset from the start of the block, so a field of the record must be passed
    // with record added.
    auto d = [&](std::size_t offset) { return GetField<double>(block_, record + offset); };
    auto flag = [&](std::size_t offset) { return DebugPage::BoolChar(GetField<std::uint8_t>(block_, offset) != 0); };
    // The disconnect shows as set when either this side's station byte or the byte in the
    // thrust-lever record of the same number is set. The two record kinds differ in size, so side
    // 1 steps by 80 bytes in one and 40 in the other.
    const bool athrDisconnect =
        GetField<std::uint8_t>(block_, record + js::kAtDisconnect) ||
        GetField<std::uint8_t>(block_, kThrustLeverAthrDisconnect + kThrustLeverRecordSize * static_cast<std::size_t>(side));
    page_.WriteText(1, side == 0 ? "SIDE STICK INPUTS LEFT" : "SIDE STICK INPUTS RIGHT");
    page_.WriteDouble(3, "PITCH... % 6.3f", d(js::kPitch));
    page_.WriteDouble(4, "ROLL... % 6.3f", d(js::kRoll));
    page_.WriteChar(6, "A/P DISC...%c", flag(record + js::kApDisconnect));
    page_.WriteChar(7, "A/THR DISC...%c", DebugPage::BoolChar(athrDisconnect));
    page_.WriteChar(8, "RDR DISC...%c", flag(record + js::kPedalSteeringDisconnect));
    page_.WriteDouble(10, "PEDAL... % 6.3f", d(js::kPedal));
    page_.WriteDouble(11, "TILLER... % 6.3f", d(js::kTiller));
    page_.WriteDouble(12, "TOE BRAKE L... % 6.3f", d(js::kBrakeLeft));
    page_.WriteDouble(13, "TOE BRAKE R... % 6.3f", d(js::kBrakeRight));
    // These two bytes exist once for both stations, so no side offset is added and both side stick
    // pages read the same values.
    page_.WriteChar(15, "OLD A/P DISC...%c", flag(kOldApDisconnect));
    page_.WriteChar(16, "OLD A/THR DISC...%c", flag(kOldAthrDisconnect));
}
