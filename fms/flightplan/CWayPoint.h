/*
 * Pairs a core block that other code can read or copy whole with private working state, and the
 * setters keep the two in step: a hold edit goes to the pattern and its geometry is copied back,
 * an ETA rewrites its text, a time constraint raises a flag on both sides. Distances and speed are
 * stored first; leg time, ETA, leg window and leg profile are then worked out from them by
 * separate calls. The distance setters only store, so a caller repeats those calls after changing
 * a distance. Some text getters hand out pointers into buffers of the object, which a later call
 * overwrites.
 */
#pragma once
// One point of a flight plan: its identity, position, kind, phase and
// constraints, the legs that end at it and leave it, and the predictions
// that the performance code writes into it. Everything else in the flight
// management reads and writes waypoints through these operations, or copies
// out the core block (`waypoint`, WayPointRecord.h).
//
// Units: metres, m/s, seconds, degrees true; Mach numbers are plain ratios;
// fuel in kilograms. The record carries a hold pattern, its own atmosphere
// for speed conversions and a log writer.
#include <cstdint>

#include "CAtmosphere.h"
#include "HoldPatern.h"
#include "KT_ErrorReport.h"
#include "LogFileClass.h"
#include "WayPointRecord.h"

class SettingsFileClass;

class CWayPoint : public KT_ErrorReport {
public:
    // Both marker altitudes lie far above any height an aircraft flies, 10,000 km and 100 km in
    // metres. They are different values, so a test for one does not catch the other.
    static constexpr double kNoConstraintAltitude = 10000000.0;
    static constexpr double kClearedConstraintAltitude = 100000.0;

    CWayPoint();
    CWayPoint(const CWayPoint& other);
    // Every member, the unique id included (the log writer keeps its own state).
    CWayPoint& operator=(const CWayPoint& other);

    static void RegisterRevisions();
    void Reset();

    // ---- Identity and core block ----------------------------------------------
    bool GetWayPointInfo(waypoint* out) const;
    void SetWayPointInfo(const waypoint* in);
    void SetFromRunwayInfo(bool end, const waypoint* runway);
    // Hands out the live block, not a copy: the reference shows later changes and is valid only as
    // long as the waypoint itself. Use GetWayPointInfo where a snapshot is needed.
    const waypoint& Core() const { return core_; }
    std::uint16_t GetUniqueId() const { return core_.uniqueId; }
    // Assignment carries the id along, so an assigned copy that is to stand as a separate waypoint
    // shares its source's id until a new one is stored here.
    void SetUniqueId(std::uint16_t id) { core_.uniqueId = id; }
    std::uint16_t GetSlot() const { return core_.slot; }
    void SetSlot(std::uint16_t slot) { core_.slot = slot; }
    int GetDataBaseIndex() const { return core_.dataBaseIndex; }
    int GetEntrySlot() const { return core_.entrySlot; }
    const char* GetName();
    const char* GetIdent() const { return core_.ident; }
    void SetName(const char* name);
    void SetAirway(const char* text);
    const char* GetAirway() const { return core_.airway; }
    int GetType() const { return core_.type; }
    void SetType(int type) { core_.type = type; }
    int GetPhase() const { return core_.phase; }
    void SetPhase(int phase);
    bool IsInUse() const { return inUse_ != 0; }
    void SetInUse() { inUse_ = 1; }
    void ClearInUse() { inUse_ = 0; }

    bool IsHoldType() const;
    bool IsHoldFix() const;
    bool IsDiscontinuity() const;
    bool IsRouteEndOrDisc() const;
    bool IsNonFlyable() const;
    bool IsTemporary() const;
    bool IsAlternateType() const;
    bool IsPseudoType() const;
    static bool IsTemporaryType(int type);
    static bool IsRouteEndOrDiscType(int type);
    static bool IsNonFlyableType(int type);

    // Texts in one type-text buffer: each call overwrites the previous text.
    const char* GetTypeText();
    const char* GetTypeShortText();
    const char* GetPhaseText();
    const char* GetConstraintText();
    static const char* TypeText(int type);   // null when the type has no long text
    static const char* TypeShortText(int type);  // null from 48 on
    void LogDebugLine();

    // ---- Position and offset ----------------------------------------------------
    double GetLatitude() const { return core_.latitude; }
    double GetLongitude() const { return core_.longitude; }
    LonLat GetPosition() const { return {core_.longitude, core_.latitude}; }
    // With base true this gives the position without the lateral offset. SetLatitude writes both
    // copies, so the two answers differ only after an offset or a separate original position has
    // been stored.
    double GetSavedLatitude(bool base) const { return base ? core_.baseLatitude : core_.latitude; }
    double GetSavedLongitude(bool base) const { return base ? core_.baseLongitude : core_.longitude; }
    void SetLatitude(double latitude);
    void SetLongitude(double longitude);
    void ApplyOffsetPosition(const LonLat& point);
    void SetOriginalPosition(const LonLat& point);
    void ClearOffset();
    // Raised by ApplyOffsetPosition and also by SetOriginalPosition, whichever comes first, so it
    // does not prove that the current and base positions differ.
    bool IsOffsetApplied() const { return core_.offsetApplied != 0; }
    void SetAuxPosition1(LonLat p) { core_.aux1 = p; }
    void SetAuxPosition2(LonLat p) { core_.aux2 = p; }
    void SetAuxPosition3(LonLat p) { core_.aux3 = p; }
    void SetAuxPosition4(double value, std::uint8_t flag);
    void ClearAuxPositions();
    void GetPositionBlock1(LonLat* out) const;
    void GetPositionBlock2(LonLat* out) const;
    void GetPositionBlock3(LonLat* out) const;
    double GetAuxValue4() const { return core_.aux4; }
    bool GetAuxFlag4() const { return core_.aux4Flag != 0; }

    // ---- Altitudes and constraints ----------------------------------------------
    double GetTgtAlt() const { return core_.tgtAlt; }
    int GetTgtAltFt();
    void SetTgtAlt(double altitude, waypoint_pof unused);
    void SetTgtAlt(double altitude);
    void SetTgtAlt(double altitude, wpt_alt_constraint kind);
    void SetFlightLevelAlt(double altitude);
    double GetFlightLevelAlt() const { return core_.levelAlt; }
    void ApplyAltConstraint(double proposed);
    double GetConstraintAlt() const { return constraintAlt_; }
    int GetAltConstraintKind() const { return core_.constraintKind; }
    void SetAltConstraintKind(int kind);
    int GetRememberedConstraintKind() const { return rememberedKind_; }
    // Goes through the setter instead of writing the core field, so that whatever the setter does
    // for a new kind also happens on a restore.
    void RestoreConstraintKind() { SetAltConstraintKind(rememberedKind_); }
    bool HasAltConstraint() const;
    bool HasSpeedConstraint() const;
    void ClearConstraints();
    void ClearSpeedConstraint();
    void SetSpeedConstraint(double value);
    double GetSpeedConstraint() const { return speedConstraint_; }
    bool IsSpeedConstraintMach() const { return speedConstraintMach_ != 0; }
    // Reading leaves the flag as it is, unlike TakeRecomputeFlag; a caller that has dealt with the
    // change calls ClearChanged itself.
    bool IsAltitudeChanged() const { return core_.changed != 0; }
    void SetChanged() { core_.changed = 1; }
    void ClearChanged() { core_.changed = 0; }

    // ---- Speeds and wind ----------------------------------------------------------
    double GetTgtSpeed() const { return core_.tgtSpeed; }
    void SetTgtSpeed(double speed);
    bool SetTgtVtas(double vtas);
    void SetTgtCas(double cas);
    void SetTgtCasClamped(double cas);
    bool SetTgtMach(double mach);
    bool IsMachTarget() const { return machTarget_ != 0; }
    void ClearMachTarget() { machTarget_ = 0; }
    void SetMachTarget() { machTarget_ = 1; }
    double GetTgtVtas() const;
    // The stored field with nothing worked out. GetTimeToNext and UpdateLegProfile use this same
    // stored value, and both treat anything below 1 m/s as no speed.
    double GetRawTgtVtas() const { return core_.tgtVtas; }
    double GetTgtCas() const;
    double GetGroundSpeed();
    void UpdateGroundSpeed();
    void SetWind(double speed, double direction);
    double GetWindSpeed() const { return windSpeed_; }
    double GetWindDirection() const { return windDirection_; }
    double GetAlongTrackWind() const { return alongTrackWind_; }

    // ---- Legs, times and windows --------------------------------------------------
    double GetCourse() const;
    double GetLegCourse() const { return core_.course; }  // the stored course, holds included
    void SetCourseRad(double radians);
    void SnapshotCourse();
    double GetMagneticVariation() const { return magneticVariation_; }
    // Positive to the east: it is subtracted from a true course to get a magnetic one and added to
    // a magnetic hold course to get a true one. A true course of 90 with a variation of 5 is 85
    // magnetic.
    void SetMagneticVariation(double degrees) { magneticVariation_ = degrees; }
    double GetMagneticCourse() const;
    double GetLegDistance() const { return core_.legDistance; }
    // SetLegWindow measures against this length when it is called, so store the length first and
    // set the window again if the length changes.
    void SetLegDistance(double d) { core_.legDistance = d; }
    double GetDistanceToNext() const { return core_.distanceToNext; }
    // SetTurnDistance takes the end of the leg window from this distance. Storing a new one does
    // not move that end, so SetTurnDistance has to follow.
    void SetDistanceToNext(double d) { core_.distanceToNext = d; }
    double GetDistanceFromStart() const { return core_.distanceFromStart; }
    void SetDistanceFromStart(double d) { core_.distanceFromStart = d; }
    double GetDistanceFromAircraft() const { return distanceFromAircraft_; }
    void SetDistanceFromAircraft(double d) { distanceFromAircraft_ = d; }
    void FreezeDistanceToNext();
    double GetFrozenDistanceToNext() const;
    // Locks the value kept by FreezeDistanceToNext, which does nothing while this flag is up.
    // Freeze the distance first and set the flag afterwards.
    void SetFrozen() { fromFlag_ = 1; }
    bool IsFrozen() const { return fromFlag_ != 0; }
    void SetToFlag() { toFlag_ = 1; }
    bool IsToFlag() const { return toFlag_ != 0; }
    void ClearFrozenFlags();
    double GetTurnDistance() const { return core_.turnDistance; }
    void SetTurnDistance(double d);
    double GetLegWindowStart() const { return legWindowStart_; }
    // Sets only the lower bound used by ClampToLegWindow; the upper bound comes from
    // SetTurnDistance.
    void SetLegWindowStart(double d) { legWindowStart_ = d; }
    double GetLegWindowEnd() const { return legWindowEnd_; }
    double ClampToLegWindow(double d) const;
    void SetLegWindow(double a, double b);
    // The pair from SetLegWindow, counted back from the end of the leg, with the smaller distance
    // first. It is separate from the start and end that ClampToLegWindow uses.
    double GetSecondWindowFirst() const { return secondWindow_[0]; }
    double GetSecondWindowSecond() const { return secondWindow_[1]; }
    int GetEta() const { return core_.eta; }
    const char* GetEtaText() const { return core_.etaText; }
    void SetEta(int seconds);
    void SetLegTimeAndEta(double legDistance, int previousEta, double speed);
    int GetLegTime() const { return core_.legTime; }
    double GetTimeToNext() const;
    static void FormatTime(char* out, int seconds);
    void SetDestinationEta(int seconds) { destinationEta_ = seconds; }
    int GetDestinationEta() const { return destinationEta_; }
    int GetAssociatedHoldId() const { return associatedHoldId_; }
    void SetAssociatedHoldId(int id) { associatedHoldId_ = id; }

    // ---- Predictions, steps and profile -------------------------------------------
    double GetPredictedAlt() const { return predictedAlt_; }
    void SetPredictedAlt(double altitude);
    void SetPredictedAltForSpeedPoint(double altitude);
    double GetFuelOnBoard() const { return fuelOnBoard_; }
    void SetFuelOnBoard(double kg) { fuelOnBoard_ = kg; }
    double GetLegFuelBurn() const { return legFuelBurn_; }
    void SetLegFuelBurn(double kg) { legFuelBurn_ = kg; }
    double GetUnableAltitude() const { return unableAltitude_; }
    void SetUnableAltitude(double m) { unableAltitude_ = m; }
    double GetVerticalSpeed() const { return verticalSpeed_; }
    void SetVerticalSpeed(double v) { verticalSpeed_ = v; }
    void UpdateLegProfile();
    bool IsTooSteep() const;
    bool TakeRecomputeFlag();
    // Stays up until TakeRecomputeFlag reads it, so several requests before that read lead to one
    // recomputation.
    void SetRecomputeFlag() { recompute_ = 1; }
    void SetStep(int id, double altitude);
    // Here -1 alone means no step, so id 0 is a valid step.
    bool HasStep() const { return stepId_ != -1; }
    int GetStepId() const { return stepId_; }
    double GetStepAltitude() const { return stepAltitude_; }
    // Stricter than HasStep: the altitude must be at least 1 m and the data id must not be
    // negative. ClearStep writes -1 to both, which fails either test.
    bool HasStepAltitude() const { return stepAltitude_ >= 1.0 && stepDataId_ >= 0; }
    void ClearStep();
    void RemoveStep(int id, double altitude);
    void SetStepFcuAltitude(int unused, double metres);
    double GetStepFcuAltitude() const { return stepFcuAltitude_; }

    // ---- Time constraint ------------------------------------------------------------
    void SetTimeConstraint(int seconds, int kind);
    void ClearTimeConstraint();
    // Lowers only the waypoint's own flag. The flag in the core block, the kind and the required
    // time keep their values; ClearTimeConstraint also resets the core flag and the kind. With the
    // flag down, GetTimeConstraintKind still answers 5 and the error 0.
    void ResetTimeConstraintFlag() { timeConstraint_ = 0; }
    bool HasTimeConstraint() const { return timeConstraint_ != 0; }
    int GetTimeConstraintKind() const;
    // Gives the last stored time even when the constraint has been cleared. GetRequiredTimeOrNone
    // checks the flag and answers -1 instead.
    int GetRequiredTime() const { return requiredTime_; }
    int GetRequiredTimeOrNone() const { return timeConstraint_ ? requiredTime_ : -1; }
    int GetTimeConstraintError() const;
    bool IsTimeConstraintMet() const;

    // ---- Coded legs -----------------------------------------------------------------
    void SetClimbToAltitudeLeg(int feet);
    void SetManualTerminationLeg(int value, int turn);
    void SetDirectToFixLeg(int turn);
    bool IsClimbToAltitudeLeg() const { return climbToAltitude_ != 0; }
    bool IsManualTerminationLeg() const { return manualTermination_ != 0; }
    bool IsDirectToFixLeg() const { return directToFix_ != 0; }
    // In metres, converted once by SetClimbToAltitudeLeg; GetClimbToAltitudeFt returns the feet as
    // they were given, without a rounding trip back.
    double GetClimbToAltitude() const { return codedAltitude_; }
    int GetCodedLegTurn() const { return codedTurn_; }
    int GetCodedLegCode() const { return codedLeg_.code; }
    void SetFlyOver() { core_.flyOver = 1; }
    bool IsFlyOver() const { return core_.flyOver != 0; }
    void SetSmallTurnFlag(std::uint8_t flag) { smallTurn_ = flag; }
    bool IsSmallTurn() const { return smallTurn_ != 0; }
    void SetAbeamTaskValue(double v) { abeamTaskValue_ = v; }
    double GetAbeamTaskValue() const { return abeamTaskValue_; }
    void SetAbeamTaskFlag(std::uint8_t flag) { abeamTaskFlag_ = flag; }
    bool IsAbeamTaskFlag() const { return abeamTaskFlag_ != 0; }

    // ---- Hold -------------------------------------------------------------------------
    void SetHoldFromRecord(const HoldRequestRecord* record, bool turnLeft);
    void SetHoldFromRecordNoTurn(const HoldRequestRecord* record);
    void SetHoldCourseInt(int degrees);
    void SetHoldCourseAndTurn(bool turnLeft, double magneticCourse);
    void SetHoldTurnDirection(bool left);
    void SetHoldLegTime(double seconds);
    void SetHoldSpeed(double speed);
    void RestoreHold();
    // The kind is held as the pattern's status. IsHoldExitPending needs it to be other than zero,
    // so a kind of 0 keeps an armed exit from counting as pending.
    void SetHoldEntryKind(int kind) { hold_.SetStatus(kind); }
    int GetHoldEntryKind() const { return hold_.GetStatus(); }
    void SetHoldExit(std::uint8_t flag) { hold_.SetExitFlag(flag); }
    void SetHoldCircuitNumber(int n) { hold_.SetCircuit(n); }
    void SetHoldEntryFlag(std::uint8_t flag) { hold_.SetEntryFlag(flag); }
    void ArmHoldExit();
    bool IsHoldExitArmed() const;
    bool IsHoldExitPending() const;
    int GetHoldCourse() const;
    double GetHoldLegTime() const;
    double GetHoldLegDistance() const;
    const char* GetHoldTurnText();
    // True for left. It reads the pattern without checking the waypoint type, whereas
    // GetHoldTurnText answers null for a waypoint that is no hold.
    bool GetHoldTurnDirection() const { return hold_.IsLeftTurn(); }
    bool IsHoldModified() const { return hold_.IsModified(); }
    const char* GetHoldText() const { return hold_.GetText(); }
    double GetHoldTurnRadius() const { return hold_.GetTurnRadius(); }
    const HoldPatern& GetHold() const { return hold_; }

    // ---- Saved-situation lines (CWayPointStore.cpp) ----------------------------------
    static constexpr int kLineSize = 1024;
    // The waypoint line, or for a hold type the short line and the hold line.
    void WriteWayPointLine(int slot, SettingsFileClass* file);
    void WriteHoldWayPointLines(int slot, SettingsFileClass* file);
    void FormatHoldGeometry(char* out, int size) const;
    void WriteHoldLine(int slot, SettingsFileClass* file);
    void WriteEndLine(SettingsFileClass* file);
    // False, the record unchanged, for a text that does not read as a saved
    // waypoint (fewer than 11 fields, another format version, a position or
    // type out of range). The destination record's fields 11 to 14 are always
    // its geometry.
    bool RestoreLine(const char* text, bool endRecord = false);
    // False, the hold unchanged, for fewer than 17 fields or an inbound
    // course that is no course.
    bool RestoreHoldLine(const char* text, char* fixName, int size);
    // Whether RestoreLine and RestoreHoldLine would take the text, so that a
    // loader can name the lines it leaves out before it reads any.
    static bool IsReadableLine(const char* text);
    static bool IsReadableHoldLine(const char* text);
    int GetClimbToAltitudeFt() const { return codedAltitudeFt_; }
    double GetCodedLegValue() const { return codedValue_; }
    void SetCodedLegValue(double value) { codedValue_ = value; }
    void SetConstraintAlt(double altitude) { constraintAlt_ = altitude; }

    // ---- Copying and inheriting -----------------------------------------------------
    bool CopyFrom(const CWayPoint* source);
    // These four are const and take a writable target, so data flows out of this waypoint into the
    // target, the opposite direction to CopyFrom.
    void InheritStep(CWayPoint* target) const;
    void InheritTgtAlt(CWayPoint* target) const;
    void InheritSpeedAndWind(CWayPoint* target) const;
    void InheritPhase(CWayPoint* target) const;

private:
    // Result of the last UpdateLegProfile. The four figures are written only when the leg passes
    // every check, so they may belong to an earlier call whenever valid is 0.
    struct LegProfile {
        std::uint8_t shortLeg;
        std::uint8_t valid;
        double timeToNext;
        double altitudeAtWaypoint;
        double altitudeAtLegStart;
        double verticalSpeed;
    };
    // A coded leg in one record: SetClimbToAltitudeLeg fills the altitude in metres and
    // SetManualTerminationLeg the turn and value. Each replaces the whole record, so nothing of
    // the earlier leg is left in it.
    struct CodedLegRecord {
        std::int32_t code;
        std::int32_t turn;
        double altitude;
        double value;
    };

    void CopyHoldGeometry();
    void SetTypeText(const char* text);
    void CopyAll(const CWayPoint& other);
    double AltitudeFeet(double metres) const;

    // Scratch buffer behind GetHoldTurnText. The pointer returned stays valid with the object, but
    // its text lasts only until the buffer is written again, so copy it to keep it.
    char text_[200];
    LegProfile profile_;
    std::uint8_t courseSnapshotFlag_;
    double courseSnapshot_;
    // The part that leaves the object as a whole. Fields with a twin outside it, such as the hold
    // geometry and the time constraint flag, must be changed through their setters or the two
    // drift apart.
    waypoint core_;
    double predictedAlt_;
    double unableAltitude_;
    double constraintAlt_;
    // Bounds in metres along the leg. The end is the distance to the next point less the turn
    // distance, so it is only as current as the last SetTurnDistance.
    double legWindowStart_;
    double legWindowEnd_;
    double secondWindow_[2];
    double speedConstraint_;
    // Says how to read the speed constraint beside it, as a Mach number or as a speed; never use
    // the value without this flag.
    std::uint8_t speedConstraintMach_;
    std::int32_t stepId_;
    double stepAltitude_;
    // Written with the same id as stepId_ by SetStep and set to -1 with it by ClearStep.
    std::int32_t stepDataId_;
    std::uint8_t machTarget_;
    double fuelOnBoard_;
    double groundSpeed_;
    double windSpeed_;
    double windDirection_;
    double alongTrackWind_;
    double legFuelBurn_;
    // Metres per second, positive in a climb. UpdateLegProfile relies on that sign when it works
    // back to the altitude at the start of the leg, and IsTooSteep looks for strongly negative
    // values.
    double verticalSpeed_;
    // A value below 1 m counts as nothing frozen, and GetFrozenDistanceToNext then falls back to
    // the live distance.
    double frozenDistanceToNext_;
    std::uint8_t recompute_;
    double magneticVariation_;
    CodedLegRecord codedLeg_;
    char typeText_[100];
    HoldPatern hold_;
    CAtmosphere atmosphere_;
    char baseIdent_[10];
    std::uint8_t inUse_;
    // Doubles as the lock on the frozen distance: while it is set, FreezeDistanceToNext keeps the
    // old value.
    std::uint8_t fromFlag_;
    std::uint8_t toFlag_;
    std::int32_t rememberedKind_;
    std::int32_t destinationEta_;
    std::int32_t associatedHoldId_;
    std::uint8_t climbToAltitude_;
    std::uint8_t manualTermination_;
    std::uint8_t directToFix_;
    // The feet as coded, kept beside codedAltitude_, the same altitude in metres.
    // SetClimbToAltitudeLeg writes both, and a change to one needs the other changed too.
    std::int32_t codedAltitudeFt_;
    std::int32_t manualTerminationValue_;
    double codedAltitude_;
    double codedValue_;
    std::int32_t codedTurn_;
    std::uint8_t smallTurn_;
    LogFileClass log_;
    // Metres. IsTimeConstraintMet widens its tolerance with this distance, so it has to be current
    // before that question is asked.
    double distanceFromAircraft_;
    double stepFcuAltitude_;
    std::uint8_t timeConstraint_;
    std::int32_t requiredTime_;
    // Kind 3 accepts any early arrival, kind 4 any late one, and 5 stands for no constraint.
    // Another kind has to be met within the tolerance on both sides.
    std::int32_t timeConstraintKind_;
    double abeamTaskValue_;
    std::uint8_t abeamTaskFlag_;
};
