#pragma once
// Trafficore's one window: every 10 s it reads the next recorded data set of
// TrafficLog.dat, keeps the aircraft around the simulated one and writes
// them into the "VisualInterface" block's traffic area for the TCAS; every
// 100 ms it plays the TCAS aural message the main program asks for; it
// closes itself about 5 s after the main program has.
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "DialogLogic.h"
#include "SoundResources.h"
#include "TrafficAnalyser.h"
#include "TrafficLogReader.h"
#include "VisualBlockMap.h"

class CVisShm;
namespace platform {
class SoundSink;
class SoundPlayer;
}  // namespace platform

class CTrafficoreDlg : public DialogLogic {
public:
    static constexpr int kStart = 1002;
    static constexpr int kStatusText = 1003;
    static constexpr int kCycleText = 1004;
    static constexpr int kRecord = 1005;
    static constexpr int kSpareText = 1006;
    static constexpr int kCallSigns = 1008;
    static constexpr int kTimerId = 1;
    static constexpr int kTimerMs = 100;
    static constexpr int kFirstActiveFrame = 5;
    static constexpr int kSimulationCountdown = 50;
    static constexpr int kRequestInterval = 10;  // s
    static constexpr int kSounds = 7;
    static constexpr int kSilence = 10;
    // Block texts (128 characters each).
    static constexpr std::size_t kViewBoxText = VisualBlock::kTrafficViewBoxText;
    static constexpr std::size_t kFailedText = VisualBlock::kTrafficFailedText;
    static constexpr std::size_t kNextRequestText = VisualBlock::kTrafficNextRequestText;
    static constexpr std::size_t kBlockTextSize = VisualBlock::kTrafficTextSize;

    CTrafficoreDlg();
    ~CTrafficoreDlg() override;

    const DialogTemplate& GetTemplate() const override;
    bool OnInitDialog(DialogView& view) override;
    void OnCommand(int id) override;
    void OnTimer(int id) override;
    void OnClose() override;
    void OnDestroy() override;
    const char* GetAboutItem() const override { return "&About Trafficore..."; }
    void OnAbout() override;

    // The sounds go to this sink in place of the sound device (null: the device).
    void SetSoundSink(platform::SoundSink* sink) { sink_ = sink; }
    // Where the recordings <id>.wav lie (before the window opens); the program's folder unless set.
    void SetSoundFolder(const std::string& folder) { soundFolder_ = folder; }
    // Requests come from the timer; tests may ask for one without waiting 10 s.
    bool RequestTrafficSet();
    void WriteTraffic();
    void PlayAuralAlerts();

    bool IsInitialised() const { return initialised_; }
    int GetFrame() const { return frame_; }
    int GetEntryNumber() const { return reader_.GetEntryNumber(); }
    const TrafficLogReader& GetReader() const { return reader_; }
    const TrafficAnalyser& GetAnalyser() const { return analyser_; }
    TrafficAnalyser& Analyser() { return analyser_; }

private:
    bool Initialise();
    bool AttachVisualInterface();
    void CheckSimulation();
    bool OpenTrafficFile();
    void CloseTrafficFile();
    void ListAircraft(int n);
    void InitialiseSounds();
    void PlaySoundSlot(int slot);
    void ClearSoundFlags();
    void StopSounds();
    void SetBlockText(std::size_t offset, const char* text);
    platform::SoundSink* Sink();

    struct SoundSlot {
        std::int32_t resource;
        bool played;
    };

    bool useDataFile_ = true;
    bool initialised_ = false;
    std::unique_ptr<CVisShm> visShm_;
    unsigned char* base_ = nullptr;
    char caption_[30] = "Trafficore v2";
    int frame_ = 0;
    int simulationCountdown_ = kSimulationCountdown;
    std::time_t now_ = 0;
    std::time_t nextRequest_ = 0;
    int requestInterval_ = kRequestInterval;
    double viewBox_[4] = {};
    TrafficAnalyser analyser_;
    TrafficRecord aircraft_[TrafficTableArea::kRecordCount];
    TrafficLogReader reader_;
    int calls_ = 0;
    SoundSlot slots_[kSounds] = {};
    bool soundsLoaded_ = false;
    int currentRequest_ = kSilence;
    int lastRequest_ = kSilence;
    platform::SoundResources sounds_;
    std::unique_ptr<platform::SoundPlayer> player_;
    platform::SoundSink* sink_ = nullptr;
    std::string soundFolder_;
};
