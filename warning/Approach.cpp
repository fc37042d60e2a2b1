// The approach group (flight phases 7 and 8), its four lists three times per
// cycle, and the roll-out group of phase 9.
#include "CEcamWarningEngine.h"
#include "EcamInterfaceData.h"

namespace {
using E = EcamCheck;
constexpr E kGear[] = {E::CheckEngThrustLocked, E::CheckGearNotDown};
constexpr E kSpoilers[] = {E::CheckGndSplrArmed};
constexpr E kGearDown[] = {E::CheckLdgGearDn};
constexpr std::span<const E> kSteps[12] = {kGear, {}, kSpoilers, kGearDown, kGear, {},
                                           kSpoilers, kGearDown, kGear, {}, kSpoilers, kGearDown};
constexpr E kAll[] = {E::CheckGearNotDown, E::CheckEngThrustLocked};
}  // namespace

void CEcamWarningEngine::RunApproachGroup() { RunSpreadGroup(kSteps, &CEcamWarningEngine::RunApproachGroupAll); }

void CEcamWarningEngine::RunApproachGroupAll() { RunList(kAll); }

// The reservoir overheat checks once per running engine.
void CEcamWarningEngine::RunRolloutGroup() {
    for (bool running : {data_->Engine1Running, data_->Engine2Running}) {
        if (!running) continue;
        RunCheck(EcamCheck::CheckHydGRsvrOvht);
        RunCheck(EcamCheck::CheckHydYRsvrOvht);
    }
}
