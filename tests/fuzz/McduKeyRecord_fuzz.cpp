// The MCDU managers reading the key records that the MCDU panels (other
// programs in a cockpit) write: the input is a run of 40-byte frames, each
// the first 40 bytes of both sides' key records (codes, function keys and a
// scratch pad without a guaranteed terminator), the subsystem words and the
// page ids, and the flight-management object runs one update per frame with
// both MCDUs supplied. Links mcdu and fmsmanagement.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "CDualFmc.h"
#include "FmsInputBlock.h"
#include "GenericBlockMap.h"
#include "McduFuzzRig.h"
#include "McduKeyRecord.h"
#include "StartupPause.h"

namespace {

void NoPause(int) {}

using Rig = McduFuzzRig;

constexpr std::size_t kFrame = 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetStartupPause(NoPause);
    static Rig* rig = new Rig;
    auto* bytes = static_cast<unsigned char*>(rig->block);
    auto* input = reinterpret_cast<FmsInputBlock*>(bytes + FmsInputBlock::kOffset);
    auto* keys = reinterpret_cast<McduKeyRecord*>(bytes + McduKeyRecord::kWideBodyOffset);
    rig->fmc->ResetFms();
    for (std::size_t at = 0; at + kFrame <= size && at < 400 * kFrame; at += kFrame) {
        const std::uint8_t* f = data + at;
        std::memcpy(&keys[f[0] & 1], f + 1, 37);
        FmcSharedData& d = rig->fmc->Active().data;
        if (f[38] & 1) std::memcpy(&d.McduSubsystem[f[38] >> 7], f + 2, sizeof(std::int32_t));
        if (f[38] & 2) rig->fmc->Mcdu(f[38] >> 7).SetPageId(static_cast<int>(f[39]) * 41 - 100);
        // The FMS input block as the interface model leaves it: both MCDUs
        // supplied unless the frame says otherwise.
        std::memset(input, 0, sizeof *input);
        input->mcdu1Active = (f[39] & 1) == 0;
        input->mcdu2Active = (f[39] & 2) == 0;
        rig->fmc->Update(2.0 / 60.0);
    }
    return 0;
}
