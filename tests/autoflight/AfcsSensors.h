#pragma once
// What the other systems would give the AFCS, written into a generic block of
// the caller's: the supplies, the ADIRU air-data and inertial signals, the
// radio altitudes and the N1 on their buses, the flight-control and gear
// bytes, the FCU targets and the flight-director switches. A test sets the
// flight state it wants and calls Publish before each AFCS step.
#include <cstdint>
#include <cstring>

#include "AfcsFields.h"
#include "BlockField.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"

struct AfcsFlightState {
    double cas = 130.0;          // m/s
    double tas = 150.0;
    double mach = 0.45;
    double altitude = 3048.0;    // m, baro and standard
    double verticalSpeed = 0.0;  // m/s
    double vertAccel = 0.0;      // g
    double longAccel = 0.0;      // g
    double pitch = 2.0;
    double roll = 0.0;
    double pitchRate = 0.0;
    double yawRate = 0.0;
    double heading = 90.0;
    double track = 90.0;
    double fpa = 0.0;
    double radioAltitude = 3000.0;
    bool radioValid = false;
    double n1[2] = {60.0, 60.0};
    bool onGround = false;
    bool headingValid = true;  // the inertial heading label
};

class AfcsSensors {
public:
    explicit AfcsSensors(void* block)
        : block_(block),
          bus1_(1, static_cast<unsigned char*>(block) + 63592),
          bus3_(3, static_cast<unsigned char*>(block) + 75944) {
        for (int lri = 1; lri <= 3; ++lri)
            for (int s : kAirSignals) bus1_.SetSource(s, lri - 1, lri);
        for (int lri = 4; lri <= 6; ++lri)
            for (int s : kInertialSignals) bus1_.SetSource(s, lri - 4, lri);
        bus1_.SetSource(116, 0, 58);
        bus1_.SetSource(116, 1, 59);
        bus3_.SetSource(60, 0, 54);
        bus3_.SetSource(60, 1, 55);
        for (int lri : {1, 2, 3, 4, 5, 6, 58, 59}) bus1_.SetLriPowered(true, lri);
        bus3_.SetLriPowered(true, 54);
        bus3_.SetLriPowered(true, 55);
        SetPower(true);
        for (std::size_t b : {159811, 159813, 44450}) Set<std::uint8_t>(b, 1);
        for (std::size_t w : {44472, 44496, 44520}) Set<std::int32_t>(w, 4);
        for (std::size_t w : {89376, 89648}) Set<std::int32_t>(w, 1);
        Set<std::int32_t>(55388, 1);
        Set<std::int32_t>(55468, 2);  // split AC sources
        for (std::size_t h : {59296, 59376, 59456}) Set<std::uint8_t>(h, 1);
        Set<std::uint8_t>(afcs_fields::kSpeedTargetValid, 1);
        Set<float>(afcs_fields::kMda, -1.0f);
        Set<float>(afcs_fields::kDh, -1.0f);
        Set<std::int32_t>(52260, 4);  // cruise
    }

    void SetPower(bool on) {
        for (std::size_t p : {56941, 56925, 56958, 56963, 56957, 56929, 56032, 56112}) Set<std::uint8_t>(p, on);
    }
    void FlightDirectors(bool captain, bool firstOfficer) {
        Set<std::uint8_t>(afcs_fields::kEfisOutputs + 16, captain);
        Set<std::uint8_t>(afcs_fields::kEfisOutputs + 32 + 16, firstOfficer);
    }
    // FCU targets: speed kt, altitude ft, heading, V/S ft/min, FPA degrees.
    void Fcu(double speedKt, double altitudeFt, double heading, double vsFtMin = 0.0, double fpa = 0.0) {
        Set<double>(afcs_fields::kSpeedTarget, speedKt);
        Set<double>(afcs_fields::kAltitudeTarget, altitudeFt / 100.0);
        Set<double>(afcs_fields::kFcuAltitudeMetres, altitudeFt * 0.3048);
        Set<double>(afcs_fields::kHeadingTarget, heading);
        Set<double>(afcs_fields::kVerticalSpeedTarget, vsFtMin);
        Set<double>(afcs_fields::kFlightPathAngleTarget, fpa);
    }
    // The FCU panel record byte at +k (5, 6 AP push-buttons, 14 ALT, 15 HDG, 16 V/S knob).
    void Panel(int k, std::uint8_t value) { Set<std::uint8_t>(afcs_fields::kFcuPanel + k, value); }

    void Publish(const AfcsFlightState& s) {
        const double air[] = {s.altitude, s.altitude, s.mach, s.cas, s.tas, 2.0};
        for (int lri = 1; lri <= 3; ++lri)
            for (int i = 0; i < 6; ++i) Write(bus1_, kAirSignals[i], air[i], lri, lri - 1);
        const double inertial[] = {s.fpa, s.vertAccel, s.verticalSpeed, s.heading, s.pitch, s.roll, s.pitchRate, s.yawRate,
                                   s.longAccel, s.track};
        for (int lri = 4; lri <= 6; ++lri)
            for (int i = 0; i < 10; ++i)
                bus1_.WriteSignal(kInertialSignals[i], inertial[i], 1, lri, lri - 4,
                                  kInertialSignals[i] != 20 || s.headingValid);
        for (int i = 0; i < 2; ++i) {
            bus1_.WriteSignal(116, s.radioAltitude, 1, 58 + i, i, s.radioValid);
            Write(bus3_, 60, s.n1[i], 54 + i, i);
        }
        Set<double>(98392, s.radioAltitude);
        for (std::size_t g : {59568, 59552, 59553}) Set<std::uint8_t>(g, s.onGround);
        Set<double>(43424, s.altitude);
        Set<double>(42400, s.mach);
    }

    template <class T>
    void Set(std::size_t offset, T value) {
        SetField<T>(block_, offset, value);
    }

private:
    static constexpr int kAirSignals[6] = {40, 41, 43, 44, 48, 14};
    static constexpr int kInertialSignals[10] = {15, 16, 19, 20, 21, 22, 24, 26, 27, 29};
    static void Write(KTP0001_02_ArincBus& bus, int signal, double value, int lri, int slot) {
        bus.WriteSignal(signal, value, 1, lri, slot, true);
    }

    void* block_;
    KTP0001_02_ArincBus bus1_;
    KTP0001_02_ArincBus bus3_;
};
