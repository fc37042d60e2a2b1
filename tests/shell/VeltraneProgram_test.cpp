// The real program under the test display, started in a copy of the sample
// installation with a shared-block namespace of the test's own, and stopped
// with SIGTERM, which it handles as closing its window.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "AnnunciatorSupplyArea.h"
#include "BlockField.h"
#include "AdirsArea.h"
#include "AdirsPanelArea.h"
#include "CTrnShm.h"
#include "CVisShm.h"
#include "CockpitShm.h"
#include "DataScreenPanelArea.h"
#include "DuRecord.h"
#include "ElecPanelArea.h"
#include "ElexBusTable.h"
#include "ElexInputFields.h"
#include "GenericBlockMap.h"
#include "GpsArea.h"
#include "KTP0001_02_RadioAltimeter.h"
#include "KT_P_0001_02_Shm.h"
#include "MainIniFields.h"
#include "NavSensorInputs.h"
#include "OptionFields.h"
#include "Picture.h"
#include "SharedBlock.h"
#include "StandbyRecord.h"
#include "TerrainBlockMap.h"
#include "TestSupport.h"
#include "VisualBlockMap.h"

// Last: the X11 headers define macros such as None.
#ifdef HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#endif
#ifdef HAVE_XTEST
#include <X11/extensions/XTest.h>
#endif

namespace {
using namespace std::chrono_literals;
namespace fs = std::filesystem;

template <class T>
T Field(const void* block, std::size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(block) + offset, sizeof(T));
    return value;
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return condition();
}

#ifdef HAVE_X11
// The process that owns a window (_NET_WM_PID), 0 when it does not say.
long WindowPid(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", True);
    if (property == 0) return 0;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data) {
        if (items == 1 && format == 32) pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

// Viewable windows of the process whose title begins with the prefix.
int CountWindows(Display* display, Window window, const std::string& prefix, long pid) {
    int count = 0;
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        XWindowAttributes attributes;
        if (std::string(name).rfind(prefix, 0) == 0 && WindowPid(display, window) == pid &&
            XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
            ++count;
        XFree(name);
    }
    Window root, parent;
    Window* children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n; ++i) count += CountWindows(display, children[i], prefix, pid);
        if (children) XFree(children);
    }
    return count;
}
#endif

// Stands in, from this process, for the landing gear the program does not
// have yet: both main gears on the ground and a gear force that holds the
// aircraft at the height it had when the stand-in began.
class GearStandIn {
public:
    explicit GearStandIn(unsigned char* g) : g_(g), height_(Field<double>(g, GenericBlock::kAltitude)) {
        thread_ = std::thread([this] {
            constexpr std::size_t kGearForceZ = GenericBlock::kGearForcesArea + 16;
            constexpr std::size_t kVerticalSpeedDown = 42712;
            while (standing_) {
                for (std::size_t b : {GenericBlock::kOnGroundSaved, elex_fields::kGearLeftOnGround,
                                      elex_fields::kGearRightOnGround})
                    g_[b] = 1;
                const double mass = Field<double>(g_, GenericBlock::kTotalMass);
                const double sink = height_ - Field<double>(g_, GenericBlock::kAltitude);
                const double force =
                    -mass * (9.80665 + 4.0 * sink + 4.0 * Field<double>(g_, kVerticalSpeedDown));
                std::memcpy(g_ + kGearForceZ, &force, sizeof force);
                std::this_thread::sleep_for(2ms);
            }
        });
    }
    ~GearStandIn() {
        standing_ = false;
        thread_.join();
    }
    GearStandIn(const GearStandIn&) = delete;
    GearStandIn& operator=(const GearStandIn&) = delete;

private:
    unsigned char* g_;
    double height_;
    std::atomic<bool> standing_{true};
    std::thread thread_;
};

class Program {
public:
    Program(const std::string& folder, const std::vector<std::string>& environment) {
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(folder.c_str()) != 0) _exit(126);
            int out = open("program-output.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) {
                dup2(out, 1);
                dup2(out, 2);
            }
            for (const std::string& e : environment) putenv(const_cast<char*>(e.c_str()));
            execl(VELTRANE_PROGRAM, VELTRANE_PROGRAM, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Program() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    long Pid() const { return pid_; }
    bool Running() {
        if (exited_) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            status_ = status;
        }
        return !exited_;
    }
    // SIGTERM, then the exit status (-1 when it did not end in time).
    int Stop() {
        kill(pid_, SIGTERM);
        if (!WaitFor([this] { return !Running(); }, 30s)) return -1;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
    }

private:
    pid_t pid_ = -1;
    bool exited_ = false;
    int status_ = 0;
};

class VeltraneProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        namespace_ = testsupport::UniqueName("prog") + "_";
        setenv("VELTRANE_SHM_NAMESPACE", namespace_.c_str(), 1);
#ifdef HAVE_X11
        display_ = XOpenDisplay(nullptr);
        if (!display_) GTEST_SKIP() << "display cannot be opened";
#endif
    }
    void TearDown() override {
#ifdef HAVE_X11
        if (display_) XCloseDisplay(display_);
#endif
        for (const char* name : {KT_P_0001_02_Shm::kName, CVisShm::kName, CTrnShm::kName, CockpitShm::kName})
            SharedBlock::Remove(name);
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }

    // A copy of the sample installation.
    std::string Installation(const std::string& name) {
        const std::string folder = dir_.File(name);
        fs::copy(VELTRANE_SAMPLE, folder, fs::copy_options::recursive);
        return folder;
    }
    // displayVariable: a "DISPLAY=..." of another X server, or empty.
    std::vector<std::string> Environment(bool autoStart, const std::string& displayVariable = {}) const {
        std::vector<std::string> env = {"VELTRANE_SHM_NAMESPACE=" + namespace_, "VELTRANE_NO_STARTUP_PAUSE=1"};
        if (autoStart) env.push_back("VELTRANE_AUTOSTART=1");
        if (!displayVariable.empty()) env.push_back(displayVariable);
        return env;
    }
    // The program's main window is shown (looked for among its own windows),
    // on the test's display or on another X server.
#ifdef HAVE_X11
    bool WaitForWindow(const Program& program, Display* on = nullptr) {
        Display* display = on ? on : display_;
        return WaitFor(
            [&] {
                return CountWindows(display, DefaultRootWindow(display),
                                    std::string("Z26 v3.0K [") + KT_P_0001_02_Shm::VersionText() + " ]",
                                    program.Pid()) == 1;
            },
            30s);
    }
#else
    bool WaitForWindow(const Program&) { return true; }
#endif
    // A raw view of a live block (not counted as a user); it keeps the block live.
    void* Peek(SharedBlock& mapping, const char* name, std::uint32_t size) {
        WaitFor([&] { return mapping.Open(name, size); }, 10s);
        return mapping.View();
    }

    testsupport::TempDir dir_;
    std::string namespace_;
#ifdef HAVE_X11
    Display* display_ = nullptr;
#endif
};
}  // namespace

TEST_F(VeltraneProgramTest, ShowsItsWindowWithTheBlocksFilledAndStopsCleanly) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(false));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");

    SharedBlock generic, visual, terrain;
    void* g = Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
    void* v = Peek(visual, CVisShm::kName, VisualBlock::kSize);
    void* t = Peek(terrain, CTrnShm::kName, TerrainBlock::kSize);
    ASSERT_TRUE(g && v && t);
    EXPECT_STREQ(static_cast<const char*>(g), KT_P_0001_02_Shm::VersionText());
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 2u);
    EXPECT_EQ(Field<std::int32_t>(g, GenericBlock::kSimStateWord), 5);
    EXPECT_EQ(Field<std::uint8_t>(g, GenericBlock::kMainInitComplete), 1);
    const auto* paths = GenericBlock::AreaAt<PathSlotArea>(g);
    EXPECT_STREQ(paths->cockpitBitmaps, "CockpitBitmapsSmall");
    EXPECT_STREQ(paths->airports, "Dat\\KPXAPT.dat");
    EXPECT_EQ(Field<std::int32_t>(g, GenericBlock::kIterationRate), 20);
    EXPECT_EQ(GenericBlock::AreaAt<OptionFieldArea>(g)->aircraft, OptionFieldArea::kZ26);
    EXPECT_EQ(GenericBlock::AreaAt<OptionFieldArea>(g)->engine, OptionFieldArea::kRrTrent700);

    const std::string log = testsupport::ReadFile(folder + "/Log/Veltrane_LogFile.txt");
    EXPECT_EQ(log.rfind("Log file started at :  ", 0), 0u) << log;
    const std::string report = testsupport::ReadFile(folder + "/Log/KT-P-0001-03.txt");
    EXPECT_NE(report.find("Orvenik Solutions Ltd. Configuration Control[KT0103] Version 2.3"), std::string::npos);
    for (const char* row : {"RTLoop", "SimManager", "CAtmosphere"})
        EXPECT_NE(report.find(row), std::string::npos) << row;

    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
    EXPECT_EQ(Field<std::int32_t>(v, VisualBlock::kRunStatus), VisualBlock::kStatusStopped);
    EXPECT_EQ(Field<std::int32_t>(t, TerrainBlock::kRunStatus), TerrainBlock::kStatusStopped);
    EXPECT_EQ(Field<std::uint8_t>(g, GenericBlock::kSimulationEnded), 1);
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 0u);
    EXPECT_TRUE(fs::exists(folder + "/Log/LastFlight.ktf"));

    generic.Close();
    visual.Close();
    terrain.Close();
    for (auto [name, size] : {std::pair{KT_P_0001_02_Shm::kName, GenericBlock::kSize},
                              std::pair{CVisShm::kName, VisualBlock::kSize},
                              std::pair{CTrnShm::kName, TerrainBlock::kSize},
                              std::pair{CockpitShm::kName, std::uint32_t{2312}}}) {
        SharedBlock probe;
        EXPECT_FALSE(probe.Open(name, size)) << name << " is still live";
    }
}

TEST_F(VeltraneProgramTest, StartRunsFramesAndTheDebugLogBeginsWithItsBanner) {
    // A live block with the debug-logging option set, as the option dialog leaves it.
    KT_P_0001_02_Shm early;
    ASSERT_TRUE(early.IsValid());
    static_cast<std::uint8_t*>(early.GetView())[99052] = 1;
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    void* g = early.GetView();
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 3u);

    // START was pressed: the step counter rises at 20 frames of 3 steps per second.
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 20; }, 20s));
    const std::uint32_t first = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter);
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(1500ms);
    const std::uint32_t second = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double rate = (second - first) / seconds;
    EXPECT_GT(rate, 30.0);
    EXPECT_LT(rate, 66.0);
    EXPECT_EQ(Field<std::int32_t>(g, GenericBlock::kSimStateWord), 2);  // frozen by the first step
    EXPECT_GT(Field<double>(g, GenericBlock::kSimulationTime), 0.0);

    const std::string log = testsupport::ReadFile(folder + "/Log/Veltrane_LogFile.txt");
    const std::vector<std::string> lines = {
        "*=+=+=+==+=+=+=+=+=+=+=+=+=+=+==+=+=+=+=+=+==+=+=+=+=+=+=+==+=+=+=+=+=+=+=+=+=+=+==+=+=+*",
        "**                           Z 26-200 Log File                                        **",
        std::string("**     Z26 v3.0K [") + KT_P_0001_02_Shm::VersionText() + " ]     **",
    };
    ASSERT_EQ(log.rfind("Log file started at :  ", 0), 0u) << log;
    std::size_t at = 0;
    for (const std::string& line : lines) {
        at = log.find(line + "\n", at);
        EXPECT_NE(at, std::string::npos) << line;
    }

    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 1u);
    EXPECT_STREQ(static_cast<const char*>(g), KT_P_0001_02_Shm::VersionText());
    const std::string ended = testsupport::ReadFile(folder + "/Log/Veltrane_LogFile.txt");
    EXPECT_NE(ended.find("Log file stopped at :  "), std::string::npos);
}

TEST_F(VeltraneProgramTest, SecondProgramAttachesToTheLiveBlocksWithoutCorruptingThem) {
    const std::string first = Installation("first");
    const std::string second = Installation("second");
    Program a(first, Environment(true));
    ASSERT_TRUE(WaitForWindow(a)) << testsupport::ReadFile(first + "/program-output.txt");
    SharedBlock generic;
    void* g = Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 10; }, 20s));

    Program b(second, Environment(false));
    ASSERT_TRUE(WaitForWindow(b)) << testsupport::ReadFile(second + "/program-output.txt");
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kUsersCounter) == 4; }, 10s));
    EXPECT_STREQ(static_cast<const char*>(g), KT_P_0001_02_Shm::VersionText());

    EXPECT_EQ(b.Stop(), 0) << testsupport::ReadFile(second + "/program-output.txt");
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 2u);
    EXPECT_STREQ(static_cast<const char*>(g), KT_P_0001_02_Shm::VersionText());
    // The first program runs on.
    const std::uint32_t steps = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter);
    EXPECT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > steps + 20; }, 10s));
    EXPECT_TRUE(a.Running());

    EXPECT_EQ(a.Stop(), 0) << testsupport::ReadFile(first + "/program-output.txt");
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 0u);
    generic.Close();
    SharedBlock probe;
    EXPECT_FALSE(probe.Open(KT_P_0001_02_Shm::kName, GenericBlock::kSize));
}

// The electrical network in the running program, with this process writing
// the ELEC switch bytes as the overhead panel would and standing in for the
// landing gear: both main gears on the ground and a gear force that holds
// the aircraft at its start height.
TEST_F(VeltraneProgramTest, ElectricalNetworkRunsFromThePanelBytes) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 30; }, 20s));
    const double startHeight = Field<double>(g, GenericBlock::kAltitude);
    GearStandIn gear(g);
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
    EXPECT_NEAR(Field<double>(g, GenericBlock::kAltitude), startHeight, 0.5);
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

TEST_F(VeltraneProgramTest, EnginesRunInTheStartedProgram) {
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
// the ELEC panel and standing in for the landing gear.
TEST_F(VeltraneProgramTest, NavigationSensorsRunInTheProgramOnExternalPower) {
    KT_P_0001_02_Shm early;
    ASSERT_TRUE(early.IsValid());
    void* g = early.GetView();
    auto* bytes = static_cast<std::uint8_t*>(g);
    auto* panel = GenericBlock::AreaAt<AdirsPanelArea>(g);
    for (int u = 0; u < 3; ++u) panel->modeSelector[u] = AdirsPanelArea::kOff;
    // The ELEC push-buttons in their normal positions, ground power at the aircraft.
    auto* elec = GenericBlock::AreaAt<ElecPanelSwitches>(g);
    for (std::uint8_t* b : {&elec->bat1, &elec->bat2, &elec->apuBat, &elec->galley, &elec->commercial,
                            &elec->acEssFeed, &elec->busTie, &elec->idg1, &elec->idg2, &elec->gen1, &elec->gen2,
                            &elec->apuGen})
        *b = 1;
    bytes[GenericBlock::kGroundPowerConnected] = 1;

    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 1; }, 20s));
    // The start's warm preset put the selectors at NAV; back to OFF while the start is frozen.
    for (int u = 0; u < 3; ++u) panel->modeSelector[u] = AdirsPanelArea::kOff;
    // Out of the freeze of the start, standing on the ground; EXT A pressed until it is on line.
    GearStandIn gear(bytes);
    bytes[GenericBlock::kTotalFreeze] = 0;
    const auto* buses = GenericBlock::AreaAt<ElexBusTableArea>(g);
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
#ifdef HAVE_XTEST
namespace {
// An X server of the test's own, so that no other program's window lies
// under the pointer or in the screenshots; stopped by the destructor.
class OwnXServer {
public:
    OwnXServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 3);
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, 1);
                dup2(null, 2);
            }
            execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1400x900x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number_ += c;
        close(fds[0]);
        if (!number_.empty()) display_ = XOpenDisplay((":" + number_).c_str());
    }
    ~OwnXServer() {
        if (display_) XCloseDisplay(display_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    Display* Get() const { return display_; }
    std::string Variable() const { return "DISPLAY=:" + number_; }

private:
    pid_t pid_ = -1;
    std::string number_;
    Display* display_ = nullptr;
};

// The screen as the X server shows it.
draw::Picture ScreenShot(Display* display) {
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    draw::Picture shot(attributes.width, attributes.height);
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return shot;
    shot.BeginAccess();
    for (int y = 0; y < attributes.height; ++y) {
        std::uint32_t* row = shot.Row(y);
        for (int x = 0; x < attributes.width; ++x) row[x] = static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF;
    }
    shot.EndAccess(0, 0, attributes.width, attributes.height);
    XDestroyImage(image);
    return shot;
}

bool SameAt(const draw::Picture& shot, int x, int y, const draw::Picture& bitmap) {
    if (x < 0 || y < 0 || x + bitmap.Width() > shot.Width() || y + bitmap.Height() > shot.Height()) return false;
    for (int by = 0; by < bitmap.Height(); ++by) {
        const std::uint32_t* s = shot.Row(y + by) + x;
        const std::uint32_t* b = bitmap.Row(by);
        for (int bx = 0; bx < bitmap.Width(); ++bx)
            if (s[bx] != b[bx]) return false;
    }
    return true;
}

// The screen point of the bitmap's top-left corner, (-1, -1) when it is not shown.
std::pair<int, int> Find(const draw::Picture& shot, const draw::Picture& bitmap) {
    shot.BeginAccess();
    bitmap.BeginAccess();
    const std::uint32_t corner = bitmap.Row(0)[0];
    for (int y = 0; y + bitmap.Height() <= shot.Height(); ++y)
        for (int x = 0; x + bitmap.Width() <= shot.Width(); ++x)
            if (shot.Row(y)[x] == corner && SameAt(shot, x, y, bitmap)) return {x, y};
    return {-1, -1};
}

void Button(Display* display, unsigned int button, bool down) {
    XTestFakeButtonEvent(display, button, down ? True : False, 0);
    XFlush(display);
}
void MoveTo(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XFlush(display);
    std::this_thread::sleep_for(60ms);
}
// Null when the test's own X server is up with XTEST, else why it is not.
const char* OwnServerProblem(Display* screen) {
    if (!screen) return "no X server of the test's own";
    int event = 0, error = 0, major = 0, minor = 0;
    return XTestQueryExtension(screen, &event, &error, &major, &minor) ? nullptr : "no XTEST on the display";
}
}  // namespace

TEST_F(VeltraneProgramTest, TheStartViewShowsTheFcuWhoseKeysAndKnobsTakeRealClicks) {
    OwnXServer server;
    Display* const screen = server.Get();
    if (const char* why = OwnServerProblem(screen)) GTEST_SKIP() << why;
    const std::string folder = Installation("data");
    Program program(folder, Environment(true, server.Variable()));
    ASSERT_TRUE(WaitForWindow(program, screen)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    void* g = Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 60; }, 20s));
    std::this_thread::sleep_for(500ms);

    auto bitmap = [&](const char* file) {
        draw::Picture p;
        EXPECT_TRUE(p.Load(folder + "/CockpitBitmapsSmall/" + file)) << file;
        return p;
    };
    const draw::Picture spdKnob = bitmap("RotaryKnobs/SpdKnob.bmp");
    // The FCU's controls at their places of the FCU slot (976, 1595), the SPD knob at (1031, 1695).
    const struct {
        const char* file;
        int x, y;
    } controls[] = {{"RotaryKnobs/SpdKnob.bmp", 1031, 1695}, {"RotaryKnobs/HdgKnob.bmp", 1121, 1695},
                    {"RotaryKnobs/AltKnob.bmp", 1321, 1685}, {"RotaryKnobs/VsKnob.bmp", 1441, 1695},
                    {"Buttons/AutoP1/OffOut.bmp", 1216, 1705}, {"Buttons/AutoP2/OffOut.bmp", 1266, 1705},
                    {"Buttons/FcuButton/OffOut.bmp", 1003, 1665}, {"Buttons/FcuButton/OffOut.bmp", 1241, 1665},
                    {"Buttons/FcuButton/OffOut.bmp", 1401, 1665}};
    draw::Picture shot = ScreenShot(screen);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/Veltrane-start-view.png"));
    auto [sx, sy] = Find(shot, spdKnob);
    ASSERT_GE(sx, 0) << "the SPD knob is in the start view";
    for (const auto& c : controls)
        EXPECT_TRUE(SameAt(shot, sx + c.x - 1031, sy + c.y - 1695, bitmap(c.file))) << c.file << " at " << c.x;
    auto onScreen = [&](int canvasX, int canvasY) { return std::pair{sx + canvasX - 1031, sy + canvasY - 1695}; };

    // A drag over free canvas moves the view with the hand.
    auto [fx, fy] = onScreen(1700, 1300);
    MoveTo(screen, fx, fy);
    Button(screen, 1, true);
    for (int step = 1; step <= 10; ++step) MoveTo(screen, fx - 10 * step, fy - 5 * step);
    Button(screen, 1, false);
    std::this_thread::sleep_for(500ms);
    const int startX = sx, startY = sy;
    shot = ScreenShot(screen);
    std::tie(sx, sy) = Find(shot, spdKnob);
    ASSERT_GE(sx, 0) << "the SPD knob after the drag";
    EXPECT_EQ(sx, startX - 100) << "the picture followed the hand";
    EXPECT_EQ(sy, startY - 50);

    // One click on the right half of the SPD knob: one knot more.
    const std::uint16_t before = Field<std::uint16_t>(g, 97530);
    auto [kx, ky] = onScreen(1031 + 33, 1695 + 22);
    MoveTo(screen, kx, ky);
    Button(screen, 1, true);
    std::this_thread::sleep_for(30ms);
    Button(screen, 1, false);
    EXPECT_TRUE(WaitFor([&] { return Field<std::uint16_t>(g, 97530) == before + 1; }, 3s))
        << before << " -> " << Field<std::uint16_t>(g, 97530);
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(Field<std::uint16_t>(g, 97530), before + 1) << "exactly one step";

    // A right click on the ALT knob: 100-ft steps, and the knob's 100-ft picture.
    auto [ax, ay] = onScreen(1321 + 15, 1685 + 22);
    MoveTo(screen, ax, ay);
    Button(screen, 3, true);
    std::this_thread::sleep_for(30ms);
    Button(screen, 3, false);
    EXPECT_TRUE(WaitFor([&] { return Field<std::uint8_t>(g, 97572) == 1; }, 3s));
    MoveTo(screen, fx, fy);  // the pointer off the knob for the picture
    std::this_thread::sleep_for(500ms);
    shot = ScreenShot(screen);
    const auto [altX, altY] = onScreen(1321, 1685);
    EXPECT_TRUE(SameAt(shot, altX, altY, bitmap("RotaryKnobs/AltKnob100.bmp")));

    // AP1 held: pressed until it is let go.
    auto [px, py] = onScreen(1216 + 20, 1705 + 14);
    MoveTo(screen, px, py);
    Button(screen, 1, true);
    EXPECT_TRUE(WaitFor([&] { return Field<std::uint8_t>(g, 97517) == 1; }, 3s));
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(Field<std::uint8_t>(g, 97517), 1) << "while held";
    Button(screen, 1, false);
    EXPECT_TRUE(WaitFor([&] { return Field<std::uint8_t>(g, 97517) == 0; }, 3s));
    ASSERT_TRUE(ScreenShot(screen).SavePng(testsupport::PictureDir() + "/Veltrane-fcu-clicked.png"));

    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
    generic.Close();
}
#endif

namespace {
// The glass displays' records as the running program fills them.
PfdDuRecord PfdOf(const void* g, int side) { return DuRecord::ReadRecord<PfdDuRecord>(g, DuRecord::PfdOffset(side)); }
bool PfdShowsFlight(const void* g, int side) {
    const PfdDuRecord r = PfdOf(g, side);
    const std::uint8_t bit = side == 0 ? DuRecord::kPfdLBit : DuRecord::kPfdRBit;
    return r.header.powered == bit && r.header.dataValid == bit && r.header.switchedOn == bit &&
           r.pitch.status == 1 && r.altitude.status == 1 && r.airspeed.status == 1;
}
std::string DebugLine(const void* g, int line) {
    char text[32];
    return GetTextField(g, GenericBlock::DebugLineOffset(line), GenericBlock::kDebugLineSize, text);
}
}  // namespace

// After START with the display-unit knobs as they are, standing on the
// ground: the warm start's presets and the ground cart power both PFDs, the
// standby record follows the air data, the manager's formats follow its
// rules and the data screen turns its pages from another process's key bytes.
TEST_F(VeltraneProgramTest, TheGlassDisplaysRunAfterStartOnTheGroundCart) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 0; }, 20s));
    GearStandIn gear(g);
    g[GenericBlock::kTotalFreeze] = 0;
    ASSERT_TRUE(WaitFor([&] { return PfdShowsFlight(g, 0) && PfdShowsFlight(g, 1); }, 60s))
        << "PFD L " << PfdOf(g, 0).pitch.status << PfdOf(g, 0).altitude.status << PfdOf(g, 0).airspeed.status
        << " PFD R " << PfdOf(g, 1).pitch.status << PfdOf(g, 1).altitude.status << PfdOf(g, 1).airspeed.status;
    EXPECT_EQ(g[GenericBlock::kGroundPowerConnected], 1);
    EXPECT_EQ(GenericBlock::AreaAt<ElecPanelSwitches>(g)->extA, 0);  // the press is over

    const StandbyRecord standby = Field<StandbyRecord>(g, StandbyRecord::kOffset);
    EXPECT_NEAR(standby.altitude, Field<double>(g, 42424), 3.0);
    EXPECT_NEAR(standby.airspeed, Field<double>(g, 42352), 0.5);

    // The block's fit is 9: the manager computes the formats each paint.
    static constexpr std::size_t kFormat[6] = {89344, 89616, 89892, 90324, 88992, 91036};
    auto formats = [&] {
        std::string f;
        for (std::size_t b : kFormat) f += static_cast<char>('0' + g[b]);
        return f;
    };
    EXPECT_TRUE(WaitFor([&] { return formats() == "012354"; }, 2s)) << formats();
    g[97703] = 1;  // the first officer's PFD/ND transfer
    EXPECT_TRUE(WaitFor([&] { return formats() == "032154"; }, 1s)) << formats();
    g[97703] = 0;

    // The data screen's page keys, from this process.
    const std::size_t kPageUp = DataScreenPanelArea::kOffset + 1, kPageDown = DataScreenPanelArea::kOffset + 2;
    g[kPageUp] = 1;
    EXPECT_TRUE(WaitFor(
        [&] { return Field<std::int16_t>(g, GenericBlock::kDebugSelectedPage) == 1 && DebugLine(g, 0) == "1"; }, 1s))
        << Field<std::int16_t>(g, GenericBlock::kDebugSelectedPage) << " " << DebugLine(g, 0);
    g[kPageUp] = 0;
    std::this_thread::sleep_for(200ms);
    g[kPageDown] = 1;
    EXPECT_TRUE(WaitFor(
        [&] {
            return Field<std::int16_t>(g, GenericBlock::kDebugSelectedPage) == 0 && DebugLine(g, 0) == "   T/O data : ";
        },
        1s))
        << DebugLine(g, 0);
    g[kPageDown] = 0;
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

#ifdef HAVE_XTEST
namespace {
// An arrow key held for a number of model steps: the view scrolls 20 pixels a step.
void HoldKey(Display* display, const void* g, KeySym key, std::uint32_t steps) {
    const KeyCode code = XKeysymToKeycode(display, key);
    const std::uint32_t start = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter);
    XTestFakeKeyEvent(display, code, True, 0);
    XFlush(display);
    WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) >= start + steps; }, 20s);
    XTestFakeKeyEvent(display, code, False, 0);
    XFlush(display);
    // A few cycles of the display manager over the new view.
    std::this_thread::sleep_for(1500ms);
}
int CountColour(const draw::Picture& shot, draw::Colour c) {
    int n = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) n += shot.GetPixel(x, y) == c;
    return n;
}
}  // namespace

// Both PFDs on the screen of the running program, the view scrolled down to
// the main panel, to the captain's side and then to the first officer's.
TEST_F(VeltraneProgramTest, ScreenshotsShowBothPfdsWithFlightData) {
    OwnXServer server;
    Display* const screen = server.Get();
    if (const char* why = OwnServerProblem(screen)) GTEST_SKIP() << why;
    const std::string folder = Installation("data");
    Program program(folder, Environment(true, server.Variable()));
    ASSERT_TRUE(WaitForWindow(program, screen)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 0; }, 20s));
    GearStandIn gear(g);
    g[GenericBlock::kTotalFreeze] = 0;
    ASSERT_TRUE(WaitFor([&] { return PfdShowsFlight(g, 0) && PfdShowsFlight(g, 1); }, 60s));

    // The pointer over the picture gives the window the keys. From the start
    // view at (800, 1000), 38 steps down bring the main panel's top row into it.
    XAutoRepeatOff(screen);
    MoveTo(screen, 600, 400);
    HoldKey(screen, g, XK_Down, 38);
    HoldKey(screen, g, XK_Left, 60);
    constexpr draw::Colour kSky = draw::Rgb(0x36, 0x76, 0xC9);
    constexpr draw::Colour kGround = draw::Rgb(0x82, 0x3F, 0x08);
    draw::Picture left = ScreenShot(screen);
    ASSERT_TRUE(left.SavePng(testsupport::PictureDir() + "/Veltrane-pfd-captain.png"));
    EXPECT_GT(CountColour(left, kSky), 3000) << "the captain's attitude sphere";
    EXPECT_GT(CountColour(left, kGround), 3000);
    HoldKey(screen, g, XK_Right, 120);
    draw::Picture right = ScreenShot(screen);
    ASSERT_TRUE(right.SavePng(testsupport::PictureDir() + "/Veltrane-pfd-first-officer.png"));
    EXPECT_GT(CountColour(right, kSky), 3000) << "the first officer's attitude sphere";
    EXPECT_GT(CountColour(right, kGround), 3000);
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}
#endif
