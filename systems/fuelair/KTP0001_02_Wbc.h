#pragma once
// The weight and balance computer: from the gross mass of the flight model
// and the fuel quantity it keeps a zero-fuel weight, a gross weight and a
// centre of gravity (percent MAC), published on bus 3 as LRI 63 ("Wieght",
// wbc_bus::kGrossWeight, and "Cg", wbc_bus::kCg). It runs every fourth step, dt = 4/60 s.
#include <cstdint>
#include <memory>

#include "WbcBusLabels.h"

class InitMessage;
class KTP0001_02_ArincBus;

class KTP0001_02_Wbc {
public:
    static constexpr int kLri = 63;
    static constexpr int kStartupSlot = 29;
    static constexpr int kWeightSignal = wbc_bus::kGrossWeight;
    static constexpr int kCgSignal = wbc_bus::kCg;
    enum class Family { kZ28, kZ26, kNarrowBody };

    explicit KTP0001_02_Wbc(void* block);
    ~KTP0001_02_Wbc();
    KTP0001_02_Wbc(const KTP0001_02_Wbc&) = delete;
    KTP0001_02_Wbc& operator=(const KTP0001_02_Wbc&) = delete;

    // Fits 5, 6 the Z28 family, 7 to 9 the Z26 family, 10 to 13 the narrow-body
    // family; any other fit keeps the set in use.
    void SetAircraftFit(int fit);
    void Iterate(double dt);
    double GetCg() const { return cg_; }
    double GetGrossWeight() const { return grossWeight_; }
    double GetZeroFuelWeight() const { return zeroFuelWeight_; }
    Family GetFamily() const { return family_; }

    // The Z26 family's centre of gravity of these tank masses (kg, tank order
    // of the fuel system), percent MAC.
    static double Z26CentreOfGravity(const double tankMass[8]);
    // The same of the tanks the fuel system publishes in the block, as the
    // computer gives it: a tank that is not a number counts empty, a CG that
    // is none reads 30 %.
    static double Z26CentreOfGravityInBlock(const void* block);
    // The centre of gravity that the flight management reads on bus 3 from
    // the computer's next step on, with the tanks the block holds now
    // (percent MAC): the Z26 family's from those tanks, the narrow-body
    // family's 35 % (0, none, while no engine runs or starts: the computer is
    // then unpowered), and for the Z28 family, which publishes nothing after
    // its first output, the value the bus holds.
    double GetPublishedCg() const;
    // The same once the computer is powered: the narrow-body family's 35 %
    // also while no engine runs or starts.
    double GetPoweredCg() const;

private:
    void GroundZ26();
    void FlightZ26();
    void GroundNarrow();
    void FlightNarrow();
    void CentreOfGravity();
    void Output(bool power, bool report);
    bool NarrowRecordValid() const;
    // The narrow-body computer is powered while an engine runs or starts.
    bool NarrowPowered() const;
    double NarrowFuel() const;
    double Limited(double zfw) const;

    double zfwMin_ = 112000.0;
    double zfwMax_ = 210000.0;
    Family family_ = Family::kZ26;
    void* block_;
    std::unique_ptr<InitMessage> initMessage_;
    std::unique_ptr<KTP0001_02_ArincBus> bus_;
    double dt_ = 0.0;
    double zeroFuelWeight_ = 0.0;
    double grossWeight_ = 1.0;
    double cg_ = 20.0;
    double fuel_ = 1.0;
    double fuelCopy_ = 1.0;
    std::int32_t calls_ = 0;
    bool weightValid_ = true;
    bool cgValid_ = true;
};
