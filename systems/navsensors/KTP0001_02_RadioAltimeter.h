#pragma once
// Both radio altimeters ("Dual RA"): each powered by its AC bus; the height
// above the terrain corrected for pitch, roll and the antenna offset,
// published on avionics bus 1 under LRI 58 (RA 1) and 59 (RA 2) as "Radio
// Altitude" with a status matrix marking 5000 ft and above, and as one value
// in the generic block. The loss of an altimeter is an inoperative item.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "RadioAltimeterArea.h"

class CSystemFaultReporter;
class InitMessage;
class KTP0001_02_ArincBus;

class KTP0001_02_RadioAltimeter {
public:
    static constexpr int kRa1Lri = 58;
    static constexpr int kRa2Lri = 59;
    static constexpr double kAntennaOffset = 5.0;  // m
    static constexpr double k5000Feet = 1524.0000000060961;  // m

    explicit KTP0001_02_RadioAltimeter(void* block);
    ~KTP0001_02_RadioAltimeter();
    KTP0001_02_RadioAltimeter(const KTP0001_02_RadioAltimeter&) = delete;
    KTP0001_02_RadioAltimeter& operator=(const KTP0001_02_RadioAltimeter&) = delete;

    static void RegisterRevisions();
    void Iterate(double dt);
    void UpdateInops();

    // The height for a height above the terrain (m) and the two attitude
    // angles (radians); negative near the ground, by the antenna offset.
    static double ComputeHeight(double heightAboveTerrain, double angle1, double angle2);
    // 1 below 5000 ft, 6 from 5000 ft.
    static std::uint8_t StatusMatrix(double height);
    bool IsPowered(int ra) const { return powered_[ra == 0 ? 0 : 1]; }

private:
    void SetUnpowered();
    void Output();

    bool powered_[2] = {false, false};
    std::unique_ptr<InitMessage> message_;
    std::unique_ptr<KTP0001_02_ArincBus> bus_;
    double dt_ = 0.0;
    void* block_;
    std::unique_ptr<CSystemFaultReporter> faults_;
};
