// The outputs of the autopilot interface: the channel's columns of the
// flight-mode annunciator, the FMA message line, the FCU synchronisation
// block, the altitude alert and the AUTOLAND lamp.
#include <cmath>
#include <cstring>

#include "AfcsFields.h"
#include "ApInterface.h"
#include "BlockField.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "LvlChange.h"
#include "PhaseOfFlightOut.h"
#include "TextFunctions.h"

using namespace afcs_fields;

namespace {
constexpr double kFoot = 0.3048;
constexpr std::size_t kOneSecondFlasher = GenericBlock::kOneSecondFlasher;
constexpr std::size_t kHalfSecondFlasher = GenericBlock::kHalfSecondFlasher;
constexpr std::size_t kSituationLoaded = GenericBlock::kSituationLoaded;
// The field at this offset is read as a 16-bit count of hundreds of feet and is converted before
// it meets the baro altitude in metres: 350 gives 350 * 100 * 0.3048 = 10668 m.
constexpr std::size_t kFmsAltitudeB = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, cruiseAltitude);
constexpr std::size_t kFmsAltitude = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, accelerationAltitude);
enum : std::uint16_t {
    // Attribute words stored behind each text. The two box values are single bits that no other
    // value here uses, so they can be ORed onto an engaged cell and leave the rest of its
    // attribute as it was.
    kEngaged = 0x0011, kArmed = 0x0101, kArmedConstraint = 0x0081, kArmedPlain = 0x0102,
    kArmedConstraintPlain = 0x0082, kEmptyLateral = 0x0041, kCombined = 0x0010, kVsCell = 0x8012,
    kRed = 0x0020, kAmber = 0x0028, kWhite = 0x0040, kWhiteBox = 0x0200, kAmberBox = 0x0400
};
// The level-change component of the channel, for its climb test.
LvlChange* LevelChange(const ApChannelData& d) { return Component<LvlChange>(d, ap_component::kLevelChange); }
// A channel without the component counts as not climbing, so its open and managed level changes
// are annunciated as descents.
bool IsClimb(const ApChannelData& d) { return LevelChange(d) && LevelChange(d)->IsClimb(); }
}  // namespace

// Writes one annunciator cell of this channel's side, the fixed-length text followed directly by
// its two-byte attribute. If the display source is the other side, both arguments are ignored and
// that side's cell is copied as it stands at that moment. The block pointer is not tested here;
// WriteOutputs does that first.
void ApInterface::Cell(std::size_t offset, const char* text, std::uint16_t attribute) {
    unsigned char* b = static_cast<unsigned char*>(block_);
    unsigned char* own = b + kFmaArea + kFmaSideStride * side_ + offset;
    // Sources 0 and 2 select side 0, source 1 selects side 1, and other values leave each side on
    // its own data. With source 0, side 0 formats its own cell and side 1 copies it.
    const int source = fmaSource_ == 0 || fmaSource_ == 2 ? 0 : (fmaSource_ == 1 ? 1 : side_);
    if (source == side_) {
        char cell[kFmaCellText];
        FormatText(cell, static_cast<int>(sizeof cell), "%s", text);
        std::memcpy(own, cell, sizeof cell);
        std::memcpy(own + kFmaCellText, &attribute, sizeof attribute);
    } else {
        std::memmove(own, b + kFmaArea + kFmaSideStride * source + offset, kFmaCellText + 2);
    }
}

// Chooses the source as Cell does, so the message line and the columns come from the same side.
// Only the offset and the longer text differ.
void ApInterface::Message(const char* text, std::uint16_t attribute) {
    unsigned char* b = static_cast<unsigned char*>(block_);
    unsigned char* own = b + kFmaArea + kFmaSideStride * side_ + kFmaMessage;
    const int source = fmaSource_ == 0 || fmaSource_ == 2 ? 0 : (fmaSource_ == 1 ? 1 : side_);
    if (source == side_) {
        char line[kFmaMessageText];
        FormatText(line, static_cast<int>(sizeof line), "%s", text);
        std::memcpy(own, line, sizeof line);
        std::memcpy(own + kFmaMessageText, &attribute, sizeof attribute);
    } else {
        std::memmove(own, b + kFmaArea + kFmaSideStride * source + kFmaMessage, kFmaMessageText + 2);
    }
}

// The order matters: the lateral column reads the land flag before WriteCombinedCell renews it, so
// it works with the value left from before this pass. The synchronisation block is copied out
// last, so that changes made to sync_ earlier in the call leave with it.
void ApInterface::WriteOutputs() {
    if (!data_ || !block_ || !fitBound_) return;
    WriteVerticalColumn();
    WriteLateralColumn();
    WriteCombinedCell();
    WriteMessageLine();
    ApChannelData& d = *data_;
    // A hold of n keeps the requests standing for n calls and clears them on the next: 2 goes to
    // 1, then 0, then -1. Setting it back to -1 stops the counter from running down without end.
    if (--d.fcuSyncHold < 0) {
        for (FcuSyncEntry& e : sync_.entry) e.request = 0;
        d.fcuSyncHold = -1;
    }
    SetField<std::uint8_t>(block_, kAltitudeAlert + side_, d.altitudeAlert);
    edges_[kEngagePulse].SetBool(Byte(kEngagementPulse));
    if (edges_[kEngagePulse].Rising() && !Byte(kSituationLoaded)) SynchroniseSpeed(0.0, d.cas);
    // Counts calls, not seconds: the counter runs from 0 to 20, so the box is on for 10 calls and
    // off for 11. The vertical column has already been written by now and uses the new state in
    // the next call.
    if (++blinkCounter_ > 20) blinkCounter_ = 0;
    blinkOn_ = blinkCounter_ < 10;
    std::memcpy(static_cast<unsigned char*>(block_) + kSyncBlocks + sizeof(FcuSyncBlock) * side_, &sync_, sizeof sync_);
}

// Gives the armed text for a mode that will level off at an altitude, with an armed glide slope or
// final descent named in front. The attribute is set on every path; a constraint changes it only
// for the two combined texts.
const char* ApInterface::AltArmedText(std::uint16_t& attribute) const {
    const ApChannelData& d = *data_;
    const bool constraint = GetField<std::int32_t>(block_, kAltitudeSource) == 1 && altitudeManaged_;
    if (d.pitchArmed == pitch_mode::kGlideSlope) {
        attribute = constraint ? kArmedConstraint : kArmed;
        return "G/S ALT";
    }
    if (d.pitchArmed == pitch_mode::kFinal) {
        attribute = constraint ? kArmedConstraint : kArmed;
        return "FINAL ALT";
    }
    attribute = kArmedPlain;
    return "ALT";
}

void ApInterface::WriteVerticalColumn() {
    ApChannelData& d = *data_;
    // Cleared first, so that a code remains only when the engaged row below shows an open or
    // managed climb or descent; the other modes leave 0.
    d.verticalFmaCode = 0;
    const std::int32_t source = GetField<std::int32_t>(block_, kAltitudeSource);
    const bool constraint = source == 1 && altitudeManaged_;
    // Row 1: armed.
    const char* armed = "";
    std::uint16_t armedAttribute = kArmed;
    const bool gsArmed = d.pitchArmed == pitch_mode::kGlideSlope;
    const bool finalArmed = d.pitchArmed == pitch_mode::kFinal;
    switch (d.pitchMode) {
        case 0: case 9:
            if (d.pitchArmed == pitch_mode::kManaged) {
                if (d.fcuAltitude < FmsAltitudeA() && !d.onGround) armed = "ALT";
                else armed = GetFiniteField<float>(block_, kFmsAltitude, 0.0f) <= d.fcuAltitude ? "CLB" : "ALT";
                armedAttribute = source == 1 ? kArmedConstraintPlain : kArmedPlain;
            }
            break;
        case 1: case 2: {
            const bool toward = d.fcuAltitude > d.baroAltitude &&
                                ((d.pitchMode == 1 && d.fcuVerticalSpeed > 0.0) || (d.pitchMode == 2 && d.fcuFpa > 0.0));
            if (toward) armed = AltArmedText(armedAttribute);
            else if (gsArmed) armed = "G/S";
            else if (finalArmed) armed = "FINAL";
            break;
        }
        case 3: case 4: case 11:
            if (gsArmed) armed = "G/S";
            else if (finalArmed) armed = "FINAL";
            break;
        case 5: case 10: armed = AltArmedText(armedAttribute); break;
        case 12:
            switch (d.vnavSubMode) {
                case 2:
                    if (source == 1 || source == 2) {
                        // The altitude is being held, so the armed row names the way on to the
                        // selected altitude. At 3000 m with 5000 m selected dh is -2000 and CLB is
                        // shown; within 10 m either way there is no direction to show.
                        const double dh = d.baroAltitude - d.fcuSelectedAltitude;
                        if (dh < -10.0) armed = gsArmed ? "G/S CLB" : (finalArmed ? "FINAL CLB" : "CLB");
                        else if (dh > 10.0) armed = gsArmed ? "G/S DES" : (finalArmed ? "FINAL DES" : "DES");
                        else armed = gsArmed ? "G/S" : (finalArmed ? "FINAL" : " ");
                        armedAttribute = kArmedConstraint;
                    }
                    break;
                case 3:
                    if (gsArmed) {
                        armed = constraint ? "G/S ALT CST" : "G/S ALT";
                        armedAttribute = constraint ? kArmedConstraint : kArmed;
                    } else if (finalArmed) {
                        armed = constraint ? "FINAL ALT CST" : "FINAL ALT";
                        armedAttribute = constraint ? kArmedConstraint : kArmed;
                    }
                    break;
                case 4: case 5:
                    if (gsArmed || finalArmed) {
                        armed = gsArmed ? "G/S ALT" : "FINAL ALT";
                        armedAttribute = constraint ? kArmedConstraint : kArmed;
                    } else {
                        armed = source == 3 && !d.narrowBody ? "ALT CRZ" : "ALT";
                        armedAttribute = source == 1 || source == 2 ? kArmedConstraintPlain : kArmedPlain;
                    }
                    break;
                default: break;
            }
            break;
        default: break;
    }
    Cell(kFmaVertical + 16, armed, armedAttribute);

    // Row 0: engaged.
    char text[kFmaCellText] = "";
    std::uint16_t attribute = kEngaged;
    // The argument picks the wording and is not always the channel's pitch mode: 3 gives the text
    // for an altitude held, any other value the starred capture text. The managed sub-modes 2 and
    // 3 therefore pass 3 and 4.
    auto altText = [&](int mode) -> const char* {
        if (mode == 3) {
            if (constraint) return "ALT CST ";
            const double altB = GetField<std::uint16_t>(block_, kFmsAltitudeB) * 100.0 * kFoot;
            // Cruise is annunciated only within 15 m of the FMS value, and then only in flight
            // phase 4 or with the altitude managed. For 330 the centre is 10058.4 m, so 10050 m
            // qualifies and 10080 m does not.
            if (std::fabs(altB - d.baroAltitude) <= 15.0 &&
                (GetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase) == 4 || altitudeManaged_))
                return "ALT CRZ";
            return "ALT";
        }
        if (source == 1 && altitudeManaged_) return "ALT CST *";
        if (source == 3 && altitudeManaged_) return "ALT CRZ *";
        return "ALT *";
    };
    bool noMode = false;
    switch (d.pitchMode) {
        case 1: case 2: {
            attribute = kVsCell;
            const bool protection = IsSpeedProtectionActive(Byte(kTrackFpaReference));
            const bool vs = d.pitchMode == 1;
            // While the speed protection is active the window value comes and goes with the
            // one-second flasher and the mode name stays. The amber box blinks separately, on the
            // call counter.
            if (protection && Byte(kOneSecondFlasher)) {
                FormatText(text, sizeof text, "%s", vs ? " V/S" : " FPA");
            } else if (vs) {
                const double window = GetFiniteField<double>(block_, kVerticalSpeedTarget);
                // The limit comes before the conversion, since a double outside the range of int
                // must not be cast. It also keeps the number to a sign and four digits: -1500
                // gives " V/S @-1500".
                FormatText(text, sizeof text, " V/S @%+5d", static_cast<int>(std::fmax(-9999.0, std::fmin(9999.0, window))));
            } else {
                // The window value: tenths of a degree while the FCU shows FPA.
                const double window = GetFiniteField<double>(block_, kVerticalSpeedTarget);
                // A window of -30 reads " FPA @-3.0". The limit of 99 tenths keeps one digit
                // before the point.
                FormatText(text, sizeof text, " FPA @%+3.1f", std::fmax(-99.0, std::fmin(99.0, window)) / 10.0);
            }
            if (protection && blinkOn_) attribute |= kAmberBox;
            break;
        }
        case 3: case 11: FormatText(text, sizeof text, "%s", altText(3)); break;
        case 4: FormatText(text, sizeof text, "%s", altText(4)); break;
        case 5:
            if (IsClimb(d)) {
                FormatText(text, sizeof text, "OP CLB");
                d.verticalFmaCode = 3;
            } else {
                FormatText(text, sizeof text, "OP DES");
                d.verticalFmaCode = 4;
            }
            break;
        case 6: FormatText(text, sizeof text, "G/S *"); break;
        case 7: FormatText(text, sizeof text, "G/S"); break;
        case 8: FormatText(text, sizeof text, "FLARE"); break;
        case 9: case 10: FormatText(text, sizeof text, "SRS"); break;
        case 12:
            switch (d.vnavSubMode) {
                case 2: FormatText(text, sizeof text, "%s", altText(3)); break;
                case 3: FormatText(text, sizeof text, "%s", altText(4)); break;
                case 4: case 5:
                    if (IsClimb(d)) {
                        FormatText(text, sizeof text, "%s", d.expedite ? "EXP CLB" : "CLB");
                        d.verticalFmaCode = d.expedite ? 9 : 1;
                    } else {
                        FormatText(text, sizeof text, "%s", d.expedite ? "EXP DES" : "DES");
                        d.verticalFmaCode = d.expedite ? 10 : 2;
                    }
                    break;
                default: break;
            }
            break;
        default: noMode = true; break;
    }
    // A mode change boxes the cell for about ten seconds. The no-mode test follows it, so a change
    // to no mode shows no box, and the floor of -100 keeps the timer bounded.
    if (d.pitchModeChanged) verticalBoxTimer_ = 10.0;
    if (noMode) verticalBoxTimer_ = -100.0;
    verticalBoxTimer_ -= d.dt;
    if (verticalBoxTimer_ < -100.0) verticalBoxTimer_ = -100.0;
    if (verticalBoxTimer_ > 0.0) attribute |= kWhiteBox;
    Cell(kFmaVertical, text, attribute);
}

void ApInterface::WriteLateralColumn() {
    ApChannelData& d = *data_;
    const char* armed = "";
    switch (d.lateralArmed) {
        case 1: armed = "HDG"; break;
        case 2: armed = "HDG HLD"; break;
        case 5: armed = "NAV"; break;
        case 6: armed = "VOR"; break;
        case 7: armed = "LOC"; break;
        case 13: armed = "APP NAV"; break;
        default: break;
    }
    Cell(kFmaLateral + 16, armed, kArmed);
    // Starting value for all lateral modes: NAV armed on the ground counts as active. Below, HDG
    // clears it, NAV and APP NAV set it, and the two runway modes follow the armed NAV also off
    // the ground.
    d.navActive = d.onGround && d.lateralArmed == lateral_mode::kNav;
    const char* engaged = "";
    std::uint16_t attribute = kEngaged;
    bool noMode = false;
    switch (d.lateralMode) {
        case 1: engaged = "HDG"; d.navActive = 0; break;
        case 2: engaged = "HDG HLD"; break;
        case 3: engaged = "TRACK"; break;
        case 5: case 13:
            // Under the final descent mode the text stays empty because the combined cell shows
            // FINAL APP for both columns; navigation still counts as active.
            if (d.pitchMode != pitch_mode::kFinal) engaged = d.lateralMode == 13 ? "APP NAV" : "NAV";
            d.navActive = 1;
            break;
        case 6: engaged = "VOR"; break;
        case 7:
            // With LAND or a yaw mode active the LOC text gives way. The zero attribute also keeps
            // the white box off the empty cell further down.
            if (!d.land && !d.yawMode) engaged = "LOC";
            else attribute = 0;
            break;
        case 8: engaged = "LOC *"; break;
        case 10: engaged = "RWY"; d.navActive = d.lateralArmed == lateral_mode::kNav; break;
        case 11: engaged = "RWYTRK"; d.navActive = d.lateralArmed == lateral_mode::kNav; break;
        case 12: engaged = "GA TRK"; break;
        default: attribute = kEmptyLateral; noMode = true; break;
    }
    if (d.lateralModeChanged) lateralBoxTimer_ = 10.0;
    if (noMode) lateralBoxTimer_ = -100.0;
    lateralBoxTimer_ -= d.dt;
    if (lateralBoxTimer_ < -100.0) lateralBoxTimer_ = -100.0;
    if (lateralBoxTimer_ > 0.0 && attribute != 0) attribute |= kWhiteBox;
    Cell(kFmaLateral, engaged, attribute);
}

void ApInterface::WriteCombinedCell() {
    ApChannelData& d = *data_;
    // Recomputed in each call, so it drops as soon as one condition fails. The height limit is 400
    // ft in metres (400 * 0.3048 = 121.92).
    d.land = (d.pitchMode == 7 || d.pitchMode == 8) && d.lateralMode == 7 && d.radioAltitudeValid &&
             d.radioAltitude < 121.92;
    const char* text = "";
    std::uint16_t attribute = 0;
    // Later tests overwrite earlier ones, so their order is the priority. In the flare on LOC the
    // land condition still holds, yet the cell reads FLARE, and ROLL OUT replaces whatever was
    // chosen before.
    if (d.land) text = "LAND", attribute = kCombined;
    if (d.pitchMode == pitch_mode::kFlare) text = "FLARE", attribute = kCombined;
    if (d.pitchMode == pitch_mode::kFinal) text = "FINAL APP", attribute = kCombined;
    if (d.yawMode == 2) text = "ROLL OUT", attribute = kCombined;
    Cell(kFmaCombined, text, attribute);
    // The PFD shows the cell by the wide message's attribute, not the cell's
    // own: the same attribute there, or the cell stays unseen under FLARE and
    // the lateral column.
    unsigned char* b = static_cast<unsigned char*>(block_);
    const int source = fmaSource_ == 0 || fmaSource_ == 2 ? 0 : (fmaSource_ == 1 ? 1 : side_);
    // Cell has copied the other side's text in this case, so the wide attribute must come from
    // there too, not from this channel's modes.
    if (source != side_)
        attribute = GetField<std::uint16_t>(block_, kFmaArea + kFmaSideStride * source + kFmaWideAttribute);
    std::memcpy(b + kFmaArea + kFmaSideStride * side_ + kFmaWideAttribute, &attribute, sizeof attribute);
}

void ApInterface::WriteMessageLine() {
    ApChannelData& d = *data_;
    const bool flasher = Byte(kHalfSecondFlasher);
    // Without its request a timer returns to zero, so each new request flashes for its first nine
    // seconds before it stays steady.
    if (!manTrimOnlyRequest_) manTrimOnlyTimer_ = 0.0;
    if (!useManTrimRequest_) useManTrimTimer_ = 0.0;
    // Called even when a trim message outranks it, because the test also keeps the reference
    // altitude, the reference speed and the latch up to date.
    const bool decelerate = DecelerateTest();
    if (manTrimOnlyRequest_) {
        manTrimOnlyTimer_ += d.dt;
        Message(manTrimOnlyTimer_ < 9.0 && flasher ? "                   " : "MAN PITCH TRIM ONLY", kRed);
    } else if (useManTrimRequest_) {
        // Advances only while this message has the line, so a request that waited behind the red
        // one still gets its full flashing time.
        useManTrimTimer_ += d.dt;
        Message(useManTrimTimer_ < 9.0 && flasher ? "                  " : "USE MAN PITCH TRIM", kAmber);
    } else if (decelerate) {
        Message("DECELERATE", kWhite);
    } else if (d.pitchMode == pitch_mode::kFinal &&
               (Byte(afcs_fields::kAutopilot1Engaged) || Byte(afcs_fields::kAutopilot2Engaged)) && d.nearMinimums) {
        Message("DISCONNECT AP FOR LDG", kAmber);
    } else {
        const char* text = "";
        switch (d.fmaMessageCode) {
            case 2: text = "SET MNG SPD"; break;
            case 3: text = "SET HOLD SPD"; break;
            case 4: text = "SET GREEN DOT SPD"; break;
            case 5: text = "VERT DISC AHEAD"; break;
            case 6: text = "CHECK APP SEL"; break;
            case 8: text = "MORE DRAG"; break;
            default: break;
        }
        // Codes without a text write an empty line with attribute 0, which removes the previous
        // message.
        Message(text, *text ? kWhite : 0);
    }
    if (manTrimOnlyTimer_ > 1.0e6) manTrimOnlyTimer_ = 1.0e6;
    if (useManTrimTimer_ > 1.0e6) useManTrimTimer_ = 1.0e6;
}

// Tells whether DECELERATE is due: the cruise altitude is still held but the speed has not come
// down. The reference is sampled for as long as the managed cruise altitude is the target, and the
// last sample stays when that ends.
bool ApInterface::DecelerateTest() {
    ApChannelData& d = *data_;
    if (!d.baroAltitudeValid) {
        decelTaken_ = decelLatch_ = 0;
        return false;
    }
    if (GetField<std::int32_t>(block_, kAltitudeSource) == 3 && altitudeManaged_) {
        decelAltitude_ = d.baroAltitude;
        decelCas_ = d.cas;
        decelTaken_ = 1;
    }
    // Comes after the sampling, so that a reference taken in this same call is discarded too when
    // no mode is engaged.
    if (d.pitchMode == pitch_mode::kNone) {
        decelTaken_ = decelLatch_ = 0;
        return false;
    }
    // The flag starts the message and the latch carries it on after the flag drops. It ends when
    // the aircraft is more than 100 m from the reference or has lost 2 units of speed: with a
    // reference of 250 it goes out at 248.
    if (d.pitchMode == pitch_mode::kAltHold && (d.fmsFlag95362 || decelLatch_) && decelTaken_) {
        decelLatch_ = std::fabs(d.baroAltitude - decelAltitude_) <= 100.0 && d.cas > decelCas_ - 2.0;
        return decelLatch_ != 0;
    }
    return false;
}
