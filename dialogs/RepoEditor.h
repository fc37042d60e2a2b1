#pragma once
// What the "Repositions" dialog does, without its window: each choice
// prepares one reposition and shows it in the details box; "Confirm" hands it
// to the simulator manager and fills the result the opener completes. The
// phase-of-flight boxes set the phase words at once.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CPhaseOfFlight.h"
#include "PlanWaypoint.h"
#include "RepoDialogData.h"
#include "SimManager.h"
#include "TakeOffPlacement.h"

struct IlsInterceptPosition;

// What the dialog reads besides its record, given by the opener.
struct RepoSources {
    // Latitude, longitude, heading and elevation (m; NaN when unknown) of the
    // departure runway's threshold; false without one.
    std::function<bool(double out[4])> TakeOffPosition;
    std::function<bool(IlsInterceptPosition& out)> IlsIntercept;
    // The T/D reposition: altitude (m), true airspeed (m/s), course, latitude, longitude.
    std::function<bool(double out[5])> Tod;
    // The active plan's waypoints, in order.
    std::vector<PlanWaypoint> Waypoints;
};

class RepoEditor {
public:
    enum Control : int {
        kTakeOff = 1026, kCruise = 1027, kTod = 1028, kApproach = 1029, kTakeOffText = 1030, kCruiseText = 1031,
        kTodText = 1032, kApproachText = 1033, kInAir = 1034, kOnGround = 1035, kInAirText = 1036,
        kOnGroundText = 1037, kConfirm = 1038, kAltitude = 1039, kSpeed = 1040, kHeading = 1041, kLatitude = 1042,
        kLongitude = 1043, kPosition = 1044, kWaypoints = 1045, kAtGate = 1046, kEngineStart = 1047,
        kTakeOffPhase = 1048, kClimb = 1049, kCruisePhase = 1050, kDescent = 1051, kApproachPhase = 1052,
        kLanded = 1053, k5000Ft = 1054, k15000Ft = 1055, k25000Ft = 1056, kLatitudeEntry = 1058,
        kLongitudeEntry = 1059, kHeadingEntry = 1062,
    };
    enum Kind : int { kGround = 0, kAir = 1, kTakeOffPosition = 4, kPositionEntry = 5, kNone = -1 };
    static constexpr int kMaxCruiseWaypoints = 100;
    static constexpr double kFeetPerMetre = 3.280839895;
    static constexpr double kKnotsPerMetrePerSecond = 1.94384;

    struct Message {
        std::string Text, Caption;
    };

    RepoEditor(RepoDialogData& record, RepoSources sources);

    // The dialog's opening: availability texts and buttons, the cruise table,
    // the present phase, the position entries.
    void Open();

    const std::string& Text(int id) const;
    bool IsEnabled(int id) const;
    bool IsChecked(int id) const;
    // The cruise waypoints' names, in plan order (the combo box).
    const std::vector<std::string>& CruiseNames() const { return cruiseNames_; }
    Kind PreparedKind() const { return kind_; }
    const SimManager::AirRepositionRecord& AirRecord() const { return air_; }
    const SimManager::GroundRepositionRecord& GroundRecord() const { return ground_; }
    // A message box that the last choice asks for; empty when none.
    const Message& PendingMessage() const { return message_; }
    void ClearMessage() { message_ = Message{}; }

    void TakeOff();
    void Cruise();
    void Tod();
    void Approach();
    void InAir();
    void OnGround();
    void CruiseWaypoint(int index);
    void Position(const std::string& latitude, const std::string& longitude, const std::string& heading);
    // One of the "5000 ft", "15000 ft", "25000 ft" boxes.
    void AltitudeBox(int id);
    // One of the eight phase-of-flight boxes.
    void PhaseBox(int id);
    // "Confirm": true when the dialog ends with Ok.
    bool Confirm();
    // The Enter key: "Confirm" while it is enabled, else nothing.
    bool Enter() { return IsEnabled(kConfirm) && Confirm(); }

    static double TrimForSpeed(double speed, double mass);

private:
    static constexpr int kFirstId = 1026;
    static constexpr int kIdCount = 40;
    std::string& Slot(int id);
    void Prepared(Kind kind);
    // Nothing prepared: "Confirm" disabled, the details empty.
    void Unprepared();
    bool AnyEngineRunning() const;
    // A reset into the air with both engines stopped: refused with its
    // reason in the text `textId` (a message box for 0), nothing prepared.
    bool RefusedWithoutEngines(int textId, const char* choice);
    // Where an air record puts the aircraft: at the height given (the ILS
    // intercept's, the present one), or where the captain's altimeter reads
    // the altitude given (In Air's, the plan's levels).
    enum class Placing { kAtHeight, kOnAltimeter };
    void FillAir(double latitude, double longitude, double heading, double altitude, double speed, Placing placing);
    void ShowAir(double speedKnots);
    // With the altitude shown given, in feet (the altimeter's, where the
    // height differs).
    void ShowAir(double speedKnots, double altitudeFeet);
    void ShowGround();
    void ShowPresentPhase();
    void CheckOnly(int first, int last, int id);
    void SetPhase(int phase);
    static double TasToCasKnots(double tas, double altitude);

    RepoDialogData& record_;
    RepoSources sources_;
    CPhaseOfFlight phase_;
    Kind kind_ = kNone;
    SimManager::AirRepositionRecord air_{};
    SimManager::GroundRepositionRecord ground_{};
    bool ilsValid_ = false;
    double ils_[4] = {};  // latitude, longitude, altitude m, heading
    int chosenAltitude_ = 5000;
    double displayedSpeed_ = 220.0;
    bool tocRequested_ = false;
    bool todRequested_ = false;
    bool approachRequested_ = false;
    bool speedSelected_ = false;
    bool inAirPrepared_ = false;             // the prepared reset is In Air's
    TakeOffPlacement takeOff_;  // Take Off Position's, once prepared
    std::vector<SimManager::AirRepositionRecord> cruise_;
    std::vector<double> cruiseAltitudes_;  // m, each cruise waypoint's own (its record's is the height)
    std::vector<std::string> cruiseNames_;
    bool enabled_[kIdCount] = {};
    bool checked_[kIdCount] = {};
    std::string texts_[kIdCount];
    Message message_;
};
