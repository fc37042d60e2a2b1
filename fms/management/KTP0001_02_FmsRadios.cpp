// Radio autotuning of the FMGS interface model: while the crew has not tuned
// a radio by hand, a VOR or NDB near the aircraft for each side, searched one
// box per run over a ten-run rotation; a manual selection is passed on.
#include "BlockField.h"
#include "FmsInputBlock.h"
#include "FmsOutputArea.h"
#include "FmsTargetBlock.h"
#include "KTP0001_02_Fms.h"
#include "LimitFunctions.h"
#include "RadioPanelDataArea.h"

namespace {
constexpr double kOuter = 1.5;   // degrees from the aircraft
constexpr double kInner = 0.05;
constexpr double kPoleLimit = 89.999;
constexpr double kDateLineLimit = 179.999;
// The back-up navigation bytes of RMP 1 and RMP 2.
constexpr std::size_t kRadioFlags = RadioPanelDataArea::kOffset + offsetof(RadioPanelDataArea, navKey);

// The box pairs of the search steps 1 to 4 (VOR) and 5 to 8 (NDB).
constexpr int kPairs[4][2] = {
    {KTP0001_02_Fms::kNorthEast, KTP0001_02_Fms::kNorthWest},
    {KTP0001_02_Fms::kNorthWest, KTP0001_02_Fms::kSouthEast},
    {KTP0001_02_Fms::kSouthEast, KTP0001_02_Fms::kSouthWest},
    {KTP0001_02_Fms::kSouthWest, KTP0001_02_Fms::kNorthEast},
};

double LatitudeLimit(double latitude) { return Limit(-kPoleLimit, latitude, kPoleLimit); }
// Held at the date line: a limit beyond it would change sign and empty its box.
double LongitudeLimit(double longitude) { return Limit(-kDateLineLimit, longitude, kDateLineLimit); }
}  // namespace

void KTP0001_02_Fms::InitialiseRadios() {
    rotation_ = 0;
    searchState_ = 0;
    found_[0] = found_[1] = -1;
    tuned_[0] = tuned_[1] = -1;
    holdCountdown_[0] = holdCountdown_[1] = 0;
}

void KTP0001_02_Fms::CopyRadioSelections() {
    const FmsTargetBlock& t = Target();
    FmsOutputArea& out = Output();
    for (int side = 0; side < 2; ++side) {
        RadioTuningRecord& r = out.tuning[side];
        if (t.manualTune[side]) {
            r.tuningFlag = 1;
            r.vorStation = t.vorIndex[side];
            r.adfStation = t.adfIndex[side];
        }
        r.ilsSelection = t.ilsIndex;
        r.manualIlsFrequency = t.manualIlsFrequency;
        r.manualIlsEntry = t.ilsByFrequency;
    }
}

void KTP0001_02_Fms::BuildBoxes() {
    const double lat = latitudeSum_;
    const double lon = longitudeSum_;
    const double north = LatitudeLimit(lat + kOuter), northInner = LatitudeLimit(lat + kInner);
    const double southInner = LatitudeLimit(lat - kInner), south = LatitudeLimit(lat - kOuter);
    const double east = LongitudeLimit(lon + kOuter), eastInner = LongitudeLimit(lon + kInner);
    const double westInner = LongitudeLimit(lon - kInner), west = LongitudeLimit(lon - kOuter);
    boxes_[kNorthEast] = {north, northInner, eastInner, east};
    boxes_[kNorthWest] = {north, northInner, west, westInner};
    boxes_[kSouthEast] = {southInner, south, eastInner, east};
    boxes_[kSouthWest] = {southInner, south, west, westInner};
}

bool KTP0001_02_Fms::Find(const SearchBox& box, std::int32_t type) {
    const int end = navAids_.GetBandEnd(box.south);
    for (int i = navAids_.GetBandStart(box.north); i < end; ++i) {
        const bool inside = type == NavAid::kVor ? navAids_.GetVorInBox(box, i, &candidate_)
                                                 : navAids_.GetNdbInBox(box, i, &candidate_);
        if (!inside) continue;
        found_[searchState_] = candidate_.index;
        foundVor_[searchState_] = type == NavAid::kVor ? 1 : 0;
        return true;
    }
    found_[searchState_] = -1;
    return false;
}

void KTP0001_02_Fms::ManageRadios(int step) {
    if (step == 0) {
        searchState_ = 0;
        BuildBoxes();
    } else if (step >= 1 && step <= 8 && searchState_ < 2) {
        const int* pair = kPairs[(step - 1) % 4];
        const SearchBox& box = boxes_[pair[searchState_]];
        if (step <= 4 ? FindVor(box) : FindNdb(box)) ++searchState_;
    }
    HoldRadios();
    OutputRadios();
}

void KTP0001_02_Fms::HoldRadios() {
    for (int k = 0; k < 2; ++k) {
        if (holdCountdown_[k] >= 0) --holdCountdown_[k];
        if (found_[k] != -1) {
            tuned_[k] = found_[k];
            holdCountdown_[k] = kTuneHold;
        }
        if (holdCountdown_[k] < 0) tuned_[k] = -1;
    }
}

void KTP0001_02_Fms::OutputRadios() {
    const FmsTargetBlock& t = Target();
    FmsOutputArea& out = Output();
    for (int k = 0; k < 2; ++k) {
        if (GetField<std::uint8_t>(block_, kRadioFlags + static_cast<std::size_t>(k))) continue;
        if (t.manualTune[k]) continue;
        RadioTuningRecord& r = out.tuning[k];
        r.tuningFlag = 0;
        r.vorStation = foundVor_[k] ? tuned_[k] : -1;
        r.adfStation = foundVor_[k] ? -1 : tuned_[k];
    }
}
