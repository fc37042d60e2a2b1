// The malfunction test of the system-model base, on a real generic block.
#include <gtest/gtest.h>

#include "AnnunciatorSupplyArea.h"
#include "BaseModel.h"
#include "GenericBlockFixture.h"

namespace {

class PoweredModel : public BaseModel {
public:
    using BaseModel::BaseModel;
    void SetPower(bool first, bool second) {
        indicationPower1_ = first;
        indicationPower2_ = second;
    }
};

class BaseModelTest : public GenericBlockTest {
protected:
    void Arm(int byteOfBank) { Bytes()[annunciator_supply::kLightTransformerBanks + byteOfBank] = 1; }
    void Activate(int index) { Bytes()[annunciator_supply::kAnnunciatorUnits + index] = 1; }
};

TEST_F(BaseModelTest, MalfunctionNeedsArmedBankActiveIndexAndPowerOrLampTest) {
    PoweredModel model(block_);
    EXPECT_NE(model.GetFaultReporter(), nullptr);
    Arm(2);  // bank 2
    Arm(3);  // bank 4
    Activate(6);
    Activate(12);
    Activate(26);

    struct Case {
        bool power;
        int bank, index;
        bool expected;
    };
    const Case cases[] = {
        {true, 2, 6, true},   {true, 4, 12, true}, {true, 2, 26, true},
        {true, 2, 7, false},  // index not set
        {true, 0, 6, false},  // bank not armed
        {true, 3, 6, false},  // bank 3 has no byte: never armed
        {true, 5, 6, false},  {true, 2, 27, false}, {true, 2, -1, false},
        {false, 2, 6, false},  // unpowered, no lamp test
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.CheckMalfunction(c.power, c.bank, c.index), c.expected) << c.bank << "/" << c.index;

    Bytes()[GenericBlock::kLampTestFlag] = 1;
    EXPECT_TRUE(model.CheckMalfunction(false, 2, 6));
    Bytes()[annunciator_supply::kLightTransformerBanks + 2] = 0;
    EXPECT_FALSE(model.CheckMalfunction(false, 2, 6));  // the lamp test does not arm a bank
}

TEST_F(BaseModelTest, ActiveTestsUseTheirIndicationPowerByte) {
    PoweredModel model(block_);
    Arm(1);
    Activate(0);
    EXPECT_FALSE(model.IsMalfunctionActive(1, 0));  // cleared by the constructor
    EXPECT_FALSE(model.IsMalfunctionActive2(1, 0));
    model.SetPower(true, false);
    EXPECT_TRUE(model.IsMalfunctionActive(1, 0));
    EXPECT_FALSE(model.IsMalfunctionActive2(1, 0));
    model.SetPower(false, true);
    EXPECT_FALSE(model.IsMalfunctionActive(1, 0));
    EXPECT_TRUE(model.IsMalfunctionActive2(1, 0));
}

}  // namespace
