// The threat logic of the intruder list: the closest approach predicted over
// one minute in 3-s steps, and the TA and RA tests of the own altitude band.
#include <cmath>

#include "BlockField.h"
#include "IntruderList.h"

namespace {
constexpr double kFeetToMetres = 0.3048;
constexpr int kPredictions = 20;
constexpr double kPredictionStep = 3.0;  // s
constexpr double kTaOnlyTau = 20.0;      // s, every test in TA-only mode

struct Band {
    double above;  // own altitude, m
    double taFeet, taTau, raFeet, raTau;
    bool ra;
};
// Ordered from the highest floor down, because Classify takes the first band whose floor lies
// below the own altitude. The last floor is low enough to catch the rest, and that band has no RA.
constexpr Band kBands[] = {
    {6096.0, 850.0, 48.0, 700.0, 35.0, true},   // 20,000 ft
    {3048.0, 850.0, 45.0, 600.0, 30.0, true},   // 10,000 ft
    {1524.0, 850.0, 40.0, 600.0, 25.0, true},   // 5,000 ft
    {716.28, 850.0, 30.0, 600.0, 20.0, true},   // 2,350 ft
    {304.8, 850.0, 25.0, 600.0, 15.0, true},    // 1,000 ft
    {-1e300, 850.0, 20.0, 0.0, 0.0, false},
};
}  // namespace

bool IntruderList::ThresholdTest(double feet, double tau, const ClosestApproach& ca) const {
    // Both limits are exclusive: 850 ft is 259.08 m, so a predicted difference of exactly that
    // much fails.
    if (feet * kFeetToMetres <= ca.altitudeDifference) return false;
    const std::size_t mode = TcasArea::kOffset + offsetof(TcasArea, mode);
    if (GetField<std::int32_t>(generic_, mode) == 1) tau = kTaOnlyTau;
    return ca.time < tau;
}

void IntruderList::Classify(int index, double time, const OwnStateRecord& own) {
    TcasIntruder* slot = GetIntruder(index);
    if (!slot || !slot->IsTracked() || !generic_) return;
    TcasIntruder& s = *slot;
    const double R = s.GetRange();
    const int r = s.GetRelativeAltitude();
    const bool closeAltitude = std::abs(r) < 12;
    const bool proximate = R < kSixNm && closeAltitude;

    double ownLat = own.latitude, ownLon = own.longitude, ownAlt = own.altitude;
    double lat = s.GetLatitude(), lon = s.GetLongitude();
    double alt = std::trunc(s.GetAltitude());
    const double since = time - s.classifiedTime_;
    // Rates come from the movement since this slot was last classified; under 0.1 s they are taken
    // as zero, which avoids dividing by almost nothing.
    const double latRate = since < 0.1 ? 0.0 : (lat - s.classifiedLatitude_) / since;
    const double lonRate = since < 0.1 ? 0.0 : (lon - s.classifiedLongitude_) / since;
    const double vs = s.GetVerticalSpeed();
    ClosestApproach ca;
    double smallest = 1e8;
    for (int n = 0; n < kPredictions; ++n) {
        const double dLat = ownLat - lat;
        const double dLon = ownLon - lon;
        const double dAlt = ownAlt - alt;
        const double distance = std::sqrt(dLat * dLat + dLon * dLon) * kDistanceScale;
        // Samples run from 0 to 57 s. The strict comparison keeps the earliest of equal distances,
        // so a constant separation gives time 0 and passes any positive tau; the closing test
        // below has to reject such traffic.
        if (distance < smallest) {
            smallest = distance;
            ca = {n * kPredictionStep, dLat, dLon, std::fabs(dAlt), lat, lon, distance};
        }
        ownLat += kPredictionStep * own.latitudeRate;
        ownLon += kPredictionStep * own.longitudeRate;
        ownAlt += kPredictionStep * own.altitudeRate;
        lat += kPredictionStep * latRate;
        lon += kPredictionStep * lonRate;
        alt += kPredictionStep * vs;
    }
    s.closest_ = ca;

    constexpr int kLastBand = static_cast<int>(sizeof kBands / sizeof kBands[0]) - 1;
    int b = 0;
    while (b < kLastBand && !(ownAltitude_ > kBands[b].above)) ++b;
    const Band* band = &kBands[b];
    bool taTest = ThresholdTest(band->taFeet, band->taTau, ca);
    bool raTest = band->ra && ThresholdTest(band->raFeet, band->raTau, ca);
    const bool far = R > kTenNm;
    const bool closing = s.GetRangeRate() < 0.0;
    // Measured with the doubled degree scale, so the limit is met at about 0.033 degrees, some 2
    // NM along a meridian. Only the RA needs it.
    const bool nearMiss = ca.distance < kFourNm;
    const bool established = s.GetUpdates() > 2;
    bool ra = raTest && !far && closing && nearMiss && established;
    bool ta = taTest && !far && closing && established;
    // An inhibited RA becomes a TA even where the TA test itself did not pass, so the threat is
    // still announced.
    if (own.inhibitAllRa && ra) {
        ra = false;
        ta = true;
    }
    if (ra) {
        raPresent_ = true;
        s.threatClass_ = TcasIntruder::kResolution;
    } else if (ta) {
        taPresent_ = true;
        s.threatClass_ = TcasIntruder::kTraffic;
    } else if (proximate) {
        proximatePresent_ = true;
        s.threatClass_ = TcasIntruder::kProximate;
    } else {
        s.threatClass_ = TcasIntruder::kOther;
    }
    // Saved last, because the rates above need the previous values; the next call for this slot
    // measures its movement from here.
    s.classifiedLatitude_ = s.GetLatitude();
    s.classifiedLongitude_ = s.GetLongitude();
    s.classifiedTime_ = time;
}
