// The flight-warning computers and the sound player in the running program:
// the real program in a copy of the sample installation with SDL's disk
// audio driver, its generic block read and written from this process as the
// electrical model's peers and the cargo smoke detectors would.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "AfcsFields.h"
#include "AuralCallouts.h"
#include "AutoThrustFields.h"
#include "BlockField.h"
#include "FwcOutputFields.h"
#include "GenericBlockMap.h"
#include "GlareShieldPanelArea.h"
#include "KT_P_0001_02_Shm.h"
#include "RadioPanelDataArea.h"
#include "SharedBlock.h"
#include "TestSupport.h"
#include "WaveClip.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

namespace {
using namespace std::chrono_literals;
using programtest::Field;
using programtest::Program;
using programtest::WaitFor;

class WarningInProgramTest : public programtest::ProgramTest {
protected:
    // The started program's generic block once its window is shown and it
    // has run 30 model steps; null, with the failure, when it did not come up.
    unsigned char* Attach(const Program& program, const std::string& folder) {
        if (!WaitForWindow(program)) {
            ADD_FAILURE() << testsupport::ReadFile(folder + "/program-output.txt");
            return nullptr;
        }
        auto* g = static_cast<unsigned char*>(Peek(generic_, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
        if (!g || !WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 30; }, 20s)) {
            ADD_FAILURE() << "no model steps";
            return nullptr;
        }
        return g;
    }
    SharedBlock generic_;
};

}  // namespace

TEST_F(WarningInProgramTest, FwcPowerAndCargoSmokeBringTheRedTitleAndTheMasterWarningSound) {
    const std::string folder = Installation("data");
    const std::string audio = dir_.File("audio.raw");
    std::vector<std::string> env = Environment(true);
    env.push_back("SDL_AUDIODRIVER=disk");
    env.push_back("SDL_DISKAUDIOFILE=" + audio);
    Program program(folder, env);
    unsigned char* const g = Attach(program, folder);
    ASSERT_NE(g, nullptr);
    g[GenericBlock::kTotalFreeze] = 0;

    // Cold and dark: no FWC, no SDAC, both faults.
    EXPECT_TRUE(WaitFor([&] { return g[52336] == 1 && g[52331] == 1 && g[55472] == 0; }, 10s));
    ASSERT_TRUE(programtest::ExternalPowerOnLine(g));
    EXPECT_TRUE(WaitFor([&] { return g[52334] == (g[55472] && g[55392]) && g[52335] == 1 && g[52336] == 0; }, 10s))
        << int(g[55472]) << int(g[55392]);

    std::atomic<bool> writing{true};
    std::thread smoke([&] {
        while (writing) {
            g[96376] = 1;  // forward cargo smoke
            g[52671] = 1;  // audio available
            std::this_thread::sleep_for(1ms);
        }
    });
    const bool title = WaitFor([&] { return std::strcmp(reinterpret_cast<const char*>(g + 91540), "SMOKE FWD CRG SMOKE") == 0; }, 30s);
    const bool sound = WaitFor([&] { return GetField<std::int32_t>(g, 52296) == 4; }, 30s);
    std::this_thread::sleep_for(1500ms);
    writing = false;
    smoke.join();
    EXPECT_TRUE(title);
    EXPECT_TRUE(sound);
    EXPECT_EQ(GetField<std::int32_t>(g + 91540, 28), 1) << "red";
    EXPECT_EQ(program.Stop(), 0);

    // The master warning's samples are in the disk file.
    platform::WaveClip clip;
    ASSERT_TRUE(clip.Load(std::string(VELTRANE_PROGRAM_DIR) + "/228.wav", nullptr));
    std::ifstream f(audio, std::ios::binary);
    std::vector<std::int16_t> written;
    std::int16_t s;
    while (f.read(reinterpret_cast<char*>(&s), 2)) written.push_back(s);
    std::size_t first = 0;
    while (first < written.size() && written[first] == 0) ++first;
    std::size_t clipFirst = 0;
    while (clipFirst < clip.Samples().size() && clip.Samples()[clipFirst] == 0) ++clipFirst;
    ASSERT_LT(first + 2000, written.size()) << "nothing was played";
    for (std::size_t i = 0; i < 2000; ++i)
        ASSERT_EQ(written[first + i], clip.Samples()[clipFirst + i]) << i;
}

namespace {
// Where the clip's first sound (its first 2000 samples past the leading
// silence) lies in the written samples; -1 when it is not there.
long FindClip(const std::vector<std::int16_t>& written, const platform::WaveClip& clip) {
    const std::vector<std::int16_t>& samples = clip.Samples();
    std::size_t first = 0;
    while (first < samples.size() && samples[first] == 0) ++first;
    constexpr std::size_t kLength = 2000;
    if (first + kLength > samples.size()) return -1;
    for (std::size_t i = 0; i + kLength <= written.size(); ++i)
        if (std::equal(samples.begin() + static_cast<long>(first), samples.begin() + static_cast<long>(first + kLength),
                       written.begin() + static_cast<long>(i)))
            return static_cast<long>(i);
    return -1;
}
}  // namespace

// The run command's installation holds every sound file the player names;
// a copy of the program without its sound resources plays the evacuation
// horn and the master warning from the installation's Sounds folder.
TEST_F(WarningInProgramTest, TheInstallationsSoundFolderHoldsEverySoundAndPlaysThem) {
    const std::string folder = Installation("data");
    AuralCallouts player;
    ASSERT_TRUE(player.LoadSounds((folder + "/Sounds").c_str()));
    for (int slot = 0; slot < AuralCallouts::kFileCount; ++slot) {
        const std::string& path = player.GetPath(slot);
        platform::WaveClip clip;
        std::string error;
        EXPECT_TRUE(clip.Load(path, &error)) << path << ": " << error;
    }
    // The program alone in a folder of its own: no resource beside it.
    const std::string bin = dir_.File("bin");
    std::filesystem::create_directories(bin);
    std::error_code linked;
    std::filesystem::create_hard_link(VELTRANE_PROGRAM, bin + "/Veltrane", linked);
    if (linked) std::filesystem::copy_file(VELTRANE_PROGRAM, bin + "/Veltrane");
    const std::string audio = dir_.File("audio.raw");
    std::vector<std::string> env = Environment(true);
    env.push_back("SDL_AUDIODRIVER=disk");
    env.push_back("SDL_DISKAUDIOFILE=" + audio);
    Program program(folder, env, bin + "/Veltrane");
    unsigned char* const g = Attach(program, folder);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(programtest::ExternalPowerOnLine(g));
    // Held as the other stations would: audio available, then the EVAC
    // command, then forward cargo smoke in its place.
    std::atomic<int> phase{0};
    std::thread station([&] {
        while (phase < 3) {
            g[52671] = 1;
            g[98542] = phase == 1 ? 1 : 0;
            g[96376] = phase == 2 ? 1 : 0;
            std::this_thread::sleep_for(1ms);
        }
    });
    // The warning computers' power-up time.
    EXPECT_TRUE(programtest::RunSteps(g, 6 * programtest::kStepsPerSecond));
    phase = 1;
    const bool evacuation = WaitFor([&] { return GetField<std::int32_t>(g, 52296) == 25; }, 20s);
    std::this_thread::sleep_for(1500ms);
    phase = 2;
    const bool warning = WaitFor([&] { return GetField<std::int32_t>(g, 52296) == 4; }, 30s);
    std::this_thread::sleep_for(1500ms);
    phase = 3;
    station.join();
    EXPECT_TRUE(evacuation);
    EXPECT_TRUE(warning);
    EXPECT_EQ(program.Stop(), 0);
    const std::string output = testsupport::ReadFile(folder + "/program-output.txt");
    EXPECT_NE(output.find("no sound resources"), std::string::npos) << output;

    std::ifstream f(audio, std::ios::binary);
    std::vector<std::int16_t> written;
    std::int16_t s;
    while (f.read(reinterpret_cast<char*>(&s), 2)) written.push_back(s);
    for (const char* file : {"Z15Evac.wav", "MasterWarn.WAV"}) {
        platform::WaveClip clip;
        ASSERT_TRUE(clip.Load(folder + "/Sounds/" + file, nullptr)) << file;
        EXPECT_GE(FindClip(written, clip), 0) << file << " was not played";
    }
}

namespace {
// The left E/WD lines of the block, empty ones left out.
std::vector<std::string> WarningLines(const unsigned char* g) {
    std::vector<std::string> lines;
    for (int i = 0; i < 8; ++i) {
        const char* text = reinterpret_cast<const char*>(g + 91540 + 32 * i);
        if (text[0]) lines.emplace_back(text, strnlen(text, 24));
    }
    return lines;
}

#ifdef HAVE_X11
// The screen of the test run as a picture under build/pictures.
void SaveScreen(Display* display, const std::string& name) {
    XWindowAttributes a;
    XGetWindowAttributes(display, DefaultRootWindow(display), &a);
    programtest::Grab(display, programtest::Place{0, 0, a.width, a.height}).SavePng(testsupport::PictureDir() + "/" + name);
}
#endif
}  // namespace

// Powered on the ground, the aircraft shows no warning; the ENG 1 FIRE
// malfunction set from another process, as the Malfunctions program sets it,
// brings the fire warning with its ground procedure, the ENGINE page and the
// repetitive chime.
TEST_F(WarningInProgramTest, TheEngineFireMalfunctionBringsEngineOneFireAndItsGroundProcedure) {
    const std::string folder = Installation("data");
    std::vector<std::string> env = Environment(true);
    env.push_back("SDL_AUDIODRIVER=dummy");
    Program program(folder, env);
    unsigned char* const g = Attach(program, folder);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(programtest::ExternalPowerOnLine(g));
    // The FWC timer past 5 s and a few cycles more.
    ASSERT_TRUE(programtest::RunSteps(g, 7 * programtest::kStepsPerSecond));
    // No warning of the engines, hydraulics, electrics, fuel, take-off
    // configuration, APU, flight controls, slats and flaps, air data and
    // inertial units, bleed or cabin pressure.
    for (const std::string& line : WarningLines(g))
        for (const char* system : {"ENG", "HYD", "ELEC", "ELAC", "FUEL", "CONFIG", "APU", "F/CTL", "FLAPS", "L+R",
                                   "L ELEV", "R ELEV", "OVERSPEED", "SPD BRK", "NAV", "ALT", "AIR", "CAB"})
            EXPECT_NE(line.rfind(system, 0), 0u) << line;
#ifdef HAVE_X11
    SaveScreen(display_, "WarningInProgram_Powered.png");
#endif

    std::atomic<bool> writing{true};
    std::thread malfunction([&] {
        while (writing) {
            g[139056] = 1;  // ENG 1 FIRE active
            g[52671] = 1;   // audio available
            std::this_thread::sleep_for(1ms);
        }
    });
    const auto start = std::chrono::steady_clock::now();
    const bool shown = WaitFor([&] { return WarningLines(g).size() > 1 && WarningLines(g)[0] == "ENG_1 FIRE"; }, 10s);
    const auto took = std::chrono::steady_clock::now() - start;
    const bool page = WaitFor([&] { return GetField<std::int32_t>(g, 52300) == 2; }, 5s);
    const bool chime = WaitFor([&] { return GetField<std::int32_t>(g, 52296) == 4; }, 5s);
    const std::vector<std::string> lines = WarningLines(g);
#ifdef HAVE_X11
    SaveScreen(display_, "WarningInProgram_EngineFire.png");
#endif
    writing = false;
    malfunction.join();
    EXPECT_TRUE(shown);
    // Within 2 s of model time; the wall clock leaves room for a loaded machine
    // (stretched by its load).
    EXPECT_LT(took, testsupport::Stretched(3s)) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    EXPECT_TRUE(page);
    EXPECT_TRUE(chime);
    // The ground procedure (THR LEVERS... IDLE first while the detent word
    // does not read idle).
    EXPECT_NE(std::find(lines.begin(), lines.end(), " .WHEN A/C IS STOPPED:"), lines.end());
    EXPECT_EQ(GetField<std::int32_t>(g + 91540, 28), 1) << "red";
    EXPECT_EQ(program.Stop(), 0);
}

// A parked aircraft, the autothrust never engaged, is quiet in the running
// program: started as the installation starts, and from cold and dark with
// the ground cart put on line on the ELEC panel, it stands half a minute
// (past the warning computers' 5 s and several 5 s caution cycles) with the
// warning computers and the audio on: no single chime in the disk audio or
// the aural word, no MASTER CAUT lamp, no THR LCK on either FMA. The two
// minutes parked are the headless parked-aircraft test's, faster than real
// time.
class ParkedInProgramTest : public WarningInProgramTest {
protected:
    void StandParked(bool coldAndDark) {
        const std::string folder = Installation("data");
        const std::string audio = dir_.File("audio.raw");
        std::vector<std::string> env = Environment(true);
        env.push_back("SDL_AUDIODRIVER=disk");
        env.push_back("SDL_DISKAUDIOFILE=" + audio);
        if (coldAndDark) env.push_back("VELTRANE_COLD_AND_DARK=1");
        Program program(folder, env);
        unsigned char* const g = Attach(program, folder);
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(programtest::ExternalPowerOnLine(g));
        const auto& radio = *GenericBlock::AreaAt<RadioPanelDataArea>(g);
        const double t0 = Field<double>(g, GenericBlock::kSimulationTime);
        double heard = 0.0;  // seconds with a warning computer and the audio on
        std::string chime, caution, thrustLock;
        auto at = [&](const char* what) {
            return std::string(what) + " at " + std::to_string(Field<double>(g, GenericBlock::kSimulationTime) - t0) + " s";
        };
        double last = t0;
        testsupport::Deadline end(testsupport::Stretched(120s));
        while (Field<double>(g, GenericBlock::kSimulationTime) < t0 + 30.0 && !end.Passed()) {
            std::this_thread::sleep_for(10ms);
            const double now = Field<double>(g, GenericBlock::kSimulationTime);
            if ((g[fwc_fields::kPowerOutputs + 5] || g[fwc_fields::kPowerOutputs + 6]) &&
                (radio.audioAvailable[0] || radio.audioAvailable[1]))
                heard += now - last;
            last = now;
            if (chime.empty() && GetField<std::int32_t>(g, fwc_fields::kEcamAuralCode) == 1) chime = at("single chime");
            for (int side = 0; side < 2; ++side) {
                for (glareshield::Lamp lamp : {glareshield::kUpperLamp, glareshield::kLowerLamp})
                    if (caution.empty() && g[glareshield::LampOffset(side, glareshield::kMasterCaut, lamp)])
                        caution = at("MASTER CAUT");
                const char* row = reinterpret_cast<const char*>(g) + afcs_fields::kFmaArea +
                                  afcs_fields::kFmaSideStride * side + afcs_fields::kFmaThrust + 32;
                if (thrustLock.empty() && (std::strncmp(row, "THR LCK", 8) == 0 || g[autothrust_fields::kLeverMessage]))
                    thrustLock = at("THR LCK");
            }
        }
        EXPECT_FALSE(end.Passed()) << "the model did not run 30 s";
        EXPECT_GT(heard, 20.0) << "the warning computers or the audio without power";
        EXPECT_EQ(chime, "");
        EXPECT_EQ(caution, "");
        EXPECT_EQ(thrustLock, "");
        EXPECT_EQ(program.Stop(), 0);

        std::ifstream f(audio, std::ios::binary);
        std::vector<std::int16_t> written;
        std::int16_t s;
        while (f.read(reinterpret_cast<char*>(&s), 2)) written.push_back(s);
        EXPECT_GT(written.size(), 100000u) << "the sound player wrote its output";
        platform::WaveClip clip;
        ASSERT_TRUE(clip.Load(folder + "/Sounds/Single.WAV", nullptr));
        EXPECT_LT(FindClip(written, clip), 0) << "the single chime was played";
    }
};

TEST_F(ParkedInProgramTest, TheInstallationsStartIsQuiet) { StandParked(false); }

TEST_F(ParkedInProgramTest, ColdAndDarkPoweredOnTheElecPanelIsQuiet) { StandParked(true); }
