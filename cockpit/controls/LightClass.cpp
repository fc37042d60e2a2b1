/*
 * Shows a lamp through the button base's four picture slots, filled as lit, unlit, lit, unlit.
 * Initialise builds the paths and loads the pictures, SetState folds the power flag into SetLamp,
 * and SetLamp keeps the lamp code and the picture index in step for the drawing methods.
 */
#include "LightClass.h"

LightClass::LightClass()
    : CButtonClass("%Z% KT-P-0001-02 KT-P-0001-03-2105 LightClass $Revision: 1.3 $ ",
                   "%Z% KT-P-0001-02 KT-P-0001-03-2105 BaseDisplay.h $Revision: 1.1 $ ") {}

bool LightClass::Initialise(const PanelButtonDesc& desc) {
    SetScale(desc.scale);
    CockpitControlDesc control;
    control.type = kLight;
    control.fourImages = 1;
    static constexpr const char* kFiles[4] = {"\\On.bmp", "\\Off.bmp", "\\On.bmp", "\\Off.bmp"};
    for (int i = 0; i < 4; ++i)
        BuildControlPath(control.imageFiles[i], CockpitControlDesc::kPathSize, desc.folder, desc.name, kFiles[i]);
    control.x = ScaleValue(desc.x) + desc.originX;
    control.y = ScaleValue(desc.y) + desc.originY;
    momentary_ = 1;
    singleLamp_ = 1;
    const bool ok = CBaseCockpitControl::Initialise(control);
    id_ = desc.id;
    return ok;
}

void LightClass::SetLamp(bool on, bool test) {
    // The test overrides missing power: SetState(false, true, true) selects picture 0,
    // SetState(false, true, false) picture 1.
    lampCode_ = on || test ? kUpperLit : kNoneLit;
    currentImage_ = lampCode_ == kUpperLit ? 0 : 1;
}

void LightClass::SetState(bool powered, bool on, bool test) { SetLamp(powered && on, test); }

void LightClass::DrawIf(bool show, draw::Canvas* dc) {
    if (show) CBaseCockpitControl::Draw(dc);
}

void LightClass::DrawLitAt(draw::Canvas* dc, int x, int y) const { DrawSlot(dc, 0, x, y); }
