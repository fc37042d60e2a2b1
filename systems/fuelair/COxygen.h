#pragma once
// The cabin oxygen: passenger masks deployed by hand or above a cabin
// altitude of 14,000 ft, the supply pressure that falls once the masks have
// been in use for 20 minutes, the oxygen panel lights, the "CABIN OXY" and
// "CVR" lines, and the pressure levels of the system display's oxygen item.
// Fits 7 to 13; it runs every fourth step with dt = 4/60 s.
#include <cstdint>
#include <memory>

#include "BaseModel.h"
#include "DebugPage.h"
#include "DebugPageIds.h"

class InitMessage;

class COxygen : public BaseModel {
public:
    static constexpr int kDebugPageId = debug_page_ids::kOxygen;
    static constexpr int kStartupSlot = 34;
    static constexpr std::int32_t kCabinOxyId = 4756344;
    static constexpr std::int32_t kCvrId = 47523214;
    static constexpr double kFullPressure = 12892998.92632336;  // Pa, 1870 psi
    static constexpr double kPascalPerPsi = 6894.651832258482;

    explicit COxygen(void* block);
    ~COxygen() override;

    void Initialise();
    void SetAircraftFit(int fit) override;
    void Iterate(double dt);
    void Reset() override;

    double GetPressure() const { return pressure_; }
    bool AreMasksDeployed() const { return deployed_; }
    bool IsDepleted() const { return depleted_; }
    bool IsFitValid() const { return fitValid_; }
    double GetInUseTime() const { return inUseTime_; }
    const char* GetErrorText();

private:
    bool SetUpFit();
    void WriteDebugPage(double cabinAltitude);

    std::unique_ptr<InitMessage> initMessage_;
    std::int32_t fit_ = 8;
    double inUseTime_ = 0.0;
    double pressure_ = kFullPressure;
    std::size_t panelOutputs_ = 0;
    std::size_t panelLights_ = 0;
    bool wideBody_ = false;
    bool fitValid_ = false;
    bool deployed_ = false;
    bool depleted_ = false;
    bool manuallyDeployed_ = false;
    bool systemPowered_ = false;
    bool deployPowered_ = false;
    bool crewLightPowered_ = false;
    double crewSupplyTime_ = 0.0;
    DebugPage debug_;
};
