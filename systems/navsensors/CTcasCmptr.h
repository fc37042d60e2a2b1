#pragma once
// The traffic alert and collision avoidance computer: it follows the
// traffic program's aircraft in "VisualInterface" through its intruder
// list, gives the resolution advisory (sense and target vertical speed) for
// the first intruder in RA, requests the aural messages that the traffic
// program plays ("VisualInterface" +204), reads the ATC/TCAS panel, drives
// its lights and publishes its state, limits, advisory and intruders for
// the displays. Run on even steps with 2 dt; not a system model of the base.
#include <cstdint>
#include <memory>

#include "DebugPage.h"
#include "DebugPageIds.h"
#include "IntruderList.h"
#include "KT_Remember.h"
#include "TcasArea.h"

class CSystemFaultReporter;
class CVisShm;
class KTP0001_02_ArincBus;
struct TcasPanelInputs;
struct TcasPanelOutputs;

class CTcasCmptr {
public:
    enum Message : std::int32_t {
        kTraffic = 0, kClimb = 1, kClimbNow = 2, kDescend = 3, kDescendNow = 4, kClearOfTraffic = 5, kSysFail = 6,
        kSilence = 10,
    };
    static constexpr int kDebugPageId = debug_page_ids::kTcas;
    static constexpr std::int32_t kFaultId = 1048576;
    static constexpr std::int32_t kAtcFaultId = 1048581;
    static constexpr int kAuralHold = 500;
    static constexpr int kClearOfTrafficSteps = 100;
    static constexpr int kTrafficHold = 300;

    explicit CTcasCmptr(void* block);
    ~CTcasCmptr();
    CTcasCmptr(const CTcasCmptr&) = delete;
    CTcasCmptr& operator=(const CTcasCmptr&) = delete;

    // The wide-body panel and lamp blocks.
    void SetPanelPointers();
    static void RegisterRevision();
    void Iterate(double dt);
    // "VisualInterface" +204 and the aural hold.
    void SetSoundRequest(std::int32_t code);

    bool HasVisualInterface() const { return view_ != nullptr; }
    const IntruderList& GetList() const { return list_; }
    std::int32_t GetMode() const { return mode_; }
    bool IsPowered() const { return powered_; }
    bool IsFault() const { return fault_; }
    bool IsTrafficLost() const { return trafficLost_; }
    const TcasAdvisory& GetAdvisory() const { return advisory_; }
    int GetGeometryCase() const { return geometryCase_; }
    std::int32_t GetSoundRequest() const;
    int GetClearOfTrafficCounter() const { return clearCounter_; }
    bool IsBelow1700Feet() const { return below1700_; }
    bool IsAllRaInhibited() const { return inhibitAllRa_; }
    bool IsDescendInhibited() const { return noDescend_; }
    bool IsAuralInhibited() const { return noAural_; }
    double GetOwnAltitude() const { return ownAltitude_; }

private:
    bool OpenVisualInterface();
    void ReadPanel();
    void PoweredStep();
    void UnpoweredStep();
    void Classification();
    void ResolutionAdvisory(bool powered);
    void AuralRequests(bool powered);
    void PanelLights(bool powered);
    void WriteOutputs(bool powered);
    void RadioHeightInhibits();
    void FaultMonitor();
    void WriteDebugPages();
    void DebugSummary();
    void DebugSlot(int slot, bool full);
    bool Bus(std::size_t offset) const;

    void* block_;
    std::unique_ptr<CVisShm> visShm_;
    void* view_ = nullptr;
    IntruderList list_;
    std::unique_ptr<KTP0001_02_ArincBus> bus1_;
    KT_Remember taLatch_;
    KT_Remember raLatch_;
    KT_Remember taLatch2_;
    std::unique_ptr<CSystemFaultReporter> faults_;
    DebugPage debug_;
    TcasPanelOutputs* panelWords_ = nullptr;
    TcasPanelInputs* panelLights_ = nullptr;

    double dt_ = 0.0;
    double elapsed_ = 0.0;
    double ownLatitude_ = 0.0;
    double ownLongitude_ = 0.0;
    double ownAltitude_ = 0.0;
    double ownVerticalSpeed_ = 0.0;
    double previousLatitude_ = 0.0;
    double previousLongitude_ = 0.0;
    double previousAltitude_ = 0.0;
    OwnStateRecord ownState_;
    int cursor_ = 0;

    std::int32_t mode_ = 2;
    bool operating_ = false;
    bool taOnly_ = false;
    bool transponderSelector_ = false;
    int transponderSide_ = 2;
    double upperLimit_ = 822.96;
    double lowerLimit_ = 822.96;
    bool taOrRa_ = false;

    bool powered_ = false;
    bool busRecord3_ = false;
    bool ac2_ = false;
    bool acEss_ = false;
    bool adiruPowered_ = false;
    bool radioAltimeterPowered_ = false;
    bool ir1Powered_ = false;
    bool fault_ = false;

    bool below1700_ = false;
    bool noDescend_ = false;
    bool noAural_ = false;
    bool inhibitAllRa_ = false;
    double allRaThreshold_ = 274.32;
    double noDescendThreshold_ = 304.8;

    int trafficHold_ = 0;
    bool trafficLost_ = false;
    int auralHold_ = kAuralHold;
    int clearCounter_ = 0;
    bool raAnnounced_ = false;

    TcasAdvisory advisory_{};
    bool ownClimbing_ = false;
    bool ownDescending_ = false;
    int geometryCase_ = 0;
    NearestIntruder nearestCopy_[IntruderList::kNearest] = {};
};
