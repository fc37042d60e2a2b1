// Thrust limits of the Z26 FADEC: TOGA, FLEX, MCT, CL and the derated climbs
// of the engine type, the current limit from the detent and the cockpit, the
// bleed correction, and the limit records for the displays.
#include <cmath>

#include "AirDataArea.h"
#include "AutoThrustFields.h"
#include "EngineBlock.h"
#include "EnginePanelFields.h"
#include "EngineSupplyFields.h"
#include "EngineTypeWord.h"
#include "LimitFunctions.h"
#include "ReverserArea.h"
#include "Table.h"
#include "TextFunctions.h"
#include "ThrottleBoxOut.h"
#include "ThrustLimitFields.h"
#include "Z26_Fadec.h"
#include "Z26_FadecOut.h"

namespace {
using namespace engine_block;
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kHoldAltitude = 8000.0;  // ft: above it TOGA is held or follows MCT
}  // namespace

// Plain table value at the measured static temperature. It carries no anti-ice shift, no hold
// above 8000 ft and no bleed deduction, so it can differ from the TOGA N1 that UpdateThrustLimits
// puts in current_. Unusable air data falls back to sea level and 15 degrees.
double Z26_Fadec::GetTogaN1Limit() {
    const double metres = GetFiniteField<double>(block_, AirDataArea::kOffset + offsetof(AirDataRecord, pressureAltitude), 0.0);
    const double t = GetFiniteField<double>(block_, AirDataArea::kOffset + offsetof(AirDataRecord, staticTemperatureC), 15.0);
    return togaN1Table_->Lookup2D(metres * kFeetPerMetre, t);
}

// The latch flexArmedOnGround_ follows the rating while on the ground and keeps its last value in
// the air, until flight phase 3 clears it. Flex therefore cannot become armed for the first time
// in flight. UpdateThrustLimits calls this first because both the flex limits and the limit choice
// use the result.
void Z26_Fadec::UpdateFlexArming() {
    const std::int16_t raw = GetField<std::int16_t>(block_, thrust_limit_fields::kFlexTemperature);
    flexTemperature_ = Limit(0.0, raw, 90.0);
    if (onGround_) flexArmedOnGround_ = operatingMode_ == kEpr || n1Rated_;
    if (Int(block_, thrust_limit_fields::kFlightPhase) == 3) flexArmedOnGround_ = 0;
    // The test uses the raw entry and not the limited one: an entry of 95 still arms flex but is
    // computed with 90, while 2 or 99 does not arm it.
    flexArmed_ = flexArmedOnGround_ && raw > 2 && raw < 99;
}

// Fills the record of one engine type. The record must persist between calls, since the two hold
// fields carry the last TOGA limits from below 8000 ft. t1 and t2 arrive already shifted for
// anti-ice.
void Z26_Fadec::ComputeTypeLimits(ThrustLimitRecord& r, double h, double t1, double t2, bool mctAtSecond) {
    const double mctT = mctAtSecond ? t2 : t1;
    // Looked up before the altitude branch because the flex limits below start from the table
    // value even when the TOGA limit itself is held.
    const double togaEprTable = togaEprTable_->Lookup2D(h, t1);
    const double togaN1Table = togaN1Table_->Lookup2D(h, t1);
    if (h <= kHoldAltitude) {
        r.togaEpr = togaEprTable;
        r.togaN1 = togaN1Table;
    } else {
        // Above 8000 ft the held value is the floor: TOGA is MCT plus a margin, but not less than
        // the last TOGA from below. With a hold of 1.50 and an MCT of 1.48 the result is 1.53;
        // with an MCT of 1.40 it stays 1.50.
        r.togaEpr = Limit(r.togaEprHold, mctEprTable_->Lookup2D(h, t1) + 0.05, 1.78);
        r.togaN1 = Limit(r.togaN1Hold, mctN1Table_->Lookup2D(h, t1) + 3.0, 99.0);
    }
    r.mctEpr = mctEprTable_->Lookup2D(h, mctT);
    r.mctN1 = mctN1Table_->Lookup2D(h, mctT);
    r.climbEpr = climbEprTable_->Lookup2D(h, t2);
    r.climbN1 = climbN1Table_->Lookup2D(h, t2);

    const double flexT = flexTemperature_;
    // The reduction grows with the square of the flex temperature: 60 degrees takes off 60 *
    // 0.0013 * 60 / 90 = 0.052 EPR, and 90 degrees takes off 0.117.
    r.flexEpr = togaEprTable - flexT * 0.0013 * flexT / 90.0;
    const double climbAtT1 = climbEprTable_->Lookup2D(h, t1);
    // Flex thrust may not fall below climb thrust at the same temperature, nor below three
    // quarters of TOGA.
    if (r.flexEpr < climbAtT1) r.flexEpr = climbAtT1;
    else if (r.flexEpr < 0.75 * r.togaEpr) r.flexEpr = 0.75 * r.togaEpr;
    r.flexN1 = togaN1Table - flexT * 0.01 * flexT / 90.0;
    r.flexTemperature = flexT;

    // The derated climbs fade into the full climb limit with altitude. At 12500 ft f is 0.5, so a
    // climb EPR of 1.30 gives a first derate of 0.69 + 0.65 = 1.34; from 25000 ft up both derates
    // equal the climb limit.
    const double f = Limit(0.0, h / 25000.0, 1.0);
    r.derate1Epr = (1.0 - f) * 1.38 + f * r.climbEpr;
    r.derate2Epr = (1.0 - f) * 1.35 + f * r.climbEpr;
    r.derate1N1 = (1.0 - f) * 73.0 + f * r.climbN1;
    r.derate2N1 = (1.0 - f) * 71.0 + f * r.climbN1;
    // The hold is refreshed on every pass below 8000 ft, so what remains on climbing through is
    // the last value from just beneath it.
    if (h < kHoldAltitude) {
        r.togaEprHold = r.togaEpr;
        r.togaN1Hold = r.togaN1;
    }
}

// Works in a fixed order: flex arming, temperatures, the limits of the fitted type, the detent,
// the limit choice, then the bleed deduction. The display writers and ComputeCommand read current_
// and limitIndex_, so they depend on this having run.
void Z26_Fadec::UpdateThrustLimits() {
    UpdateFlexArming();
    const bool engineAntiIce = Byte(block_, engine_supply_fields::kEngineAntiIce + static_cast<std::size_t>(engine_));
    const bool wingAntiIce = Byte(block_, engine_supply_fields::kWingAntiIce + static_cast<std::size_t>(engine_));
    double t1 = GetFiniteField<double>(block_, AirDataArea::kOffset + offsetof(AirDataRecord, staticTemperatureC), 15.0);
    double t2 = GetFiniteField<double>(block_, AirDataArea::kOffset + offsetof(AirDataRecord, totalTemperatureC), 15.0);
    // Anti-ice is modelled as warmer air in the table lookups, which moves the limits along the
    // temperature axis. Wing anti-ice alone leaves both temperatures as measured.
    if (engineAntiIce && wingAntiIce) {
        t1 += 1.7;
        t2 += 2.9;
    } else if (engineAntiIce) {
        t1 += 0.9;
        t2 += 1.5;
    }
    const double metres = GetFiniteField<double>(block_, AirDataArea::kOffset + offsetof(AirDataRecord, pressureAltitude), 0.0);
    const double feet = metres * kFeetPerMetre;
    const int type = Type();
    if (type >= EngineTypeWord::kTrent700 && type <= EngineTypeWord::kPw4000) {
        // The CF6 and PW4000 take MCT at the ambient temperature, the Trent at the second.
        ComputeTypeLimits(limits_[type], feet, t1, t2, type == EngineTypeWord::kTrent700);
        // current_ is a working copy. The selection and deductions below change the copy, so the
        // stored record of the type keeps its uncorrected limits and its hold values. With a type
        // outside the range current_ keeps its earlier limits.
        current_ = limits_[type];
    }
    ThrustLimitRecord& r = current_;
    r.engineAntiIce = engineAntiIce;
    r.wingAntiIce = wingAntiIce;

    // The lever pushed further forward decides the detent for both engines; equal levers take
    // engine 1.
    const double raw0 = lever_fields::Area(block_, 0)->rawInput;
    const double raw1 = lever_fields::Area(block_, 1)->rawInput;
    athrLimitDetent_ = Int(block_, autothrust_fields::LimitDetent(raw0 > raw1 ? 0 : 1));
    const std::int32_t athrMode = Int(block_, autothrust_fields::kModeWord);
    // Autothrust modes 9 and 13 override the lever and force detent 5, which selects TOGA below.
    if (athrMode == 9 || athrMode == 13) athrLimitDetent_ = 5;
    switch (athrLimitDetent_) {
        case 4:
        case 7:
            eprBleedDelta_ = 0.019;
            n1BleedDelta_ = 0.84;
            limitIndex_ = flexArmed_ ? kFlex : kMct;
            break;
        case 5:
        case 8:
            eprBleedDelta_ = 0.008;
            n1BleedDelta_ = 0.4;
            limitIndex_ = kToga;
            break;
        default:
            eprBleedDelta_ = 0.018;
            n1BleedDelta_ = 0.8;
            // The first derate wins if both derate bytes are set.
            if (Byte(block_, thrust_limit_fields::kDerateClimb1)) limitIndex_ = kDerate1;
            else if (!Byte(block_, thrust_limit_fields::kDerateClimb2)) limitIndex_ = kClimb;
            else limitIndex_ = kDerate2;
            break;
    }
    // For takeoff on the ground, armed flex replaces whatever the detent chose once an engine is
    // above 50, except in detent 5. The bleed deltas stay those of the detent.
    if (flexArmed_ && onGround_ && anyEngineAbove50_ && athrLimitDetent_ != 5) limitIndex_ = kFlex;
    switch (limitIndex_) {
        case kToga: r.currentN1 = r.togaN1, r.currentEpr = r.togaEpr; break;
        case kMct: r.currentN1 = r.mctN1, r.currentEpr = r.mctEpr; break;
        case kFlex: r.currentN1 = r.flexN1, r.currentEpr = r.flexEpr; break;
        case kDerate1: r.currentN1 = r.derate1N1, r.currentEpr = r.derate1Epr; break;
        case kDerate2: r.currentN1 = r.derate2N1, r.currentEpr = r.derate2Epr; break;
        default: r.currentN1 = r.climbN1, r.currentEpr = r.climbEpr; break;
    }
    // limitIndex_ indexes this array directly, so the order must match the values of the limit
    // constants. An index outside it shows XXX.
    static constexpr const char* kNames[] = {"TOGA", "CLB", "MCT", "FLX", "DCLB1", "DCLB2"};
    CopyText(r.name, limitIndex_ >= 0 && limitIndex_ <= 5 ? kNames[limitIndex_] : "XXX", sizeof r.name);
    // Taken afresh on each pass so that the deduction starts from the uncorrected limit and does
    // not add up over passes. togaN1 and togaEpr themselves stay uncorrected.
    r.correctedTogaN1 = r.togaN1;
    r.correctedTogaEpr = r.togaEpr;
    r.bleedOn = block_[engine_panel_fields::Bleed(engine_)];
    if (!r.bleedOn) {
        r.correctedTogaEpr -= eprBleedDelta_;
        r.currentEpr -= eprBleedDelta_;
        r.correctedTogaN1 -= n1BleedDelta_;
        r.currentN1 -= n1BleedDelta_;
    }
}

// Shows N1 or EPR according to n1Mode_. Full thrust comes first and shows the uncorrected TOGA
// limit in both values; the flex display comes next; otherwise the selected limit stands beside
// the corrected TOGA value.
void Z26_Fadec::WriteLimitDisplayRecord() {
    const ThrustLimitRecord& r = current_;
    LimitDisplayRecord& d = fadec_fields::OutputArea(block_, engine_)->limit;
    const bool n1 = n1Mode_ != 0;
    if (Byte(block_, autothrust_fields::kFullThrust2) || Byte(block_, autothrust_fields::kFullThrust1)) {
        d.limitValue = d.togaValue = n1 ? r.togaN1 : r.togaEpr;
    } else if (Byte(block_, thrust_limit_fields::kShowFlex)) {
        d.limitValue = n1 ? r.flexN1 : r.flexEpr;
        d.togaValue = n1 ? r.correctedTogaN1 : r.correctedTogaEpr;
    } else {
        d.limitValue = n1 ? r.currentN1 : r.currentEpr;
        d.togaValue = n1 ? r.correctedTogaN1 : r.correctedTogaEpr;
    }
    CopyText(d.name, r.name, sizeof d.name);
    d.powered = powered_;
    d.copy1 = block_[thrust_limit_fields::kDisplayCopy1];
    d.copy2 = block_[thrust_limit_fields::kDisplayCopy2];
    d.flex = limitIndex_ == kFlex;
    d.flexTemperature = flexTemperature_;
}

void Z26_Fadec::WriteLimitBlockValues() {
    // The values are laid directly over the block, with 32 bytes per engine, so the struct must
    // not outgrow that size.
    LimitBlockValues& v = *reinterpret_cast<LimitBlockValues*>(
        block_ + fadec_fields::PerEngine(fadec_fields::kLimitBlockValues, 32, engine_));
    const bool fullReverse = Int(block_, lever_fields::Detent(engine_)) == lever_fields::kFullReverse;
    v.valid = 1;
    v.n1Shown = fullReverse || n1Mode_;
    v.n1Maximum = 99.0f;
    // In full reverse the N1 limit is a fixed 85 and N1 is shown even on an engine rated in EPR.
    v.n1Limit = fullReverse ? 85.0f : static_cast<float>(current_.togaN1);
    v.togaEpr = v.togaEpr2 = static_cast<float>(current_.togaEpr);
    v.zero = 0;
    v.reverserInactive = !Byte(block_, ReverserArea::AreaOffset(engine_) + ReverserArea::kReverseActive);
}
