// The ND formatter's mode step: the mode word and range from the side's EFIS
// control panel record and the fields of ROSE VOR, ROSE ILS, ARC, ROSE NAV,
// PLAN and the engine page.
#include <cstring>

#include "BlockField.h"
#include "DisplaySystemData.h"
#include "DmcFields.h"
#include "DmcHsi.h"
#include "DmcInputs.h"

using namespace dmcinputs;
using namespace dmcfields;

namespace {
// ND mode words.
enum Mode : std::int32_t { kRoseVor = 1, kRoseIls = 2, kArc = 3, kRoseNav = 4, kPlan = 5, kEngine = 32 };
// The record size doubles as the step from side to side, so side 1's VOR data starts one whole
// VorRecord after side 0's.
constexpr std::size_t kVorRecordSize = sizeof(VorRecord);
constexpr std::size_t kIlsRecordSize = sizeof(SideIlsRecord);

// Range selector to nautical miles; -1 for a position without a range.
int RoseRange(std::int32_t selector) {
    // Codes 4 and 5 are gaps, and 6 and 7 are the shortest ranges, so a larger code does not mean
    // a larger range.
    switch (selector) {
        case 0: return 20;
        case 1: return 40;
        case 2: return 80;
        case 3: return 160;
        case 6: return 5;
        case 7: return 10;
        default: return -1;
    }
}
// For a given selector code the arc range is twice the rose range: code 1 gives 80 here and 40 in
// RoseRange.
int ArcRange(std::int32_t selector) {
    switch (selector) {
        case 0: return 40;
        case 1: return 80;
        case 2: return 160;
        case 3: return 320;
        case 6: return 10;
        case 7: return 20;
        default: return -1;
    }
}
}  // namespace

// Turns the side's panel selections into a mode word, notes what changed, then fills the body of
// that mode.
void DmcHsi::WriteMode() {
    // Offset 0 means this computer has no panel for the side; selector and range then read as -1.
    const std::size_t record = data_->dmc[dmcIndex_].efisRecord[PanelSide()];
    const std::int32_t selector = record ? Int(block_, record + kEfisMode) : -1;
    const std::int32_t range = record ? Int(block_, record + kEfisRange) : -1;
    const int side = PanelSide();
    std::int32_t mode = nd_->header.page;
    switch (selector) {
        case 0: mode = kRoseNav; break;
        case 1: mode = kArc; break;
        case 2: mode = kPlan; break;
        case 3: mode = kEngine; break;
        case 6: mode = kRoseIls; break;
        case 7: mode = kRoseVor; break;
        default: break;
    }
    // Compare before the last values are overwritten below, and overwrite them before the early
    // return, so that a change is flagged for one call.
    selectorChanged_ = selector != lastSelector_ ? 1 : 0;
    modeChanged_ = mode != lastMode_ ? 1 : 0;
    // A new range restarts the counter even when the mode stays the same.
    if (modeChanged_ || range != lastRange_) modeChangeCounter_ = 10;
    lastSelector_ = selector;
    lastMode_ = mode;
    lastRange_ = range;
    // These codes must match those of the first switch; a code added to one of them only would be
    // mapped but never written, or the reverse.
    switch (selector) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 6:
        case 7: break;
        default: return;  // no mode step: the record keeps its mode
    }
    nd_->header.page = mode;
    const bool arc = mode == kArc;
    // PLAN shares the rose scale: range code 2 gives 80 in PLAN and 160 in ARC.
    int nm = arc ? ArcRange(range) : RoseRange(range);
    switch (mode) {
        case kRoseVor:
            // Without the clamp, -1 would become 65535 in the unsigned 16-bit field.
            nd_->body.roseVor.range = static_cast<std::uint16_t>(nm < 0 ? 0 : nm);
            WriteRoseVor(side);
            break;
        case kRoseIls:
            nd_->body.roseIls.range = static_cast<std::uint16_t>(nm < 0 ? 0 : nm);
            WriteRoseIls(side);
            break;
        case kRoseNav:
            nd_->body.map.range = static_cast<std::uint16_t>(nm < 0 ? 0 : nm);
            WriteMapMode(false);
            break;
        case kArc:
        case kPlan:
            // ARC and PLAN keep the previous range when the code has none, whereas the rose modes
            // write 0.
            if (nm >= 0) nd_->body.map.range = static_cast<std::uint16_t>(nm);
            WriteMapMode(arc);
            break;
        default: break;  // the engine page has its mode word only
    }
}

void DmcHsi::WriteNavaids(NavaidRecord& first, NavaidRecord& second, int side, bool stationFlag) {
    const bool fmgc = Flag(block_, kFmsSide1 + static_cast<std::size_t>(side));
    NavaidRecord* records[2] = {&first, &second};
    for (int receiver = 0; receiver < 2; ++receiver) {
        NavaidRecord& n = *records[receiver];
        // The whole record is copied first because the lines below overwrite parts of it. Side 1,
        // receiver 1 starts at 64 + 32 = 96 bytes.
        std::memcpy(&n,
                    static_cast<const unsigned char*>(block_) + kNavaidRecords + 64 * static_cast<std::size_t>(side) +
                        32 * static_cast<std::size_t>(receiver),
                    sizeof n);
        if (!stationFlag) n.stationFlag = 0;
        // Manual tuning is looked up by receiver alone, so both sides show the same mark, as a
        // one-character string.
        n.mark[0] = Flag(block_, kManualTuning + static_cast<std::size_t>(receiver)) ? 'M' : ' ';
        n.mark[1] = '\0';
        if (fmgc) {
            std::memset(n.ident, 0, sizeof n.ident);
            n.distance = 0;
        }
        n.type = Int(block_, kNavaidWords + 8 * static_cast<std::size_t>(side) + 4 * static_cast<std::size_t>(receiver));
        // Both receivers of a side get the same word, since the offset steps by side only.
        n.word28 = GetField<std::uint16_t>(block_, kFmsNavaidWord + 2 * static_cast<std::size_t>(side));
    }
}

void DmcHsi::WriteRoseVor(int side) {
    NdRoseVorBody& b = nd_->body.roseVor;
    const std::size_t vor = kVorRecords + kVorRecordSize * static_cast<std::size_t>(side);
    // The powered bytes step by 5 per side but the tuned byte lies inside the VOR record and steps
    // by its size; both must be set.
    b.vorValid = Flag(block_, kVorPowered + 5 * static_cast<std::size_t>(side)) &&
                         Flag(block_, kVorTuned + kVorRecordSize * static_cast<std::size_t>(side))
                     ? 1
                     : 0;
    b.vorCourse = static_cast<float>(GetField<std::uint16_t>(block_, vor + offsetof(VorRecord, selectedCourse)));
    b.vorWord96 = Int(block_, vor + offsetof(VorRecord, deviation));
    b.vorWord112 = Int(block_, vor + offsetof(VorRecord, frequency));
    b.vorByte = Byte(block_, vor + offsetof(VorRecord, toFlag));
    // The side's back-up navigation byte blanks the identifier here, as it does for the pointers
    // in WriteNavaids.
    if (Flag(block_, kFmsSide1 + static_cast<std::size_t>(side)))
        std::memset(b.vorIdent, 0, sizeof b.vorIdent);
    else
        std::memcpy(b.vorIdent, static_cast<const unsigned char*>(block_) + vor + offsetof(VorRecord, ident), sizeof b.vorIdent);
    b.latitude = static_cast<float>(latitude_);
    b.longitude = static_cast<float>(longitude_);
    WriteNavaids(b.navaid1, b.navaid2, side, true);
}

void DmcHsi::WriteRoseIls(int side) {
    NdRoseIlsBody& b = nd_->body.roseIls;
    // kIlsRecords is the offset of the powered member, so that member must stay first in
    // SideIlsRecord, or the offsets added below would miss their fields.
    const std::size_t ils = kIlsRecords + kIlsRecordSize * static_cast<std::size_t>(side);
    b.ilsPowered = Byte(block_, kIlsPowered + 5 * static_cast<std::size_t>(side));
    b.ilsFlag = Byte(block_, ils + offsetof(SideIlsRecord, inRange));
    std::memcpy(b.ilsIdent, static_cast<const unsigned char*>(block_) + ils + offsetof(SideIlsRecord, ils.ident), sizeof b.ilsIdent);
    const std::uint16_t course = GetField<std::uint16_t>(block_, ils + offsetof(SideIlsRecord, ils.selectedCourse));
    b.ilsCourse = static_cast<float>(course);
    // The course is unsigned, so a negative number marks an unpowered receiver; ilsCourse still
    // carries the plain course.
    b.ilsCourseDouble = b.ilsPowered ? static_cast<double>(course) : -366.0;
    b.ilsWord112 = Int(block_, ils + offsetof(SideIlsRecord, ils.frequency));
    // The localiser deviation goes out twice from one offset, as an integer word here and as a
    // float below.
    b.ilsWord128 = Int(block_, ils + offsetof(SideIlsRecord, ils.localiserDeviation));
    b.ils28 = Float(block_, ils + offsetof(SideIlsRecord, ils.localiserDeviation));
    b.ils32 = static_cast<float>(Float(block_, ils + offsetof(SideIlsRecord, ils.glideSlopeDeviation)));
    b.latitude = static_cast<float>(latitude_);
    b.longitude = static_cast<float>(longitude_);
    WriteNavaids(b.navaid1, b.navaid2, side, true);
}

void DmcHsi::WriteMapMode(bool) {
    NdMapBody& b = nd_->body.map;
    b.latitude = latitude_;
    b.longitude = longitude_;
    // Passing false clears the station flag of both pointers; the rose pages pass true and keep
    // it.
    WriteNavaids(b.navaid1, b.navaid2, PanelSide(), false);
    const std::int32_t lateral = Int(block_, kLateralMode);
    b.modeFlag[0] = lateral == 5 || lateral == 13 ? 1 : 0;
    b.modeFlag[1] = Int(block_, kVerticalMode) == 12 ? 1 : 0;
    // The byte is copied as it is, while the two flags above are reduced to 0 or 1.
    b.modeFlag[2] = Byte(block_, kManagedSpeed);
}
