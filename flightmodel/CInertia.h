#pragma once
// Mass and inertia record of the simulated aircraft: a base (zero-fuel) mass
// with the fuel mass added, the weight, the body-axis inertias and the type
// name, with a fixed table of starting values per aircraft type.
#include <cstdint>

class CInertia {
public:
    static constexpr double kGravity = 9.8065;
    static constexpr int kNameSize = 13;  // up to 12 characters

    CInertia() = default;

    // The row of an AIRCRAFT index (generic block 98808); variants 1 and 2
    // select their own rows, any other value variant 0.
    void SetAircraft(std::int32_t index, std::int32_t variant);
    void SetFuelMass(double fuel);
    // Taken only from 1.0 kg up; total mass and weight follow at the next SetFuelMass.
    void SetBaseMass(double mass);

    double GetBaseMass() const { return baseMass_; }
    double GetTotalMass() const { return totalMass_; }
    double GetWeight() const { return weight_; }
    double GetIxx() const { return Ixx_; }
    double GetIyy() const { return Iyy_; }
    double GetIzz() const { return Izz_; }
    double GetIxz() const { return Ixz_; }
    const char* GetTypeName() const { return typeName_; }

protected:
    double weight_ = 0.0;     // N
    double baseMass_ = 0.0;   // kg
    double Ixx_ = 0.0;        // kg m2, rolling
    double Iyy_ = 0.0;        // pitching
    double Izz_ = 0.0;        // yawing
    double Ixz_ = 0.0;        // product of inertia
    double totalMass_ = 0.0;  // kg
    char typeName_[kNameSize] = {};
};
