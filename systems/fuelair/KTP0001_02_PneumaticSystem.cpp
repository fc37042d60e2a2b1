#include "KTP0001_02_PneumaticSystem.h"

#include <algorithm>
#include <cmath>

#include "BlockField.h"
#include "ConfigControl.h"
#include "FiniteField.h"
#include "FuelAirInputs.h"
#include "InitMessage.h"
#include "LimitFunctions.h"
#include "MalfunctionRecord.h"
#include "PneumaticSystemOut.h"

using namespace fuelair_inputs;

namespace {
constexpr double kSelectorTemperature[8] = {24.0, 26.0, 28.0, 30.0, 24.0, 18.0, 20.0, 22.0};
constexpr double kInflowPerMetre = 0.001375;
constexpr double kOutflowGain = 0.0005;
constexpr double kSupplyFlow = 0.5;
constexpr double kMixerFlow = 0.1;
constexpr int kBleedFailRecord = 39;  // engine 1; engine 2 the next record
}  // namespace

KTP0001_02_PneumaticSystem::KTP0001_02_PneumaticSystem(void* block) : BaseModel(block) {
    Initialise();
    cabin_.SetBlock(block);
}

KTP0001_02_PneumaticSystem::~KTP0001_02_PneumaticSystem() = default;

void KTP0001_02_PneumaticSystem::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "KT-P-00001-02_PneumaticSystem",
                        {"%Z% KT-P-0001-02 KT-P-0001-02-7040 KTP0001_02_PneumaticSystem.cpp $Revision: 1.2 $",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7040 KTP0001_02_PneumaticSystem.h $Revision: 1.2 $",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7040:03 PneumaticSystemOut.h $Revision: 1.2 $",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7041 KTP0001_02_PackSystem $Revision: 1.3 $",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7042 Duct Pack PressureVessel $Revision: 1.2 $",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7043 KTP0001_02_Ecs KTP0001_02_Cabin $Revision: 1.2 $",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7044 CabinPressureController $Revision: 1.2 $"});
    if (!block_) return;
    initMessage_ = std::make_unique<InitMessage>(block_, kStartupSlot);
    initMessage_->SetModelInfo("KTP0001_02_PneumaticSystem", "Version 1.2", "Cabin Pressure");
    auto* bytes = static_cast<unsigned char*>(block_);
    lights_ = bytes + kAirPanelLights;
    switches_ = bytes + AirPanelSwitches::kOffset;
    verticalSpeedLag_ = std::make_unique<EngineeringFilter>(10.0);
    verticalSpeedLag_->SetOutput(0.0);
    packs_.Initialise(block_);
    controller_.Initialise(block_);
    ecs_.Initialise(&Area().ecs);
    controllerInControl_[0] = true;
    controllerInControl_[1] = false;
    heat_[0] = heat_[1] = warmUp_[0] = warmUp_[1] = 0.0;
}

PneumaticArea& KTP0001_02_PneumaticSystem::Area() const { return *GenericBlock::AreaAt<PneumaticArea>(block_); }

bool KTP0001_02_PneumaticSystem::IsOnGround() const {
    const auto* b = static_cast<const unsigned char*>(block_);
    return b[kGearOnGround1] || b[kGearOnGround2];
}

double KTP0001_02_PneumaticSystem::CabinTemperature() const {
    const EcsOutputArea& ecs = Area().ecs;
    // Within the air temperatures the model takes from the block: the cabin's
    // air at a temperature no air has would leave it without a pressure.
    const double mean = (ecs.zoneTemperature[1] + ecs.zoneTemperature[2] + ecs.zoneTemperature[3]) / 3.0;
    return Limit(kMinAirTemperature, FiniteOr(mean, 24.0), kMaxAirTemperature);
}

double KTP0001_02_PneumaticSystem::SelectorTemperature(std::uint32_t position) {
    return kSelectorTemperature[position > 7u ? 7u : position];
}

void KTP0001_02_PneumaticSystem::Iterate(double dt) {
    if (!block_) return;
    auto* b = static_cast<unsigned char*>(block_);
    dt_ = dt > 0.0 ? FiniteOr(dt) : 0.0;
    if (b[kTotalFreeze]) return;
    const int altitudeRecord = InitialConditionRecord(kIcAltitude);
    if (b[InitialConditionValidOffset(altitudeRecord)]) {
        cabin_.Reset(GetBoundedField(block_, InitialConditionValueOffset(altitudeRecord), kMinAltitude, kMaxAltitude),
                     CabinTemperature());
        controller_.Reset();
        // Put there at rest: the rate shown starts again from zero.
        verticalSpeedLag_->SetOutput(0.0);
    }
    // An aircraft put on the ground (the program's start, a LOAD or a
    // reposition there) stands with its cabin open to the outside. The
    // equations of motion and the terrain take the initial conditions of a
    // placing in their own steps, ahead of this model's, which comes every
    // fourth: the model knows a placing by its own first step and by the
    // aircraft's altitude moving farther in a step than any aircraft moves.
    // The outside air of a step is published at its start, before the
    // equations of motion move the aircraft: a placing made in this model's
    // own step (a reset onto the ground takes one step) finds the old place's
    // air, and the cabin is opened to the new place's at the next step.
    const double altitude = GetBoundedField(block_, kAircraftAltitude, kMinAltitude, kMaxAltitude);
    const bool moved = !stepped_ || std::fabs(altitude - lastAltitude_) > flight_model_out::kPlacingStep;
    placing_ = moved || movedLastStep_;
    movedLastStep_ = moved;
    stepped_ = true;
    lastAltitude_ = altitude;
    ac_[0] = b[BusPowered(kAc1)];
    ac_[1] = b[BusPowered(kAc2)];
    ambientPressure_ = GetBoundedField(block_, kStaticPressure, kMinAirPressure, kMaxAirPressure, 101325.0);
    ambientTemperature_ = GetBoundedField(block_, kStaticAirTemperature, kMinAirTemperature, kMaxAirTemperature, 15.0);
    Update();
    UpdateBleedSide(0);
    UpdateBleedSide(1);
    WriteOutputs();
}

void KTP0001_02_PneumaticSystem::Update() {
    auto* b = static_cast<unsigned char*>(block_);
    PneumaticArea& a = Area();
    const bool onGround = IsOnGround();
    const int equaliseRecord = InitialConditionRecord(kIcGroundElevation);
    // Put on the ground, or asked to equalise there, the cabin opens to the
    // outside: the outflow valves where the ground function drives them.
    const bool placed = (b[InitialConditionValidOffset(equaliseRecord)] || placing_) && onGround;
    if (placed) controller_.OpenOnGround();
    outflowValve_[0] = controller_.GetOutflowValve1();
    outflowValve_[1] = controller_.GetOutflowValve2();

    const double lastDp = cabinOut_.differentialPressure;
    const double inflow =
        a.node[PneumaticArea::kMixer].flow <= kMixerFlow ? 0.0 : Limit(1.0, lastAltitude_ * kInflowPerMetre, 2.75);
    safetyValve_ = lastDp > kSafetyValve;
    // On the ground the outflow valves open wide to the outside: besides the
    // flow the differential pressure drives through them, they pass the packs'
    // inflow in the measure of their opening, so that fully open they hold the
    // cabin at the outside pressure (the differential pressure alone would
    // carry the packs' air out only with the cabin 1,000 Pa above it).
    const double open = 0.5 * (outflowValve_[0] + outflowValve_[1]);
    const double outflow = kOutflowGain * (outflowValve_[0] + outflowValve_[1]) * lastDp +
                           (onGround ? open * inflow : 0.0) + (safetyValve_ ? 100.0 * lastDp : 0.0);
    cabin_.Iterate({ambientPressure_, CabinTemperature(), dt_, inflow, outflow}, cabinOut_);

    controller_.Iterate({cabinOut_.differentialPressure, cabinOut_.altitude, cabinOut_.verticalSpeed, dt_,
                         ac_[0] || ac_[1], ditching_});
    packs_.Iterate(dt_);

    const AirPanelSwitches& p = *GenericBlock::AreaAt<AirPanelSwitches>(block_);
    ecs_.Iterate({p.hotAir1 != 0, p.hotAir2 != 0, a.node[PneumaticArea::kLeftSupply].flow > kSupplyFlow,
                  a.node[PneumaticArea::kRightSupply].flow > kSupplyFlow, dt_, ambientTemperature_,
                  SelectorTemperature(p.temperature1), SelectorTemperature(p.temperature2)});
    ecs_.SetCargoSettings(GetField<std::uint32_t>(block_, kVentilationColdHot),
                          GetField<std::uint32_t>(block_, kVentilationOffNormMax), b[kVentilationButtons] != 0,
                          b[kVentilationButtons + 3] != 0);
    if (placed) {
        // And the cabin at the outside pressure, at rest, its air at the zone
        // temperatures its next step takes.
        cabin_.Equalise(ambientPressure_, CabinTemperature(), cabinOut_);
        verticalSpeedLag_->SetOutput(0.0);
    }
    UpdateLights();
    UpdateAntiIce();
    ramAir_ = p.ramAir;
    a.ramAir[0] = a.ramAir[1] = ramAir_;
    UpdatePlantFaults();
    UpdateInops();
    inFlight_ = !onGround;
    const std::uint32_t state = controller_.GetState();
    controllerInControl_[0] = state == 1;
    controllerInControl_[1] = state == 2;
    ditching_ = p.ditching;
}

void KTP0001_02_PneumaticSystem::UpdateBleedSide(int side) {
    PneumaticArea& a = Area();
    const PneumaticNode& engine = a.node[PneumaticArea::kEngine1Bleed + side];
    const PneumaticNode& supply = a.node[PneumaticArea::kLeftSupply + side];
    BleedSideRecord& r = a.bleed[side];
    const double pressure = std::max(supply.pressure, engine.pressure);
    r.pressure = static_cast<float>(Limit(-1.0e7, pressure - ambientPressure_, 1.0e7));
    r.pressureAvailable = pressure > 1.1 * ambientPressure_;
    const bool open = a.engineBleedValve[2 * side + 1];
    const bool otherOpen = a.engineBleedValve[2 * (1 - side) + 1];
    double t = FiniteOr(r.temperature, ambientTemperature_);
    if (!open) {
        if (a.crossBleedOpen && otherOpen) t = supply.temperature;
        else t -= 0.5 * dt_;
    } else if (MalfunctionRecords::IsActive(block_, kBleedFailRecord + side)) {
        t += 10.0 * dt_;
    } else {
        t = engine.temperature;
    }
    if (a.node[PneumaticArea::kApuBleed].flow > 1.0 && r.pressureAvailable) t = a.node[PneumaticArea::kApuBleed].temperature;
    const double limit = side == 0 ? 301.9 : 307.9;
    if (t > limit) {
        t = limit;
        r.aboveAmbient = 0;
    } else if (t >= ambientTemperature_) {
        r.aboveAmbient = 1;
    } else {
        t = ambientTemperature_;
        r.aboveAmbient = 0;
    }
    r.temperature = static_cast<float>(t);
}
