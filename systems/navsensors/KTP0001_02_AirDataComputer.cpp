/*
 * Turns one step's probe readings into air data and publishes them twice: as signals on avionics
 * bus 1 and as four airspeed bytes in the shared block. Construction claims the signals and
 * publishes the starting values. Afterwards a running Update has the inherited ADC fill outputs_,
 * then writes the values, the valid flags and the LRI's power, in that order. Validity and power
 * are separate states, so a valid value can stand under an unpowered LRI.
 */
#include "KTP0001_02_AirDataComputer.h"

#include <cstring>

#include "AdirsArea.h"
#include "AirDataBusLabels.h"
#include "InitMessage.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"
#include "StartupPause.h"
#include "ViewInitialise.h"

namespace {
constexpr const char* kNames[3] = {"ADC L", "ADC R", "ADC C"};
constexpr const char* kVersionText = "ADC model KT-P-0001-02-7010 :: $Revision: 1.9 $";
constexpr int kStartupMessageSlot = 7;
constexpr int kSettleMs = 250;

using namespace air_data_bus;
constexpr int kSignals[] = {kAltitude, kStandardAltitude, kBaroSet, kMach, kCas, kTat, kOat, kAltitudeRate, kTas,
                            kAngleOfAttack};
// The signals whose valid flag follows the computer's state alone; Mach and
// TAS need an airspeed as well.
constexpr int kPlainValidSignals[] = {kAltitude, kStandardAltitude, kBaroSet, kCas, kAltitudeRate, kOat, kTat,
                                      kAngleOfAttack};
constexpr double kOneKnot = 0.5144456333854638;  // m/s

// The IR part of the same ADIRU: LRI 4 + slot.
constexpr int kFirstIrLri = 4;
}  // namespace

const char* KTP0001_02_AirDataComputer::Name(int index) { return kNames[LimitInt(0, index, 2)]; }

// An index of 5 gives slot 2 and LRI 3. lri_ is computed from slot_, so slot_ must stay declared
// before it in the class.
KTP0001_02_AirDataComputer::KTP0001_02_AirDataComputer(void* block, int index)
    : slot_(LimitInt(0, index, 2)), lri_(slot_ + 1), block_(block) {
    ViewInitialise().ShowMessage(Name(slot_), kVersionText);
    message_ = std::make_unique<InitMessage>(block, kStartupMessageSlot);
    message_->Post("KTP0001_02_AirDataComputer::KTP0001_02_AirDataComputer", kVersionText);
    bus_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block, 1));
    // This call and PublishOutputs use both bus_ and message_, so those two must exist by now.
    SetUpSignalSources();
    StartupPause(kSettleMs);
    PublishOutputs();
    constructing_ = false;
}

KTP0001_02_AirDataComputer::~KTP0001_02_AirDataComputer() = default;

void KTP0001_02_AirDataComputer::SetUpSignalSources() {
    bool ok = true;
    // SetSource stands to the left of && so that one failure does not keep the remaining signals
    // from being claimed.
    for (int s : kSignals) ok = bus_->SetSource(s, slot_, lri_) && ok;
    if (!ok) message_->Post("KTP0001_02_AirDataComputer::SetUpSignalSources", bus_->GetErrorText());
}

void KTP0001_02_AirDataComputer::Update(double angleOfAttack, const AdrInputs& in) {
    angleOfAttack_ = angleOfAttack;
    const bool running = in.acSupply && !in.adrFailure;
    baroSetting_ = in.baroSetting;
    // The computation takes the baro setting in pascals (1013.25 hPa becomes 101325), while
    // baroSetting_ stays in hPa for the bus.
    const ADC_In computation{in.dt, in.staticPressure, in.totalPressure, in.totalTemperature, 1.0,
                             in.baroSetting * 100.0};
    // A stopped computer writes no values or valid flags; the earlier ones stay on the bus and the
    // power flag alone marks them as dead.
    if (!running) {
        ADC::Reset();
        SetPowered(false);
        return;
    }
    ADC::Update(computation);
    WriteSignals();
    if (in.adrOn) {
        SetValidAll(in.selectorOn != 0);
        SetPowered(in.selectorOn != 0);
    } else {
        // Values written and valid, but the LRI is unpowered: readers ignore them.
        SetValidAll(true);
        SetPowered(false);
    }
}

// Returns true when a write failed, the opposite sense of WriteValue's own result.
bool KTP0001_02_AirDataComputer::WriteSignals() {
    const ADC_Out& o = outputs_;
    const double values[] = {o.baroAltitude, o.pressureAltitude, baroSetting_, o.mach, o.calibratedAirspeed,
                             o.totalTemperature, o.staticTemperature, o.altitudeRate, o.trueAirspeed,
                             angleOfAttack_};
    // Values and signals pair up by position. This checks the counts only, so a reordering must be
    // made in both lists.
    static_assert(sizeof(values) / sizeof(values[0]) == sizeof(kSignals) / sizeof(kSignals[0]));
    bool failed = false;
    // WriteValue takes the LRI before the slot, the reverse of SetSource and SetValid; both are
    // ints, so a swap would still compile.
    for (std::size_t i = 0; i < sizeof(kSignals) / sizeof(kSignals[0]); ++i)
        failed = !bus_->WriteValue(kSignals[i], values[i], ArincBus::kDouble, lri_, slot_) || failed;
    return failed;
}

void KTP0001_02_AirDataComputer::SetValidAll(bool valid) {
    for (int s : kPlainValidSignals) bus_->SetValid(s, slot_, lri_, valid);
    const bool moving = valid && outputs_.calibratedAirspeed > kOneKnot;
    bus_->SetValid(kMach, slot_, lri_, moving);
    bus_->SetValid(kTas, slot_, lri_, moving);
}

void KTP0001_02_AirDataComputer::SetPowered(bool powered) {
    powered_ = powered;
    bus_->SetLriPowered(powered, lri_);
    WriteSpeedBytes();
}

// At 120 knots with power the bytes are 1, 1, 0, 0; at 270 knots 0, 1, 0, 0. Without power all
// four are 0, so a 0 alone does not mean fast.
void KTP0001_02_AirDataComputer::WriteSpeedBytes() {
    if (!block_) return;
    const double cas = outputs_.calibratedAirspeed;
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(powered_ && cas < 260.0 * kOneKnot),
        static_cast<std::uint8_t>(powered_ && cas < 280.0 * kOneKnot),
        static_cast<std::uint8_t>(powered_ && cas < 100.0 * kOneKnot),
        static_cast<std::uint8_t>(powered_ && cas < 50.0 * kOneKnot),
    };
    std::memcpy(static_cast<unsigned char*>(block_) + AdirsArea::kOffset +
                    AdirsArea::kSpeedBlockSize * static_cast<std::size_t>(slot_) + AdirsArea::kSpeedBitsAt,
                bytes, sizeof bytes);
}

void KTP0001_02_AirDataComputer::PublishOutputs() { OutputOnBus(WriteSignals()); }

void KTP0001_02_AirDataComputer::OutputOnBus(bool writeFailed) {
    if (writeFailed && constructing_) message_->Post("KTP0001_02_AirDataComputer::OutputOnBus", bus_->GetErrorText());
    // Availability follows the IR part's LRI, which is 6 for slot 2. It sets every signal's valid
    // flag, Mach and TAS included, without the airspeed test of SetValidAll.
    arincOutputAvailable_ = bus_->IsLriPowered(kFirstIrLri + slot_);
    for (int s : kSignals) bus_->SetValid(s, slot_, lri_, arincOutputAvailable_);
}
