// The main program's writers into the visual and terrain blocks, on real
// attached blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "BlockField.h"
#include "CTrnShm.h"
#include "CVisShm.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "TerrainBlockMap.h"
#include "TerrainExchange.h"
#include "TerrainOut.h"
#include "TestSupport.h"
#include "VisualBlockMap.h"
#include "VisualInterface.h"

namespace gb = GenericBlock;
namespace vb = VisualBlock;
namespace tb = TerrainBlock;

namespace {

// Seeds the input fields of real attached blocks through raw offsets, runs a writer over them and
// reads the other block back. The fixture owns the three block objects; the untyped views point
// into their memory and are usable only until TearDown deletes them. Writers get two views and
// move data between them on each Update or Exchange, while SetStopped changes the run status
// afterwards. Two further tests do without blocks: one calls the static angle conversion, the
// other builds the writers on null pointers.
class BlockWritersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the blocks are constructed and unset only after the names are removed, so
        // attaching and removal run under the same value.
        setenv("VELTRANE_SHM_NAMESPACE", (testsupport::UniqueName("vis") + "_").c_str(), 1);
        generic_ = new KT_P_0001_02_Shm;
        visual_ = new CVisShm;
        terrain_ = new CTrnShm;
        // A failed assertion here leaves the views null and makes gtest skip the test body, while
        // TearDown still runs and deletes whatever was created.
        ASSERT_TRUE(generic_->IsValid() && visual_->IsValid() && terrain_->IsValid());
        g_ = generic_->GetView();
        v_ = visual_->GetView();
        t_ = terrain_->GetView();
    }
    void TearDown() override {
        delete terrain_;
        delete visual_;
        delete generic_;
        for (const char* n : {"GenericSimSharedMemory", "VisualInterface", "TrnShmSpace"}) SharedBlock::Remove(n);
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }
    KT_P_0001_02_Shm* generic_ = nullptr;
    CVisShm* visual_ = nullptr;
    CTrnShm* terrain_ = nullptr;
    void* g_ = nullptr;
    void* v_ = nullptr;
    void* t_ = nullptr;
};

TEST_F(BlockWritersTest, UpdateCopiesPositionTimesAndAirport) {
    SetField(g_, gb::kSimUtcTime, std::int32_t{36000});
    SetField(g_, gb::kSimLocalTime, std::int32_t{39600});
    SetField(g_, flight_model_out::kAltitude, 1000.0);
    SetField(g_, terrain_out::kNearestAirportElevation, 25.0);
    SetField(g_, flight_model_out::kSinPitch, 0.5);
    SetField(g_, flight_model_out::kPitchDeg, 30.0);
    SetField(g_, flight_model_out::kRollDeg, -5.0);
    SetField(g_, flight_model_out::kHeadingDeg, 270.5);
    SetField(g_, flight_model_out::kLatitude, 51.47);
    SetField(g_, flight_model_out::kLongitude, -0.46);
    // An ident that fills its five bytes without a terminator.
    std::memcpy(static_cast<char*>(g_) + terrain_out::kNearestAirportIdent, "EGLLX", 5);
    // Filled with a nonzero value so that the later check for 0 shows that Update wrote the byte.
    SetField<std::uint8_t>(v_, vb::kZeroByte, 0xEE);
    SetField<std::uint8_t>(v_, vb::kAirportIdent + 5, 0x77);  // next field untouched

    VisualInterface writer(g_, v_, 9);
    // The mark is already there before the first Update, so the constructor writes it.
    EXPECT_EQ(GetField<std::int32_t>(v_, vb::kWriterMark), 4);
    writer.Update(45);

    EXPECT_EQ(GetField<std::int32_t>(v_, vb::kViewCode), 4);
    // The source holds EGLLX with no terminator. Only four letters may arrive, with the fifth byte
    // as the terminator; a plain copy of five bytes would let this string run on into the 0x77
    // behind it.
    EXPECT_STREQ(static_cast<const char*>(v_) + vb::kAirportIdent, "EGLL");
    EXPECT_EQ(GetField<std::uint8_t>(v_, vb::kAirportIdent + 5), 0x77);
    EXPECT_EQ(GetField<std::int32_t>(v_, vb::kUtcTime), 36000);
    EXPECT_EQ(GetField<std::int32_t>(v_, vb::kLocalTime), 39600);
    // View type 9 has an eye offset of 30, scaled by the sine of the pitch: 1000 - 25 + 30 * 0.5 =
    // 990. The plain altitude below stays 1000, without the airport elevation taken off.
    EXPECT_DOUBLE_EQ(GetField<double>(v_, vb::kEyeAltitude), 1000.0 - 25.0 + 30.0 * 0.5);
    EXPECT_EQ(GetField<double>(v_, vb::kAltitude), 1000.0);
    EXPECT_EQ(GetField<double>(v_, vb::kPitch), 30.0);
    EXPECT_EQ(GetField<double>(v_, vb::kRoll), -5.0);
    EXPECT_EQ(GetField<double>(v_, vb::kHeading), 270.5);
    EXPECT_EQ(GetField<double>(v_, vb::kLatitude), 51.47);
    EXPECT_EQ(GetField<double>(v_, vb::kLongitude), -0.46);
    EXPECT_EQ(GetField<std::uint8_t>(v_, vb::kZeroByte), 0);
    EXPECT_EQ(GetField<std::int32_t>(v_, vb::kRunStatus), 255);

    writer.SetStopped();
    // The same field reads 255 after an Update, so a reader can tell a running writer from a
    // stopped one.
    EXPECT_EQ(GetField<std::int32_t>(v_, vb::kRunStatus), 0xFFFFFF);
    EXPECT_EQ(GetField<std::uint32_t>(v_, vb::kUsersCounter), 1u);  // the writer leaves the counter alone
}

// The eight multiples of 45 from 0 to 315 give the distinct codes 0 to 7. Any other angle tried
// gives 8: 46 is not rounded to 45, and 360 is not wrapped round to 0.
TEST(VisualInterfaceCodes, HatAnglesGiveViewCodes) {
    const struct {
        std::int32_t angle, code;
    } cases[] = {{0, 0},   {45, 4},  {90, 2},  {135, 7}, {180, 5}, {225, 6}, {270, 1},
                 {315, 3}, {-1, 8},  {65535, 8}, {46, 8}, {360, 8}};
    for (const auto& c : cases) EXPECT_EQ(VisualInterface::ViewCode(c.angle), c.code) << c.angle;
}

TEST(VisualInterfaceCodes, ViewTypeSelectsEyeHeightAndNullBlocksAreIgnored) {
    const struct {
        int type;
        double offset;
    } cases[] = {{6, 0.0}, {7, 30.0}, {9, 30.0}, {10, 20.0}, {13, 20.0}, {14, 0.0}};
    // The types sit on both sides of each change: 6 and 14 give no offset, 7 and 9 give 30, 10 and
    // 13 give 20.
    for (const auto& c : cases) EXPECT_EQ(VisualInterface(nullptr, nullptr, c.type).EyeHeightOffset(), c.offset);

    // There is nothing to compare here; the calls pass by returning without touching memory.
    VisualInterface none(nullptr, nullptr, 9);
    none.Update(45);
    none.SetStopped();
    TerrainExchange nothing(nullptr, nullptr);
    nothing.Exchange();
    nothing.SetStopped();
}

TEST_F(BlockWritersTest, TerrainExchangeBothWays) {
    // The counter and the value travel from the terrain block to the generic one, position and
    // heading the other way. The negative value shows that the sign survives the copy.
    SetField(t_, tb::kUpdateCounter, std::uint32_t{77});
    SetField(t_, tb::kTerrainValue, std::int32_t{-120});
    SetField(g_, flight_model_out::kLatitude, 48.35);
    SetField(g_, flight_model_out::kLongitude, 11.78);
    SetField(g_, flight_model_out::kPubHeading, 84.0);
    SetField(g_, flight_model_out::kHeadingDeg, 1.0);  // not the one sent

    TerrainExchange exchange(g_, t_);
    exchange.Exchange();
    EXPECT_EQ(GetField<std::uint32_t>(g_, gb::kTerrainUpdateCopy), 77u);
    EXPECT_EQ(GetField<std::int32_t>(g_, gb::kTerrainValueCopy), -120);
    EXPECT_EQ(GetField<double>(t_, tb::kLatitude), 48.35);
    EXPECT_EQ(GetField<double>(t_, tb::kLongitude), 11.78);
    EXPECT_EQ(GetField<double>(t_, tb::kHeading), 84.0);
    EXPECT_EQ(GetField<std::int32_t>(t_, tb::kRunStatus), 255);

    exchange.SetStopped();
    EXPECT_EQ(GetField<std::int32_t>(t_, tb::kRunStatus), 0xFFFFFF);
}

}  // namespace
