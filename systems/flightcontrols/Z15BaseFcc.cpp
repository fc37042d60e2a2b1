// The readers of BaseFcc with a wide-body and a narrow-body form: angle of
// attack, radio altitude and hydraulics.
#include <cmath>

#include "AirDataBusLabels.h"
#include "BaseFcc.h"
#include "BlockField.h"
#include "FccFields.h"
#include "FiniteField.h"
#include "KTP0001_02_ArincBus.h"
#include "RadioAltimeterBusLabels.h"
#include "Z26_FltCtlsOut.h"

using namespace fcc_fields;

namespace {
constexpr int kAngleOfAttackSignal = air_data_bus::kAngleOfAttack;
constexpr int kRadioAltitudeSignal = radio_altimeter_bus::kRadioAltitude;
constexpr int kRadioAltimeter1 = 58;  // LRI
constexpr std::uint8_t kNoComputedData = 6;  // SSM
constexpr double kNarrowPressure = 100.0;
}  // namespace

// Averages the sources that are both valid and finite: 4.0 and 5.0 with a third one invalid give
// 4.5 and a count of 2.
void BaseFcc::UpdateAngleOfAttackWide() {
    // The three air-data parts, LRIs 1 to 3 in slots 0 to 2.
    double sum = 0.0;
    int count = 0;
    for (int k = 0; k < 3; ++k) {
        const ArincSourceRecord& entry = bus1_->GetSourceEntry(k + 1, kAngleOfAttackSignal, k);
        const double value = entry.GetDouble();
        if (!entry.valid || !std::isfinite(value)) continue;
        sum += value;
        ++count;
    }
    input_.angleOfAttack = count > 0 ? sum / count : 0.0;
    // The block's angle is in radians and the mean in degrees, so it is converted before the
    // one-degree check. A mean of 4.5 against 5.6 differs by 1.1 and is marked invalid.
    const double trueAlpha = GetField<double>(genericBlock_, kTrueAlpha) * kRadiansToDegrees;
    // Without any source there is no angle of attack to check.
    input_.angleOfAttackValid = count > 0 && std::fabs(trueAlpha - input_.angleOfAttack) < 1.0;
    // One lost source raises this flag, although the mean of the other two can still be valid.
    fewerThanThreeAoa_ = count < 3;
}

void BaseFcc::UpdateRadioAltitudeWide() {
    const ArincSourceRecord& entry = bus1_->GetSourceEntry(kRadioAltimeter1, kRadioAltitudeSignal, 0);
    const double value = entry.GetDouble();
    // No power or a non-finite value counts as a failure and clears the validity as well as the
    // altitude.
    if (!bus1_->IsLriPowered(kRadioAltimeter1) || !std::isfinite(value)) {
        input_.radioAltitudeValid = 0;
        input_.radioAltitude = kNoRadioAltitude;
    } else if (bus1_->GetSsm(kRadioAltitudeSignal, 0) == kNoComputedData) {
        // Missing computed data is not a failure: the validity stays 1 while the altitude takes
        // the no-altitude constant, so the flag alone does not prove that a height was measured.
        input_.radioAltitudeValid = 1;
        input_.radioAltitude = kNoRadioAltitude;
    } else {
        input_.radioAltitudeValid = 1;
        input_.radioAltitude = value;
    }
}

// Only a failed read touches the validity flag here; a good one leaves it as it was.
void BaseFcc::ReadRadioAltitudeNarrow() {
    if (!ReadBus1(kRadioAltitudeSignal, input_.radioAltitude)) input_.radioAltitudeValid = 0;
}

// The wide-body path copies the three flags to the members, the input record and, when there is
// one, the shared record. The narrow-body path sets only the members and the letters.
void BaseFcc::UpdateHydraulics() {
    if (!genericBlock_) return;
    if (!wideBody_) {
        UpdateHydraulicsNarrow();
        return;
    }
    greenPressurised_ = GetField<std::uint8_t>(genericBlock_, kGreenPressurised) != 0;
    yellowPressurised_ = GetField<std::uint8_t>(genericBlock_, kYellowPressurised) != 0;
    bluePressurised_ = GetField<std::uint8_t>(genericBlock_, kBluePressurised) != 0;
    input_.greenCopy = greenPressurised_;
    input_.yellowCopy = yellowPressurised_;
    input_.blueCopy = bluePressurised_;
    if (record_) {
        record_->greenPressurised = greenPressurised_;
        record_->bluePressurised = bluePressurised_;
        record_->yellowPressurised = yellowPressurised_;
    }
}

void BaseFcc::UpdateHydraulicsNarrow() {
    struct System {
        std::size_t present, pressure;
        char letter;
        std::uint8_t* pressurised;
    } systems[3] = {
        {kGreenPresentNarrow, kGreenPressureNarrow, 'G', &greenPressurised_},
        {kYellowPresentNarrow, kYellowPressureNarrow, 'Y', &yellowPressurised_},
        {kBluePresentNarrow, kBluePressureNarrow, 'B', &bluePressurised_},
    };
    for (int i = 0; i < 3; ++i) {
        const System& s = systems[i];
        const bool present = GetField<std::uint8_t>(genericBlock_, s.present) != 0;
        // The comparison is strict, so exactly 100 counts as unpressurised.
        const bool pressure = GetFiniteField(genericBlock_, s.pressure) > kNarrowPressure;
        if (!present) {
            // A system that is not present gets a blank letter and counts as pressurised, so its
            // absence does not read as a pressure loss.
            hydraulicLetters_[i] = ' ';
            *s.pressurised = 1;
        } else {
            // Loss of pressure turns the letter to lower case: 'G' - 'A' + 'a' is 'g'.
            hydraulicLetters_[i] = pressure ? s.letter : static_cast<char>(s.letter - 'A' + 'a');
            *s.pressurised = pressure;
        }
    }
}
