// The system part of the warning computer's record, collected from a real
// generic block.
#include <gtest/gtest.h>

#include "../Classes/GenericBlockFixture.h"
#include "EcamDataCollector.h"
#include "EcamInterfaceData.h"

namespace {

using EcamDataCollectorTest = GenericBlockTest;

TEST_F(EcamDataCollectorTest, CopiesTheSystemAreasOnlyWhileEnabled) {
    EcamInterfaceData data{};
    EcamDataCollector collector;
    collector.Initialise(block_, &data);
    Bytes()[59152 + 40 + 7] = 1;   // blue reservoir overheat
    Bytes()[57355] = 1;            // ELAC TR 1 healthy
    Bytes()[48421 + 7] = 1;        // R 1 pump low pressure
    Bytes()[48018 + 80] = 1;       // third electric pump on
    Bytes()[48379] = 1;
    collector.Collect(1.0 / 60.0);
    EXPECT_FALSE(data.SystemData.HydStatus[1].RsvrOvht()) << "disabled: nothing copied";

    collector.SetEnabled(true);
    collector.Collect(1.0 / 60.0);
    EXPECT_TRUE(data.SystemData.HydStatus[1].RsvrOvht());
    EXPECT_EQ(data.SystemData.SystemsByte(57355), 1);
    EXPECT_EQ(data.SystemData.FuelPumpByte(48421 + 7), 1);
    EXPECT_TRUE(data.SystemData.HydElecPumpOn[2]);
    EXPECT_TRUE(data.SystemData.FuelQtyBelow2000);
    // Quantities that no unit sends count as 999: not below 100.
    EXPECT_FALSE(data.SystemData.OuterTanksBelow100);
    EXPECT_FALSE(data.SystemData.TrimTankBelow100);
    EXPECT_EQ(data.SystemData.SystemsByte(56911), 0) << "outside the copy";

    collector.SetEnabled(false);
    Bytes()[59152 + 40 + 7] = 0;
    collector.Collect(1.0 / 60.0);
    EXPECT_TRUE(data.SystemData.HydStatus[1].RsvrOvht()) << "kept while disabled";
}

}  // namespace
