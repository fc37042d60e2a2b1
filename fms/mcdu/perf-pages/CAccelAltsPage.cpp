// The acceleration altitudes of the take-off and go-around pages.
#include "CAccelAltsPage.h"

#include <cmath>
#include <cstring>

#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

using namespace mcducolour;

// Keeps the thrust reduction, acceleration and engine-out altitudes of one airport, in metres,
// inside the shared flight data. The kind picks the record: origin for take-off, destination for
// go-around. Initialise has to bind the record first; until then the other methods do nothing.
// Update then runs each frame, setting the limits that the entries and the final limit pass use,
// and the two show methods convert the result to feet.
CAccelAltsPage::CAccelAltsPage(int kind)
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 AccelAltsPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 AccelAltsPage.h $Revision: 1.0 $ "),
      kind_(kind == 1 ? 1 : 0) {}

bool CAccelAltsPage::Initialise(const Binding& b) {
    if (b.FmcData) {
        FmcSharedData& d = *b.FmcData;
        record_ = kind_ == 0 ? Record{&d.ThrRedAlt, &d.AccAlt, &d.EoAccAlt, &d.ThrRedAltSet, &d.AccAltSet,
                                      &d.EoAccAltSet}
                             : Record{&d.GaThrRedAlt, &d.GaAccAlt, &d.GaEoAccAlt, &d.GaThrRedAltSet, &d.GaAccAltSet,
                                      &d.GaEoAccAltSet};
    }
    // Starting from 0 makes the first Update at an airport more than 1 m off sea level count as a
    // move, which sets all three altitudes to the default above it.
    previousElevation_ = 0.0;
    elevationChanged_ = 0;
    const bool ok = CMcduBasePage::Initialise(b.Block, b.Side, b.FmcData);
    if (b.Secondary) SetSecondary();
    return ok;
}

void CAccelAltsPage::ResetPage() {
    if (!Bound()) return;
    *record_.thrRed = *record_.acc = *record_.engOutAcc = FmcSharedData::kDefaultAltitude;
    *record_.thrRedEntered = *record_.accEntered = *record_.engOutAccEntered = 0;
}

void CAccelAltsPage::Update(bool thrRedKey, bool engOutKey, const char* scratch) {
    const FmcSharedData* d = GetFmcData();
    if (!Bound() || !d) return;
    double elevation = kind_ == 0 ? d->OriginElevation : d->DestinationElevation;
    if (!d->OriginDestinationValid || !std::isfinite(elevation)) elevation = 0.0;
    elevation_ = elevation;
    // With an airport at 500 m the range is 621.92 m to 9948.8 m and the default 957.2 m. Without
    // a valid route the elevation is taken as 0.
    minimum_ = elevation + kMinimumAbove;
    maximum_ = elevation + kMaximumAbove;
    elevationChanged_ = std::fabs(elevation - previousElevation_) > 1.0 ? 1 : 0;
    // Stored each frame, so only a jump of more than 1 m between two frames counts as a move.
    previousElevation_ = elevation;
    // Comes before the entries, so that a value typed in the same frame is not overwritten by the
    // default.
    if (elevationChanged_) *record_.thrRed = *record_.acc = *record_.engOutAcc = elevation + kDefaultAbove;
    if (thrRedKey) ThrRedAccEntry(scratch);
    if (engOutKey) EngOutAccEntry(scratch);
    LimitPass();
}

// Clamps a readable altitude outside the limits instead of refusing it. It uses the limits Update
// has just set, and leaves the output alone when the text is refused.
bool CAccelAltsPage::Altitude(const char* text, double* metres) {
    double m = 0.0;
    if (!GetAltitude(text, &m, false)) return false;
    *metres = Limit(minimum_, m, maximum_);
    return true;
}

void CAccelAltsPage::ThrRedAccEntry(const char* scratch) {
    char text[15];
    CopyText(text, scratch ? scratch : "", sizeof text);
    if (!text[0]) return;
    double& thrRed = *record_.thrRed;
    double& acc = *record_.acc;
    if (IsClr(text)) {
        // Back to the default over the airport, not 1500 ft above sea level.
        thrRed = acc = elevation_ + kDefaultAbove;
        *record_.thrRedEntered = *record_.accEntered = 0;
        ClearPendingEntry();
        return;
    }
    char first[15] = {}, second[15] = {};
    const char* slash = std::strchr(text, '/');
    if (slash) {
        // The size includes the terminator: in "5000/6000" the slash is at index 4, so 5 is passed
        // and "5000" copied. "/6000" leaves the first part empty and changes the acceleration
        // altitude alone.
        CopyText(first, text, static_cast<int>(slash - text) + 1);
        CopyText(second, slash + 1, sizeof second);
    } else {
        CopyText(first, text, sizeof first);
    }
    double a = 0.0, b = 0.0;
    const bool hasA = first[0] != '\0';
    const bool hasB = slash && second[0] != '\0';
    // Both parts are read before anything is stored: one refused part keeps the record.
    if ((hasA && !Altitude(first, &a)) || (hasB && !Altitude(second, &b))) return;
    if (hasA) {
        thrRed = a;
        *record_.thrRedEntered = 1;
        // A single value above the acceleration altitude pulls it up and marks it entered: at sea
        // level, 2000 ft over the default 1500 ft sets both to 609.6 m. With "2000/" this is
        // skipped, and LimitPass raises it without the mark.
        if (!slash && acc < thrRed) {
            acc = thrRed;
            *record_.accEntered = 1;
        }
    }
    if (hasB) {
        acc = Limit(thrRed, b, maximum_);
        *record_.accEntered = 1;
    }
}

void CAccelAltsPage::EngOutAccEntry(const char* scratch) {
    if (!scratch || !scratch[0] || IsClr(scratch)) return;
    double e = 0.0;
    if (!Altitude(scratch, &e)) return;
    *record_.engOutAcc = Limit(*record_.thrRed, e, maximum_);
    *record_.engOutAccEntered = 1;
}

void CAccelAltsPage::LimitPass() {
    double& thrRed = *record_.thrRed;
    double& acc = *record_.acc;
    double& engOut = *record_.engOutAcc;
    // A value that is no number starts again from the default over the airport.
    for (double* v : {&thrRed, &acc, &engOut})
        if (!std::isfinite(*v)) *v = elevation_ + kDefaultAbove;
    // Non-finite values must be replaced before this point, because NaN fails each comparison and
    // would pass through. Raising acc to thrRed and capping both at the same maximum keeps acc at
    // or above thrRed.
    if (thrRed < minimum_) thrRed = minimum_;
    if (acc < thrRed) acc = thrRed;
    if (acc < minimum_) acc = minimum_;
    if (engOut < minimum_) engOut = minimum_;
    if (thrRed > maximum_) thrRed = maximum_;
    if (acc > maximum_) acc = maximum_;
    if (engOut > maximum_) engOut = maximum_;
}

void CAccelAltsPage::ShowThrRedAcc() {
    if (!Bound()) return;
    const int t = RoundToStep(*record_.thrRed * kFeetPerMetre, 10.0);
    const int a = RoundToStep(*record_.acc * kFeetPerMetre, 10.0);
    // The acceleration altitude is written right behind the first number, so its column is that
    // number's width: 1500 puts "/1500" at column 4, 12000 at column 5.
    int width = t > 9999 ? 5 : (t <= 999 ? 3 : 4);
    char text[25];
    if (t <= 1) {
        CopyText(text, "---", sizeof text);
        width = 3;
    } else {
        FormatText(text, sizeof text, "%d", t);
    }
    Write(4, 0, text, kCyan, *record_.thrRedEntered != 0);
    if (a > 1) FormatText(text, sizeof text, "/%d", a);
    else CopyText(text, "----", sizeof text);
    Write(4, width, text, kCyan, *record_.accEntered != 0);
}

void CAccelAltsPage::ShowEngOutAcc() {
    if (!Bound()) return;
    if (IsSecondary()) {
        // On the secondary plan eleven spaces, columns 13 to 23, overwrite the field instead.
        Write(4, 13, "           ", kWhite, false, true);
        Write(4, 13, "           ", kWhite, false);
        return;
    }
    const double feet = *record_.engOutAcc * kFeetPerMetre;
    const int e = RoundToStep(feet, 10.0);
    char text[25];
    // The negated test also catches NaN, which then shows as dashes.
    if (!(feet + 0.5 >= 1.0)) CopyText(text, "---", sizeof text);
    else FormatText(text, sizeof text, "%d", e);
    const int length = static_cast<int>(std::strlen(text));
    // Right-aligned to end at column 23: "1500" starts at column 20.
    Write(4, 24 - (length < 3 ? 3 : length), text, kCyan, *record_.engOutAccEntered != 0);
}
