// Master selection, servo arbitration between the computers, and the
// movement of the nineteen surfaces.
#include "FltCtlSurface.h"
#include "HydDistributionRecord.h"
#include "PrimSec.h"
#include "Z26_FltCtls.h"
#include "Z26_Prim.h"
#include "Z26_Sec.h"

namespace {
// Offset of a flag byte in the block, read with B() when the master is chosen.
constexpr std::size_t kGreenPressurised = hyd_fields::kGreenStandardUsersPressurised;
constexpr double kRudderDroop = 3.0;  // degrees
}  // namespace

// SelectMaster must come first: it refreshes computerOperative_, which the three arbitration steps
// read. With another order they would work on the previous pass's states.
void Z26_FltCtls::UpdateActuation() {
    SelectMaster();
    ArbitrateElevators();
    ArbitrateAilerons();
    ArbitrateRudder();
}

// Picks one PRIM as master, in the order 1, 2, 3, and copies its commands. PRIM1 also needs green
// pressure: if it is operative without green and PRIM2 is operative, PRIM2 becomes master.
void Z26_FltCtls::SelectMaster() {
    // The flags are cleared first so that the former master does not stay marked beside the new
    // one.
    for (ComputerRecord& c : out_.computers) c.master = 0;
    for (int k = 0; k < kComputerCount; ++k) computerOperative_[k] = out_.computers[k].status == kStatusOperative;
    int master = -1;
    if (computerOperative_[kRecordPrim1] && B(kGreenPressurised))
        master = kRecordPrim1;
    else if (computerOperative_[kRecordPrim2])
        master = kRecordPrim2;
    else if (computerOperative_[kRecordPrim3])
        master = kRecordPrim3;
    // The early return leaves both SEC flags at 0 while a PRIM is master.
    if (master >= 0) {
        out_.computers[master].master = 1;
        CopyMasterCommands(Computer(master));
        return;
    }
    // Without a PRIM the SECs that work are both master; the master copies keep their values.
    out_.computers[kRecordSec1].master = computerOperative_[kRecordSec1];
    out_.computers[kRecordSec2].master = computerOperative_[kRecordSec2];
}

// Takes the id together with the four commands, so masterId names the PRIM from which the held
// values came, even after that PRIM has dropped out.
void Z26_FltCtls::CopyMasterCommands(const PrimSec& master) {
    out_.masterId = master.GetComputerId();
    out_.masterPitchCommand = master.GetPitchCommand();
    out_.masterYawCommand = master.GetYawCommand();
    out_.masterLeftAileronCommand = master.GetLeftAileronCommand();
    out_.masterRightAileronCommand = master.GetRightAileronCommand();
}

// The first candidate that is operative with its channel available is
// active, every other one damping.
void Z26_FltCtls::Arbitrate(const int* computers, const int* servos, int count, bool elevator) {
    int chosen = -1;
    for (int i = 0; i < count && chosen < 0; ++i)
        if (computerOperative_[computers[i]] && Computer(computers[i]).IsServoActive(servos[i])) chosen = i;
    // The second pass visits the whole list, so a computer that has just lost its turn is told so
    // at once. If PRIM1 fails and PRIM2 qualifies, index 1 gets true and the rest false; if none
    // qualifies, chosen stays -1 and each gets false.
    for (int i = 0; i < count; ++i) {
        PrimSec& c = Computer(computers[i]);
        if (elevator)
            c.SelectElevatorServoMode(servos[i], dt_, i == chosen);
        else
            c.SelectAileronServoMode(servos[i], dt_, i == chosen);
    }
}

// Each side is arbitrated on its own, so different computers can hold the left and right
// elevators. A computer uses the same servo index for a given side, hence four equal entries.
void Z26_FltCtls::ArbitrateElevators() {
    static constexpr int kComputers[4] = {kRecordPrim1, kRecordPrim2, kRecordSec1, kRecordSec2};
    for (int side = 0; side < 2; ++side) {
        const int servo = side == 0 ? PrimSec::kServoElevator1 : PrimSec::kServoElevator2;
        const int servos[4] = {servo, servo, servo, servo};
        Arbitrate(kComputers, servos, 4, true);
    }
}

void Z26_FltCtls::ArbitrateAilerons() {
    using P = PrimSec;
    // Array places beyond count are zero-filled and are not read, since Arbitrate stops at count.
    struct Group {
        int count;
        int computers[4];
        int servos[4];
    };
    // The groups are left outer, right outer, left inner and right inner. The channels mirror
    // ConfigureAilerons. The inner groups differ in their SEC order: SEC2 comes first on the left,
    // SEC1 on the right.
    static constexpr Group kGroups[4] = {
        {2, {kRecordPrim3, kRecordSec1}, {P::kServoAileron1, P::kServoAileron1}},
        {2, {kRecordPrim3, kRecordSec2}, {P::kServoAileron2, P::kServoAileron3}},
        {4, {kRecordPrim1, kRecordPrim2, kRecordSec2, kRecordSec1},
         {P::kServoAileron1, P::kServoAileron1, P::kServoAileron1, P::kServoAileron2}},
        {4, {kRecordPrim1, kRecordPrim2, kRecordSec1, kRecordSec2},
         {P::kServoAileron2, P::kServoAileron2, P::kServoAileron3, P::kServoAileron2}},
    };
    for (const Group& g : kGroups) Arbitrate(g.computers, g.servos, g.count, false);
}

// Unlike the other surfaces, the rudder is not limited to one computer: each operative PRIM is
// made active on its own jack. SEC1 joins if no PRIM both works and has its rudder servo active.
void Z26_FltCtls::ArbitrateRudder() {
    bool primQualifies = false;
    for (int i = 0; i < kPrimCount; ++i) {
        // The request goes out before the servo is asked whether it is active, so the answer below
        // is taken after this pass's request.
        prims_[i]->SetRudderServoActive(computerOperative_[i]);
        if (computerOperative_[i] && prims_[i]->IsServoActive(PrimSec::kServoRudder)) primQualifies = true;
    }
    const bool sec1 = !primQualifies && computerOperative_[kRecordSec1] && secs_[0]->IsServoActive(PrimSec::kServoRudder);
    secs_[0]->SetRudderServoActive(sec1);
}

// The last position in out_.surfaces is passed in and the new one stored back, so the record is
// the state carried from pass to pass. Left and right surface indices must be adjacent.
void Z26_FltCtls::UpdateElevators() {
    SurfaceState& s = out_.surfaces;
    for (int i = 0; i < 2; ++i) {
        s.elevators[i] = surfaces_[kSurfaceElevatorLeft + i]->UpdateTwoJacks(dt_, s.elevators[i], surfaceLoad_);
        s.elevatorAvailable[i] = surfaces_[kSurfaceElevatorLeft + i]->IsDriven();
    }
}

// The order in the record is left inner, left outer, right inner, right outer, and the surface
// indices from kSurfaceAileronLeftInner must run the same way.
void Z26_FltCtls::UpdateAilerons() {
    SurfaceState& s = out_.surfaces;
    for (int i = 0; i < 4; ++i) {
        s.ailerons[i] = surfaces_[kSurfaceAileronLeftInner + i]->UpdateTwoJacks(dt_, s.ailerons[i], surfaceLoad_);
        s.aileronAvailable[i] = surfaces_[kSurfaceAileronLeftInner + i]->IsDriven();
    }
}

void Z26_FltCtls::UpdateRudder() {
    SurfaceState& s = out_.surfaces;
    s.rudder = surfaces_[kSurfaceRudder]->UpdateThreeJacks(kRudderDroop, dt_, s.rudder, surfaceLoad_);
}

void Z26_FltCtls::UpdateSpoilers() {
    SurfaceState& s = out_.surfaces;
    const DeflectionLimits& lim = out_.limits;
    for (int i = 0; i < kSpoilerCount; ++i) {
        // Indices 0 to 5 are the left wing and 6 to 11 the right. For i = 8, n is 2, which is
        // right spoiler 3, and its limit is spoilers2To6[1].
        const int n = i % 6;  // spoiler number less one
        const double full = n == 0 ? lim.spoiler1.upper : lim.spoilers2To6[n - 1].upper;
        FltCtlSurface& surface = *surfaces_[kSurfaceSpoilerL1 + i];
        // The surface keeps its fraction; the record holds degrees.
        const double previous = full > 0.0 ? s.spoilers[i] / full : 0.0;
        // With a full travel of 40 degrees and 10 degrees in the record, the surface is given
        // 0.25; if it returns 0.3, 12 degrees is stored. A full travel of 0 gives a previous
        // fraction of 0 and stores 0.
        s.spoilers[i] = surface.UpdateOneJack(dt_, previous, surfaceLoad_) * full;
        s.spoilerAvailable[i] = surface.IsDriven();
    }
}
