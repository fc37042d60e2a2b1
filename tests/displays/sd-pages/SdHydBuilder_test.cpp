// Both HYD page builders on the DMCs' real block: the wide body's four
// columns copied from the hydraulic systems' published records, the narrow
// body's records converted from its hydraulic area.
#include <cstring>

#include "HydSdRecord.h"
#include "SdHydFields.h"
#include "SdRig.h"
#include "Z26_EnginesOut.h"

using namespace sdpage::hyd;

namespace {
// Input goes into the rig's block, the DMCs are stepped, and F reads one value back at a byte
// offset of the built page.
struct HydBuilderTest : SdRig {
    template <class T>
    static T F(const SdPageData& r, std::size_t at) {
        return sdpage::Get<T>(r, at);
    }
};

TEST_F(HydBuilderTest, WideBodyCopiesTheFourColumnsWhereThePageReadsThem) {
    Set<std::int32_t>(sdinputs::kAircraftFit, 9);
    Phase(1);
    for (int n = 0; n < HydSdArea::kColumnCount; ++n) {
        // Each column gets its own pressure, 3000 to 3000 + n, so a column copied to the wrong
        // place fails the comparison below. These whole numbers are exact in a float, which allows
        // the plain equality.
        HydSdRecord r{};
        r.pressure = 3000.0f + n;
        r.ratSpeed = 4600 * (n == HydSdArea::kRat);
        r.engPumpDeliveryColour = 'G';
        Set<HydSdRecord>(HydSdArea::kOffset + sizeof r * n, r);
    }
    Bytes()[engines_out::kEngine2Running] = 1;
    Step();
    Press(DmcSd::kHydPage);
    Step(DmcSd::kKeyDelay + 2);
    // An assert, because the offsets read below have their meaning only on the HYD page.
    ASSERT_EQ(Code(), sdpage::kHyd);
    const SdPageData r = Sd();
    for (int n = 0; n < HydSdArea::kColumnCount; ++n) {
        const HydSdRecord c = F<HydSdRecord>(r, Column(n));
        EXPECT_EQ(c.pressure, 3000.0f + n) << n;
        EXPECT_EQ(c.engPumpDeliveryColour, 'G');
    }
    EXPECT_EQ(F<HydSdRecord>(r, Column(HydSdArea::kRat)).ratSpeed, 4600);
    EXPECT_EQ(F<std::uint8_t>(r, kEngineRunning), 0);
    EXPECT_EQ(F<std::uint8_t>(r, kEngineRunning + 1), 1);
}

TEST_F(HydBuilderTest, NarrowBodyStatesPressureLevelAndTheBlueFireValve) {
    NarrowPage(6);  // HYD
    ASSERT_EQ(Code(), sdpage::kNarrowHyd);
    constexpr std::size_t kArea = 158992;
    // The first two rows bracket the low limit: 99.97245 still gives status 5, 99.9725 gives 1.
    // Invalid data gives 6 even at 3000, and NaN counts as low. The level status follows its own
    // valid byte alone, 1 or 2.
    struct Case {
        double pressure;
        std::uint8_t valid, levelValid;
        std::int32_t status, levelStatus;
    } cases[] = {{99.97245156774798, 1, 1, 5, 1}, {99.9725, 1, 0, 1, 2}, {3000.0, 0, 1, 6, 1}, {NAN, 1, 1, 5, 1}};
    for (const Case& c : cases) {
        for (int n = 0; n < 3; ++n) {
            // The systems lie 40 bytes apart, so system 1 has its pressure at 158992 + 40 + 104 =
            // 159136.
            const std::size_t a = kArea + 40 * n;
            Set<double>(a + 104, c.pressure);
            Bytes()[a + 90] = c.valid;
            Bytes()[a + 87] = c.levelValid;
            Bytes()[a + 75] = 0;  // fire valves shut
        }
        Step(2);
        const SdPageData r = Sd();
        for (int n = 0; n < 3; ++n) {
            const HydSdRecord s = F<HydSdRecord>(r, narrow::System(n));
            EXPECT_EQ(s.pressureStatus, c.status) << c.pressure << " system " << n;
            EXPECT_EQ(s.quantityStatus, c.levelStatus) << n;
            EXPECT_EQ(s.fireValveOpen, n == 1 ? 1 : 0) << "blue always shows its valve open";
        }
    }
}
}  // namespace
