/*
 * Handles the window's controls and turns them into the state the feed works from: the view, the
 * offsets, the destination and whether the feed is on. OnInitDialog has to come first, because the
 * handlers write through the view it stores. The first successful Connect creates the LAN object
 * and enters the loop, which goes on dispatching the window's messages, so later commands arrive
 * while OnConnect is still running. Stopping the loop is what lets that handler return, and the
 * clean-up is arranged around this nesting.
 */
#include "CTransponderDlg.h"

#include <cstdio>

#include "CVisShm.h"
#include "KTP0001_02_RtLan.h"
#include "LimitFunctions.h"
#include "RealTimeLoop.h"
#include "WxEventPump.h"
#include "TextFunctions.h"
#include "ProgramAboutDlg.h"

namespace {
using K = ControlKind;
using D = CTransponderDlg;
// The first value of a row is the control's id, and -1 marks labels and frames that no handler
// addresses. The four address edits need consecutive ids, because ReadAddressEdits,
// DisplayInitialIp and FrameStep reach them as kAddress1 + i.
constexpr ControlRow kRows[] = {
    {-1, K::kGroup, "Connect Status", 7, 4, 126, 84, true, true},
    {D::kConnect, K::kButton, "Connect", 14, 16, 50, 14, true, true},
    {D::kLinkLamp, K::kLamp, "", 72, 19, 11, 11, true, true},
    {-1, K::kStatic, "Frame         :", 14, 36, 50, 10, true, true},
    {D::kFrameText, K::kStatic, "Static", 66, 36, 60, 10, true, true},
    {D::kAddress1, K::kEdit, "", 14, 50, 24, 13, true, true},
    {D::kAddress1 + 1, K::kEdit, "", 42, 50, 24, 13, true, true},
    {D::kAddress1 + 2, K::kEdit, "", 70, 50, 24, 13, true, true},
    {D::kAddress1 + 3, K::kEdit, "", 98, 50, 24, 13, true, true},
    {-1, K::kStatic, "Port", 14, 70, 20, 10, true, true},
    {D::kPortEdit, K::kEdit, "", 42, 68, 40, 13, true, true},
    {-1, K::kGroup, "Views", 140, 4, 120, 84, true, true},
    {D::kMapView, K::kCheck, "Map View", 147, 16, 100, 10, true, true},
    {D::kLeftWindowView, K::kCheck, "Left Window View", 147, 30, 100, 10, true, true},
    {D::kForwardView, K::kCheck, "Foward View", 147, 44, 100, 10, true, true},
    {D::kRightWindowView, K::kCheck, "Right Window View", 147, 58, 100, 10, true, true},
    {-1, K::kGroup, "Pilots Eye Point Reference ", 140, 92, 120, 30, true, true},
    {D::kForwardLeft, K::kCheck, "Fwd L", 147, 105, 45, 10, true, true},
    {D::kForwardRight, K::kCheck, "Fwd R", 200, 105, 45, 10, true, true},
    {-1, K::kGroup, "Map View ", 7, 92, 126, 46, true, true},
    {D::kMapAltitudeSlider, K::kSlider, "", 12, 103, 116, 16, true, true},
    {-1, K::kStatic, "Map View Alt Offset", 14, 123, 70, 10, true, true},
    {D::kMapAltitudeText, K::kStatic, "Static", 90, 123, 40, 10, true, true},
    {D::kDatumSlider, K::kSlider, "", 7, 144, 200, 16, true, true},
    {D::kDatumSpin, K::kSpin, "", 210, 144, 10, 16, true, true},
    {-1, K::kStatic, "Eye Datum Offset", 14, 164, 60, 10, true, true},
    {D::kDatumText, K::kStatic, "Static", 78, 164, 40, 10, true, true},
    {-1, K::kStatic, "Alt Sent m", 124, 164, 40, 10, true, true},
    {D::kAltitudeText, K::kStatic, "Static", 166, 164, 40, 10, true, true},
    {D::kAirportText, K::kStatic, "No Airport", 14, 178, 60, 10, true, true},
    {D::kAgl, K::kCheck, "AGL ", 78, 178, 40, 10, true, true},
    {D::kSlew, K::kCheck, "Slew eye positions", 124, 178, 90, 10, true, true},
    {D::kSave, K::kButton, "Save", 218, 174, 42, 14, true, true},
};
constexpr DialogTemplate kTemplate = {"Geovane", 267, 194, kRows, sizeof(kRows) / sizeof(kRows[0])};

}  // namespace

CTransponderDlg::CTransponderDlg() = default;
CTransponderDlg::~CTransponderDlg() {
    // With both flags down CloseDown frees the loop and its pump at once; otherwise it would leave
    // them to an OnConnect that can no longer finish the job.
    releaseLoopAfterRun_ = false;
    loopRunning_ = false;
    CloseDown();
}

const DialogTemplate& CTransponderDlg::GetTemplate() const { return kTemplate; }

bool CTransponderDlg::OnInitDialog(DialogView& view) {
    // The view is stored before InitialiseDialog, which already writes to the controls. The result
    // is true even when the block is absent; that case shows as a disabled Connect button.
    view_ = &view;
    InitialiseDialog();
    return true;
}

void CTransponderDlg::OnAbout() {
    ProgramAboutDlg about("About Transponder", "Transponder Version 3.0");
    if (view_) view_->RunModal(about);
}

void CTransponderDlg::OnCommand(int id) {
    switch (id) {
        case kConnect: OnConnect(); return;
        case kOk:
            // Enter: the loop stops; then the dialog ends as the framework's OK does.
            if (loop_) loop_->Stop();
            break;
        case kAddress1:
        case kAddress1 + 1:
        case kAddress1 + 2:
        case kAddress1 + 3: ReadAddressEdits(); return;
        // The number counts only until the first Connect, which hands it to the LAN object and
        // then locks the edit.
        case kPortEdit: portInUse_ = view_->GetNumber(kPortEdit); return;
        case kMapAltitudeSlider: OnMapAltitudeSlider(); return;
        case kDatumSlider: OnDatumSlider(); return;
        // Views chosen by button show at the next datagram, the button
        // checked again even when it was the view already.
        case kForwardView: eyeView_ = kForward, shownView_ = -1; return;
        case kForwardLeft: eyeView_ = kFwdLeft, shownView_ = -1; return;
        case kForwardRight: eyeView_ = kFwdRight, shownView_ = -1; return;
        case kMapView: eyeView_ = kMap, shownView_ = -1; return;
        case kRightWindowView: eyeView_ = kRightWindow, shownView_ = -1; return;
        case kLeftWindowView: eyeView_ = kLeftWindow, shownView_ = -1; return;
        case kAgl:
            // The flag is the master and the box is set from it. With the box on, the altitude
            // sent blends from height above the ground to snapshot altitude; with it off, the
            // snapshot altitude is used at every height.
            aglBox_ = !aglBox_;
            view_->SetCheck(kAgl, aglBox_);
            blend_ = aglBox_;
            return;
        case kSlew:
            slew_ = !slew_;
            view_->SetCheck(kSlew, slew_);
            return;
        case kSave: SaveOffsets(); return;
        default: break;
    }
    DialogLogic::OnCommand(id);
}

void CTransponderDlg::OnSpin(int id, int delta) {
    if (id != kDatumSpin) return;
    // The sign is turned round and a step is half a unit: from 3.0, a delta of -1 gives 3.5 and a
    // delta of 2 gives 2.0.
    workingOffset_ += (0 - delta) / 2.0;
    SetDatumOffset(workingOffset_);
}

void CTransponderDlg::OnClose() {
    // The close box: the loop stops first, so that a Connect handler that
    // runs it returns, and the dialog ends.
    if (loop_) loop_->Stop();
    DialogLogic::OnClose();
}

void CTransponderDlg::OnDestroy() { CloseDown(); }

void CTransponderDlg::ReadAddressEdits() {
    // Only the low byte of each number is kept, so 256 becomes 0. The bytes stay in the order of
    // the edits, the order in which TransmitPosition copies them into the address.
    for (int i = 0; i < 4; ++i)
        destination_[i] = static_cast<unsigned char>(view_->GetNumber(kAddress1 + i) & 0xFF);
}

void CTransponderDlg::LockPort() {
    char text[16];
    FormatText(text, sizeof text, "%d", portInUse_);
    view_->SetText(kPortEdit, text);
    view_->Enable(kPortEdit, false);
}

// Each press flips the connected state that FrameStep tests. The LAN object is created at the
// first press, and a failure there takes the state back to off so that the loop is not entered.
void CTransponderDlg::OnConnect() {
    connected_ = !connected_;
    if (!lan_) {
        if (!InitialiseRtLan()) connected_ = false;
        DisplayInitialIp();
        LockPort();
    }
    // The loop is entered once: a later press, which arrives from inside it,
    // only turns the feed on or off.
    if (frameCount_ < 1 && loop_ && !loopRunning_ && lanOk_ && connected_) {
        loopRunning_ = true;
        loop_->Start();
        // Run returns only after the loop is stopped, so this handler stays on the stack for the
        // whole session. With the switch off, loopRunning_ stays true and the caller steps the
        // feed.
        if (loopRunsOnConnect_) {
            loop_->Run();
            loopRunning_ = false;
            // CloseDown was called from inside Run and could not delete the loop under its own
            // feet, so the loop is released here, once Run has returned.
            if (releaseLoopAfterRun_) {
                releaseLoopAfterRun_ = false;
                loop_.reset();
            }
        }
    }
}

void CTransponderDlg::OnDatumSlider() {
    // Position 50 is zero, and the cubic curve gives fine control near it with a long reach at the
    // ends: position 60 gives about 3.3, 40 about -3.3 and 100 about 416.7.
    const double a = view_->GetPosition(kDatumSlider) - 50;
    workingOffset_ = a * a * (a / 300.0);
    SetDatumOffset(workingOffset_);
}

// Slider, spin and airport change all pass through here, so the text, the offset in use and the
// airport table stay in step. The value is stored under currentAirport_, which must therefore be
// right before the call.
void CTransponderDlg::SetDatumOffset(double value) {
    char text[32];
    FormatText(text, sizeof text, "%3.1f", value);
    view_->SetText(kDatumText, text);
    datumOffset_ = value;
    airports_.SetAirportElevation(currentAirport_, value);
}

void CTransponderDlg::OnMapAltitudeSlider() {
    const int p = view_->GetPosition(kMapAltitudeSlider);
    // The factor grows with the position, from 1 up to 10: position 5 gives 25, 20 gives 800 and
    // 50 gives 12500. The lower limit of 1 keeps positions below 10 from all giving zero, as p /
    // 10 is a whole-number division.
    mapAltitude_ = static_cast<double>(p * p * LimitInt(1, p / 10, 10));
    char text[32];
    FormatText(text, sizeof text, "%5.0f", blendedAltitude_ + mapAltitude_);
    view_->SetText(kMapAltitudeText, text);
}

void CTransponderDlg::ShowViewButtons() {
    // The handlers put -1 in shownView_, which equals no view, to force the boxes to be set again
    // here.
    if (eyeView_ == shownView_) return;
    static constexpr int kButtons[] = {kForwardView, kForwardLeft, kForwardRight, kMapView, kRightWindowView,
                                       kLeftWindowView};
    // The boxes are independent check boxes; clearing them all before setting one makes them act
    // as a single choice.
    for (int id : kButtons) view_->SetCheck(id, false);
    switch (eyeView_) {
        case kForward: view_->SetCheck(kForwardView, true); break;
        case kFwdLeft: view_->SetCheck(kForwardLeft, true); break;
        case kFwdRight: view_->SetCheck(kForwardRight, true); break;
        case kMap: view_->SetCheck(kMapView, true); break;
        case kRightWindow: view_->SetCheck(kRightWindowView, true); break;
        case kLeftWindow: view_->SetCheck(kLeftWindowView, true); break;
        default: break;  // the hat's 90-degree views have no button
    }
    shownView_ = eyeView_;
}
