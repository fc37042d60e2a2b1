// The aural call-out player: GPWS voices, chimes, warnings and call-outs.
#include "AuralCallouts.h"

#include <climits>
#include <cstring>

#include "SoundResources.h"
#include "SoundSink.h"

namespace {

// The position in this list is the slot number used by kAuralSounds and kGpwsFiles, so entries
// cannot be reordered alone. The slots do not follow the heights: 20 ft is 18 and 40 ft is 19.
constexpr const char* kFileNames[AuralCallouts::kFileCount] = {
    "Single.WAV",    "Double.WAV",    "Treble.WAV",    "MasterWarn.WAV", "ApOff.WAV",     "AltAlert.WAV",
    "Retard.WAV",    "Click.WAV",     "Stall.WAV",     "Speed.WAV",      "Minimum.WAV",   "RadAlt1000.WAV",
    "RadAlt500.WAV", "RadAlt400.WAV", "RadAlt300.WAV", "RadAlt200.WAV",  "RadAlt100.WAV", "RadAlt50.WAV",
    "RadAlt20.WAV",  "RadAlt40.WAV",  "RadAlt10.WAV",  "Ping.WAV",       "Above.WAV",     "Gs.WAV",
    "Flaps.WAV",     "Gear.WAV",      "Terrain.WAV",   "SinkRate.WAV",   "DontSink.WAV",  "PullUp.WAV",
    "Z15Evac.wav",   "Detent.WAV",    "V1.WAV",
};
// One past the last file. Its path stays empty and PlayFile refuses it, so a sound given this slot
// has no file to fall back on.
constexpr int kEmptyPath = AuralCallouts::kFileCount;
// Length of the longest names above, such as MasterWarn.WAV; a longer file name must raise it, as
// LoadSounds relies on it.
constexpr std::size_t kLongestName = 14;

// One ECAM aural code: its entry of the resource table (-1: none, always
// the file), file slot, loop and whether it is requested on every step.
struct AuralSound {
    int entry;
    int file;
    bool loop;
    bool eachStep;
};
// Indexed directly by the aural code, so the rows must stay in code order from 0 to 30.
constexpr AuralSound kAuralSounds[31] = {
    {-1, kEmptyPath, false, false},  // 0
    {2, 0, false, false},            // single chime
    {-1, 1, false, true},            // double chime
    {-1, 2, false, true},            // treble chime
    {1, 3, true, true},              // master warning
    {0, 4, true, true},              // autopilot off
    {4, 5, false, false},            // altitude alert
    {3, 6, false, false},            // retard
    {10, 7, false, false},           // click
    {7, 8, true, true},              // stall
    {11, 9, true, true},             // speed
    {6, 10, false, false},           // minimum
    {13, 11, false, false},          // 1000
    {14, 12, false, false},          // 500
    {15, 13, false, false},          // 400
    {16, 14, false, false},          // 300
    {17, 15, false, false},          // 200
    {18, 16, false, false},          // 100
    {19, 17, false, false},          // 50
    {20, 19, false, false},          // 40
    {21, 18, false, false},          // 30: the 20 ft file
    {22, 18, false, false},          // 20
    {23, 20, false, false},          // 10
    {9, 21, false, false},           // ping
    {5, 22, false, false},           // hundred above
    {12, 30, true, true},            // evacuation
    {8, 32, false, false},           // V1
    {25, kEmptyPath, true, true},    // 27
    {26, kEmptyPath, false, true},   // 28
    {27, kEmptyPath, false, true},   // 29
    {24, kEmptyPath, true, true},    // 30
};
// The files of GPWS codes 51 to 57 without resources.
constexpr int kGpwsFiles[7] = {29, 27, 26, 28, 24, 25, 23};

}  // namespace

AuralCallouts::AuralCallouts(platform::SoundSink* sink) : sink_(sink) {}

AuralCallouts::~AuralCallouts() = default;

// A slot out of range gives the empty path instead of reading past the array.
const std::string& AuralCallouts::GetPath(int slot) const {
    return paths_[slot < 0 || slot > kFileCount ? kEmptyPath : slot];
}

bool AuralCallouts::LoadSounds(const char* folder) {
    const std::size_t length = folder ? strnlen(folder, PATH_MAX) : 0;
    // Leaves room for the two separators, the longest name and the terminator. With a PATH_MAX of
    // 4096 a folder of 4079 characters passes and one of 4080 does not. On failure the folder and
    // clips loaded before stay in use.
    if (length == 0 || length + 2 + kLongestName >= PATH_MAX) {
        error_ = "The sound folder cannot hold the sound files: ";
        error_ += length == 0 ? "no folder given" : "path too long";
        return false;
    }
    folder_.assign(folder, length);
    BuildSoundPaths();
    return true;
}

void AuralCallouts::BuildSoundPaths() {
    problems_.clear();
    for (int i = 0; i < kFileCount; ++i) {
        paths_[i] = folder_.empty() ? std::string() : folder_ + "//" + kFileNames[i];
        std::string error;
        // A file that fails to load does not fail the whole call: its clip is emptied, the reason
        // is added to problems_ and the other files are still loaded.
        if (!paths_[i].empty() && !files_[i].Load(paths_[i], &error)) {
            files_[i] = platform::WaveClip();
            problems_.push_back(std::string(kFileNames[i]) + ": " + error);
        }
    }
    paths_[kEmptyPath].clear();
}

// The table is copied, but the module is kept as a bare pointer and must outlive its use here.
void AuralCallouts::SetSoundResources(const platform::SoundResources* module, const AuralResourceTable& table) {
    resources_ = table;
    module_ = module;
}

void AuralCallouts::SetGpwsResources(const GpwsResourceTable& table) { gpws_ = table; }

void AuralCallouts::StopSound() {
    if (sink_) sink_->Stop();
}

void AuralCallouts::StopAll() { StopSound(); }

// The GPWS part runs first because the aural part reads the gpwsSounding_ it sets. A null enables
// pointer keeps the enables of the last call.
void AuralCallouts::Update(std::int32_t gpwsCode, std::int32_t auralCode, const std::uint8_t enables[kCallOuts]) {
    gpwsCode_ = gpwsCode;
    auralCode_ = auralCode;
    if (enables) std::memcpy(enables_, enables, kCallOuts);
    PlayGpwsSound();
    PlayAuralSound();
}

// Clears both tables, whichever code changed. When a GPWS voice ends, a master warning that still
// stands can thus start again from its resource in the same Update.
void AuralCallouts::ResetPlayedFlags() {
    for (SoundResourceEntry& e : resources_.Entries) e.Played = 0;
    for (SoundResourceEntry& e : gpws_.Entries) e.Played = 0;
}

void AuralCallouts::PlayFile(int slot, bool enable, bool loop) {
    if (!enable || !sink_ || slot < 0 || slot >= kFileCount || paths_[slot].empty()) return;
    sink_->Play(&files_[slot], loop);
}

// An available resource rules out the file, even if the module does not find it. It is tried once,
// and then not again until ResetPlayedFlags.
void AuralCallouts::PlayResourceOrFile(SoundResourceEntry& entry, int slot, bool enable, bool loop) {
    if (!enable) return;
    if (entry.Available) {
        if (!entry.Played && sink_) {
            // Only the low 16 bits of the stored value are used as the resource number.
            const platform::WaveClip* clip = module_ ? module_->Find(static_cast<int>(entry.ResourceId & 0xFFFFu)) : nullptr;
            if (clip) sink_->Play(clip, loop);
        }
        entry.Played = 1;  // whether it started or was refused
        return;
    }
    PlayFile(slot, enable, loop);
}

void AuralCallouts::PlayGpwsSound() {
    const std::int32_t code = gpwsCode_;
    if (gpws_.Use) {
        if (!module_) {
            gpwsSounding_ = false;
            return;
        }
        if (code != previousGpwsCode_) {
            StopSound();
            ResetPlayedFlags();
        }
        gpwsSounding_ = code >= 51 && code <= 59;
        // The empty slot means no file stands in here: a voice whose resource is not available
        // stays silent, though it still counts as sounding.
        if (gpwsSounding_) PlayResourceOrFile(gpws_.Entries[code - 51], kEmptyPath, true, true);
    } else {
        if (code != previousGpwsCode_) StopSound();
        // Without resources only codes 51 to 57 have files. A voice with no path does not count as
        // sounding, so it does not keep an aural change from stopping the sound. Code 51 takes
        // slot 29, PullUp.WAV.
        gpwsSounding_ = code >= 51 && code <= 57 && !paths_[kGpwsFiles[code - 51]].empty();
        if (gpwsSounding_) PlayFile(kGpwsFiles[code - 51], true, true);
    }
    previousGpwsCode_ = code;
}

void AuralCallouts::PlayAuralSound() {
    const std::int32_t code = auralCode_;
    const bool changed = code != previousAuralCode_;
    if (changed) {
        // A standing GPWS voice goes before any ECAM sound: a change of the
        // aural code does not cut it.
        if (!gpwsSounding_) StopSound();
        ResetPlayedFlags();
    }
    if (code >= 1 && code <= 30) {
        const AuralSound& s = kAuralSounds[code];
        // Only the height calls can be switched off one by one: code 12 (1000 ft) uses enable 0
        // and code 22 (10 ft) enable 10.
        const bool enable = code >= 12 && code <= 22 ? enables_[code - 12] != 0 : true;
        // A sound without eachStep is asked for only on the step its code appears, so if it is cut
        // short it is not started again while the code stays the same.
        if (s.eachStep || changed) {
            if (s.entry < 0) PlayFile(s.file, enable, s.loop);
            else PlayResourceOrFile(resources_.Entries[s.entry], s.file, enable, s.loop);
        }
    }
    // Stored for codes outside 1 to 30 as well, so going to 0 and back to the same code counts as
    // a change and plays the sound again.
    previousAuralCode_ = code;
}
