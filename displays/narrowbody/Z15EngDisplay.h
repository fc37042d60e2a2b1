#pragma once
// The engine part of the narrow-body E/WD: the wide-body gauges and readouts
// placed in two engine columns, chosen by the engine type of the record
// (5 N1-rated, 6 EPR-rated with N2 as a labelled readout, 4 and every other
// code EPR-rated), and the "IDLE" and "ALPHA FLOOR" messages.
#include <cstdint>

#include "BaseDisplayHead.h"
#include "DisplayEpr.h"
#include "DisplayFf.h"
#include "DisplayN1Data.h"
#include "DisplayN2.h"
#include "DisplayN3.h"
#include "DuRecord.h"
#include "EgtDial.h"
#include "EwdCenter.h"

namespace draw {
class Canvas;
}

class Z15EngDisplay : public BaseDisplayHead {
public:
    // Frame counts over which "IDLE" flashes after it first shows.
    static constexpr std::uint32_t kIdleFlashCounts = 600;

    Z15EngDisplay();
    void RegisterIdents();
    void Initialise(const DisplayHeadPlacement& placement);
    // Does nothing before Initialise.
    void Update(const EwdDuRecord& ewd, draw::Canvas* paint);
    // What a frame of the record draws from the model's step count: 0 while
    // "IDLE" does not show, 1 while it shows steady, 2 while it flashes.
    std::uint32_t IdleKey(const EwdDuRecord& record) const;
    // A frame of the record left undrawn: the IDLE flash deadline moves on as
    // in a drawn one.
    void SkipFrame(const EwdDuRecord& record);
    bool IsInitialised() const { return initialised_; }
    bool IsEprLayout() const { return eprLayout_; }
    const draw::Point& GetIdlePoint() const { return idlePoint_; }
    const draw::Point& GetAlphaFloorPoint() const { return alphaFloorPoint_; }
    std::uint32_t GetIdleDeadline() const { return idleDeadline_; }
    DisplayN1Data& GetN1(int pair, int e) { return n1_[pair & 1][e & 1]; }
    EgtDial& GetEgt(int pair, int e) { return egt_[pair & 1][e & 1]; }
    DisplayEpr& GetEpr(int e) { return epr_[e & 1]; }
    DisplayFf& GetFuelFlow(int e) { return ff_[e & 1]; }
    DisplayN2& GetN2(int pair, int e) { return n2_[pair & 1][e & 1]; }

private:
    enum Pair { kN1Rated, kEprRated };
    void DrawN1Gauges(const EwdDuRecord& r, bool primary);
    void DrawEprGauges(const EwdDuRecord& r);
    void DrawEgt(const EwdDuRecord& r, int pair);
    void DrawMessages(const EwdDuRecord& r, bool idle);
    bool IdleByThreshold(const EwdDuRecord& r, float threshold) const;
    // Whether the record asks for "IDLE", by its engine type.
    bool IdleAsked(const EwdDuRecord& r) const;

    EwdCenter anchorCentre_;
    EwdCenter centre_;
    DisplayN1Data n1_[2][2];  // [kN1Rated] primary, no second mark; [kEprRated] secondary
    EgtDial egt_[2][2];
    DisplayN2 n2_[2][2];      // [0] code 4 at 62, [1] N1-rated at 50
    DisplayFf ff_[2];
    DisplayEpr epr_[2];
    DisplayN3 labelledN2_[2];
    double column_[3] = {12.0, 48.0, 30.0};
    draw::Point idlePoint_;
    draw::Point alphaFloorPoint_;
    std::uint32_t idleDeadline_ = 0;
    bool eprLayout_ = true;
    bool initialised_ = false;
};
