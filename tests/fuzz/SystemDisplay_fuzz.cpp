// The SD display unit over SD records of any bytes, as the display system's
// output copy leaves them in the shared block: the input is the 504-byte
// record (zero-padded), copied to the block where the pages read their
// areas, and painted twice so that the page-change counter moves too.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "DuRecord.h"
#include "GenericBlockMap.h"
#include "Picture.h"
#include "SystemDisplay.h"

namespace {
struct Rig {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{380, 380};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    SystemDisplay unit;
    Rig() {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        DisplayHeadPlacement p;
        p.scale = 370.0 / 800.0;
        p.left = p.top = 4;
        p.right = p.bottom = 374;
        p.display = &display;
        p.block = block.data();
        unit.Initialise(p);
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig rig;
    SdDuRecord record;
    std::memset(&record, 0, sizeof record);
    std::memcpy(&record, data, size < sizeof record ? size : sizeof record);
    DuRecord::WriteRecord(rig.block.data(), DuRecord::kSd, record);
    rig.unit.Update(record, &rig.canvas);
    rig.unit.Update(record, &rig.canvas);
    return 0;
}
