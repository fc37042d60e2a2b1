/*
 * Keeps the ground elevation, the height above it, the surface type, the nearest airports and the
 * magnetic variation, and writes them into the terrain outputs of the generic block. Iterate
 * handles a loaded situation and the hold accumulator, then calls Update, and last renews the
 * external-terrain countdown that the next step will use. In the normal case Update takes the
 * elevation from LocalElevation and the variation from Variation. Elevations are held in metres
 * and the debug pages convert them to feet. Conversions and look-ups work without a block, but
 * change the same members as the stepping code.
 */
#include "Terrain.h"

#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "ConfigControl.h"
#include "EngineeringFilter.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "MagVarGrid.h"
#include "NavRadioArea.h"
#include "TerrainOut.h"
#include "TextFunctions.h"
#include "FiniteField.h"
#include "UndercarriageOut.h"
#include "WeatherOutputArea.h"

namespace {

constexpr double kInitialElevation = 93.75;
constexpr double kMetresPerFoot = 0.3048000000012192;
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kHoldAccumulator = 400.0;
// Lies beyond the 500000 m at which BaseEstimate stops lowering the weight, so an empty entry gets
// the smallest weight, about 0.00016.
constexpr double kNoAirportDistance = 1000000.0;
constexpr int kTerrainPage = 32;
constexpr int kVariationGridEnd = 8;   // last latitude entry
constexpr int kVariationRowEnd = 17;   // last longitude row

// Generic block fields read here that belong to other areas.
constexpr std::size_t kRunwayAltitude = NavRadioArea::kOffset + offsetof(NavRadioArea, ilsRunwayElevation);  // float, m
const std::size_t kAltitudeIcValid = GenericBlock::InitialConditionValidOffset(
    GenericBlock::InitialConditionRecord(GenericBlock::kIcAltitude));
const std::size_t kAltitudeIcValue = GenericBlock::InitialConditionValueOffset(
    GenericBlock::InitialConditionRecord(GenericBlock::kIcAltitude));
const std::size_t kLatitudeIcValid = GenericBlock::InitialConditionValidOffset(
    GenericBlock::InitialConditionRecord(GenericBlock::kIcLatitude));
const std::size_t kLatitudeIcValue = GenericBlock::InitialConditionValueOffset(
    GenericBlock::InitialConditionRecord(GenericBlock::kIcLatitude));
const std::size_t kLongitudeIcValid = GenericBlock::InitialConditionValidOffset(
    GenericBlock::InitialConditionRecord(GenericBlock::kIcLongitude));
const std::size_t kLongitudeIcValue = GenericBlock::InitialConditionValueOffset(
    GenericBlock::InitialConditionRecord(GenericBlock::kIcLongitude));
const std::size_t kGroundIcValid = GenericBlock::InitialConditionValidOffset(
    GenericBlock::InitialConditionRecord(GenericBlock::kIcGroundElevation));
const std::size_t kGroundIcValue = GenericBlock::InitialConditionValueOffset(
    GenericBlock::InitialConditionRecord(GenericBlock::kIcGroundElevation));

bool registered = false;

// Corrects by one turn at most, so the input must lie within -360..720 to end up in 0..360.
// Exactly 360 stays 360.
double WrapOnce(double heading) {
    if (heading > 360.0) return heading - 360.0;
    if (heading < 0.0) return heading + 360.0;
    return heading;
}

char* DebugLine(void* block, int line) {
    return static_cast<char*>(block) + GenericBlock::DebugLineOffset(line);
}

}  // namespace

void Terrain::RegisterRevisions() {
    RegisterClassIdents(registered, "Terrain",
                        {"%Z% KT-P-00001-02 KT-P-0001-02-7020 Terrain $Revision: 1.5 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7020 Terrain $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7020 TerrainOut $Revision: 1.1 $ "});
}

Terrain::Terrain() = default;

// block_ is set before Initialise runs, because Initialise already writes the start elevation into
// the block. The default constructor skips Initialise and leaves both filters null; hasBlock_
// stays 0 there, and Iterate returns before it could use them.
Terrain::Terrain(void* block) : block_(block) {
    RegisterRevisions();
    Initialise();
    hasBlock_ = block_ != nullptr;
}

Terrain::~Terrain() = default;

// Restores the start values of the elevation, airport and external-terrain state. The last
// position, the held ground target and the computed variation values keep what they had.
void Terrain::Initialise() {
    for (AirportEstimate& e : estimates_) e = AirportEstimate{};
    weightSum_ = 0.0;
    filteredBaseElevation_ = 0.0;
    rawBaseElevation_ = 0.0;
    terrainElevation_ = kInitialElevation;
    positioned_ = 0;
    accumulatorStep_ = 0.1333;
    accumulator_ = 0.0;
    nearestAirportElevation_ = 0.0;
    distanceTextValue_ = 100000.0;
    nearestAirportDistance_ = 0.0;
    externalTarget_ = 0.0;
    // Any counter from 0 up is greater than this, so the first one read in Iterate already counts
    // as an update.
    lastExternalCounter_ = -1;
    externalCountdown_ = 0;
    externalActive_ = 0;
    nearestIndex_ = 0;
    if (block_) GenericBlock::AreaAt<TerrainOutputArea>(block_)->terrainElevation = kInitialElevation;
    elevationFilter_.reset(new EngineeringFilter(FilterDefinition{EngineeringFilter::kLag, 10.0, 0.0, 0.1333}));
    // Presets the lag so that the first base estimates move away from the start elevation and not
    // from another filter state.
    elevationFilter_->SetOutput(kInitialElevation);
    variationFilter_.reset(new EngineeringFilter(FilterDefinition{EngineeringFilter::kLag, 5.0, 0.0, 0.1}));
}

void Terrain::Iterate(double dt) {
    if (!hasBlock_) return;
    dt_ = FiniteOr(dt, 0.0);
    void* b = block_;
    TerrainOutputArea* out = GenericBlock::AreaAt<TerrainOutputArea>(b);

    // A loaded situation brings its own ground elevation. Values below -990 are not taken, nor is
    // one that is not a number, since it fails the comparison. The ground is then derived from the
    // altitude and the published height: altitude 1000 with height 400 gives 600.
    if (GetField<std::uint8_t>(b, GenericBlock::kSituationLoaded)) {
        const double situationGround = GetField<double>(b, weather_out::kEnvTerrain);
        if (situationGround >= -990.0) {
            terrainElevation_ = situationGround;
        } else {
            const double altitude = GetField<std::uint8_t>(b, kAltitudeIcValid)
                                        ? GetField<double>(b, kAltitudeIcValue)
                                        : GetField<double>(b, flight_model_out::kAltitude);
            terrainElevation_ = FiniteOr(altitude - out->heightAboveTerrain, terrainElevation_);
        }
        // Filter and accumulator must follow the imposed elevation: the filter then continues from
        // it, and the zeroed accumulator makes LocalElevation hold it for another 3000 airborne
        // steps.
        elevationFilter_->SetOutput(terrainElevation_);
        accumulator_ = 0.0;
    }

    accumulator_ += accumulatorStep_;
    // Ground contact restarts the hold on each step, so the airport estimate cannot move the
    // elevation under an aircraft on its wheels. This must come before Update, where the
    // accumulator is tested.
    if (GetField<std::uint8_t>(b, undercarriage_fields::kOnGround)) accumulator_ = 0.0;

    Update();

    // Copied after Update, because the airport refresh inside it may change nearestIndex_.
    CopyChars(out->nearestAirportIdent, airports_.GetAirportIdent(nearestIndex_), sizeof(out->nearestAirportIdent));
    // Writes the elevation back to the same field that a loaded situation is read from above.
    SetField<double>(b, weather_out::kEnvTerrain, out->terrainElevation);

    // A rising counter keeps the external source active for three times the iteration rate in
    // steps: a rate of 60 gives 180 steps. A counter that falls starts nothing, but it is
    // remembered, so the next rise from the lower value counts again.
    if (externalCountdown_ > 0) --externalCountdown_;
    const std::int32_t counter = GetField<std::int32_t>(b, GenericBlock::kTerrainUpdateCopy);
    if (counter > lastExternalCounter_)
        externalCountdown_ = 3 * GetField<std::int32_t>(b, GenericBlock::kIterationRate);
    lastExternalCounter_ = counter;
    externalActive_ = externalCountdown_ > 0;
    // The external elevation arrives as a whole number of metres.
    externalElevation_ = static_cast<double>(GetField<std::int32_t>(b, GenericBlock::kTerrainValueCopy));
    out->externalTerrain = externalActive_;
}

// Takes one of three paths: no position yet, a ground elevation imposed by an initial condition,
// or the normal estimate. The debug page is written first and so shows the results of the step
// before.
void Terrain::Update() {
    void* b = block_;
    TerrainOutputArea* out = GenericBlock::AreaAt<TerrainOutputArea>(b);
    WriteDebugPage();

    double latitude = GetField<double>(b, flight_model_out::kLatitude);
    double longitude = GetField<double>(b, flight_model_out::kLongitude);
    const bool latitudeIc = GetField<std::uint8_t>(b, kLatitudeIcValid) != 0;
    const bool longitudeIc = GetField<std::uint8_t>(b, kLongitudeIcValid) != 0;
    // Either flag is enough to take both coordinates from the initial-condition records.
    // positioned_ then stays set until Initialise clears it.
    if (latitudeIc || longitudeIc) {
        latitude = GetField<double>(b, kLatitudeIcValue);
        longitude = GetField<double>(b, kLongitudeIcValue);
        positioned_ = 1;
    }
    // A coordinate that is not a number is replaced by the last usable one before the limits
    // apply, so the airport scan and the grid look-up get finite input.
    latitude_ = Limit(-89.9, FiniteOr(latitude, latitude_), 89.9);
    longitude_ = Limit(-189.9, FiniteOr(longitude, longitude_), 189.9);
    const double altitude = GenericBlock::AreaAt<FlightModelOutputArea>(b)->record.altitude;

    // Until a position has been given, the stored elevation is published as it is and the airports
    // are not scanned. The filter is held at that elevation, so the later estimate starts from it
    // without a jump.
    if (!positioned_) {
        elevationFilter_->SetOutput(terrainElevation_);
        out->terrainElevation = terrainElevation_;
        out->heightAboveTerrain = altitude - terrainElevation_;
        out->surfaceType = 0;
        runwayAltitudeCopy_ = GetField<float>(b, kRunwayAltitude);
        out->magneticVariation = 0.0;
        return;
    }
    // An imposed ground elevation is used once: clearing its flag lets the next step return to
    // LocalElevation. The filter is preset to it, so a following base estimate moves away
    // gradually. The early return leaves the published height and surface type as they were for
    // this step.
    if (GetField<std::uint8_t>(b, kGroundIcValid)) {
        const double ground = GetField<double>(b, kGroundIcValue);
        terrainElevation_ = heldGroundTarget_ = FiniteOr(ground, terrainElevation_);
        runwayAltitudeCopy_ = GetField<float>(b, kRunwayAltitude);
        elevationFilter_->SetOutput(terrainElevation_);
        SetField<std::uint8_t>(b, kGroundIcValid, 0);
        out->terrainElevation = terrainElevation_;
        out->magneticVariation = 0.0;
        return;
    }
    // LocalElevation goes first because it refreshes the airport distance that SurfaceType tests.
    // SurfaceType works on the grid cell of the previous Variation call, as the new look-up
    // follows below.
    terrainElevation_ = LocalElevation(latitude_, longitude_);
    out->terrainElevation = terrainElevation_;
    out->heightAboveTerrain = altitude - terrainElevation_;
    out->surfaceType = SurfaceType();
    const double v = Variation(latitude_, longitude_);
    // The filter gets a fixed 0.05 and not dt_, so its speed depends on the number of steps.
    filteredVariation_ = variationFilter_->Filter(v, 0.05);
    out->magneticVariation = filteredVariation_;
}

// Returns the elevation for this step: the held one, one moved towards the external target, or the
// filtered airport estimate. The airports are refreshed even during the hold, so the published
// list stays current.
double Terrain::LocalElevation(double latitude, double longitude) {
    RefreshNearestAirports(latitude, longitude);
    if (accumulator_ < kHoldAccumulator) return terrainElevation_;
    // Runs even while the external source is active, which keeps the filter near the airport
    // estimate for the moment when the external updates stop.
    BaseEstimate();
    TerrainOutputArea* out = GenericBlock::AreaAt<TerrainOutputArea>(block_);
    out->nearestAirportElevation = AirportElevationMetres(out->airports[0].index);
    if (externalActive_) {
        // Within 6 km of the nearest airport its own elevation replaces the external value as the
        // target.
        externalTarget_ = out->airports[0].distance < 6000.0 ? out->nearestAirportElevation : externalElevation_;
        // The step limit is in metres per call, without dt. At 1000 m it is 2 m, so a target of
        // 1010 gives 1002 on this step; at 100 m the quotient 0.2 is raised to 0.25.
        const double rate = Limit(0.25, terrainElevation_ / 500.0, 5.0);
        return terrainElevation_ + Limit(-rate, externalTarget_ - terrainElevation_, rate);
    }
    return filteredBaseElevation_;
}

// A negative index means no airport and gives 0 m without asking the table. Table elevations are
// in feet: 1000 ft becomes 304.8 m.
double Terrain::AirportElevationMetres(int index) {
    return index < 0 ? 0.0 : airports_.GetAirportElevation(index) * kMetresPerFoot;
}

void Terrain::RefreshNearestAirports(double latitude, double longitude) {
    // When the scan returns false, the published list and the nearest-airport members keep their
    // earlier values.
    if (!airports_.ScanNearestAirports(latitude, longitude)) return;
    NearestAirport list[TerrainOutputArea::kAirportCount];
    airports_.GetNearestAirportList(list, TerrainOutputArea::kAirportCount);
    const int count = airports_.GetNumberOfAirports();
    TerrainOutputArea* out = GenericBlock::AreaAt<TerrainOutputArea>(block_);
    for (int k = 0; k < TerrainOutputArea::kAirportCount; ++k) {
        TerrainAirportEntry& e = out->airports[k];
        std::memset(&e, 0, sizeof(e));
        // Index 0 is the airport table's empty slot: no airport either.
        if (list[k].index < 1 || list[k].index >= count) {
            e.index = -1;
            e.distance = kNoAirportDistance;
            e.bearing = 0.0;
        } else {
            e.index = list[k].index;
            e.distance = list[k].distance;
            e.bearing = list[k].course;
        }
    }
    // nearestIndex_ goes straight into the ident and name look-ups, so a missing airport becomes
    // slot 0 here, while the published entry keeps -1.
    nearestIndex_ = out->airports[0].index < 0 ? 0 : out->airports[0].index;
    nearestAirportElevation_ = AirportElevationMetres(out->airports[0].index);
    nearestAirportDistance_ = out->airports[0].distance;
}

// Weights the three nearest airports by distance, from 1.0 at 20 km or less down to about 0 at 500
// km. Distances of 20, 260 and 500 km give weights of 1.0, 0.5 and 0.00016; with elevations of
// 100, 400 and 0 m the weighted mean is about 200 m.
void Terrain::BaseEstimate() {
    const TerrainOutputArea* out = GenericBlock::AreaAt<TerrainOutputArea>(block_);
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) {
        AirportEstimate& e = estimates_[k];
        e.distance = out->airports[k].distance;
        e.weight = 1.04166 - 2.083e-6 * Limit(20000.0, e.distance, 500000.0);
        sum += e.weight;
    }
    // The floor of 0.1 matters when no airport is near: three empty entries sum to only about
    // 0.0005, and dividing by that would scale their tiny weights up to full thirds.
    weightSum_ = Limit(0.1, sum, 3.0);
    double weighted = 0.0;
    for (int k = 0; k < 3; ++k) {
        AirportEstimate& e = estimates_[k];
        e.normalisedWeight = e.weight / weightSum_;
        e.elevation = AirportElevationMetres(out->airports[k].index);
        e.weightedElevation = e.normalisedWeight * e.elevation;
        weighted += e.weightedElevation;
    }
    // Closer than 15001 m the nearest airport counts alone. The filter below smooths the jump
    // between the two rules.
    rawBaseElevation_ = out->airports[0].distance >= 15001.0 ? weighted : estimates_[0].elevation;
    filteredBaseElevation_ = elevationFilter_->Filter(rawBaseElevation_, dt_);
}

int Terrain::SurfaceType() const {
    // A water cell (5) within 50 km of an airport is reported as fields (7).
    if (cellSurfaceType_ == 5 && nearestAirportDistance_ < 50000.0) return 7;
    return cellSurfaceType_;
}

// Looks up the four grid points around the position and interpolates between them. Latitude 47,
// longitude 8 uses quadrant 3, latitude index 4 with fraction 0.7 and longitude index 0 with
// fraction 0.8. The call also stores the raw variation and the cell's surface type, so a query on
// the stepping instance replaces both until its next normal Update.
double Terrain::Variation(double latitude, double longitude) {
    latitude = FiniteOr(latitude, 0.0);
    longitude = FiniteOr(longitude, 0.0);
    variationQuadrant_ = latitude >= 0.0 ? (longitude < 0.0 ? 0 : 3) : (longitude < 0.0 ? 1 : 2);
    const double absLatitude = std::fmin(std::fabs(latitude), 90.0);
    const double absLongitude = std::fmin(std::fabs(longitude), 360.0);
    latitudeIndex_ = static_cast<int>(std::trunc(absLatitude / 10.0));
    longitudeIndex_ = static_cast<int>(std::trunc(absLongitude / 10.0));
    if (latitudeIndex_ > kVariationGridEnd) latitudeIndex_ = kVariationGridEnd;
    if (longitudeIndex_ > kVariationRowEnd) longitudeIndex_ = kVariationRowEnd;
    // At the last entry the neighbour is the entry itself, which avoids reading past the table.
    // Latitude 85 has index 8 and fraction 0.5, but both corners are equal, so the value stays
    // flat.
    nextLatitudeIndex_ = latitudeIndex_ >= kVariationGridEnd ? latitudeIndex_ : latitudeIndex_ + 1;
    nextLongitudeIndex_ = longitudeIndex_ >= kVariationRowEnd ? longitudeIndex_ : longitudeIndex_ + 1;
    latitudeFraction_ = Limit(0.0, (absLatitude - 10.0 * latitudeIndex_) / 10.0, 1.0);
    longitudeFraction_ = Limit(0.0, (absLongitude - 10.0 * longitudeIndex_) / 10.0, 1.0);

    const auto& table = kMagVarGrid[variationQuadrant_];
    // The table is indexed by longitude first and latitude second. The surface type comes from
    // this one corner and is not interpolated.
    const MagVarEntry& cell = table[longitudeIndex_][latitudeIndex_];
    corners_[0] = cell.variation;
    corners_[1] = table[longitudeIndex_][nextLatitudeIndex_].variation;
    corners_[2] = table[nextLongitudeIndex_][latitudeIndex_].variation;
    corners_[3] = table[nextLongitudeIndex_][nextLatitudeIndex_].variation;
    cellSurfaceType_ = cell.surfaceType;
    cornerCopy_ = corners_[0];

    // Interpolates along latitude on both longitude lines, then between the lines. Corners 1, 2, 3
    // and 5 with both fractions 0.5 give a = 1.5, b = 4 and a result of 2.75.
    const double a = corners_[0] + (corners_[1] - corners_[0]) * latitudeFraction_;
    const double b = corners_[2] + (corners_[3] - corners_[2]) * latitudeFraction_;
    rawVariation_ = a + (b - a) * longitudeFraction_;
    return rawVariation_;
}

double Terrain::GetMagVar(double latitude, double longitude) { return Variation(latitude, longitude); }

// Variation is east positive, so it is added here and subtracted in TrueToMag: 355 magnetic with
// 10 east gives 365, wrapped to 5.
double Terrain::MagToTrue(double heading, double latitude, double longitude) {
    return WrapOnce(heading + GetMagVar(latitude, longitude));
}

double Terrain::TrueToMag(double heading, double latitude, double longitude) {
    return WrapOnce(heading - GetMagVar(latitude, longitude));
}

// If the scan returns false, the index from an earlier scan or from SelectAirportByText is used;
// at the start that is slot 0.
double Terrain::GetAirportElevation(double latitude, double longitude) {
    if (airports_.ScanNearestAirports(latitude, longitude)) nearestIndex_ = airports_.GetNearestAirportIndex();
    return AirportElevationMetres(nearestIndex_);
}

// The selection lasts only until a successful scan in RefreshNearestAirports or
// GetAirportElevation overwrites the shared index.
int Terrain::SelectAirportByText(const char* text) {
    nearestIndex_ = airports_.FindAirportIndex(text);
    return nearestIndex_;
}

const char* Terrain::SurfaceTypeText(int code) {
    switch (code) {
        case 0: return "Dry Rnwy";
        case 1: return "Wet Rnwy";
        case 2: return "Dry Taxi";
        case 3: return "Wet Rnwy";
        case 4: return "Grass";
        case 5: return "Water";
        case 6: return "Urban";
        case 7: return "Fields";
        case 8: return "Mountains";
        case 10: return "N/A";
        case 11: return "Desert";
        // Code 9 and any code outside the list end here.
        default: return "Moon";
    }
}

void Terrain::WriteDebugPage() {
    void* b = block_;
    if (GetField<std::int16_t>(b, GenericBlock::kDebugSelectedPage) != kTerrainPage) return;
    std::int16_t subPage = GetField<std::int16_t>(b, GenericBlock::kDebugSelectedSubPage);
    // An out-of-range sub-page is also corrected in the block, so the selector shows what is
    // displayed. Sub-page 2 is accepted but writes no lines.
    if (subPage < 0 || subPage > 2) {
        subPage = 0;
        SetField<std::int16_t>(b, GenericBlock::kDebugSelectedSubPage, 0);
    }
    if (subPage == 0) WriteTerrainPage();
    if (subPage == 1) WriteLocalTerrainPage();
}

void Terrain::WriteTerrainPage() {
    void* b = block_;
    const int n = static_cast<int>(GenericBlock::kDebugLineSize);
    const TerrainOutputArea* out = GenericBlock::AreaAt<TerrainOutputArea>(b);
    const double heading = GetField<double>(b, flight_model_out::kHeadingDeg);
    char ident[8];
    FormatText(DebugLine(b, 0), n, "%s", "     TERRAIN MODEL  (FEET)");
    FormatText(DebugLine(b, 1), n, "GND ALT ... %6.2f", terrainElevation_ * kFeetPerMetre);
    FormatText(DebugLine(b, 2), n, "MAG VAR ... %6.2f", rawVariation_);
    FormatText(DebugLine(b, 3), n, "TYPE ... %10s", SurfaceTypeText(SurfaceType()));
    FormatText(DebugLine(b, 4), n, "MAG HDG ... %6.2f", heading - rawVariation_);
    FormatText(DebugLine(b, 5), n, "TRU HDG ... %6.2f", heading);
    FormatText(DebugLine(b, 6), n, "HAT ...      %6.2f", out->heightAboveTerrain * kFeetPerMetre);
    FormatText(DebugLine(b, 7), n, "HELD GND TGT ... %6.2f", heldGroundTarget_ * kFeetPerMetre);
    FormatText(DebugLine(b, 8), n, "APRT ALT ... %6.2f", nearestAirportElevation_ * kFeetPerMetre);
    for (int k = 0; k < 3; ++k) {
        const int index = out->airports[k].index;
        // An empty entry has index -1, which must not reach the ident look-up.
        CopyText(ident, index < 0 ? "" : airports_.GetAirportIdent(index), sizeof(ident));
        FormatText(DebugLine(b, 9 + k), n, "%6.2f Km from...%s", out->airports[k].distance / 1000.0, ident);
    }
    FormatText(DebugLine(b, 12), n, "NEAR ... %s", airports_.GetAirportName(nearestIndex_));
    // One character longer than the field in the block, to leave room for the terminating zero.
    char icao[sizeof(out->nearestAirportIdent) + 1];
    GetTextField(b, terrain_out::kNearestAirportIdent, sizeof(out->nearestAirportIdent), icao);
    FormatText(DebugLine(b, 13), n, "ICAO ... %s", icao);
    FormatText(DebugLine(b, 14), n, "DIST ... %6.2f", distanceTextValue_);
    FormatText(DebugLine(b, 15), n, "RNW ALT ... %6.2f", GetField<float>(b, kRunwayAltitude) * kFeetPerMetre);
}

// Distances and elevations come from the last BaseEstimate, while the idents come from the current
// airport list. During the hold the estimate is not renewed, so the two can belong to different
// moments.
void Terrain::WriteLocalTerrainPage() {
    void* b = block_;
    const int n = static_cast<int>(GenericBlock::kDebugLineSize);
    const TerrainOutputArea* out = GenericBlock::AreaAt<TerrainOutputArea>(b);
    char ident[8];
    FormatText(DebugLine(b, 0), n, "%s", "     LOCAL TERRAIN MODEL  (FT)");
    for (int k = 0; k < 3; ++k) {
        const int index = out->airports[k].index;
        CopyText(ident, index < 0 ? "" : airports_.GetAirportIdent(index), sizeof(ident));
        // Each airport takes a block of four lines and fills two of them: 1 and 2, 5 and 6, 9 and
        // 10.
        FormatText(DebugLine(b, 1 + 4 * k), n, "%6.2f Km from...%s", estimates_[k].distance / 1000.0, ident);
        FormatText(DebugLine(b, 2 + 4 * k), n, "Apt Alt (ft)...%6.2f", estimates_[k].elevation * kFeetPerMetre);
    }
    if (externalActive_) {
        FormatText(DebugLine(b, 12), n, "%s", "Using External Terrain Model");
        FormatText(DebugLine(b, 13), n, "External ft...%6.2f", externalElevation_ * kFeetPerMetre);
        FormatText(DebugLine(b, 14), n, "Lcl ft...%6.2f", externalTarget_ * kFeetPerMetre);
    } else {
        FormatText(DebugLine(b, 12), n, "%s", "Using Base Terrain Model");
        FormatText(DebugLine(b, 13), n, "Raw Trn Value ft...%6.2f", rawBaseElevation_ * kFeetPerMetre);
        FormatText(DebugLine(b, 14), n, "Elevation...%6.2f", filteredBaseElevation_ * kFeetPerMetre);
    }
    FormatText(DebugLine(b, 15), n, "Terrain ft...%6.2f", out->terrainElevation * kFeetPerMetre);
    FormatText(DebugLine(b, 17), n, "Xmtr Alt...%6.2f", GetField<float>(b, kRunwayAltitude) * kFeetPerMetre);
}
