#pragma once
// The engine part of the wide-body E/WD: both engines' gauges in the layout
// of the engine type (EPR engines with N1 dials and N3, the EPR engine with
// N2, and the N1 engines), the centre column, fuel flows, the slat/flap
// indication, the thrust-limit block, fuel on board, "IDLE", "N1 MODE" and
// "ALPHA FLOOR". Everything comes from the E/WD display-unit record.
#include <cstdint>

#include "BaseDisplayHead.h"
#include "DisplayEpr.h"
#include "DisplayEprFf.h"
#include "DisplayFf.h"
#include "DisplayN1Data.h"
#include "DisplayN2.h"
#include "DisplayN3.h"
#include "DuRecord.h"
#include "EgtDial.h"
#include "EwdCenter.h"
#include "FlapSlatDisplay.h"
#include "Z26N1Dial.h"

namespace draw {
class Canvas;
}

class EngineDisplay : public BaseDisplayHead {
public:
    EngineDisplay();

    void RegisterIdents();
    void Initialise(const DisplayHeadPlacement& placement);
    // One frame; the paint target is not used.
    void Update(const EwdDuRecord* ewd, draw::Canvas* paint);
    // What a frame of the record draws from the model's step count: 0 while
    // "IDLE" does not show, 1 while it shows steady, 2 while it flashes.
    std::uint32_t IdleKey(const EwdDuRecord& record) const;
    // A frame of the record left undrawn: the IDLE flash deadline moves on as
    // in a drawn one.
    void SkipFrame(const EwdDuRecord& record);

    bool IsInitialised() const { return initialised_; }
    bool IsEprLayout() const { return eprLayout_; }

    // The records the gauges of an engine get from the E/WD record.
    static N1GaugeData MakeN1Data(const EwdDuRecord& record, int engine, bool eprLayout, bool startFlag);
    static EgtGaugeData MakeEgtData(const EwdDuRecord& record, int engine);
    static EprGaugeData MakeEprData(const EwdDuRecord& record, int engine);
    FlapSlatRecord MakeFlapSlatRecord(const EwdDuRecord& record) const;

    Z26N1Dial& GetN1Dial(int e) { return n1Dial_[e == 0 ? 0 : 1]; }
    DisplayN1Data& GetN1ReadoutA(int e) { return n1A_[e == 0 ? 0 : 1]; }
    EgtDial& GetEgtDialA(int e) { return egtA_[e == 0 ? 0 : 1]; }
    EgtDial& GetEgtDialB(int e) { return egtB_[e == 0 ? 0 : 1]; }
    DisplayEpr& GetEpr(int e) { return epr_[e == 0 ? 0 : 1]; }
    FlapSlatDisplay& GetFlapSlat() { return flapSlat_; }
    EwdCenter& GetCentre() { return centre_; }
    const draw::Point& GetIdleAnchor() const { return idleAnchor_; }

private:
    void PlaceItems(const DisplayHeadPlacement& placement);
    void DrawEprEngines(const EwdDuRecord& r, int type);
    void DrawN1Engines(const EwdDuRecord& r);
    void DrawN1ThrustLimit(const EwdDuRecord& r);
    void DrawEprThrustLimit(const EwdDuRecord& r);
    void DrawFlex(const EwdDuRecord& r, const draw::Point& value, const draw::Point& degrees);
    void DrawFuelOnBoard(const EwdDuRecord& r);
    void DrawIdle(const EwdDuRecord& r);
    void DrawAlphaFloor(const EwdDuRecord& r);
    void DrawText(const draw::Point& at, const char* text, draw::Colour colour, std::uint16_t flags);
    draw::Point Anchor(int x, int y) const;

    EwdCenter centre_;
    Z26N1Dial n1Dial_[2];
    DisplayN1Data n1A_[2];
    DisplayN1Data n1B_[2];
    EgtDial egtA_[2];
    EgtDial egtB_[2];
    FlapSlatDisplay flapSlat_;
    DisplayN2 n2_[2];
    DisplayFf ff_[2];
    DisplayEpr epr_[2];
    DisplayN3 n3A_[2];
    DisplayN3 n3B_[2];
    DisplayEprFf eprFf_[2];

    double scale_ = 0.0;
    bool eprLayout_ = false;
    std::uint32_t idleDeadline_ = 0;
    bool initialised_ = false;

    draw::Point n1LimitMode_, n1LimitValue_, n1LimitPercent_, n1Flex_, n1FlexDegrees_;
    draw::Point eprLimitMode_, eprLimitValue_, eprLimitPercent_, eprFlex_, eprFlexDegrees_;
    draw::Rect n1ModeBox_, n1ModeMask_;
    draw::Point n1ModeText_;
    draw::Point fobValue_, fobUnit_, fobLabel_;
    draw::Point idleAnchor_, alphaFloor_;
};
