// The wiring around the computers: their power from the electrical network,
// the F/CTL push buttons and their lights, the rudder trim window, the
// side-stick priority lights and a few signals for the warnings and engines.
#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "FcdcPageRecord.h"
#include "FiniteField.h"
#include "FlightControlFields.h"
#include "GenericBlockMap.h"
#include "MalfunctionRecord.h"
#include "TextFunctions.h"
#include "Z26_FltCtls.h"
#include "Z26_Prim.h"

namespace {
// Supply points of the electrical distribution.
constexpr std::size_t kDc2A = ElecConsumerPower::kOffset + 2;
// These offsets are into the shared block that block_ points to; B() reads the byte there and
// nonzero means the point is live.
constexpr std::size_t kDc2B = ElecConsumerPower::At(ElecConsumerPower::kDc2Supply);
constexpr std::size_t kDc2C = ElecConsumerPower::At(ElecConsumerPower::kDc2FireTest);
constexpr std::size_t kDcEssA = ElecConsumerPower::At(ElecConsumerPower::kDcEssPp401);
constexpr std::size_t kDcEssB = ElecConsumerPower::At(ElecConsumerPower::kDcEssFireTest);
constexpr std::size_t kHotBat1 = ElecConsumerPower::At(ElecConsumerPower::kHotBat1Supply);
constexpr std::size_t kHotBat2 = ElecConsumerPower::At(ElecConsumerPower::kHotBat2Supply);
constexpr int kPrim1Fail = 52, kSec2Fail = 53;  // malfunction records
constexpr std::size_t kFlashingLights = flight_control_fields::kEitherFlashing;
constexpr std::size_t kFirstOfficerSteady = flight_control_fields::kFirstOfficerSteady;
constexpr std::size_t kCaptainSteady = flight_control_fields::kCaptainSteady;
constexpr std::size_t kBankAbove45 = flight_control_fields::kBankAbove45;
constexpr std::size_t kTurbulenceDampingOff = flight_control_fields::kTurbulenceDampingOff;
constexpr std::size_t kLowEnergy = flight_control_fields::kLowEnergy;
constexpr std::size_t kJoystickCount = joystick_fields::kDevicesMinusOne;
constexpr std::size_t kFcdcPrim1Operative = FcdcPageRecord::kOffset + offsetof(FcdcPageRecord, computerOperative[0]);
constexpr std::size_t kFcdcPrim3Operative = FcdcPageRecord::kOffset + offsetof(FcdcPageRecord, computerOperative[2]);
// All three bytes, the arm one included, get the operative flag of PRIM 1, and the two SEC bytes
// below get that of PRIM 3. UpdateWiring copies them afresh on each call.
constexpr std::size_t kPrimReversers[3] = {flight_control_fields::kPrimReverser1, flight_control_fields::kPrimReverser2,
                                           flight_control_fields::kPrimReverserArm};
constexpr std::size_t kSecReversers[2] = {flight_control_fields::kSecReverser1, flight_control_fields::kSecReverser2};

// A panel's switch k is at switch area + 3 + k; its lights at 2k and 2k + 1.
struct Button {
    int panel;  // 0 F/CTL, 1 F/CTL 2
    int switchIndex;
    int bank;
    int lightIndex;
};
// The rows follow the order of the computer records, PRIMs first, because the loops below index
// both with the same k. Row 0 is switch 1 of the F/CTL panel: its state is byte 3 + 1 = 4 of the
// switch area and its lights are bytes 2 and 3. Switch 0 of that panel has no row, since
// UpdateWiring handles it as the damping switch.
constexpr Button kButtons[kComputerCount] = {{0, 1, 2, 6}, {1, 0, 1, 5}, {1, 1, 1, 3}, {0, 2, 2, 8}, {1, 2, 1, 4}};
}  // namespace

// Power has to come first: the button lights read pushButtonOn and onBattery, which
// UpdateComputerPower has just written.
void Z26_FltCtls::UpdateWiring() {
    UpdateComputerPower();
    UpdatePushButtonLights();
    UpdateRudderTrimDisplay();
    UpdatePriorityLights();
    // Low energy, from the master PRIM.
    const int master = out_.masterId;
    // The range test guards the index, so prims_ is reached only with 0 to 2. Another master id,
    // such as that of a SEC, gives no low energy.
    const bool low = master >= kIdPrim1 && master <= kIdPrim3 && prims_[master - kIdPrim1]->IsLowEnergy();
    SetField<std::uint8_t>(block_, kLowEnergy, low);
    // Turbulence damping: the guarded switch 0 of the F/CTL panel.
    const std::uint8_t damping = panelSwitches_[3] != 0;
    // The switch reaches the PRIM records only; the SEC records are held at 0.
    for (int k = 0; k < kComputerCount; ++k) out_.computers[k].panelSwitch0 = k < kPrimCount ? damping : 0;
    // The light shows the off state, hence the inverted switch.
    panelLights_[1] = CheckMalfunction(!damping, 2, 7);
    panelLights_[0] = 0;
    SetField<std::uint8_t>(block_, kTurbulenceDampingOff, !damping);
    // Reverser signals for the engines.
    for (std::size_t b : kPrimReversers) SetField<std::uint8_t>(block_, b, B(kFcdcPrim1Operative));
    for (std::size_t b : kSecReversers) SetField<std::uint8_t>(block_, b, B(kFcdcPrim3Operative));
}

void Z26_FltCtls::UpdateComputerPower() {
    ComputerRecord* c = out_.computers;
    const bool dcEssA = B(kDcEssA) != 0;
    for (int k = 0; k < kComputerCount; ++k) {
        const Button& b = kButtons[k];
        const std::uint8_t* switches = b.panel == 0 ? panelSwitches_ : panel2Switches_;
        c[k].pushButtonOn = switches[3 + b.switchIndex] != 0;
    }
    // On battery: the previous step's power and hydraulics memory.
    ComputerRecord& p1 = c[kRecordPrim1];
    ComputerRecord& s1 = c[kRecordSec1];
    // These two lines must stay above the ones that rewrite powered, because they need its old
    // value. The battery can keep a running computer alive but cannot start one: with powered at
    // 0, a live hot battery still gives onBattery 0, and the computer stays off until DC ESS
    // returns.
    p1.onBattery = B(kHotBat1) && p1.powered && p1.hydraulicsTimer;
    s1.onBattery = B(kHotBat2) && s1.powered && s1.hydraulicsTimer;
    p1.powered = dcEssA || p1.onBattery;
    s1.powered = dcEssA || s1.onBattery;
    c[kRecordPrim2].powered = B(kDc2B) != 0;
    c[kRecordPrim3].powered = B(kDc2B) || B(kDc2A);
    c[kRecordSec2].powered = B(kDcEssB) || B(kDc2C);
    c[kRecordPrim2].onBattery = c[kRecordPrim3].onBattery = c[kRecordSec2].onBattery = 0;
    // The first test keeps this flag at 0 for the SECs, even when they have power and their button
    // is on.
    for (int k = 0; k < kComputerCount; ++k) c[k].poweredAndOn = k < kPrimCount && c[k].powered && c[k].pushButtonOn;
    p1.gyroBEnable = p1.gyroAEnable = p1.powered;
    c[kRecordPrim2].gyroBEnable = c[kRecordPrim2].gyroAEnable = 0;
    c[kRecordPrim3].gyroBEnable = 0;
    c[kRecordPrim3].gyroAEnable = c[kRecordPrim3].powered;
    s1.gyroBEnable = s1.gyroAEnable = s1.powered;
    c[kRecordSec2].gyroBEnable = c[kRecordSec2].gyroAEnable = 0;
    const auto* bytes = static_cast<const std::uint8_t*>(block_);
    // All the flags are cleared before two are set again from the malfunction records, so a
    // failure that is withdrawn disappears on the next call.
    for (int k = 0; k < kComputerCount; ++k) c[k].failureMalfunction = 0;
    p1.failureMalfunction = bytes[MalfunctionRecords::ActiveOffset(kPrim1Fail)] != 0;
    c[kRecordSec2].failureMalfunction = bytes[MalfunctionRecords::ActiveOffset(kSec2Fail)] != 0;
}

void Z26_FltCtls::UpdatePushButtonLights() {
    for (int k = 0; k < kComputerCount; ++k) {
        const ComputerRecord& c = out_.computers[k];
        const Button& b = kButtons[k];
        std::uint8_t* lights = b.panel == 0 ? panelLights_ : panel2Lights_;
        const bool battery = (k == kRecordPrim1 || k == kRecordSec1) && c.onBattery;
        // On battery the fault light ignores the push button; on normal supply it needs the button
        // on, so switching a computer off puts its fault light out and leaves the off light.
        const bool fault = battery ? c.fault != 0 : c.fault && c.pushButtonOn;
        lights[2 * b.switchIndex] = CheckMalfunction(fault, b.bank, b.lightIndex);
        lights[2 * b.switchIndex + 1] = CheckMalfunction(!c.pushButtonOn, b.bank, b.lightIndex);
    }
}

void Z26_FltCtls::UpdateRudderTrimDisplay() {
    const bool powered = B(kDc2C) || B(kDcEssB);
    // Without power the value is pinned to 0.0, so a trim that moves while the window is dark does
    // not force new prints.
    const double trim = powered ? FiniteOr(out_.cockpit.rudderTrim) : 0.0;
    // The trim mostly stands still: its text is printed again only when the
    // power or the value changed, or the field no longer holds it.
    ShownTrim& shown = shownTrim_;
    // The trim is compared by its bits, which is exact and also tells 0.0 from -0.0; that costs at
    // most an extra print of the same text.
    if (shown.known && shown.powered == powered && std::memcmp(&shown.trim, &trim, sizeof trim) == 0 &&
        std::memcmp(rudderTrimText_, shown.text, sizeof shown.text) == 0)
        return;
    char text[7];
    if (powered)
        FormatText(text, sizeof text, trim > 0.0 ? "L%03.1f" : "R%03.1f", std::fabs(trim));
    else
        FormatText(text, sizeof text, "   ");
    // Six bytes hold a letter, two digits, the point, one decimal and the terminator, as in R12.4
    // for a trim of -12.4. Zero is not above 0.0, so it prints as R0.0.
    std::memcpy(rudderTrimText_, text, 6);
    shown.known = true;
    shown.powered = powered;
    shown.trim = trim;
    std::memcpy(shown.text, text, sizeof shown.text);
}

void Z26_FltCtls::UpdatePriorityLights() {
    const FcdcArea& f = out_.fcdc;
    const bool flasher = B(GenericBlock::kHalfSecondFlasher) != 0;
    captainPriorityLights_[0] = CheckMalfunction(f.captainGreenLight, 0, 19);
    // Red blinks with the half-second flasher, while green above is steady.
    captainPriorityLights_[1] = CheckMalfunction(f.captainRedLight && flasher, 0, 19);
    firstOfficerPriorityLights_[0] = CheckMalfunction(f.firstOfficerGreenLight, 1, 20);
    firstOfficerPriorityLights_[1] = CheckMalfunction(f.firstOfficerRedLight && flasher, 1, 20);
    // The source constant is named as a count less one, so 1 here stands for two devices.
    const bool joystick = GetField<std::int32_t>(block_, kJoystickCount) >= 1;
    // This is the red state without the flasher, so the byte stays set through the dark half of
    // the blink.
    SetField<std::uint8_t>(block_, kFlashingLights, joystick && (f.captainRedLight || f.firstOfficerRedLight));
    SetField<std::uint8_t>(block_, kFirstOfficerSteady, f.firstOfficerGreenLight);
    SetField<std::uint8_t>(block_, kCaptainSteady, f.captainGreenLight);
    bool bank = false;
    // PRIM records are found by subtracting kIdPrim1, which relies on PRIM ids and records running
    // in the same order from record 0. Without a known master the bank flag stays false.
    switch (out_.masterId) {
        case kIdSec1: bank = Computer(kRecordSec1).IsBankAbove45(); break;
        case kIdSec2: bank = Computer(kRecordSec2).IsBankAbove45(); break;
        case kIdPrim1:
        case kIdPrim2:
        case kIdPrim3: bank = Computer(out_.masterId - kIdPrim1).IsBankAbove45(); break;
        default: break;
    }
    SetField<std::uint8_t>(block_, kBankAbove45, bank && f.active);
}
