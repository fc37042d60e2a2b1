// Debug page 17 of the landing gear: sub-pages 0 to 12.
#include "AdirsArea.h"
#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "HydDistributionRecord.h"
#include "Lgciu.h"
#include "TextFunctions.h"
#include "UndercarriageOut.h"
#include "Z26_BrakeMode.h"
#include "Z26_Bscu.h"
#include "Z26_LndGear.h"
#include "Z26_Uc.h"

namespace {
// Flag bytes passed here convert to bool, so any non-zero value shows as true.
char B(bool b) { return DebugPage::BoolChar(b); }
// These offsets repeat those in Z26_LndGear.cpp, where the unnamed namespace hides them from this
// file. Change both together, or the pages will show other signals than the ones the model acts
// on.
constexpr std::size_t kAdiru280[3] = {AdirsSpeedBlockField(0, offsetof(AdiruRecord, casBelow280)),
                                     AdirsSpeedBlockField(1, offsetof(AdiruRecord, casBelow280)),
                                     AdirsSpeedBlockField(2, offsetof(AdiruRecord, casBelow280))};
constexpr std::size_t kGreenHeavyPressure = hyd_fields::kGreenHeavyUsersPressure;
constexpr std::size_t kHotBat1 = ElecConsumerPower::At(ElecConsumerPower::kHotBat1Supply);
constexpr std::size_t kHotBat2 = ElecConsumerPower::At(ElecConsumerPower::kHotBat2Supply);

// Valid states start at 1; zero and anything above 6 give the placeholder. State 3, for example,
// reads TRANS_UP.
const char* GearStateText(std::int32_t s) {
    static const char* const kTexts[7] = {"XXX", "UP_LCKD", "DOORS_OP", "TRANS_UP", "DOORS_CL", "TRANS_DN", "DN_LCKD"};
    return s >= 1 && s <= 6 ? kTexts[s] : "XXX";
}
// Unlike the gear state, this code starts at 0, and 0 means down and locked, so the two numberings
// must not be mixed.
const char* ShmText(std::int32_t s) {
    static const char* const kTexts[3] = {"DN_LCKD", "UP_LCKD", "TRANSIT"};
    return s >= 0 && s <= 2 ? kTexts[s] : "XXX";
}
// A word's text from its table; values outside it give "XXX".
const char* Pick(const char* const* texts, int count, int first, int value, const char* other) {
    // The table is indexed by the distance from first, which lets a code start below zero: with
    // first = -1, the value -1 picks entry 0 and 1 picks entry 2. The count must cover only real
    // entries, since the callers keep the fallback text as an extra last one.
    return value >= first && value < first + count ? texts[value - first] : other;
}
}  // namespace

// Called from the constructor, so the page is described before the first Iterate can write to it.
void Z26_LndGear::SetUpDebugPage() {
    char title[40];
    FormatText(title, sizeof title, "%s", " Z26 LNDG GEAR MODEL ");
    debug_.SetDescriptor(kDebugPageId, kDebugSubPages, title, block_);
}

// Called at the end of each Iterate that is not frozen, so a page shows the state after that
// call's phase work. It only reads the model. The first argument of each write is the row on the
// page.
void Z26_LndGear::WriteDebugPages() {
    const int page = debug_.BeginPage();
    // A negative number means there is no page to draw in this call.
    if (page < 0) return;
    const LndGearData& d = common_;
    DebugPage& p = debug_;
    switch (page) {
        case 0:
            p.WriteText(1, "ISOL VALVE");
            // The relays, coils, ground power and isolation come from the last phase 1 pass, while
            // the ADIRU rows are read from the block now. After a change the two groups can
            // disagree for up to seven calls.
            p.WriteChar(2, "GND POWER...%c", B(groundPower_));
            p.WriteChar(3, "LGCIU 1 WOW...%c", B(d.lgciuData[0].gear[2].onGround));
            p.WriteChar(4, "LGCIU 2 WOW...%c", B(d.lgciuData[1].gear[2].onGround));
            p.WriteChar(5, "ADIRU 1 280...%c", B(GetField<std::uint8_t>(block_, kAdiru280[0])));
            p.WriteChar(6, "ADIRU 2 280...%c", B(GetField<std::uint8_t>(block_, kAdiru280[1])));
            p.WriteChar(7, "ADIRU 3 280...%c", B(GetField<std::uint8_t>(block_, kAdiru280[2])));
            p.WriteChar(8, "RELAY 86G...%c", B(relay86G_));
            p.WriteChar(9, "RELAY 86G A...%c", B(relay86GA_));
            p.WriteChar(10, "RELAY 86G B...%c", B(relay86GB_));
            p.WriteChar(11, "COIL 1...%c", B(isolationValveCoil_[0]));
            p.WriteChar(12, "COIL 2...%c", B(isolationValveCoil_[1]));
            // Reads true only when both coil rows above are false.
            p.WriteChar(14, "ISOLATED...%c", B(d.gearHydraulicsIsolated));
            break;
        case 1:
        case 2:
        case 3: {
            static const char* const kTitles[3] = {"NOSE WHEEL STRUT", "LEFT MAIN STRUT", "RIGHT MAIN STRUT"};
            // Pages 1 to 3 map to gear 0 to 2, in the nose, left main, right main order of the
            // travel tables.
            const int i = page - 1;
            const LndGearData::Gear& g = d.gear[i];
            p.WriteText(1, kTitles[i]);
            p.WriteString(2, "STRUT STATE...%s", GearStateText(g.sequenceState));
            p.WriteChar(3, "DOORS OPEN...%c", B(g.doorOpen));
            // Door and strut positions are in seconds of travel, not in degrees or metres: a nose
            // door is fully open from 2.0 and a nose gear fully down from 6.0. Values just beyond
            // the ends are normal, as the last step overshoots.
            p.WriteDouble(4, "DOORS POS...%5.1f", doorPosition_[i]);
            p.WriteChar(5, "DOORS CLOSED...%c", B(g.doorClosed));
            p.WriteChar(6, "STRUT UP...%c", B(g.gearUpLocked));
            p.WriteDouble(7, "STRUT POS...%5.1f", gearPosition_[i]);
            p.WriteChar(8, "STRUT DOWN...%c", B(g.gearDownLocked));
            p.WriteChar(9, "GEAR UNLOCK...%c", B(g.gearInTransit));
            p.WriteChar(11, "HYD ISOL...%c", B(d.gearHydraulicsIsolated));
            p.WriteChar(12, "HYD CUTOFF...%c", B(d.hydraulicCutoff));
            // The raw pressure from the block, before the limiting that turns it into a hydraulic
            // rate; 210 or more means full speed.
            p.WriteDouble(13, "HYD GREEN...%5.1f", GetField<double>(block_, kGreenHeavyPressure));
            p.WriteChar(14, "GVTY EXT...%c", B(d.gravityExtension));
            // The position divided by its full travel, so a nose strut at 3.0 s reads 0.5.
            p.WriteDouble(16, "LEG POS...%5.1f", g.extensionRatio);
            break;
        }
        case 4: {
            static const char* const kNames[3] = {"N", "L", "R"};
            // The leg rows of this page read the extension area in the block, whereas pages 1 to 3
            // show the model's own ratio. Comparing them shows whether the output follows the
            // model.
            const GearExtensionArea& e = *GenericBlock::AreaAt<GearExtensionArea>(block_);
            for (int i = 0; i < 3; ++i) {
                char format[40];
                // The format is built in two steps: the doubled percent sign survives this call as
                // a single one, giving for example N GEAR STATE...%s for the write that follows.
                FormatText(format, sizeof format, "%s GEAR STATE...%%s", kNames[i]);
                // Each gear takes a group of five rows, so its state is on row 1, 6 or 11 and the
                // last group ends before the command rows at 15.
                p.WriteString(1 + 5 * i, format, GearStateText(d.gear[i].sequenceState));
                FormatText(format, sizeof format, "%s LEG POS...%%5.1f", kNames[i]);
                p.WriteDouble(2 + 5 * i, format, e.leg[i].extension);
                FormatText(format, sizeof format, "%s SHM STATE...%%s", kNames[i]);
                p.WriteString(3 + 5 * i, format, ShmText(e.leg[i].positionCode));
            }
            static const char* const kCmd[2][4] = {{"LGCIU 1 CMD UP", "LGCIU 1 CMD DN", "LGCIU 1 CMD NONE", "LGCIU 1 CMD XXX"},
                                                   {"LGCIU 2 CMD UP", "LGCIU 2 CMD DN", "LGCIU 2 CMD NONE", "LGCIU 2 CMD XXX"}};
            // Commands 1, 2 and 3 read as up, down and none; other values pick the fourth text of
            // the unit's row.
            for (int u = 0; u < 2; ++u) p.WriteText(15 + u, Pick(kCmd[u], 3, 1, d.lgciuData[u].command, kCmd[u][3]));
            // SelectLgciu has just run and leaves at most one unit in control, so testing the
            // first one first hides nothing.
            p.WriteText(17, lgciu_[0]->IsInControl() ? "LGCIU 1 CNTL"
                                                     : (lgciu_[1]->IsInControl() ? "LGCIU 2 CNTL" : "NO LGCIU CNTL"));
            break;
        }
        case 5:
        case 6: {
            // Page 5 is side 0, the left brakes, and page 6 is side 1.
            const int side = page - 5;
            const Z26_BrakeMode& m = *brakeMode_[side];
            p.WriteText(2, side == 0 ? "LEFT BRAKE SIDE" : "RIGHT BRAKE SIDE");
            // Pressures and valve positions come from this side's brake circuit object, including
            // the LEFT SIDE and RIGHT SIDE rows, which are two branches of its alternate path.
            // Only the brake force on the last row comes from the shared record.
            p.WriteDouble(3, "NORM SEL VLV...%4.2f", m.GetValves().normSel);
            p.WriteDouble(4, "NORM SRVO VLV...%4.2f", m.GetValves().normServo);
            p.WriteDouble(5, "TO NORM SEL VLV...%4.2f", m.GetNormalPath().greenAtSelector);
            p.WriteDouble(6, "TO SERVO VLV...%4.2f", m.GetNormalPath().greenAtServo);
            p.WriteDouble(7, "TO BRAKE...%4.2f", m.GetNormalPath().normBrakePressure);
            p.WriteDouble(9, "ALTN TO PARK...%4.2f", m.GetAltnPath().accuToPark);
            p.WriteDouble(10, "ALTN TO DUAL...%4.2f", m.GetAltnPath().dualBranch);
            p.WriteDouble(11, "PARK VLV...%4.2f", m.GetValves().park);
            p.WriteDouble(12, "DUAL VLV...%4.2f", m.GetValves().dual);
            p.WriteDouble(13, "LEFT SIDE...%4.2f", m.GetAltnPath().dualBranchOut);
            p.WriteDouble(14, "RIGHT SIDE...%4.2f", m.GetAltnPath().parkBranch);
            p.WriteDouble(15, "ALTN BRAKE...%4.2f", m.GetAltnPath().altnBrakePressure);
            p.WriteDouble(17, "BRAKE FORCE...%4.2f", d.brakeForce[side]);
            break;
        }
        case 7: {
            static const char* const kModes[5] = {"BSCU MODE...NORMAL", "BSCU MODE...ALTN AS", "BSCU MODE...ALTN",
                                                  "BSCU MODE...PARK", "BSCU MODE...XXX"};
            static const char* const kChannels[4] = {"BSCU CHANNEL...NONE", "BSCU CHANNEL...A", "BSCU CHANNEL...B",
                                                     "BSCU CHANNEL...XXX"};
            p.WriteText(2, "BSCU ");
            // The count is one less than the table's length, as the last entry is the fallback.
            p.WriteText(3, Pick(kModes, 4, 0, d.brakeMode, kModes[4]));
            // Channel codes start at -1 for none, then 0 for A and 1 for B.
            p.WriteText(4, Pick(kChannels, 3, -1, d.bscuChannel, kChannels[3]));
            p.WriteChar(5, "MAIN LNDGR DN...%c", B(d.mainGearDown));
            p.WriteChar(6, "HYD GREEN OK...%c", B(d.greenOk));
            p.WriteChar(7, "HYD BLUE OK...%c", B(d.blueOk));
            p.WriteChar(8, "ANTI SKID ON...%c", B(d.antiSkidSwitch));
            p.WriteChar(9, "PARK BRAKE ON...%c", B(d.parkBrakeApplied));
            p.WriteDouble(11, "TOE BRAKE L...%4.2f", d.toeBrakeLeft);
            p.WriteDouble(12, "TOE BRAKE R...%4.2f", d.toeBrakeRight);
            break;
        }
        case 8: {
            p.WriteText(2, "WHEEL BRAKES");
            static const char* const kWheel[4] = {"WHEEL 1...%f", "WHEEL 2...%f", "WHEEL 3...%f", "WHEEL 4...%f"};
            for (int side = 0; side < 2; ++side) {
                const int line = side == 0 ? 4 : 10;
                // Strut 0 is the nose, so the main struts are 1 and 2.
                const LandingGearStrut& s = undercarriage_->GetStrut(1 + side);
                p.WriteInt(line, side == 0 ? "LEFT MAIN WHLS...%d" : "RIGHT MAIN WHLS...%d", s.GetWheelCount());
                // The label table has four entries, so a main strut may have at most four wheels
                // here. With four, the left side fills rows 5 to 8 and the right side 11 to 14;
                // the labels restart at wheel 1 on each side.
                for (int w = 0; w < s.GetWheelCount(); ++w)
                    p.WriteDouble(line + 1 + w, kWheel[w], s.GetWheel(w).GetBrakeForceOut());
            }
            break;
        }
        case 9: {
            static const char* const kOp[6] = {"OP MODE...STDBY", "OP MODE...ARMED", "OP MODE...XXX",
                                               "OP MODE...ACTIVE", "OP MODE...OFF", "OP MODE...RTO"};
            static const char* const kCmd[5] = {"CMD MODE...LOW", "CMD MODE...MED", "CMD MODE...MAX", "CMD MODE...NONE",
                                                "CMD MODE...XXX"};
            static const char* const kArm[7] = {"ARM...OK", "ARM...ADIRU", "ARM...PRIMS", "ARM...FAIL",
                                                "ARM...A/SKID", "ARM...HYD G", "ARM...XXX"};
            p.WriteText(2, "AUTO BRAKES");
            // Entry 2 of this table is itself the placeholder and doubles as the fallback, so
            // state 2 and an unknown state look alike on the page.
            p.WriteText(3, Pick(kOp, 6, 0, d.autoBrakeState, kOp[2]));
            p.WriteText(4, Pick(kCmd, 4, 0, d.autoBrakeMode, kCmd[4]));
            // Status 0 is the only one that reads OK; 1 to 5 name what stands in the way of
            // arming.
            p.WriteText(5, Pick(kArm, 6, 0, d.autoBrakeArmStatus, kArm[6]));
            p.WriteDouble(7, "CMD L ...%4.2f", d.autoBrakeCmd[0]);
            p.WriteDouble(8, "CMD R ...%4.2f", d.autoBrakeCmd[1]);
            p.WriteDouble(10, "DECEL CMD ...%4.2f", d.decelTarget);
            p.WriteDouble(11, "DECEL ACT ...%4.2f", d.decelActual);
            p.WriteChar(13, "RTO CONDITIONS...%c", B(d.rtoConditions));
            p.WriteChar(14, "RTO ACTIVE...%c", B(d.rtoActive));
            p.WriteChar(15, "AIRBOURNE+10...%c", B(d.airborneOver10s));
            break;
        }
        case 10:
            p.WriteText(1, "NWS DATA");
            p.WriteDouble(3, "RUDDER...%4.2f", d.rudderPedalInput);
            p.WriteChar(4, "RDR DISC...%c", B(d.rudderDisconnect));
            // The steering array holds order, gain and limit for the rudder in entries 0 to 2 and
            // for the tiller in 3 to 5. The page lists them backwards, so that the order comes
            // last in each group.
            p.WriteDouble(5, "RDR LIMIT...%4.2f", d.steering[2]);
            p.WriteDouble(6, "RDR GAIN...%4.2f", d.steering[1]);
            p.WriteDouble(7, "RDR ORDER...%4.2f", d.steering[0]);
            // This is the input after scaling and speed fade, not the raw handle position: a
            // handle sum of 1.0 at 30 m/s shows as 0.36.
            p.WriteDouble(9, "TILLER...%4.2f", d.tillerInput);
            p.WriteDouble(10, "TILLER LIMIT...%4.2f", d.steering[5]);
            p.WriteDouble(11, "TILLER GAIN...%4.2f", d.steering[4]);
            p.WriteDouble(12, "TILLER ORDER...%4.2f", d.steering[3]);
            p.WriteDouble(14, "NWS ORDER...%4.2f", d.nwsOrder);
            p.WriteChar(15, "NWS AVAIL...%c", B(nwsActive_));
            p.WriteDouble(16, "STEERING...%4.2f", d.noseWheelAngle);
            // Read straight from the block, as the model's shared record is not its source.
            p.WriteChar(18, "TUG ATTACHED...%c", B(GetField<std::uint8_t>(block_, undercarriage_fields::kTugAttached)));
            break;
        case 11:
            p.WriteText(1, "STEERING CNTL E.O.");
            p.WriteDouble(3, "RUDDER...%4.2f", d.rudderPedalInput);
            p.WriteDouble(4, "RDR ORDER...%4.2f", d.steering[0]);
            p.WriteDouble(6, "TILLER...%4.2f", d.tillerInput);
            p.WriteDouble(7, "TILLER ORDER...%4.2f", d.steering[3]);
            p.WriteDouble(9, "NWS ORDER...%4.2f", d.nwsOrder);
            p.WriteDouble(10, "STEERING...%4.2f", d.noseWheelAngle);
            // Divided by 1000 for the kNm label, so a stored moment of 12500 shows as 12.50.
            p.WriteDouble(11, "YAW MNT kNm...%4.2f", GenericBlock::AreaAt<GearForcesArea>(block_)->yawingMoment / 1000.0);
            break;
        default:
            // Serves sub-page 12 and would also catch any higher number.
            p.WriteText(1, "GRAVITY EXTENSION");
            p.WriteChar(3, "SW DOWN...%c", B(d.gravitySelector[0]));
            p.WriteChar(4, "SW RESET...%c", B(d.gravitySelector[2]));
            p.WriteChar(6, "DOWN MOTORS CNTL...%c", B(d.gravityExtension));
            // True when neither extend nor reset is selected and at least one hot battery is live;
            // with both batteries dead, all three control rows read false.
            p.WriteChar(7, "OFF CNTL...%c", B(d.gravityNeutral));
            p.WriteChar(8, "RESET MOTORS CNTL...%c", B(d.freeFallReset));
            // Can stay true after the down control goes false, because the cutoff is latched until
            // a powered reset.
            p.WriteChar(10, "HYD CUT OFF...%c", B(d.hydraulicCutoff));
            // This row follows hot battery 2 and the next one hot battery 1; either is enough for
            // the control rows above.
            p.WriteChar(12, "SOLENIOD PWR 8GF1...%c", B(GetField<std::uint8_t>(block_, kHotBat2)));
            p.WriteChar(13, "SOLENIOD PWR 8GF2...%c", B(GetField<std::uint8_t>(block_, kHotBat1)));
            p.WriteChar(15, "MAIN L DOOR OPEN...%c", B(d.gear[1].doorOpen));
            p.WriteChar(16, "MAIN R DOOR OPEN...%c", B(d.gear[2].doorOpen));
            p.WriteChar(17, "MAIN L DOWN...%c", B(d.gear[1].gearDownLocked));
            p.WriteChar(18, "MAIN R DOWN...%c", B(d.gear[2].gearDownLocked));
            break;
    }
}
