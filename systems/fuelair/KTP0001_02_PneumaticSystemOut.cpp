// The pneumatic output area: the cabin, the controller's valve positions,
// landing elevation and state, and the model's own bytes.
#include "KTP0001_02_PneumaticSystem.h"
#include "PneumaticSystemOut.h"

namespace {
constexpr double kCabinAltitudeHigh = 2910.84;   // m, 9,550 ft
constexpr double kCabinAltitudeHigher = 3017.52; // m, 9,900 ft
constexpr double kIpPortPressurised = 131722.5;  // Pa
constexpr std::uint8_t kFixedValues[7] = {1, 0, 1, 0, 0, 1, 0};
}  // namespace

void KTP0001_02_PneumaticSystem::WriteOutputs() {
    PneumaticArea& a = Area();
    const CabinOutput& c = cabinOut_;
    a.cabinAltitude = c.altitude;
    // The filter advances by dt_ at each call, so this method belongs in the step exactly once.
    // Altitude, pressure and temperature go out unfiltered.
    a.cabinVerticalSpeed = verticalSpeedLag_->Filter(c.verticalSpeed, dt_);
    for (double& t : a.cabinTemperature) t = c.temperature;
    a.cabinPressure = c.pressure;
    a.spareCabin = 0.0;
    a.differentialPressure = c.differentialPressure;
    a.outflowValve1 = controller_.GetOutflowValve1();
    a.outflowValve2 = controller_.GetOutflowValve2();
    a.landingElevation = controller_.GetLandingElevation();
    a.landingElevationAuto = controller_.IsLandingElevationAuto();
    a.controllerState = controller_.GetState();
    // Both limits are strict and have no hysteresis. At 3000 m the first flag is set and the
    // second is not; above 3017.52 m both are set.
    a.cabinAbove9550 = c.altitude > kCabinAltitudeHigh;
    a.cabinAbove9900 = c.altitude > kCabinAltitudeHigher;
    a.ipPortPressurised[0] = packs_.GetDuctState(KTP0001_02_PackSystem::kIp1).pressure > kIpPortPressurised;
    a.ipPortPressurised[1] = packs_.GetDuctState(KTP0001_02_PackSystem::kIp2).pressure > kIpPortPressurised;
    a.acPowered = ac_[0] || ac_[1];
    // Any positive outlet flow counts as flowing. UpdateInops and UpdatePlantFaults judge the
    // packs by these two flags, so a change of threshold here also moves the pack texts and the
    // wing cross-feed.
    a.packFlowing[0] = a.node[PneumaticArea::kPack1Outlet].flow > 0.0;
    a.packFlowing[1] = a.node[PneumaticArea::kPack2Outlet].flow > 0.0;
    a.controller1InControl = controllerInControl_[0];
    // The controller takes the numbers 1 and 2, whereas controllerInControl_ is indexed from 0.
    a.controller1Failed = controller_.IsControllerFailed(1);
    a.controller2InControl = controllerInControl_[1];
    a.controller2Failed = controller_.IsControllerFailed(2);
    a.safetyValveOpen = safetyValve_;
    // Both bytes carry the same value: on the ground with ditching off.
    a.groundNotDitching[0] = a.groundNotDitching[1] = !inFlight_ && !ditching_;
    for (int i = 0; i < 7; ++i) a.fixedValues[i] = kFixedValues[i];
    a.nacelleTemperature[0] = nacelle_[0];
    a.nacelleTemperature[1] = nacelle_[1];
}
