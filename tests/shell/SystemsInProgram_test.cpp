// The aircraft systems in the running program: the real program in a copy of
// the sample installation, its blocks read and written from this process as
// the panels and other programs would.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "AdirsArea.h"
#include "AdirsPanelArea.h"
#include "AnnunciatorSupplyArea.h"
#include "BlockField.h"
#include "ElecPanelArea.h"
#include "ElexBusTable.h"
#include "ElexInputFields.h"
#include "GenericBlockMap.h"
#include "GpsArea.h"
#include "KTP0001_02_RadioAltimeter.h"
#include "KT_P_0001_02_Shm.h"
#include "SlatFlapData.h"
#include "SharedBlock.h"
#include "TestSupport.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

namespace {
using namespace std::chrono_literals;
using programtest::Field;
using programtest::Program;
using programtest::SetField;
using programtest::WaitFor;

class SystemsInProgramTest : public programtest::ProgramTest {};
}  // namespace

// The electrical network in the running program, with this process writing
// the ELEC switch bytes as the overhead panel would (the program starts with
// them at their default states); the aircraft stands on its gear at the start
// runway.
TEST_F(SystemsInProgramTest, ElectricalNetworkRunsFromThePanelBytes) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 30; }, 20s));
    g[GenericBlock::kTotalFreeze] = 0;

    const auto* buses = GenericBlock::AreaAt<ElexBusTableArea>(g);
    auto* panel = GenericBlock::AreaAt<ElecPanelSwitches>(g);
    // Within one second of simulation time.
    auto within = [&](const std::function<bool()>& condition) {
        const double t0 = Field<double>(g, GenericBlock::kSimulationTime);
        WaitFor([&] { return condition() || Field<double>(g, GenericBlock::kSimulationTime) > t0 + 1.0; }, 20s);
        return condition() && Field<double>(g, GenericBlock::kSimulationTime) <= t0 + 1.0 + 0.1;
    };
    auto source = [buses](int bus) { return buses->bus[bus].powered ? buses->bus[bus].sourceId : -1; };

    char name[51];
    EXPECT_STREQ(GetTextField(g, 55336, 50, name), "ELEX_BUS_AC_1");
    // Cold and dark: the push buttons the program starts with in, out.
    EXPECT_EQ(panel->bat1, 1);
    std::memset(panel, 0, sizeof *panel);
    EXPECT_TRUE(within([&] {
        for (int bus = 0; bus < kBusCount; ++bus)
            if ((bus == kBusHotBat1 || bus == kBusHotBat2) != (buses->bus[bus].powered != 0)) return false;
        return source(kBusHotBat1) == kSourceBat1 && source(kBusHotBat2) == kSourceBat2;
    }));

    panel->bat1 = panel->bat2 = 1;
    const auto* supplies = GenericBlock::AreaAt<AnnunciatorSupplyArea>(g);
    EXPECT_TRUE(within([&] {
        return source(kBusBatBus) == kSourceBat12 && source(kBusDcEss) == kSourceBat12 &&
               source(kBusAcEss) == kSourceStaticInv && source(kBusAcStatInv) == kSourceStaticInv &&
               supplies->bankStInv && supplies->bankEss;
    }));
    const auto* lights = GenericBlock::AreaAt<ElecPanelLights>(g);
    EXPECT_NEAR(lights->batteryVoltage[0], 28.0, 0.3);
    EXPECT_NEAR(lights->batteryVoltage[1], 28.0, 0.3);

    // Ground power and an EXT A press, the other push-buttons normal.
    for (std::uint8_t* b : {&panel->apuBat, &panel->galley, &panel->commercial, &panel->acEssFeed, &panel->busTie,
                            &panel->idg1, &panel->idg2, &panel->gen1, &panel->gen2, &panel->apuGen})
        *b = 1;
    g[GenericBlock::kGroundPowerConnected] = 1;
    panel->extA = 1;
    EXPECT_TRUE(within([&] {
        for (int bus : {kBusAc1, kBusAc2, kBusAcEss, kBusDc1, kBusDc2, kBusDcEss})
            if (source(bus) != kSourceExtA) return false;
        return lights->extAOn != 0;
    })) << source(kBusAc1) << " " << source(kBusDcEss) << " " << int(g[GenericBlock::kGroundPowerConnected]);
    panel->extA = 0;

    // The aircraft stood still all along: nothing froze.
    EXPECT_EQ(g[GenericBlock::kTotalFreeze], 0);
    EXPECT_NEAR(Field<double>(g, GenericBlock::kHeightAboveTerrain), 4.5, 0.5);
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

TEST_F(SystemsInProgramTest, EnginesRunInTheStartedProgram) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 40; }, 20s));
    constexpr std::size_t kStatus[2] = {60048, 60104};  // engine status records
    ASSERT_TRUE(WaitFor([&] { return std::string(reinterpret_cast<char*>(g + kStatus[1] + 12)) == "RR TRENT"; }, 10s));
    EXPECT_EQ(g[96408], 1);  // the Trent 700 is rated in EPR

    // The instructor runs the frozen simulation: the engines stop, nothing being selected.
    g[GenericBlock::kTotalFreeze] = 0;
    for (std::size_t status : kStatus) {
        EXPECT_TRUE(WaitFor([&] { return std::string(reinterpret_cast<char*>(g + status + 12)) == "RR TRENT" &&
                                         std::string(reinterpret_cast<char*>(g + status + 32)) == "STOPPING"; },
                            10s))
            << reinterpret_cast<char*>(g + status + 32);
        EXPECT_EQ(Field<std::int32_t>(g, status + 8), 0);
    }

    // The EIU buses, as the electrical network would write them from its own process.
    EXPECT_EQ(g[47423], 0);
    g[56926] = g[56927] = 1;
    EXPECT_TRUE(WaitFor([&] { return g[47423] == 1 && g[47647] == 1; }, 10s));
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

// The navigation sensors run in the program's scheduler, on the buses the
// electrical network powers from external power, with this process working
// the ELEC panel.
TEST_F(SystemsInProgramTest, NavigationSensorsRunInTheProgramOnExternalPower) {
    KT_P_0001_02_Shm early;
    ASSERT_TRUE(early.IsValid());
    void* g = early.GetView();
    auto* bytes = static_cast<std::uint8_t*>(g);
    auto* panel = GenericBlock::AreaAt<AdirsPanelArea>(g);
    for (int u = 0; u < 3; ++u) panel->modeSelector[u] = AdirsPanelArea::kOff;
    // The ELEC push-buttons in their normal positions.
    auto* elec = GenericBlock::AreaAt<ElecPanelSwitches>(g);
    for (std::uint8_t* b : {&elec->bat1, &elec->bat2, &elec->apuBat, &elec->galley, &elec->commercial,
                            &elec->acEssFeed, &elec->busTie, &elec->idg1, &elec->idg2, &elec->gen1, &elec->gen2,
                            &elec->apuGen})
        *b = 1;

    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 0; }, 20s));
    // Out of the freeze of the start, standing on the ground; EXT A pressed until it is on line.
    bytes[GenericBlock::kTotalFreeze] = 0;
    // Ground power once the aircraft stands at the start runway (the start position's
    // initial conditions disconnect it).
    const std::uint32_t unfrozen = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > unfrozen + 30; }, 10s));
    bytes[GenericBlock::kGroundPowerConnected] = 1;
    const auto* buses = GenericBlock::AreaAt<ElexBusTableArea>(g);
    const auto* lights = GenericBlock::AreaAt<ElecPanelLights>(g);
    ASSERT_TRUE(WaitFor([&] { return lights->extAAvail != 0; }, 10s));
    elec->extA = 1;
    ASSERT_TRUE(WaitFor([&] { return buses->bus[kBusAc1].powered && buses->bus[kBusAc2].powered; }, 10s));
    elec->extA = 0;
    const auto start = std::chrono::steady_clock::now();

    // Both GPS valid within 10 s of power, GPS 1 at the aircraft's position (read a moment apart).
    ASSERT_TRUE(WaitFor([&] { return bytes[GpsArea::kOffset] && bytes[GpsArea::kOffset + 1]; }, 10s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    const GpsRecord gps1 = Field<GpsRecord>(g, GpsArea::kOffset + offsetof(GpsArea, records));
    EXPECT_NEAR(gps1.latitude, Field<double>(g, GenericBlock::kLatitude), 1e-6);
    EXPECT_NEAR(gps1.longitude, Field<double>(g, GenericBlock::kLongitude), 1e-6);

    // The selectors from OFF to NAV: the three units align, the longest time published.
    std::this_thread::sleep_for(1s);
    // The alignment time comes from the latitude while the selector is at OFF.
    const double L = std::fabs(Field<double>(g, GenericBlock::kLatitude));
    const double alignTime = std::clamp(90.0 - L + L * (0.1 * L + 2.5), 300.0, 1200.0) * 0.97;
    for (int u = 0; u < 3; ++u) panel->modeSelector[u] = AdirsPanelArea::kNav;
    auto unit = [&](int u) {
        return Field<AdiruRecord>(g, AdirsArea::kOffset + offsetof(AdirsArea, units) + sizeof(AdiruRecord) * u);
    };
    ASSERT_TRUE(WaitFor(
        [&] {
            return unit(0).irsMode == AdiruRecord::kAlign && unit(1).irsMode == AdiruRecord::kAlign &&
                   unit(2).irsMode == AdiruRecord::kAlign;
        },
        10s))
        << unit(0).irsMode << unit(1).irsMode << unit(2).irsMode;
    double longest = 0.0;
    for (int u = 0; u < 3; ++u) longest = std::max(longest, unit(u).remainingAlignTime);
    // The records are copied every fourth step, the summary every step.
    EXPECT_NEAR(Field<double>(g, AdirsArea::kLongestAlignTime), longest, 0.1);
    // ADIRU 3 (factor 0.97) takes longest, less the seconds it has aligned.
    EXPECT_LE(longest, alignTime + 1e-6);
    EXPECT_GT(longest, alignTime - 15.0);

    // The radio altimeters on the bus, the height as the terrain and attitude give it.
    const std::uint8_t* bus1 = bytes + GenericBlock::kArincBusArea;
    EXPECT_EQ(bus1[KTP0001_02_RadioAltimeter::kRa1Lri], 1);
    EXPECT_EQ(bus1[KTP0001_02_RadioAltimeter::kRa2Lri], 1);
    auto fromTerrain = [&] {
        return KTP0001_02_RadioAltimeter::ComputeHeight(Field<double>(g, GenericBlock::kHeightAboveTerrain),
                                                        Field<double>(g, 42632), Field<double>(g, 42640));
    };
    // Compared while the aircraft stands still.
    EXPECT_TRUE(WaitFor(
        [&] {
            return std::fabs(Field<double>(g, KTP0001_02_RadioAltimeter::kRadioHeight) - fromTerrain()) < 1e-9;
        },
        10s))
        << Field<double>(g, KTP0001_02_RadioAltimeter::kRadioHeight) << " against " << fromTerrain();

    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
    const std::string report = testsupport::ReadFile(folder + "/Log/KT-P-0001-03.txt");
    for (const char* row : {"Z26_Adirs", "Adiru", "IRS_Model", "Z26_Gps"})
        EXPECT_NE(report.find(row), std::string::npos) << row;
}

// The flight controls in the started program: the overhead panels not drawn
// yet take their default states at start-up (ELEC push buttons in, the
// computers' push buttons in), so the computers on the batteries' essential
// buses run, and the stick moves the elevators on the runway.
TEST_F(SystemsInProgramTest, FlightControlsRunInTheStartedProgramOnTheBatteries) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 30; }, 20s));
    for (std::size_t b : {97091, 97092, 97100, 97101, 97263, 97264, 97265, 97275, 97276, 97277}) EXPECT_EQ(g[b], 1) << b;
    g[GenericBlock::kTotalFreeze] = 0;

    // PRIM 1, SEC 1 and SEC 2 on the essential buses; PRIM 2 and 3 need DC 2.
    auto status = [&](int k) { return Field<std::int32_t>(g, 44472 + 24 * static_cast<std::size_t>(k)); };
    EXPECT_TRUE(WaitFor([&] { return status(0) == 4 && status(3) == 4 && status(4) == 4; }, 30s))
        << status(0) << " " << status(3) << " " << status(4);
    EXPECT_EQ(status(1), 1);
    EXPECT_EQ(status(2), 1);
    // Both engines stopped: alternate law, not direct, once the conditions have been looked at.
    EXPECT_TRUE(WaitFor([&] { return g[44441] == 1 && g[44442] == 0; }, 10s)) << int(g[44441]) << int(g[44442]);

    // The configuration table of the slat/flap system.
    FlapConfigEntry table[kConfigEntries];
    std::memcpy(table, g + slat_flap_fields::kConfigTable, sizeof table);
    const double flaps[kConfigEntries] = {0, 0, 8, 14, 8, 22, 14, 32}, slats[kConfigEntries] = {0, 16, 16, 20, 16, 23, 20, 23};
    for (int i = 0; i < kConfigEntries; ++i) {
        EXPECT_EQ(table[i].flap, flaps[i]) << i;
        EXPECT_EQ(table[i].slat, slats[i]) << i;
        EXPECT_GT(table[i].vfe, 80.0) << i;
    }
    EXPECT_NEAR(table[7].vfe, 180.0 * 0.5144456333854638, 1e-9);

    // The stick through the joystick field: both elevators up (their mean
    // for the flight model, before the fade-in that waits for RUN).
    constexpr std::size_t kPitchDemand = 88304, kMeanElevator = 63080;
    auto pulled = [&] {
        SetField<double>(static_cast<void*>(g), kPitchDemand, 60.0);
        return Field<double>(g, kMeanElevator) > 5.0;
    };
    EXPECT_TRUE(WaitFor(pulled, 30s)) << Field<double>(g, kMeanElevator);
    SetField<double>(static_cast<void*>(g), kPitchDemand, 0.0);

    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
    const std::string report = testsupport::ReadFile(folder + "/Log/KT-P-0001-03.txt");
    for (const char* row : {"Z26_FltCtls", "Z26_FltCtlsOut", "Z26_FltCtlsDebug", "Z26_FltCtlsOpMode", "Z26_FltCtlsInops",
                            "Z26_FlapSys", "Z26_Sfcc", "Z26_Hyd"})
        EXPECT_NE(report.find(row), std::string::npos) << row;
}
