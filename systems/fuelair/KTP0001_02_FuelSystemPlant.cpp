// The fuel plant: pumps and valves from their commands, the pressurised
// lines, and the flows between the tanks, the engines and the APU. Every
// transfer gives its receiver only what its source lost, so the total on
// board changes by what the engines and the APU burn and by jettison alone.
#include <algorithm>
#include <cmath>

#include "KTP0001_02_FuelSystem.h"
#include "LimitFunctions.h"

namespace {
constexpr double kTailFill = 4.0;        // kg/s into the trim tank
constexpr double kOuterTransfer = 3.0;   // kg/s
constexpr double kJettison = 3.0;        // kg/s from each mid tank
constexpr double kTopUpLevel = 1000.0;   // kg, inner tank
constexpr double kTopUpStep = 10.0;      // kg per step
constexpr double kBalanceRate = 2.0;     // kg/s
constexpr double kTailPumpSuction = 30.0;   // s of an empty tail the transfer pump still draws
constexpr double kForwardLineHold = 60.0;   // s
// Per side: inner, mid, outer tank, the three pumps, the inner inlet, the
// outer transfer, the forward-transfer inlet and the centre transfer valve.
struct SideParts {
    // Index 0 is left and 1 is right, the same order as demand, perPumpDraw and the other per-side
    // arrays, so one loop can serve both.
    int inner, mid, outer;
    int main1, main2, standby, centrePump;
    int inlet, outerValve, forwardInlet, centreValve;
};
constexpr SideParts kSide[2] = {
    {kTankLeftInner, kTankLeftMid, kTankLeftOuter, KTP0001_02_FuelSystem::kLeftMain1,
     KTP0001_02_FuelSystem::kLeftMain2, KTP0001_02_FuelSystem::kLeftStandby, KTP0001_02_FuelSystem::kLeftCentre,
     KTP0001_02_FuelSystem::kLeftInnerInlet, KTP0001_02_FuelSystem::kLeftOuterTransfer,
     KTP0001_02_FuelSystem::kLeftForwardInlet, KTP0001_02_FuelSystem::kLeftCentreTransfer},
    {kTankRightInner, kTankRightMid, kTankRightOuter, KTP0001_02_FuelSystem::kRightMain1,
     KTP0001_02_FuelSystem::kRightMain2, KTP0001_02_FuelSystem::kRightStandby, KTP0001_02_FuelSystem::kRightCentre,
     KTP0001_02_FuelSystem::kRightInnerInlet, KTP0001_02_FuelSystem::kRightOuterTransfer,
     KTP0001_02_FuelSystem::kRightForwardInlet, KTP0001_02_FuelSystem::kRightCentreTransfer},
};
// Feed-pressure thresholds of the outer, mid and centre fuel: 53 kg left, 78 kg right.
constexpr double kFeedThreshold[2] = {53.0, 78.0};
}  // namespace

// The lines come first, worked out from the pump pressures and valve positions of the previous
// step. Then pumps and valves are updated, and the tanks flow last on their new state. The centre
// pump buttons are taken in UpdatePanel, not here.
void KTP0001_02_FuelSystem::RunPlant() {
    const auto& p = in_.panel;
    pumpCommand_[kLeftMain1] = p.leftMain1 != 0;
    pumpCommand_[kLeftMain2] = p.leftMain2 != 0;
    pumpCommand_[kLeftStandby] = p.leftStandby != 0;
    pumpCommand_[kRightMain1] = p.rightMain1 != 0;
    pumpCommand_[kRightMain2] = p.rightMain2 != 0;
    pumpCommand_[kRightStandby] = p.rightStandby != 0;
    UpdateLines();
    UpdatePumps();
    UpdateValves();
    UpdateTanks();
}

int KTP0001_02_FuelSystem::PumpsWithPressure(int side) const {
    const SideParts& s = kSide[side == 1 ? 1 : 0];
    return pump_[s.main1].HasPressure() + pump_[s.main2].HasPressure() + pump_[s.standby].HasPressure();
}

void KTP0001_02_FuelSystem::UpdateLines() {
    // The gallery needs at least two pressurised pumps on both sides. Two left and one right leave
    // it dead, though one pump can be enough for a side's own feed line.
    const bool aft = valve_[kLeftGallery].IsOpen() && valve_[kRightGallery].IsOpen() && PumpsWithPressure(0) > 1 &&
                     PumpsWithPressure(1) > 1;
    line_[kAftGallery] = aft;
    // Two sources can hold the line: the gallery, or the tail pump until the tail has been empty
    // for 60 s. Both need at least one open trim line valve.
    line_[kForwardLine] = (aft || (pump_[kTailTransfer].HasPressure() && valve_[kTailOutlet].IsOpen() &&
                                   tailEmptyTime_ < kForwardLineHold)) &&
                          (valve_[kTrimLineA].IsOpen() || valve_[kTrimLineB].IsOpen());
    line_[kApuLine] = valve_[kApuFuel].IsOpen() && (valve_[kApuIsolation].IsOpen() || aft) &&
                      (pump_[kApuFeed1].HasPressure() || pump_[kApuFeed2].HasPressure());
    const double centre = tank_[kTankCentre].GetMass();
    for (int side = 0; side < 2; ++side) {
        const SideParts& s = kSide[side];
        // Inner fuel is left out, and centre fuel counts while this side's centre pump has
        // pressure. With 30 kg outer and 20 kg mid the left line stays dead, as 50 is not above
        // 53; 10 kg in a pumped centre tank lifts the sum to 60.
        const double fuel = tank_[s.outer].GetMass() + tank_[s.mid].GetMass() +
                            (pump_[s.centrePump].HasPressure() ? centre : 0.0);
        // Relies on kRightFeed following kLeftFeed directly.
        line_[kLeftFeed + side] = PumpsWithPressure(side) > 0 && fuel > kFeedThreshold[side];
    }
}

void KTP0001_02_FuelSystem::UpdatePumps() {
    const bool ac = in_.ac1 || in_.ac2 || in_.acEss;
    // Kept apart because these two pumps can still run without AC, on the APU supply. The second
    // depends on the forward line, so UpdateLines must have run first.
    auto apuPumps = [this] {
        pump_[kApuFeed1].SetCommand(pumpCommand_[kApuFeed1], true);
        pump_[kApuFeed2].SetCommand(pumpCommand_[kApuFeed2], line_[kForwardLine]);
        pump_[kApuFeed1].Update(dt_);
        pump_[kApuFeed2].Update(dt_);
    };
    if (!ac) {
        for (int p = 0; p < kPumpCount; ++p) {
            if (p == kApuFeed1 || p == kApuFeed2) continue;
            pump_[p].SetOff();
            pump_[p].Update(dt_);
        }
        if (in_.apuSupply) apuPumps();
        return;
    }
    for (int side = 0; side < 2; ++side) {
        const SideParts& s = kSide[side];
        const bool innerFuel = tank_[s.inner].HasFuel();
        pump_[s.main1].SetCommand(pumpCommand_[s.main1], innerFuel);
        pump_[s.main2].SetCommand(pumpCommand_[s.main2], innerFuel);
        auto delivering = [this](int p) { return pump_[p].HasPressure() && !pump_[p].CheckFault(); };
        // A selected standby pump waits until a main pump fails to deliver, the inner tank is low
        // or jettison flows. The main pumps are read before this step's Update, and tankLow dates
        // from the last monitor run.
        const bool standby = pumpCommand_[s.standby] &&
                             (!delivering(s.main1) || !delivering(s.main2) || monitor_.tankLow[s.inner] || fmu_.jettisonFlowing);
        pump_[s.standby].SetCommand(standby, tank_[s.mid].HasFuel());
        // Follows the command in fmu_, not the button state in pumpCommand_.
        pump_[s.centrePump].SetCommand(fmu_.centrePumpCommand[side], tank_[kTankCentre].HasFuel());
    }
    pump_[kTailTransfer].SetCommand(pumpCommand_[kTailTransfer], tailEmptyTime_ < kTailPumpSuction);
    for (int p = 0; p < kPumpCount; ++p)
        if (p != kApuFeed1 && p != kApuFeed2) pump_[p].Update(dt_);
    apuPumps();
}

void KTP0001_02_FuelSystem::UpdateValves() {
    valveCommand_[kEngine1Lp] = in_.master[0];
    valveCommand_[kEngine2Lp] = in_.master[1];
    valveCommand_[kCrossfeed] = in_.panel.crossfeed || fmu_.jettisonFlowing;
    valveCommand_[kSpare4] = valveCommand_[kSpare6] = valveCommand_[kSpare17] = valveCommand_[kSpare19] = 0;
    const bool powered = in_.batBus || in_.apuSupply;
    for (int v = 0; v < kValveCount; ++v) {
        valve_[v].Command(valveCommand_[v] != 0);
        valve_[v].Update(dt_, powered);
    }
}

void KTP0001_02_FuelSystem::UpdateTanks() {
    bool loading = false;
    for (FuelTank& t : tank_) {
        t.LoadIfActive();
        t.UpdateTemperature(dt_, ambient_);
        loading = loading || t.IsLoading();
    }
    FeedAndBalance();
    // A load is the instructor's: while it runs no fuel moves between the tanks.
    if (loading) {
        // FeedAndBalance has just set demand and draw, so those are kept. The transfer rates are
        // zeroed, or the first step after the load would add them to the wings as inflow.
        const Flows previous = flows_;
        flows_ = {};
        flows_.perPumpDraw[0] = previous.perPumpDraw[0];
        flows_.perPumpDraw[1] = previous.perPumpDraw[1];
        flows_.demand[0] = previous.demand[0];
        flows_.demand[1] = previous.demand[1];
    } else if (!in_.fuelFreeze && dt_ > 0.0) {
        // Must run before the wings, since WingFeed uses tailOut and tailFill. The outer and
        // centre flows are measured after the wings, so what leaves those tanks now reaches the
        // wings in the next step.
        TailFlows();
        double fillShort = 0.0;
        WingFeed(0, fillShort);
        WingFeed(1, fillShort);
        // What the wings could not give the trim tank it does not keep.
        if (fillShort > 0.0) tank_[kTankTail].AddIfNotLoading(-fillShort);
        OuterTransfers();
        CentreTransfer();
        InnerTopUp();
        Jettison();
    }
    UpdateTotals();
}

void KTP0001_02_FuelSystem::FeedAndBalance() {
    const bool xfeed = valve_[kCrossfeed].IsOpen();
    const bool leftFed = line_[kLeftFeed], rightFed = line_[kRightFeed];
    // An engine takes its fuel from the other side only through the open
    // crossfeed, when its own feed is not pressurised and the other one is;
    // otherwise from its own side, so that no engine is fed twice.
    const bool engine1ToRight = xfeed && !leftFed && rightFed;
    const bool engine2ToLeft = xfeed && !rightFed && leftFed;
    // With both engines at 1 kg/s, the crossfeed open and just the left line dead, demand becomes
    // 0 left and 2 right. With both lines dead each side keeps its own 1.
    flows_.demand[0] = (engine1ToRight ? 0.0 : gatedEngine_[0]) + (engine2ToLeft ? gatedEngine_[1] : 0.0);
    flows_.demand[1] = (engine2ToLeft ? 0.0 : gatedEngine_[1]) + (engine1ToRight ? gatedEngine_[0] : 0.0);
    for (int side = 0; side < 2; ++side) {
        const int n = PumpsWithPressure(side);
        flows_.perPumpDraw[side] = n > 0 ? flows_.demand[side] / n : 0.0;
    }
    // dt_ is a divisor below, so a zero step must stop here.
    if (!xfeed || dt_ <= 0.0) return;
    const double d = (mass_[kTankLeftMid] + mass_[kTankLeftInner]) - (mass_[kTankRightMid] + mass_[kTankRightInner]);
    // A difference of 500 kg gives 2 kg/s and one of 0.5 kg gives 0.5 kg/s, so the flow fades out
    // near balance.
    const double rate = Limit(-kBalanceRate, d, kBalanceRate);
    FuelTank& from = tank_[rate > 0.0 ? kTankLeftMid : kTankRightMid];
    FuelTank& to = tank_[rate > 0.0 ? kTankRightMid : kTankLeftMid];
    if (rate == 0.0 || from.IsLoading() || to.IsLoading()) return;
    const double before = from.GetMass();
    from.Drain(dt_, std::fabs(rate));
    // The receiver gets what the source really lost, not the rate asked for. A negative drain
    // fills, and what does not fit goes back to the source.
    const double moved = before - from.GetMass();
    const double excess = to.Drain(dt_, -moved / dt_);
    if (excess > 0.0) from.AddIfNotLoading(excess);
}

void KTP0001_02_FuelSystem::TailFlows() {
    FuelTank& tail = tank_[kTankTail];
    const bool inlet = valve_[kTailInlet].IsOpen();
    const double fill = inlet && line_[kAftGallery] ? kTailFill : 0.0;
    const double out = valve_[kTailOutlet].IsOpen() ? pump_[kTailTransfer].GetDeliveredFlow() : 0.0;
    fault_[2] = inlet && !line_[kAftGallery];
    const double before = tail.GetMass();
    const double excess = tail.Drain(dt_, out - fill);
    const double loss = (before - tail.GetMass()) / dt_;
    // Over a 1 s step with out 6, fill 4 and 1 kg in the tail, the tail loses 1 kg, so tailOut is
    // 4 + 1 = 5 kg/s rather than 6.
    if (out >= fill) {
        // An empty trim tank gives nothing, however long its pump runs on.
        flows_.tailOut = Limit(0.0, fill + loss, out);
        flows_.tailFill = fill;
    } else {
        flows_.tailOut = out;
        // A full tail refuses part of the fill: 0.5 kg refused in a 0.5 s step cuts 4 kg/s to 3,
        // and the wings are charged for 3.
        flows_.tailFill = std::max(0.0, fill - excess / dt_);
    }
}

// Splits one side's inflow and demand into an inner and a mid share, positive for draining and
// negative for filling. In every branch the two add up to demand minus inflow; a new branch must
// keep this, or fuel appears or vanishes.
void KTP0001_02_FuelSystem::WingFeed(int side, double& fillShort) {
    const SideParts& s = kSide[side];
    FuelTank& inner = tank_[s.inner];
    FuelTank& mid = tank_[s.mid];
    const bool inlet = valve_[s.inlet].IsOpen();
    const bool anyPump = PumpsWithPressure(side) > 0;
    const bool mainPump = pump_[s.main1].HasPressure() || pump_[s.main2].HasPressure();

    double inflow = flows_.outer[side] + flows_.centreGravity[side];
    const bool bothForward = valve_[kLeftForwardInlet].IsOpen() && valve_[kRightForwardInlet].IsOpen();
    // In manual forward transfer CentreTransfer puts the tail fuel into the centre tank, so adding
    // it here too would count it twice.
    if (!fmu_.manualForward && valve_[s.forwardInlet].IsOpen() && line_[kForwardLine])
        inflow += bothForward ? flows_.tailOut / 2.0 : flows_.tailOut;
    if (valve_[s.centreValve].IsOpen()) {
        const bool bothCentre = valve_[kLeftCentreTransfer].IsOpen() && valve_[kRightCentreTransfer].IsOpen();
        inflow += bothCentre ? flows_.centreRate / 2.0 : flows_.centreRate;
    }
    // The side's engine feed, its half of the trim-tank fill and of the APU.
    const double fillHalf = flows_.tailFill / 2.0;
    // For 1 kg/s of engine demand, 4 of tail fill and 0.2 of APU flow the side gives 1 + 2 + 0.1 =
    // 3.1 kg/s.
    const double demand = flows_.demand[side] + fillHalf + gatedApu_ / 2.0;

    const double m = mid.GetMass(), c = inner.GetMass();
    double innerShare, midShare;
    if (m > c && inlet && anyPump) {
        innerShare = -inflow;
        midShare = demand;
    } else if (inlet && m >= FuelTank::kLowTank && anyPump) {
        innerShare = midShare = (demand - inflow) / 2.0;
    } else if (inner.HasFuel() && mainPump) {
        innerShare = demand - inflow;
        midShare = 0.0;
    } else if (!(c < FuelTank::kLowTank && pump_[s.standby].HasPressure() && mid.HasFuel())) {
        // Without a pump to draw for it the engine still takes its fuel by
        // suction: from the inner tank, then from the mid tank.
        innerShare = -inflow / 2.0 + (inner.HasFuel() ? demand : 0.0);
        midShare = -inflow / 2.0 + (inner.HasFuel() ? 0.0 : demand);
    } else {
        // Reached with a low inner tank, a pressurised standby pump and fuel in the mid tank: the
        // mid carries the demand while the inner takes the inflow.
        innerShare = -inflow;
        midShare = demand;
    }

    const double before = inner.GetMass() + mid.GetMass();
    // Overflow cascades: what the inner tank cannot hold goes to the mid, and what the mid cannot
    // hold leaves the pair as returned.
    const double excess = inner.Drain(dt_, innerShare);
    if (excess > 0.0) mid.AddIfNotLoading(excess);
    const double returned = mid.Drain(dt_, midShare);
    if (returned > 0.0) {
        FuelTank& outer = tank_[s.outer];
        FuelTank& centre = tank_[kTankCentre];
        // With the centre full the return goes to the outer tank, unless that is full too.
        if (centre.IsFull() && !outer.IsFull()) outer.AddIfNotLoading(returned);
        else centre.AddIfNotLoading(returned);
    }
    // Mass balance of the pair: 100 kg before, 98 kg after, no inflow and nothing returned make 2
    // kg consumed, so a demand of 3 kg leaves a shortfall of 1.
    const double consumed = before + inflow * dt_ - (inner.GetMass() + mid.GetMass()) - returned;
    const double shortfall = demand * dt_ - consumed;
    // Capped at this side's half of the fill, so missing engine fuel is not charged to the tail.
    // The tolerance ignores rounding. UpdateTanks takes the sum of both sides back out of the
    // tail.
    if (shortfall > 1e-9) fillShort += std::min(fillHalf * dt_, shortfall);
}

void KTP0001_02_FuelSystem::OuterTransfers() {
    for (int side = 0; side < 2; ++side) {
        FuelTank& outer = tank_[kSide[side].outer];
        const double flow = valve_[kSide[side].outerValve].IsOpen() && outer.HasFuel() ? kOuterTransfer : 0.0;
        const double before = outer.GetMass();
        outer.Drain(dt_, flow);
        // The rate really lost, which can be below 3 kg/s as the tank runs dry.
        flows_.outer[side] = (before - outer.GetMass()) / dt_;
    }
}

void KTP0001_02_FuelSystem::CentreTransfer() {
    FuelTank& centre = tank_[kTankCentre];
    const double li = tank_[kTankLeftInner].GetMass(), ri = tank_[kTankRightInner].GetMass();
    const double cm = centre.GetMass();
    const bool leftValve = valve_[kLeftCentreTransfer].IsOpen(), rightValve = valve_[kRightCentreTransfer].IsOpen();
    const bool a = pump_[kLeftCentre].HasPressure() && leftValve;
    const bool b = pump_[kRightCentre].HasPressure() && rightValve;
    const bool high = cm > li && cm > ri;
    const bool gravity = ((cm > li && li < 4500.0) || (cm > ri && ri < 4500.0)) && cm > 5000.0;
    double rate = a && b ? 2.0 : (a || b ? 1.0 : 0.0);
    double gravityFlow[2] = {0.0, 0.0};
    // Gravity stands in when no pumped flow exists. With 6000 kg centre, 4000 left and 7000 right,
    // the left gets 0.4 kg/s and the right nothing; with 5500 right, both get 0.2.
    if (rate == 0.0 && gravity) {
        gravityFlow[0] = cm > li ? (high ? 0.2 : 0.4) : 0.0;
        gravityFlow[1] = cm > ri ? (high ? 0.2 : 0.4) : 0.0;
    }
    if (!leftValve && !rightValve && !gravity) rate = 0.0;
    const double wanted = gravityFlow[0] + gravityFlow[1] + rate;
    const double before = centre.GetMass();
    centre.Drain(dt_, wanted);
    // The share of the wanted flow that the tank really gave: 1 kg lost in 1 s against 2 kg/s
    // wanted gives 0.5, which scales all three outflows alike.
    const double given = wanted > 0.0 ? (before - centre.GetMass()) / dt_ / wanted : 0.0;
    flows_.centreRate = rate * given;
    flows_.centreGravity[0] = gravityFlow[0] * given;
    flows_.centreGravity[1] = gravityFlow[1] * given;
    // Comes after the measurement above, because filling the centre earlier would hide part of its
    // loss. What the centre refuses returns to the tail.
    if (fmu_.manualForward && flows_.tailOut > 0.0) {
        const double excess = centre.Drain(dt_, -flows_.tailOut);
        if (excess > 0.0) tank_[kTankTail].AddIfNotLoading(excess);
    }
}

void KTP0001_02_FuelSystem::InnerTopUp() {
    for (const SideParts& s : kSide) {
        FuelTank& mid = tank_[s.mid];
        FuelTank& inner = tank_[s.inner];
        const double m = mid.GetMass(), c = inner.GetMass();
        // With a fuller mid tank, an inner tank at 995 kg gets 5 kg and one at 900 kg gets 10.
        if (!(m > c && c < kTopUpLevel)) continue;
        // Per step, not per second; never more than the mid tank holds.
        const double amount = std::min(Limit(0.0, kTopUpLevel - c, kTopUpStep), m);
        mid.AddIfNotLoading(-amount);
        inner.AddIfNotLoading(amount);
    }
}

void KTP0001_02_FuelSystem::Jettison() {
    // The drained fuel is added to no other tank or flow, so it leaves the total.
    if (!fmu_.jettisonFlowing) return;
    tank_[kTankLeftMid].Drain(dt_, kJettison);
    tank_[kTankRightMid].Drain(dt_, kJettison);
}

// Also runs during a load or a freeze. The next step's wing balance, the monitor and the bus
// quantities read these figures.
void KTP0001_02_FuelSystem::UpdateTotals() {
    for (int t = 0; t < kTankCount; ++t) mass_[t] = tank_[t].GetMass();
    left_ = mass_[kTankLeftOuter] + mass_[kTankLeftMid] + mass_[kTankLeftInner];
    right_ = mass_[kTankRightOuter] + mass_[kTankRightMid] + mass_[kTankRightInner];
    total_ = left_ + right_ + mass_[kTankCentre] + mass_[kTankTail];
}
