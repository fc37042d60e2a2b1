#include "AircraftModel.h"

#include <new>

#include "BannerLink.h"
#include "CAfcs.h"
#include "CAts.h"
#include "CComms.h"
#include "CDualFmc.h"
#include "DdrmiInterface.h"
#include "EcamMain.h"
#include "Doors.h"
#include "FireSystemModel.h"
#include "COxygen.h"
#include "CNavRadioSystem.h"
#include "CTcasCmptr.h"
#include "CPhaseOfFlight.h"
#include "Fcu.h"
#include "GenericBlockMap.h"
#include "OptionFields.h"
#include "KTP0001_02_Eqm.h"
#include "KTP0001_02_FuelSystem.h"
#include "KTP0001_02_PneumaticSystem.h"
#include "KTP0001_02_Fms.h"
#include "KTP0001_02_RadioAltimeter.h"
#include "KTP0001_02_Wbc.h"
#include "RealTimeAtmosphere.h"
#include "ShellFields.h"
#include "StanByInst.h"
#include "StartupPause.h"
#include "ThrottleBox.h"
#include "Z26_Adirs.h"
#include "Z26_Aero.h"
#include "Z26_Apu.h"
#include "Z26_Clock.h"
#include "Z26_IceProt.h"
#include "Z26_DisplaySystem.h"
#include "Z15AreaFeed.h"
#include "Z26_Elex.h"
#include "Z26_Engines.h"
#include "Z26_FlapSys.h"
#include "Z26_FltCtls.h"
#include "Z26_Hyd.h"
#include "Z26_Lights.h"
#include "Z26_Gps.h"
#include "Z26_Gpws.h"
#include "Z26_LndGear.h"

namespace {
constexpr const char* kCreationText[AircraftModel::kSlotCount] = {
    "A/C Model Init -> Atmosphere model",
    "A/C Model Init -> Aerodynamics model",
    "A/C Model Init -> Equations of Motion model",
    "A/C Model Init -> Electrical model",
    "A/C Model Init -> Thrust Levers model",
    "A/C Model Init -> Fusl System model",
    "A/C Model Init -> Lights model",
    nullptr,
    "A/C Model Init -> Pneumatics model",
    "A/C Model Init -> DMCs model",
    "A/C Model Init -> Radio Altimeter model",
    "A/C Model Init -> Doors model",
    "A/C Model Init -> FMGS :: I/F model",
    "A/C Model Init -> FMGS :: A/THR model",
    "A/C Model Init -> FMGS :: A/P model",
    "A/C Model Init -> Mass Cg model",
    "A/C Model Init -> Nav Radio model",
    "A/C Model Init -> Phase Of Flight model",
    "A/C Model Init -> FMGS :: FMC model",
    "A/C Model Init -> Fire Systems model",
    "A/C Model Init -> Oxygen System model",
    "A/C Model Init -> Radio Comms model",
    "A/C Model Init -> GPWS model",
    "A/C Model Init -> TCAS model",
    "A/C Model Init -> FCU Interface model",
    "A/C Model Init -> ECAM model",
    "A/C Model Init -> AIDRS model",
    "A/C Model Init -> GPS model",
    "A/C Model Init -> Ice & Rain system model",
    "A/C Model Init -> Stand By Inst. I/F model",
    "A/C Model Init -> Clock model",
    "A/C Model Init -> DDRMI I/F model",
    "A/C Model Init -> Apu model",
    "A/C Model Init -> Hydraulics model",
    "A/C Model Init -> Landing Gear System model",
    "A/C Model Init -> Engines model",
    "A/C Model Init -> Flight Control System model",
    "A/C Model Init -> Flap/Slat  model",
};

using S = AircraftModel::Slot;
constexpr S kCreationOrder[] = {
    S::kElectrical,   S::kAtmosphere,     S::kAerodynamics, S::kEquationsOfMotion, S::kApu,
    S::kEngines,      S::kThrustLevers,   S::kHydraulics,   S::kFuel,              S::kLights,
    S::kPneumatics,   S::kDisplaySystem,  S::kEcam,         S::kRadioAltimeter,    S::kFcu,
    S::kDoors,        S::kFmsInterface,   S::kClock,        S::kAutoThrust,        S::kAutopilot,
    S::kMassCg,       S::kNavRadio,       S::kPhaseOfFlight, S::kFire,             S::kOxygen,
    S::kComms,        S::kGpws,           S::kFmc,          S::kTcas,              S::kAdirs,
    S::kGps,          S::kIceRain,        S::kStandby,      S::kDdrmi,             S::kLandingGear,
    S::kFlightControls, S::kFlaps,
};
static_assert(sizeof(kCreationOrder) / sizeof(kCreationOrder[0]) == 37);

constexpr S kDeleteOrder[] = {
    S::kElectrical, S::kAtmosphere,  S::kAerodynamics,   S::kEquationsOfMotion, S::kEngines,  S::kThrustLevers,
    S::kHydraulics, S::kFuel,        S::kLights,         S::kPneumatics,        S::kDisplaySystem, S::kEcam,
    S::kRadioAltimeter, S::kFcu,     S::kDoors,          S::kFmsInterface,      S::kClock,    S::kAutoThrust,
    S::kAutopilot,  S::kMassCg,      S::kNavRadio,       S::kPhaseOfFlight,     S::kFmc,      S::kFire,
    S::kOxygen,     S::kComms,       S::kGpws,           S::kTcas,              S::kAdirs,    S::kGps,
    S::kIceRain,    S::kStandby,     S::kDdrmi,          S::kApu,               S::kLandingGear,
    S::kFlightControls, S::kFlaps,
};
static_assert(sizeof(kDeleteOrder) / sizeof(kDeleteOrder[0]) == 37);

constexpr double kStartTerrainElevation = 93.75;  // m

template <class T>
std::unique_ptr<T> Make(void* block) {
    return std::unique_ptr<T>(new (std::nothrow) T(block));
}
}  // namespace

AircraftModel::AircraftModel() = default;

AircraftModel::~AircraftModel() { Delete(); }

const char* AircraftModel::CreationText(int slot) {
    return slot >= 0 && slot < kSlotCount && kCreationText[slot] ? kCreationText[slot] : "";
}

bool AircraftModel::HasModel(int slot) const {
    switch (slot) {
        case kAtmosphere: return atmosphere_ != nullptr;
        case kAerodynamics: return aero_ != nullptr;
        case kEquationsOfMotion: return eqm_ != nullptr;
        case kDisplaySystem: return displaySystem_ != nullptr;
        case kPhaseOfFlight: return phaseOfFlight_ != nullptr;
        case kStandby: return standby_ != nullptr;
        case kAutoThrust: return autoThrust_ != nullptr;
        case kAutopilot: return autopilot_ != nullptr;
        case kFcu: return fcu_ != nullptr;
        case kFlightControls: return flightControls_ != nullptr;
        case kFlaps: return flaps_ != nullptr;
        case kElectrical: return electrical_ != nullptr;
        case kLights: return lights_ != nullptr;
        case kEngines: return engines_ != nullptr;
        case kThrustLevers: return throttleBox_ != nullptr;
        case kRadioAltimeter: return radioAltimeter_ != nullptr;
        case kNavRadio: return navRadio_ != nullptr;
        case kAdirs: return adirs_ != nullptr;
        case kGps: return gps_ != nullptr;
        case kGpws: return gpws_ != nullptr;
        case kEcam: return ecam_ != nullptr;
        case kTcas: return tcas_ != nullptr;
        case kLandingGear: return landingGear_ != nullptr;
        case kApu: return apu_ != nullptr;
        case kIceRain: return iceProtection_ != nullptr;
        case kFire: return fire_ != nullptr;
        case kComms: return comms_ != nullptr;
        case kDoors: return doors_ != nullptr;
        case kClock: return clock_ != nullptr;
        case kDdrmi: return ddrmi_ != nullptr;
        case kFuel: return fuel_ != nullptr;
        case kPneumatics: return pneumatics_ != nullptr;
        case kMassCg: return massCg_ != nullptr;
        case kOxygen: return oxygen_ != nullptr;
        case kHydraulics: return hydraulics_ != nullptr;
        case kFmsInterface: return fmsInterface_ != nullptr;
        case kFmc: return fmc_ != nullptr;
        default: return false;
    }
}

AircraftModel::Made AircraftModel::CreateSlot(int slot) {
    switch (slot) {
        case kAtmosphere:
            atmosphere_ = Make<RealTimeAtmosphere>(block_);
            return atmosphere_ ? Made::kCreated : Made::kFailed;
        case kAerodynamics:
            aero_ = Make<Z26_Aero>(block_);
            return aero_ ? Made::kCreated : Made::kFailed;
        case kEquationsOfMotion:
            eqm_ = Make<KTP0001_02_Eqm>(block_);
            return eqm_ ? Made::kCreated : Made::kFailed;
        case kDisplaySystem:
            displaySystem_ = Make<Z26_DisplaySystem>(block_);
            return displaySystem_ ? Made::kCreated : Made::kFailed;
        case kPhaseOfFlight:
            phaseOfFlight_ = Make<CPhaseOfFlight>(block_);
            return phaseOfFlight_ ? Made::kCreated : Made::kFailed;
        case kStandby:
            standby_ = Make<StanByInst>(block_);
            return standby_ ? Made::kCreated : Made::kFailed;
        case kAutoThrust:
            autoThrust_ = Make<CAts>(block_);
            return autoThrust_ ? Made::kCreated : Made::kFailed;
        case kAutopilot:
            autopilot_ = Make<CAfcs>(block_);
            return autopilot_ ? Made::kCreated : Made::kFailed;
        case kFcu:
            fcu_ = Make<Fcu>(block_);
            return fcu_ ? Made::kCreated : Made::kFailed;
        case kFlightControls:
            flightControls_ = Make<Z26_FltCtls>(block_);
            return flightControls_ ? Made::kCreated : Made::kFailed;
        case kFlaps:
            flaps_ = Make<Z26_FlapSys>(block_);
            return flaps_ ? Made::kCreated : Made::kFailed;
        case kElectrical:
            electrical_ = Make<Z26_Elex>(block_);
            return electrical_ ? Made::kCreated : Made::kFailed;
        case kLights:
            lights_ = Make<Z26_Lights>(block_);
            return lights_ ? Made::kCreated : Made::kFailed;
        case kEngines:
            engines_ = Make<Z26_Engines>(block_);
            return engines_ ? Made::kCreated : Made::kFailed;
        case kThrustLevers:
            throttleBox_ = Make<ThrottleBox>(block_);
            return throttleBox_ ? Made::kCreated : Made::kFailed;
        case kRadioAltimeter:
            radioAltimeter_ = Make<KTP0001_02_RadioAltimeter>(block_);
            return radioAltimeter_ ? Made::kCreated : Made::kFailed;
        case kNavRadio:
            navRadio_ = Make<CNavRadioSystem>(block_);
            return navRadio_ ? Made::kCreated : Made::kFailed;
        case kAdirs:
            adirs_ = Make<Z26_Adirs>(block_);
            return adirs_ ? Made::kCreated : Made::kFailed;
        case kGps:
            gps_ = Make<Z26_Gps>(block_);
            return gps_ ? Made::kCreated : Made::kFailed;
        case kGpws:
            gpws_ = Make<Z26_Gpws>(block_);
            return gpws_ ? Made::kCreated : Made::kFailed;
        case kEcam:
            ecam_ = std::unique_ptr<EcamMain>(new (std::nothrow) EcamMain(block_, 8));
            return ecam_ ? Made::kCreated : Made::kFailed;
        case kTcas:
            tcas_ = Make<CTcasCmptr>(block_);
            if (tcas_) tcas_->SetPanelPointers();
            return tcas_ ? Made::kCreated : Made::kFailed;
        case kLandingGear:
            landingGear_ = Make<Z26_LndGear>(block_);
            return landingGear_ ? Made::kCreated : Made::kFailed;
        case kApu:
            apu_ = Make<Z26_Apu>(block_);
            return apu_ ? Made::kCreated : Made::kFailed;
        case kIceRain:
            iceProtection_ = Make<Z26_IceProt>(block_);
            return iceProtection_ ? Made::kCreated : Made::kFailed;
        case kFire:
            fire_ = Make<FireSystemModel>(block_);
            return fire_ ? Made::kCreated : Made::kFailed;
        case kComms:
            comms_ = Make<CComms>(block_);
            return comms_ ? Made::kCreated : Made::kFailed;
        case kDoors:
            doors_ = Make<Doors>(block_);
            return doors_ ? Made::kCreated : Made::kFailed;
        case kClock:
            clock_ = Make<Z26_Clock>(block_);
            return clock_ ? Made::kCreated : Made::kFailed;
        case kDdrmi:
            ddrmi_ = Make<DdrmiInterface>(block_);
            return ddrmi_ ? Made::kCreated : Made::kFailed;
        case kFuel:
            fuel_ = Make<KTP0001_02_FuelSystem>(block_);
            return fuel_ ? Made::kCreated : Made::kFailed;
        case kPneumatics:
            pneumatics_ = Make<KTP0001_02_PneumaticSystem>(block_);
            return pneumatics_ ? Made::kCreated : Made::kFailed;
        case kMassCg:
            massCg_ = Make<KTP0001_02_Wbc>(block_);
            return massCg_ ? Made::kCreated : Made::kFailed;
        case kOxygen:
            oxygen_ = Make<COxygen>(block_);
            return oxygen_ ? Made::kCreated : Made::kFailed;
        case kHydraulics:
            hydraulics_ = Make<Z26_Hyd>(block_);
            return hydraulics_ ? Made::kCreated : Made::kFailed;
        case kFmsInterface:
            fmsInterface_ = Make<KTP0001_02_Fms>(block_);
            return fmsInterface_ ? Made::kCreated : Made::kFailed;
        case kFmc:
            fmc_ = std::unique_ptr<CDualFmc>(new (std::nothrow) CDualFmc(block_, 0));
            return fmc_ ? Made::kCreated : Made::kFailed;
        default:
            // The models of the later systems take their slots here.
            return Made::kNotInBuild;
    }
}

void AircraftModel::ReportInit(BannerLink* banner, const char* text) {
    if (!banner) return;
    banner->SetDetailText(text);
    StartupPause(250);
}

bool AircraftModel::Create(void* block, BannerLink* banner) {
    if (!block) {
        SetError("AircraftModel::Create", "SharedMemory ptr not set");
        return false;
    }
    block_ = block;
    ShellField::Put<double>(block_, GenericBlock::kTerrainAltitude, kStartTerrainElevation);
    bool ok = true;
    for (S slot : kCreationOrder) {
        switch (CreateSlot(slot)) {
            case Made::kCreated: ReportInit(banner, CreationText(slot)); break;
            case Made::kNotInBuild: break;
            case Made::kFailed:
                SetErrorDetail("AircraftModel::Create", "Unable to create", CreationText(slot));
                ok = false;
                break;
        }
    }
    if (eqm_) eqm_->Reset();
    // The aircraft fit (8) goes to the models that take it, in this order.
    if (oxygen_) oxygen_->SetAircraftFit(8);
    // The displays take a narrow-body fit (10 to 13) from the options.
    const std::int32_t option = GenericBlock::AreaAt<OptionFieldArea>(block_)->aircraft;
    const bool narrowBody = option >= 10 && option <= 13;
    if (displaySystem_) displaySystem_->SetAircraftFit(narrowBody ? option : 8);
    if (standby_ && narrowBody) standby_->SetAircraftFit(option);
    if (fcu_) fcu_->SetAircraftFit(8);
    if (navRadio_) navRadio_->SelectFitSources(8);
    if (autoThrust_) autoThrust_->SetAircraftFit(8);
    if (autopilot_) autopilot_->SetAircraftFit(8);
    if (clock_) clock_->SetAircraftFit(8);
    if (comms_) comms_->SetAircraftFit(8);
    if (ddrmi_) ddrmi_->SetAircraftFit(8);
    if (massCg_) massCg_->SetAircraftFit(8);
    if (fmsInterface_) fmsInterface_->SetAircraftFit(8);
    if (fmc_) fmc_->SetAircraftFit(8);
    created_ = ok;
    return ok;
}

bool AircraftModel::Initialise() {
    if (!created_) {
        SetError("AircraftModel::Initialise", "The models have not been created");
        return false;
    }
    bool ok = true;
    auto check = [&](bool result, int slot) {
        if (!result) {
            SetErrorDetail("AircraftModel::Initialise", "Initialisation failed", CreationText(slot));
            ok = false;
        }
    };
    if (electrical_) check(electrical_->Initialise(), kElectrical);
    if (atmosphere_) CAtmosphere::RegisterRevisions();
    if (aero_) aero_->Initialise();
    if (eqm_) KTP0001_02_Eqm::RegisterRevisions();
    if (lights_) check(lights_->Initialise(), kLights);
    if (adirs_) adirs_->Initialise();
    if (gps_) gps_->Initialise();
    if (gpws_) gpws_->Initialise();
    if (tcas_) CTcasCmptr::RegisterRevision();
    if (displaySystem_) check(displaySystem_->Initialise(), kDisplaySystem);
    if (fcu_) fcu_->Initialise();
    if (standby_) check(standby_->Initialise(), kStandby);
    if (flightControls_) check(flightControls_->Initialise(), kFlightControls);
    if (flaps_) check(flaps_->Initialise(), kFlaps);
    if (engines_) engines_->Initialise();
    if (throttleBox_) throttleBox_->Initialise();
    if (oxygen_) oxygen_->Initialise();
    if (landingGear_) check(landingGear_->Initialise(), kLandingGear);
    if (apu_) check(apu_->Initialise(), kApu);
    if (iceProtection_) check(iceProtection_->Initialise(), kIceRain);
    if (clock_) check(clock_->Initialise(), kClock);
    if (ddrmi_) check(ddrmi_->Initialise(), kDdrmi);
    if (hydraulics_) check(hydraulics_->Initialise(), kHydraulics);
    return ok;
}

void AircraftModel::Delete() {
    for (S slot : kDeleteOrder) {
        switch (slot) {
            case kAtmosphere: atmosphere_.reset(); break;
            case kAerodynamics: aero_.reset(); break;
            case kEquationsOfMotion: eqm_.reset(); break;
            case kDisplaySystem: displaySystem_.reset(); break;
            case kPhaseOfFlight: phaseOfFlight_.reset(); break;
            case kStandby: standby_.reset(); break;
            case kAutoThrust: autoThrust_.reset(); break;
            case kAutopilot: autopilot_.reset(); break;
            case kFcu: fcu_.reset(); break;
            case kFlightControls: flightControls_.reset(); break;
            case kFlaps: flaps_.reset(); break;
            case kElectrical: electrical_.reset(); break;
            case kLights: lights_.reset(); break;
            case kEngines: engines_.reset(); break;
            case kThrustLevers: throttleBox_.reset(); break;
            case kRadioAltimeter: radioAltimeter_.reset(); break;
            case kNavRadio: navRadio_.reset(); break;
            case kAdirs: adirs_.reset(); break;
            case kGps: gps_.reset(); break;
            case kGpws: gpws_.reset(); break;
            case kEcam: ecam_.reset(); break;
            case kTcas: tcas_.reset(); break;
            case kLandingGear: landingGear_.reset(); break;
            case kApu: apu_.reset(); break;
            case kIceRain: iceProtection_.reset(); break;
            case kFire: fire_.reset(); break;
            case kComms: comms_.reset(); break;
            case kDoors: doors_.reset(); break;
            case kClock: clock_.reset(); break;
            case kDdrmi: ddrmi_.reset(); break;
            case kFuel: fuel_.reset(); break;
            case kPneumatics: pneumatics_.reset(); break;
            case kMassCg: massCg_.reset(); break;
            case kOxygen: oxygen_.reset(); break;
            case kHydraulics: hydraulics_.reset(); break;
            case kFmsInterface: fmsInterface_.reset(); break;
            case kFmc: fmc_.reset(); break;
            default: break;
        }
    }
    created_ = false;
}

void AircraftModel::ResetSystems() {
    // In order: fuel pumps, ECAM, hydraulics, ADIRS, fire, oxygen, electrics,
    // then the autopilot and autothrust, APU, GPWS, gear, engines, flight
    // controls and flaps; the models not in the build yet have nothing to reset.
    if (fire_) fire_->Reset();
    if (fuel_) fuel_->ResetPumps();
    if (ecam_) ecam_->Reset();
    if (hydraulics_) hydraulics_->Reset();
    if (electrical_) electrical_->Reset();
    if (adirs_) adirs_->Reset();
    if (oxygen_) oxygen_->Reset();
    if (autopilot_) autopilot_->Reset();
    if (autoThrust_) autoThrust_->Reset();
    if (apu_) apu_->Reset();
    if (gpws_) gpws_->Reset();
    if (engines_) engines_->Reset();
    if (landingGear_) landingGear_->Reset();
    if (flightControls_) flightControls_->Reset();
    if (flaps_) flaps_->Reset();
}

void AircraftModel::ResetEngines() {
    if (engines_) engines_->ResetEngines();
}

void AircraftModel::Run(int slot, double dt) {
    if (observer_) observer_->OnModelCall(slot, dt);
    switch (slot) {
        case kAtmosphere:
            if (atmosphere_) atmosphere_->Iterate();
            break;
        case kAerodynamics:
            if (aero_) aero_->Iterate(dt);
            break;
        case kEquationsOfMotion:
            if (eqm_) eqm_->Iterate(dt);
            break;
        case kDisplaySystem:
            // No narrow-body panel or electrical model writes its areas yet.
            if (displaySystem_ && displaySystem_->GetAircraftFit() >= 10 && displaySystem_->GetAircraftFit() <= 13)
                Z15AreaFeed::Step(block_);
            if (displaySystem_) displaySystem_->Iterate(dt);
            break;
        case kPhaseOfFlight:
            if (phaseOfFlight_) phaseOfFlight_->Iterate(dt);
            break;
        case kStandby:
            if (standby_) standby_->Iterate(dt);
            break;
        case kAutoThrust:
            if (autoThrust_) autoThrust_->Iterate(dt);
            break;
        case kAutopilot:
            if (autopilot_) autopilot_->Iterate(dt);
            break;
        case kFcu:
            if (fcu_) fcu_->Iterate(dt);
            break;
        case kFlightControls:
            if (flightControls_) flightControls_->Iterate(dt);
            break;
        case kFlaps:
            if (flaps_) flaps_->Iterate(dt);
            break;
        case kElectrical:
            if (electrical_) electrical_->Iterate(dt);
            break;
        case kLights:
            if (lights_) lights_->Iterate(dt);
            break;
        case kEngines:
            if (engines_) engines_->Iterate(dt);
            break;
        case kThrustLevers:
            if (throttleBox_) throttleBox_->Iterate(dt);
            break;
        case kRadioAltimeter:
            if (radioAltimeter_) radioAltimeter_->Iterate(dt);
            break;
        case kNavRadio:
            if (navRadio_) navRadio_->Iterate(dt);
            break;
        case kAdirs:
            if (adirs_) adirs_->Iterate(dt);
            break;
        case kGps:
            if (gps_) gps_->Iterate(dt);
            break;
        case kGpws:
            if (gpws_) gpws_->Iterate(dt);
            break;
        case kEcam:
            if (ecam_) ecam_->Iterate(dt);
            break;
        case kTcas:
            if (tcas_) tcas_->Iterate(dt);
            break;
        case kLandingGear:
            if (landingGear_) landingGear_->Iterate(dt);
            break;
        case kApu:
            if (apu_) apu_->Iterate(dt);
            break;
        case kIceRain:
            if (iceProtection_) iceProtection_->Iterate(dt);
            break;
        case kFire:
            if (fire_) fire_->Iterate(dt);
            break;
        case kComms:
            if (comms_) comms_->Iterate();
            break;
        case kDoors:
            if (doors_) doors_->Iterate(dt);
            break;
        case kClock:
            if (clock_) clock_->Iterate(dt);
            break;
        case kDdrmi:
            if (ddrmi_) ddrmi_->Iterate(dt);
            break;
        case kFuel:
            if (fuel_) fuel_->Iterate(dt);
            break;
        case kPneumatics:
            if (pneumatics_) pneumatics_->Iterate(dt);
            break;
        case kMassCg:
            if (massCg_) massCg_->Iterate(dt);
            break;
        case kOxygen:
            if (oxygen_) oxygen_->Iterate(dt);
            break;
        case kHydraulics:
            if (hydraulics_) hydraulics_->Iterate(dt);
            break;
        case kFmsInterface:
            if (fmsInterface_) fmsInterface_->Update(dt);
            break;
        case kFmc:
            if (fmc_) fmc_->Update(dt);
            break;
        default:
            break;  // a slot whose model is not in the build yet
    }
}

void AircraftModel::SetFlightControlReset(bool on) {
    if (observer_) observer_->OnFlightControlReset(on);
    if (flightControls_) flightControls_->SetReset(on);
}

void AircraftModel::Iterate(double dt) {
    if (!block_) return;
    const std::int32_t eqmState = ShellField::Get<std::int32_t>(block_, ShellField::kEqmStateWord);
    if (eqmState >= 2 && eqmState <= 4) {
        // The trim pass, with the step time the previous call left.
        SetFlightControlReset(true);
        Run(kAtmosphere, 0.0);
        Run(kEquationsOfMotion, step_);
        Run(kAerodynamics, step_);
        Run(kThrustLevers, step_);
        Run(kEngines, step_);
    } else {
        SetFlightControlReset(false);
    }

    quadrupleStep_ = 4.0 * dt;
    doubleStep_ = 2.0 * dt;
    step_ = dt;
    halfStep_ = dt / 2.0;

    if (++cycle_ > 15) cycle_ = 0;
    const int q = cycle_ % 4;
    const bool even = cycle_ % 2 == 0;

    Run(kAtmosphere, 0.0);
    Run(kFcu, step_);
    Run(kAutopilot, step_);
    Run(kFlightControls, step_);
    Run(kDisplaySystem, step_);
    Run(kRadioAltimeter, step_);
    Run(kAdirs, step_);
    Run(kLandingGear, halfStep_);
    Run(kEquationsOfMotion, halfStep_);
    Run(kLandingGear, halfStep_);
    Run(kEquationsOfMotion, halfStep_);
    Run(kEcam, step_);

    if (even) {
        Run(kFmc, doubleStep_);
        Run(kAutoThrust, doubleStep_);
        Run(kAerodynamics, doubleStep_);
        Run(kTcas, doubleStep_);
    } else {
        Run(kFmsInterface, doubleStep_);
        if (autoThrust_) autoThrust_->SampleButtons();
        Run(kEngines, doubleStep_);
        Run(kGps, doubleStep_);
    }

    switch (q) {
        case 0:
            Run(kElectrical, quadrupleStep_);
            Run(kFuel, quadrupleStep_);
            Run(kPneumatics, quadrupleStep_);
            Run(kFire, quadrupleStep_);
            Run(kComms, 0.0);
            Run(kIceRain, quadrupleStep_);
            break;
        case 1:
            Run(kApu, quadrupleStep_);
            Run(kLights, quadrupleStep_);
            Run(kPhaseOfFlight, quadrupleStep_);
            Run(kOxygen, quadrupleStep_);
            Run(kGpws, quadrupleStep_);
            Run(kDdrmi, quadrupleStep_);
            break;
        case 2:
            Run(kHydraulics, quadrupleStep_);
            Run(kDoors, quadrupleStep_);
            Run(kNavRadio, quadrupleStep_);
            Run(kStandby, quadrupleStep_);
            break;
        default:
            Run(kFlaps, quadrupleStep_);
            Run(kClock, quadrupleStep_);
            Run(kMassCg, quadrupleStep_);
            Run(kThrustLevers, quadrupleStep_);
            break;
    }
    Flashers();
}

void AircraftModel::Flashers() {
    auto* bytes = static_cast<unsigned char*>(block_);
    if (slowFlasher_ > 60) {
        bytes[GenericBlock::kOneSecondFlasher] = 0;
        slowFlasher_ = -60;
    }
    if (slowFlasher_ > 0) bytes[GenericBlock::kOneSecondFlasher] = 1;
    ++slowFlasher_;
    if (fastFlasher_ > 30) {
        bytes[GenericBlock::kHalfSecondFlasher] = 0;
        fastFlasher_ = -30;
    }
    if (fastFlasher_ > 0) bytes[GenericBlock::kHalfSecondFlasher] = 1;
    ++fastFlasher_;
}

bool AircraftModel::DepartureRunwayFrom(int waypointCount, double latitude, double longitude, double course,
                                        double out[3]) {
    if (waypointCount < 1) return false;
    out[0] = latitude;
    out[1] = longitude;
    out[2] = course;
    return true;
}

bool AircraftModel::GetDepartureRunway(double out[3], int which) const {
    if (which != 0) return false;
    // The flight-management object of the FMC slot gives waypoint 0 of its route.
    if (!fmc_) return DepartureRunwayFrom(0, 0.0, 0.0, 0.0, out);
    return DepartureRunwayFrom(fmc_->GetNumberOfWaypoints(), fmc_->GetFromWaypointLatitude(),
                               fmc_->GetFromWaypointLongitude(), fmc_->GetFromWaypointCourse(), out);
}

double AircraftModel::GetZeroFuelWeight() const { return eqm_ ? eqm_->GetBaseMass() : 0.0; }

double AircraftModel::GetStallFactor() const { return aero_ ? aero_->GetStallFactor() : 0.0; }

double AircraftModel::GetTotalFuel() const { return fuel_ ? fuel_->GetTotalFuel() : 0.0; }

double AircraftModel::GetCentreOfGravity() const { return massCg_ ? massCg_->GetCg() : 0.0; }

bool AircraftModel::GetIlsInterceptPosition(IlsInterceptPosition* out) const {
    return navRadio_ && navRadio_->GetIlsInterceptPosition(out);
}
