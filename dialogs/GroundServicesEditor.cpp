/*
 * Holds the state behind the ground-services window and acts on the aircraft through the generic
 * block and the linked objects. Open reads the block once, fills the texts and lamps, and decides
 * which actions are allowed; the press, push and slider methods rely on those stored decisions.
 * Open also writes to the block, setting the ground air and the push-back distance. Texts and
 * lamps sit in arrays indexed by control id minus kFirstId.
 */
#include "GroundServicesEditor.h"

#include <cmath>

#include "BlockField.h"
#include "Doors.h"
#include "GroundServiceFields.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "SimManager.h"
#include "TextFunctions.h"
#include "Z26_Elex.h"

namespace f = ground_service_fields;

namespace {
constexpr double kFeetPerMetre = 3.280839895;

// Button labels for one quarter of the compass. North takes two rows, because its quarter crosses
// 360.
struct PushTexts {
    double from, to;  // open range of Normalise360(heading - 90)
    const char* right;
    const char* left;
};
constexpr PushTexts kPushTexts[] = {
    {315.0, 360.0, "Push Facing North", "Push Facing South"}, {0.0, 45.0, "Push Facing North", "Push Facing South"},
    {45.0, 135.0, "Push Facing East", "Push Facing West"},    {135.0, 225.0, "Push Facing South", "Push Facing North"},
    {225.0, 315.0, "Push Facing West", "Push Facing East"},
};
}  // namespace

// An id outside the table falls back to entry 0 instead of reaching past the array, so reading or
// writing an unknown id uses that entry's text.
std::string& GroundServicesEditor::Slot(int id) {
    const int index = id - kFirstId;
    return texts_[index >= 0 && index < kIdCount ? index : 0];
}

const std::string& GroundServicesEditor::Text(int id) const {
    return const_cast<GroundServicesEditor*>(this)->Slot(id);
}

GroundServicesEditor::Lamp GroundServicesEditor::LampOf(int id) const {
    const int index = id - kFirstId;
    return index >= 0 && index < kIdCount ? lamps_[index] : kGrey;
}

// Controls other than ground power and the two push buttons count as enabled.
bool GroundServicesEditor::Enabled(int id) const {
    if (id == kGroundPower) return !groundPowerBlocked_;
    if (id == kPushLeft || id == kPushRight) return pushEnabled_;
    return true;
}

// External power is asked from the electrical system each time, not stored here; without that link
// both boxes read as off.
bool GroundServicesEditor::Checked(int id) const {
    if (!links_.Electrical) return false;
    if (id == kExtA) return links_.Electrical->IsExtPowerAOn();
    if (id == kExtB) return links_.Electrical->IsExtPowerBOn();
    return false;
}

void GroundServicesEditor::Open() {
    void* block = links_.Block;
    if (!block) return;
    const bool onGround = GetField<std::uint8_t>(block, f::kOnGround) != 0;
    groundPowerBlocked_ = false;
    // The ground test comes before the brake test, so in the air the text names the ground and not
    // the brake. Either case blocks ground power until the next Open.
    if (!onGround) {
        groundPowerBlocked_ = true;
        Slot(kGroundPowerText) = "Aircraft not on ground";
        lamps_[kGroundPowerLamp - kFirstId] = kRed;
    } else if (GetField<std::uint8_t>(block, f::kParkBrakeLever) == 0) {
        groundPowerBlocked_ = true;
        Slot(kGroundPowerText) = "Parking Brake not on";
        lamps_[kGroundPowerLamp - kFirstId] = kRed;
    } else {
        ShowGroundPower();
    }
    // Below 10 is taken as disconnected; the field is left exactly 0 or attached.
    SetGroundAir(GetFiniteField(block, f::kGroundAir) >= 10.0);

    char text[96];
    // The field is in pascals and is shown in hectopascals: 101325 gives +1013.25.
    FormatText(text, sizeof(text), "QNH  :%+6.2f", GetFiniteField(block, f::kSeaLevelPressure) / 100.0);
    Slot(kQnh) = text;
    FormatText(text, sizeof(text), "ALT    :% 6.1f", GetFiniteField(block, f::kAltitude) * kFeetPerMetre);
    Slot(kAltitudeText) = text;
    FormatText(text, sizeof(text), "MAG VAR :%+6.2f", GetFiniteField(block, f::kMagneticVariation));
    Slot(kMagVar) = text;
    FormatText(text, sizeof(text), "OAT  :%+6.2f", GetFiniteField(block, f::kOutsideAirTemperature));
    Slot(kOat) = text;
    Slot(kEnvironment).clear();
    if (links_.EnvironmentText) {
        // Room for 50 characters and the terminator.
        char environment[51];
        CopyText(environment, links_.EnvironmentText, sizeof(environment));
        Slot(kEnvironment) = environment;
    }
    FormatText(text, sizeof(text), "WIND DIR  : %03d", WholeInt(GetField<double>(block, f::kWindDirection)));
    Slot(kWindDirection) = text;
    FormatText(text, sizeof(text), "WIND SPD  : %03d", WholeInt(GetField<double>(block, f::kWindSpeed)));
    Slot(kWindSpeed) = text;

    onGround_ = onGround;
    lamps_[kOnGroundLamp - kFirstId] = onGround ? kGreen : kRed;
    lamps_[kParkBrakeLamp - kFirstId] = GetField<std::uint8_t>(block, f::kParkBrakeCopy) != 0 ? kGreen : kGrey;
    // The reverse of the brake lamp above: green when the byte is 0, grey otherwise.
    lamps_[kSteeringLamp - kFirstId] = GetField<std::uint8_t>(block, f::kSteeringCopy) != 0 ? kGrey : kGreen;
    // Decided once here; Push tests this stored value and does not look at the progress byte
    // again.
    pushEnabled_ = onGround && GetField<std::uint8_t>(block, f::kPushBackInProgress) == 0;

    // Field, slider and text are reset together and must agree: 50 m is stored as -50 and stands
    // at slider position 50.
    SetField<double>(block, f::kPushBackDistance, -50.0);
    sliderPosition_ = 50;
    Slot(kDistanceText) = "50 m";

    // Neutral labels, which remain when the heading is not finite or falls exactly on a limit
    // between quarters.
    Slot(kPushRight) = "Nose Right";
    Slot(kPushLeft) = "Nose Left";
    const double heading = GetField<double>(block, f::kHeading);
    if (std::isfinite(heading)) {
        // A heading of 180 gives 90, which lies between 45 and 135, so the buttons read "Push
        // Facing East" and "Push Facing West".
        const double s = Normalise360(heading - 90.0);
        for (const PushTexts& range : kPushTexts) {
            if (s > range.from && s < range.to) {
                Slot(kPushRight) = range.right;
                Slot(kPushLeft) = range.left;
            }
        }
    }
}

// Reads the block without testing it, so callers must have checked that it is there.
void GroundServicesEditor::ShowGroundPower() {
    const bool attached = GetField<std::uint8_t>(links_.Block, f::kGroundPowerConnected) != 0;
    Slot(kGroundPowerText) = attached ? "Ground Power Attached" : "Ground Power not attached";
    lamps_[kGroundPowerLamp - kFirstId] = attached ? kGreen : kGrey;
}

// Sets text, lamp and block field together so that they can't disagree. The block must not be
// null.
void GroundServicesEditor::SetGroundAir(bool attached) {
    Slot(kGroundAirText) = attached ? "Ground Air Attached" : "Ground Air Disconnected";
    lamps_[kGroundAirLamp - kFirstId] = attached ? kGreen : kGrey;
    SetField<double>(links_.Block, f::kGroundAir, attached ? f::kGroundAirAttached : 0.0);
}

void GroundServicesEditor::PressGroundPower() {
    if (groundPowerBlocked_ || !links_.Block || !links_.Sim) return;
    if (GetField<std::uint8_t>(links_.Block, f::kGroundPowerConnected) != 0) links_.Sim->DisconnectGroundPower(false);
    else links_.Sim->ConnectGroundPower();
    // Shows what the block says after the call, rather than assuming that the connection or
    // disconnection took place.
    ShowGroundPower();
}

// Toggles the supply, but while ground power is blocked a press can only disconnect.
void GroundServicesEditor::PressGroundAir() {
    if (!links_.Block) return;
    // A field that is no number counts as disconnected, so the press attaches.
    SetGroundAir(!groundPowerBlocked_ && !(GetField<double>(links_.Block, f::kGroundAir) > 1.0));
}

void GroundServicesEditor::CloseAllDoors() {
    if (links_.AircraftDoors) links_.AircraftDoors->RequestCloseAll();
}

// Writes the request and the side to the block; nothing is moved here. A nonzero argument selects
// the nose-right side.
void GroundServicesEditor::Push(int noseRight) {
    if (!links_.Block || !pushEnabled_) return;
    SetField<std::uint8_t>(links_.Block, f::kPushBackRequest, 1);
    SetField<std::uint8_t>(links_.Block, f::kPushBackNoseRight, static_cast<std::uint8_t>(noseRight));
}

// The slider runs opposite to the distance: position 20 means 80 m, stored as -80. Clamping to
// 0..100 keeps the distance between 0 and 100 m, so the stored value never becomes positive.
void GroundServicesEditor::DistanceReleased(int position) {
    if (!links_.Block) return;
    sliderPosition_ = position < 0 ? 0 : position > 100 ? 100 : position;
    const double distance = 100.0 - sliderPosition_;
    SetField<double>(links_.Block, f::kPushBackDistance, -distance);
    char text[32];
    FormatText(text, sizeof(text), "%3.0f m", distance);
    Slot(kDistanceText) = text;
}

// Reads the present state from the electrical system and asks for its opposite, so a change made
// elsewhere is respected.
void GroundServicesEditor::ToggleExtA() {
    if (links_.Electrical) links_.Electrical->SetExtPowerA(!links_.Electrical->IsExtPowerAOn());
}

void GroundServicesEditor::ToggleExtB() {
    if (links_.Electrical) links_.Electrical->SetExtPowerB(!links_.Electrical->IsExtPowerBOn());
}
