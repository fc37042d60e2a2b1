#pragma once
// The landing-gear system model: the two gear control and interface units
// with the gear and door sequencing and the gravity extension, the
// undercarriage that turns strut compression into the ground forces and
// moments of the equations of motion, the tyre-pressure computer, the brake
// and steering control unit with its two brake circuits, the nose-wheel
// steering, the lamps, the outputs and the debug pages. It runs twice per
// model step at half the step time, each call before the flight model's half
// step, and spreads its slower work over an eight-phase cycle of those calls.
#include <memory>

#include "BaseModel.h"
#include "DebugPage.h"
#include "DebugPageIds.h"
#include "LndGearData.h"

class Lgciu;
class Z26_Uc;
class Z26_Tpic;
class Z26_Bscu;
class Z26_BrakeMode;

class Z26_LndGear : public BaseModel {
public:
    // Height of the centre of gravity above the ground of the aircraft
    // standing on its gear at a typical mass (m): where a ground reposition
    // puts it.
    static constexpr double kGearHeight = 4.575;
    static constexpr int kDebugPageId = debug_page_ids::kLandingGear;
    static constexpr int kDebugSubPages = 12;
    static constexpr int kFaultBase = 1536;
    // Door and gear travel times (s): nose, left main, right main.
    static constexpr double kDoorTravel[3] = {2.0, 3.0, 2.5};
    static constexpr double kGearTravel[3] = {6.0, 8.0, 7.0};
    static constexpr double kGravityDoorRate[3] = {1.5, 1.3, 1.2};

    explicit Z26_LndGear(void* block);
    ~Z26_LndGear() override;

    bool Initialise();
    void Reset() override;
    void UpdateInops() override;
    // One half step of the flight model.
    void Iterate(double dt);

    bool IsDown() const;
    bool IsOnGround() const;
    int GetPhase() const { return phase_; }
    const LndGearData& GetData() const { return common_; }
    LndGearData& Data() { return common_; }
    const Z26_Uc& GetUndercarriage() const { return *undercarriage_; }
    Z26_Uc& Undercarriage() { return *undercarriage_; }
    const Lgciu& GetLgciu(int i) const { return *lgciu_[i < 0 || i > 1 ? 0 : i]; }
    const Z26_Bscu& GetBscu() const { return *bscu_; }
    const Z26_BrakeMode& GetBrakeMode(int side) const { return *brakeMode_[side < 0 || side > 1 ? 0 : side]; }
    double GetDoorPosition(int i) const { return doorPosition_[Gear(i)]; }
    double GetGearPosition(int i) const { return gearPosition_[Gear(i)]; }
    double GetHydraulicRate() const { return hydraulicRate_; }
    bool IsNwsActive() const { return nwsActive_; }
    void SetGearDownAndLocked();
    void SetGearUpAndLocked();

private:
    static int Gear(int i) { return i < 0 || i > 2 ? 0 : i; }
    void SetGearLocked(bool down);
    void ReadInputs();
    void SelectLgciu(bool swap);
    void UpdateLgciuSupplies(int unit);
    void LatchMalfunctions();
    // Z26_LndGearModel: the sequencing's surroundings.
    void UpdateIsolationValve();
    void MoveGearAndDoors();
    void UpdateGravityExtension();
    // Z26_LndGearOut.cpp
    void UpdateNoseWheelSteering();
    void UpdateGearLamps();
    void UpdateBrakeLamps();
    void UpdateBrakePressureOutputs();
    void WriteOutputs();
    void UpdateWheelPage();
    // Z26_LndGearDebug.cpp
    void SetUpDebugPage();
    void WriteDebugPages();

    std::unique_ptr<Z26_Uc> undercarriage_;
    std::unique_ptr<Lgciu> lgciu_[2];
    std::unique_ptr<Z26_Tpic> tpic_;
    std::unique_ptr<Z26_Bscu> bscu_;
    std::unique_ptr<Z26_BrakeMode> brakeMode_[2];
    LndGearData common_{};
    double halfStepDt_ = 0.0;
    double phaseDt8_ = 0.0;
    double phaseDt4_ = 0.0;
    bool isolationValveCoil_[2] = {};
    bool relay86G_ = false, relay86GA_ = false, relay86GB_ = false;
    bool groundPower_ = false;
    double doorPosition_[3] = {};
    double gearPosition_[3] = {};
    double hydraulicRate_ = 0.0;
    bool bothMainsOnGround_ = false;
    int phase_ = 0;
    bool lgciuPowered_[2] = {};
    bool nwsActive_ = false;
    // Both units' supplies read once: before that no unit counts as lost.
    bool suppliesRead_ = false;
    DebugPage debug_;
};
