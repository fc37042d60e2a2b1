#pragma once
// One navigation receiver. Normally it receives a VOR or an NDB of the navaid
// table: bearing and distance to the station, whether it is in range, and the
// course deviation, with a decaying needle wander after each new station. In
// ILS mode it receives the ILS of a runway end (or of the offset-ILS table):
// the localiser, glide-slope and threshold positions, the bearing to the
// localiser, the distance to the threshold and both deviations.
//
// The navaid and runway tables are loaded once per process by their other
// owners; the receiver only reads them.
#include <cstdint>

#include "CNavAidManager.h"
#include "NavAid.h"
#include "OffsetIls.h"
#include "RunwayManager.h"
#include "RunwayRecord.h"

struct NavRadioInput {
    double dt;         // s
    double altitude;   // m
    double latitude;   // degrees
    double longitude;  // degrees
    bool powered;
    // Below 1: no station. In ILS mode a runway index or an offset-ILS code.
    std::int32_t stationIndex;
};

class NavRadio {
public:
    enum Kind : int { kVorKind = 0, kNdbKind = 1 };
    static constexpr double kBearingLag = 0.2;          // s
    static constexpr double kThresholdHeight = 4.572;   // m (15 ft)
    static constexpr double kIlsRange = 35.0;           // NM
    static constexpr double kNoGlideSlope = -99.0;
    static constexpr std::int32_t kFirstOffsetCode = 100000;

    NavRadio();

    void SetIlsMode() { ilsMode_ = true; }
    bool IsIlsMode() const { return ilsMode_; }
    void Update(const NavRadioInput& input);
    // The aircraft position only, no update.
    void SetPosition(double latitude, double longitude);
    // A bare ILS frequency, without a station.
    void TuneIls(double frequency);
    // Index of a station of that kind and frequency (x 100) near the aircraft,
    // or -1 after tuning a blank station that is never in range.
    std::int32_t TuneByFrequency(int kind, std::int32_t frequency100);
    // The runway end of the airport with that ILS frequency whose heading lies
    // nearest the true course (the first such end when the course is not a
    // number); -1 when none.
    std::int32_t FindRunwayByIlsFrequency(const char* airport, double frequency, double trueCourse);

    bool IsInRange() const;
    // The distance (m) for an ILS or VOR; an NDB has no DME.
    double GetDmeDistance() const;
    double GetDistance() const { return distance_; }
    double GetBearing() const { return bearing_; }
    double GetFrequency() const { return station_.frequency / 100.0; }
    const char* GetIdent();
    std::int32_t GetStationIndex() const { return station_.index; }
    void GetStationRecord(NavAid* out) const { *out = station_; }
    const NavAid& Station() const { return station_; }
    // The axis difference of the course and the bearing, -90..90 (kept).
    double GetCourseDeviation(double course);
    double GetGlideSlopeAngle() const { return ilsMode_ ? glideSlopeAngle_ : 0.0; }
    void GetIlsRunwayRecord(RunwayRecord* out) const { *out = ilsRunway_; }
    const RunwayRecord& IlsRunway() const { return ilsRunway_; }
    double GetRunwayHeading() const { return ilsRunway_.heading; }
    // Stores the input position as the aircraft point; the distance to the
    // localiser antenna (m).
    double UpdateIlsPosition();
    // Degrees, positive above the glide path; -99 beyond 100 km or outside ILS mode.
    double ComputeIlsDeviation();
    double GetRunwayDistance() const { return runwayDistance_; }
    bool IsIlsValid() const { return ilsValid_; }
    std::int32_t GetOffsetIlsCode() const { return offsetCode_; }
    double GetWander() const { return wander_; }

private:
    struct Point {
        double longitude;
        double latitude;
        double altitude;
    };

    void UpdateStation();
    void UpdateIls();
    void SelectIls(std::int32_t index);
    void ComputeDistanceAndBearing();
    double ComputeWander();
    void ResetWander(std::int32_t index);
    void BuildIlsPoints();
    void IlsGeometry();
    void FillStationFromRunway(std::int32_t index);
    double FilterBearing(double degrees);

    NavRadioInput in_{};
    bool ilsMode_ = false;
    NavAid station_{};
    NavAid candidate_{};
    double bearing_ = 0.0;
    double distance_ = 10000099.0;
    double deviation_ = 0.0;
    double glideSlopeAngle_ = 0.0;
    double runwayDistance_ = 0.0;
    std::int32_t lastIlsIndex_ = 0;
    std::int32_t lastVorIndex_ = 0;
    bool ilsValid_ = false;
    bool stationFound_ = false;
    std::int64_t updateCounter_ = 0;
    RunwayRecord ilsRunway_{};
    RunwayRecord oppositeEnd_{};
    Point localiser_{};
    Point glideSlope_{};
    Point threshold_{};
    Point aircraft_{};
    std::int32_t offsetCode_ = 0;
    int wanderStep_ = 0;
    double wanderAmplitude_ = 0.0;
    std::int32_t wanderCountdown_ = 0;
    std::int64_t wanderNextSwitch_ = 0;
    double wander_ = 0.0;
    char ident_[5] = {};
    CNavAidManager navaids_;
    RunwayManager runways_;
    OffsetIls offsetIls_;
};
