// The wind on the ND as the display computers compute it: the DMCs' model
// on a real block with the inertial data of a steady wind from 270 at 20 kt,
// its ND record drawn through NavDisplay::Draw on the ROSE NAV page.
#include <cmath>
#include <cstring>

#include "../../platform/draw/PixelProbe.h"
#include "BaseDisplay.h"
#include "Canvas.h"
#include "DisplayColours.h"
#include "DisplayWind.h"
#include "DmcRig.h"
#include "NavDisplay.h"
#include "Picture.h"

using namespace DisplayColour;

namespace {
class NdWindFromDmcs : public DmcRig {
protected:
    void SetUp() override {
        DmcRig::SetUp();
        PowerAll(true);
        SwitchUnitsOn(true);
        NormalSensors();
        const std::int32_t sizes[8] = {90, 70, 100, 90, 120, 80, 60, 0};
        std::memcpy(Bytes() + GenericBlock::kFontSizes, sizes, sizeof sizes);
    }
};
}  // namespace

TEST_F(NdWindFromDmcs, TheNdReadsTheWindFromTheWestWithTheArrowPointingRight) {
    // Heading 000 at 150 m/s true airspeed; the wind blows towards 090.
    const double wind = 20.0 * 0.5144456333854638;
    IrSignal(20, 0.0);
    IrSignal(29, std::atan2(wind, 150.0) * 57.29577951308232);
    IrSignal(23, std::hypot(150.0, wind));
    Step(60 * 60 * 4);
    NdDuRecord r = Nd(0);
    EXPECT_NEAR(r.windSpeed, 20.0, 0.01) << "the DMCs' filtered wind, a little short of 20";
    r.header.page = 4;  // ROSE NAV
    draw::Picture target(370, 370);
    draw::Canvas canvas(&target);
    NavDisplay nd;
    DisplayHeadPlacement p;
    p.scale = 0.4625;
    p.right = p.bottom = 370;
    p.block = Bytes();
    nd.Initialise(p);
    for (int i = 0; i < 3; ++i) {
        nd.UpdateData(r);
        nd.Draw(true, r, &canvas);
    }
    target.SavePng(probe::PictureFolder() + "/nd-wind-from-dmcs.png");

    // Where the head's wind block stands, and the text it shows there.
    draw::Picture reference(370, 370);
    draw::Canvas c(&reference);
    BaseDisplay base;
    base.SetScale(0.4625);
    base.SetDCAndBlock(&c, Bytes());
    base.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
    DisplayWind item;
    DisplayItemPlacement w;
    w.width = 28.0;
    w.height = 11.0;
    w.scale = 0.4625;
    w.display = &base;
    item.Initialise(w);
    base.DrawText(item.GetWindTextPoint(), "270       20", Black, Green, DisplayFont::Main);
    int ink = 0, missing = 0;
    for (int y = 0; y < 370; ++y)
        for (int x = 0; x < 370; ++x)
            if (reference.GetPixel(x, y) == Green) {
                ++ink;
                missing += target.GetPixel(x, y) != Green;
            }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(missing, 0) << "\"270\" and \" 20\"";
    const draw::Point base0 = item.GetArrowBase();
    const int len = item.GetArrowLength();
    EXPECT_GT(probe::Of(target, Green, draw::Rect{base0.x + 3, base0.y - 4, base0.x + len + 2, base0.y + 4}).count, 0);
    EXPECT_EQ(probe::Of(target, Green, draw::Rect{base0.x - len - 2, base0.y - 4, base0.x - 3, base0.y + 4}).count, 0)
        << "the arrow points right";
}
