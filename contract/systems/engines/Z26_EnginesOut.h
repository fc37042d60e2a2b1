// Written by Z26_Engines and its engine-type drivers (KTP0001_02_Engines).
#pragma once
// Output areas of the engines model in the generic block: the per-engine
// output areas that the engine-type drivers write, the engine status records,
// the engine forces and moments for the flight model, and the master-lever
// copies.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"
#include "Z26_EnginesOut.h"

// Engine forces along the body axes and engine moments, for the flight
// model (47768..47815). The x force is the summed thrust of both engines;
// the rolling moment is written as 0.
struct EngineForcesArea {
    static constexpr std::size_t kOffset = GenericBlock::kEngineForcesArea;

    double forceX;          // 47768, N
    double forceY;          // 47776
    double forceZ;          // 47784
    double rollingMoment;   // 47792, N m
    double pitchingMoment;  // 47800
    double yawingMoment;    // 47808
};

// One engine's outputs, 224 bytes at +47320 (engine 0) and +47544 (engine 1).
// The EPR at 32 is written by no engine routine (the debug pages show it);
// bytes 152 to 175 of engine 1's area belong to another subsystem.
struct EngineOutputArea {
    static constexpr std::size_t kOffset = 47320;
    static constexpr std::size_t kStride = 224;

    double n1;          // +0, %
    double n2;          // +8, %
    double n3;          // +16, % (Trent 700 and PW4000 drivers)
    double egt;         // +24, degrees C
    double epr;         // +32
    double fuelFlow;    // +40, kg/h
    double thrust;      // +48, N
    double forceY;      // +56, always 0
    double forceZ;      // +64, always 0
    std::uint8_t reserved72[24];
    std::uint8_t n1Above17;    // +96
    std::uint8_t n1Above19;    // +97
    std::uint8_t running;      // +98
    std::uint8_t startLight;   // +99
    std::uint8_t channelStatus1;  // +100, FADEC channel-status bytes
    std::uint8_t channelStatus2;  // +101
    std::uint8_t reserved102;
    std::uint8_t eiuPowered;   // +103
    double leverDemand;        // +104, what the core used
    double reserved112;
    double oilPressure;        // +120, bar
    std::uint8_t reserved128[48];
    double limitValue;         // +176, written by the flight management ("ENG LIMIT")
    double detentValue;        // +184 ("ENG DETENT")
    std::uint8_t reserved192[32];
};

// The engine status record of one engine, 56 bytes at +60048 + 56 x engine.
struct EngineStatusArea {
    static constexpr std::size_t kOffset = 60048;
    static constexpr std::size_t kStride = 56;

    double nacelleTemperature;  // +0, degrees C
    std::int32_t engineState;   // +8: 0 STOPPING, 1 STARTING, 2 RUNNING, 3 FAILING (or no type)
    char typeText[20];          // +12: "RR TRENT", "GE CFM6", "PW PW4000", "XXXX"
    char stateText[20];         // +32
    std::uint8_t unused52[4];
};

namespace engines_out {
inline constexpr std::size_t kMasterCopy1 = 98630;  // byte, master lever 1
inline constexpr std::size_t kMasterCopy2 = 98658;  // byte, master lever 2

// Engine 0 and 1; any other index is taken as engine 1 (index 1).
constexpr std::size_t Index(int engine) { return engine == 0 ? 0u : 1u; }
inline EngineOutputArea* OutputArea(void* block, int engine) {
    return reinterpret_cast<EngineOutputArea*>(static_cast<unsigned char*>(block) + EngineOutputArea::kOffset +
                                               EngineOutputArea::kStride * Index(engine));
}
inline EngineStatusArea* StatusArea(void* block, int engine) {
    return reinterpret_cast<EngineStatusArea*>(static_cast<unsigned char*>(block) + EngineStatusArea::kOffset +
                                               EngineStatusArea::kStride * Index(engine));
}
constexpr std::size_t OutputField(int engine, std::size_t member) {
    return EngineOutputArea::kOffset + EngineOutputArea::kStride * Index(engine) + member;
}
constexpr std::size_t StatusField(int engine, std::size_t member) {
    return EngineStatusArea::kOffset + EngineStatusArea::kStride * Index(engine) + member;
}
// The narrow-body engine words inside the reserved bytes from +192 of an
// engine's output area: the thrust-mode text (10 characters) and, within its
// span, the engine reversion byte. No engine driver of this fleet writes them.
inline constexpr std::size_t kThrustModeText = 192;
inline constexpr std::size_t kEngineReversion = 198;
// Engine 1's N1 (double, %); engine e's at + EngineOutputArea::kStride e.
inline constexpr std::size_t kEngine1N1 = OutputField(0, offsetof(EngineOutputArea, n1));
// The running bytes of the two engines (the output areas' +98).
inline constexpr std::size_t kEngine1Running = 47418;
inline constexpr std::size_t kEngine2Running = 47642;
// The fuel used by each engine and by both (doubles, kg), after the engine
// forces; a loaded situation gives the engines their values back.
inline constexpr std::size_t kFuelLeft = 47816;
inline constexpr std::size_t kFuelRight = 47824;
inline constexpr std::size_t kFuelUsed = 47832;
}  // namespace engines_out

namespace engine_forces_layout {
using namespace GenericBlock;
constexpr std::size_t At(std::size_t member) { return kEngineForcesArea + member; }
static_assert(sizeof(EngineForcesArea) == kEngineForcesAreaEnd - kEngineForcesArea);
static_assert(At(offsetof(EngineForcesArea, forceZ)) == 47784);
static_assert(At(offsetof(EngineForcesArea, rollingMoment)) == 47792);
static_assert(At(offsetof(EngineForcesArea, yawingMoment)) == 47808);
static_assert(kEngineForcesAreaEnd == engines_out::kFuelLeft && engines_out::kFuelUsed == engines_out::kFuelRight + 8);
}  // namespace engine_forces_layout

namespace engine_output_layout {
using engines_out::OutputField;
using engines_out::StatusField;
using A = EngineOutputArea;
using S = EngineStatusArea;
static_assert(sizeof(A) == 224 && sizeof(S) == 56 && engines_out::kEngine1N1 == 47320);
static_assert(OutputField(0, offsetof(A, egt)) == 47344 && OutputField(0, offsetof(A, thrust)) == 47368);
static_assert(OutputField(0, offsetof(A, forceY)) == 47376 && OutputField(1, offsetof(A, forceZ)) == 47608);
static_assert(OutputField(0, offsetof(A, running)) == engines_out::kEngine1Running);
static_assert(OutputField(1, offsetof(A, running)) == engines_out::kEngine2Running);
static_assert(OutputField(0, offsetof(A, channelStatus1)) == 47420 && OutputField(1, offsetof(A, eiuPowered)) == 47647);
static_assert(OutputField(0, offsetof(A, leverDemand)) == 47424 && OutputField(0, offsetof(A, oilPressure)) == 47440);
static_assert(OutputField(0, offsetof(A, limitValue)) == 47496 && OutputField(0, offsetof(A, detentValue)) == 47504);
static_assert(OutputField(1, sizeof(A)) == GenericBlock::kEngineForcesArea);
static_assert(StatusField(0, offsetof(S, engineState)) == 60056 && StatusField(0, offsetof(S, stateText)) == 60080);
static_assert(StatusField(1, offsetof(S, stateText)) == 60136 && StatusField(0, offsetof(S, typeText)) == 60060);
static_assert(EngineOutputArea::kOffset % alignof(A) == 0 && EngineStatusArea::kOffset % alignof(S) == 0);
static_assert(EngineStatusArea::kOffset >= GenericBlock::kAircraftArea && StatusField(1, sizeof(S)) <= 60512);
}  // namespace engine_output_layout
