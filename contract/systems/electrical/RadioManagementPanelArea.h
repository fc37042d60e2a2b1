// Written by the radio management panels (navigation back-up tuning).
#pragma once
// The navigation side of the two radio management panels: the back-up VOR,
// ADF and ILS tuning with courses, the selected navigation key and the
// back-up state. The two "back-up selected" bytes of the panels lie in the
// tail of the second record.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct RadioManagementPanelRecord {
    std::int32_t vorFrequency;   // +0: MHz x 100
    std::int32_t vorCourse;      // +4: degrees magnetic
    std::int32_t adfFrequency;   // +8: kHz x 10
    std::int32_t ilsFrequency;   // +12: MHz x 100
    std::int32_t ilsCourse;      // +16: degrees magnetic
    std::uint8_t spare20[8];
    std::int32_t navigationKey;  // +28: kIlsKey when ILS is selected
    std::uint8_t spare32[4];
    std::int32_t backupActive;   // +36
    std::uint8_t tail[4];        // +40
};

struct RadioManagementPanelArea {
    static constexpr std::size_t kOffset = 52584;
    static constexpr std::int32_t kIlsKey = 7;

    RadioManagementPanelRecord side[2];  // side 1 (left), side 2 (right)

    // Navigation back-up selected on the panel of side 0 (left) or 1 (right).
    std::uint8_t BackupSelected(int panel) const { return side[1].tail[panel == 0 ? 0 : 1]; }
    void SetBackupSelected(int panel, std::uint8_t on) { side[1].tail[panel == 0 ? 0 : 1] = on; }
};

namespace radio_management_layout {
static_assert(sizeof(RadioManagementPanelRecord) == 44);
static_assert(offsetof(RadioManagementPanelRecord, navigationKey) == 28 &&
              offsetof(RadioManagementPanelRecord, backupActive) == 36);
static_assert(RadioManagementPanelArea::kOffset + sizeof(RadioManagementPanelRecord) +
                  offsetof(RadioManagementPanelRecord, tail) == 52668);
static_assert(RadioManagementPanelArea::kOffset + sizeof(RadioManagementPanelArea) == 52672);
static_assert(RadioManagementPanelArea::kOffset >= GenericBlock::kAircraftArea &&
              RadioManagementPanelArea::kOffset + sizeof(RadioManagementPanelArea) <= GenericBlock::kAircraftAreaEnd);
}  // namespace radio_management_layout
