/*
 * Derives a family of speeds from one stall speed, looked up by configuration and weight and then
 * raised or lowered by an angle-of-attack term. Each step leaves its result in a member that later
 * steps read, so their order matters: the configuration feeds the stall lookup, and the stall
 * speed and flap flags feed VLS. The getters report the last ComputeSpeeds run. The GetVs1g family
 * bypasses that chain and reads the tables directly.
 */
#include "CharSpd.h"

#include <cmath>

#include "ConfigControl.h"
#include "LimitFunctions.h"
#include "Table.h"
#include "Z26_PerformanceTables.h"
#include "Z26_PerformanceTablesRev14.h"
#include "FiniteField.h"

namespace {
constexpr double kMachAxis[] = {0.0, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
// Pairs with kMachAxis by position: nothing is added up to Mach 0.5, and 9 m/s belongs to Mach
// 0.6.
constexpr double kVlsMachIncrement[] = {0, 0, 0, 9, 16, 21, 27};  // m/s
constexpr double kVlsUpperLimit = 169.767059;                      // 330 kt

}  // namespace

void CharSpd::RegisterRevisions() {
    BeginConfigComponent("CharSpd");
    RegisterRevision("%Z% CharSpd KT2160 CharSpd $Revision: 1.0 $ ");
    RegisterRevision("%Z% CharSpd KT2160 CharSpd $Revision: 1.0 $ ");
    RegisterRevision("%Z% CharSpd KT2160 Lfi $Revision: 1.0 $ ");
    RegisterRevision("%Z% CharSpd KT2160 Aircraft $Revision: 1.0 $ ");
    EndConfigComponent();
}

CharSpd::CharSpd() {
    wideBody_ = 1;
    machTable_.reset(new Table(TableArray{kMachAxis, 7}, TableArray{kVlsMachIncrement, 7}));
    wideTables_.reset(new Z26_PerformanceTablesRev14());
    // Both table sets are built whatever wideBody_ says, because the flag can be switched later
    // without rebuilding anything.
    currentTables_.reset(new Z26_PerformanceTables());
    // These speeds read -1 until the first ComputeSpeeds call.
    outputs_.vls = outputs_.v123 = outputs_.v110 = outputs_.vStall = outputs_.v094 = -1.0;
}

CharSpd::~CharSpd() = default;

void CharSpd::ComputeSpeeds(const CharSpdInputs& in, CharSpdOutputs& out) {
    inputs_ = CharSpdInputs{FiniteOr(in.alpha),     FiniteOr(in.alphaRate),   FiniteOr(in.weight),
                            FiniteOr(in.flapAngle), FiniteOr(in.slatAngle),   FiniteOr(in.altitude),
                            FiniteOr(in.mach),      FiniteOr(in.leftSpoiler), FiniteOr(in.rightSpoiler)};
    ComputeAlphaIncrement();
    ComputeConfigurationFlags();
    configuration_ = ComputeConfiguration();
    ComputeStallSpeed();
    ComputeSpeed110();
    ComputeVls();
    out = outputs_;
}

double CharSpd::GetVs1g(double configuration, double weight, double altitude) {
    // The wide-body branch ignores altitude.
    return wideBody_ ? GetVs1gWide(configuration, weight) : GetVs1gNarrow(configuration, weight, altitude);
}

double CharSpd::GetVs1gWide(double configuration, double weight) { return wideTables_->GetVs1g(configuration, weight); }

double CharSpd::GetVs1gNarrow(double configuration, double weight, double altitude) {
    return currentTables_->GetStallSpeed(configuration, weight, altitude);
}

// Alpha 5 deg rising at 2 deg/s gives 0.5 + 1.6 = 2.1; a falling alpha can make the term negative.
void CharSpd::ComputeAlphaIncrement() { alphaIncrement_ = 0.1 * inputs_.alpha + 0.8 * inputs_.alphaRate; }

void CharSpd::ComputeConfigurationFlags() {
    flapsUp_ = inputs_.flapAngle < 8.0;
    // Clean implies flaps up, which is why ComputeVls tests clean_ first.
    clean_ = flapsUp_ && inputs_.slatAngle < 0.1;
    flapsDown_ = inputs_.flapAngle > 8.0;
}

double CharSpd::ComputeConfiguration() {
    // The tables' configuration axis: flap angle plus a quarter of the slat angle.
    const double slatPart = Limit(0.0, 0.25 * inputs_.slatAngle, wideBody_ ? 8.0 : 10.0);
    // Wide body with slats 20 and flaps 15 gives 5 + 15 = 20, while flaps 35 would give 40 and is
    // held at 32. The lower bound stops a negative flap angle from cancelling the slat part.
    return Limit(slatPart, inputs_.flapAngle + slatPart, wideBody_ ? 32.0 : 40.0);
}

void CharSpd::ComputeStallSpeed() {
    const double table = wideBody_ ? wideTables_->GetVs1g(configuration_, inputs_.weight)
                                   : currentTables_->GetStallSpeed(configuration_, inputs_.weight, inputs_.altitude);
    // The increment goes in before the multiples are taken, so it is scaled along with the table
    // speed.
    vStall_ = table + alphaIncrement_;
    v123_ = 1.23 * vStall_;
    v113_ = 1.13 * vStall_;
    v094_ = 0.94 * vStall_;
    outputs_.vStall = vStall_;
    outputs_.v094 = v094_;
}

void CharSpd::ComputeSpeed110() { outputs_.v110 = 1.1 * vStall_; }

double CharSpd::ComputeSpeedBrakeIncrement() {
    // Both sides must be out, so 10 and 0 add nothing while 10 and 10 add 2.
    if (inputs_.leftSpoiler > 1.0 && inputs_.rightSpoiler > 1.0)
        return 0.1 * (inputs_.leftSpoiler + inputs_.rightSpoiler);
    return 0.0;
}

void CharSpd::ComputeVls() {
    machIncrement_ = machTable_->Lookup(inputs_.mach);
    speedBrakeIncrement_ = ComputeSpeedBrakeIncrement();
    double factor;
    if (clean_)
        factor = 1.23;
    else if (flapsUp_)
        factor = 1.18;
    else if (flapsDown_)
        factor = 1.23;
    else
        factor = 1.13;  // flaps exactly 8
    const double vls = factor * vStall_ + machIncrement_ + speedBrakeIncrement_;
    // The floor is 0.9523 * 1.13, about 1.076 times the stall speed.
    outputs_.vls = Limit(0.9523 * v113_, vls, kVlsUpperLimit);
    outputs_.v123 = 1.23 * vStall_;
}
