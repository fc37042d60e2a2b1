#pragma once
// The main program's sound player: once per model step it turns the GPWS
// voice request (GpwsArea::soundCode), the ECAM aural code
// (fwc_fields::kEcamAuralCode) and the eleven call-out enables
// (OptionFieldArea::callOut) into sounds on one channel. It plays
// the program's sound resources (ids 207 to 243), falling back to the WAVE
// files of a sound folder once one is given. A playing sound is never cut by
// a request; only a change of either code stops it.
#include <cstdint>
#include <string>
#include <vector>

#include "WaveClip.h"

namespace platform {
class SoundResources;
class SoundSink;
}  // namespace platform

struct SoundResourceEntry {
    std::uint32_t ResourceId;  // its low 16 bits name the resource
    std::uint8_t Available;
    std::uint8_t Played;
};

// ApOff, MasterWarn, Single, Retard, AltAlert, Above, Minimum, Stall, V1,
// Ping, Click, Speed, evacuation, radio altitude 1000 down to 10, then the
// sounds of aural codes 30, 27, 28, 29.
struct AuralResourceTable {
    std::uint32_t Lead;
    SoundResourceEntry Entries[28];
};

// GPWS codes 51 to 59.
struct GpwsResourceTable {
    std::uint8_t Use;
    SoundResourceEntry Entries[9];
};

class AuralCallouts {
public:
    static constexpr int kFileCount = 33;
    static constexpr int kCallOuts = 11;

    // sink: the channel the sounds play on (not owned).
    explicit AuralCallouts(platform::SoundSink* sink = nullptr);
    ~AuralCallouts();
    AuralCallouts(const AuralCallouts&) = delete;
    AuralCallouts& operator=(const AuralCallouts&) = delete;

    void SetSink(platform::SoundSink* sink) { sink_ = sink; }
    // The folder of the WAVE files; false, with the reason, for a folder
    // that cannot form the file paths (the paths stay as they were).
    bool LoadSounds(const char* folder);
    void BuildSoundPaths();
    // module: the program's sound resources (null: none).
    void SetSoundResources(const platform::SoundResources* module, const AuralResourceTable& table);
    void SetGpwsResources(const GpwsResourceTable& table);
    void Update(std::int32_t gpwsCode, std::int32_t auralCode, const std::uint8_t enables[kCallOuts]);
    void StopAll();

    const std::string& GetErrorText() const { return error_; }
    // The files of the folder that did not load, each "<name>: <reason>";
    // their sounds play from the resources, or not at all.
    const std::vector<std::string>& GetLoadProblems() const { return problems_; }
    const std::string& GetPath(int slot) const;

private:
    void PlayGpwsSound();
    void PlayAuralSound();
    void PlayFile(int slot, bool enable, bool loop);
    void PlayResourceOrFile(SoundResourceEntry& entry, int slot, bool enable, bool loop);
    void ResetPlayedFlags();
    void StopSound();

    std::int32_t previousGpwsCode_ = 0;
    std::int32_t previousAuralCode_ = 0;
    std::int32_t gpwsCode_ = 0;
    std::int32_t auralCode_ = 0;
    bool gpwsSounding_ = false;  // a GPWS voice code stands
    std::uint8_t enables_[kCallOuts] = {};
    std::string folder_;
    std::string paths_[kFileCount + 1];
    platform::WaveClip files_[kFileCount];
    const platform::SoundResources* module_ = nullptr;
    AuralResourceTable resources_ = {};
    GpwsResourceTable gpws_ = {};
    platform::SoundSink* sink_ = nullptr;
    std::string error_;
    std::vector<std::string> problems_;
};
