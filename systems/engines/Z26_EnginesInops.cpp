// The inoperative-system texts of the engines and the STATUS-page records of
// an engine shut down in flight.
#include <cstring>

#include "CSystemFaultReporter.h"
#include "EngineBlock.h"
#include "FlightControlFields.h"
#include "ReverserArea.h"
#include "ReverserHydraulicFields.h"
#include "ThrustLimitFields.h"
#include "Z26_Engines.h"
#include "Z26_EnginesOut.h"
#include "Z26_FadecOut.h"

namespace {
using namespace engine_block;
constexpr int kStatusIndex[2] = {31, 30};  // STATUS records of engine 1 and engine 2
constexpr int kCruisePhase = 6;
// Fields of the STATUS record lines outside the cruise phase.
constexpr std::size_t kStatusInputA = 48442;
constexpr std::size_t kStatusInputB = 48443;
constexpr std::size_t kStatusInputC = 48444;
constexpr std::size_t kStatusInputD = 48445;

// The scan covers each byte from autoStow to fault inclusive, so it relies on their declaration
// order: a member inserted between the two would count as a reverser fault as well.
bool AnyReverserFault(const void* block, int e) {
    for (std::size_t b = offsetof(ReverserOutputArea, autoStow); b <= offsetof(ReverserOutputArea, fault); ++b)
        if (Byte(block, ReverserArea::AreaOffset(e) + b)) return true;
    return false;
}

// Reads the discrete that Z26_Fadec::UpdateFwcDiscretes raises with the master lever off, the
// aircraft airborne and the start fault still armed.
bool FailedInFlight(const void* block, int e) {
    return Byte(block, fadec_fields::Field(e, offsetof(FadecOutputArea, fwc) + fwc_discrete::kFailedInFlight));
}
}  // namespace

void Z26_Engines::UpdateInops() {
    CSystemFaultReporter* r = GetFaultReporter();
    if (!r || !block_) return;
    const bool eiu1 = engines_out::OutputArea(block_, 0)->eiuPowered;
    const bool eiu2 = engines_out::OutputArea(block_, 1)->eiuPowered;
    // The two flags are packed as bits, so engine 1 alone gives 1, engine 2 alone 2 and both 3.
    // The fault is posted only when this number changes.
    if (const int state = eiu1 | eiu2 << 1; state != lastEiuState_) {
        r->PostDualUnitFault(eiu1, eiu2, "EIU", kEiuFault);
        lastEiuState_ = state;
    }
    // Inverted so that true means healthy, the same sense as eiuPowered in the call above.
    const bool rev1 = !AnyReverserFault(block_, 0);
    const bool rev2 = !AnyReverserFault(block_, 1);
    if (const int state = rev1 | rev2 << 1; state != lastReverserState_) {
        r->PostDualUnitFault(rev1, rev2, "REVERSER", kReverserFault);
        lastReverserState_ = state;
    }
    const bool f1 = FailedInFlight(block_, 0);
    const bool f2 = FailedInFlight(block_, 1);
    // The levels of a posted engine fault are raised every pass: they decay otherwise.
    struct EngineFault {
        bool active;
        const char* name;
        std::int32_t id, level1, level2;
        int record;
    };
    // The conditions exclude each other, so at most one row is active. If engine 2 fails after
    // engine 1, row 0 is cleared and row 2 posted in the same pass, with the STATUS record of
    // engine 2 standing for both.
    const EngineFault faults[3] = {{f1 && !f2, "ENG 1", kEngine1Fault, 31, 19, 0},
                                   {f2 && !f1, "ENG 2", kEngine2Fault, 30, 20, 1},
                                   {f1 && f2, "ENG 1+2", kBothEnginesFault, 30, 20, 1}};
    for (int i = 0; i < 3; ++i) {
        const EngineFault& f = faults[i];
        if (f.active) {
            r->PostFaultWithLevels(f.name, f.id, 1, f.level1, f.level2);
            FillStatusRecord(f.record);
        } else if (enginePosted_[i]) {
            // Reached only in the pass after the fault was active, so a fault that was not posted
            // here is not cleared.
            r->ClearFault(f.id);
        }
        enginePosted_[i] = f.active;
    }
}

void Z26_Engines::FillStatusRecord(int e) {
    std::uint8_t* s = statusRecord_;
    // Cleared first because each branch below sets only its own bytes; the others must read 0.
    std::memset(s, 0, sizeof statusRecord_);
    const std::int32_t index = kStatusIndex[e];
    // Bytes 0 to 3 hold the record index and the flags start at byte 4.
    std::memcpy(s, &index, sizeof index);
    s[4] = 1;
    const bool cruise = Int(block_, thrust_limit_fields::kFlightPhase) == kCruisePhase;
    const bool g = Int(block_, flight_control_fields::kFlapConfigurationWord) == 3;
    if (!cruise) {
        const bool b = Byte(block_, kStatusInputC) && Byte(block_, kStatusInputD);
        s[5] = s[6] = 1;
        s[7] = Byte(block_, kStatusInputA) || Byte(block_, kStatusInputB);
        // Bytes 8 to 14 and 15 to 19 are complementary: exactly one of the two groups is set.
        for (int i = 8; i <= 14; ++i) s[i] = !b;
        for (int i = 15; i <= 19; ++i) s[i] = b;
    } else if (e == 0) {
        s[20] = 1;
        s[21] = !g;
        s[22] = g;
        s[23] = 1;
    } else {
        // The low-pressure byte takes position 21 here, which moves the flap-dependent pair to 22
        // and 23, one place later than for engine 1.
        s[20] = 1;
        s[21] = block_ ? static_cast<const std::uint8_t*>(block_)[hydraulic_fields::kLowPressure] : 0;
        s[22] = !g;
        s[23] = g;
        s[24] = 1;
    }
    // The reporter is not tested here; UpdateInops has already returned if it is null.
    GetFaultReporter()->SetStatusRecord(index, s);
}
