// Written by CRouteManager and CWayPoint (the record handed between plan, pages and displays).
#pragma once
// The core block of a flight-plan waypoint, the form in which waypoints are
// described, copied and handed between the flight-plan engine, the flight
// management, the MCDU pages and the navigation display; and the one
// vocabulary of waypoint types, flight phases and constraint kinds.
//
// Units: degrees (north and east positive), metres, m/s (a speed between 0
// and 1 is a Mach number), seconds, courses degrees true.
#include <cstdint>

#include "NavGeogFcns.h"

// Waypoint types.
enum WayPointType : std::int32_t {
    SID_WAYPOINT = 0,
    HOLD_WAYPOINT = 1,
    STAR_WAYPOINT = 2,
    FIRST_WAYPOINT = 3,
    DISC_WAYPOINT = 4,
    END_WAYPOINT = 5,
    STANDARD_WAYPOINT = 6,
    END_OF_ROUTE_WAYPOINT = 7,
    RUNWAY_WAYPOINT = 8,
    TEMPORAY_WAYPOINT = 9,
    END_RWY_WAYPOINT = 10,
    TEMP_SID_WAYPOINT = 11,
    TEMP_STAR_WAYPOINT = 12,
    TOD_WAYPOINT = 13,
    TOC_WAYPOINT = 14,
    ILS_INCPT_WAYPOINT = 15,
    STEP_CLIMB_WAYPOINT = 16,
    STEP_DESCENT_WAYPOINT = 17,
    TEMP_HOLD_WAYPOINT = 18,
    DATABASE_HOLD_WYPT = 19,
    TEMP_DECCEL_WAYPOINT = 20,
    DECCEL_WAYPOINT = 21,
    HOLD_FIX_WAYPOINT = 22,
    XING_WAYPOINT = 23,
    DES_DECCEL_WAYPOINT = 24,
    CLB_ACCELL_WAYPOINT = 25,
    ALTERNATE_WAYPOINT = 26,
    ALTN_ORIGIN_WAYPOINT = 27,
    PRESENT_POS_WAYPOINT = 28,
    ETP_WAYPOINT = 29,
    ALTN_ROUTE_WAYPOINT = 30,
    SPEED_LIMIT_WAYPOINT = 31,
    V2_WAYPOINT = 32,
    ILS_DECEL_WAYPOINT = 33,
    COMPUTED_WAYPOINT = 34,
    SEC_STAR_WAYPOINT = 35,
    SEC_WAYPOINT = 36,
    SEC_END_WAYPOINT = 37,
    SEC_HOLD_WAYPOINT = 38,
    SEC_PSEUDO_WAYPOINT = 39,
    SEC_RUNWAY_WAYPOINT = 40,
    TEMP_PPOS_WAYPOINT = 41,
    MAPP_WAYPOINT = 42,
    MAPP_HOLD_WAYPOINT = 43,
    MAPP_FIX_WAYPOINT = 44,
    END_OF_ALTN_RTE_WPT = 45,
    TEMP_ALTN_WAYPOINT = 46,
    TEMP_DEST_WAYPOINT = 47,
    kWayPointTypeCount = 48,
};

// Flight phases of a waypoint.
enum waypoint_pof : std::int32_t {
    POF_TAKEOFF = 0,
    POF_RUNWAY = 1,
    POF_CLIMB = 2,
    POF_CRUISE = 3,
    POF_DESCENT = 4,
    POF_APPROACH = 5,
    POF_NONE = 6,
    POF_CLIMB_LEVEL = 7,
    POF_DESCENT_LEVEL = 8,
};

// Altitude and speed constraint kinds.
enum wpt_alt_constraint : std::int32_t {
    CSTR_ABOVE = 2,
    CSTR_AT = 3,
    CSTR_BELOW = 4,
    CSTR_NONE = 5,
    CSTR_UNABLE = 6,
    CSTR_IGNORE = 7,
    CSTR_SPD_ABOVE = 8,
    CSTR_SPD_AT = 9,
    CSTR_SPD_BELOW = 10,
    CSTR_SPD_ONLY = 11,
};

// Special database indexes of waypoints (the others are navaid indexes below
// 20,000 and fix indexes of 20,000 and more).
namespace wptindex {
constexpr std::int32_t kNone = -1;              // discontinuities, route end, placeholders
constexpr std::int32_t kProcedureLeg = 30000;
constexpr std::int32_t kAirport = 99998;
constexpr std::int32_t kLatLong = 130000;       // user, computed and approach points
constexpr std::int32_t kPseudo = 999999;
}  // namespace wptindex

// No auxiliary position.
constexpr double kNoAuxPosition = -99.999;

struct waypoint {
    std::uint16_t uniqueId;
    std::uint16_t slot;
    std::uint8_t flyOver;
    std::int32_t dataBaseIndex;
    std::int32_t entrySlot;
    char ident[10];
    char etaText[6];
    std::uint8_t changed;
    std::int32_t constraintKind;
    std::int32_t type;
    std::int32_t phase;
    double latitude;
    double longitude;
    double baseLatitude;
    double baseLongitude;
    std::uint8_t offsetApplied;
    std::uint8_t timeConstraint;
    double tgtAlt;
    double tgtSpeed;
    double tgtVtas;
    double levelAlt;
    std::int32_t altFt;
    std::int32_t legTime;
    std::int32_t eta;
    double course;
    double legDistance;
    double distanceToNext;
    double distanceFromStart;
    LonLat aux1;
    LonLat aux2;
    LonLat aux3;
    double turnDistance;
    double aux4;
    std::uint8_t aux4Flag;
    char airway[10];
    std::uint8_t geometry[64];
};
