// The flight-warning computers and the sound player in the running program:
// the real program in a copy of the sample installation with SDL's disk
// audio driver, its generic block read and written from this process as the
// electrical model's peers and the cargo smoke detectors would.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BlockField.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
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

class WarningInProgramTest : public programtest::ProgramTest {};

}  // namespace

TEST_F(WarningInProgramTest, FwcPowerAndCargoSmokeBringTheRedTitleAndTheMasterWarningSound) {
    const std::string folder = Installation("data");
    const std::string audio = dir_.File("audio.raw");
    std::vector<std::string> env = Environment(true);
    env.push_back("SDL_AUDIODRIVER=disk");
    env.push_back("SDL_DISKAUDIOFILE=" + audio);
    Program program(folder, env);
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 30; }, 20s));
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
