// CWayPoint: the hold record. Each setter forwards to the pattern and copies
// its geometry into the core block.
#include "CWayPoint.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

// Readers of Core() see only the copied geometry, so any new setter that reshapes the hold must
// end with this call.
void CWayPoint::CopyHoldGeometry() { hold_.GetGeometry(core_.geometry); }

void CWayPoint::SetHoldFromRecord(const HoldRequestRecord* record, bool turnLeft) {
    // Without a record the pattern and the copied geometry both stay as they were.
    if (!record) return;
    hold_.SetFromRecord(*record, turnLeft);
    CopyHoldGeometry();
}

void CWayPoint::SetHoldFromRecordNoTurn(const HoldRequestRecord* record) {
    if (!record) return;
    hold_.SetFromRecordRightTurn(*record);
    CopyHoldGeometry();
}

void CWayPoint::SetHoldCourseInt(int degrees) {
    hold_.SetCourse(static_cast<double>(degrees));
    CopyHoldGeometry();
}

void CWayPoint::SetHoldCourseAndTurn(bool turnLeft, double magneticCourse) {
    // The variation turns the magnetic course into a true one: 90 with a variation of 5 goes to
    // the pattern as 95. Set the variation before this call.
    hold_.SetCourseAndTurn(turnLeft, Limit(0.0, magneticCourse + magneticVariation_, 359.99999));
    CopyHoldGeometry();
}

void CWayPoint::SetHoldTurnDirection(bool left) {
    hold_.SetTurnDirection(left);
    CopyHoldGeometry();
}

void CWayPoint::SetHoldLegTime(double seconds) {
    hold_.SetLegTime(seconds);
    CopyHoldGeometry();
}

void CWayPoint::SetHoldSpeed(double speed) {
    hold_.SetSpeed(speed);
    CopyHoldGeometry();
}

void CWayPoint::RestoreHold() {
    hold_.Restore();
    CopyHoldGeometry();
}

void CWayPoint::ArmHoldExit() {
    // Ignored for a waypoint that is no hold.
    if (IsHoldType()) hold_.ArmExit();
}

bool CWayPoint::IsHoldExitArmed() const { return IsHoldType() && hold_.IsExitArmed(); }

bool CWayPoint::IsHoldExitPending() const { return IsHoldType() && hold_.IsExitArmed() && hold_.GetStatus() != 0; }

// -1 can't be a course, so it marks a waypoint that is no hold; the leg time and leg distance
// answer the same way.
int CWayPoint::GetHoldCourse() const { return IsHoldType() ? hold_.GetCourseInt() : -1; }

double CWayPoint::GetHoldLegTime() const { return IsHoldType() ? hold_.GetLegTime() : -1.0; }

double CWayPoint::GetHoldLegDistance() const { return IsHoldType() ? hold_.GetLegDistance() : -1.0; }

const char* CWayPoint::GetHoldTurnText() {
    // Callers must expect null here before they print the text.
    if (!IsHoldType()) return nullptr;
    CopyText(text_, hold_.IsLeftTurn() ? "L" : "R", sizeof(text_));
    return text_;
}
