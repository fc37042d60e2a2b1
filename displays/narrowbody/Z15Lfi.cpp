#include "Z15Lfi.h"

namespace {
const double kFlapTravel[] = {0.0, 30.0, 40.0, 50.0, 60.0, 90.0, 100.0};
const double kFlapPointer[] = {-93.0, -108.0, -136.0, -150.0, -170.0, -175.0, -175.0};
const double kFlapTrack[] = {179.0, 147.0, 125.0, 110.0, 98.0, 87.0, 88.0};
const double kSlatTravel[] = {0.0, 40.0, 50.0, 60.0, 70.0, 80.0, 100.0};
const double kSlatPointer[] = {93.0, 95.0, 100.0, 105.0, 110.0, 130.0, 145.0};
const double kSlatTrack[] = {-179.0, -160.0, -155.0, -150.0, -148.0, -128.0, -108.0};
constexpr int kPoints = 7;
static_assert(sizeof kFlapTravel == kPoints * sizeof(double) && sizeof kFlapPointer == sizeof kFlapTravel &&
              sizeof kFlapTrack == sizeof kFlapTravel && sizeof kSlatTravel == sizeof kFlapTravel &&
              sizeof kSlatPointer == sizeof kFlapTravel && sizeof kSlatTrack == sizeof kFlapTravel);
}  // namespace

namespace Z15Lfi {
const char kIdent[] = "%Z% Z15Lfi KT-P-0001-03-4103 Z15Lfi.cpp 1.1";
TableArray FlapTravel() { return TableArray{kFlapTravel, kPoints}; }
TableArray FlapPointer() { return TableArray{kFlapPointer, kPoints}; }
TableArray FlapTrack() { return TableArray{kFlapTrack, kPoints}; }
TableArray SlatTravel() { return TableArray{kSlatTravel, kPoints}; }
TableArray SlatPointer() { return TableArray{kSlatPointer, kPoints}; }
TableArray SlatTrack() { return TableArray{kSlatTrack, kPoints}; }
}  // namespace Z15Lfi
