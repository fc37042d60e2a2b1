/*
 * Computes a holding racetrack from a fix, an inbound course, a leg time, a speed and a turn side,
 * and packs it into a byte block. Changing the course, leg time, speed or turn side ends in
 * Recompute, which derives the side course, radius, leg length and six points, then has
 * FillGeometry rewrite the block. Points are therefore not edited on their own. The saved course,
 * leg time and turn side are what Restore goes back to, while modified_ marks a pattern changed
 * since.
 */
#include "HoldPatern.h"

#include <cmath>
#include <cstring>

#include "ConfigControl.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"

namespace {
bool registered = false;

// Keeps a course set through the setters below 360: an entered 360 is held as 359.99999.
constexpr double kMaxCourse = 359.99999;
constexpr double kMinSpeed = 75.0;
constexpr double kMaxSpeed = 300.0;
constexpr double kBankFactor = 0.5 * 1.15 * 9.8065;  // sin 30 deg x 1.15 x g
constexpr double kRadiusMargin = 250.0;
constexpr double kMaxRadius = 75000.0;

// Points are held as longitude, latitude, 0. Recompute passes a negative distance to go backwards
// along the course.
void Move(const double from[3], double course, double distance, double to[3]) {
    const LonLat start{from[0], from[1]};
    LonLat end{from[0], from[1]};
    ComputeDestination(&start, course, distance, &end);
    to[0] = end.longitude;
    to[1] = end.latitude;
    to[2] = 0.0;
}

void PutPoint(std::uint8_t* block, int index, const double p[3]) {
    // Swaps to latitude, longitude in the block. Near 180 degrees a float steps by about 0.000015
    // degree, under 2 m on the ground, so calculations use the double points.
    const float pair[2] = {static_cast<float>(p[1]), static_cast<float>(p[0])};
    std::memcpy(block + 8 * index, pair, sizeof(pair));
}
}  // namespace

HoldPatern::HoldPatern() { Reset(); }

HoldPatern::HoldPatern(const HoldPatern& other) : KT_ErrorReport(other) {
    Reset();
    CopyFrom(&other);
    // CopyFrom leaves these three out, so a full copy has to take them separately. The log object
    // is not copied.
    exitArmed_ = other.exitArmed_;
    modified_ = other.modified_;
    status_ = other.status_;
}

HoldPatern& HoldPatern::operator=(const HoldPatern& other) {
    if (this == &other) return *this;
    KT_ErrorReport::operator=(other);
    CopyFrom(&other);
    exitArmed_ = other.exitArmed_;
    modified_ = other.modified_;
    status_ = other.status_;
    return *this;
}

void HoldPatern::RegisterRevisions() {
    RegisterClassIdents(registered, "HoldPatern",
                        {"%Z% KT-P-0001 KT-P-0001-02-7038 HoldPaterns $Revision: 1.4 $",
                         "%Z% KT-P-0001 KT-P-0001-02-7038 HoldPatern $Revision: 1.1 $"});
}

void HoldPatern::Reset() {
    // A new pattern starts with its exit armed. The points and the block stay zero until the first
    // Recompute.
    exitArmed_ = 1;
    legTime_ = legDistance_ = course_ = speed_ = 0.0;
    std::memset(geometry_, 0, sizeof(geometry_));
    savedLegTime_ = savedCourse_ = 0.0;
    savedTurnLeft_ = 0;
    modified_ = 0;
    status_ = 0;
    turnLeft_ = 0;
    std::memset(fix_, 0, sizeof(fix_));
    std::memset(p0_, 0, sizeof(p0_));
    std::memset(p1_, 0, sizeof(p1_));
    std::memset(q0_, 0, sizeof(q0_));
    std::memset(q1_, 0, sizeof(q1_));
    std::memset(r0_, 0, sizeof(r0_));
    std::memset(r1_, 0, sizeof(r1_));
    turnRadius_ = 0.0;
    sideCourse_ = 0.0;
    std::memset(ident_, 0, sizeof(ident_));
}

void HoldPatern::CopyFrom(const HoldPatern* s) {
    if (!s || s == this) return;
    legTime_ = s->legTime_;
    legDistance_ = s->legDistance_;
    course_ = s->course_;
    speed_ = s->speed_;
    // The block is copied whole, so the flag bytes 57 to 59 come along and no Recompute is needed.
    std::memcpy(geometry_, s->geometry_, sizeof(geometry_));
    savedLegTime_ = s->savedLegTime_;
    savedCourse_ = s->savedCourse_;
    savedTurnLeft_ = s->savedTurnLeft_;
    std::memcpy(fix_, s->fix_, sizeof(fix_));
    std::memcpy(p0_, s->p0_, sizeof(p0_));
    std::memcpy(p1_, s->p1_, sizeof(p1_));
    std::memcpy(q0_, s->q0_, sizeof(q0_));
    std::memcpy(q1_, s->q1_, sizeof(q1_));
    std::memcpy(r0_, s->r0_, sizeof(r0_));
    std::memcpy(r1_, s->r1_, sizeof(r1_));
    turnRadius_ = s->turnRadius_;
    sideCourse_ = s->sideCourse_;
    turnLeft_ = s->turnLeft_;
    std::memcpy(ident_, s->ident_, sizeof(ident_));
}

void HoldPatern::Take(const HoldRequestRecord& r, bool turnLeft) {
    // Unlike in the setters, the course is taken as given, so the caller must supply one from 0 to
    // 360.
    course_ = r.course;
    legTime_ = r.legTime;
    speed_ = r.speed;
    fix_[0] = r.longitude;
    fix_[1] = r.latitude;
    fix_[2] = 0.0;
    CopyText(ident_, r.ident, sizeof(ident_));
    legDistance_ = legTime_ * speed_;
    turnLeft_ = turnLeft ? 1 : 0;
    // Replaces the leg distance just computed if the speed lies outside its limits: 60 s at 50 m/s
    // is first 3000 m, then 4500 m at the 75 m/s minimum.
    Recompute();
    savedCourse_ = course_;
    savedLegTime_ = legTime_;
    savedTurnLeft_ = 0;
}

void HoldPatern::SetFromRecord(const HoldRequestRecord& r, bool turnLeft) { Take(r, turnLeft); }

void HoldPatern::SetFromRecordRightTurn(const HoldRequestRecord& r) { Take(r, false); }

void HoldPatern::SetCourse(double course) {
    course_ = Limit(0.0, course, kMaxCourse);
    Recompute();
    modified_ = 1;
}

void HoldPatern::SetTurnDirection(bool left) {
    turnLeft_ = left ? 1 : 0;
    Recompute();
    modified_ = 1;
}

// Sets a new baseline rather than an edit: the values are also saved for Restore, and modified_ is
// left alone.
void HoldPatern::SetCourseAndTurn(bool left, double course) {
    course_ = Limit(0.0, course, kMaxCourse);
    turnLeft_ = left ? 1 : 0;
    savedCourse_ = course_;
    savedTurnLeft_ = turnLeft_;
    savedLegTime_ = legTime_;
    Recompute();
}

void HoldPatern::SetLegTime(double seconds) {
    legTime_ = seconds;
    legDistance_ = legTime_ * speed_;
    Recompute();
    modified_ = 1;
}

// Neither marks the pattern as modified nor saves the speed, so Restore keeps the current one.
void HoldPatern::SetSpeed(double speed) {
    speed_ = Limit(kMinSpeed, speed, kMaxSpeed);
    Recompute();
}

void HoldPatern::Restore() {
    course_ = savedCourse_;
    legTime_ = savedLegTime_;
    turnLeft_ = savedTurnLeft_;
    legDistance_ = legTime_ * speed_;
    Recompute();
    modified_ = 0;
}

// Cuts the fraction off: 359.9 gives 359.
int HoldPatern::GetCourseInt() const { return static_cast<int>(Limit(-1.0e6, course_, 1.0e6)); }

// Byte 58 lies beyond what FillGeometry writes, so the value survives each Recompute. A circuit of
// 300 is stored as 255.
void HoldPatern::SetCircuit(int circuit) { geometry_[58] = static_cast<std::uint8_t>(LimitInt(0, circuit, 255)); }

// The caller's buffer must hold kGeometrySize bytes.
void HoldPatern::GetGeometry(std::uint8_t* out) const {
    if (out) std::memcpy(out, geometry_, sizeof(geometry_));
}

void HoldPatern::Recompute() {
    // Done first, because both the radius and the leg length depend on the speed.
    speed_ = Limit(kMinSpeed, speed_, kMaxSpeed);
    if (turnLeft_) {
        sideCourse_ = course_ - 90.0;
        // Wraps into range: a left turn on course 45 gives -45 and then 315; a right turn on
        // course 300 gives 390 and then 30.
        if (sideCourse_ < 0.0) sideCourse_ += 360.0;
    } else {
        sideCourse_ = course_ + 90.0;
        if (sideCourse_ > 360.0) sideCourse_ -= 360.0;
    }
    // The radius of a turn banked at 30 degrees, plus 250 m. At the default 120.9 m/s this is
    // about 2592 + 250 = 2842 m.
    turnRadius_ = Limit(0.0, speed_ * speed_ / (kBankFactor + 1e-10) + kRadiusMargin, kMaxRadius);
    legDistance_ = legTime_ * speed_;
    Move(fix_, course_, 0.0, p0_);
    // The inbound leg ends at the fix, so its start lies behind it: 60 s at 120.9 m/s puts P1
    // about 7254 m back.
    Move(fix_, course_, -legDistance_, p1_);
    Move(p0_, sideCourse_, turnRadius_, q0_);
    Move(p1_, sideCourse_, turnRadius_, q1_);
    // Two radii from the inbound leg, so each half circle about Q0 or Q1 joins the two legs.
    Move(p0_, sideCourse_, 2.0 * turnRadius_, r0_);
    Move(p1_, sideCourse_, 2.0 * turnRadius_, r1_);
    FillGeometry();
}

void HoldPatern::FillGeometry() {
    const double* order[6];
    // Both orders run clockwise around the racetrack as start, centre and end of one turn, then of
    // the other. For a left-hand pattern that is against the direction of flight, so the block
    // starts at R0 instead of P0.
    if (turnLeft_) {
        const double* left[6] = {r0_, q0_, p0_, p1_, q1_, r1_};
        std::memcpy(order, left, sizeof(order));
    } else {
        const double* right[6] = {p0_, q0_, r0_, r1_, q1_, p1_};
        std::memcpy(order, right, sizeof(order));
    }
    for (int i = 0; i < 6; ++i) PutPoint(geometry_, i, order[i]);
    const float course = static_cast<float>(course_);
    const float radius = static_cast<float>(turnRadius_);
    // CWayPoint reads the course, radius and letter back at offsets 48, 52 and 56 when it writes
    // the hold line, so these must not move.
    std::memcpy(geometry_ + 48, &course, sizeof(course));
    std::memcpy(geometry_ + 52, &radius, sizeof(radius));
    geometry_[56] = static_cast<std::uint8_t>(turnLeft_ ? 'L' : 'R');
}
