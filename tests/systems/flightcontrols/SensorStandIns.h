#pragma once
// Sensor fixtures of the computer tests, which put the computers on their
// own in exactly chosen flight states (the flight rig flies the real ADIRS,
// radio altimeters and slat/flap computers):
//  - AdiruStandIn sources avionics bus 1 from the flight model's fields as
//    the three ADIRUs and the two radio altimeters would, air data under
//    LRIs 1 to 3 and inertial data under LRIs 4 to 6 (slots 0 to 2), the
//    radio altitude under LRIs 58 and 59, without their computing lag;
//  - SfccStandIn sources the two slat/flap computers' position outputs on
//    bus 3 (LRIs 34 and 35) from the published slat and flap positions.
// Both write only through KTP0001_02_ArincBus, as the real models do.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "BlockField.h"
#include "FlightControlSurfaceArea.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"

namespace standin {
constexpr double kDeg = 57.29577951308232;
constexpr double kG = 9.80665;
constexpr double kKnot = 0.5144456333854638;

class AdiruStandIn {
public:
    enum Signal : int {
        kBeta = 13, kAlpha = 14, kFlightPath = 15, kVerticalAcceleration = 16, kInertialVerticalSpeed = 19,
        kHeading = 20, kPitch = 21, kRoll = 22, kPitchRate = 24, kRollRate = 25, kYawRate = 26,
        kLongitudinalAcceleration = 27, kLateralAcceleration = 28, kTrack = 29,
        kAltitude = 40, kStandardAltitude = 41, kMach = 43, kCas = 44, kTas = 48, kRadioAltitude = 116,
    };
    static constexpr int kAirDataSignals[] = {kAlpha, kAltitude, kStandardAltitude, kMach, kCas, kTas};
    static constexpr int kInertialSignals[] = {kBeta,     kFlightPath, kVerticalAcceleration, kInertialVerticalSpeed,
                                               kHeading,  kPitch,      kRoll,                 kPitchRate,
                                               kRollRate, kYawRate,    kLongitudinalAcceleration,
                                               kLateralAcceleration,   kTrack};

    explicit AdiruStandIn(void* block)
        : block_(block), bus_(1, static_cast<unsigned char*>(block) + GenericBlock::kArincBusArea) {
        for (int k = 0; k < 3; ++k) {
            for (int s : kAirDataSignals) bus_.SetSource(s, k, 1 + k);
            for (int s : kInertialSignals) bus_.SetSource(s, k, 4 + k);
        }
        bus_.SetSource(kRadioAltitude, 0, 58);
        bus_.SetSource(kRadioAltitude, 1, 59);
        for (int k = 0; k < 3; ++k) SetAdiru(k, true, true);
        SetRadioAltimeters(true, true);
    }

    // Powers the air-data (LRI 1 + k) and inertial (LRI 4 + k) parts of ADIRU k.
    void SetAdiru(int k, bool airData, bool inertial) {
        bus_.SetLriPowered(airData, 1 + k);
        bus_.SetLriPowered(inertial, 4 + k);
    }
    void SetRadioAltimeters(bool ra1, bool ra2) {
        bus_.SetLriPowered(ra1, 58);
        bus_.SetLriPowered(ra2, 59);
    }
    // Keeps a signal of one ADIRU invalid (or valid again) in the next updates.
    void SetSignalValid(int signal, int k, bool valid) { invalid_[signal][k] = !valid; }
    // Adds an offset to what ADIRU k sends of a signal (a disagreeing unit).
    void SetOffset(int signal, int k, double offset) { offset_[signal][k] = offset; }
    KTP0001_02_ArincBus& Bus() { return bus_; }

    // One step of all units from the flight model's fields.
    void Update() {
        const double cas = D(42352);
        const double airData[] = {D(42680) * kDeg, D(42608), D(42608), D(42400), cas, D(42344)};
        for (int k = 0; k < 3; ++k)
            for (std::size_t i = 0; i < std::size(kAirDataSignals); ++i) {
                const int s = kAirDataSignals[i];
                // Mach and true airspeed are computed only above 1 kt.
                const bool valid = (s != kMach && s != kTas) || cas > kKnot;
                Write(s, k, 1 + k, airData[i], valid);
            }
        const double inertial[] = {D(43400) * kDeg, D(43416) * kDeg, D(42728), -D(42712), D(42656),
                                   D(42664),        D(42672),        D(42840) * kDeg, D(42832) * kDeg,
                                   D(42848) * kDeg, D(42808) / kG,   D(42816) / kG, D(42656)};
        for (int k = 0; k < 3; ++k)
            for (std::size_t i = 0; i < std::size(kInertialSignals); ++i)
                Write(kInertialSignals[i], k, 4 + k, inertial[i], true);
        // Height above the terrain over the antenna, less its offset.
        const double height = D(48464) / (std::cos(D(42632)) + 1e-10) / (std::cos(D(42640)) + 1e-10) - 5.0;
        const std::uint8_t ssm = height < 1524.0000000060961 ? 1 : 6;
        for (int k = 0; k < 2; ++k) {
            bus_.WriteValue(kRadioAltitude, height, 1, 58 + k, k);
            bus_.SetValidAndSsm(kRadioAltitude, k, 58 + k, ssm, true);
        }
    }

private:
    double D(std::size_t offset) const { return GetField<double>(block_, offset); }
    void Write(int signal, int slot, int lri, double value, bool valid) {
        bus_.WriteSignal(signal, value + offset_[signal][slot], 1, lri, slot, valid && !invalid_[signal][slot]);
    }

    void* block_;
    KTP0001_02_ArincBus bus_;
    bool invalid_[127][3] = {};
    double offset_[127][3] = {};
};

class SfccStandIn {
public:
    enum Signal : int { kFlapLeft = 51, kFlapRight = 52, kSlatLeft = 53, kSlatRight = 54 };

    explicit SfccStandIn(void* block)
        : block_(block),
          bus_(3, static_cast<unsigned char*>(block) + GenericBlock::kArincBusArea + 2 * GenericBlock::kArincBusSize) {
        for (int k = 0; k < 2; ++k) {
            for (int s : {kFlapLeft, kSlatLeft, kFlapRight, kSlatRight}) bus_.SetSource(s, k, 34 + k);
            bus_.SetLriPowered(true, 34 + k);
        }
    }
    void SetPowered(bool on) {
        bus_.SetLriPowered(on, 34);
        bus_.SetLriPowered(on, 35);
    }
    void Update() {
        const double values[] = {
            D(flight_control_surfaces::kFlapLeftPosition), D(flight_control_surfaces::kFlapRightPosition),
            D(flight_control_surfaces::kSlatLeftPosition), D(flight_control_surfaces::kSlatRightPosition)};
        const int signals[] = {kFlapLeft, kFlapRight, kSlatLeft, kSlatRight};
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 4; ++i) bus_.WriteSignal(signals[i], values[i], 1, 34 + k, k, true);
    }

private:
    double D(std::size_t offset) const { return GetField<double>(block_, offset); }

    void* block_;
    KTP0001_02_ArincBus bus_;
};
}  // namespace standin
