#pragma once
// Momentum thrust of a two-stream turbofan: the air mass flow grows with fan
// speed and air density and splits into a fan and a core stream by the bypass
// ratio; each stream gives its mass flow times jet velocity less flight speed.

class ThrustModel {
public:
    static constexpr int kParameterCount = 11;
    static constexpr int kRecordSize = 36;

    ThrustModel();

    // Bypass ratio, a stored spare, mass flow at full and at the lowest fan
    // speed (kg/s), fan jet velocity added at full speed (m/s), flight-speed
    // factor of the inlet, acceleration factors at zero and reference speed,
    // N1 of full and of no mass-flow rise (percent), core jet velocity as a
    // fraction of the speed of sound at the exhaust temperature.
    void Initialise(const double parameters[kParameterCount]);
    // {air density, flight speed m/s, N1 percent, exhaust temperature degrees
    // Celsius}: the net thrust in newtons.
    double Compute(const double inputs[4]);
    void GetRecord(double record[kRecordSize]) const;

    double GetNetThrust() const { return d_[34]; }
    double GetValue(int index) const { return index >= 0 && index < 40 ? d_[index] : 0.0; }

private:
    static void RegisterRevisions();
    double d_[40] = {};
};
