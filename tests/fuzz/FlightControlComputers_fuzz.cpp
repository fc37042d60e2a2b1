// The five flight-control computers fed with arbitrary values in the block
// fields they read and in the bytes of avionics buses 1 and 3 (values, valid
// and SSM bytes, owners, LRI powered flags), and in the record fields the
// flight-control model hands them (sticks, laws, protections, master
// commands): no crash, and every command, law state and servo command stays
// a number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "ComputerRig.h"
#include "FccFields.h"
#include "GenericBlockMap.h"

namespace {
using namespace fcc_fields;

// One range of block bytes that a single input record may overwrite. The width caps how many
// payload bytes the record consumes.
struct Field {
    std::size_t offset;
    std::size_t width;
};

// The position in this table is the record's selector, so inserting or reordering entries changes
// what an existing input does. The selector is one byte, so the entries plus the three extra kinds
// must not exceed 256, or the last kinds become unreachable.
std::vector<Field> BlockFields() {
    std::vector<Field> f;
    for (std::size_t d : {std::size_t{42352}, std::size_t{42344}, std::size_t{42400}, std::size_t{42608}, kAirspeed,
                          kRecordPitch, kRecordRoll, kTrueAlpha, kLoadFactor, kWeight, kWheelSpinSpeed, kRollRateTrue,
                          kPitchRateTrue, kYawRateTrue, kAlphaRate, kHeightAboveTerrain, kElevatorOutput,
                          kSpoilerLeftSum, kSpoilerRightSum, kSlatLeft, kSlatRight, kFlapLeft, kFlapRight, kEngine1N1,
                          kEngine2N1, kLeverAngle1, kLeverAngle2, kAutopilotPitch, kAutopilotRoll, kAutopilotRudder,
                          kAutopilotPitchUpper, kAutopilotPitchLower, kAutopilotRudderTrim, kGreenPressure,
                          kBluePressure, kYellowPressure, kCockpitValue1, kCockpitValue2, std::size_t{98832},
                          std::size_t{98864}})
        f.push_back({d, 8});
    for (std::size_t w : {kFlapConfig, kLeverDetent1, kLeverDetent2, kSpeedBrakeLever, std::size_t{42984}})
        f.push_back({w, 4});
    for (std::size_t b :
         {GenericBlock::kTotalFreeze, GenericBlock::kSystemsReset, GenericBlock::kRepositionInProgress,
          kGearOnGroundNose, kGearOnGroundLeft, kGearOnGroundRight, kAlphaFloorRequest, kAboveMaxSpeed,
          kEngine1Running, kEngine2Running, kReverse1, kReverse2, kAutopilot1Engaged, kAutopilot2Engaged,
          kSupplyDc2, kSupplyDcEss, kSupplyDcEssShed, kDiscrete57527, kGreenPressurised, kBluePressurised,
          kYellowPressurised, kLgciu1Valid, kLgciu2Valid, kBothMainGearCompressed, kGearDiscrete, kTakeOverCaptain,
          kRudderTrimLeft, kRudderTrimRight, kRudderTrimReset, kRudderTrimResetToZero, kEngineOutYawAssist,
          kSpeedBrakeInhibitNarrow})
        f.push_back({b, 1});
    return f;
}

bool Finite(double x) { return std::isfinite(x); }

// Record fields the model writes for the computers.
void PatchRecord(ComputerRig& rig, std::uint8_t which, const std::uint8_t* data, std::size_t n) {
    // Both views are filled from the same payload, so word repeats the first four bytes of value.
    // A payload shorter than the view leaves the remaining bytes zero, and an empty one gives 0.0
    // and 0.
    double value = 0.0;
    std::int32_t word = 0;
    std::memcpy(&value, data, n < 8 ? n : 8);
    std::memcpy(&word, data, n < 4 ? n : 4);
    Z26_FltCtlsOut& out = rig.Out();
    switch (which % 8) {
        case 0: out.cockpit.pitchStick = value; break;
        case 1: out.cockpit.rollStick = value; break;
        case 2: out.cockpit.pedal = value; break;
        case 3: out.cockpit.thsAngle = value; break;
        case 4: out.masterPitchCommand = value; break;
        // The shifted values are passed without a mask: a word of 0x00030201 gives the arguments
        // 0x30201, 0x302 and 3.
        case 5: rig.SetLaws(word, word >> 8, word >> 16); break;
        case 6: out.systemMode = word; break;
        // The low byte picks the entry and the next byte is its value: word 0x0105 writes 1 to
        // entry 5 % kProtectionCount. The cast to an unsigned byte keeps the index from going
        // negative when word is negative.
        case 7: out.protections[static_cast<std::uint8_t>(word) % kProtectionCount] = static_cast<std::uint8_t>(word >> 8); break;
    }
}
}  // namespace

// The input is a run of records: a selector byte, a step byte, then a payload whose length depends
// on the selector. Each record changes the block or the rig's record and then steps the rig, so
// later records act on the state that earlier ones left.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Field> fields = BlockFields();
    static std::vector<unsigned char> block(GenericBlock::kSize);
    // The block is static and keeps the previous run's bytes. Clearing it before the rig is built
    // on it makes the result depend on this input alone, so a failing input can be replayed by
    // itself.
    std::memset(block.data(), 0, block.size());
    ComputerRig rig(block.data());
    rig.Adirus().Update();  // sources and values once; from here the input writes the buses
    rig.Sfcc().Update();
    rig.SetSensorsRunning(false);

    std::size_t at = 0;
    // A record needs its selector and step byte. A single byte left at the end is ignored.
    while (at + 2 <= size) {
        const std::size_t kinds = fields.size() + 3;
        // The kinds after the table are bus 1, bus 3 and the rig's record, in that order. With the
        // 77 entries of the table there are 80 kinds: byte 76 picks the last field, 77 bus 1, 78
        // bus 3, 79 the record, and 80 wraps round to the first field.
        const std::size_t kind = data[at] % kinds;
        const std::uint8_t steps = data[at + 1];
        at += 2;
        if (kind < fields.size()) {
            const Field& f = fields[kind];
            // The last record may be cut short by the end of the input. It then overwrites only
            // the leading bytes of the field, and the others keep their old value.
            const std::size_t n = f.width < size - at ? f.width : size - at;
            std::memcpy(block.data() + f.offset, data + at, n);
            at += n;
        } else if (kind < fields.size() + 2) {
            // Up to eight bytes anywhere in bus 1 or bus 3.
            if (at + 2 > size) break;
            // Two bytes, low one first, form the offset. Reducing it below the bus size less 8
            // keeps a full eight-byte write from running into the next bus.
            const std::size_t offset = (data[at] | (data[at + 1] << 8)) % (GenericBlock::kArincBusSize - 8);
            at += 2;
            const std::size_t bus = kind == fields.size() ? kBus1 : kBus3;
            const std::size_t n = 8 < size - at ? 8 : size - at;
            std::memcpy(block.data() + bus + offset, data + at, n);
            at += n;
        } else {
            // This kind has a further byte that selects the member to patch. The payload after it
            // may be empty, in which case PatchRecord writes zero.
            if (at >= size) break;
            const std::uint8_t which = data[at++];
            const std::size_t n = 8 < size - at ? 8 : size - at;
            PatchRecord(rig, which, data + at, n);
            at += n;
        }
        // Runs one to eight steps, so a write is followed by at least one: a step byte of 0 gives
        // one step, 7 gives eight and 8 gives one again.
        for (int i = 0; i <= steps % 8; ++i) rig.Step();
    }

    // The checks look at the state after the last record, not after each step.
    for (int k = 0; k < kComputerCount; ++k) {
        PrimSec& c = rig.Computer(k);
        for (double v : {c.GetPitchCommand(), c.GetRollCommand(), c.GetYawCommand(), c.GetLeftAileronCommand(),
                         c.GetRightAileronCommand(), c.GetLeftSpoilerCommand(), c.GetAirspeedTrend(),
                         c.PitchNormalLaw().GetAttitudeTarget(), c.PitchNormalLaw().GetLoadFactorGain(),
                         c.AileronLaw().GetBankIntegrator(), c.GetFlareBias(), c.GetTravelLimit(),
                         c.GetSelectedData().calibratedAirspeed, c.GetSelectedData().loadFactor})
            if (!Finite(v)) __builtin_trap();
        // This must follow the finite check above: a NaN compares false with the limit and would
        // pass here.
        if (std::fabs(c.GetYawCommand()) > 29.2) __builtin_trap();
    }
    for (int i = 0; i < kPrimCount; ++i) {
        if (!Finite(rig.Prim(i).GetThsRate())) __builtin_trap();
        for (const ServoRecord& s : rig.Out().primServos[i].records)
            if (!Finite(s.servoCommand)) __builtin_trap();
    }
    return 0;
}
