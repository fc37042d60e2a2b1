#pragma once
// The air systems: bleed air from both engines and the APU, cross bleed,
// wing and engine anti-ice supply, the two packs, the zone temperature
// control, the cabin and the cabin pressure controller. The model reads the
// AIR, ventilation and cargo smoke panels, runs its parts in the order cabin,
// controller, bleed and pack plant, zone temperature control, computes the
// bleed temperature and pressure of each side, the anti-ice states and the
// nacelle temperatures, drives the panel lights, posts its inoperative
// texts and writes the pneumatic output area. It runs every fourth step,
// dt = 4/60 s.
//
// Sources: KTP0001_02_PneumaticSystem (construction, step),
// KTP0001_02_PneumaticSystemPanel (panel inputs and lights, anti-ice),
// KTP0001_02_PneumaticSystemInops, KTP0001_02_PneumaticSystemOut.
#include <cstdint>
#include <memory>

#include "BaseModel.h"
#include "CabinPressureController.h"
#include "EngineeringFilter.h"
#include "KTP0001_02_Cabin.h"
#include "KTP0001_02_Ecs.h"
#include "KTP0001_02_PackSystem.h"

class InitMessage;
struct PneumaticArea;

class KTP0001_02_PneumaticSystem : public BaseModel {
public:
    static constexpr int kStartupSlot = 23;
    static constexpr double kSafetyValve = 82735.82198710178;  // Pa, 12 psi
    // Inoperative-system texts.
    static constexpr std::int32_t kWingAntiIceId = 936418;
    static constexpr std::int32_t kEng1BleedId = 9745618;
    static constexpr std::int32_t kEng2BleedId = 92345617;
    static constexpr std::int32_t kPack12Id = 3476345;
    static constexpr std::int32_t kPack1Id = 976418;
    static constexpr std::int32_t kPack2Id = 972418;
    static constexpr std::int32_t kCabPr12Id = 453536;
    static constexpr std::int32_t kCabPr1Id = 4573536;
    static constexpr std::int32_t kCabPr2Id = 56573536;

    explicit KTP0001_02_PneumaticSystem(void* block);
    ~KTP0001_02_PneumaticSystem() override;

    void Initialise();
    void Iterate(double dt);

    const KTP0001_02_Cabin& GetCabin() const { return cabin_; }
    const KTP0001_02_Ecs& GetEcs() const { return ecs_; }
    const KTP0001_02_PackSystem& GetPackSystem() const { return packs_; }
    CabinPressureController& GetController() { return controller_; }
    const CabinOutput& GetCabinOutput() const { return cabinOut_; }
    bool IsWingAntiIceActive() const { return wingAntiIce_; }
    bool IsWingAntiIceFault() const { return wingAntiIceFault_; }
    double GetNacelleTemperature(int engine) const { return nacelle_[engine == 1 ? 1 : 0]; }

    // The temperature (degrees C) of a temperature-selector word; a word off
    // the positions 0..7 takes the nearest end.
    static double SelectorTemperature(std::uint32_t position);

private:
    void Update();
    void UpdateAntiIce();
    void UpdateLights();
    void UpdatePlantFaults();
    void UpdateInops() override;
    void UpdateBleedSide(int side);
    void WriteOutputs();
    bool IsOnGround() const;
    // The cabin's air temperature, degrees C: the mean of its three zones.
    double CabinTemperature() const;
    PneumaticArea& Area() const;

    std::unique_ptr<InitMessage> initMessage_;
    std::unique_ptr<EngineeringFilter> verticalSpeedLag_;
    bool ac_[2] = {};
    double dt_ = 0.0;
    unsigned char* lights_ = nullptr;
    unsigned char* switches_ = nullptr;
    KTP0001_02_Cabin cabin_;
    KTP0001_02_Ecs ecs_;
    KTP0001_02_PackSystem packs_;
    CabinPressureController controller_;
    CabinOutput cabinOut_ = {101325.0, 288.15, 0.0, 0.0, 0.0, 0.0, false};
    double outflowValve_[2] = {};
    bool wingAntiIce_ = false, wingAntiIceFault_ = false, ramAir_ = false;
    bool controllerInControl_[2] = {true, false};
    bool inFlight_ = false, ditching_ = false, safetyValve_ = false;
    bool stepped_ = false, placing_ = false;  // a step taken; this step a placing of the aircraft
    bool movedLastStep_ = false;              // the last step saw the aircraft placed
    double lastAltitude_ = 0.0;               // m, the aircraft's in the last step
    bool engineAntiIce_[2] = {};
    bool button14_ = false;
    double heat_[2] = {}, warmUp_[2] = {}, nacelle_[2] = {};
    double ambientPressure_ = 101325.0, ambientTemperature_ = 15.0;
};
