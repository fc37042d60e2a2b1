/*
 * Advances the three hydraulic systems in rotation, one per call of Iterate, each with three times
 * the step so that it still keeps real time. Inputs, switch events and reservoir air pressure are
 * refreshed first, as the system steps rely on them. The monitoring unit, consumer pressures,
 * malfunctions and display records follow in each step, whichever system was due. ResetControl
 * comes last, so a reset overrides what the step has just computed. A total freeze skips the whole
 * sequence.
 */
#include "Z26_Hyd.h"

#include <cmath>

#include "AirDataArea.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "ElecPageRecords.h"
#include "FlightControlSurfaceArea.h"
#include "GenericBlockMap.h"
#include "HydDistributionRecord.h"
#include "Hsmu.h"
#include "LimitFunctions.h"
#include "PneumaticSystemOut.h"
#include "FiniteField.h"
#include "UndercarriageOut.h"
#include "Z26_EnginesOut.h"

namespace {
constexpr std::size_t kStaticPressure = AirDataArea::kStaticPressure;
constexpr std::size_t kCas = AirDataArea::kCalibratedAirspeed;
constexpr std::size_t kAmbient = AirDataArea::kStaticTemperatureC;
constexpr std::size_t kEngine1N2 = engines_out::OutputField(0, offsetof(EngineOutputArea, n2)),
                      kEngine2N2 = engines_out::OutputField(1, offsetof(EngineOutputArea, n2));
using undercarriage_fields::kOnGroundBytes;  // nose, left main, right main
constexpr std::size_t SurfaceField(std::size_t member) { return FlightControlSurfaceArea::kOffset + member; }
// the spoiler sum is two fields
constexpr std::size_t kSurfaces[5] = {SurfaceField(offsetof(FlightControlSurfaceArea, elevator)),
                                      SurfaceField(offsetof(FlightControlSurfaceArea, aileron)),
                                      SurfaceField(offsetof(FlightControlSurfaceArea, rudder)), 0,
                                      SurfaceField(offsetof(FlightControlSurfaceArea, stabiliser))};
constexpr std::size_t kLeftSpoilers =
    FlightControlSurfaceArea::kOffset + offsetof(FlightControlSurfaceArea, spoilerLeft);
constexpr std::size_t kRightSpoilers =
    FlightControlSurfaceArea::kOffset + offsetof(FlightControlSurfaceArea, spoilerRight);
// The left and right supply pressures and engine 1's HP port pressure (f64, Pa).
constexpr std::size_t NodePressure(int node) {
    // Adds up the area's place in the block, the start of the node array, the chosen node and the
    // pressure member, so that the node can be a function parameter and the result still a
    // compile-time constant.
    return PneumaticArea::kOffset + offsetof(PneumaticArea, node) + sizeof(PneumaticNode) * static_cast<std::size_t>(node) +
           offsetof(PneumaticNode, pressure);
}
constexpr std::size_t kPneumatic[3] = {NodePressure(PneumaticArea::kLeftSupply), NodePressure(PneumaticArea::kRightSupply),
                                       PneumaticArea::kOffset + offsetof(PneumaticArea, hpPortPressure)};
// f32, the emergency generator's load value of the SD ELEC AC record, shown as "FLAP MOVING"
constexpr std::size_t kFlapMovement = ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator) +
                                      3 * sizeof(ElecGeneratorCell) + offsetof(ElecGeneratorCell, load);

// One definition serves all five surfaces, but each gets its own filter in the constructor, so
// their histories do not mix.
const FilterDefinition kSurfaceWashout = {EngineeringFilter::kWashout, 0.5, 0.5, 0.1};
}  // namespace

// The monitoring unit and the RAT are given the address of out_, and the monitoring unit also
// those of the three circuits. They point into this object, so it has to stay where it was built.
Z26_Hyd::Z26_Hyd(void* block)
    : BaseModel(block),
      washout_{EngineeringFilter(kSurfaceWashout), EngineeringFilter(kSurfaceWashout),
               EngineeringFilter(kSurfaceWashout), EngineeringFilter(kSurfaceWashout),
               EngineeringFilter(kSurfaceWashout)} {
    hsmu_ = std::make_unique<Hsmu>(block, &out_);
    rat_.SetPointers(block, &out_);
    SetUpPanel();
    SetUpBlue();
    SetUpYellow();
    SetUpGreen();
    SetUpDebugPage();
    // Needs hsmu_ to exist already, so it cannot move above the make_unique call.
    hsmu_->SetCircuits(&green_, &yellow_, &blue_);
    for (EngineeringFilter& w : washout_) w.SetOutput(0.0);
}

// Defaulted here and not in the header, because unique_ptr needs the complete Hsmu type to delete
// it and the header only declares that class.
Z26_Hyd::~Z26_Hyd() = default;

bool Z26_Hyd::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_Hyd",
                        {"%Z% KT-P-0032  KT-P-0032-HYD  Z26_Hyd $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  Z26_Hyd $Revision: 1.1 $",
                         "%Z% KT-P-0032 KT_P_0032_HYD  Common $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  HydSysOut $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  HydCirciut $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  HydCirciut $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  ElecPump $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  ElecPump $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  EngPump $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  EngPump $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  Hsmu $Revision: 1.2 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  Hsmu $Revision: 1.2 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  RAT $Revision: 1.2 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  RAT $Revision: 1.2 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  RatLfi $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  Z26_HydBlue $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  Z26_HydGreen $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  Z26_HydYellow $Revision: 1.1 $",
                         "%Z% KT-P-0032 KT-P-0032-LIGHTS  Z26_HydDebug $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  Z26_HydPanel $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  Z26_HydWiring $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  Z26_HydDistrubution $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  Z26_Hydmalfs $Revision: 1.1 $",
                         "%Z% KT-P-0032  KT-P-0032-HYD  Z26_HydToDisplays $Revision: 1.1 $"});
    // The idents are registered even without a block; the result only tells the caller whether
    // there is one to work on.
    return block_ != nullptr;
}

// An index other than blue or yellow gives green, so the caller always gets a valid circuit.
const HydCirciut& Z26_Hyd::GetCircuit(int system) const {
    switch (system) {
        case kHydBlue: return blue_;
        case kHydYellow: return yellow_;
        default: return green_;
    }
}

// The writable twin of GetCircuit; both switches must keep the same mapping, or readers would see
// another system than the one being stepped.
HydCirciut& Z26_Hyd::Circuit(int system) {
    switch (system) {
        case kHydBlue: return blue_;
        case kHydYellow: return yellow_;
        default: return green_;
    }
}

// Leaves phase_, iterations_ and resetCountdown_ alone. ResetControl calls this repeatedly, and
// clearing iterations_ here would keep the start-up reset from ever ending.
void Z26_Hyd::Reset() {
    ClearDisplayLatches();
    rat_.Reset();
    hsmu_->Reset();
    green_.Reset();
    yellow_.Reset();
    blue_.Reset();
}

void Z26_Hyd::Iterate(double dt) {
    if (!block_ || GetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze)) return;
    // Stops at kResetIterations, so the counter cannot overflow in a long session. Frozen steps
    // return before this and do not count.
    if (iterations_ < kResetIterations) ++iterations_;
    // An unusable dt becomes 0, so the step still runs but no time passes in it.
    dt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    // Each system is due once in three steps and must cover the time of all three: a dt of 0.04 s
    // gives 0.12 s.
    dt3_ = 3.0 * dt_;
    // The phase is advanced before use, so the first step after construction takes phase 1 (blue),
    // followed by yellow and then green.
    if (++phase_ > 2 || phase_ < 0) phase_ = 0;

    ReadInputs();
    DetectSwitchEvents();
    UpdateReservoirAirPressure();
    switch (phase_) {
        case 0:
            UpdatePanel();
            UpdateGreen();
            DistributeGreen();
            break;
        case 1:
            UpdateWiring();
            UpdateBlue();
            DistributeBlue();
            break;
        default:
            // The RAT shares the yellow phase, so it too runs once in three steps and takes dt3_.
            rat_.Iterate(dt3_, in_.cas);
            UpdateYellow();
            DistributeYellow();
            break;
    }
    // Runs in each of the three phases and therefore takes dt_, not dt3_.
    hsmu_->Iterate(dt_);
    CopyConsumerPressures();
    UpdateInops();
    ReadMalfunctions();
    WriteDisplayRecords(phase_);
    UpdateSurfaceRates();
    WriteDebugPage();
    ResetControl();
}

// A value that is not finite is replaced by the one held from the step before, so a single NaN in
// the block cannot spread into the circuits or stay in the filters.
void Z26_Hyd::ReadInputs() {
    in_.staticPressure = FiniteOr(GetField<double>(block_, kStaticPressure), in_.staticPressure);
    in_.cas = FiniteOr(GetField<double>(block_, kCas), in_.cas);
    in_.ambient = FiniteOr(GetField<double>(block_, kAmbient), in_.ambient);
    in_.n2[0] = FiniteOr(GetField<double>(block_, kEngine1N2), in_.n2[0]);
    in_.n2[1] = FiniteOr(GetField<double>(block_, kEngine2N2), in_.n2[1]);
    for (int i = 0; i < kRateCount; ++i) {
        // The spoiler entry of kSurfaces is 0 and no real offset, so this index must take the
        // branch that adds the left and right fields. If either side is not finite, the whole
        // previous sum is kept.
        const double x = i == kSpoilerRate
                             ? GetField<double>(block_, kLeftSpoilers) + GetField<double>(block_, kRightSpoilers)
                             : GetField<double>(block_, kSurfaces[i]);
        // The limit bounds finite but absurd values: 3.0e6 is held as 1.0e6.
        in_.surface[i] = Limit(-1.0e6, FiniteOr(x, in_.surface[i]), 1.0e6);
    }
    for (int i = 0; i < 3; ++i) in_.pneumatic[i] = FiniteOr(GetField<double>(block_, kPneumatic[i]), in_.pneumatic[i]);
    in_.flapMovement = FiniteOr(GetField<float>(block_, kFlapMovement), in_.flapMovement);
    const auto* bytes = static_cast<const std::uint8_t*>(block_);
    // Both main gears must report ground; the nose entry, index 0, is not looked at.
    bothOnGround_ = bytes[kOnGroundBytes[1]] && bytes[kOnGroundBytes[2]];
}

void Z26_Hyd::UpdateReservoirAirPressure() {
    // The largest pressure offered this step; a maximum kept across steps would
    // never fall after a descent or a loss of bleed air.
    double p = in_.staticPressure;
    // Static pressure is the floor: with 100000 Pa outside and a supply at 300000 Pa the result is
    // 300000, and with all three sources at 0 it falls back to 100000.
    for (double x : in_.pneumatic)
        if (x > p) p = x;
    reservoirAir_ = p;
}

// Copies all three systems in each step although only one was distributed in it; the other two
// repeat their last values. It has to come after the Distribute calls to pick up the new one.
void Z26_Hyd::CopyConsumerPressures() {
    const HydDistributionArea& d = *GenericBlock::AreaAt<HydDistributionArea>(block_);
    SetField<double>(block_, hyd_fields::kGreenConsumerPressure, d.system[HydDistributionArea::kGreen].priorityUsersPressure);
    SetField<double>(block_, hyd_fields::kYellowConsumerPressure, d.system[HydDistributionArea::kYellow].priorityUsersPressure);
    SetField<double>(block_, hyd_fields::kBlueConsumerPressure, d.system[HydDistributionArea::kBlue].priorityUsersPressure);
}

void Z26_Hyd::ResetControl() {
    // The first iterations, the systems-reset request and the 49 after it reset the systems.
    if (resetCountdown_ > -1) --resetCountdown_;
    // Set after the decrement, so the requesting step itself sees 100. A request that stays on
    // reloads the count and keeps the systems in reset until it is released.
    if (GetField<std::uint8_t>(block_, GenericBlock::kSystemsReset)) resetCountdown_ = 100;
    // After a request the count runs from 100 down to 51 with a reset in each step; at 50 the
    // resets stop. At start-up iterations_ is 1 in the first step, so steps 1 to 99 reset and step
    // 100 is the first to keep its results.
    if (resetCountdown_ > 50 || iterations_ < kResetIterations) Reset();
}
