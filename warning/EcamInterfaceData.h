#pragma once
// The record through which the parts of the flight-warning computer talk:
// the keys and aircraft inputs (EcamInputReader), the system part
// (EcamDataCollector), the warning engine's and the memos' line buffers,
// lists and handshake bytes. Zeroed by its owner before use; a plain record
// of this process, not a block format.
#include <cstdint>

#include "EcamSystemData.h"
#include "EwdLineArea.h"

class CEcamWarningRecord;

struct EcamInterfaceData {
    static constexpr int kSortedListSize = 50;
    static constexpr int kAffectedSystemsSize = 7;
    static constexpr int kThrustFlags = 8;

    // Keys of the ECAM control panel.
    bool ClrKey;
    bool RclKey;
    bool StsKey;
    bool ToConfigKey;
    bool ToConfigNormal;
    std::int32_t ToConfigKeyHoldCount;
    bool EmerCancKey;
    // Line buffers of the warning engine and of the memos.
    EwdLineArea WarningLinesA;
    EwdLineArea WarningLinesB;
    EwdLineArea MemoLinesA;
    EwdLineArea MemoLinesB;
    // Aircraft inputs.
    bool FlapChannel1Valid;
    bool FlapChannel2Valid;
    bool SlatChannel1Valid;
    bool SlatChannel2Valid;
    bool RadioHeightAbove40Ft;
    bool OnGround;
    double AirborneTime;  // s
    bool Engine1Running;
    bool Engine2Running;
    bool AnyEngineRunning;
    bool BothEnginesAbove40;
    bool OneEngineRunning;
    bool ApEngaged;
    bool ApOffOver1s;  // no autopilot engaged for more than 1 s
    bool ApOnOver1s;   // an autopilot engaged for more than 1 s
    bool ApOffWarningSeen;
    bool FlapsBeyondFirst;
    bool FlapsBeyondSecond;
    bool GearLeverUp;
    bool EngineTypeNotGe;
    bool HydBlock59168;
    bool GearNotDownCondition;
    bool AirborneOver15s;
    bool AirborneOver30s;
    bool PastV1OnTakeoff;
    bool CockpitByte88593;
    bool CockpitByte88633;
    bool EngineByte47880;
    bool EngineByte47928;
    bool Ap1WasEngaged;
    bool Ap1Aux;
    bool Ap2WasEngaged;
    bool Ap2Aux;
    bool AttHdgCaptOn3;
    bool AttHdgFoOn3;
    std::int32_t EcamFlightPhase;  // 1 ELEX PWR .. 11 PARK+5
    bool CabPrOneSystemFault;
    std::int32_t DisplayedSdPage;  // SD page id of the page shown
    EcamSystemData SystemData;
    // Lists and handshakes.
    std::int32_t AffectedSystemsCount;
    std::int32_t AffectedSystems[kAffectedSystemsSize];
    std::int32_t ShownAffectedSystems[kAffectedSystemsSize];
    char OverflowTitles[2][24];
    std::int32_t OverflowCount;
    bool SortDone;
    bool LandAsapRedRequest;
    bool LandAsapRed;
    bool LandAsapAmberRequest;
    bool LandAsapAmber;
    bool TakeoffPhases;
    bool LandingPhases;
    bool PhaseInhibit;
    bool FaultActive;
    bool ClrPressedInFault;
    bool TakeoffThrustSet;
    double BothEnginesAbove40Time;  // s
    double FlapLeftPosition;
    double FlapRightPosition;
    double SlatLeftPosition;
    double SlatRightPosition;
    std::int32_t WarningCount;
    std::int32_t CautionCount;
    std::int32_t PhaseForInhibit;
    std::int32_t PageRequestReason;
    std::int32_t RequestedSdPage;
    std::int32_t SortedListCount;
    CEcamWarningRecord* SortedList[kSortedListSize];
    bool Engine1ThrustFlags[kThrustFlags];
    bool Engine2ThrustFlags[kThrustFlags];
    double Block42424Copy;
    // The copy of the top warning (the main model's blank record); never
    // changes once set.
    CEcamWarningRecord* TopRecord;
};
