// The waypoint record: constraints, speeds, legs and windows, steps, time
// constraints, texts and copies.
#include "CWayPoint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TextFunctions.h"

namespace {

// Builds a record from a zeroed block, so everything but the name and type starts at zero. The
// type goes in before the predicted altitude because that setter depends on it: a deceleration
// point ignores the call.
CWayPoint Make(int type, double predictedAltitude = 0.0) {
    waypoint block{};
    CopyText(block.ident, "WPT", sizeof(block.ident));
    block.type = type;
    CWayPoint w;
    w.SetWayPointInfo(&block);
    w.SetPredictedAlt(predictedAltitude);
    return w;
}

}  // namespace

TEST(WayPointRecord, ConstraintKindsAreRememberedAndCleared) {
    CWayPoint w = Make(STANDARD_WAYPOINT);
    // The raw value 0 is stored as CSTR_NONE, so readers need to test for one empty kind only.
    w.SetAltConstraintKind(0);
    EXPECT_EQ(w.GetAltConstraintKind(), CSTR_NONE);
    w.SetAltConstraintKind(CSTR_BELOW);
    // Marking the constraint as unable keeps the kind before it, which the restore call then
    // brings back.
    w.SetAltConstraintKind(CSTR_UNABLE);
    EXPECT_EQ(w.GetAltConstraintKind(), CSTR_UNABLE);
    w.RestoreConstraintKind();
    EXPECT_EQ(w.GetAltConstraintKind(), CSTR_BELOW);

    // Clearing the speed strips the speed part of a combined kind and keeps the altitude part. A
    // speed-only kind has nothing left and becomes none, while unable is not touched.
    const struct Case {
        int kind;
        int after;
    } speedParts[] = {{CSTR_SPD_BELOW, CSTR_BELOW}, {CSTR_SPD_ONLY, CSTR_NONE}, {CSTR_UNABLE, CSTR_UNABLE}};
    for (const Case& c : speedParts) {
        SCOPED_TRACE(c.kind);
        CWayPoint v = Make(STANDARD_WAYPOINT);
        v.SetAltConstraintKind(c.kind);
        v.ClearSpeedConstraint();
        EXPECT_EQ(v.GetAltConstraintKind(), c.after);
    }

    // Above 3,000 m: a lower proposal leaves the target, a higher one is taken.
    w.SetTgtAlt(3000.0, CSTR_ABOVE);
    w.ApplyAltConstraint(2500.0);
    EXPECT_EQ(w.GetTgtAlt(), 3000.0);
    w.ApplyAltConstraint(3500.0);
    EXPECT_EQ(w.GetTgtAlt(), 3500.0);

    w.ClearConstraints();
    EXPECT_EQ(w.GetAltConstraintKind(), CSTR_NONE);
    // A cleared constraint altitude is a marker value of its own, whereas the target altitude goes
    // back to plain zero.
    EXPECT_EQ(w.GetConstraintAlt(), CWayPoint::kClearedConstraintAltitude);
    EXPECT_EQ(w.GetTgtAlt(), 0.0);
}

TEST(WayPointRecord, TargetSpeedIsACasLowAndAMachHighOrAMachConstraint) {
    // The same 200 m/s is stored in different units depending on the predicted altitude: CAS at
    // 7000 m, Mach at 8000 m. Callers must therefore not read the target speed without knowing
    // which applies.
    CWayPoint low = Make(STANDARD_WAYPOINT, 7000.0);
    EXPECT_TRUE(low.SetTgtVtas(200.0));
    EXPECT_GT(low.GetTgtSpeed(), 100.0);  // a CAS in m/s
    EXPECT_NEAR(low.GetTgtCas(), low.GetTgtSpeed(), 1e-6);
    CWayPoint high = Make(STANDARD_WAYPOINT, 8000.0);
    high.SetTgtVtas(200.0);
    EXPECT_LT(high.GetTgtSpeed(), 1.0);  // a Mach number

    CWayPoint mach = Make(STANDARD_WAYPOINT, 3000.0);
    mach.SetAltConstraintKind(CSTR_AT);
    // A value as small as 0.82 is taken as a Mach number. It also turns the AT kind into its speed
    // variant, and the target stays a Mach at 3000 m, where a CAS would otherwise be used.
    mach.SetSpeedConstraint(0.82);
    EXPECT_TRUE(mach.IsSpeedConstraintMach());
    EXPECT_EQ(mach.GetAltConstraintKind(), CSTR_SPD_AT);
    EXPECT_NEAR(mach.GetTgtSpeed(), 0.82, 1e-9);
    EXPECT_FALSE(mach.SetTgtVtas(0.82));  // below 1 m/s is reported

    CWayPoint fresh;
    // A new record starts with 50 m/s rather than zero for both speeds.
    EXPECT_EQ(fresh.GetTgtVtas(), 50.0);
    EXPECT_EQ(fresh.GetGroundSpeed(), 50.0);
    CWayPoint fast = Make(STANDARD_WAYPOINT);
    fast.SetTgtVtas(2000.0);
    // The ground speed is capped at 1000 m/s, so 2000 does not pass through.
    EXPECT_EQ(fast.GetGroundSpeed(), 1000.0);
    CWayPoint v2 = Make(V2_WAYPOINT);
    EXPECT_FALSE(v2.SetTgtVtas(150.0));
}

TEST(WayPointRecord, LegValuesKeepTheirLimits) {
    CWayPoint w = Make(STANDARD_WAYPOINT);
    w.SetDistanceToNext(10000.0);
    w.SetTurnDistance(100.0);
    // Turn distances are held between 250 m and 1,000,000 m. Here 100 is raised to 250, and the
    // leg window ends that far before the next point: 10000 - 250 = 9750.
    EXPECT_EQ(w.GetTurnDistance(), 250.0);
    EXPECT_EQ(w.GetLegWindowEnd(), 9750.0);
    w.SetTurnDistance(2000000.0);
    EXPECT_EQ(w.GetTurnDistance(), 1000000.0);

    // Five characters and the terminator, the least that holds hh:mm.
    char text[6];
    // Zero means no time and shows dashes, so midnight as 0 s cannot be displayed as 00:00.
    CWayPoint::FormatTime(text, 0);
    EXPECT_STREQ(text, "--:--");
    // 3723 s is 1 h 2 min 3 s; the seconds are cut off, not rounded.
    CWayPoint::FormatTime(text, 3723);
    EXPECT_STREQ(text, "01:02");
    // 36000 m at 120 m/s takes 300 s, and added to the start time 3600 this gives 3900 s, or
    // 01:05.
    w.SetLegTimeAndEta(36000.0, 3600, 120.0);
    EXPECT_EQ(w.GetLegTime(), 300);
    EXPECT_EQ(w.GetEta(), 3900);
    EXPECT_STREQ(w.GetEtaText(), "01:05");

    CWayPoint decel = Make(DES_DECCEL_WAYPOINT);
    // Speed points and ordinary waypoints each have their own altitude setter, and each ignores
    // the other's, so a general pass over the plan cannot overwrite a speed point's altitude.
    decel.SetPredictedAlt(3000.0);
    EXPECT_EQ(decel.GetPredictedAlt(), 0.0);
    decel.SetPredictedAltForSpeedPoint(3000.0);
    EXPECT_EQ(decel.GetPredictedAlt(), 3000.0);
    w.SetPredictedAltForSpeedPoint(3000.0);
    EXPECT_EQ(w.GetPredictedAlt(), 0.0);

    CWayPoint sid = Make(SID_WAYPOINT);
    // A SID waypoint drops the step silently, so the caller has to ask HasStep to learn the
    // outcome.
    sid.SetStep(1, 11000.0);
    EXPECT_FALSE(sid.HasStep());
    w.SetStep(1, 11000.0);
    EXPECT_TRUE(w.HasStepAltitude());
    // Removing the step also sets the target and the predicted altitude to the level passed in.
    w.RemoveStep(1, 10000.0);
    EXPECT_FALSE(w.HasStep());
    EXPECT_EQ(w.GetTgtAlt(), 10000.0);
    EXPECT_EQ(w.GetPredictedAlt(), 10000.0);
}

TEST(WayPointRecord, TimeConstraintToleranceGrowsWithDistance) {
    // The tolerance is 30 s at 500 km and 150 s at 4000 km. Early and late in the labels describe
    // the required time against the ETA: kind 3 accepts an ETA 500 s before the required time but
    // not one 31 s after it, and kind 4 accepts an ETA 500 s after it.
    const struct Case {
        const char* what;
        double distance;  // m from the aircraft
        int kind;
        int error;  // required time - ETA, s
        bool met;
    } cases[] = {
        {"near: 30 s", 500000.0, 5, 29, true},
        {"near: beyond 30 s", 500000.0, 5, 31, false},
        {"far: 150 s", 4000000.0, 5, 149, true},
        {"far: beyond 150 s", 4000000.0, 5, -151, false},
        {"kind 3 accepts late", 500000.0, 3, 500, true},
        {"kind 3 refuses early", 500000.0, 3, -31, false},
        {"kind 4 accepts early", 500000.0, 4, -500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CWayPoint w = Make(STANDARD_WAYPOINT);
        w.SetEta(36000);
        w.SetDistanceFromAircraft(c.distance);
        w.SetTimeConstraint(36000 + c.error, c.kind);
        EXPECT_EQ(w.IsTimeConstraintMet(), c.met);
    }
    CWayPoint none = Make(STANDARD_WAYPOINT);
    // Without a constraint the check passes, the kind reads 5 and the required time reads -1, so a
    // met constraint alone does not prove that one exists.
    EXPECT_TRUE(none.IsTimeConstraintMet());
    EXPECT_EQ(none.GetTimeConstraintKind(), 5);
    EXPECT_EQ(none.GetRequiredTimeOrNone(), -1);
}

TEST(WayPointRecord, TextsNameEveryTypeAndFlagTheUnknown) {
    // The long and short texts have separate gaps: types 30 and 43 have a short name but no long
    // one. Values such as 48 and -1 have neither, and both texts then carry the number.
    const struct Case {
        int type;
        const char* longText;
        const char* shortText;
    } cases[] = {
        {0, "SID_WAYPOINT", "SID"},
        {9, "TEMPORAY_WAYPOINT", "TMP"},
        {30, "UNKNOWN TYPE 30", "ALTNRTE"},
        {43, "UNKNOWN TYPE 43", "MAPPHOLD"},
        {45, "END_OF_ALTN_RTE_WPT", "ALTN_END"},
        {48, "UNKNOWN TYPE 48", "X>48"},
        {-1, "UNKNOWN TYPE -1", "X>-1"},
    };
    for (const Case& c : cases) {
        CWayPoint w = Make(c.type);
        EXPECT_STREQ(w.GetTypeText(), c.longText);
        EXPECT_STREQ(w.GetTypeShortText(), c.shortText);
    }
    CWayPoint w = Make(STANDARD_WAYPOINT);
    w.SetPhase(11);
    EXPECT_STREQ(w.GetPhaseText(), "UNKNOWN");
    // A speed-only constraint is a valid kind that has no text, so it reads as unknown.
    w.SetAltConstraintKind(CSTR_SPD_ONLY);
    EXPECT_STREQ(w.GetConstraintText(), "CSTR UNKNOWN");
}

TEST(WayPointRecord, CopyKeepsTheIdAndAssignmentReplacesIt) {
    CWayPoint source = Make(STANDARD_WAYPOINT, 9000.0);
    source.SetUniqueId(7);
    source.SetTgtAlt(9000.0);
    source.SetWind(20.0, 90.0);
    CWayPoint target = Make(STANDARD_WAYPOINT);
    target.SetUniqueId(8);
    EXPECT_TRUE(target.CopyFrom(&source));
    // CopyFrom takes over the contents but leaves the target's own id, so references by id stay
    // valid; plain assignment below replaces the id too.
    EXPECT_EQ(target.GetUniqueId(), 8);
    EXPECT_EQ(target.GetTgtAlt(), 9000.0);
    EXPECT_EQ(target.GetPredictedAlt(), 9000.0);
    EXPECT_EQ(target.GetWindSpeed(), 20.0);
    EXPECT_FALSE(target.CopyFrom(nullptr));
    target = source;
    EXPECT_EQ(target.GetUniqueId(), 7);

    CWayPoint inheritor = Make(STANDARD_WAYPOINT);
    // The data flows from the object to the argument, the reverse of CopyFrom. A null argument is
    // ignored.
    source.InheritSpeedAndWind(&inheritor);
    source.InheritSpeedAndWind(nullptr);
    EXPECT_EQ(inheritor.GetWindDirection(), 90.0);
}

TEST(WayPointRecord, HoldAccessorsAnswerOnlyForHoldTypes) {
    CWayPoint w = Make(STANDARD_WAYPOINT);
    EXPECT_EQ(w.GetHoldCourse(), -1);
    EXPECT_EQ(w.GetHoldLegTime(), -1.0);
    EXPECT_EQ(w.GetHoldTurnText(), nullptr);
    EXPECT_FALSE(w.IsHoldExitArmed());

    CWayPoint hold = Make(TEMP_HOLD_WAYPOINT);
    // The course 93.7 is cut to 93, and the leg distance expected below is the product of the next
    // two values, 60 * 120 = 7200.
    HoldRequestRecord r{93.7, 60.0, 120.0, 52.5, 5.5, "ARTIP"};
    hold.SetHoldFromRecord(&r, true);
    EXPECT_EQ(hold.GetHoldCourse(), 93);
    EXPECT_EQ(hold.GetCourse(), 93.0);  // a hold's leg course is its inbound course
    EXPECT_STREQ(hold.GetHoldTurnText(), "L");
    EXPECT_EQ(hold.GetHoldLegDistance(), 7200.0);
    EXPECT_TRUE(hold.IsHoldExitArmed());
    EXPECT_FALSE(hold.IsHoldExitPending());
    // An armed exit becomes pending only once an entry kind is set.
    hold.SetHoldEntryKind(2);
    EXPECT_TRUE(hold.IsHoldExitPending());
    // The turn letter is also kept at a fixed place in the core record's geometry bytes, so that
    // layout must not shift.
    EXPECT_EQ(hold.Core().geometry[56], 'L');
}
