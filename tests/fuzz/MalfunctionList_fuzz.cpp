// The Malfunctions program's list over a malfunction area that another
// program wrote: the input fills the area from its rotating indices to the
// last record (names without terminators, flags of any value, indices and
// window of any value); then the list, the picks, the window box, a system
// page's records and the scenarios run over it. Links malfunctions.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "GenericBlockMap.h"
#include "MalfunctionList.h"
#include "MalfunctionRecord.h"
#include "MalfunctionTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::vector<std::uint8_t> block(GenericBlock::kSize);
    std::fill(block.begin(), block.end(), 0);
    constexpr std::size_t kStart = MalfunctionRecords::kUpIndex;
    constexpr std::size_t kEnd = MalfunctionRecords::RecordOffset(MalfunctionRecords::kSlotCount);
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    ++data;
    --size;
    std::memcpy(block.data() + kStart, data, std::min(size, kEnd - kStart));

    MalfunctionList list(block.data());
    if (choice & 1) list.WriteMalfunctionNames();
    list.Refresh((choice & 2) != 0);
    for (int row = 0; row <= MalfunctionList::kRows + 1; ++row) {
        const MalfunctionList::Row& r = list.GetRow(row);
        if (std::strlen(r.name) > MalfunctionList::kNameWidth - 1 && r.name[0] != ' ') __builtin_trap();
    }
    list.RandomOneFailure();
    list.RandomTwoFailures();
    list.IsShortWindow();
    list.ToggleWindow();
    const int page = choice >> 4;  // 0 to 15: pages outside 1 to 11 too
    if (const MalfunctionTable::Page* p = MalfunctionTable::FindPage(page)) {
        for (int r = 0; r < p->rows; ++r) {
            char name[MalfunctionList::kNameWidth + 1];
            list.CopyName(p->records[r], name);
            list.Activate(p->records[r]);
            list.ClearActive(p->records[r]);
        }
    }
    list.ArmScenario((choice >> 2) & 3);
    list.ClearAll((choice & 2) != 0);
    return 0;
}
