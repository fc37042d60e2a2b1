#pragma once
// The racetrack pattern of a hold over a fix, carried by every waypoint: an
// inbound course, a leg time, a speed and a turn direction turned into the
// pattern's points, and the 64-byte geometry block in which the waypoint
// copies the pattern and the displays read it.
//
// Points: P0 the fix and P1 the start of the inbound leg; Q0 and Q1 the turn
// centres abeam them; R0 and R1 the outbound points abeam them, all on the
// holding side (right of the inbound course for a right-hand pattern).
#include <cstdint>

#include "KT_ErrorReport.h"
#include "LogFileClass.h"

// What a hold is built from.
struct HoldRequestRecord {
    double course;   // inbound, degrees true
    double legTime;  // s
    double speed;    // m/s
    double latitude;
    double longitude;
    char ident[10];
};

class HoldPatern : public KT_ErrorReport {
public:
    static constexpr double kDefaultSpeed = 120.894723845584;  // 235 kt
    static constexpr int kGeometrySize = 64;

    HoldPatern();
    HoldPatern(const HoldPatern& other);
    HoldPatern& operator=(const HoldPatern& other);

    static void RegisterRevisions();

    void Reset();
    // Every field but the exit-armed flag, the modified flag and the status;
    // nothing for a null source.
    void CopyFrom(const HoldPatern* source);

    void SetFromRecord(const HoldRequestRecord& record, bool turnLeft);
    void SetFromRecordRightTurn(const HoldRequestRecord& record);
    void SetCourse(double course);
    void SetTurnDirection(bool left);
    void SetCourseAndTurn(bool left, double course);
    void SetLegTime(double seconds);
    void SetSpeed(double speed);
    void Restore();

    void SetStatus(int status) { status_ = status; }
    int GetStatus() const { return status_; }
    void SetExitFlag(std::uint8_t flag) { geometry_[57] = flag; }
    void SetCircuit(int circuit);
    void SetEntryFlag(std::uint8_t flag) { geometry_[59] = flag; }
    void ArmExit() { exitArmed_ = 1; }
    bool IsExitArmed() const { return exitArmed_ != 0; }

    int GetCourseInt() const;
    double GetCourse() const { return course_; }
    double GetLegTime() const { return legTime_; }
    double GetLegDistance() const { return legDistance_; }
    double GetSpeed() const { return speed_; }
    double GetTurnRadius() const { return turnRadius_; }
    double GetSideCourse() const { return sideCourse_; }
    bool IsLeftTurn() const { return turnLeft_ != 0; }
    bool IsModified() const { return modified_ != 0; }
    const char* GetText() const { return ident_; }
    void GetGeometry(std::uint8_t* out) const;

    // Pattern points as longitude, latitude.
    struct Point {
        double longitude;
        double latitude;
    };
    Point GetP0() const { return {p0_[0], p0_[1]}; }
    Point GetP1() const { return {p1_[0], p1_[1]}; }
    Point GetQ0() const { return {q0_[0], q0_[1]}; }
    Point GetQ1() const { return {q1_[0], q1_[1]}; }
    Point GetR0() const { return {r0_[0], r0_[1]}; }
    Point GetR1() const { return {r1_[0], r1_[1]}; }

private:
    void Take(const HoldRequestRecord& record, bool turnLeft);
    void Recompute();
    void FillGeometry();

    std::uint8_t exitArmed_;
    double legTime_;
    double legDistance_;
    double course_;
    double speed_;
    std::uint8_t geometry_[kGeometrySize];
    double savedLegTime_;
    double savedCourse_;
    std::uint8_t savedTurnLeft_;
    std::uint8_t modified_;
    int status_;
    double fix_[3];
    double p0_[3];
    double p1_[3];
    double q0_[3];
    double q1_[3];
    double r0_[3];
    double r1_[3];
    double turnRadius_;
    double sideCourse_;
    std::uint8_t turnLeft_;
    char ident_[10];
    LogFileClass log_;
};
