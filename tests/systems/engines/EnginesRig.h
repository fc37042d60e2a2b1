#pragma once
// The engines model and the throttle box run at their scheduler rates (the
// engines every second step with 2 dt, the throttle box every fourth with
// 4 dt) on a real generic block, with the fields of the systems that are not
// built yet written by the test: supplies, fuel, bleed air, gear, cockpit
// controls, air data and the ADIRUs.
#include <cstdint>
#include <memory>

#include "AdiruOutputFields.h"
#include "AirDataArea.h"
#include "BlockField.h"
#include "EngineFeedFields.h"
#include "EnginePanelFields.h"
#include "EngineSupplyFields.h"
#include "EngineTypeWord.h"
#include "GenericBlockMap.h"
#include "GenericSimBlockFixture.h"
#include "JoystickLeverFields.h"
#include "ReverserHydraulicFields.h"
#include "ThrottleBox.h"
#include "ThrottleBoxOut.h"
#include "UndercarriageOut.h"
#include "Z26_Engines.h"
#include "Z26_EnginesOut.h"
#include "Z26_FadecOut.h"

namespace rig {

inline constexpr double kDt = 1.0 / 60.0;
inline constexpr std::size_t kPressureAltitude = AirDataArea::kOffset + offsetof(AirDataRecord, pressureAltitude);
inline constexpr std::size_t kAmbientTemperature = AirDataArea::kOffset + offsetof(AirDataRecord, staticTemperatureC);
inline constexpr std::size_t kSecondTemperature = AirDataArea::kOffset + offsetof(AirDataRecord, totalTemperatureC);

class EnginesTest : public testsupport::GenericSimBlockTest {
protected:
    EnginesTest() : GenericSimBlockTest("eng") {}

    void SetUp() override {
        GenericSimBlockTest::SetUp();
        Set<std::int32_t>(EngineTypeWord::kOffset, EngineTypeWord::kTrent700);
        Air(0.0, 15.0);
        Set<double>(GenericBlock::kSpeedFactor, 1.0);
        engines_ = std::make_unique<Z26_Engines>(block_);
        engines_->Initialise();
        levers_ = std::make_unique<ThrottleBox>(block_);
        levers_->Initialise();
    }
    void TearDown() override {
        levers_.reset();
        engines_.reset();
        GenericSimBlockTest::TearDown();
    }

    // Still ISA air at a pressure altitude (m) and temperature (degrees C).
    void Air(double altitude, double temperature) {
        Set<double>(AirDataArea::kStaticPressure, 101325.0);
        Set<double>(AirDataArea::kDensity, 1.225);
        Set<double>(kAmbientTemperature, temperature);
        Set<double>(kSecondTemperature, temperature);
        Set<double>(kPressureAltitude, altitude);
        Set<double>(GenericBlock::kFlightModelOutputArea, altitude);
    }
    void Type(std::int32_t type) { Set<std::int32_t>(EngineTypeWord::kOffset, type); }
    // Every electrical supply byte the EIUs, ignition and reversers read.
    void Supplies(bool on = true) {
        using namespace engine_supply_fields;
        for (std::size_t b : {kReverserSupply2, kEiu2Bus, kEiu1Bus, kEiuSelected, kIgnitionB1, kIgnitionA, kIgnitionB2,
                              kEiuSupply2Engine2, kEiuSupply2Engine1})
            Set<std::uint8_t>(b, on);
    }
    void Fuel(bool on = true) {
        Set<std::uint8_t>(engine_feed_fields::kFuelAvailable, on);
        Set<std::uint8_t>(engine_feed_fields::kFuelAvailable + 1, on);
    }
    // APU bleed in both ducts (Pa).
    void Bleed(double pressure = 300000.0) {
        Set<double>(engine_feed_fields::kDuctPressure1, pressure);
        Set<double>(engine_feed_fields::kDuctPressure2, pressure);
    }
    void OnGround(bool on = true) {
        Set<std::uint8_t>(hydraulic_fields::kGearOutputsValid, 1);
        Set<std::uint8_t>(hydraulic_fields::kBothMainGearsOnGround, on);
        Set<std::uint8_t>(hydraulic_fields::kNotBothMainGearsOnGround, !on);
        Set<std::uint8_t>(undercarriage_fields::kOnGroundSaved, on);
    }
    void IgnStart(bool on = true) {
        Set<std::uint8_t>(engine_panel_fields::kModeIgnStart, on);
        Set<std::uint8_t>(engine_panel_fields::kModeNorm, !on);
    }
    void Master(int engine, bool on) { Set<std::uint8_t>(engine_panel_fields::ForEngine(engine_panel_fields::kMasterLever, engine), on); }
    void Adirus(bool on = true) {
        Set<std::uint8_t>(adiru_output_fields::Transmitting(0), on);
        Set<std::uint8_t>(adiru_output_fields::Transmitting(1), on);
    }
    void CockpitLever(double value) {
        Set<double>(joystick_lever_fields::CockpitLever(0), value);
        Set<double>(joystick_lever_fields::CockpitLever(1), value);
    }
    // The aircraft at the gate: power, fuel, APU bleed, on ground, IGN START.
    void ReadyToStart() {
        Supplies();
        Fuel();
        Bleed();
        OnGround();
        IgnStart();
    }

    // One scheduler step of 1/60 s.
    void Step() {
        if (++cycle_ > 15) cycle_ = 0;
        if (cycle_ % 2 == 1) engines_->Iterate(2.0 * kDt);
        if (cycle_ % 4 == 3) levers_->Iterate(4.0 * kDt);
        time_ += kDt;
    }
    void Run(double seconds) {
        for (double end = time_ + seconds - 1e-9; time_ < end;) Step();
    }
    template <class Until>
    bool RunUntil(double seconds, Until until) {
        for (double end = time_ + seconds - 1e-9; time_ < end;) {
            Step();
            if (until()) return true;
        }
        return false;
    }

    EngineOutputArea& Out(int e) { return *engines_out::OutputArea(block_, e); }
    EngineStatusArea& Status(int e) { return *engines_out::StatusArea(block_, e); }
    FadecOutputArea& Fadec(int e) { return *fadec_fields::OutputArea(block_, e); }
    LeverArea& Lever(int e) { return *lever_fields::Area(block_, e); }
    KTP0001_02_Engines& Container() { return engines_->GetContainer(); }

    std::unique_ptr<Z26_Engines> engines_;
    std::unique_ptr<ThrottleBox> levers_;
    std::uint16_t cycle_ = 0;
    double time_ = 0.0;
};

}  // namespace rig
