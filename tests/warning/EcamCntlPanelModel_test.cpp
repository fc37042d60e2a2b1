// The ECAM control panel model between the panel's areas and the display
// system: the keys that pass without the panel's power, the panel record of
// a valid DMC with the power, the lamp test and the cockpit manager's byte.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BlockField.h"
#include "DisplaySystemData.h"
#include "EcamCntlPanelModel.h"
#include "EcamPanelInputs.h"
#include "EcamPanelOutputs.h"
#include "GenericBlockMap.h"

namespace {
struct Rig {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    DisplaySystemData data;
    EcamCntlPanelModel model{block.data(), &data};
    Rig() { data.wiring = dmc::kZ26Wiring; }
    void Key(std::int32_t key) { SetField<std::int32_t>(block.data(), EcamPanelOutputs::kOffset + 4, key); }
    EcamPanelInputs Inputs() const { return GetField<EcamPanelInputs>(block.data(), EcamPanelInputs::kOffset); }
};
}  // namespace

TEST(EcamCntlPanelModel, WithoutPowerOnlyEmergencyCancelAndTheLastKeysPass) {
    struct Case {
        std::int32_t key;
        bool passes;
    };
    Rig rig;
    rig.model.Update();
    for (const Case& c : {Case{1, true}, Case{15, true}, Case{19, true}, Case{0, false}, Case{2, false},
                          Case{14, false}, Case{-1, false}}) {
        rig.Key(c.key);
        rig.model.Update();
        EXPECT_EQ(rig.data.ecamPanel.keyWord, c.passes ? c.key : -1) << c.key;
    }
    EXPECT_EQ(rig.Inputs().litKey, 99);
    EXPECT_EQ(rig.Inputs().powered, 0);
    EXPECT_STREQ(rig.data.ecamPanel.typeText, "Z26");

    rig.block[56192] = 1;  // DC ESS
    rig.model.Update();
    rig.Key(5);
    rig.model.Update();
    EXPECT_EQ(rig.data.ecamPanel.keyWord, 5);
    EXPECT_TRUE(rig.model.IsPowered());
}

TEST(EcamCntlPanelModel, ThePanelShowsAValidDmcsRecordAndTheLampTest) {
    Rig rig;
    rig.block[56192] = 1;
    rig.data.dmc[0].valid = 0;
    rig.data.dmc[1].valid = 1;
    rig.data.ecamPanel.record[1].shownPage = 7;
    rig.data.ecamPanel.record[1].litKey = 7;
    rig.block[EcamPanelInputs::kOffset + 10] = 1;  // the cockpit manager's lamp-test request
    rig.block[GenericBlock::kLampTestFlag] = 1;
    rig.model.Update();
    EcamPanelInputs in = rig.Inputs();
    EXPECT_EQ(in.shownPage, 7);
    EXPECT_EQ(in.litKey, 7);
    EXPECT_EQ(in.powered, 1);
    EXPECT_EQ(in.lampTest, 1);
    EXPECT_EQ(in.lampTestRequest, 1);  // kept
    rig.block[56192] = 0;
    rig.model.Update();
    in = rig.Inputs();
    EXPECT_EQ(in.litKey, 99);
    EXPECT_EQ(in.shownPage, 7);
    EXPECT_EQ(in.lampTest, 0);
    EXPECT_EQ(in.lampTestRequest, 1);
}
