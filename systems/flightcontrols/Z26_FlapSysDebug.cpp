// The engineering page of the slat/flap system: page 8, sub-pages 0 to 13.
#include "AfcsFields.h"
#include "BlockField.h"
#include "FiniteField.h"
#include "FlightControlSurfaceArea.h"
#include "Z26_FlapSys.h"

using namespace slat_flap_fields;

namespace {
constexpr double kMsToKnots = 1.94384;
// The offset is built from the area's start, the computer array, i whole records and the byte's
// place in its record, so computer 1 lies exactly one sizeof(SfccOutputRecord) beyond computer 0.
// There is no range check; i has to be 0 or 1.
constexpr std::size_t BusPowered(int i) {
    return SfccOutputArea::kOffset + offsetof(SfccOutputArea, computer) + sizeof(SfccOutputRecord) * static_cast<std::size_t>(i) +
           offsetof(SfccOutputRecord, busPowered);
}
// The reference speed records of the flight envelope: F and S at take-off,
// then F and S for landing, each {speed, -1, -1, valid byte}.
enum RefSpeedRecord : int { kFTakeOff = 0, kSTakeOff, kFLanding, kSLanding };
// Four 8-byte slots make up a record: the speed at 0, the two fillers at 8 and 16, and the valid
// byte at 24.
constexpr std::size_t kRefSpeedRecordSize = 32, kRefSpeedValid = 24;
// Points at the record's first slot, so the result can be read as the speed without adding
// anything. For kFLanding (2) that is 64 bytes past the start of the records, and adding
// kRefSpeedValid gives its valid byte at 88.
constexpr std::size_t RefSpeed(int k) { return afcs_fields::kReferenceSpeeds + kRefSpeedRecordSize * static_cast<std::size_t>(k); }
char C(bool b) { return DebugPage::BoolChar(b); }
}  // namespace

// Line 2 names the computer; 3 and 4 its power and handle.
void Z26_FlapSys::WriteComputerLines(int i, bool powerAndHandle) {
    // i indexes the array unchecked. The callers get it by subtracting the first page number of a
    // pair, which leaves 0 or 1.
    const SfccData& c = data_.sfcc[i];
    debug_.WriteText(2, i == 0 ? "FSCC...ONE" : "FSCC...TWO");
    if (!powerAndHandle) return;
    debug_.WriteChar(3, "POWERED...%c", C(c.powered));
    debug_.WriteString(4, "HANDLE...%s", HandleText(c.handle));
}

void Z26_FlapSys::WriteComputerLogicPage(int i) {
    const SfccData& c = data_.sfcc[i];
    WriteComputerLines(i, true);
    debug_.WriteString(5, "CMD CONFIG...%s", ConfigText(c.commanded));
    debug_.WriteChar(6, "FLAP EXTXEND...%c", C(c.flapExtend));
    debug_.WriteChar(7, "SLAT EXTXEND...%c", C(c.slatExtend));
    debug_.WriteChar(8, "FLAP RETRACT...%c", C(c.flapRetract));
    debug_.WriteChar(9, "SLAT RETRACT...%c", C(c.slatRetract));
    debug_.WriteDouble(11, "FLAP REQ POS...%7.2f", c.flapTarget);
    // Taken from data_ and not from c: the drive is common to both computers, so pages 0 and 1
    // show the same position while their requested positions may differ. WriteOutputs stores it
    // before limiting, so it can lie outside the 0 to 32 that is published.
    debug_.WriteDouble(12, "FLAP POS...%7.2f", data_.flapPosition);
    debug_.WriteChar(13, "FLAP SET...%c", C(c.flapInPosition));
    debug_.WriteDouble(15, "SLAT REQ POS...%7.2f", c.slatTarget);
    debug_.WriteDouble(16, "SLAT POS...%7.2f", data_.slatPosition);
    debug_.WriteChar(17, "SLAT SET...%c", C(c.slatInPosition));
}

void Z26_FlapSys::WriteProtectionPage(int i) {
    const SfccData& c = data_.sfcc[i];
    WriteComputerLines(i, false);
    debug_.WriteChar(3, "FLR 1*...%c", C(c.loadRelief[0]));
    debug_.WriteChar(4, "FLR 2*...%c", C(c.loadRelief[1]));
    debug_.WriteChar(5, "FLR 3*...%c", C(c.loadRelief[2]));
    debug_.WriteChar(7, "ALPHA LCK ARM...%c", C(c.alphaLockArmed));
    debug_.WriteChar(8, "ALPHA LCK ON...%c", C(c.alphaLockOn));
    debug_.WriteChar(9, "ALPHA LCK ACTIVE...%c", C(c.alphaLockActive));
    debug_.WriteDouble(12, "ALPHA CORR...%7.2f", c.angleOfAttack);
    // The computer keeps its speeds in m/s and they are converted only for display; 100 m/s shows
    // as 194.38.
    debug_.WriteDouble(13, "VCAS (KTS)...%7.2f", c.calibratedAirspeed * kMsToKnots);
}

void Z26_FlapSys::WriteCommandPage(int i) {
    const SfccData& c = data_.sfcc[i];
    WriteComputerLines(i, true);
    debug_.WriteString(5, "HANDLE LAST...%s", HandleText(c.lastHandle));
    debug_.WriteChar(6, "EXTENDING...%c", C(c.extending));
    debug_.WriteChar(7, "RETRACTING...%c", C(c.retracting));
    debug_.WriteString(9, "CMD REQUESTED...%s", ConfigText(c.requested));
    // For the selected computer this is the configuration WriteOutputs publishes; the requested
    // one above and the next one below stay internal to the computer.
    debug_.WriteString(10, "CMD ACTUAL...%s", ConfigText(c.commanded));
    debug_.WriteString(11, "CMD NEXT...%s", ConfigText(c.next));
    debug_.WriteDouble(13, "VFE (KTS)...%7.2f", c.vfe * kMsToKnots);
    debug_.WriteDouble(14, "VFE NEXT (KTS)...%7.2f", c.vfeNext * kMsToKnots);
    debug_.WriteChar(15, "FLR 1*...%c", C(c.loadRelief[0]));
    debug_.WriteChar(16, "FLR 2*...%c", C(c.loadRelief[1]));
    debug_.WriteChar(17, "FLR 3*...%c", C(c.loadRelief[2]));
}

// Draws one sub-page per call. Pages that exist once per computer come in pairs (0 and 1, 7 and 8,
// 10 and 11), and the page number less the first of its pair is the computer's index, so a pair
// has to stay adjacent and in computer order.
void Z26_FlapSys::WriteDebugPage() {
    const int page = debug_.BeginPage();
    // A negative number means there is no page to draw, and the call ends before any field is
    // read.
    if (page < 0) return;
    // D and B read the data block by byte offset, so lines built on them show what has been
    // published there, while lines built on data_ show the model's internal state. The two can
    // differ.
    auto D = [this](std::size_t offset) { return GetFiniteField(block_, offset); };
    auto B = [this](std::size_t offset) { return GetField<std::uint8_t>(block_, offset) != 0; };
    // Indexed by side, then panel. Panel p of a side is data_.slatPanels[7 * side + p], so the
    // order of the labels has to match that array.
    static const char* const kSlatLabels[2][7] = {
        {"ONE L...%7.2f", "TWO L...%7.2f", "THREE L...%7.2f", "FOUR L...%7.2f", "FIVE L...%7.2f", "SIX L...%7.2f",
         "SEVEN L...%7.2f"},
        {"ONE R...%7.2f", "TWO R...%7.2f", "THREE R...%7.2f", "FOUR R...%7.2f", "FIVE R...%7.2f", "SIX R...%7.2f",
         "SEVEN R...%7.2f"}};
    switch (page) {
        case 0:
        case 1: WriteComputerLogicPage(page); break;
        case 2:
            debug_.WriteText(1, "IPPU...SLATS");
            debug_.WriteDouble(2, "IPPU SLAT POS...%7.2f", D(kSlatPickOffPosition));
            debug_.WriteChar(3, "IPPU SLAT VALID...%c", C(B(kSlatPickOffValid)));
            break;
        case 3:
            debug_.WriteText(1, "IPPU...FLAPS");
            debug_.WriteDouble(2, "IPPU FLAPS POS...%7.2f", D(kFlapPickOffPosition));
            debug_.WriteChar(3, "IPPU FLAP VALID...%c", C(B(kFlapPickOffValid)));
            break;
        case 4:
            // Panels are stored inboard then outboard, left side first. WritePickOffs sets all
            // four to zero while the flap pick-off is invalid, so zeros here need not mean
            // retracted flaps.
            debug_.WriteDouble(5, "INBOARD L...%7.2f", data_.flapPanels[0]);
            debug_.WriteDouble(6, "OUTBOARD L...%7.2f", data_.flapPanels[1]);
            debug_.WriteDouble(8, "INBOARD R...%7.2f", data_.flapPanels[2]);
            debug_.WriteDouble(9, "OUTBOARD R...%7.2f", data_.flapPanels[3]);
            // The combined values are the limited drive position from the block, not a mean of the
            // panels above, so a difference between the two tells drive and pick-off apart. The
            // right side is the double directly after the left, hence the 8.
            debug_.WriteDouble(11, "COMBINED L...%7.2f", D(flight_control_surfaces::kFlapLeftPosition));
            debug_.WriteDouble(12, "COMBINED R...%7.2f", D(flight_control_surfaces::kFlapLeftPosition + 8));
            break;
        case 5: {
            static constexpr int kLeftLines[7] = {1, 3, 4, 5, 6, 7, 8};
            for (int p = 0; p < 7; ++p) {
                debug_.WriteDouble(kLeftLines[p], kSlatLabels[0][p], data_.slatPanels[p]);
                debug_.WriteDouble(9 + p, kSlatLabels[1][p], data_.slatPanels[7 + p]);
            }
            debug_.WriteDouble(16, "COMBINED L...%7.2f", D(flight_control_surfaces::kSlatLeftPosition));
            debug_.WriteDouble(17, "COMBINED R...%7.2f", D(flight_control_surfaces::kSlatLeftPosition + 8));
            break;
        }
        case 6:
            // Gearbox 0 drives the slats and 1 the flaps, the same order as drives_. Each takes
            // five lines, 1 to 5 and 11 to 15.
            for (int g = 0; g < 2; ++g) {
                const GearboxData& box = data_.gearboxes[g];
                const int line = g == 0 ? 1 : 11;
                debug_.WriteText(line, g == 0 ? "GEARBOX...SLATS" : "GEARBOX...FLAPS");
                debug_.WriteDouble(line + 1, "DRIVE POS...%7.2f", box.position);
                debug_.WriteChar(line + 2, "HYD L...%c", C(box.motor1Pressure));
                debug_.WriteChar(line + 3, "HYD R...%c", C(box.motor2Pressure));
                debug_.WriteDouble(line + 4, "DRIVE RATE...%7.2f", box.rate);
            }
            break;
        case 7:
        case 8: WriteProtectionPage(page - 7); break;
        case 9:
            debug_.WriteText(1, "Z26 FLAP SYS...OUT");
            debug_.WriteChar(3, "FLAPS UP...%c", C(B(kFlapsUp)));
            debug_.WriteString(4, "CONFIG...%s", ConfigText(GetField<std::int32_t>(block_, kSelectedConfig)));
            debug_.WriteInt(5, "FLAP SETTING...%d", GetField<std::int32_t>(block_, kFlapSetting));
            debug_.WriteDouble(6, "FLAP L...%7.2f", D(flight_control_surfaces::kFlapLeftPosition));
            debug_.WriteDouble(7, "FLAP R...%7.2f", D(flight_control_surfaces::kFlapLeftPosition + 8));
            debug_.WriteInt(8, "SLAT SETTING...%d", GetField<std::int32_t>(block_, kSlatSetting));
            debug_.WriteDouble(9, "SLAT L...%7.2f", D(flight_control_surfaces::kSlatLeftPosition));
            debug_.WriteDouble(10, "SLAT R...%7.2f", D(flight_control_surfaces::kSlatLeftPosition + 8));
            // Read from the computers' output records in the block, unlike the power lines of the
            // other pages, which use data_.
            debug_.WriteChar(12, "SFCC 1 ARINC...%c", C(B(BusPowered(0))));
            debug_.WriteChar(13, "SFCC 2 ARINC...%c", C(B(BusPowered(1))));
            break;
        case 10:
        case 11: WriteCommandPage(page - 10); break;
        case 12:
            debug_.WriteText(2, "SYSTEM...FAULTS");
            // Inverted on purpose of the page: true reports a computer without power.
            debug_.WriteChar(4, "SFCC 1...%c", C(!data_.sfcc[0].powered));
            debug_.WriteChar(5, "SFCC 2...%c", C(!data_.sfcc[1].powered));
            // One computer's fault is not enough for a locked surface; both have to report it. The
            // brake lines below need just one of two brakes. UpdateInops joins the same terms with
            // OR for its FLAPS and SLATS messages, so this page shows which of them is the cause.
            debug_.WriteChar(7, "FLAP LOCKED...%c", C(data_.sfcc[0].flapFault && data_.sfcc[1].flapFault));
            debug_.WriteChar(8, "SLAT LOCKED...%c", C(data_.sfcc[0].slatFault && data_.sfcc[1].slatFault));
            debug_.WriteChar(9, "WTB FLAP...%c", C(data_.flapBrake1 || data_.flapBrake2));
            debug_.WriteChar(10, "WTB SLAT...%c", C(data_.slatBrake1 || data_.slatBrake2));
            // Shows noFault alone, whereas UpdateInops also wants power before it counts a
            // computer as healthy.
            debug_.WriteChar(13, "SFCC 1 CLEAR...%c", C(data_.sfcc[0].noFault));
            debug_.WriteChar(14, "SFCC 2 CLEAR...%c", C(data_.sfcc[1].noFault));
            break;
        // Page 13, and also the branch for a number that has no case above.
        default:
            debug_.WriteText(1, "REF SPEEDS...KTS");
            // Lines are grouped by speed, but the records are grouped by flight phase, so the
            // records are read in the order 0, 2, 1, 3.
            debug_.WriteDouble(3, "F REF TO...%5.1f", D(RefSpeed(kFTakeOff)) * kMsToKnots);
            debug_.WriteDouble(4, "F REF LND...%5.1f", D(RefSpeed(kFLanding)) * kMsToKnots);
            debug_.WriteDouble(5, "S REF TO...%5.1f", D(RefSpeed(kSTakeOff)) * kMsToKnots);
            debug_.WriteDouble(6, "S REF LND...%5.1f", D(RefSpeed(kSLanding)) * kMsToKnots);
            debug_.WriteDouble(8, "GREEN DOT...%5.1f", D(afcs_fields::kGreenDot) * kMsToKnots);
            debug_.WriteChar(9, "GREEN DOT...%c", C(B(afcs_fields::kGreenDotValid)));
            debug_.WriteDouble(10, "VLS...%5.1f", D(afcs_fields::kVls) * kMsToKnots);
            debug_.WriteChar(11, "VLS...%c", C(B(afcs_fields::kVlsValid)));
            // The valid flag is a byte inside the same record, 24 bytes after the speed shown
            // above.
            debug_.WriteChar(13, "F REF TO...%c", C(B(RefSpeed(kFTakeOff) + kRefSpeedValid)));
            debug_.WriteChar(14, "F REF LND...%c", C(B(RefSpeed(kFLanding) + kRefSpeedValid)));
            debug_.WriteChar(15, "S REF TO...%c", C(B(RefSpeed(kSTakeOff) + kRefSpeedValid)));
            debug_.WriteChar(16, "S REF LND...%c", C(B(RefSpeed(kSLanding) + kRefSpeedValid)));
            // This word is the shifted code from WriteOutputs, where handle 1 to 4 becomes 2 to 5
            // and anything else 1, so it is named through ConfigText and not HandleText.
            debug_.WriteString(17, "HANDLE...%s", ConfigText(GetField<std::int32_t>(block_, kHandleCode)));
            break;
    }
}
