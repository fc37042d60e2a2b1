// The take-off group: flight phases 3, 4 and 5; its four lists run three
// times per cycle.
#include "CEcamWarningEngine.h"

namespace {
using E = EcamCheck;
constexpr E kConfig[] = {E::CheckConfig, E::CheckEngThrLeverNotSet};
constexpr E kFlaps[] = {E::CheckFlapsTONotSet};
constexpr E kParkBrake[] = {E::CheckParkBrk};
constexpr E kMemo[] = {E::RunTakeoffMemo, E::CheckGearUnsafe};
constexpr std::span<const E> kSteps[12] = {kConfig, kFlaps, kParkBrake, kMemo, kConfig, kFlaps,
                                           kParkBrake, kMemo, kConfig, kFlaps, kParkBrake, kMemo};
constexpr E kAll[] = {E::CheckEngThrLeverNotSet, E::CheckFlapsTONotSet, E::CheckGearUnsafe, E::CheckConfig};
}  // namespace

void CEcamWarningEngine::RunTakeoffGroup() { RunSpreadGroup(kSteps, &CEcamWarningEngine::RunTakeoffGroupAll); }

void CEcamWarningEngine::RunTakeoffGroupAll() { RunList(kAll); }
