#pragma once
// The FMGS interface model: once per run (odd steps, twice the step time) it
// gathers what the flight-management computers need of the other aircraft
// systems into the FMS input block, decides whether the FMGCs are healthy,
// puts the FMS signals on bus 2 and carries the flight-management results
// out to the radios (autotuning), the fuel system (CG control), the engines
// and autothrust (thrust limit) and the autopilot.
//
// Sources: KTP0001_02_Fms.cpp (construction, the run, health and bus 2),
// KTP0001_02_FmsToMcdu.cpp (the FMS input block), KTP0001_02_FmsRadios.cpp
// (autotuning), KTP0001_02_FmsLimits.cpp (thrust limit and CG control),
// KTP0001_02_FmsToAp.cpp (the autopilot outputs).
#include <memory>
#include <cstdint>

#include "CNavAidManager.h"
#include "KT_ErrorReport.h"
#include "NavAid.h"
#include "SearchBox.h"
#include "WayPointManager.h"

class CSystemFaultReporter;
class InitMessage;
class KTP0001_02_ArincBus;
struct FmsInputBlock;
struct FmsOutputArea;
struct FmsTargetBlock;

class KTP0001_02_Fms : public KT_ErrorReport {
public:
    static constexpr int kLri = 13;         // the FMS on bus 2
    static constexpr int kInitSlot = 27;
    static constexpr int kRotation = 10;    // runs of the autotune cycle
    static constexpr int kTuneHold = 20;    // runs a found navaid stays tuned
    static constexpr std::int32_t kFaultBase = 0x1000000;

    enum ThrustMode : std::int32_t { kToga = 0, kClb = 1, kMct = 2, kFlx = 3, kDclb1 = 4, kDclb2 = 5 };
    enum Box : int { kNorthEast = 0, kNorthWest, kSouthEast, kSouthWest, kBoxCount };

    // A flat-rating line: A, B, slope (A - B) / (x1 - x2), x1, x2.
    struct FlatRating {
        double a, b, slope, x1, x2;
    };

    explicit KTP0001_02_Fms(void* block);
    ~KTP0001_02_Fms();
    KTP0001_02_Fms(const KTP0001_02_Fms&) = delete;
    KTP0001_02_Fms& operator=(const KTP0001_02_Fms&) = delete;

    // Fits 5 to 9 wide-body, 10 to 13 narrow-body; other values change nothing.
    void SetAircraftFit(int fit);
    bool IsNarrowFit() const { return narrowFit_ != 0; }
    void Update(double dt);
    // The navigation-valid byte of the input block alone.
    void UpdateNavValid();
    // After a situation is loaded: the input block, the FMGC health and the
    // output flags taken again from the loaded block, without a run of the
    // tuning, CG or bus work and without reporting a change of health.
    void RefreshOutputs();

    // State, for the debug pages and the tests.
    int GetRotationCount() const { return rotation_; }
    int GetSearchState() const { return searchState_; }
    std::int32_t GetTunedIndex(int radio) const { return tuned_[radio == 1 ? 1 : 0]; }
    const SearchBox& GetSearchBox(int box) const { return boxes_[box >= 0 && box < kBoxCount ? box : 0]; }
    std::int32_t GetThrustMode() const { return thrustMode_; }
    const FlatRating& GetFlatRating(int engineOption) const;
    // The limit of the engine option's flat-rating line at temperature x
    // (degrees C), x held to the line's x2..x1.
    double FlatRate(int engineOption, double x) const;
    bool IsFmgcHealthy(int unit) const { return unit == 1 ? fmgc2Healthy_ : fmgc1Healthy_; }

private:
    void SetUpArincBus();
    void OutputOnBus(int side);
    void Invalidate();
    void ClearCgFlags();
    void UpdateHealth();
    std::uint32_t FmgcMode() const;

    // The FMS input block.
    void FmsToMcdu();
    void FillIrsRecords(FmsInputBlock& in);
    void FillAirData(FmsInputBlock& in);
    void FillWind(FmsInputBlock& in);
    void FillAfcsWords(FmsInputBlock& in);
    void FillFuelAndSurfaces(FmsInputBlock& in);
    double ReadBus1(int signal);
    double ReadBus3(int signal, bool* valid = nullptr);

    // Radio autotuning.
    void InitialiseRadios();
    void CopyRadioSelections();
    void ManageRadios(int step);
    void BuildBoxes();
    bool FindVor(const SearchBox& box) { return Find(box, NavAid::kVor); }
    bool FindNdb(const SearchBox& box) { return Find(box, NavAid::kNdb); }
    bool Find(const SearchBox& box, std::int32_t type);
    void HoldRadios();
    void OutputRadios();

    // Thrust limit, CG control and the autopilot outputs.
    void SetFlatRatingRecords();
    void ManageCg();
    void ManageN1Limit();
    void TakeOffLimit(std::uint32_t phase);
    void ClimbLimit();
    void OutputN1Limit();
    void InvalidateN1Limit();
    void FmsToAp();
    void FmsToApCourse();
    void DescentPathFlag();

    FmsInputBlock& Input() const;
    FmsOutputArea& Output() const;
    FmsTargetBlock& Target() const;

    std::uint8_t narrowFit_ = 0;
    bool fmgc1Healthy_ = false;
    bool fmgc2Healthy_ = false;
    bool anyHealthy_ = false;
    void* block_;
    bool constructing_ = true;

    // Kept from the buses for the CG control.
    double standardAltitude_ = 0.0;
    double altitudeRate_ = 0.0;
    double centreOfGravity_ = 0.0;
    double grossWeight_ = 0.0;

    // CG control.
    bool climbLatch_ = false;
    bool aftTransferLatch_ = false;
    bool highAltitudeLatch_ = false;
    bool descentTransfer_ = false;
    bool forwardTransferLatch_ = false;
    bool forwardTransferDemand_ = false;
    bool descentPathLatch_ = false;

    // Autotuning.
    int rotation_ = 0;
    int searchState_ = 0;
    SearchBox boxes_[kBoxCount] = {};
    std::int32_t found_[2] = {-1, -1};
    std::uint8_t foundVor_[2] = {0, 0};
    std::int32_t tuned_[2] = {-1, -1};
    std::int32_t holdCountdown_[2] = {0, 0};
    NavAid candidate_{};

    // IRS position accumulators: sums, then the means.
    double latitudeSum_ = 0.0;
    double longitudeSum_ = 0.0;
    std::int32_t latitudeCount_ = 0;
    std::int32_t longitudeCount_ = 0;
    double yawRate_ = 0.0;
    double track_ = 0.0;

    // Thrust limit.
    std::int32_t thrustMode_ = kToga;
    double currentN1_ = 0.0;
    double currentEpr_ = 0.0;
    double maximumN1_ = 0.0;
    double maximumEpr_ = 0.0;
    FlatRating ratings_[4] = {};  // Trent 700, CF6, PW4000, generic

    CNavAidManager navAids_;
    WayPointManager wayPoints_;
    std::unique_ptr<KTP0001_02_ArincBus> bus1_;
    std::unique_ptr<KTP0001_02_ArincBus> bus2_;
    std::unique_ptr<KTP0001_02_ArincBus> bus3_;
    std::unique_ptr<InitMessage> init_;
    std::unique_ptr<CSystemFaultReporter> faults_;
    bool targetOnBus_[4] = {};
    bool lastFmgc1Healthy_ = false;
    bool lastFmgc2Healthy_ = false;
};
