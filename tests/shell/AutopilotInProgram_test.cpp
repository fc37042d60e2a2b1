// The autopilot in the running program: its power flags follow the supplies,
// the landing category after 31 s on the ground, the minimums cell, and both
// autopilots available once the ADIRUs are aligned (the click on AP 1 is in
// the window test). This process writes these straight into the block, to
// spare the minutes a session takes for them: the quick alignment of the
// ADIRS, the FMGC health and the flight-management minimums.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "AfcsFields.h"
#include "BlockField.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"
#include "KT_P_0001_02_Shm.h"
#include "Picture.h"
#include "SharedBlock.h"
#include "TestSupport.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

namespace {
using namespace std::chrono_literals;
using namespace afcs_fields;
using programtest::Field;
using programtest::Program;
using programtest::WaitFor;

class AutopilotInProgramTest : public programtest::ProgramTest {};

// A signal of bus 1 as the autopilot reads it; -999 when not valid.
double Signal(unsigned char* g, int signal) {
    KTP0001_02_ArincBus bus(1, g + GenericBlock::kArincBusArea);
    double v = 0.0;
    return bus.ReadSignal(signal, v, 1) ? v : -999.0;
}

std::string CellText(const unsigned char* g, int side, std::size_t offset) {
    char text[kFmaCellText + 1];
    return GetTextField(g, kFmaArea + kFmaSideStride * side + offset, kFmaCellText, text);
}

TEST_F(AutopilotInProgramTest, PowerCategoryMinimumsAndAvailabilityInTheRunningProgram) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 30; }, 20s));
    g[GenericBlock::kTotalFreeze] = 0;
    g[51024] = 1;  // FMGC 1 healthy
    SetField<float>(g, kMda, 200.0f);
    SetField<float>(g, kDh, -1.0f);

    // The power flags follow the supply points.
    ASSERT_TRUE(WaitFor([&] { return g[kChannelPowered] == g[56941] && g[kChannelPowered + 1] == g[56925]; }, 5s));
    EXPECT_TRUE(WaitFor([&] { return g[kFcuPowered] == (g[56929] || g[56925]); }, 2s));
    // The minimums cell of both FMAs.
    EXPECT_TRUE(WaitFor([&] { return CellText(g, 0, kFmaCapability + 32) == "BARO @656"; }, 5s))
        << CellText(g, 0, kFmaCapability + 32);
    EXPECT_EQ(CellText(g, 1, kFmaCapability + 32), "BARO @656");
    EXPECT_EQ(GetField<std::uint16_t>(g, kFmaArea + kFmaCapability + 32 + kFmaCellText), 0x8041);

    // 31 s on the ground without an autopilot: CAT 3 DUAL.
    const double t0 = Field<double>(g, GenericBlock::kSimulationTime);
    ASSERT_TRUE(WaitFor([&] { return Field<double>(g, GenericBlock::kSimulationTime) > t0 + 31.5; }, 60s));
    EXPECT_EQ(Field<std::int32_t>(g, kLandingCategory), 4);
    EXPECT_EQ(g[kCat3Dual], 1);

    // The green and blue ELEC pumps switched on (their momentary ON push
    // buttons) for the flight controls' pressure with the engines stopped.
    for (std::size_t on : {97175, 97177}) g[on] = 1;
    std::this_thread::sleep_for(500ms);
    for (std::size_t on : {97175, 97177}) g[on] = 0;
    // The ADIRUs quickly aligned (a pulse, as the instructor's quick start
    // gives it): the inertial data on the bus, and autopilot 1 available.
    ASSERT_TRUE(programtest::HoldRequest(g, GenericBlock::kQuickAdiruAlign));  // the manager clears it each step
    ASSERT_TRUE(WaitFor([&] { return Signal(g, 27) != -999.0; }, 10s));
    EXPECT_TRUE(WaitFor([&] { return g[kApAvailable] == 1 && g[kApAvailable + 1] == 1; }, 5s));
    // The FD bars of both sides follow their EFIS FD switches.
    EXPECT_TRUE(WaitFor([&] { return g[kFdEngaged] == g[kEfisOutputs + 16]; }, 2s));
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

}  // namespace
