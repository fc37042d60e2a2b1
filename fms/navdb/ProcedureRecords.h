#pragma once
// Records of the SID, STAR and missed-approach procedures: a leg, a
// procedure of up to 20 legs, an entry of the name list shown on the
// departure and arrival pages, and the request the pages fill.
#include <cstdint>

// Path-terminator codes of the legs (ARINC 424); every other terminator, TF
// and CR included, is an ordinary leg to its fix.
enum ProcedurePathCode : std::int32_t {
    PATH_IF = 0,
    PATH_RF = 2,
    PATH_CF = 3,
    PATH_DF = 4,
    PATH_FA = 5,
    PATH_FC = 6,
    PATH_FD = 7,
    PATH_FM = 8,
    PATH_CA = 9,
    PATH_CD = 10,
    PATH_CI = 11,
    PATH_AF = 13,
    PATH_VA = 14,
    PATH_VD = 15,
    PATH_VI = 16,
    PATH_VM = 17,
    PATH_VR = 18,
    PATH_PI = 19,
    PATH_HA = 20,
    PATH_HF = 21,
    PATH_HM = 22,
    PATH_TO_FIX = 23,
};

struct ProcedureLeg {
    std::int32_t sequence;
    char ident[10];
    std::int32_t number;
    char waypointName[10];
    double latitude;
    double longitude;
    char navaid[10];
    char turnLetter;
    double distance;
    std::uint8_t climbTarget;
    std::uint8_t manualTermination;
    std::int32_t climbTargetFt;
    std::int32_t manualTerminationValue;
    std::int32_t manualTerminationTurn;
    std::int32_t pathCode;
    std::int32_t turnCode;        // 0 L, 1 R, 2 neither
    std::int32_t constraintKind;  // 2 at or above, 3 at, 4 at or below, 5 none
    double altitude;              // m
    std::uint8_t skip;
    std::uint8_t hold;
    std::uint8_t holdLeftTurn;
    double holdCourse;  // degrees, magnetic
};

struct Procedure {
    static constexpr int kMaxLegs = 20;
    std::int32_t legCount;
    ProcedureLeg legs[kMaxLegs];
};

struct ProcedureTransition {
    std::int32_t procedureIndex;
    char name[12];
};

struct ProcedureName {
    static constexpr int kMaxTransitions = 20;
    std::int32_t reserved;
    char name[12];
    std::int32_t transitionCount;
    ProcedureTransition transitions[kMaxTransitions];
    std::uint8_t severalTransitions;
};

// One name slot of the caller: the procedure name (10 characters) followed
// by the transition (10 characters).
constexpr int kProcedureSlotSize = 20;

struct ProcedureRequest {
    char path[1024];
    std::int32_t procedureCount;  // written by the SID and STAR reads
    const char* airport;
    const char* runway;
    std::int32_t nameSlots;
    char** names;  // nameSlots pointers to kProcedureSlotSize characters each
};
