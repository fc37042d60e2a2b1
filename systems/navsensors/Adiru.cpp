// The unit as a whole and its air-data part.
#include "Adiru.h"

#include <cmath>

#include "AdirsArea.h"
#include "AdirsOut.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "FlightModelOutputArea.h"
#include "IRS.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"
#include "NavSensorInputs.h"

namespace {
// Indexed by the limited unit index, so this table and kAlignTime need one entry for each of the
// three units.
constexpr double kUnitFactor[3] = {0.89, 0.91, 0.97};
constexpr double kAlignTime[3] = {723.0, 715.0, 717.0};
constexpr double kLeverX = 12.53, kLeverY = 0.0, kLeverZ = -0.45;  // m from the CG
constexpr double kKnot = 0.5144456333854638;                       // m/s
constexpr double kRadToDeg = 57.29577951308232;
// Used twice: as the start-up counter value after a quick alignment, and times 1000 as the
// counter's ceiling. It must stay above 46, the last test step, or a quick alignment would replay
// the light test.
constexpr int kQuickAlignCounter = 1000;
// Start-up test: both ADR lights at these ADR steps.
constexpr int kTestSteps[2][2] = {{1, 6}, {40, 46}};

// Flight-model angles (radians, the second as it stands).
constexpr std::size_t kAlpha = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, alpha);
constexpr std::size_t kAlphaRate = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, alphaDot);
constexpr std::size_t kBeta = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, beta);
constexpr std::size_t kFlightPath = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, flightPath);
}  // namespace

// The index is limited first because the tables and the record lookup use it unchecked; an index
// of 5 becomes 2. block and out are kept as plain pointers, not owned, so both must outlive the
// unit. The inertial model and the bus are made before InitialiseIr is called.
Adiru::Adiru(int index, void* block, AdirsOut* out) : index_(LimitInt(0, index, 2)), block_(block), out_(out) {
    irs_ = std::make_unique<IRS>(kLeverX, kLeverY, kLeverZ, 0.0, kAlignTime[index_]);
    bus_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block, 1));
    InitialiseIr();
    adc_ = std::make_unique<KTP0001_02_AirDataComputer>(block, index_);
    ResetAdr();
    adrToggle_ = 0;
    unitFactor_ = kUnitFactor[index_];
}

// Defined here because the header only forward-declares IRS and KTP0001_02_ArincBus, and
// unique_ptr needs the complete types to delete them.
Adiru::~Adiru() = default;

void Adiru::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "Adiru",
                        {"%Z% KT-P-0032 KT-P-0032 Adiru $Revision: 1.7 $ ",
                         "%Z% KT-P-0032 KT-P-0032 AdiruBaro $Revision: 1.2 $ ",
                         "%Z% KT-P-0032 KT-P-0032 IrPart $Revision: 1.5 $ ",
                         "%Z% ADC KT-P-0001-02-7010 KTP0001_02_AirDataComputer $Revision: 1.9 $ ",
                         "%Z% IRS KT-P-0031 IRS $Revision: 1.3 $ ", "%Z% IRS KT-P-0031 IRS_Model $Revision: 1.4 $ ",
                         "%Z% IRS KT-P-0031 IRS_Interface $Revision: 1.2 $ ",
                         "%Z% IRS KT-P-0031 IRS_Out $Revision: 1.1 $ "});
}

AdiruRecord& Adiru::Record() const { return out_->adiru[index_]; }

// The inertial part runs on each supplied call, the air-data part on every second one. While the
// supply is off neither runs and the toggle keeps its place.
void Adiru::Iterate(double dt) {
    dt_ = dt;
    AdiruRecord& r = Record();
    if (r.acSupply) {
        IterateIr(dt);
        // The step covers both calls: with dt 0.05 s the air-data part runs every 0.1 s and is
        // told 0.1.
        if (adrToggle_ == 0) IterateAdr(2.0 * dt);
        adrToggle_ ^= 1;
        return;
    }
    r.baroSetting = 0.0;
    // Zero is also what a speed of 280 knots or more gives, so these bits alone do not show that
    // the unit is dead.
    r.casBelow260 = r.casBelow280 = r.casBelow100 = r.casBelow50 = 0;
    RemoveFromBus();
}

// Without its AC supply the unit keeps its last values, so its LRIs must not
// stay powered: readers would go on averaging a stopped unit.
void Adiru::RemoveFromBus() {
    if (adc_->IsOutputPowered()) adc_->SetPowered(false);
    bus_->SetLriPowered(false, irLri_);
}

// Besides the inertial model this skips the air-data start-up: count 1000 is past the light test
// and, for steps of 0.02 s or longer, past the 20 s hold-off. Setting acMemory_ keeps the present
// supply from counting as a new power-up. An OFF to NAV change seen at the next air-data step
// still restarts the counter.
void Adiru::QuickAlign() {
    irs_->QuickAlign();
    Reset();
    startUpCounter_ = kQuickAlignCounter;
    acMemory_.SetBool(true);
    irs_->SetPositionEntered();
    irs_->SetPosition(GetFiniteField<double>(block_, flight_model_out::kLongitude),
                      GetFiniteField<double>(block_, flight_model_out::kLatitude));
    // Marks every unit in the output record, not just this one.
    for (AdiruRecord& unit : out_->adiru) unit.alignStatus = AdiruRecord::kAligningPast12s;
}

void Adiru::Reset() {
    AdiruRecord& r = Record();
    r.errorLatitude = 0.0;
    r.errorLongitude = 0.0;
    r.drift = 0.0;
}

// Stays true during the start-up hold-off, which clears only the computer's input adrIn_.adrOn and
// not adrOn_.
bool Adiru::IsAdrOk() const { return Record().acSupply && adrOn_ && !out_->adrFailed[index_]; }

// With the previous mode set to OFF, a selector already at NAV counts as an OFF to NAV change at
// the first air-data step and starts the hold-off.
void Adiru::ResetAdr() {
    adrOn_ = true;
    adrButton_.SetBool(false);
    acMemory_.SetBool(false);
    previousSelectedMode_ = AdiruRecord::kSelectedOff;
}

// The order matters. UpdateStartUp overrides a value that ReadAdrInputs has just written, and the
// flight-model angles are taken after the computer's update, so it works with the angle of attack
// stored before this step.
void Adiru::IterateAdr(double step) {
    AdiruRecord& r = Record();
    adrButton_.SetBool(r.adrPushButton != 0);
    // Toggles on the press only; holding the button does nothing more.
    if (adrButton_.Rose()) adrOn_ = !adrOn_;
    ReadAdrInputs(step);
    UpdateStartUp(step);
    adc_->Update(out_->angleOfAttack, adrIn_);
    TakeFlightModelAngles();
    const bool aoaHeatFailed =
        GetField<std::uint8_t>(block_, navinputs::ProbeHeat(index_, navinputs::kPhcAoaHeatFailed)) != 0;
    SetField<std::uint8_t>(block_, AdirsArea::kAoaValid + index_, out_->aoa[index_].powered && !aoaHeatFailed);
    SetAdrLights();
    SetSpeedBits();
}

void Adiru::ReadAdrInputs(double step) {
    const AdiruRecord& r = Record();
    const PitotStaticRecord& pitot = out_->probes.pitotStatic[index_];
    // ADIRU 2 takes TAT probe 2, the others probe 1.
    const TatRecord& tat = out_->probes.tat[index_ == 1 ? 1 : 0];
    // Probe values come from the block: anything but a usable pressure or
    // temperature reads as the standard day.
    const double ps = std::isfinite(pitot.staticPressure) && pitot.staticPressure > 0.0 ? pitot.staticPressure
                                                                                      : 101325.0;
    // Settled before the total pressure, which falls back to it: a bad total then equals static
    // and gives no dynamic pressure, hence no false airspeed.
    adrIn_.staticPressure = ps;
    adrIn_.totalPressure = std::isfinite(pitot.totalPressure) && pitot.totalPressure > 0.0 ? pitot.totalPressure : ps;
    adrIn_.totalTemperature =
        std::isfinite(tat.totalAirTemperature) && tat.totalAirTemperature > 0.0 ? tat.totalAirTemperature : 288.15;
    adrIn_.baroSetting = ReadBaro();
    adrIn_.dt = step;
    adrIn_.acSupply = r.acSupply;
    adrIn_.adrOn = adrOn_;
    adrIn_.adrFailure = out_->adrFailed[index_];
    adrIn_.selectorOn = !r.selectorOff;
}

// Turns the 20 s into a number of steps: a step of 0.1 s gives 200, so the computer is held off
// for counts 1 to 199 and released at 200. A step of zero or less gives no hold-off.
void Adiru::UpdateStartUp(double step) {
    startUpLimit_ = step > 0.0 ? static_cast<int>(Limit(0.0, kAdrStartUp / step, 1.0e6)) : 0;
    const AdiruRecord& r = Record();
    acMemory_.SetBool(r.acSupply != 0);
    const bool offToNav =
        previousSelectedMode_ == AdiruRecord::kSelectedOff && r.selectedMode == AdiruRecord::kSelectedNav;
    if (acMemory_.Rose() || offToNav) {
        startUpCounter_ = 0;
        startUpTest_ = true;
    }
    previousSelectedMode_ = r.selectedMode;
    // The ceiling of 1,000,000 prevents overflow and equals the highest possible startUpLimit_, so
    // the hold-off can always end.
    if (startUpCounter_ < kQuickAlignCounter * 1000) ++startUpCounter_;
    // A counter restarted above is already 1 here, so the lights come on in the same step.
    startUpTest_ = (startUpCounter_ >= kTestSteps[0][0] && startUpCounter_ <= kTestSteps[0][1]) ||
                   (startUpCounter_ >= kTestSteps[1][0] && startUpCounter_ <= kTestSteps[1][1]);
    // Only the computer's input is overridden; the crew's choice in adrOn_ survives and takes
    // effect when the hold-off ends.
    if (startUpCounter_ < startUpLimit_) adrIn_.adrOn = 0;
}

void Adiru::TakeFlightModelAngles() {
    out_->angleOfAttack = GetFiniteField<double>(block_, kAlpha) * kRadToDeg;
    out_->alphaRate = GetFiniteField<double>(block_, kAlphaRate);
    out_->flightPathAngle = GetFiniteField<double>(block_, kFlightPath) * kRadToDeg;
    out_->sideslipAngle = GetFiniteField<double>(block_, kBeta) * kRadToDeg;
}

// With the ADR switched off a failure shows OFF without FAULT; during the start-up test both light
// whatever the state.
void Adiru::SetAdrLights() {
    AdiruRecord& r = Record();
    r.adr72 = 0;
    r.adrOffLight = !adrOn_ || startUpTest_;
    r.adrFaultLight = (out_->adrFailed[index_] && adrOn_) || startUpTest_;
    r.adr75 = 0;
}

// The airspeed is in m/s, so the limits are converted: 100 knots is about 51.4 m/s. The bits nest:
// at 90 knots all but casBelow50 are set. Switching the ADR off clears them all.
void Adiru::SetSpeedBits() {
    AdiruRecord& r = Record();
    const double cas = adc_->Outputs().calibratedAirspeed;
    r.casBelow50 = adrOn_ && cas < 50.0 * kKnot;
    r.casBelow100 = adrOn_ && cas < 100.0 * kKnot;
    r.casBelow260 = adrOn_ && cas < 260.0 * kKnot;
    r.casBelow280 = adrOn_ && cas < 280.0 * kKnot;
}
