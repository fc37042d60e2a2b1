// The terrain look-ahead of the GPWS computer: one coarse tile of the
// terrain program's grid per step, its points at or above the aircraft
// tested against a caution area (65 s ahead) and a warning area (32 s
// ahead); the results of a complete sweep of 25 tiles give TERRAIN AHEAD or
// PULL UP. A sweep tests the grid as it stood at the end of the previous one.
#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "CGpwc.h"
#include "CTrnShm.h"
#include "FiniteField.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "Saturate.h"

namespace tb = TerrainBlock;

namespace {
constexpr int kOriginX = 185;
constexpr int kOriginY = 333;
constexpr double kMetresPerUnit = 133.6898;
constexpr double kUnitsPerMetre = 0.00747998;
constexpr double kCautionTime = 65.0;  // s
constexpr double kWarningTime = 32.0;
constexpr int kFirstTile = 6;
constexpr int kLastTile = 10;
constexpr int kCentreTile = 8;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kQuarterTurn = 1.5707963267948966;
// double, m/s, flight model
constexpr std::size_t kGroundSpeed = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, groundSpeed);
}  // namespace

bool CGpwc::AttachTerrainBlock() {
    terrainShm_ = std::make_unique<CTrnShm>();
    terrainView_ = terrainShm_->IsValid() ? terrainShm_->GetView() : nullptr;
    return terrainView_ != nullptr;
}

void CGpwc::InitLookAhead() {
    window_ = std::make_unique<GridWindow>();
    cautionRect_ = {172, kOriginY, 198, kOriginY};
    warningRect_ = {172, kOriginY, 198, kOriginY};
    tileI_ = kFirstTile;
    tileJ_ = kLastTile;
    cautionLatch_ = warningLatch_ = false;
    cautionResult_ = warningResult_ = false;
    tilesAheadCount_ = 0;
    soundMark_ = false;
}

bool CGpwc::TerrainAlert() {
    if (!terrainView_) return false;
    const double speed = GetField<double>(block_, kGroundSpeed);
    const double g = FiniteOr(speed);
    cautionRect_.top = kOriginY - SaturateTo<int>(g * kCautionTime * kUnitsPerMetre);
    warningRect_.top = kOriginY - SaturateTo<int>(g * kWarningTime * kUnitsPerMetre);
    if (ScanTile()) {
        TakeGridWindow();
        cautionResult_ = cautionLatch_;
        warningResult_ = warningLatch_;
        cautionLatch_ = warningLatch_ = false;
    }
    if (!cautionResult_ && !warningResult_) tilesAheadCount_ = 0;
    own_ = {GetField<double>(block_, flight_model_out::kLongitude), GetField<double>(block_, flight_model_out::kLatitude)};
    terrainAlert_ = (cautionResult_ || warningResult_) && !panel_.terrOff &&
                    !(onGround_ || terrainInhibit_ || takeOffMode_);
    if (selfTestActive_) return terrainAlert_;
    if (terrainAlert_ && warningResult_) {
        CancelSound(kTerrainAhead);
        RequestSound(kPullUp);
        soundMark_ = true;
        return true;
    }
    if (terrainAlert_ && cautionResult_) {
        RequestSound(kTerrainAhead);
        soundMark_ = true;
        return true;
    }
    CancelSound(kTerrainAhead);
    if (soundMark_) {
        CancelSound(kPullUp);
        soundMark_ = false;
    }
    return terrainAlert_;
}

// One tile at the cursor; true when it completes the sweep.
bool CGpwc::ScanTile() {
    const int row = GetField<std::int32_t>(terrainView_, tb::kAircraftRow);
    const int column = GetField<std::int32_t>(terrainView_, tb::kAircraftColumn);
    // Cells at the grid's edge need their +1 neighbours: 0..148 only. The
    // subtraction is done wide, so that no row the block holds overflows.
    const long r = static_cast<long>(row) - (kCentreTile - tileI_);
    const long c = static_cast<long>(column) - (kCentreTile - tileJ_);
    if (r >= 0 && r <= tb::kFineGridSide - 2 && c >= 0 && c <= tb::kFineGridSide - 2) {
        const int ri = static_cast<int>(r), ci = static_cast<int>(c);
        const TerrainGridRecord p00 = FinePoint(ri, ci);
        const TerrainGridRecord p10 = FinePoint(ri + 1, ci);
        const TerrainGridRecord p01 = FinePoint(ri, ci + 1);
        const double dLon = p10.longitude - p00.longitude;
        const double dLat = p01.latitude - p00.latitude;
        for (PointPlace (&row4)[4] : places_)
            for (PointPlace& p : row4) p.known = false;
        const double third[3] = {dLon / 3.0, dLon / 3.0 * 2.0, dLon};
        const double thirdLat[3] = {dLat / 3.0, dLat / 3.0 * 2.0, dLat};
        const auto& tile = window_->coarse[tileI_ - kFirstTile][tileJ_ - kFirstTile];
        for (int b = 0; b < 3; ++b)
            for (int a = 0; a < 3; ++a) {
                const std::int32_t e = window_->taken ? tile[a][b].elevation : 0;
                const double fLon = third[a];
                const double fLat = thirdLat[b];
                TestPoint(p00, 0.0, 0.0, 0, 0, e);
                TestPoint(p00, 0.0, fLon, 0, a + 1, e);
                TestPoint(p00, fLat, fLon, b + 1, a + 1, e);
                TestPoint(p00, fLat, 0.0, b + 1, 0, e);
            }
    }
    if (++tileI_ > kLastTile) {
        tileI_ = kFirstTile;
        --tileJ_;
    }
    if (tileJ_ < kFirstTile) {
        tileI_ = kFirstTile;
        tileJ_ = kLastTile;
        return true;
    }
    return false;
}

void CGpwc::TestPoint(const TerrainGridRecord& p00, double fLat, double fLon, int latIndex, int lonIndex,
                      std::int32_t elevation) {
    const double altitude = AircraftAltitude();
    if (!(altitude <= static_cast<double>(elevation))) return;
    PointPlace& place = places_[latIndex][lonIndex];
    if (!place.known) {
        // Where the point lies on the look-ahead's screen; a point or a state
        // that is not a number places nothing.
        place.known = true;
        const LonLat point{p00.longitude + fLon, p00.latitude + fLat};
        const double heading = GetField<double>(block_, flight_model_out::kPubHeading);
        place.usable = std::isfinite(point.longitude) && std::isfinite(point.latitude) && std::isfinite(heading) &&
                       std::isfinite(own_.longitude) && std::isfinite(own_.latitude);
        if (place.usable) {
            const double course = GetCourseRad(&own_, &point, 1);
            const double distance = GetGreatCircleDistance(&own_, &point);
            const double angle = heading * kDegToRad + kQuarterTurn - course;
            place.x = kOriginX + SaturateTo<int>(std::cos(angle) * distance / kMetresPerUnit);
            place.y = kOriginY - SaturateTo<int>(std::sin(angle) * distance / kMetresPerUnit);
            place.usable = std::isfinite(course) && std::isfinite(distance);
        }
    }
    if (!place.usable) return;
    if (InRect(warningRect_, place.x, place.y)) warningLatch_ = true;
    else if (InRect(cautionRect_, place.x, place.y)) cautionLatch_ = true;
    if ((warningLatch_ || cautionLatch_) && tilesAheadCount_ < 3) tilesAhead_[tilesAheadCount_++] = elevation;
}

// The grid record (first, second), both 0..149: from the copy taken at the
// sweep's end, or from the block for a cell the copy does not hold (the
// terrain program moved the aircraft's cell during the sweep).
TerrainGridRecord CGpwc::FinePoint(int first, int second) const {
    TerrainGridRecord r{};
    const GridWindow& w = *window_;
    if (!w.taken) return r;
    const long i = static_cast<long>(first) - (static_cast<long>(w.row) - 2);
    const long j = static_cast<long>(second) - (static_cast<long>(w.column) - 2);
    if (i >= 0 && i < GridWindow::kSide && j >= 0 && j < GridWindow::kSide) return w.fine[i][j];
    std::memcpy(&r, static_cast<const unsigned char*>(terrainView_) + tb::FineRecord(first, second), sizeof r);
    return r;
}

// At a sweep's end: the cells that the next sweep reads around the
// aircraft's cell, and the 25 coarse tiles.
void CGpwc::TakeGridWindow() {
    GridWindow& w = *window_;
    const auto* view = static_cast<const unsigned char*>(terrainView_);
    w.taken = true;
    w.row = GetField<std::int32_t>(terrainView_, tb::kAircraftRow);
    w.column = GetField<std::int32_t>(terrainView_, tb::kAircraftColumn);
    for (int i = 0; i < GridWindow::kSide; ++i)
        for (int j = 0; j < GridWindow::kSide; ++j) {
            const long first = static_cast<long>(w.row) - 2 + i;
            const long second = static_cast<long>(w.column) - 2 + j;
            TerrainGridRecord& r = w.fine[i][j];
            if (first < 0 || first >= tb::kFineGridSide || second < 0 || second >= tb::kFineGridSide) {
                r = TerrainGridRecord{};
                continue;
            }
            std::memcpy(&r, view + tb::FineRecord(static_cast<int>(first), static_cast<int>(second)), sizeof r);
        }
    for (int t1 = kFirstTile; t1 <= kLastTile; ++t1)
        for (int t2 = kFirstTile; t2 <= kLastTile; ++t2)
            std::memcpy(&w.coarse[t1 - kFirstTile][t2 - kFirstTile], view + tb::CoarseRecord(t1, t2, 0, 0),
                        sizeof w.coarse[0][0]);
}
