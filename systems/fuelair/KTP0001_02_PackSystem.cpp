/*
 * Carries engine and APU bleed air through ducts and valves to two supplies, two packs and a
 * mixer, one time step per Iterate call, and publishes the results in the block's pneumatic area.
 * Within a step the air is followed downstream, and the lights, HP valves, cross bleed and packs
 * come after it. Decisions made late in a step, such as pack valves, flow level, cross bleed and
 * overheat latch, therefore reach the air in the next step. Each side's bleed pressure and
 * temperature are read from records that KTP0001_02_PneumaticSystem refreshes after this plant has
 * run. Initialise must supply a block before Iterate has any effect.
 */
#include "KTP0001_02_PackSystem.h"

#include <algorithm>
#include <cstring>

#include "BlockField.h"
#include "FiniteField.h"
#include "FuelAirInputs.h"
#include "LimitFunctions.h"
#include "MalfunctionRecord.h"
#include "PneumaticSystemOut.h"

using namespace fuelair_inputs;

namespace {
// Indexed by DuctIndex, so the order of these factors must follow that enum.
constexpr double kDuctLoss[KTP0001_02_PackSystem::kDuctCount] = {0.999, 0.998, 1.001, 0.95, 1.02, 0.98,
                                                                 1.0,   0.97,  1.01,  1.05, 1.0,  1.0};
constexpr double kPackLoss[2] = {0.97, 1.0};
constexpr double kPrecoolerFactor[2] = {1.002, 0.991};
constexpr double kMaxPressure = 2000000.0;  // Pa
constexpr double kHpValveClose = 324240.0;  // Pa, IP port pressure
constexpr double kApuBleedSpeed = 95.0;     // %
constexpr double kApuSupplyFlow = 1.0;
constexpr double kPackInletGood = 103419.77748387723;  // Pa, 15 psi
// Single-precision twin of the limit above, for comparison with the bleed record's float pressure
// without mixing precisions.
constexpr float kPackInletGoodFloat = 103419.78f;
constexpr double kPackTarget[2] = {15.0, 16.0};  // degrees C
constexpr double kPrecoolerTarget = 200.0;       // degrees C
constexpr int kBleedFailRecord = 39;             // engine 1; engine 2 the next record
// Applied to the port temperature when a supply is fed by its own engine alone: 200 degrees
// becomes 156 on the left and 164 on the right.
constexpr double kLeftSupplyCooling = 0.78, kRightSupplyCooling = 0.82;

double Mean(double a, double b) { return (a + b) / 2.0; }
DuctState MeanState(const DuctState& a, const DuctState& b) {
    return {Mean(a.pressure, b.pressure), Mean(a.temperature, b.temperature), Mean(a.flow, b.flow)};
}
}  // namespace

KTP0001_02_PackSystem::KTP0001_02_PackSystem()
    : precoolerLag_{EngineeringFilter(15.0), EngineeringFilter(15.0)},
      precoolerWashout_{EngineeringFilter(EngineeringFilter::kWashout, 5.0, 10.0),
                        EngineeringFilter(EngineeringFilter::kWashout, 5.0, 10.0)} {
    for (int d = 0; d < kDuctCount; ++d)
        if (kDuctLoss[d] != 1.0) duct_[d].SetLossFactor(kDuctLoss[d]);
    for (int p = 0; p < 2; ++p) {
        pack_[p].SetLossFactor(kPackLoss[p]);
        // Matches the 15 degrees that Initialise gives the nodes, so the first outputs do not
        // climb from zero.
        precoolerLag_[p].SetOutput(15.0);
        precoolerWashout_[p].SetOutput(0.0);
    }
}

// A null block leaves area_ null, which turns Iterate into a no-op. Only the published nodes are
// set here: valve positions, ducts, timers and latches keep their values if this is called again.
void KTP0001_02_PackSystem::Initialise(void* block) {
    block_ = static_cast<unsigned char*>(block);
    area_ = block_ ? GenericBlock::AreaAt<PneumaticArea>(block_) : nullptr;
    if (!area_) return;
    for (PneumaticNode& n : area_->node) n = {15.0, 101325.0, 0.0};
}

DuctState KTP0001_02_PackSystem::GetDuctState(int n) const {
    if (n < 0 || n >= kDuctCount) return {-1.0, -1.0, -1.0};
    return duct_[n].GetState();
}

// Positions are in seconds of travel, and callers take anything above zero as open. A negative
// lower end is thus an opening delay: from -0.5 with dt = 4/60 s, seven steps reach -0.03 and the
// eighth +0.03, which opens the valve. Closing from 1.0 takes about one second.
double KTP0001_02_PackSystem::Move(double position, bool up, double dt, double low, double high) {
    return Limit(low, position + (up ? dt : -dt), high);
}

// Copied by name because a node starts with its temperature, whereas DuctState starts with its
// pressure.
void KTP0001_02_PackSystem::SetNode(int n, const DuctState& s) {
    area_->node[n].temperature = s.temperature;
    area_->node[n].pressure = s.pressure;
    area_->node[n].flow = s.flow;
}

void KTP0001_02_PackSystem::Iterate(double dt) {
    if (!area_) return;
    dt_ = dt;
    ambient_ = {GetBoundedField(block_, kStaticPressure, kMinAirPressure, kMaxAirPressure, 101325.0),
                GetBoundedField(block_, kStaticAirTemperature, kMinAirTemperature, kMaxAirTemperature, 15.0),
                GetBoundedField(block_, kTotalPressure, kMinAirPressure, kMaxAirPressure, 101325.0)};
    const AirPanelSwitches& panel = *GenericBlock::AreaAt<AirPanelSwitches>(block_);
    engineButton_[0] = panel.eng1Bleed;
    engineButton_[1] = panel.eng2Bleed;
    // The order matters: the supplies read the engine valve flags and APU node written just before
    // them, the right supply reads the left duct of this step, and the mixer reads both pack
    // outlets.
    EngineBleed(0);
    EngineBleed(1);
    ApuBleed();
    LeftSupply();
    RightSupply();
    PackOutlet(0);
    PackOutlet(1);
    Mixer();
    // Bounds the published pressures only; the ducts keep their own values. It must precede
    // RunPack, which reads the APU node's pressure.
    for (PneumaticNode& n : area_->node) n.pressure = Limit(ambient_.pressure, n.pressure, kMaxPressure);
    Annunciators();
    HpValves();
    area_->apuAbove70 = GetFiniteField(block_, kApuSpeed) > 70.0;
    area_->alwaysZero = 0;
    CrossBleed();
    RunPack(0);
    RunPack(1);
    // Door flags lie two bytes apart. The result is stored after the packs have run, so an opened
    // door holds them shut from the next step.
    bool door = false;
    for (int i = 0; i < kDoorCount; ++i) door = door || block_[kDoorOpen + 2 * i];
    groundDoorOpen_ = block_[kGearOnGround1] && door;
}

// The target is 200 degrees once fan flow exceeds 0.2; below that the air passes uncooled. Inlet
// air above 200 adds a passing overshoot: 250 degrees gives an excess of 100, whose washout fades
// while the inlet stays steady. Both filters hold state per engine, so this must run once per
// engine in each step.
double KTP0001_02_PackSystem::Precooler(int e, double temperature, double coolingFlow) {
    const double excess = temperature > kPrecoolerTarget ? 2.0 * (temperature - kPrecoolerTarget) : 0.0;
    const double w = precoolerWashout_[e].Filter(excess, dt_);
    const double base = coolingFlow <= 0.2 ? temperature : kPrecoolerTarget;
    return precoolerLag_[e].Filter(0.4 * w + base, dt_);
}

void KTP0001_02_PackSystem::EngineBleed(int e) {
    const double pa = ambient_.pressure, ta = ambient_.temperature;
    const double n = Limit(0.0, GetFiniteField(block_, ForEngine(kEngineSpeed, e)), 200.0);
    const bool running = block_[ForEngine(kEngineRunning, e)];
    const bool starting = block_[ForEngine(kEngineStarting, e)];
    double k = 0.0;
    // Turns the pack flow level of the last step into bleed flow per percent of engine speed;
    // level 0, a shut pack, leaves k at zero.
    switch (packLevel_[e]) {
        case 1: k = 0.05; break;
        case 2: k = 0.1; break;
        case 3: k = 0.2; break;
        default: break;
    }
    const bool supplyUse = leftOnEngine_[e] || rightOnEngine_[e];
    Duct& ip = duct_[kIp1 + e];
    Duct& hp = duct_[kHp1 + e];
    Duct& fan = duct_[kFan1 + e];
    // At 101325 Pa ambient, the intermediate port's source pressure passes kHpValveClose at a
    // speed of about 27.7: 101325 + 202650 + 6.67 * 3039.75 = 324240. Below that the HP valve is
    // commanded to help.
    if (running) {
        ip.Update(dt_, {pa, Limit(pa, pa + 202650.0 + (n - 21.0) * 3039.75, kMaxPressure), ta + 130.0 + 1.5 * n,
                        (supplyUse ? k : 0.01) * n, true, true});
        hp.Update(dt_, {pa, Limit(pa, pa + 253312.5 + (n - 21.0) * 1013.25, kMaxPressure), ta + 210.0 + 4.0 * n,
                        k / 2.0 * n, true, true});
    } else {
        ip.Update(dt_, {pa, pa, ta + 1.5 * n, 0.0, true, true});
        hp.Update(dt_, {pa, pa, ta + 4.0 * n, 0.0, true, false});
    }
    fan.Update(dt_, {pa, pa + 1000.0 * n, ta + 0.5 * n, 0.1 * n, true, true});
    hpCommanded_[e] = ip.GetPressure() < kHpValveClose && running;
    DuctState mixed = ip.GetState();
    // Mixing follows the command at once; the valve travel kept in HpValves affects only the
    // published position.
    if (hpCommanded_[e]) {
        mixed = {(ip.GetPressure() + hp.GetPressure()) / 2.0, 0.4 * ip.GetTemperature() + 0.6 * hp.GetTemperature(),
                 ip.GetFlow() + hp.GetFlow()};
    }
    // The APU bleed valve acts through the inhibit of the valve; an overheat through its command.
    const bool button = engineButton_[e] && !overheatLatch_[e];
    // Even slots hold the command and odd slots the open state; the supplies and the lights read
    // the odd ones.
    area_->engineBleedValve[2 * e] = button && !apuValveOpen_;
    const bool inhibit = starting || apuValveOpen_ || !running;
    bleedValve_[e] = Move(bleedValve_[e], button && !inhibit, dt_, -0.5, 1.0);
    const bool open = bleedValve_[e] > 0.0;
    area_->engineBleedValve[2 * e + 1] = open;
    // With the valve shut the precooler is still run, on ambient air without cooling flow, so the
    // node temperature drifts to ambient instead of jumping.
    if (open) SetNode(e, {mixed.pressure, Precooler(e, mixed.temperature, fan.GetFlow()) * kPrecoolerFactor[e], mixed.flow});
    else SetNode(e, {pa, Precooler(e, ta, 0.0), 0.0});
    area_->hpPortPressure[e] = hp.GetPressure();
}

// Runs after EngineBleed, so the engine valves see a change of the APU valve one step later. The
// duct is fed as soon as the switch is on and speed exceeds 95, without waiting for the valve's
// 0.1 s delay.
void KTP0001_02_PackSystem::ApuBleed() {
    const double a = Limit(0.0, GetFiniteField(block_, kApuSpeed), 200.0);
    const AirPanelSwitches& panel = *GenericBlock::AreaAt<AirPanelSwitches>(block_);
    const bool on = panel.apuBleed && a > kApuBleedSpeed;
    const double pa = ambient_.pressure, ta = ambient_.temperature;
    Duct& apu = duct_[kApuDuct];
    if (on) apu.Update(dt_, {pa, pa + 2000.0 * a, ta + 0.5 * a, 0.05 * a, true, true});
    else apu.Update(dt_, {pa, pa, ta, 0.0, false, true});
    SetNode(PneumaticArea::kApuBleed, apu.GetState());
    apuValve_ = Move(apuValve_, on, dt_, -0.1, 1.0);
    area_->apuBleedCommanded = on;
    apuValveOpen_ = apuValve_ > 0.0;
    area_->apuBleedOpen = apuValveOpen_;
}

// When no source is valid, the callers pass ambient pressure and temperature with zero flow.
void KTP0001_02_PackSystem::Supply(int duct, int node, const DuctState& s, bool valid) {
    duct_[duct].Update(dt_, {ambient_.pressure, s.pressure, s.temperature, s.flow, valid, true});
    SetNode(node, duct_[duct].GetState());
}

// The order of the branches sets the priority: with cross bleed open, engine 1 comes first, then
// engine 2 unless the APU supplies; otherwise the APU goes before engine 1. The right duct read
// here still holds the last step's state. The leftOnEngine_ flags tell EngineBleed which engines
// to charge with pack flow.
void KTP0001_02_PackSystem::LeftSupply() {
    apuSupplying_ = area_->node[PneumaticArea::kApuBleed].flow > kApuSupplyFlow;
    const bool open1 = area_->engineBleedValve[1], open2 = area_->engineBleedValve[3];
    const bool x = crossBleedOpen_;
    const DuctState ip1 = duct_[kIp1].GetState(), right = duct_[kRightSupplyDuct].GetState();
    DuctState s = {ambient_.pressure, ambient_.temperature, 0.0};
    bool valid = true;
    leftOnEngine_[0] = leftOnEngine_[1] = false;
    if (x && open1) {
        s = MeanState(ip1, right);
        leftOnEngine_[0] = leftOnEngine_[1] = true;
    } else if (x && !apuSupplying_ && open2) {
        s = (open1 ? ip1.pressure : 0.0) > right.pressure ? ip1 : right;
        leftOnEngine_[1] = true;
    } else if (apuSupplying_) {
        s = duct_[kApuDuct].GetState();
    } else if (open1) {
        s = {ip1.pressure, kLeftSupplyCooling * ip1.temperature, ip1.flow};
        leftOnEngine_[0] = true;
    } else {
        valid = false;
    }
    Supply(kLeftSupplyDuct, PneumaticArea::kLeftSupply, s, valid);
}

// Here engine 2 takes priority over the APU, whose air arrives only through an open cross bleed,
// while the left supply takes it directly.
void KTP0001_02_PackSystem::RightSupply() {
    const bool open1 = area_->engineBleedValve[1], open2 = area_->engineBleedValve[3];
    const bool x = crossBleedOpen_;
    const DuctState ip2 = duct_[kIp2].GetState(), left = duct_[kLeftSupplyDuct].GetState();
    DuctState s = {ambient_.pressure, ambient_.temperature, 0.0};
    bool valid = true;
    rightOnEngine_[0] = rightOnEngine_[1] = false;
    if (x && open2) {
        s = MeanState(ip2, left);
        rightOnEngine_[1] = true;
        rightOnEngine_[0] = open1;
    } else if (open2) {
        s = {ip2.pressure, kRightSupplyCooling * ip2.temperature, ip2.flow};
        rightOnEngine_[1] = true;
    } else if (x && open1) {
        s = left;
        rightOnEngine_[0] = true;
    } else if (apuSupplying_ && x) {
        s = duct_[kApuDuct].GetState();
    } else {
        valid = false;
    }
    Supply(kRightSupplyDuct, PneumaticArea::kRightSupply, s, valid);
}

// Side p is added to the left and first-pack indices, so each pair must stay adjacent in the
// enums.
void KTP0001_02_PackSystem::PackOutlet(int p) {
    const Duct& supply = duct_[kLeftSupplyDuct + p];
    if (packOpen_[p]) {
        duct_[kPack1Duct + p].Update(dt_, {ambient_.pressure, 0.97 * supply.GetPressure(), 0.98 * supply.GetTemperature(),
                                           supply.GetFlow(), true, true});
    } else {
        duct_[kPack1Duct + p].Update(dt_, {ambient_.pressure, ambient_.pressure, ambient_.temperature, 0.0, false, true});
    }
    SetNode(PneumaticArea::kPack1Outlet + p, duct_[kPack1Duct + p].GetState());
}

void KTP0001_02_PackSystem::Mixer() {
    const PneumaticNode& a = area_->node[PneumaticArea::kPack1Outlet];
    const PneumaticNode& b = area_->node[PneumaticArea::kPack2Outlet];
    PneumaticNode& m = area_->node[PneumaticArea::kMixer];
    m.pressure = std::min(a.pressure, b.pressure);
    m.flow = Mean(a.flow, b.flow);
    // Ram air takes over only when total pressure exceeds the pack air. At 101325 Pa it gives a
    // flow of about 10.1, well above the 0.1 that the cabin step needs to count any inflow.
    if (GenericBlock::AreaAt<AirPanelSwitches>(block_)->ramAir && ambient_.total > m.pressure) {
        m.pressure = ambient_.total;
        m.flow = ambient_.total * 0.0001;
    }
    m.temperature = Mean(area_->pack[0].outletTemperature, area_->pack[1].outletTemperature);
}

void KTP0001_02_PackSystem::Annunciators() {
    const bool power = block_[BusPowered(kDc1)];
    const AirPanelSwitches& panel = *GenericBlock::AreaAt<AirPanelSwitches>(block_);
    unsigned char* l = block_ + kAirPanelLights;
    const int buttons[] = {kPack1Button, kPack2Button, kEng1BleedButton, kApuBleedButton, kEng2BleedButton};
    // Without power every listed light goes dark; with power, the lamp test lights them all. Both
    // skip the normal logic.
    if (!power || block_[kLampTestFlag]) {
        for (int b : buttons) l[2 * b] = l[2 * b + 1] = power;
        return;
    }
    const int engineButtons[2] = {kEng1BleedButton, kEng2BleedButton};
    for (int e = 0; e < 2; ++e) {
        l[2 * engineButtons[e]] = overheatLatch_[e];
        l[2 * engineButtons[e] + 1] = !(engineButton_[e] && (area_->engineBleedValve[2 * e + 1] || apuSupplying_));
    }
    l[2 * kApuBleedButton] = 0;
    l[2 * kApuBleedButton + 1] = apuValveOpen_;
    const bool packButton[2] = {panel.pack1 != 0, panel.pack2 != 0};
    const int packButtons[2] = {kPack1Button, kPack2Button};
    for (int p = 0; p < 2; ++p) {
        // A pack whose button is in but whose valve is shut shows the first light, also when an
        // open door holds it; with the button out, the second light shows instead.
        const bool fault = packButton[p] && !packOpen_[p];
        l[2 * packButtons[p]] = fault;
        l[2 * packButtons[p] + 1] = !packOpen_[p] && !fault;
    }
}

void KTP0001_02_PackSystem::HpValves() {
    for (int e = 0; e < 2; ++e) {
        area_->hpValve[2 * e] = hpCommanded_[e];
        hpValve_[e] = Move(hpValve_[e], hpCommanded_[e], dt_, -0.5, 1.0);
        area_->hpValve[2 * e + 1] = hpValve_[e] > 0.0;
    }
}

void KTP0001_02_PackSystem::CrossBleed() {
    const std::uint32_t selector = GenericBlock::AreaAt<AirPanelSwitches>(block_)->crossBleed;
    // Position 1 forces the valve open and 7 forces it shut; any other position follows the APU
    // bleed valve.
    const bool commanded = selector == 1u || (selector != 7u && apuValveOpen_);
    crossBleed_ = Move(crossBleed_, commanded, dt_, -1.0, 1.0);
    crossBleedOpen_ = crossBleed_ > 0.0;
    area_->crossBleedCommanded = commanded;
    area_->crossBleedOpen = crossBleedOpen_;
}

void KTP0001_02_PackSystem::RunPack(int p) {
    const AirPanelSwitches& panel = *GenericBlock::AreaAt<AirPanelSwitches>(block_);
    // High APU pressure raises only the demand to 210; packLevel_, which sets the engine bleed
    // flow, keeps the selector's level.
    const bool apuHighFlow = area_->node[PneumaticArea::kApuBleed].pressure > kPackInletGood;
    double demand = 210.0;
    int level = 3;
    if (panel.packFlow == 7u) {
        demand = 80.0;
        level = 1;
    } else if (panel.packFlow == 0u) {
        demand = 150.0;
        level = 2;
    }
    const float gauge = area_->bleed[p].pressure;
    // A NaN pressure compares false here, so the pack stays shut, and FiniteOr below hands the
    // pack model zero.
    const bool inletGood = gauge > kPackInletGoodFloat;
    const bool button = p == 0 ? panel.pack1 : panel.pack2;
    // An open APU bleed valve lifts the door hold, so a pack can run on APU air with doors open on
    // the ground.
    heldShut_[p] = button && groundDoorOpen_ && inletGood && !apuValveOpen_;
    const bool starting = block_[ForEngine(kEngineStarting, 0)] || block_[ForEngine(kEngineStarting, 1)];
    packOpen_[p] = button && inletGood && !starting && !heldShut_[p];
    std::uint8_t* open = p == 0 ? area_->pack1Open : area_->pack2Open;
    open[0] = open[1] = packOpen_[p];
    const PackInput input = {FiniteOr(gauge, 0.0), apuHighFlow ? 210.0 : demand,
                             area_->node[PneumaticArea::kLeftSupply + p].temperature, kPackTarget[p],
                             ambient_.temperature, packOpen_[p]};
    packLevel_[p] = packOpen_[p] ? level : 0;
    pack_[p].Update(dt_, input);
    const PackOutput out = pack_[p].GetOutputs();
    area_->pack[p] = {out.compressorOutletTemperature, out.outletTemperature, out.flow, out.bypassValve};
    const bool hot = area_->bleed[p].temperature > kOverheat;
    // The time must be unbroken: one step at or below 275 degrees starts the count again.
    if (hot) overheatTimer_[p] += dt_;
    else overheatTimer_[p] = 0.0;
    // With the failure active and the valve open, bleed air warms 10 degrees per second: from 200
    // it passes 275 after 7.5 s and latches about 10 s later. The latch then shuts the engine
    // valve and the air cools, which clears the timer; the active record keeps the latch set,
    // otherwise the valve would reopen and the cycle repeat.
    overheatLatch_[p] = overheatTimer_[p] > kOverheatTime ||
                        (overheatLatch_[p] && MalfunctionRecords::IsActive(block_, kBleedFailRecord + p));
}
