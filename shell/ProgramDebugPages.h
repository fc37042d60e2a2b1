#pragma once
// The main loop's own engineering page "PROGRAM DATA" (page 11, sub-pages
// 0 to 6): the shared-memory layout, the freeze flags, the altitudes, two
// pages of loop timings and the side-stick inputs of each side.
#include "DebugPage.h"
#include "DebugPageIds.h"
#include "VisualBlockMap.h"

struct LoopStatistics;

class ProgramDebugPages {
public:
    static constexpr int kPageId = debug_page_ids::kProgram;
    static constexpr int kSubPageCount = 6;
    static constexpr const char* kTitle = "PROGRAM DATA";
    static constexpr int kVisualBlockSize = static_cast<int>(VisualBlock::kSize);

    explicit ProgramDebugPages(void* block);

    void SetUpDebugPages();
    // Once per full model step: writes the selected sub-page while page 11
    // is selected. `graphicsTime` is the mean paint time in milliseconds;
    // `visualBlock` the address of the visual-interface block in this program.
    void WriteDebugPages(const LoopStatistics& statistics, double graphicsTime, const void* visualBlock);

    void DebugPageSharedMemory(const void* visualBlock);
    void DebugPageFreezeFlags();
    void DebugPageAltitudes();
    void DebugPageTimings(const LoopStatistics& statistics, double graphicsTime);
    void DebugPageFrameTimes(const LoopStatistics& statistics);
    void DebugPageSideStick(int side);

    DebugPage& GetDebugPage() { return page_; }

private:
    void* block_;
    DebugPage page_;
};
