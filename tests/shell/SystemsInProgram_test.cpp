// The aircraft systems in the running program: the real program in a copy of
// the sample installation, its blocks read and written from this process as
// the panels and other programs would.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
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
#include "FireSystemArea.h"
#include "GenericBlockMap.h"
#include "GpsArea.h"
#include "KTP0001_02_RadioAltimeter.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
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

class SystemsInProgramTest : public programtest::ProgramTest {};
}  // namespace

// The electrical network in the running program, with this process writing
// the ELEC switch bytes as the overhead panel would; the aircraft stands on
// its gear at the start runway.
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
    // Cold and dark: nothing writes the switch bytes.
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
    programtest::ElecButtonsNormal(g);

    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 0; }, 20s));
    ASSERT_TRUE(programtest::ExternalPowerOnLine(g));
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

// The APU started from cold and dark in the running program: this process
// writes the ELEC and APU panel bytes as the overhead panels would and the
// APU fuel supply of the fuel model; then it holds the engine fire TEST as the
// engine fire panel would write it.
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

    // Batteries and the normal push-buttons; fuel at the APU.
    auto* panel = GenericBlock::AreaAt<ElecPanelSwitches>(g);
    g[48378] = 1;
    for (std::uint8_t* b : {&panel->bat1, &panel->bat2, &panel->apuBat, &panel->galley, &panel->commercial,
                            &panel->acEssFeed, &panel->busTie, &panel->idg1, &panel->idg2, &panel->gen1, &panel->gen2,
                            &panel->apuGen})
        *b = 1;
    ASSERT_GE(within(2.0, [&] { return source(kBusDcEss) == kSourceBat12; }), 0.0) << source(kBusDcEss);
    EXPECT_EQ(buses->bus[kBusDc1].powered, 0);

    // MASTER SW, then START: N above 95 % within 90 s, the APU generator on both AC buses 2 s later.
    g[apu_out::kPanel + apu_out::kPanelMasterSwitch] = 1;
    within(0.3, [] { return false; });
    g[apu_out::kPanel + apu_out::kPanelStart] = 1;
    within(0.5, [] { return false; });
    g[apu_out::kPanel + apu_out::kPanelStart] = 0;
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
    EXPECT_GE(running, 60.0);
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
    auto utcText = [g](std::uint32_t utc) {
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
