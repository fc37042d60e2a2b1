// Binding of the system fault reporter to the fault area of a real generic block.
#include <gtest/gtest.h>

#include <cstring>

#include "../Classes/GenericBlockFixture.h"
#include "CSystemFaultReporter.h"
#include "SystemFaultArea.h"

namespace {

using FaultReporterTest = GenericBlockTest;

TEST_F(FaultReporterTest, FirstConstructionClearsTheLevelsAndWordsButNotTheLists) {
    SystemFaultArea* area = GenericBlock::AreaAt<SystemFaultArea>(block_);
    area->statusLevels[1] = 9;
    area->faultRequestWord = 4;
    area->faultAuralWord = 1;
    area->faultLists[1].entries[0].id = 512;
    std::memcpy(area->maintenanceList[0].text, "HSMU", 5);
    const unsigned char before = Bytes()[146623];

    {
        CSystemFaultReporter first(block_);
        EXPECT_EQ(area->statusLevels[1], 0);
        EXPECT_EQ(area->faultRequestWord, 0u);
        EXPECT_EQ(area->faultAuralWord, 0u);
        for (std::size_t i = 0; i < sizeof(TwoLineFaultList); ++i)
            EXPECT_EQ(reinterpret_cast<unsigned char*>(&area->twoLineFaultList)[i], 0xFF);
        EXPECT_EQ(area->twoLineFaultList.entries[1].id, -1);
        EXPECT_EQ(area->faultLists[1].entries[0].id, 512);
        EXPECT_STREQ(area->maintenanceList[0].text, "HSMU");
        EXPECT_EQ(Bytes()[146623], before);
    }
    // Later constructions clear nothing, and destruction leaves the block alone.
    area->faultRequestWord = 4;
    CSystemFaultReporter second(block_);
    EXPECT_EQ(area->faultRequestWord, 4u);
}

}  // namespace
