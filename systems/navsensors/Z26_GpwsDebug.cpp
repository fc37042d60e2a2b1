// The engineering pages of the GPWS ("  Z26 GPWS ", sub-pages 0 to 4): the
// status with the look-ahead, the modes and lights, and the flap checks.
#include <cmath>
#include <cstdio>

#include "BlockField.h"
#include "GenericBlockMap.h"
#include "Saturate.h"
#include "SurveillanceInputs.h"
#include "TerrainOut.h"
#include "Z26_Gpws.h"

namespace {
char YesNo(bool b) { return b ? 'Y' : 'N'; }

// Any number outside 0 to 7, a negative one included, gives the text after the colon, so reason 8
// reads ABOVE MODE ACTIVE ALT and nothing is read past the table.
const char* FlapReasonText(int reason) {
    static constexpr const char* kTexts[8] = {"FLAP MODE INHIBITED", "FLAP MODE SW OFF",   "NOT AIRBOURNE",
                                              "TOO LOW GEAR ACTIVE", "RAD ALT INVALID",    "VCAS > 150 KTS",
                                              "RAD ALT > 245 FT",    "FLAP CHECK ACTIVE"};
    return reason >= 0 && reason < 8 ? kTexts[reason] : "ABOVE MODE ACTIVE ALT";
}
}  // namespace

// Draws at most one page per call; a negative page number ends the call before any line is
// touched.
void Z26_Gpws::WriteDebugPages() {
    const int page = debug_.BeginPage();
    if (page < 0) return;
    for (int line = 1; line < DebugPage::kLineCount; ++line) debug_.ClearLine(line);
    switch (page) {
        case 0: DebugPageStatus(); break;
        case 1: DebugPageModes(); break;
        case 2: DebugPageFlaps(); break;
        default: break;
    }
}

void Z26_Gpws::DebugPageStatus() {
    debug_.WriteString(1, "SND...  %s", SoundName(GetSound()));
    debug_.WriteChar(2, "FAULT...  %c", YesNo(fault_));
    debug_.WriteChar(3, "RAD ALT...  %c", YesNo(radioHeightHealthy_));
    debug_.WriteChar(4, "ADC... %c", YesNo(adr1Healthy_));
    debug_.WriteChar(5, "ON... %c", YesNo(panel_.sysOn));
    // The panel keeps this switch and the next one as off flags, so both are inverted to answer an
    // ON question.
    debug_.WriteChar(6, "FLAP ON... %c", YesNo(!panel_.flapModeOff));
    debug_.WriteChar(7, "GS ON... %c", YesNo(!panel_.glideSlopeModeOff));
    debug_.WriteDouble(8, "SINK ft/m... %5.0f", GetHeightRateFeetPerMinute());
    debug_.WriteDouble(9, "RAD ALT ft... %5.0f", GetRadioHeightFeet());
    // The block value is multiplied by kFeetPerMetre, so the field is taken as metres while the
    // page shows feet.
    debug_.WriteDouble(10, "Terrain ft... %5.0f",
                       GetFiniteField<double>(block_, terrain_out::kTerrainAltitude) * kFeetPerMetre);
    char trn[24];
    // Each letter has its own place and a blank fills it when absent, so a caution alone shows C
    // in the last column. The text is 9 characters long and fits the buffer.
    std::snprintf(trn, sizeof trn, "TRN > %c %c", warningResult_ ? 'W' : ' ', cautionResult_ ? 'C' : ' ');
    debug_.WriteText(11, trn);
    debug_.WriteInt(12, "A/c Alt ... % 4d", SaturateTo<int>(AircraftAltitude()));
    for (int k = 0; k < 4; ++k) {
        char format[32];
        std::snprintf(format, sizeof format, "Tile Ahead %d... %% 4d", k);
        debug_.WriteInt(13 + k, format, GetTileAhead(k));
    }
}

void Z26_Gpws::DebugPageModes() {
    static constexpr const char* kValid[kModeCount] = {"MODE 1 VALID...%c", "MODE 2 VALID...%c", "MODE 3 VALID...%c",
                                                       "MODE 4 VALID...%c", "MODE 5 VALID...%c"};
    for (int m = 0; m < kModeCount; ++m) debug_.WriteChar(1 + m, kValid[m], DebugPage::BoolChar(modeValid_[m]));
    debug_.WriteChar(6, "MODE TAD VALID...%c", DebugPage::BoolChar(terrainAwarenessValid_));
    // These are the lamp states after the annunciator gate in WriteOutputs, not the bare cautions
    // and warnings of the modes.
    debug_.WriteChar(7, "GPWS L DO...%c", DebugPage::BoolChar(lights_[0]));
    debug_.WriteChar(8, "GPWS R DO...%c", DebugPage::BoolChar(lights_[1]));
    debug_.WriteChar(9, "PULL UP L DO...%c", DebugPage::BoolChar(lights_[2]));
    debug_.WriteChar(10, "PULL UP R DO...%c", DebugPage::BoolChar(lights_[3]));
}

// The flap positions, thresholds and validities are not computed by the Z26 computer.
void Z26_Gpws::DebugPageFlaps() {
    debug_.WriteString(1, "SND...%s", SoundName(GetSound()));
    debug_.WriteChar(2, "FLAP SW OFF...%c", DebugPage::BoolChar(panel_.flapModeOff));
    debug_.WriteText(3, FlapReasonText(GetTooLowFlapsReason()));
    debug_.WriteChar(4, "IN LND FLAP...%c", DebugPage::BoolChar(landingFlaps_));
    debug_.WriteChar(5, "FMGC IN CONFIG 3...%c", DebugPage::BoolChar(panel_.landingConfig3));
    debug_.WriteDouble(6, "L FLAP POS...%6.2f", 0.0);
    debug_.WriteDouble(7, "R FLAP POS...%6.2f", 0.0);
    debug_.WriteDouble(8, "FLAP POS THRHLD 3...%6.2f", 0.0);
    debug_.WriteDouble(9, "FLAP POS THRHLD 4...%6.2f", 0.0);
    debug_.WriteChar(10, "L FLAP DATA VALID...%c", DebugPage::BoolChar(false));
    debug_.WriteChar(11, "R FLAP DATA VALID...%c", DebugPage::BoolChar(false));
}
