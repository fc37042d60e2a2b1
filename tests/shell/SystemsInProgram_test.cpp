// The aircraft systems in the running program: the real program in a copy of
// the sample installation, its blocks read and written from this process as
// the panels and other programs would.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "AdirsArea.h"
#include "AdirsPanelArea.h"
#include "AnnunciatorSupplyArea.h"
#include "BlockField.h"
#include "CockpitShm.h"
#include "CockpitShmLink.h"
#include "FlightModelOutputArea.h"
#include "KTP0001_02_ArincBus.h"
#include "KTP0001_02_Wbc.h"
#include "ArincBusArea.h"
#include "ElecConsumerPower.h"
#include "ElecPanelArea.h"
#include "ElexBusTable.h"
#include "ElexInputFields.h"
#include "FireSystemArea.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "GpsArea.h"
#include "KTP0001_02_RadioAltimeter.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "SlatFlapData.h"
#include "TerrainOut.h"
#include "TestSupport.h"
#include "TextFunctions.h"
#include "Z26_ApuOut.h"
#include "Z26_ClockOut.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

namespace {
using namespace std::chrono_literals;
using programtest::Field;
using programtest::Program;
using programtest::WaitFor;

class SystemsInProgramTest : public programtest::ProgramTest {
protected:
    // The started program's generic block once it has run more than the steps; null otherwise.
    unsigned char* Stepped(SharedBlock& generic, std::uint32_t steps) {
        auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
        if (!g || !WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > steps; }, 20s))
            return nullptr;
        return g;
    }
};
}  // namespace

// The electrical network in the running program, with this process writing
// the ELEC switch bytes as the overhead panel would, from cold and dark; the
// aircraft stands on its gear at the start runway.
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
    // The warm start sets the push-buttons, connects the ground cart and
    // holds EXT A in until its ON legend lights: the ELEC bytes are this
    // test's once that press is over. It turns them all off and takes the
    // cart away: cold and dark.
    const auto* lights = GenericBlock::AreaAt<ElecPanelLights>(g);
    ASSERT_TRUE(WaitFor([&] { return g[GenericBlock::kGroundPowerConnected] == 1 && lights->extAOn && panel->extA == 0; },
                        30s))
        << int(g[GenericBlock::kGroundPowerConnected]) << int(lights->extAOn) << int(panel->extA);
    std::memset(panel, 0, sizeof *panel);
    g[GenericBlock::kGroundPowerConnected] = 0;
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
    EXPECT_NEAR(lights->batteryVoltage[0], 28.0, 0.3);
    EXPECT_NEAR(lights->batteryVoltage[1], 28.0, 0.3);

    // The other push-buttons normal, the ground cart connected and EXT A
    // pressed once its AVAIL legend shows, as the crew does: the network
    // takes the push-button's edges only while the cart is available, so the
    // warm start's press may still count as held in until the network has
    // seen the button out with the cart there.
    for (std::uint8_t* b : {&panel->apuBat, &panel->galley, &panel->commercial, &panel->acEssFeed, &panel->busTie,
                            &panel->idg1, &panel->idg2, &panel->gen1, &panel->gen2, &panel->apuGen})
        *b = 1;
    g[GenericBlock::kGroundPowerConnected] = 1;
    ASSERT_TRUE(WaitFor([&] { return lights->extAAvail != 0; }, 30s)) << "EXT A AVAIL";
    panel->extA = 1;
    EXPECT_TRUE(within([&] {
        for (int bus : {kBusAc1, kBusAc2, kBusAcEss, kBusDc1, kBusDc2, kBusDcEss})
            if (source(bus) != kSourceExtA) return false;
        return lights->extAOn != 0;
    })) << source(kBusAc1) << " " << source(kBusDcEss) << " " << int(g[GenericBlock::kGroundPowerConnected]);
    panel->extA = 0;

    // The aircraft stood still all along: nothing froze.
    EXPECT_EQ(g[GenericBlock::kTotalFreeze], 0);
    EXPECT_NEAR(Field<double>(g, terrain_out::kHeightAboveTerrain), 4.5, 0.5);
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
// electrical network powers from the ground cart that the warm start connects.
TEST_F(SystemsInProgramTest, NavigationSensorsRunInTheProgramOnExternalPower) {
    KT_P_0001_02_Shm early;
    ASSERT_TRUE(early.IsValid());
    void* g = early.GetView();
    auto* bytes = static_cast<std::uint8_t*>(g);
    auto* panel = GenericBlock::AreaAt<AdirsPanelArea>(g);
    for (int u = 0; u < 3; ++u) panel->modeSelector[u] = AdirsPanelArea::kOff;
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 1; }, 20s));
    // The ADIRS panel held at OFF by its selectors-off request while the start is frozen.
    auto* lights = GenericBlock::AreaAt<AdirsLightArea>(g);
    lights->light[14] = 1;
    ASSERT_TRUE(WaitFor([&] { return panel->modeSelector[0] == AdirsPanelArea::kOff; }, 5s));
    // Out of the freeze of the start, standing on the ground: the warm start's
    // ELEC presets and the ground cart (EXT A pressed by the start) power the buses.
    bytes[GenericBlock::kTotalFreeze] = 0;
    const auto* buses = GenericBlock::AreaAt<ElexBusTableArea>(g);
    ASSERT_TRUE(WaitFor([&] { return buses->bus[kBusAc1].powered && buses->bus[kBusAc2].powered; }, 20s));
    const auto start = std::chrono::steady_clock::now();

    // Both GPS valid within 10 s of power, GPS 1 at the aircraft's position (read a moment apart).
    ASSERT_TRUE(WaitFor([&] { return bytes[GpsArea::kOffset] && bytes[GpsArea::kOffset + 1]; }, 10s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, testsupport::Stretched(10s));  // of a loaded machine
    const GpsRecord gps1 = Field<GpsRecord>(g, GpsArea::kOffset + offsetof(GpsArea, records));
    EXPECT_NEAR(gps1.latitude, Field<double>(g, flight_model_out::kLatitude), 1e-6);
    EXPECT_NEAR(gps1.longitude, Field<double>(g, flight_model_out::kLongitude), 1e-6);

    // The selectors from OFF to NAV: the three units align, the longest time published.
    ASSERT_TRUE(programtest::RunSteps(g, programtest::kStepsPerSecond));
    // The alignment time comes from the latitude while the selector is at OFF.
    const double L = std::fabs(Field<double>(g, flight_model_out::kLatitude));
    const double alignTime = std::clamp(90.0 - L + L * (0.1 * L + 2.5), 300.0, 1200.0) * 0.97;
    // A systems reset puts the panel's selectors at NAV.
    lights->light[14] = 0;
    // Held as an outside station would: the simulation manager clears the byte each step.
    ASSERT_TRUE(programtest::HoldRequest(bytes, GenericBlock::kSystemsReset));
    ASSERT_TRUE(WaitFor([&] { return panel->modeSelector[0] == AdirsPanelArea::kNav; }, 5s));
    for (int u = 0; u < 3; ++u) EXPECT_EQ(panel->modeSelector[u], AdirsPanelArea::kNav) << u;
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
        return KTP0001_02_RadioAltimeter::ComputeHeight(Field<double>(g, terrain_out::kHeightAboveTerrain),
                                                        Field<double>(g, 42632), Field<double>(g, 42640));
    };
    // Compared while the aircraft stands still.
    EXPECT_TRUE(WaitFor(
        [&] {
            return std::fabs(Field<double>(g, radio_altimeter_out::kRadioHeight) - fromTerrain()) < 1e-9;
        },
        10s))
        << Field<double>(g, radio_altimeter_out::kRadioHeight) << " against " << fromTerrain();

    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
    const std::string report = testsupport::ReadFile(folder + "/Log/KT-P-0001-03.txt");
    for (const char* row : {"Z26_Adirs", "Adiru", "IRS_Model", "Z26_Gps"})
        EXPECT_NE(report.find(row), std::string::npos) << row;
}

// The APU started from cold and dark in the running program: this process writes the ELEC panel bytes as the panel would (it is out of
// view, so it leaves them alone), works the APU keys through the external
// cockpit block and writes the APU fuel supply of the fuel model; then it
// holds the engine fire TEST as the engine fire panel would write it.
TEST_F(SystemsInProgramTest, ApuStartsFromColdAndDarkAndPowersTheNetwork) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 30; }, 20s));
    g[GenericBlock::kTotalFreeze] = 0;
    auto simTime = [g] { return Field<double>(g, GenericBlock::kSimulationTime); };
    // The time of simulation until the condition holds, or a negative value past the limit.
    auto within = [&](double limit, const std::function<bool()>& condition) {
        const double t0 = simTime();
        WaitFor([&] { return condition() || simTime() > t0 + limit; }, std::chrono::milliseconds(
                                                                            static_cast<int>(limit * 3000.0) + 20000));
        return condition() ? simTime() - t0 : -1.0;
    };
    const auto* buses = GenericBlock::AreaAt<ElexBusTableArea>(g);
    auto source = [buses](int bus) { return buses->bus[bus].powered ? buses->bus[bus].sourceId : -1; };

    // The warm start connects the ground cart; the instructor takes it away,
    // leaving the aircraft on its batteries.
    ASSERT_GE(within(30.0,
                     [&] { return g[GenericBlock::kGroundPowerConnected] == 1 && source(kBusAc1) == kSourceExtA; }),
              0.0);
    g[GenericBlock::kGroundPowerConnected] = 0;

    // Batteries and the normal push-buttons; fuel at the APU.
    auto* panel = GenericBlock::AreaAt<ElecPanelSwitches>(g);
    g[48378] = 1;
    for (std::uint8_t* b : {&panel->bat1, &panel->bat2, &panel->apuBat, &panel->galley, &panel->commercial,
                            &panel->acEssFeed, &panel->busTie, &panel->idg1, &panel->idg2, &panel->gen1, &panel->gen2,
                            &panel->apuGen})
        *b = 1;
    ASSERT_GE(within(2.0, [&] { return source(kBusDcEss) == kSourceBat12 && !buses->bus[kBusDc1].powered; }), 0.0)
        << source(kBusDcEss);

    // MASTER SW, then START: N above 95 % within 90 s, the APU generator on both AC buses 2 s later.
    // The light-switch panel is in view: its keys are taken over through the
    // external cockpit block, whose group is that panel's bytes from its flag on.
    SharedBlock cockpitBlock;
    auto* link = static_cast<unsigned char*>(Peek(cockpitBlock, CockpitShm::kName, CockpitShm::kBlockSize));
    ASSERT_NE(link, nullptr);
    unsigned char* apuKeys = link + CockpitShmLink::kRequestArea1 + (apu_out::kPanel - 97080);
    std::memcpy(apuKeys, g + apu_out::kPanel, 36);
    apuKeys[0] = 1;
    // MASTER SW off first: the warm start's light-switch preset left it on.
    apuKeys[apu_out::kPanelMasterSwitch] = 0;
    within(1.0, [] { return false; });
    apuKeys[apu_out::kPanelMasterSwitch] = 1;
    within(0.3, [] { return false; });
    apuKeys[apu_out::kPanelStart] = 1;
    within(0.5, [] { return false; });
    apuKeys[apu_out::kPanelStart] = 0;
    // Watched while waiting: when DC 1 comes on, and the APU fire lamps around it.
    double dc1On = -1.0, lampOn = -1.0, lampOff = -1.0;
    std::string essSources;
    auto watch = [&] {
        const double t = simTime();
        if (dc1On < 0.0 && buses->bus[kBusDc1].powered) dc1On = t;
        if (dc1On >= 0.0 && lampOn < 0.0 && g[FireSystemArea::kApuFireLamp1]) lampOn = t;
        if (lampOn >= 0.0 && lampOff < 0.0 && !g[FireSystemArea::kApuFireLamp1]) lampOff = t;
        const std::string s = std::to_string(source(kBusDcEss)) + " ";
        if (essSources.size() < s.size() || essSources.compare(essSources.size() - s.size(), s.size(), s) != 0)
            essSources += s;
        return false;
    };
    const double running = within(92.0, [&] { return watch() || g[apu_out::kPageAbove95] != 0; });
    EXPECT_GE(running, 60.0) << "EXT A " << int(g[97104]) << ", APU lamps " << int(g[96204]) << int(g[96205]) << int(g[96206])
                                << int(g[96207]) << ", DC ESS from " << essSources << " fuel " << int(g[48378])
                                << " volts " << Field<float>(g, 96160) << " " << Field<float>(g, 96168) << " pp309 "
                                << int(g[ElecConsumerPower::At(ElecConsumerPower::kApuBatteryBus)]) << " panel "
                                << int(g[97109]) << int(g[97112]) << int(g[97113]) << " elec " << int(g[97093]);
    EXPECT_LE(running, 90.0) << Field<double>(g, apu_out::kSpeed);
    EXPECT_GT(Field<double>(g, apu_out::kSpeed), 95.0);
    EXPECT_GE(within(2.0,
                     [&] {
                         return watch() || (source(kBusAc1) == kSourceApuGen && source(kBusAc2) == kSourceApuGen);
                     }),
              0.0)
        << source(kBusAc1) << " " << source(kBusAc2);
    // The APU fire lamps light as DC 1 comes on and go out about 3.3 s later.
    within(6.0, [&] { return watch() || lampOff >= 0.0; });
    ASSERT_GE(dc1On, 0.0);
    EXPECT_NEAR(lampOn - dc1On, 0.0, 0.2);
    EXPECT_NEAR(lampOff - dc1On, 3.3, 0.3);
    EXPECT_EQ(g[apu_out::kLamps + 3], 0) << "START ON out";

    // The ACP lamps on their buses; the clock shows the simulated UTC.
    for (std::size_t acp : {96724, 96732, 96508}) EXPECT_EQ(g[acp], 1) << acp;
    auto utcText = [](std::uint32_t utc) {
        const std::time_t t = utc;
        std::tm c{};
        gmtime_r(&t, &c);
        char text[16];
        FormatText(text, sizeof text, "%02d%02d%02d", c.tm_hour, c.tm_min, c.tm_sec);
        return std::string(text);
    };
    EXPECT_GE(within(8.0,
                     [&] {
                         char shown[9];
                         GetTextField(g, ClockTextArea::kWideBody, 8, shown);
                         const std::uint32_t utc = Field<std::uint32_t>(g, GenericBlock::kSimUtcTime);
                         return utc != 0 && (shown == utcText(utc) || shown == utcText(utc - 1));
                     }),
              0.0)
        << reinterpret_cast<const char*>(g + ClockTextArea::kWideBody) << "; DC ESS sources " << essSources;

    // The engine fire TEST held for a second: FIRE, SQUIB and DISCH lamps, and
    // both warnings until 10 s after release.
    g[FireSystemArea::kEngineTestSwitch] = 1;
    within(1.0, [] { return false; });
    for (std::size_t lamp = FireSystemArea::kEnginePanelLamps; lamp <= FireSystemArea::kEngineFirePbLamps + 3; ++lamp)
        EXPECT_EQ(g[lamp], 1) << lamp;
    g[FireSystemArea::kEngineTestSwitch] = 0;
    const double released = simTime();
    const double warningsOut = within(12.0, [&] {
        return g[FireSystemArea::kEngine1FireWarning] == 0 && g[FireSystemArea::kEngine1FireWarning + 1] == 0;
    });
    EXPECT_NEAR(simTime() - released, 10.0, 0.5) << warningsOut;
    EXPECT_EQ(g[FireSystemArea::kEngineFirePbLamps], 0);

    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
    const std::string report = testsupport::ReadFile(folder + "/Log/KT-P-0001-03.txt");
    for (const char* row : {"Z26_Apu", "ApuEcb", "Z26_IceProt", "Z26_Clock", "DdrmiInterface", "Doors"})
        EXPECT_NE(report.find(row), std::string::npos) << row;
}

// The fuel system in the running program: the tank set on board at start,
// then a fuel load asked for by this process as the instructor's dialogs would.
TEST_F(SystemsInProgramTest, AFuelLoadFromAnotherProcessEndsOnItsTotal) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = Stepped(generic, 40);
    ASSERT_NE(g, nullptr);
    g[GenericBlock::kTotalFreeze] = 0;
    const auto* fuel = GenericBlock::AreaAt<FuelQuantityArea>(g);
    ASSERT_TRUE(WaitFor([&] { return std::fabs(fuel->totalFuel - 12850.0) < 0.5; }, 10s)) << fuel->totalFuel;
    ASSERT_TRUE(programtest::RunSteps(g, programtest::kStepsPerSecond));
    const double baseMass = Field<double>(g, flight_model_out::kTotalMass) - fuel->totalFuel;

    const int record = GenericBlock::InitialConditionRecord(GenericBlock::kIcFuel);
    SetField<double>(g, GenericBlock::InitialConditionValueOffset(record), 60000.0);
    g[GenericBlock::InitialConditionValidOffset(record)] = 1;
    const auto start = std::chrono::steady_clock::now();
    // The load ends on its total; with the ground cart on line the pumps run, so the
    // transfers may then move fuel between tanks and the APU burns a little.
    EXPECT_TRUE(WaitFor([&] {
        double sum = 0.0;
        for (double m : fuel->tankMass) sum += m;
        return g[GenericBlock::InitialConditionValidOffset(record)] == 0 && std::fabs(fuel->totalFuel - 60000.0) <= 1.0 &&
               std::fabs(sum - fuel->totalFuel) < 1e-6 && fuel->tankMass[kTankLeftOuter] <= 2800.0 + 1e-6 &&
               fuel->tankMass[kTankRightOuter] <= 2800.0 + 1e-6;
    }, 40s)) << fuel->totalFuel << " kg, outer tanks " << fuel->tankMass[kTankLeftOuter] << " and "
             << fuel->tankMass[kTankRightOuter];
    std::printf("fuel load of 60,000 kg: %.1f kg on board %.1f s after the request\n", fuel->totalFuel,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    std::this_thread::sleep_for(500ms);
    EXPECT_NEAR(Field<double>(g, flight_model_out::kTotalMass) - fuel->totalFuel, baseMass, 1e-6);
    // The weight and balance computer's centre of gravity of the tanks as they stand.
    double cg = 0.0;
    KTP0001_02_ArincBus bus(3, ArincBusArea::InBlock(g, 3));
    EXPECT_TRUE(WaitFor([&] {
        double tanks[8];
        for (int t = 0; t < 8; ++t) tanks[t] = fuel->tankMass[t];
        return bus.ReadSignal(KTP0001_02_Wbc::kCgSignal, cg, 1) &&
               std::fabs(cg - KTP0001_02_Wbc::Z26CentreOfGravity(tanks)) < 1e-9;
    }, 5s)) << cg;

    // The fuel system's first debug page.
    SetField<std::int16_t>(g, GenericBlock::kDebugSelectedSubPage, 0);
    SetField<std::int16_t>(g, GenericBlock::kDebugSelectedPage, 10);
    char line[32];
    EXPECT_TRUE(WaitFor([&] {
        const std::string shown = GetTextField(g, GenericBlock::DebugLineOffset(1), 24, line);
        return shown.rfind("Total ... ", 0) == 0 && std::fabs(std::atof(shown.c_str() + 10) - 60000.0) <= 1.0;
    }, 5s)) << line;
    EXPECT_STREQ(GetTextField(g, GenericBlock::DebugLineOffset(0), 24, line), "   FUEL SYSTEM 1");
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

// The flight controls in the started program: the warm start sets the presets
// of the overhead panels not drawn yet (ELEC push buttons in, the computers'
// push buttons in); with the ground cart taken away the computers on the
// batteries' essential buses run; without hydraulic pressure the law is direct
// and the elevators stay; back on the ground cart the electric pumps give
// pressure and the stick moves the elevators on the runway.
TEST_F(SystemsInProgramTest, FlightControlsRunInTheStartedProgramOnTheBatteries) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 30; }, 20s));
    g[GenericBlock::kTotalFreeze] = 0;
    // The cart taken away once the warm start's EXT A press is over (its ON
    // legend lit, the push-button out): this test's own press comes alone.
    const auto* elecLights = GenericBlock::AreaAt<ElecPanelLights>(g);
    const auto* elecSwitches = GenericBlock::AreaAt<ElecPanelSwitches>(g);
    ASSERT_TRUE(WaitFor(
        [&] { return g[GenericBlock::kGroundPowerConnected] == 1 && elecLights->extAOn && elecSwitches->extA == 0; },
        30s))
        << int(g[GenericBlock::kGroundPowerConnected]) << int(elecLights->extAOn) << int(elecSwitches->extA);
    g[GenericBlock::kGroundPowerConnected] = 0;
    for (std::size_t b : {97091, 97092, 97100, 97101, 97263, 97264, 97265, 97275, 97276, 97277}) EXPECT_EQ(g[b], 1) << b;

    // PRIM 1, SEC 1 and SEC 2 on the essential buses; PRIM 2 and 3 need DC 2.
    auto status = [&](int k) { return Field<std::int32_t>(g, 44472 + 24 * static_cast<std::size_t>(k)); };
    EXPECT_TRUE(WaitFor([&] { return status(0) == 4 && status(3) == 4 && status(4) == 4; }, 30s))
        << status(0) << " " << status(3) << " " << status(4);
    EXPECT_TRUE(WaitFor([&] { return status(1) == 1 && status(2) == 1; }, 10s)) << status(1) << " " << status(2);
    // Both engines stopped and no hydraulic system pressurised (no pump runs):
    // the PRIMs count as faulty and the law is direct.
    EXPECT_TRUE(WaitFor([&] { return g[44442] == 1; }, 10s)) << int(g[44441]) << int(g[44442]);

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

    // The stick through the joystick field: without hydraulic pressure the
    // elevators stay. With the ground cart back on line (EXT A) the green and
    // blue electric pumps, engaged by their ON push buttons, pressurise their
    // systems; the law is alternate and both elevators go up (their mean for
    // the flight model, before the fade-in that waits for RUN).
    constexpr std::size_t kPitchDemand = 88304, kMeanElevator = 63080;
    auto pulled = [&] {
        SetField<double>(static_cast<void*>(g), kPitchDemand, 60.0);
        return Field<double>(g, kMeanElevator) > 5.0;
    };
    EXPECT_FALSE(WaitFor(pulled, 3s)) << Field<double>(g, kMeanElevator);
    EXPECT_EQ(Field<double>(g, 47944), 0.0);
    g[GenericBlock::kGroundPowerConnected] = 1;
    auto press = [&](std::size_t button) {
        g[button] = 1;
        const double t = Field<double>(g, GenericBlock::kSimulationTime);
        WaitFor([&] { return Field<double>(g, GenericBlock::kSimulationTime) > t + 0.5; }, 10s);
        g[button] = 0;
    };
    // EXT A once its AVAIL legend shows (under the sanitizers the program runs slowly).
    ASSERT_TRUE(WaitFor([&] { return elecLights->extAAvail != 0; }, 30s)) << "EXT A AVAIL";
    press(ElecPanelSwitches::kOffset + offsetof(ElecPanelSwitches, extA));
    EXPECT_TRUE(WaitFor([&] { return g[55312] == 1 && g[55392] == 1; }, 30s)) << int(g[55312]) << int(g[55392]);
    press(97175);  // green ELEC pump ON
    press(97177);  // blue
    EXPECT_TRUE(WaitFor([&] { return Field<double>(g, 47944) > 150.0 && Field<double>(g, 47992) > 150.0; }, 60s))
        << Field<double>(g, 47944) << " " << Field<double>(g, 47992);
    EXPECT_TRUE(WaitFor(pulled, 30s)) << Field<double>(g, kMeanElevator);
    EXPECT_TRUE(WaitFor([&] { return g[44441] == 1 && g[44442] == 0; }, 10s)) << int(g[44441]) << int(g[44442]);
    SetField<double>(static_cast<void*>(g), kPitchDemand, 0.0);

    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
    const std::string report = testsupport::ReadFile(folder + "/Log/KT-P-0001-03.txt");
    for (const char* row : {"Z26_FltCtls", "Z26_FltCtlsOut", "Z26_FltCtlsDebug", "Z26_FltCtlsOpMode", "Z26_FltCtlsInops",
                            "Z26_FlapSys", "Z26_Sfcc", "Z26_Hyd"})
        EXPECT_NE(report.find(row), std::string::npos) << row;
}

// The hydraulic systems in the started program: with this process writing the
// hydraulic panel's pump push buttons in (+97178 to +97184) and the gear
// holding the aircraft on the runway, a cold aircraft has no pressure; the SD
// records carry their reservoir gauges; a quick engine start brings the three
// systems to 3000 psi within a minute, shown on debug page 14.
TEST_F(SystemsInProgramTest, HydraulicsPressuriseOnTheEnginesAfterAQuickStart) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    unsigned char* g = Stepped(generic, 30);
    ASSERT_NE(g, nullptr);
    g[GenericBlock::kTotalFreeze] = 0;
    for (std::size_t b = 97178; b <= 97184; ++b) g[b] = 1;
    constexpr std::size_t kConsumer[3] = {47944, 47968, 47992};  // green, yellow, blue
    const double t0 = Field<double>(g, GenericBlock::kSimulationTime);
    ASSERT_TRUE(WaitFor([&] { return Field<double>(g, GenericBlock::kSimulationTime) > t0 + 10.0; }, 60s));
    EXPECT_EQ(g[49109], 1);  // on its gear
    for (std::size_t p : kConsumer) EXPECT_EQ(Field<double>(g, p), 0.0) << p;
    // The green, blue and yellow gauges of the SD HYD page.
    const float scales[3][5] = {{47.0f, 38.0f, 6.0f, 15.1f, 8.0f}, {32.0f, 29.5f, 5.0f, 13.8f, 5.0f},
                                {21.0f, 19.0f, 4.0f, 8.5f, 5.0f}};
    for (std::size_t c = 0; c < 3; ++c)
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_FLOAT_EQ(Field<float>(g, 58848 + 76 * c + 28 + 4 * k), scales[c][k]) << c << " " << k;

    // A quick engine start, held a few steps as the instructor's command does.
    const double t1 = Field<double>(g, GenericBlock::kSimulationTime);
    ASSERT_TRUE(programtest::HoldRequest(g, GenericBlock::kQuickEngineStart));
    auto settled = [&] {
        for (std::size_t p : kConsumer)
            if (std::fabs(Field<double>(g, p) - 206.84) > 3.0) return false;
        return true;
    };
    EXPECT_TRUE(WaitFor([&] { return settled() || Field<double>(g, GenericBlock::kSimulationTime) > t1 + 60.0; },
                        120s));
    EXPECT_TRUE(settled()) << Field<double>(g, kConsumer[0]) << " " << Field<double>(g, kConsumer[1]) << " "
                           << Field<double>(g, kConsumer[2]) << " after "
                           << Field<double>(g, GenericBlock::kSimulationTime) - t1 << " s";
    EXPECT_EQ(g[47418], 1);
    EXPECT_EQ(g[47642], 1);

    // Debug page 14, green in bar.
    SetField<std::int16_t>(g, GenericBlock::kDebugSelectedSubPage, 3);
    SetField<std::int16_t>(g, GenericBlock::kDebugSelectedPage, 14);
    char line[32];
    EXPECT_TRUE(WaitFor([&] {
        const std::string shown = GetTextField(g, GenericBlock::DebugLineOffset(5), 24, line);
        return shown.rfind("PRESSURE...", 0) == 0 && std::fabs(std::atof(shown.c_str() + 11) - 206.84) <= 3.0;
    }, 5s)) << line;
    EXPECT_STREQ(GetTextField(g, GenericBlock::DebugLineOffset(1), 24, line), "GREEN HYD (Bar)");
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

// The aircraft on its gear in the running program: standing on its three
// struts at the start position, the gear's force carrying its weight, and the
// landing gear's debug page.
TEST_F(SystemsInProgramTest, AircraftStandsOnItsGearInTheStartedProgram) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    unsigned char* g = Stepped(generic, 30);
    ASSERT_NE(g, nullptr);
    g[GenericBlock::kTotalFreeze] = 0;
    const double t0 = Field<double>(g, GenericBlock::kSimulationTime);
    ASSERT_TRUE(WaitFor([&] { return Field<double>(g, GenericBlock::kSimulationTime) > t0 + 30.0; }, 120s));
    double lowest = 1e9, highest = -1e9;
    for (int i = 0; i < 20; ++i) {
        const double h = Field<double>(g, terrain_out::kHeightAboveTerrain);
        lowest = std::min(lowest, h);
        highest = std::max(highest, h);
        std::this_thread::sleep_for(100ms);
    }
    const double weight = Field<double>(g, 42976), gearForce = -Field<double>(g, 48768), pitch = Field<double>(g, 42664);
    std::printf("in the program: height %.3f to %.3f m, gear force %.0f N for a weight of %.0f N, pitch %.2f deg\n",
                lowest, highest, gearForce, weight, pitch);
    for (std::size_t b : {49108, 49109, 49110}) EXPECT_EQ(g[b], 1) << b;
    EXPECT_LT(highest - lowest, 0.05);
    EXPECT_GT(lowest, 4.2);
    EXPECT_LT(highest, 5.4);
    EXPECT_NEAR(gearForce, weight, 0.03 * weight);
    EXPECT_GT(pitch, -0.5);
    EXPECT_LT(pitch, 1.5);
    SetField<std::int16_t>(g, GenericBlock::kDebugSelectedSubPage, 4);
    SetField<std::int16_t>(g, GenericBlock::kDebugSelectedPage, 17);
    char line[32];
    EXPECT_TRUE(WaitFor([&] {
        return std::string(GetTextField(g, GenericBlock::DebugLineOffset(1), 24, line)) == "N GEAR STATE...DN_LCKD";
    }, 5s)) << line;
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}
