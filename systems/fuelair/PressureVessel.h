#pragma once
// A fixed volume of air: its mass integrated from the in- and outflows, its
// pressure by the ideal-gas law.
class PressureVessel {
public:
    static constexpr double kGasConstant = 287.05;  // J/(kg K)

    // The volume must be positive (m3); temperature K, pressure Pa.
    void Initialise(double volume, double mass, double temperature, double pressure);
    // Flows in kg/s, the temperature in degrees C.
    void Update(double inflow, double outflow, double secondOutflow, double dt, double temperature);

    double GetTemperature() const { return temperature_; }
    double GetPressure() const { return pressure_; }
    double GetMass() const { return mass_; }
    double GetVolume() const { return volume_; }

private:
    double volume_ = 1.0;
    double initialMass_ = 1.225;
    double initialTemperature_ = 288.15;
    double initialPressure_ = 101325.0;
    double mass_ = 1.225;
    double temperature_ = 288.15;
    double pressure_ = 101325.0;
    double density_ = 1.225;
};
