/*
 * Turns mouse clicks on two levers into lever values in the block, and detent codes from the block
 * into pictures. IsFitValid must find the panel's words before Process uses them, and Initialise
 * must take the hit areas from the TO pictures before a click can be placed. Process runs a click
 * through ZoneValue and WriteLever, while RefreshFromBlock goes the other way, from a detent code
 * through AngleOf to a lever value. Draw reads the detents afresh and repaints only a lever whose
 * code has changed.
 */
#include "CThrustLever.h"

#include "BlockField.h"
#include "DrawnSequence.h"
#include "LimitFunctions.h"
#include "PanelControls.h"

namespace {
using namespace thrust_lever_fields;

// One row per detent picture, with a file for each of the two levers.
struct PictureFiles {
    int id;  // the detent code it stands for
    const char* left;
    const char* right;
};
// Rows must keep the order of the Picture enum, because Initialise stores row p in pictures_[p]
// and Draw indexes by PictureOf. Code 5, for example, gives kToga (3), and row 3 holds the To
// pictures.
constexpr PictureFiles kPictures[CThrustLever::kPictureCount] = {{2, "Z15ThrL\\Idle", "Z15ThrR\\Idle"},
                                                                 {3, "Z15ThrL\\Cl", "Z15ThrR\\Cl"},
                                                                 {4, "Z15ThrL\\Mct", "Z15ThrR\\Mct"},
                                                                 {5, "Z15ThrL\\To", "Z15ThrR\\To"},
                                                                 {0, "Z15ThrL\\Rev", "Z15ThrR\\Rev"}};
constexpr int kLeverX[2] = {0, 100};
}  // namespace

CThrustLever::CThrustLever()
    : BasePanel("%Z% ThrustLevers KT-P-0001-03-2032  Z26_ThrustLevers $Revision: 1.2 $ ",
                "%Z% ParkingBrakePanel KT-P-0001-03-2032   Z26_Z26_ThrustLevers $Revision: 1.1 $ ") {}

// Lever values 2 and 3 have no picture or click zone here, so they are set to 0.0 once the words
// for the fit are found.
bool CThrustLever::IsFitValid() {
    words_ = PanelAreaForFit<ThrustLeverWords>(Block(), aircraftFit_);
    if (!words_) return false;
    SetField<double>(Block(), thrust_lever_fields::LeverValue(2), 0.0);
    SetField<double>(Block(), thrust_lever_fields::LeverValue(3), 0.0);
    return true;
}

bool CThrustLever::Initialise(const char* folder, int y, int x) {
    if (!BeginInitialise("Initialising Thrust Lever Panel Items", "CThrustLever", x, y, true)) return false;
    for (int lever = 0; lever < 2; ++lever)
        for (int p = 0; p < kPictureCount; ++p) {
            const PictureFiles& f = kPictures[p];
            LightClass& picture = pictures_[p][lever];
            const bool ok = picture.Initialise(ButtonAt(folder, lever == 0 ? f.left : f.right, f.id, originX_,
                                                        originY_, kLeverX[lever], 0, false, false, scale_));
            // A light takes one of its two pictures; a lever needs both.
            if (!ok || !picture.IsSlotLoaded(0) || !picture.IsSlotLoaded(1)) {
                SetErrorText("CThrustLever::Initialise --> Could not set up thrust lever pictures");
                return false;
            }
        }
    // The bottom of lever 0's TO picture closes the lowest zone for both levers, while each lever
    // keeps its own hit rectangle.
    draw::Rect to;
    pictures_[kToga][0].GetLocalRect(to);
    zoneTop_ = 0;
    zoneBottom_ = to.bottom;
    pictures_[kToga][0].GetLocalRect(hit_[0]);
    pictures_[kToga][1].GetLocalRect(hit_[1]);
    initialised_ = true;
    return true;
}

double CThrustLever::ReadLever(int lever) const {
    return GetField<double>(Block(), thrust_lever_fields::LeverValue(lever));
}

void CThrustLever::WriteLever(int lever, double value) {
    SetField<double>(Block(), thrust_lever_fields::LeverValue(lever), value);
}

// The tests run from the top down and the first match wins, so their order matters: y = 150 fails
// the 120 limit, passes the 200 limit and gives 80.0. At or below zoneBottom_ the lever keeps its
// current value.
double CThrustLever::ZoneValue(double current, int y) const {
    if (y < zoneTop_ + kTogaLimit) return 99.0;
    if (y < zoneTop_ + kMctLimit) return 80.0;
    if (y < zoneTop_ + kClimbLimit) return 60.0;
    if (y < zoneBottom_) return 0.0;
    return current;
}

void CThrustLever::RefreshDetents() {
    for (int lever = 0; lever < 2; ++lever) detent_[lever] = GetField<std::int32_t>(Block(), ThrottleDetent(lever));
}

void CThrustLever::Process(const CockpitMouseEvent& event) {
    if (!initialised_) return;
    // The lever words carry no external byte: only the pedestal's remote flag hands the levers over.
    if (IsExternal()) {
        RefreshFromBlock();
        return;
    }
    // A type 2 event straight after another type 2 is ignored; types 2, 2, 0, 2 act on the first
    // and the last. lastType_ is stored before the early return so that the event in between ends
    // the hold. Type 1 events are not filtered and act each time.
    const bool held = event.type == 2 && lastType_ == 2;
    lastType_ = event.type;
    if ((event.type != 1 && event.type != 2) || held) return;
    bool hit[2] = {};
    for (int lever = 0; lever < 2; ++lever) {
        draw::Point p;
        pictures_[kToga][lever].ToLocalPoint(p, &event);
        const draw::Rect& r = hit_[lever];
        // The edges count as hits. A click exactly on the bottom edge of lever 0 is therefore
        // accepted, yet ZoneValue leaves the value unchanged.
        hit[lever] = r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom;
        if (!hit[lever]) continue;
        const double value = ZoneValue(ReadLever(lever), p.y);
        WriteLever(lever, value);
        // Type 2 toggles the lever's joystick flag and leaves the two copies alone; type 1 writes
        // the new value to both copies and leaves the flag alone.
        if (event.type == 2) {
            RefreshDetents();
            joystickFlags_[lever] = joystickFlags_[lever] ? 0 : 1;
        } else {
            SetField<double>(Block(), LeverCopy(lever), value);
            SetField<double>(Block(), JoystickCopy(lever), value);
        }
    }
    if (event.type == 1) RefreshDetents();
    // Only a lever that was hit has its detent word written, so the other lever's word keeps its
    // content.
    for (int lever = 0; lever < 2; ++lever)
        if (hit[lever]) words_->detent[lever] = detent_[lever];
}

// Going through PictureOf lets codes that share a picture share a value: 5 and 8 both give 99.0.
// The reverse codes 0, 1 and 9 and unknown codes return false and leave angle untouched.
bool CThrustLever::AngleOf(std::int32_t code, double& angle) {
    switch (PictureOf(code)) {
        case kToga: angle = 99.0; return true;
        case kMct: angle = 80.0; return true;
        case kClimb: angle = 60.0; return true;
        case kIdle: angle = 0.0; return true;
        default: return false;
    }
}

// A nonzero kExternalMode only re-reads the detents; zero also moves the levers to match the
// panel's words.
void CThrustLever::RefreshFromBlock() {
    if (!initialised_) return;
    if (GetField<std::uint8_t>(Block(), kExternalMode) != 0) {
        RefreshDetents();
        return;
    }
    for (int lever = 0; lever < 2; ++lever) {
        detent_[lever] = words_->detent[lever];
        // The lever goes to the detent the hardware names (a detent code
        // taken as a lever value would sink every lever to idle).
        double angle = 0.0;
        if (AngleOf(detent_[lever], angle)) WriteLever(lever, angle);
    }
}

int CThrustLever::PictureOf(std::int32_t code) {
    switch (code) {
        case 0:
        case 1:
        case 9: return kReverse;
        case 2: return kIdle;
        case 3:
        case 6: return kClimb;
        case 4:
        case 7: return kMct;
        case 5:
        case 8: return kToga;
        default: return -1;
    }
}

const LightClass& CThrustLever::GetPicture(int picture, int lever) const {
    return pictures_[picture < 0 || picture >= kPictureCount ? 0 : picture][lever == 1 ? 1 : 0];
}

void CThrustLever::Draw(draw::Canvas* dc) {
    if (!initialised_ || !dc) return;
    RefreshDetents();
    for (int lever = 0; lever < 2; ++lever) {
        if (detent_[lever] == lastDrawn_[lever]) continue;
        // Returning before lastDrawn_ is updated keeps the change pending, so a later Draw tries
        // it again.
        if (DrawnSequence::DeferChange()) return;
        const int picture = PictureOf(detent_[lever]);
        if (picture >= 0) pictures_[picture][lever].Draw(dc);
        // A code without a picture is recorded too, so it is not looked up again until the code
        // changes.
        lastDrawn_[lever] = detent_[lever];
    }
}

// The index is limited to the four flags; clicks toggle only flags 0 and 1.
std::uint8_t CThrustLever::GetJoystickLeverFlag(int lever) const { return joystickFlags_[LimitInt(0, lever, 3)]; }
