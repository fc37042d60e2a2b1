// The engineering pages of an autopilot channel (page 42 for side 0, 43 for
// side 1; sixteen sub-pages), the six trace values and the plot area. Every
// line is cut to its 24 characters.
#include <cmath>

#include "AfcsFields.h"
#include "ApMain.h"
#include "AutoThrustFields.h"
#include "BlockField.h"
#include "DebugWatchArea.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "FmsOutputArea.h"
#include "GenericBlockMap.h"
#include "JoystickFields.h"
#include "TextFunctions.h"
#include "UndercarriageOut.h"

namespace {
// Side 0 answers to page 42 and side 1 to page 43, because side_ is added to this number.
constexpr std::int16_t kFirstPage = 42;
constexpr std::int16_t kSubPages = 16;
constexpr std::size_t kTrace = afcs_fields::kTraceValues;
constexpr std::size_t kPlotId = DebugWatchArea::kOffset + offsetof(DebugWatchArea, watchId);
constexpr std::size_t kPlotTitle = DebugWatchArea::kOffset + offsetof(DebugWatchArea, watchText);
constexpr std::size_t kPlotSelection = GenericBlock::kWatchSelection;
constexpr std::size_t kPlotValues = GenericBlock::kWatchPairs;
constexpr std::size_t kPlotInt = GenericBlock::kWatchWords;
constexpr std::size_t kPlotBytes = GenericBlock::kWatchBytes;
constexpr int kWidth = static_cast<int>(GenericBlock::kDebugLineSize);
// Radians to degrees, 180 / pi; applied to the sideslip angle read from the block.
constexpr double kDegrees = 57.29577951308232;
constexpr std::size_t kSideslip = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, beta);
constexpr std::size_t kFmgcMode = fms_output_layout::At(offsetof(FmsOutputArea, fmgcMode));

const char* YawModeText(int mode) {
    switch (mode) {
        case 0: return "NO YAW MODE";
        case 1: return "RNWY_ALIGN";
        case 2: return "NWS_ROLL_OUT";
        default: return "NOT ASSIGNED";
    }
}
char Flag(std::uint8_t b) { return b ? 'T' : 'F'; }
}  // namespace

// Points straight into the block, so formatting a line publishes it. block_ must be set, which
// UpdateDebugPages checks before it calls the line writers.
char* ApMain::Line(int n) const { return static_cast<char*>(block_) + GenericBlock::DebugLineOffset(n); }

// Copies the name into pitchModeText_ and returns that buffer, so a later call replaces the text a
// caller still holds. Modes outside 0 to 13 read UNKNOWN MODE.
const char* ApMain::GetPitchModeText() {
    static constexpr const char* kTexts[14] = {"NO_PITCH_MODE", "VERTICAL SPD", "FLT PATH ANGLE", "ALT HOLD",
                                               "ALT ACQUIRE ",  "FLT LVL CHNG", "G/S CAPTURE ",   "GLIDE SLOPE ",
                                               "FLARE",         "TAKE_OFF",     "GO_ARROUND",     "ALT HOLD PB",
                                               "VANV",          "FINAL"};
    const int m = record_.pitchMode;
    CopyText(pitchModeText_, m >= 0 && m <= 13 ? kTexts[m] : "UNKNOWN MODE", sizeof pitchModeText_);
    return pitchModeText_;
}

// The table index is the reason code, so a new code needs its text at the same place. Code 4 gives
// the OVRSPD text; -1 or 15 gives the same LAST A/P DISC text as code 3.
const char* ApMain::GetDisconnectText(int reason) {
    static constexpr const char* kTexts[15] = {
        "A/P DISC...STICK", "A/P DISC...ON GND", "A/P DISC...FAIL",  "LAST A/P DISC",    "A/P DISC...OVRSPD",
        "A/P DISC...TRIM",  "A/P DISC...BANK",   "A/P DISC...ILS",   "A/P DISC...FCU",   "A/P DISC...PRIM",
        "A/P DISC...DUAL",  "A/P DISC...SSF",    "A/P DISC...SWAP",  "A/P DISC...NON_ILS", "A/P DISC...NORMAL"};
    return reason >= 0 && reason <= 14 ? kTexts[reason] : "LAST A/P DISC";
}

void ApMain::GetThrustLeverText(char* line, char lever) const {
    static constexpr const char* kFormats[6] = {"TLA %c...REV", "TLA %c...REV IDLE", "TLA %c...IDLE",
                                                "TLA %c...CL",  "TLA %c...MCT",      "TLA %c...TOGA"};
    const std::int32_t detent = GetField<std::int32_t>(block_, autothrust_fields::LimitDetent(lever == 'L' ? 0 : 1));
    // The detent picks the format and the lever letter fills it: detent 3 for L gives TLA L...CL.
    // A detent outside 0 to 5 leaves the line untouched, which means blank on a freshly cleared
    // page.
    if (detent >= 0 && detent <= 5) FormatText(line, kWidth, kFormats[detent], lever);
}

// Trace values and plot area are refreshed on each call that has a block, the text lines only
// while this side's page is selected. The two channels have different page numbers, so they do not
// write over each other's text.
void ApMain::UpdateDebugPages() {
    if (!block_) return;
    const ApChannelData& d = record_;
    // Position alone identifies a trace value: error term, damping term, Ci, target, measured
    // value and the command before limiting, stored 8 bytes apart.
    const double trace[6] = {d.pitchInnerDebug[2], d.pitchInnerDebug[3], d.pitchChannelDebug[1],
                             d.pitchInnerDebug[0], d.pitchInnerDebug[1], d.pitchChannelDebug[3]};
    for (int i = 0; i < 6; ++i) SetField<double>(block_, kTrace + 8u * static_cast<std::size_t>(i), trace[i]);
    UpdatePlotArea();
    if (GetField<std::int16_t>(block_, GenericBlock::kDebugSelectedPage) != kFirstPage + side_) return;
    // Sub-pages fill different lines, so text of the one shown before would remain without this
    // clearing.
    for (int n = 0; n < GenericBlock::kDebugLineCount; ++n) FormatText(Line(n), kWidth, "%s", "");
    FormatText(Line(0), kWidth, "   AUTO  PILOT %d", side_ + 1);
    std::int16_t sub = GetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage);
    // An out-of-range selector falls back to the first sub-page instead of wrapping, so 16 and -1
    // both become 0. The corrected value is written back to keep the block in step with what is
    // shown.
    if (sub < 0 || sub >= kSubPages) sub = 0;
    SetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage, sub);
    switch (sub) {
        case 0: case 3: case 4: case 6: WritePitchLawLines(); break;
        case 1:
            FormatText(Line(1), kWidth, "%s", "LOC C LAW:");
            localizer_.WriteDebugLines(side_);
            break;
        case 2:
            WritePitchLawLines();
            FormatText(Line(13), kWidth, "VS KNOB...%d", d.fcuKnobFlags[2]);
            FormatText(Line(14), kWidth, "VS KNOB...%d", static_cast<int>(d.vsPreviewSteps));
            FormatText(Line(15), kWidth, "FREQ...%d", static_cast<int>(d.stepsPerSecond));
            FormatText(Line(16), kWidth, "FCU FPA...%f", d.fcuFpa);
            FormatText(Line(17), kWidth, "FCU VS...%f", d.fcuVerticalSpeed);
            break;
        case 5:
            WritePitchLawLines();
            // Written after the pitch-law lines, so the capture values win wherever both use the
            // same line.
            altAcquire_.WriteDebugLines();
            break;
        case 7: WriteYawGuidanceLines(); break;
        case 8: case 9: case 10: case 11: WriteLateralLawLines(); break;
        case 12: WriteYawLines(); break;
        case 13: WritePitchChannelLines(); break;
        case 14: WriteStatusLines(); break;
        default: WriteGoAroundLines(); break;
    }
    SetField<std::int16_t>(block_, GenericBlock::kDebugSubPageCount, kSubPages);
}

// Shared by sub-pages 0 and 2 to 6, so moving a line here also changes what the additions of
// sub-pages 2 and 5 write over.
void ApMain::WritePitchLawLines() {
    const ApChannelData& d = record_;
    FormatText(Line(1), kWidth, "%s", GetPitchModeText());
    const double* inner = d.pitchInnerDebug;
    FormatText(Line(2), kWidth, "TGT...%5.2f", inner[0]);
    FormatText(Line(3), kWidth, "ACT...%5.2f", inner[1]);
    FormatText(Line(4), kWidth, "PROP...%5.2f", inner[2]);
    // Slot 4 is the extra term and slot 3 the damping term, so the slot order differs from the
    // line order here.
    FormatText(Line(5), kWidth, "INT...%5.2f", inner[4]);
    FormatText(Line(6), kWidth, "DMP...%5.2f", inner[3]);
    FormatText(Line(8), kWidth, "CMD...%5.2f", inner[5]);
    static constexpr const char* kChannel[5] = {"Cp...%5.2f", "Ci...%5.2f", "Qdmp...%5.2f", "Cmd...%5.2f",
                                                "Limiter...%5.2f"};
    for (int i = 0; i < 5; ++i) FormatText(Line(10 + i), kWidth, kChannel[i], d.pitchChannelDebug[i]);
    FormatText(Line(15), kWidth, "Ltd Cmd...%5.2f", d.pitchCommand);
    FormatText(Line(16), kWidth, "ELV...%5.2f",
               GetFiniteField<double>(block_, flight_control_surfaces::kElevatorPosition));
    FormatText(Line(17), kWidth, "Up Lim...%5.2f", d.pitchLimitUp);
    FormatText(Line(18), kWidth, "Dn Lim...%5.2f", d.pitchLimitDown);
}

// Puts the yaw law's terms and the channel's outputs above the sideslip, rudder, trim and
// nose-wheel values, which are read from the block.
void ApMain::WriteYawGuidanceLines() {
    const ApChannelData& d = record_;
    FormatText(Line(1), kWidth, "%s", "YAW");
    FormatText(Line(3), kWidth, "%s", YawModeText(d.yawMode));
    FormatText(Line(4), kWidth, "EasyOn...%5.2f", blend_);
    FormatText(Line(5), kWidth, "C Law Cmd...%6.3f", yawDebug_[1]);
    FormatText(Line(6), kWidth, "E O Cmd...%6.3f", yawDebug_[2]);
    FormatText(Line(7), kWidth, "YAW CMD...%6.3f", yawDebug_[3]);
    FormatText(Line(9), kWidth, "TRM CMD...%6.3f", d.rudderTrimCommand);
    FormatText(Line(10), kWidth, "CMD...%6.3f", d.yawCommand);
    FormatText(Line(11), kWidth, "FD...%6.3f", d.fdYaw);
    FormatText(Line(12), kWidth, "Beta...%6.3f", GetFiniteField<double>(block_, kSideslip) * kDegrees);
    FormatText(Line(13), kWidth, "Rudder...%6.3f",
               GetFiniteField<double>(block_, flight_control_surfaces::kRudderPosition));
    FormatText(Line(14), kWidth, "Rdr Trim...%6.3f",
               static_cast<double>(GetFiniteField<float>(block_, flight_control_fields::kRudderTrimFloat)));
    FormatText(Line(15), kWidth, "NWS Cmd...%6.3f",
               GetFiniteField<double>(block_, flight_control_surfaces::kNoseWheelSteeringCommand));
    FormatText(Line(16), kWidth, "NWS ...%6.3f", GetFiniteField<double>(block_, undercarriage_fields::kNoseWheelAngle));
}

// The whole sub-page comes from one Track snapshot, so the name and the numbers belong to the same
// copy.
void ApMain::WriteLateralLawLines() {
    Track::Snapshot s{};
    Track::GetSnapshot(s);
    // The name is printed with %s, which would run past the array if the copy had filled it
    // without a terminator.
    s.name[sizeof s.name - 1] = '\0';
    FormatText(Line(1), kWidth, "C LAW...%s", s.name);
    const double values[15] = {s.deviation,    s.deviationLimit, s.deviationGain, s.filteredDeviation, s.deviationTerm,
                               s.target,       s.current,        s.angleError,    s.angleTerm,         s.difference,
                               s.commandLimit, s.overallGain,    s.limitedCommand, s.integral,         s.output};
    static constexpr const char* kFormats[15] = {
        "DEV...%5.2f",  "DEV LM...%5.2f",  "DEV G...%5.2f",       "BM...%5.2f",          "DEV CMD... %5.2f",
        "CRS TGT...%5.2f", "CRS...%5.2f",  "CRS ERR...%5.2f",     "CRS G...%5.2f",       "CMD...%5.2f",
        "CMD LM...%5.2f", "CMD G... %5.2f", "CMD OUT... %5.2f",   "CMD INTEG... %5.2f",  "CMD FINAL... %5.2f"};
    for (int i = 0; i < 15; ++i) FormatText(Line(2 + i), kWidth, kFormats[i], values[i]);
    FormatText(Line(17), kWidth, "IS LOC... %c", Flag(s.deviationTermOn));
}

// Shows the yawDebug_ slots of sub-page 7 under other labels: slot 2 is E O Cmd there and DMP
// here. Giving a slot a new meaning therefore affects both sub-pages.
void ApMain::WriteYawLines() {
    const ApChannelData& d = record_;
    FormatText(Line(1), kWidth, "%s", YawModeText(d.yawMode));
    FormatText(Line(3), kWidth, "CLAW...%5.2f", yawDebug_[1]);
    FormatText(Line(4), kWidth, "CMD...%5.2f", d.yawCommand);
    FormatText(Line(5), kWidth, "HDG RATE...%5.2f", d.yawRate);
    FormatText(Line(6), kWidth, "DMP...%5.2f", yawDebug_[2]);
    FormatText(Line(7), kWidth, "RDR CMD...%5.2f", yawDebug_[3]);
    FormatText(Line(8), kWidth, "RDR POS...%5.2f",
               GetFiniteField<double>(block_, flight_control_surfaces::kRudderPosition));
    FormatText(Line(9), kWidth, "RDR TRM...%5.2f",
               static_cast<double>(GetFiniteField<float>(block_, flight_control_fields::kRudderTrimFloat)));
    FormatText(Line(10), kWidth, "A/P RDR TRM...%5.2f",
               GetFiniteField<double>(block_, afcs_fields::kRudderTrimCommand));
    RollOut::DebugRecord r{};
    rollOut_.GetDebugRecord(r);
    FormatText(Line(11), kWidth, "RAW LOC CMD...%8.3f", r.lawOutput);
    FormatText(Line(12), kWidth, "LTD LOC CMD...%8.3f", r.limited);
    FormatText(Line(13), kWidth, "LOC XMTR DIST...%8.0f", r.spare0);
    FormatText(Line(14), kWidth, "CMD GAIN...%8.3f", r.spare1);
    FormatText(Line(15), kWidth, "C LAW OUT...%8.3f", r.command);
}

// Slot 0 of pitchChannelDebug is labelled Prop here and Cp in the pitch-law lines. Slot 3 is the
// command before limiting, shown just above the final pitchCommand.
void ApMain::WritePitchChannelLines() {
    const ApChannelData& d = record_;
    FormatText(Line(1), kWidth, "%s", GetPitchModeText());
    FormatText(Line(4), kWidth, "Pitch...%5.2f", d.pitch);
    FormatText(Line(5), kWidth, "Pitch Rate...%5.2f", d.pitchRate);
    FormatText(Line(7), kWidth, "Inetg...%5.2f", d.pitchIntegrator);
    FormatText(Line(8), kWidth, "Prop...%5.2f", d.pitchChannelDebug[0]);
    FormatText(Line(9), kWidth, "UnLtdCmd...%5.2f", d.pitchChannelDebug[3]);
    FormatText(Line(10), kWidth, "Cmd...%5.2f", d.pitchCommand);
    FormatText(Line(13), kWidth, "Up Lim...%5.2f", d.pitchLimitUp);
    FormatText(Line(14), kWidth, "Dn Lim...%5.2f", d.pitchLimitDown);
}

void ApMain::WriteStatusLines() {
    const ApChannelData& d = record_;
    const char* fmgc = "FMGS...INVALID";
    // Modes 0 and 4, like other unlisted numbers, keep the INVALID text set above.
    switch (GetField<std::int32_t>(block_, kFmgcMode)) {
        case 1: fmgc = "FMGC...DUAL MODE"; break;
        case 2: fmgc = "FMGC...SINGAL L"; break;
        case 3: fmgc = "FMGC...SINGAL R"; break;
        case 5: fmgc = "FMGS...INOP"; break;
        default: break;
    }
    FormatText(Line(2), kWidth, "%s", fmgc);
    FormatText(Line(3), kWidth, "%s", GetDisconnectText(d.disconnectReason));
    FormatText(Line(4), kWidth, "%s", d.apEngaged ? "A/P...ENGAGED" : "A/P...NOT");
    FormatText(Line(5), kWidth, "%s", Byte(joystick_fields::kAnyApDisconnect) ? "SIDE STICK...AP DISC" : "SIDE STICK...NOT");
    FormatText(Line(6), kWidth, "VALID IRS...%c", Flag(d.attitudeDataValid));
    FormatText(Line(7), kWidth, "VALID ADS...%c", Flag(d.altitudeValidCopy));
    FormatText(Line(8), kWidth, "FLT CNTLS OK...%c", Flag(d.engagePrerequisite));
    FormatText(Line(9), kWidth, "VALID TGT SPD...%c", Flag(d.engageSpeedOk));
    FormatText(Line(10), kWidth, "NORMAL DISC...%c", Flag(d.apDisengagedLatch));
}

void ApMain::WriteGoAroundLines() {
    const ApChannelData& d = record_;
    static constexpr const char* kStates[7] = {"G/A MODE NOT ARMED", "PITCH MODE IS TAKE_OFF", "ON GROUND > 30 SEC",
                                               "FLAP LVR UP",        "SRS MODE INVALID",       "THRUST LVR NOT IN TOGA",
                                               "G/A MODE ACTIVE"};
    // Trace value 10 of the mode manager serves as the index into kStates: 2 prints ON GROUND > 30
    // SEC, 6 the active state, and a value outside 0 to 6 prints N/A.
    const int state = modeManager_.GetTraceValue(10);
    FormatText(Line(1), kWidth, "%s", "   G/A Mode Logic...");
    FormatText(Line(2), kWidth, "%s", state >= 0 && state <= 6 ? kStates[state] : "--- N/A ---");
    FormatText(Line(3), kWidth, "GND TMR...%5.1f", d.timeOnGround);
    FormatText(Line(4), kWidth, "AIR TMR...%5.1f", d.timeInAir);
    FormatText(Line(5), kWidth, "%s", d.takeoffThrust ? "TLA IN T/O RANGE...T" : "TLA IN T/O RANGE...F");
    GetThrustLeverText(Line(7), 'L');
    GetThrustLeverText(Line(8), 'R');
    FormatText(Line(11), kWidth, "VCAS VALID...%c", Flag(d.casValid));
    FormatText(Line(12), kWidth, "VTAS VALID...%c", Flag(d.tasValid));
    FormatText(Line(13), kWidth, "VCAS RATE VALID...%c", Flag(d.speedTrendValid));
    FormatText(Line(14), kWidth, "V/S VALID...%c", Flag(d.verticalSpeedValid));
}

// Publishes the plot selected in the block. The yaw and roll-out values go out with each listed
// selection, not just with the plots named after them.
void ApMain::UpdatePlotArea() {
    // The plot offsets do not depend on the side, so only one channel may write them.
    if (side_ != 0) return;
    const std::int32_t selection = GetField<std::int32_t>(block_, kPlotSelection);
    char title[128];
    // Stays zero except for selection 6, so the snapshot values at indices 11 to 14 are 0 on the
    // other plots.
    Track::Snapshot s{};
    switch (selection) {
        case 1: FormatText(title, sizeof title, "%s", "A/P ALIGN"); break;
        case 2: FormatText(title, sizeof title, "%s", "ROLL OUT PLOT"); break;
        case 6:
            Track::GetSnapshot(s);
            s.name[sizeof s.name - 1] = '\0';
            FormatText(title, sizeof title, "CTRACK -> %s", s.name);
            break;
        case 7: FormatText(title, sizeof title, "%s", "ROLL OUT PLOT 2"); break;
        case 8: FormatText(title, sizeof title, "%s", "EO/THR BIAS"); break;
        // Leaves before the first write, so an unlisted selection keeps the previous identifier,
        // title and values in the block.
        default: return;
    }
    SetField<std::int32_t>(block_, kPlotId, selection);
    SetTextField(block_, kPlotTitle, sizeof title, title);
    RollOut::DebugRecord r{};
    rollOut_.GetDebugRecord(r);
    // The index fixes each value's place in the plot area: heading, at index 15, lies 120 bytes
    // after kPlotValues. Inserting a value in the middle would shift those behind it.
    const double values[20] = {yawDebug_[0], yawDebug_[1], yawDebug_[2], yawDebug_[3], blend_, heightFade_,
                               asymmetryTerm_, yawOutput_, r.lawOutput, r.limited, r.command, s.deviation,
                               s.angleError, s.output, s.integral, record_.heading,
                               GetFiniteField<double>(block_, flight_control_surfaces::kRudderPosition),
                               static_cast<double>(GetFiniteField<float>(block_, flight_control_fields::kRudderTrimFloat)),
                               rudderTrim_, blended_};
    for (std::size_t i = 0; i < 20; ++i) SetField<double>(block_, kPlotValues + 8 * i, values[i]);
    SetField<std::int32_t>(block_, kPlotInt, record_.yawMode);
    const bool snapshot = selection == 6;
    // The meaning of this byte depends on the selection: 6 sends the snapshot's deviation flag, 2
    // sends on-ground byte 2, and 1, 7 and 8 send on-ground byte 1.
    SetField<std::uint8_t>(block_, kPlotBytes, snapshot ? s.deviationTermOn : GetField<std::uint8_t>(block_, undercarriage_fields::kOnGroundBytes[selection == 2 ? 2 : 1]));
    SetField<std::uint8_t>(block_, kPlotBytes + 1, snapshot ? s.angleTermOn : 0);
}
