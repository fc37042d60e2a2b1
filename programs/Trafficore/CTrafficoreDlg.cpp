/*
 * Feeds recorded aircraft into a shared block and plays the sounds the block asks for, all from
 * one timer. Initialise attaches the block, starts the timer, loads the sounds and opens the
 * recording; base_ points into the block from then until OnDestroy. A working tick checks the
 * simulation first, then the sound request, and at longer intervals reads one step of the
 * recording around the block's position and writes out the aircraft found. While initialised_ is
 * false, ticks only count frames.
 */
#include "CTrafficoreDlg.h"

#include <cstdio>
#include <cstring>

#include "BlockField.h"
#include "CVisShm.h"
#include "LimitFunctions.h"
#include "ProcessInfo.h"
#include "SoundPlayer.h"
#include "TextFunctions.h"
#include "VisualBlockMap.h"
#include "ProgramAboutDlg.h"

namespace {
namespace vb = VisualBlock;
using K = ControlKind;
using D = CTrafficoreDlg;
constexpr ControlRow kRows[] = {
    {-1, K::kGroup, "Aircraft Position Request Update", 7, 4, 306, 62, true, true},
    {D::kStatusText, K::kStatic, "Static", 14, 16, 292, 10, true, true},
    {D::kCycleText, K::kStatic, "Static", 14, 30, 292, 10, true, true},
    {D::kSpareText, K::kStatic, "Static", 14, 44, 292, 10, true, false},
    {D::kCallSigns, K::kStatic, "Static", 7, 70, 306, 20, true, true},
    {D::kStart, K::kButton, "Start", 7, 94, 50, 14, true, true},
    {D::kRecord, K::kButton, "Record", 63, 94, 50, 14, true, true},
    {DialogLogic::kOk, K::kButton, "OK", 207, 94, 50, 14, true, true},
    {DialogLogic::kCancel, K::kButton, "Cancel", 263, 94, 50, 14, true, true},
};
constexpr DialogTemplate kTemplate = {"Trafficore v2", 320, 114, kRows, sizeof(kRows) / sizeof(kRows[0])};

constexpr int kFirstSound = 129;
// The sound slot of each request 0..6: TRAFFIC, CLIMB, CLIMB NOW, DESCEND,
// DESCEND NOW, CLEAR OF TRAFFIC, TCAS SYS FAIL.
constexpr int kRequestSlot[CTrafficoreDlg::kSounds] = {0, 1, 2, 4, 5, 3, 6};
}  // namespace

CTrafficoreDlg::CTrafficoreDlg() { std::memset(aircraft_, 0, sizeof aircraft_); }

// Defined here because the unique_ptr members need the full types CVisShm and SoundPlayer to
// delete them.
CTrafficoreDlg::~CTrafficoreDlg() {
    CloseTrafficFile();
}

const DialogTemplate& CTrafficoreDlg::GetTemplate() const { return kTemplate; }

bool CTrafficoreDlg::OnInitDialog(DialogView& view) {
    view_ = &view;
    useDataFile_ = true;
    CopyText(caption_, "Trafficore v2", sizeof caption_);
    view_->SetTitle(caption_);
    initialised_ = Initialise();
    if (initialised_) {
        view_->SetText(kCycleText, "Opening data file and awaiting data stream approx 20 seconds");
        // Replaces whatever position the block held, so the first request looks around this place
        // unless the block is written again before it.
        SetField<double>(base_, vb::kLatitude, 50.45);
        SetField<double>(base_, vb::kLongitude, 0.01);
    }
    return true;
}

void CTrafficoreDlg::OnAbout() {
    ProgramAboutDlg about("About Trafficore", "Trafficore Version 2.0");
    if (view_) view_->RunModal(about);
}

void CTrafficoreDlg::OnCommand(int id) {
    if (id == kStart || id == kRecord) return;  // they change nothing
    if (id == kOk || id == kCancel) StopSounds();
    DialogLogic::OnCommand(id);
}

void CTrafficoreDlg::OnClose() {
    StopSounds();
    DialogLogic::OnClose();
}

bool CTrafficoreDlg::Initialise() {
    now_ = std::time(nullptr);
    // Zero lies in the past, so the first working tick makes a request at once instead of waiting
    // out the interval.
    nextRequest_ = 0;
    requestInterval_ = kRequestInterval;
    frame_ = 0;
    simulationCountdown_ = kSimulationCountdown;
    // Must come first: the steps below write through base_.
    if (!AttachVisualInterface()) return false;
    // The timer runs before the recording is open. initialised_ is set only after this method
    // returns, so a tick arriving meanwhile, or after a failure further down, does no work.
    if (!view_->StartTimer(kTimerId, kTimerMs)) {
        view_->SetText(kStatusText, "Failed to set up Windows Timer");
        return false;
    }
    // Stands until the first WriteTraffic puts 0 here.
    SetField<std::int32_t>(base_, vb::kTrafficStatus, 99);
    std::memset(base_ + vb::kTrafficClearArea, 0, vb::kTrafficClearAreaSize);
    InitialiseSounds();
    if (useDataFile_) {
        if (!OpenTrafficFile()) return false;
        view_->Enable(kRecord, false);
    }
    return true;
}

bool CTrafficoreDlg::AttachVisualInterface() {
    visShm_ = std::make_unique<CVisShm>();
    if (visShm_->IsValid()) {
        base_ = static_cast<unsigned char*>(visShm_->GetView());
        return true;
    }
    // The text is fetched from the block object, so it has to be shown before the reset.
    view_->SetText(kStatusText, visShm_->GetErrorText());
    visShm_.reset();
    base_ = nullptr;
    return false;
}

void CTrafficoreDlg::SetBlockText(std::size_t offset, const char* text) {
    SetTextField(base_, offset, kBlockTextSize, text);
}

void CTrafficoreDlg::OnTimer(int id) {
    if (id != kTimerId) return;
    ++frame_;
    // Ticks 1 to 4 do nothing; at 100 ms a tick, work starts about half a second after the timer.
    if (!initialised_ || frame_ < kFirstActiveFrame) return;
    char text[256];
    if (simulationCountdown_ < kSimulationCountdown) {
        FormatText(text, sizeof text, " :: Simlation Ending %d", simulationCountdown_);
        view_->SetText(kCycleText, text);
    }
    CheckSimulation();
    // CheckSimulation may just have ended the dialog; nothing below may touch the block then.
    if (!initialised_) return;
    PlayAuralAlerts();
    now_ = std::time(nullptr);
    if (now_ < nextRequest_) return;
    // Set before the recording is read, so a failed request also waits the full interval before
    // the next try.
    nextRequest_ = now_ + requestInterval_;
    FormatText(text, sizeof text, "Next Request Time at Frame %d", frame_);
    SetBlockText(kNextRequestText, text);

    const double latitude = GetField<double>(base_, vb::kLatitude);
    const double longitude = GetField<double>(base_, vb::kLongitude);
    analyser_.SetPosition(latitude, longitude);
    analyser_.GetViewBox(viewBox_[0], viewBox_[1], viewBox_[2], viewBox_[3]);
    // The box is stored shifted, in the order top, left, bottom, right. Latitude 50.45 is stored
    // as 140.45, giving a top of 141.05 and a bottom of 139.85, shown here as 51.05 and 49.85.
    FormatText(text, sizeof text, "Top Lat = %f Bot Lat = %f Left =%f Right = %f", viewBox_[0] - 90.0,
               viewBox_[2] - 90.0, viewBox_[1] - 180.0, viewBox_[3] - 180.0);
    SetBlockText(kViewBoxText, text);

    // A title or a start tag also returns false. If both come first, the first data set arrives on
    // the third request, about 20 s after the first. Until then WriteTraffic is skipped and the
    // block keeps its earlier traffic.
    if (useDataFile_ && !RequestTrafficSet()) {
        SetBlockText(kFailedText, "Failed geting historic data");
        return;
    }
    WriteTraffic();
    if (simulationCountdown_ < kSimulationCountdown)
        FormatText(text, sizeof text, "Simlation Ending %d", simulationCountdown_);
    else
        FormatText(text, sizeof text, "Frame %d Call %d gave %d a/c in view from %d a/c at %7.3f %7.3f", frame_, calls_,
                   GetField<std::int32_t>(base_, vb::kTrafficCount), reader_.GetAircraftChecked(), latitude, longitude);
    const std::int32_t status = GetField<std::int32_t>(base_, vb::kRunStatus);
    if (status == 0)
        std::strncat(text, " :: Awaiting Simulation", sizeof text - std::strlen(text) - 1);
    else if (simulationCountdown_ < kSimulationCountdown)
        std::strncat(text, " :: Simulation stopped", sizeof text - std::strlen(text) - 1);
    view_->SetText(kCycleText, text);
}

void CTrafficoreDlg::CheckSimulation() {
    // Only an unbroken run of stopped ticks counts down, as any other status restores 50. The 50th
    // stopped tick reaches 0 and the 51st gives -1, which closes the window after about 5.1 s.
    if (GetField<std::int32_t>(base_, vb::kRunStatus) == vb::kStatusStopped)
        --simulationCountdown_;
    else
        simulationCountdown_ = kSimulationCountdown;
    if (simulationCountdown_ >= 0) return;
    StopSounds();
    initialised_ = false;
    view_->EndDialog(0);
}

void CTrafficoreDlg::OnDestroy() {
    if (useDataFile_) CloseTrafficFile();
    // Cleared before the block is released, because the timer is stopped last and a late tick must
    // not reach base_.
    initialised_ = false;
    StopSounds();
    visShm_.reset();
    base_ = nullptr;
    if (view_) view_->StopTimer(kTimerId);
}

// ---- Traffic output ----------------------------------------------------------------

void CTrafficoreDlg::WriteTraffic() {
    if (!base_) return;
    // Clears the whole table, so a shorter set leaves no aircraft of a longer one behind it.
    std::memset(base_ + vb::kTrafficRecords, 0, vb::kTrafficRecordSize * (TrafficTableArea::kRecordCount));
    // This also empties the analyser: a second call with no data set read in between writes a
    // count of 0.
    const int n = analyser_.GetAircraftInView(TrafficTableArea::kRecordCount, aircraft_);
    const int count = LimitInt(0, n, TrafficTableArea::kMaxCount);
    SetField<std::int32_t>(base_, vb::kTrafficCount, count);
    // Records are copied as raw bytes, so kTrafficRecordSize has to equal the size of
    // TrafficRecord.
    std::memcpy(base_ + vb::kTrafficRecords, aircraft_, vb::kTrafficRecordSize * static_cast<std::size_t>(count));
    // Added as unsigned, so that the counter wraps from 2147483647 to -2147483648 without signed
    // overflow.
    SetField<std::int32_t>(base_, vb::kTrafficUpdateCounter,
                           static_cast<std::int32_t>(static_cast<std::uint32_t>(
                                                         GetField<std::int32_t>(base_, vb::kTrafficUpdateCounter)) +
                                                     1u));
    SetField<std::int32_t>(base_, vb::kTrafficStatus, 0);
    ListAircraft(n);
}

void CTrafficoreDlg::ListAircraft(int n) {
    std::string text;
    for (int i = 0; i < n && i < TrafficTableArea::kRecordCount; ++i) {
        // One place more than the call sign's length, for the closing null.
        char sign[TrafficRecord::kCallSignLength + 1];
        CopyText(sign, aircraft_[i].callSign, sizeof sign);
        text += sign;
        text += ' ';
    }
    view_->SetText(kCallSigns, text.c_str());
}

// ---- Aural messages -----------------------------------------------------------------

platform::SoundSink* CTrafficoreDlg::Sink() {
    // A sink that was set takes the place of the device; otherwise the player is made and opened
    // on first use and then kept.
    if (sink_) return sink_;
    if (!player_) {
        player_ = std::make_unique<platform::SoundPlayer>();
        player_->Open();
    }
    return player_.get();
}

void CTrafficoreDlg::InitialiseSounds() {
    // The recordings lie beside the program as <id>.wav.
    const std::string folder = soundFolder_.empty() ? platform::ProgramFolder() : soundFolder_;
    // One recording found is enough to count as loaded.
    soundsLoaded_ = sounds_.LoadFolder(folder, kFirstSound, kFirstSound + kSounds - 1) > 0;
    currentRequest_ = lastRequest_ = kSilence;
    for (int i = 0; i < kSounds; ++i) slots_[i] = SoundSlot{kFirstSound + i, false};
}

void CTrafficoreDlg::ClearSoundFlags() {
    for (SoundSlot& slot : slots_) slot.played = false;
}

void CTrafficoreDlg::StopSounds() {
    // Tested first because Sink() would otherwise open the sound device merely to silence it.
    if (sink_ || player_) Sink()->Stop();
}

void CTrafficoreDlg::PlaySoundSlot(int slot) {
    if (!soundsLoaded_) {
        view_->SetText(kStatusText, "NULL Instance Handel");
        return;
    }
    // The request is polled on every working tick, so without this flag the sound would start
    // again ten times a second.
    if (slots_[slot].played) return;
    Sink()->Play(sounds_.Find(slots_[slot].resource), false);
    slots_[slot].played = true;
}

void CTrafficoreDlg::PlayAuralAlerts() {
    currentRequest_ = GetField<std::int32_t>(base_, vb::kTcasAuralRequest);
    // Silence clears the flags but leaves lastRequest_ alone. The requests 1, 1, 10, 1 therefore
    // play slot 1 twice: once at the start and once after the silence.
    if (currentRequest_ == kSilence) {
        StopSounds();
        ClearSoundFlags();
        return;
    }
    if (currentRequest_ != lastRequest_) {
        StopSounds();
        ClearSoundFlags();
    }
    // Request 3 takes slot 4, which is recording 129 + 4 = 133. A number outside 0 to 6 plays
    // nothing, though changing to it has already stopped the previous sound.
    if (currentRequest_ >= 0 && currentRequest_ < kSounds) PlaySoundSlot(kRequestSlot[currentRequest_]);
    lastRequest_ = currentRequest_;
}
