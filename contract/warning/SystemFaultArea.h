// Written by every model's CSystemFaultReporter.
#pragma once
// System fault lists of the generic block (146624 to 157003): the STATUS-page
// levels, four level lists and the merged list of inoperative-system texts,
// the two-line list, the request and aural words and the maintenance list.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

namespace SystemFault {
inline constexpr int kEntriesPerList = 68;
inline constexpr int kLevelLists = 4;
inline constexpr int kNameSize = 14;  // at most 13 characters
inline constexpr int kMaintenanceEntries = 10;
}  // namespace SystemFault

struct FaultEntry {
    char name[SystemFault::kNameSize];
    std::uint16_t slot;  // own index 0..67; 0xFFFF after a clear
    std::int32_t id;     // > 0 active; -1 after a clear; 0 never used
    std::int32_t level;
};

struct FaultList {
    std::uint8_t reserved[20];
    FaultEntry entries[SystemFault::kEntriesPerList];
};

struct TwoLineFaultEntry {
    char name[16];
    std::int32_t id;  // -1 marks a free entry
};

struct TwoLineFaultList {
    std::uint8_t active;
    std::uint8_t reserved[3];
    TwoLineFaultEntry entries[2];
};

struct MaintenanceEntry {
    char text[24];
    char code[10];
    std::uint8_t reserved[2];
    std::int32_t id;
};

struct SystemFaultArea {
    static constexpr std::size_t kOffset = 146624;

    std::int32_t statusLevels[3];
    std::uint8_t reserved12[4];
    std::int32_t activeFaultCount;
    std::uint8_t reserved20[1632];
    std::uint8_t reserved1652[16];
    FaultList faultLists[SystemFault::kLevelLists];  // levels 0 to 3
    FaultList mergedFaultList;
    TwoLineFaultList twoLineFaultList;
    std::uint32_t faultRequestWord;
    std::uint32_t faultAuralWord;
    MaintenanceEntry maintenanceList[SystemFault::kMaintenanceEntries];
};

namespace system_fault_layout {
constexpr std::size_t At(std::size_t member) { return SystemFaultArea::kOffset + member; }
static_assert(sizeof(FaultEntry) == 24);
static_assert(offsetof(FaultEntry, slot) == 14 && offsetof(FaultEntry, id) == 16 && offsetof(FaultEntry, level) == 20);
static_assert(sizeof(FaultList) == 1652);
static_assert(sizeof(TwoLineFaultList) == 44);
static_assert(sizeof(MaintenanceEntry) == 40 && offsetof(MaintenanceEntry, id) == 36);
static_assert(At(offsetof(SystemFaultArea, activeFaultCount)) == 146640);
static_assert(At(offsetof(SystemFaultArea, reserved1652)) == 148276);
static_assert(At(offsetof(SystemFaultArea, faultLists)) == 148292);
static_assert(At(offsetof(SystemFaultArea, faultLists) + sizeof(FaultList) * 3) == 153248);
static_assert(At(offsetof(SystemFaultArea, mergedFaultList)) == 154900);
static_assert(At(offsetof(SystemFaultArea, twoLineFaultList)) == 156552);
static_assert(At(offsetof(SystemFaultArea, faultRequestWord)) == 156596);
static_assert(At(offsetof(SystemFaultArea, faultAuralWord)) == 156600);
static_assert(At(offsetof(SystemFaultArea, maintenanceList)) == 156604);
static_assert(At(sizeof(SystemFaultArea)) == GenericBlock::kMalfunctionAreaEnd);
static_assert(SystemFaultArea::kOffset >= GenericBlock::kMalfunctionArea);
}  // namespace system_fault_layout
