// The copies of a display-management computer's areas into the records of a
// display unit.
#include "DisplaySystemData.h"
#include "Dmc.h"

void Dmc::CopyToDu(int du, void* block) const {
    if (!block) return;
    switch (du) {
        case dmc::kPfdL:
        case dmc::kPfdR: {
            const int side = du == dmc::kPfdR ? 1 : 0;
            DuRecord::WriteRecord(block, DuRecord::PfdOffset(side), region_.pfd);
            DuRecord::WriteRecord(block, DuRecord::PfdBusOffset(side), region_.pfdBus);
            break;
        }
        case dmc::kNdL:
        case dmc::kNdR: {
            const int side = du == dmc::kNdR ? 1 : 0;
            DuRecord::WriteRecord(block, DuRecord::NdOffset(side), region_.nd);
            DuRecord::WriteRecord(block, DuRecord::NdAuxOffset(side), region_.ndAux);
            break;
        }
        case dmc::kEwd: DuRecord::WriteRecord(block, DuRecord::kEwd, region_.ewd); break;
        case dmc::kSd: DuRecord::WriteRecord(block, DuRecord::kSd, region_.sd); break;
        default: break;
    }
}
