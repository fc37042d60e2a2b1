// The altitude target of the FCU logic: the FCU altitude, or in managed
// vertical guidance the flight management's altitudes A and B, whichever the
// aircraft meets first on its way to the FCU altitude.
#include <cmath>

#include "AfcsFields.h"
#include "BlockField.h"
#include "FcuPanelOutputs.h"
#include "FmsTargetBlock.h"
#include "KTP0001_02_AfcsFgpInterface.h"

using namespace afcs_fields;

namespace {
constexpr double kHundredFeet = 30.48;
// u16, hundreds of feet
constexpr std::size_t kFmsAltitudeA = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, targetAltitude);
constexpr std::size_t kFmsAltitudeB = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, cruiseAltitude);
constexpr std::size_t kFmsAltitudeBStore = afcs_fields::kFmsAltitudeBTarget;
// Set while the flight management's target altitude stands (1 in the climb).
constexpr std::size_t kFmsAltitudesValid = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, targetAltitudeValid);
// Hundreds of feet beyond which an FMS altitude is no altitude.
constexpr unsigned kMaxAltitude = 600;
constexpr int kVnav = 12;

// Source and target of each case: 1 A, 2 B, 0 or 3 the FCU altitude.
struct CaseTarget {
    int source;
    char target;  // 'A', 'B', 'F'
};
constexpr CaseTarget kCases[15] = {{1, 'A'}, {2, 'B'}, {0, 'F'}, {3, 'F'}, {1, 'A'}, {1, 'A'}, {1, 'A'}, {2, 'B'},
                                   {3, 'F'}, {0, 'F'}, {1, 'A'}, {2, 'A'}, {0, 'F'}, {1, 'A'}, {3, 'F'}};
}  // namespace

void KTP0001_02_AfcsFgpInterface::UpdateAltitudeTarget(int pitchMode) {
    void* block = interfaceBlock_;
    fcuAltitude_ = GetFiniteField<double>(block, kAltitudeTarget) * kHundredFeet;
    unsigned a = GetField<std::uint16_t>(block, kFmsAltitudeA);
    unsigned b = GetField<std::uint16_t>(block, kFmsAltitudeB);
    const bool absent = a > kMaxAltitude || b > kMaxAltitude;
    if (a > kMaxAltitude) a = 0;
    if (b > kMaxAltitude) b = 0;
    SetField<double>(block, kManagedAltitudeTarget, a);
    SetField<double>(block, kFmsAltitudeBStore, b);
    fmsAltitudeA_ = a * kHundredFeet;
    fmsAltitudeB_ = b * kHundredFeet;
    const std::uint8_t altKnob = GetField<std::uint8_t>(block, panel_ + offsetof(FcuPanelOutputs, altKnobAction));
    if (altKnob == 1) managedAltitude_ = 1;
    else if (altKnob == 2) managedAltitude_ = 0;
    if (lastManagedVertical_ && pitchMode != kVnav) managedAltitude_ = 0;
    lastManagedVertical_ = pitchMode == kVnav;
    double target = fcuAltitude_;
    altitudeSource_ = 0;
    if (managedAltitude_ && !absent && GetField<std::uint8_t>(block, kFmsAltitudesValid)) {
        altitudeCase_ = SelectAltitudeCase();
        const CaseTarget& c = kCases[altitudeCase_];
        altitudeSource_ = c.source;
        target = c.target == 'A' ? fmsAltitudeA_ : (c.target == 'B' ? fmsAltitudeB_ : fcuAltitude_);
    }
    SetField<double>(block, kFcuAltitudeMetres, target);
    SetField<std::int32_t>(block, kAltitudeSource, altitudeSource_);
    SetField<std::uint8_t>(block, kAltitudeManaged, managedAltitude_);
}

int KTP0001_02_AfcsFgpInterface::SelectAltitudeCase() const {
    const double h = altitude_, A = fmsAltitudeA_, B = fmsAltitudeB_, F = fcuAltitude_;
    const bool climbing = h + 50.0 < A;
    const bool descending = h - 50.0 > A;
    const bool ab = std::fabs(A - B) < 10.0;
    const bool bf = std::fabs(B - F) < 10.0;
    const bool af = std::fabs(A - F) < 10.0;
    const bool fAbove = A + 10.0 < F;
    const bool fBelow = A - 10.0 > F;
    if (climbing) {
        if (ab) return bf ? 8 : (!fBelow ? 7 : 9);
        return af ? 6 : (!fBelow ? 5 : 9);
    }
    if (descending) {
        if (ab) return bf ? 14 : (!fAbove ? 11 : 12);
        return af ? 13 : (!fAbove ? 10 : 12);
    }
    if (ab) return bf ? 3 : 1;
    return af ? 4 : 0;
}
