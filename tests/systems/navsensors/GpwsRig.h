#pragma once
// The GPWS computer over a real block at its scheduler rate, with its inputs
// written as their sources write them: radio altimeter 1, ADR 1 and the
// inertial part of ADIRU 1 on bus 1, the gear, flaps and FMGC bytes, the
// GPWS panel keys at normal and every bus and lamp supply powered.
#include <cmath>
#include <cstdint>
#include <memory>

#include "ArincBusArea.h"
#include "CTrnShm.h"
#include "GpwsArea.h"
#include "GpwsPanelOutputs.h"
#include "KTP0001_02_ArincBus.h"
#include "NavRadioArea.h"
#include "NavSensorRig.h"
#include "PhaseOfFlightOut.h"
#include "SharedBlock.h"
#include "SurveillanceInputs.h"
#include "Z26_Gpws.h"

namespace gpws_rig {
constexpr double kFeet = 0.3048;
constexpr double kKnot = 0.5144456333854638;
constexpr double kFpm = 1.0 / 196.848;  // m/s per ft/min
constexpr double kStep = 4.0 / 60.0;
enum Signal : int {
    kRadioAltitude = 116, kAltitude = 40, kAltitudeRate = 47, kCas = 44, kPitch = 21, kRoll = 22, kFlightPath = 15,
};
enum Lri : int { kRa1 = 58, kAdr1 = 1, kIr1 = 4 };

// The bytes the GPWS reads of the systems outside this rig: the GPWS
// panel keys at normal, the gear interface unit and FMGC healthy, a flap
// computer reporting, every annunciator unit supplied (the GPWS lights are
// on units 2 and 19), the cruise phase.
inline void WriteAircraftBytes(void* block) {
    auto* keys = GenericBlock::AreaAt<GpwsPanelOutputs>(block);
    for (std::uint8_t& key : keys->latched) key = 1;
    for (std::size_t healthy : {survinputs::kLgciu1Healthy, survinputs::kLgciu1Valid, survinputs::kFmgc1Healthy,
                                survinputs::kFlapComputer1Flag})
        SetField<std::uint8_t>(block, healthy, 1);
    for (std::size_t unit = 57532; unit < 57532 + 27; ++unit) SetField<std::uint8_t>(block, unit, 2);
    SetField<std::int32_t>(block, phase_of_flight::kFmgsPhase, 4);
}
}  // namespace gpws_rig

class GpwsTest : public NavSensorTest {
protected:
    // The air data of a flight: heights in feet, rates in ft/min (climb positive), speed in knots.
    struct Air {
        double radioFeet = 1500.0;
        double baroFeet = 1500.0;
        double verticalFpm = 0.0;
        double knots = 180.0;
        double pathDegrees = -3.0;  // inertial flight-path angle: below 0.5 degrees is "small"
        double pitch = 0.0;
        double roll = 0.0;
    };

    void SetUp() override {
        NavSensorTest::SetUp();
        OnGround(false);
        gpws_rig::WriteAircraftBytes(block_);
        GearDown(true);
        Set<double>(survinputs::kNearestAirportDistance, 50000.0);
        bus_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block_, 1));
        using namespace gpws_rig;
        for (auto [lri, signal] : {std::pair{kRa1, kRadioAltitude}, {kAdr1, kAltitude}, {kAdr1, kAltitudeRate},
                                   {kAdr1, kCas}, {kIr1, kPitch}, {kIr1, kRoll}, {kIr1, kFlightPath}})
            bus_->SetSource(signal, 0, lri);
        for (int lri : {kRa1, kAdr1, kIr1}) bus_->SetLriPowered(true, lri);
    }
    void TearDown() override {
        gpws_.reset();
        bus_.reset();
        SharedBlock::Remove(CTrnShm::kName);
        NavSensorTest::TearDown();
    }

    Z26_Gpws& Gpws() {
        if (!gpws_) gpws_ = std::make_unique<Z26_Gpws>(block_);
        return *gpws_;
    }
    // The sources' values; a value that is not a number is written with its valid flag set.
    void Fly(const Air& a) {
        using namespace gpws_rig;
        Write(kRa1, kRadioAltitude, a.radioFeet * kFeet);
        Write(kAdr1, kAltitude, a.baroFeet * kFeet);
        Write(kAdr1, kAltitudeRate, a.verticalFpm * kFpm);
        Write(kAdr1, kCas, a.knots * kKnot);
        Write(kIr1, kPitch, a.pitch);
        Write(kIr1, kRoll, a.roll);
        Write(kIr1, kFlightPath, a.pathDegrees);
        air_ = a;
    }
    void Write(int lri, int signal, double value, bool valid = true) {
        bus_->WriteSignal(signal, value, ArincBus::kDouble, lri, 0, valid);
    }
    void Source(int lri, bool powered) { bus_->SetLriPowered(powered, lri); }
    // The glideslope deviation of ILS 1 (degrees, positive above) and its valid byte.
    void GlideSlope(float degrees, bool valid = true) {
        NavRadioArea* area = GenericBlock::AreaAt<NavRadioArea>(block_);
        area->ils.glideSlopeDeviation = degrees;
        area->ils.validCopy[1] = valid;
    }
    void GearDown(bool down) { Set<std::uint8_t>(survinputs::kGearLeverUp, down ? 0 : 1); }
    void FlapConfiguration(std::int32_t c) { Set<std::int32_t>(survinputs::kFlapConfiguration, c); }
    void Key(int key, bool normal) { GenericBlock::AreaAt<GpwsPanelOutputs>(block_)->latched[key] = normal; }
    void GpwsButton(bool pressed) { Set<std::uint8_t>(survinputs::kGpwsButtonCaptain, pressed); }

    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) Gpws().Iterate(gpws_rig::kStep);
    }
    // Past the five seconds the computer waits after power-up and the height
    // rate's settling from the jump of its first valid height, at the air data.
    void WarmUp(const Air& a) {
        Fly(a);
        Step(300);
    }
    // Arms the too-low alerts: above 1000 ft once.
    void Arm() {
        Air high = air_;
        high.radioFeet = 1100.0;
        Fly(high);
        Step(2);
    }
    std::int32_t Sound() const { return GetField<std::int32_t>(block_, GpwsArea::kOffset); }
    const GpwsArea& Out() const { return *GenericBlock::AreaAt<GpwsArea>(block_); }

    std::unique_ptr<Z26_Gpws> gpws_;
    std::unique_ptr<KTP0001_02_ArincBus> bus_;
    Air air_;
};
