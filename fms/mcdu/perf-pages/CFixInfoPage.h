#pragma once
// The FIX INFO page (id 45): two reference fixes (the arrows choose one),
// each with up to three radials and its abeam point. The route manager's
// background searches find where they cross the plan (FixInfo of the
// record, one per fix); the page takes their results, raises "NO
// INTERSECTION FOUND" once per failed search and predicts time, distance to
// go and altitude at each crossing from the plan's predictions.
#include <cstdint>

#include "CChooseNavAidPage.h"
#include "CMcduBasePage.h"

class CFixInfoPage : public CMcduBasePage {
public:
    static constexpr int kFixes = 2;
    static constexpr int kRadials = 3;
    static constexpr int kAbeamRow = 4;

    // A crossing's prediction, from the plan waypoint it lies beyond.
    struct FixPrediction {
        std::int32_t Time;     // seconds since midnight
        double DistanceToGo;   // m
        double Altitude;       // m
        double Beyond;         // m beyond the waypoint
        std::int32_t WaypointId;
        std::int32_t CrossingId;  // the crossing as a plan waypoint, -1 when not inserted
        std::uint8_t Valid;
        std::int32_t Phase;
    };

    struct FixState {
        char RefFix[8];
        std::uint8_t RefEntered;
        std::int32_t Index;  // data-base index; below -999 for a point not in the data base
        std::int32_t Radials[kRadials];
        std::uint8_t AbeamFound;
        std::uint8_t AbeamInserted;
        std::uint8_t RadialFound[kRadials];
        std::uint8_t RadialInserted[kRadials];
        std::uint8_t RadialEntered[kRadials];
        double Marker;
        FixPrediction Abeam;
        FixPrediction Radial[kRadials];
    };

    CFixInfoPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ResetPage() override;
    void SetUpKeys() override;
    bool IsChoosing() const { return choosing_ != 0; }

    void SetRefFixPosition(int fix, bool notDataBasePoint);
    void ShowFixData();
    void CheckIntersections();
    // Row 1..3 a radial, 4 the abeam.
    void ComputePrediction(int fix, int row);
    const FixState& GetFix(int fix) const { return fixes_[fix == 1 ? 1 : 0]; }
    FixState& Fix(int fix) { return fixes_[fix == 1 ? 1 : 0]; }
    int GetCurrentFix() const { return current_; }

private:
    void HandleKey(int key, const char* text);
    void SetFix(int fix, int index);
    void ClearRadial(int fix, int radial);
    // Row 1..3 a radial, 4 the abeam: its crossing as a computed waypoint of the plan.
    void InsertPoint(int fix, int row);
    void WriteFixRecord(int fix);
    void WriteRadialRecord(int fix, int radial);
    void EnterRefFix(const char* text);
    void EnterRadial(int radial, const char* text);
    void ShowRefFix();
    void ShowRadialHeader();
    void ShowRadial(int fix, int radial);
    void ShowAbeam(int fix);
    void ShowPredictionColumns(int fix, int row);
    FixPrediction& PredictionOf(int fix, int row);
    double DestinationTransitionAltitude();

    FixState fixes_[kFixes] = {};
    std::int32_t current_ = 0;
    std::uint8_t released_ = 1;
    CChooseNavAidPage choice_;
    std::uint8_t choosing_ = 0;
    std::int32_t candidates_[CChooseNavAidPage::kCandidates] = {};
};
