#pragma once
// The system model of the flight-warning computers: FWC 1/2 and SDAC 1/2
// power with one power-up timer that gates the data collector (after 2 s),
// the aural selection (after 3 s) and the warning logic (after 5 s); the
// E/WD head flags; the FWC and SDAC status bytes and faults; the MASTER WARN
// and MASTER CAUT lights; the choice of the one aural alert that the aural
// player plays (the ECAM aural code); the ECAM debug pages.
#include <memory>
#include <cstddef>
#include <cstdint>

#include "CEcamWarningRecord.h"
#include "DebugPage.h"
#include "DebugPageIds.h"
#include "EcamDataCollector.h"
#include "EcamInterfaceData.h"
#include "ElexBusTable.h"
#include "FlightWarningLogic.h"
#include "FwcOutputFields.h"
#include "GenericBlockMap.h"
#include "KT_Remember.h"
#include "NarrowBusTable.h"
#include "SystemFaultArea.h"

class CEcamWarningEngine;
class CSystemFaultReporter;

class EcamMain {
public:
    static constexpr int kDebugPageId = debug_page_ids::kEcam;
    // Generic-block fields.
    static constexpr std::size_t kTotalFreeze = GenericBlock::kTotalFreeze;
    static constexpr std::size_t kFwcPower1 = ElexBusPowered(kBusAcEss);
    static constexpr std::size_t kFwcPower2 = ElexBusPowered(kBusAc2);
    static constexpr std::size_t kNarrowFwcPower1 = NarrowBusPowered(kNarrowBusAcEss);
    static constexpr std::size_t kNarrowFwcPower2 = NarrowBusPowered(kNarrowBusAc2);
    static constexpr std::size_t kPowerOutputs = fwc_fields::kPowerOutputs;  // 10 bytes
    static constexpr std::size_t kActiveFaultCount =
        SystemFaultArea::kOffset + offsetof(SystemFaultArea, activeFaultCount);
    static constexpr std::size_t kEcamAuralCode = fwc_fields::kEcamAuralCode;  // i32
    static constexpr double kLogicPowerTime = 5.0;      // s
    static constexpr double kCollectorPowerTime = 2.0;  // s
    static constexpr double kAuralPowerTime = 3.0;      // s
    static constexpr double kPowerTimerLimit = 10.0;    // s
    // Silent after a reset or a placing while the air data, published every
    // fourth step, and the alerts computed from them follow the new place.
    static constexpr double kPlacedQuietTime = 0.5;     // s

    // The sounds the selection can ask for, in priority order.
    enum Request : int {
        kApOff, kMasterWarn, kSingleChime, kAltAlert, kClick, kMinimum, kRetard, kHundredAbove,
        kRadio1000, kRadio500, kRadio400, kRadio300, kRadio200, kRadio100, kRadio50, kRadio40, kRadio30,
        kRadio20, kRadio10, kV1, kPing, kStall, kEvac, kSpeed, kFltCtl1, kFltCtl2, kFltCtl3, kFltCtl4,
        kRequestCount,
    };

    // engine: a warning engine to run in place of the logic's own (tests).
    EcamMain(void* shm, int fit, CEcamWarningEngine* engine = nullptr);
    ~EcamMain();
    EcamMain(const EcamMain&) = delete;
    EcamMain& operator=(const EcamMain&) = delete;

    void Iterate(double dt);
    void Reset();
    // The autopilots disengaged by the instructor: no last engaged autopilot
    // is held for the AUTOFLT AP OFF warning (a power loss that follows, as
    // at the gate, clears the normal disconnection's latch).
    void ForgetAutopilots() {
        Data.Ap1WasEngaged = false;
        Data.Ap2WasEngaged = false;
    }

    // What the model holds, for the tests and tools.
    double GetFwcPowerTimer() const { return FwcPowerTimer; }
    bool IsAuralPowerOk() const { return AuralPowerOk; }
    bool IsRequested(Request r) const { return Requests[r]; }
    bool IsNarrowBody() const { return NarrowBody; }
    const FlightWarningLogic& GetLogic() const { return Logic; }
    const EcamInterfaceData& GetData() const { return Data; }

    // The code and the duration (s) of a request; a duration code of the
    // request table to seconds (-1 for a code that leaves it unchanged).
    static std::int32_t RequestCode(Request r);
    static double DurationSeconds(std::int32_t durationCode);
    // The radio-height call-out band of a height in feet (0 outside every band).
    static std::int32_t RadioBand(double radioHeightMetres);

private:
    void Initialise(int fit);
    void SetAircraftFit(int fit);
    void UpdatePowerTimers();
    void WritePowerOutputs();
    void ReportFaults();
    void WriteEwdFlags();

    // Master lights, chimes and call-outs.
    void UpdateMasterLights();
    void UpdateAuralRequests();
    void StopAural();
    void UpdateApOffAural(bool warnButton);
    void CheckApOffSilence();
    void RequestApOffAural(bool longSound);
    void StopApOffAural();
    void SelectAural(bool powered);
    bool ResetOrPlacing();
    void PlayAural(bool& played, std::int32_t durationCode, std::int32_t code);
    void SetAuralDuration(std::int32_t durationCode);
    void RunAuralTimer();
    void UpdateRadioCallouts();
    void UpdateMinimumCallouts();
    void UpdateStallAural();
    void UpdateSpeedAural();
    void UpdateV1Callout();
    void UpdateFltCtlAurals(int first, int last);
    void UpdateNarrowBodyAurals();
    void ReadFltCtlInputs();
    // The MASTER WARN and MASTER CAUT lamps (glareshield::Lamp) of one side's area.
    void WriteLights(std::size_t area, int lamp, bool powered, bool warn, bool caut);

    // Debug pages.
    void SetDebugDescriptor();
    void WriteDebugPage();
    void WriteClrPage();
    void WriteListPage();
    void WriteTopPage();
    void WritePageName(int line, std::int32_t page);
    void WriteReasonName(int line, std::int32_t reason);

    bool Flag(std::size_t offset) const;
    std::int32_t Word(std::size_t offset) const;
    double Double(std::size_t offset) const;
    float Float(std::size_t offset) const;
    std::int32_t AuralCode() const;
    void SetAuralCode(std::int32_t code);

    FlightWarningLogic Logic;
    EcamDataCollector Collector;
    EcamInterfaceData Data{};
    bool NarrowBody = false;
    bool Fwc1Powered = false, Fwc2Powered = false;
    bool ACalloutUnit1 = false, ACalloutUnit2 = false;
    // The glareshield areas of the fit, bound by SetAircraftFit.
    std::size_t MasterButtonsCapt = 0, MasterButtonsFo = 0;
    std::size_t MasterLightsCapt = 0, MasterLightsFo = 0;
    bool Sdac1Powered = false, Sdac2Powered = false;
    std::unique_ptr<CSystemFaultReporter> FaultReporter;
    double Dt = 0.0;
    double FwcPowerTimer = 0.0;
    bool AuralPowerOk = false;
    unsigned char* Shm = nullptr;
    CEcamWarningRecord BlankRecord;
    DebugPage Debug;

    // Master lights and aural selection.
    std::int32_t PrevWarningCount = 0, PrevCautionCount = 0;
    double CautionHoldTime = 0.0;
    bool EvacLatch = false;
    KT_Remember EvacOnEdge, EvacOffEdge;
    double SpeedTimer = 0.0;
    KT_Remember SpeedEdge;
    KT_Remember NewWarningEdge, NewCautionEdge;
    KT_Remember ApOffLatchEdge;
    KT_Remember AltAlertEdge, RetardEdge;
    KT_Remember ApDiscEdge, ApOffOnTopEdge;
    KT_Remember FltCtlEdge[4];
    bool ApOffOnTopRose = false;
    bool ApOffFlash = false;
    bool MasterWarnOn = false, MasterCautOn = false;
    bool MasterWarnActive = false;
    KT_Remember MinimumEdge, HundredAboveEdge;
    double AuralElapsed = 0.0, AuralDuration = 0.0;
    KT_Remember AuralEndEdge;
    std::int32_t SilentFrames = 0;
    bool RetardPlayed = false;
    bool Requests[kRequestCount] = {};
    bool Played[kRequestCount] = {};
    double AuralPowerTime = 0.0;
    // Seconds since the last step of a reset or a placing (held at the quiet time).
    double PlacedTime = kPlacedQuietTime;
    double LastAltitude = 0.0;
    bool AltitudeTaken = false;
    std::int32_t RadioCallout = 0, PrevRadioCallout = 0;
    std::int32_t ApOffDuration = 200;
    std::int32_t ApOffFlashCount = 0;
    KT_Remember ClickEdge;
    std::int32_t ClickCountdown = kNoClick;
    bool ApOffNoRearm = false;
    KT_Remember PingEdge[3];
    KT_Remember V1Edge;
    bool Descending = false;
    bool PrevAthrByte = false;

    static constexpr std::int32_t kNoClick = 995328000;
};
