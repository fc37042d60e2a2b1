#pragma once
// The flight-warning computer proper. While the computers are powered each
// step reads the aircraft inputs into the shared record, works the CLR and
// STS keys, runs one frame of the warning engine and of the memo sequencer,
// turns their results into SD page requests, memo requests and status bytes
// of the generic block and runs the advisory monitors on its own 16-step
// cycle; while unpowered it keeps everything reset.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "CEcamMemoSequencer.h"
#include "CEcamWarningEngine.h"
#include "EcamInputReader.h"
#include "EcamPanelOutputs.h"
#include "FwcOutputFields.h"
#include "GenericBlockMap.h"
#include "KT_Remember.h"
#include "KtDelay.h"

struct EcamInterfaceData;

class FlightWarningLogic {
public:
    static constexpr int kAdvisories = 11;
    // Generic-block fields of the warning logic (declared in FwcOutputFields.h).
    static constexpr std::size_t kTotalFreeze = GenericBlock::kTotalFreeze;
    static constexpr std::size_t kSdPageRequest = fwc_fields::kSdPageRequest;
    static constexpr std::size_t kSdAdvisoryPage = fwc_fields::kSdAdvisoryPage;
    static constexpr std::size_t kSdPageRequestFlag = fwc_fields::kSdPageRequestFlag;
    static constexpr std::size_t kFwcStatus1 = fwc_fields::kFwcStatus1;
    static constexpr std::size_t kFwcStatus2 = fwc_fields::kFwcStatus2;
    static constexpr std::size_t kManPitchTrimMsgActive = fwc_fields::kManPitchTrimMsgActive;
    static constexpr std::size_t kRedAsapMemoShown = fwc_fields::kRedAsapMemoShown;
    static constexpr std::size_t kAmberAsapMemoShown = fwc_fields::kAmberAsapMemoShown;
    static constexpr std::size_t kWarningOrCautionShown = fwc_fields::kWarningOrCautionShown;
    static constexpr std::size_t kGearNotDownCondition = fwc_fields::kGearNotDownCondition;
    static constexpr std::size_t kClrLight = fwc_fields::kClrLight;
    static constexpr std::size_t kManPitchTrimMsg = fwc_fields::kManPitchTrimMsg;
    static constexpr std::size_t kManPitchTrimWord = fwc_fields::kManPitchTrimWord;
    static constexpr std::size_t kPanelKeys = EcamPanelOutputs::kOffset;
    static constexpr std::size_t kNarrowPanelKeys = EcamPanelOutputs::kNarrowBodyOffset;

    enum ClrStateValue : std::int32_t { kClrPendingFault = 0, kClrAffectedPage, kClrStatusPage, kClrNextStatusPage, kClrComplete };

    // Snapshot of the CLR handling for the debug page.
    struct ClrDebugRecord {
        bool StsKey;
        bool ClrKey;
        bool ClrLight;
        bool DoingFault;
        bool FaultPending;
        bool AffectedExist;
        std::int32_t PageRequestHold;
        std::int32_t ClrState;
        double FaultTime;
        std::int32_t LastClrPage;
    };

    // engine: the warning engine to run in place of the logic's own (tests
    // offer records of their own through it); not owned.
    explicit FlightWarningLogic(CEcamWarningEngine* engine = nullptr);
    ~FlightWarningLogic();
    FlightWarningLogic(const FlightWarningLogic&) = delete;
    FlightWarningLogic& operator=(const FlightWarningLogic&) = delete;

    void Initialise(void* block, EcamInterfaceData* data);
    void SetPanelAreas(std::size_t keyArea, std::size_t clrLight);
    void SetNarrowBody();
    void SetPowered(bool powered) { powered_ = powered; }
    void SetFwcStatus(bool fwc1, bool fwc2);
    void Iterate(double dt);
    void Reset();

    // For the master lights and the aural selection.
    bool HasWarnings() const { return engine_->HasWarnings() || memos_.HasRedMemo(); }
    bool HasCautions() const { return engine_->HasCautions() || memos_.HasAmberMemo(); }
    bool IsOverflow() const { return engine_->IsOverflow(); }
    bool IsResettingShown() const { return engine_->IsResettingShown(); }
    bool GetNoRedConstFlag() const { return engine_->GetNoRedConstFlag(); }
    bool IsApOffOnTop() const { return engine_->IsApOffOnTop(); }
    bool IsApOffLatched() const { return apOffLatchCopy_; }
    void ClearApOffLatch();
    // The autothrust caution input has stood for more than 5 s (true once).
    bool AthrCautionDue();
    void SetV1Callout(bool request);
    bool HasAdvisory() const;
    bool HasNextStatusPage() const;
    void GetClrDebug(ClrDebugRecord* out) const { *out = clrDebug_; }

    // What the logic holds, for the tests and the debug pages.
    const CEcamWarningEngine& GetEngine() const { return *engine_; }
    const CEcamMemoSequencer& GetMemos() const { return memos_; }
    int GetCycleStep() const { return cycleStep_; }
    bool IsPowered() const { return powered_; }

private:
    void Step();
    void IdleReset();
    void HandleKeys();
    void UpdateApOffLatch();
    void UpdateAthrOffMemo();
    void PublishState();
    void UpdateManPitchTrim(bool powered);
    void SetFaultActive();
    void ClearFaultActive();
    void CheckFaultGone();

    // SD page requests and advisories.
    void RequestSdPage(std::int32_t page, std::uint8_t flag, std::int32_t reason);
    void ClearSdRequest();
    void UpdateSdRequestTimeout();
    void UpdateSdCallUp();
    void RunAdvisories(int step);
    void RunAdvisory(bool condition, std::int32_t page, int flag);
    void RunCabPressAdvisory(int step);
    void RequestAdvisoryPage(std::int32_t page);
    void SetAdvisoryPage(bool condition, std::int32_t page);
    bool EngineAdvisory() const;
    bool FuelAdvisory() const;

    bool Flag(std::size_t offset) const;
    std::int32_t Word(std::size_t offset) const;
    double Double(std::size_t offset) const;

    std::unique_ptr<CEcamWarningEngine> ownEngine_;
    CEcamWarningEngine* engine_;
    CEcamMemoSequencer memos_;
    EcamInputReader reader_;
    bool hasShm_ = false;
    unsigned char* shm_ = nullptr;
    double dt_ = 1.0;
    EcamInterfaceData* data_ = nullptr;
    KT_Remember clrKeyEdge_;
    KT_Remember stsKeyEdge_;
    std::int32_t pageRequestHold_ = 0;
    std::int32_t lastRequestedPage_ = 127;
    bool apOffLatchCopy_ = false;
    bool athrOffMemo_ = false;
    bool powered_ = false;
    double faultTime_ = 0.0;
    bool narrowBody_ = false;
    std::size_t panelKeys_ = kPanelKeys;
    std::size_t clrLightByte_ = kClrLight;
    int cycleStep_ = 0;
    KT_Remember apDiscEdge_;
    KT_Remember apOffCondEdge_;
    bool apOffLatch_ = false;
    bool apOffCondition_ = false;
    bool apDiscWhileLatched_ = false;
    std::uint8_t sdStatus_[10] = {};
    bool nextStatusPage_ = false;
    std::int32_t advisoryCountdown_ = 500;
    double pitchTrimTime_ = 0.0;
    double athrCautionTime_ = 0.0;
    KtDelay cabPressDelay_;
    KtDelay apOffLatchDelay_;
    bool advisoryFlags_[kAdvisories] = {};
    bool advisoryLatches_[kAdvisories] = {};
    ClrDebugRecord clrDebug_ = {};
};
