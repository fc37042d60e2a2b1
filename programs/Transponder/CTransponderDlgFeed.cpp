// Transponder's feed: one step per loop iteration, one datagram every second step.
#include <cstring>

#include "BlockField.h"
#include "CTransponderDlg.h"
#include "KTP0001_02_RtLan.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"

namespace {
constexpr int kDisplayPeriod = 10;
// A datagram that goes out refills the count, and each attempt then takes one off. After the last
// good one it stands at 49, so 48 failures in a row, about 1.6 s at 30 a second, bring it to 1 and
// the lamp to lost.
constexpr int kLinkCountdown = 50;
constexpr double kBlendStart = 5000.0;  // m above the ground
constexpr double kBlendSpan = 1000.0;
constexpr double kSlewShare = 0.1;
}  // namespace

void CTransponderDlg::FrameStep() {
    // While disconnected nothing moves, the frame count included, so a later press carries on from
    // where the feed stopped.
    if (!connected_) return;
    // The count is -1 only before the first connected step, so the address edits are locked once,
    // when the feed begins.
    if (frameCount_ == -1)
        for (int i = 0; i < 4; ++i) view_->Enable(kAddress1 + i, false);
    ++frameCount_;
    // The counter runs from 0 to 10, so the texts and the lamp are refreshed every 11th step,
    // beginning with the very first.
    if (++displayCounter_ > kDisplayPeriod) displayCounter_ = 0;
    if (displayCounter_ == 1) {
        UpdateLinkLamp();
        char text[64];
        FormatText(text, sizeof text, "%d", frameCount_);
        view_->SetText(kFrameText, text);
        FormatText(text, sizeof text, "%5.1f", altitudeSent_);
        view_->SetText(kAltitudeText, text);
        // The block's field may be filled to its last character with no terminator, hence the copy
        // with one byte more.
        char ident[sizeof snapshot_.airportIdent + 1];
        std::memcpy(ident, snapshot_.airportIdent, sizeof snapshot_.airportIdent);
        ident[sizeof snapshot_.airportIdent] = '\0';
        view_->SetText(kAirportText, ident);
    }
    if (frameCount_ % 2 == 1) TransmitPosition();
}

void CTransponderDlg::TransmitPosition() {
    if (!visualBase_) return;
    // The steps below work from this one copy. The airport, blend and hat steps come before the
    // switch and the altitude, because they set the offset, the blended altitude and the view used
    // there.
    std::memcpy(&snapshot_, visualBase_ + VisualBlock::kTransponderData, sizeof snapshot_);
    CheckAirportChange();
    BlendAltitude();
    // Counted up before use, so the first datagram carries 1510; an attempt that sends nothing
    // uses up a number too.
    ++datagram_.counter;
    datagram_.latitude = snapshot_.latitude;
    datagram_.longitude = snapshot_.longitude;
    SelectViewFromHat();
    ShowViewButtons();
    // The forward-left, forward-right and side views look down more with height: 2 degrees at 100
    // m, and 10 from 500 m upwards.
    lookDown_ = Limit(0.0, 0.02 * snapshot_.eyeHeight, 10.0);

    const double pitch = snapshot_.pitch;
    const double roll = snapshot_.roll;
    double tilt = 0.0, bank = 0.0;
    bool map = false;
    // A tilt of 90 looks at the horizon. In the side views the aircraft's roll becomes tilt, with
    // opposite signs: a roll of 10 gives 100 on the left and 80 on the right, before the
    // look-down.
    switch (eyeView_) {
        case kForward: SmoothViewHeading(0.0), tilt = 90.0 + pitch, bank = 0.0 - roll; break;
        case kFwdLeft: SmoothViewHeading(-20.0), tilt = 90.0 + pitch - lookDown_, bank = 0.0 - roll; break;
        case kFwdRight: SmoothViewHeading(20.0), tilt = 90.0 + pitch - lookDown_, bank = 0.0 - roll; break;
        case kLeft90:
        case kLeftWindow: SmoothViewHeading(-90.0), tilt = 90.0 + roll - lookDown_; break;
        case kRight90:
        case kRightWindow: SmoothViewHeading(90.0), tilt = 90.0 - roll - lookDown_; break;
        default: map = true; break;
    }
    // The map keeps tilt and bank at zero, and the datum offset and heading offset are left out.
    if (map) {
        datagram_.altitude = mapAltitude_;
        datagram_.heading = snapshot_.heading;
    } else {
        datagram_.altitude = blendedAltitude_ + datumOffset_;
        datagram_.heading = Normalise360(headingOffset_ + snapshot_.heading);
    }
    datagram_.tilt = tilt;
    datagram_.roll = bank;
    datagram_.reserved = 0;
    datagram_.time = static_cast<std::int64_t>(snapshot_.utcTime);

    // A value that would give no sound field sends nothing this time.
    int sent = 0;
    if (datagram_.Format(lastDatagram_, sizeof lastDatagram_) > 0 && lan_) {
        std::uint32_t address;
        // Copying the bytes as they lie keeps the first edit's byte first in memory, the network
        // order, on any processor.
        std::memcpy(&address, destination_, sizeof address);
        sent = lan_->TransmitTo(datagram_.counter, lastDatagram_, address);
    }
    if (sent > 1) linkCountdown_ = kLinkCountdown;
    --linkCountdown_;
    if (linkCountdown_ < -1) linkCountdown_ = -1;  // stays run down, never wraps
    altitudeSent_ = datagram_.altitude;
}

void CTransponderDlg::CheckAirportChange() {
    char ident[sizeof snapshot_.airportIdent + 1];
    std::memcpy(ident, snapshot_.airportIdent, sizeof snapshot_.airportIdent);
    ident[sizeof snapshot_.airportIdent] = '\0';
    if (EqualIgnoringBlanks(ident, lastAirport_)) return;
    AirportRecord record;
    // An unknown airport leaves lastAirport_ alone, so the old offset stays in use and the lookup
    // is tried again at the next datagram.
    if (!airports_.GetAirportInfoFt(ident, &record)) return;
    // The index has to change before SetDatumOffset, which writes to the current entry; the other
    // way round, the new airport's offset would land on the old one.
    currentAirport_ = airports_.GetCurrentIndex();
    workingOffset_ = record.elevation;
    SetDatumOffset(workingOffset_);
    CopyText(lastAirport_, ident, sizeof lastAirport_);
}

void CTransponderDlg::BlendAltitude() {
    const double h = snapshot_.eyeHeight;
    double w = 1.0;
    // The weight of the snapshot altitude is 0 up to 5000 m, 0.5 at 5500 m and 1 from 6000 m.
    if (blend_) w = h < kBlendStart ? 0.0 : (h - kBlendStart) / kBlendSpan;
    blendWeight_ = Limit(0.0, w, 1.0);
    blendedAltitude_ = (1.0 - blendWeight_) * h + blendWeight_ * snapshot_.altitude;
}

void CTransponderDlg::SelectViewFromHat() {
    const int code = snapshot_.viewCode;
    // Only a change of code selects a view, so one chosen by button holds while the hat rests.
    // Codes outside 0 to 4 leave the view alone but are remembered, so pressing the same direction
    // again counts as a change.
    if (code != lastHatCode_) {
        static constexpr int kHatViews[] = {kForward, kLeft90, kRight90, kFwdLeft, kFwdRight};
        if (code >= 0 && code <= 4) eyeView_ = kHatViews[code];
    }
    lastHatCode_ = code;
}

void CTransponderDlg::SmoothViewHeading(double target) {
    // Slewing closes a tenth of the remaining gap per datagram: towards 90 from 0 it goes 9, 17.1,
    // 24.39. Without it the view jumps.
    if (slew_)
        headingOffset_ += (target - headingOffset_) * kSlewShare;
    else
        headingOffset_ = target;
}

void CTransponderDlg::UpdateLinkLamp() {
    linkState_ = linkCountdown_ <= 1 ? kLinkLost : kLinkGood;
    // A stopped simulation outranks the countdown, even while datagrams still go out.
    if (visualBase_ && GetField<std::int32_t>(visualBase_, VisualBlock::kRunStatus) == VisualBlock::kStatusStopped)
        linkState_ = kSimulationClosed;
    if (linkState_ == shownLinkState_) return;
    view_->SetLamp(kLinkLamp, linkState_ == kLinkGood ? Lamp::kGreen : Lamp::kOrange);
    shownLinkState_ = linkState_;
}
