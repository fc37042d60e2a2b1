#pragma once
// A real generic block with the five computers over it (ComputerRig) and the
// block fields of simple flight and ground states written by name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "AirDataArea.h"
#include "AtmosphereStructures.h"
#include "CAtmosphere.h"
#include "ComputerRig.h"
#include "FccFields.h"
#include "GenericSimBlockFixture.h"
#include "TerrainOut.h"

namespace fcctest {
using namespace fcc_fields;
constexpr double kDt = ComputerRig::kDt;
constexpr double kKnot = 0.5144456333854638;
constexpr double kFoot = 0.3048;
constexpr double kDeg = 57.29577951308232;

class ComputerTest : public testsupport::GenericSimBlockTest {
protected:
    ComputerTest() : GenericSimBlockTest("fcc") {}

    void SetUp() override {
        GenericSimBlockTest::SetUp();
        Set<double>(98832, 0.5);  // joystick axis settings: the stick dead bands
        Set<double>(98864, 0.5);
        Set<std::uint8_t>(kGreenPressurised, 1);
        Set<std::uint8_t>(kBluePressurised, 1);
        Set<std::uint8_t>(kYellowPressurised, 1);
        Set<std::uint8_t>(kEngine1Running, 1);
        Set<std::uint8_t>(kEngine2Running, 1);
        Set<double>(kWeight, 180000.0);
        Set<std::int32_t>(kFlapConfig, 1);  // CLEAN
        Set<std::uint8_t>(kLgciu1Valid, 1);
        Set<std::uint8_t>(kLgciu2Valid, 1);
        Fly(250.0, 10000.0);
        rig_ = std::make_unique<ComputerRig>(block_);
    }
    void TearDown() override {
        rig_.reset();
        GenericSimBlockTest::TearDown();
    }

    // Steady flight at a calibrated airspeed (kt) and pressure altitude (ft),
    // airborne, level at the attitudes given (degrees).
    void Fly(double casKt, double altitudeFt, double pitch = 2.0, double roll = 0.0) {
        const double h = altitudeFt * kFoot;
        CAtmosphere atmosphere(0);
        AirDataRecord air;
        atmosphere.GetAirData(h, atmosphere.CasToTas(casKt * kKnot, h), air);
        std::memcpy(Bytes() + AirDataArea::kOffset, &air, sizeof air);
        Set<double>(42608, h);
        Set<double>(kAirspeed, air.trueAirspeed);
        SetAttitude(pitch, roll);
        Set<double>(kTrueAlpha, pitch / kDeg);
        Set<double>(terrain_out::kHeightAboveTerrain, h);
        Set<double>(kLoadFactor, 1.0);
        Set<double>(kWheelSpinSpeed, air.trueAirspeed);
        SetOnGround(false);
    }
    void SetAttitude(double pitch, double roll) {
        Set<double>(kRecordPitch, pitch);
        Set<double>(kRecordRoll, roll);
        Set<double>(42632, pitch / kDeg);
        Set<double>(42640, roll / kDeg);
    }
    // Both main gears compressed (the ground discretes) and the three gear bytes.
    void SetOnGround(bool ground) {
        Set<std::uint8_t>(kBothMainGearCompressed, ground);
        Set<std::uint8_t>(kGearDiscrete, ground);
        for (std::size_t b : {kGearOnGroundNose, kGearOnGroundLeft, kGearOnGroundRight}) Set<std::uint8_t>(b, ground);
    }
    // On the runway at a ground speed (kt), wheels spinning, at rest in pitch.
    void RollOnRunway(double speedKt) {
        Fly(speedKt, 0.0, 0.0, 0.0);
        Set<double>(terrain_out::kHeightAboveTerrain, 5.0);
        SetOnGround(true);
    }
    void SetFlaps(std::int32_t config, double flap, double slat) {
        Set<std::int32_t>(kFlapConfig, config);
        for (std::size_t f : {kFlapLeft, kFlapRight}) Set<double>(f, flap);
        for (std::size_t s : {kSlatLeft, kSlatRight}) Set<double>(s, slat);
    }
    // Steps until every computer is OPERATIVE (at most 10 s).
    void RunUntilOperative() {
        for (int i = 0; i < 600 && !AllOperative(); ++i) rig_->Step();
        ASSERT_TRUE(AllOperative());
    }
    bool AllOperative() {
        for (int k = 0; k < kComputerCount; ++k)
            if (rig_->Record(k).status != kStatusOperative) return false;
        return true;
    }

    // New computers over the same block.
    void Rebuild() {
        rig_.reset();
        rig_ = std::make_unique<ComputerRig>(block_);
    }
    ComputerRig& Rig() { return *rig_; }
    Z26_Prim& Prim1() { return rig_->Prim(0); }

    std::unique_ptr<ComputerRig> rig_;
};
}  // namespace fcctest
