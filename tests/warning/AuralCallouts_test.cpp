// The aural call-out player over a recording channel and, once, over the
// real SDL2 audio path: which clip plays when, looped or not, and what a
// change of either code stops.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "AuralCallouts.h"
#include "SoundPlayer.h"
#include "SoundResources.h"
#include "SoundSink.h"
#include "TestSupport.h"
#include "WaveClip.h"

namespace {

// Together with kGpwsIds these cover each id from 207 to 243 once, 28 + 9 = 37. The order is that
// of the table slots, not of the call-out codes: code 12 plays 218, which sits in slot 13, and
// code 4 plays 228 from slot 1. Reordering the ids would break the code-to-clip checks below.
constexpr int kAuralIds[28] = {221, 228, 233, 232, 220, 219, 229, 236, 240, 230, 223, 235, 207, 218,
                               217, 216, 215, 214, 213, 212, 211, 210, 209, 208, 222, 241, 242, 243};
// The first slot, 231, is the voice that code 51 plays, the lowest code of the range 51..59.
constexpr int kGpwsIds[9] = {231, 234, 237, 224, 225, 226, 227, 238, 239};

// A 16-bit mono WAVE file of the given samples.
void WriteWave(const std::string& path, const std::vector<std::int16_t>& samples, int rate = 22050) {
    std::ofstream f(path, std::ios::binary);
    // Both helpers write the value's bytes as they lie in memory, so the file is a valid WAVE only
    // on a little-endian host.
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 200 samples are 400 data bytes, so
    // 436 is written for a file of 444.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second, two for each mono sample: 22050 gives 44100.
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    f.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// A channel that records every start and stop; a one-shot clip plays for
// `oneShotUpdates` of the test's ticks, a looped one until stopped.
class RecordingSink : public platform::SoundSink {
public:
    // Only the pointer is kept, so the tests identify a clip by its address, and the clip must
    // outlive the comparison.
    struct Start {
        const platform::WaveClip* clip;
        bool loop;
    };
    bool Play(const platform::WaveClip* clip, bool loop) override {
        // A start is refused while a clip plays, so the player has to stop the old sound before a
        // new one can appear in `starts`.
        if (IsPlaying() || !clip || clip->Empty()) return false;
        starts.push_back({clip, loop});
        playing_ = clip;
        loop_ = loop;
        left_ = oneShotUpdates;
        return true;
    }
    void Stop() override {
        // Calls are counted even when nothing plays, so `stops` tells how often the player purged,
        // not how many clips were cut short.
        ++stops;
        playing_ = nullptr;
    }
    bool IsPlaying() const override { return playing_ != nullptr; }
    void Tick() {
        // Time passes only here. A one-shot started with 30 ticks left falls silent in its 30th
        // tick, and a looped clip never runs out.
        if (playing_ && !loop_ && --left_ <= 0) playing_ = nullptr;
    }

    std::vector<Start> starts;
    int stops = 0;
    int oneShotUpdates = 30;

private:
    const platform::WaveClip* playing_ = nullptr;
    bool loop_ = false;
    int left_ = 0;
};

// Fixture with one short clip for each id, both resource tables filled and all call-outs enabled.
// The player drives the recording sink, so each test reads the result from `starts` and `stops`.
class AuralCalloutsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = dir_.Path();
        for (int id = 207; id <= 243; ++id)
            WriteWave(folder_ + "/" + std::to_string(id) + ".wav", std::vector<std::int16_t>(200, 1000));
        ASSERT_EQ(resources_.LoadFolder(folder_, 207, 243), 37);
        for (int i = 0; i < 28; ++i) aural_.Entries[i] = {static_cast<std::uint32_t>(kAuralIds[i]), 1, 0};
        gpws_.Use = 1;
        for (int i = 0; i < 9; ++i) gpws_.Entries[i] = {static_cast<std::uint32_t>(kGpwsIds[i]), 1, 0};
        player_.SetSoundResources(&resources_, aural_);
        player_.SetGpwsResources(gpws_);
        std::fill(std::begin(enables_), std::end(enables_), 1);
    }
    void Update(int gpws, int aural, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The player runs before the tick, so a clip also uses up a tick in the update that
            // started it.
            player_.Update(gpws, aural, enables_);
            sink_.Tick();
        }
    }
    const platform::WaveClip* Clip(int id) const { return resources_.Find(id); }

    testsupport::TempDir dir_;
    std::string folder_;
    platform::SoundResources resources_;
    AuralResourceTable aural_{};
    GpwsResourceTable gpws_{};
    RecordingSink sink_;
    // Takes the address of sink_, which therefore has to stay declared above it.
    AuralCallouts player_{&sink_};
    std::uint8_t enables_[11];
};

// 100 updates are more than three times the 30 ticks of the clip, so a player that replayed a held
// code would show more than one start. One update with code 0 is enough to arm the same call-out
// again.
TEST_F(AuralCalloutsTest, ACallOutHeldPlaysOnceAndAgainAfterTheCodeChanges) {
    Update(0, 12, 100);
    ASSERT_EQ(sink_.starts.size(), 1u);
    EXPECT_EQ(sink_.starts[0].clip, Clip(218));
    EXPECT_FALSE(sink_.starts[0].loop);
    Update(0, 0);
    Update(0, 12, 5);
    EXPECT_EQ(sink_.starts.size(), 2u);
}

TEST_F(AuralCalloutsTest, EachCodePlaysItsResourceLoopedOrNot) {
    struct Case {
        int code;
        int id;
        bool loop;
    };
    const Case cases[] = {{1, 233, false}, {4, 228, true},  {5, 221, true},  {6, 220, false}, {7, 232, false},
                          {8, 223, false}, {9, 236, true},  {10, 235, true}, {11, 229, false}, {13, 217, false},
                          {20, 210, false}, {22, 208, false}, {23, 230, false}, {24, 219, false}, {25, 207, true},
                          {26, 240, false}, {27, 241, true}, {28, 242, false}, {29, 243, false}, {30, 222, true}};
    for (const Case& c : cases) {
        sink_.starts.clear();
        Update(0, c.code, 3);
        ASSERT_EQ(sink_.starts.size(), 1u) << c.code;
        EXPECT_EQ(sink_.starts[0].clip, Clip(c.id)) << c.code;
        EXPECT_EQ(sink_.starts[0].loop, c.loop) << c.code;
        // Code 0 ends the looped clips, which would otherwise play on, and gives each case the
        // same silent starting point.
        Update(0, 0);
    }
}

TEST_F(AuralCalloutsTest, ADisabledCallOutOrACodeOutOfRangeOnlyPurges) {
    // Slot 0 of the enables gates code 12. The master warning is started first so that there is a
    // sound for the disabled code to stop.
    enables_[0] = 0;  // 1000 ft
    Update(0, 4);
    const int stops = sink_.stops;
    Update(0, 12, 10);
    // Ten updates with the same code purge once: the stop belongs to the change of code, not to
    // the code standing.
    EXPECT_EQ(sink_.stops, stops + 1);
    EXPECT_EQ(sink_.starts.size(), 1u) << "only the master warning";
    // 51 is a GPWS code, but here it comes in as the aural code, where it is out of range like the
    // others.
    for (int code : {31, -1, 1000, 51}) {
        Update(0, code, 3);
        EXPECT_EQ(sink_.starts.size(), 1u) << code;
    }
}

TEST_F(AuralCalloutsTest, GpwsComesFirstAndTheMasterWarningStartsTheStepItClears) {
    // Both codes stand from the first update, yet only the GPWS voice starts.
    Update(51, 4, 10);
    ASSERT_EQ(sink_.starts.size(), 1u);
    EXPECT_EQ(sink_.starts[0].clip, Clip(231));
    EXPECT_TRUE(sink_.starts[0].loop);
    // A single update must both stop the looped voice and start the master warning; a player that
    // only purged on the change would leave one start.
    Update(0, 4);
    ASSERT_EQ(sink_.starts.size(), 2u);
    EXPECT_EQ(sink_.starts[1].clip, Clip(228));
    // A change to a code outside 51..59 stops the sound and plays no voice.
    for (int code : {50, 60, -5}) Update(code, 4, 2);
    // Two starts from above and one for each of the three changes of code. The second update of
    // each pair adds none, as the loop is still playing.
    EXPECT_EQ(sink_.starts.size(), 5u);
    for (std::size_t i = 1; i < sink_.starts.size(); ++i) EXPECT_EQ(sink_.starts[i].clip, Clip(228)) << i;
}

// The GPWS table is filled, but the player has no SoundResources to find a clip in, so code 53
// stays silent however long it stands.
TEST_F(AuralCalloutsTest, WithoutAModuleHandleNoGpwsVoicePlays) {
    AuralCallouts player(&sink_);
    player.SetGpwsResources(gpws_);
    player.SetSoundResources(nullptr, aural_);
    for (int i = 0; i < 5; ++i) player.Update(53, 0, enables_);
    EXPECT_TRUE(sink_.starts.empty());
}

TEST_F(AuralCalloutsTest, DoubleAndTrebleChimesReplayFromTheSoundFolderWhileTheirCodeStands) {
    AuralCallouts player(&sink_);
    EXPECT_FALSE(player.LoadSounds(""));
    EXPECT_FALSE(player.LoadSounds(std::string(5000, 'a').c_str())) << "a folder too long for its paths";
    EXPECT_FALSE(player.GetErrorText().empty());
    WriteWave(folder_ + "/Double.WAV", std::vector<std::int16_t>(100, 500));
    WriteWave(folder_ + "/Treble.WAV", std::vector<std::int16_t>(100, 700));
    WriteWave(folder_ + "/RadAlt20.WAV", std::vector<std::int16_t>(100, 900));
    ASSERT_TRUE(player.LoadSounds(folder_.c_str()));
    // The joined path keeps a double slash between folder and file name; the test fixes that exact
    // text.
    EXPECT_EQ(player.GetPath(1), folder_ + "//Double.WAV");
    // The other 30 files are not there, each named once.
    ASSERT_EQ(player.GetLoadProblems().size(), 30u);
    EXPECT_EQ(player.GetLoadProblems()[0].rfind("Single.WAV: ", 0), 0u) << player.GetLoadProblems()[0];
    // With 10 ticks for each play, the starts fall in updates 1, 11, 21 and 31, which makes four
    // in 35 updates.
    sink_.oneShotUpdates = 10;
    for (int i = 0; i < 35; ++i) {
        player.Update(0, 2, enables_);
        sink_.Tick();
    }
    EXPECT_EQ(sink_.starts.size(), 4u) << "replays each time the last play ended";
    sink_.starts.clear();
    // The chime started in update 31 has had only five of its ten ticks, so the player has to stop
    // it before the sink accepts the new clip.
    player.Update(0, 20, enables_);  // 30 ft without resources: the 20 ft file
    ASSERT_EQ(sink_.starts.size(), 1u);
    // Each file was written with its own sample value, 500, 700 or 900, so the first sample tells
    // which one plays.
    EXPECT_EQ(sink_.starts[0].clip->Samples()[0], 900);
}

TEST(WaveClipTest, ReadsPcmWavesAndRefusesAnythingElse) {
    testsupport::TempDir dir;
    const std::string folder = dir.Path();
    platform::WaveClip clip;
    std::string error;
    WriteWave(folder + "/ok.wav", {1, 2, 3, 4}, 11025);
    ASSERT_TRUE(clip.Load(folder + "/ok.wav", &error)) << error;
    EXPECT_EQ(clip.Samples(), (std::vector<std::int16_t>{1, 2, 3, 4}));
    EXPECT_DOUBLE_EQ(clip.Seconds(), 4.0 / 11025);
    std::vector<std::uint8_t> bytes;
    {
        std::ifstream f(folder + "/ok.wav", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(f), {});
    }
    // The file is 44 + 8 = 52 bytes. With 49 passed, the data chunk still announces 8 bytes but
    // only 5 follow.
    EXPECT_FALSE(clip.Parse(bytes.data(), bytes.size() - 3, &error)) << "truncated";
    // A failed parse also drops the four samples loaded before, so no stale clip is left to play.
    EXPECT_TRUE(clip.Empty());
    std::vector<std::uint8_t> notWave = bytes;
    // Byte 8 is the first letter of "WAVE", after "RIFF" and the size.
    notWave[8] = 'X';
    EXPECT_FALSE(clip.Parse(notWave.data(), notWave.size(), &error));
    EXPECT_FALSE(clip.Load(folder + "/missing.wav", &error));
    // A folder with one good, one truncated and one missing resource.
    WriteWave(folder + "/1.wav", {5, 6});
    {
        std::ofstream f(folder + "/2.wav", std::ios::binary);
        // 30 bytes end inside the format chunk, which runs to byte 36.
        f.write(reinterpret_cast<const char*>(bytes.data()), 30);
    }
    platform::SoundResources resources;
    EXPECT_EQ(resources.LoadFolder(folder, 1, 3), 1);
    EXPECT_NE(resources.Find(1), nullptr);
    EXPECT_EQ(resources.Find(2), nullptr);
    EXPECT_EQ(resources.Find(3), nullptr);
    EXPECT_EQ(resources.Find(99), nullptr);
    // Ids 2 and 3 make the two problems; looking them up again, or asking for 99, adds none.
    EXPECT_EQ(resources.Problems().size(), 2u) << "each reported once";
}

// The real SDL2 path: the disk driver writes what the device plays.
TEST(SoundPlayerTest, TheDiskDriverRecordsTheClipAfterLeadingSilence) {
    testsupport::TempDir dir;
    const std::string folder = dir.Path();
    const std::string file = folder + "/out.raw";
    // SDL reads both variables when the audio is opened, so they must be set before Open.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::vector<std::int16_t> ramp(2205);
    // The ramp runs from 100 to 15528, so it fits 16 bits and has no zero sample that could be
    // taken for silence.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(100 + i * 7);
    WriteWave(folder + "/218.wav", ramp);
    WriteWave(folder + "/228.wav", std::vector<std::int16_t>(1102, 3000));
    platform::SoundResources resources;
    ASSERT_EQ(resources.LoadFolder(folder, 218, 228), 2);
    {
        // The inner block destroys the player and the sink before the recorded file is read back.
        platform::SoundPlayer sink;
        ASSERT_TRUE(sink.Open()) << sink.GetErrorText();
        SDL_Delay(100);
        AuralResourceTable aural{};
        for (int i = 0; i < 28; ++i) aural.Entries[i] = {static_cast<std::uint32_t>(kAuralIds[i]), 1, 0};
        AuralCallouts player(&sink);
        player.SetSoundResources(&resources, aural);
        const std::uint8_t enables[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        player.Update(0, 12, enables);
        EXPECT_TRUE(sink.IsPlaying());
        // The ramp lasts 0.1 s, so it has ended well within this wait.
        SDL_Delay(250);
        player.Update(0, 0, enables);
        EXPECT_FALSE(sink.IsPlaying()) << "the one-shot ended";
        SDL_Delay(100);
        // The master warning held two clip lengths plays its clip twice.
        for (int i = 0; i < 20; ++i) {
            // Twenty updates 10 ms apart hold the code for at least 0.2 s, about four lengths of
            // the 50 ms clip; the check below asks for two, which leaves room for device timing.
            player.Update(0, 4, enables);
            SDL_Delay(10);
        }
        player.Update(0, 0, enables);
        SDL_Delay(100);
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::ifstream f(file, std::ios::binary);
    std::vector<std::int16_t> written;
    std::int16_t s;
    while (f.read(reinterpret_cast<char*>(&s), 2)) written.push_back(s);
    std::size_t first = 0;
    while (first < written.size() && written[first] == 0) ++first;
    // Keeps the sample-by-sample comparison below inside the recording.
    ASSERT_LT(first + ramp.size(), written.size());
    EXPECT_GT(first, 0u) << "leading silence";
    for (std::size_t i = 0; i < ramp.size(); ++i) ASSERT_EQ(written[first + i], ramp[i]) << i;
    std::size_t after = first + ramp.size();
    while (after < written.size() && written[after] == 0) ++after;
    // Counts an unbroken run of 3000, so a gap between two rounds of the loop would end it early
    // and fail the test.
    std::size_t warning = 0;
    while (after + warning < written.size() && written[after + warning] == 3000) ++warning;
    EXPECT_GE(warning, 2u * 1102) << "looped: at least two clip lengths";
}

TEST(SoundPlayerTest, WithoutADeviceTheAnswersStayTheSame) {
    // "dummy" opens a device that makes no sound; the second name matches no driver, so Open fails
    // there. Its result is ignored because both must answer alike.
    for (const char* driver : {"dummy", "no-such-driver"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        platform::WaveClip clip;
        testsupport::TempDir dir;
        const std::string folder = dir.Path();
        WriteWave(folder + "/c.wav", std::vector<std::int16_t>(2205, 10));  // 0.1 s
        ASSERT_TRUE(clip.Load(folder + "/c.wav", nullptr));
        platform::SoundPlayer sink;
        sink.Open();
        EXPECT_FALSE(sink.Play(nullptr, false)) << driver;
        EXPECT_TRUE(sink.Play(&clip, false)) << driver;
        EXPECT_TRUE(sink.IsPlaying()) << driver;
        EXPECT_FALSE(sink.Play(&clip, false)) << "refused while playing";
        // Three times the clip's 0.1 s, so the end of the one-shot and the survival of the loop do
        // not hang on exact timing.
        SDL_Delay(300);
        EXPECT_FALSE(sink.IsPlaying()) << driver << ": a one-shot ends";
        EXPECT_TRUE(sink.Play(&clip, true));
        SDL_Delay(300);
        EXPECT_TRUE(sink.IsPlaying()) << driver << ": a loop plays on";
        sink.Stop();
        EXPECT_FALSE(sink.IsPlaying());
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
