/*
 * Turns clicks around a knob picture into one of eight positions, each with its own image.
 * Initialise loads the images of the positions in use and then lays the click zones over a
 * three-by-three grid of the picture. HandleMouse looks for the zone under the point and hands its
 * number to SetPosition, which changes position and image together. Zones are kept relative to the
 * knob and moved to the canvas only for drawing.
 */
#include "KnobClass.h"

#include "Canvas.h"

namespace {
constexpr const char* kFiles[KnobClass::kPositionCount] = {"\\Knob000.bmp", "\\Knob045.bmp", "\\Knob090.bmp",
                                                          "\\Knob135.bmp", "\\Knob180.bmp", "\\Knob225.bmp",
                                                          "\\Knob270.bmp", "\\Knob315.bmp"};
// Row and column of each position's cell in the three-by-three grid.
constexpr int kZoneCell[KnobClass::kPositionCount][2] = {{0, 1}, {0, 2}, {1, 2}, {2, 2},
                                                         {2, 1}, {2, 0}, {1, 0}, {0, 0}};
}  // namespace

KnobClass::KnobClass()
    : CBaseCockpitControl("%Z% KT-P-0001-02 KT-P-0001-03-2104 KnobClass $Revision: 1.4 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-03-2104 BaseDisplay.h $Revision: 1.1 $ ") {}

bool KnobClass::Initialise(const KnobDesc& desc) {
    CockpitControlDesc control;
    control.type = kKnob;
    for (int i = 0; i < kPositionCount; ++i) {
        positions_[i] = desc.positions[i] != 0;
        // An unused position keeps an empty path, which stands for no image.
        if (positions_[i])
            BuildControlPath(control.imageFiles[i], CockpitControlDesc::kPathSize, desc.folder, desc.name, kFiles[i]);
    }
    SetScale(desc.scale);
    control.x = ScaleValue(desc.x) + desc.originX;
    control.y = ScaleValue(desc.y) + desc.originY;
    initialised_ = CBaseCockpitControl::Initialise(control);
    // The zones are cut from the bitmap size, so they wait for a successful load.
    if (initialised_) BuildZones();
    return initialised_;
}

bool KnobClass::InitialiseWithMargins(const KnobDesc& desc) {
    // Stored first because Initialise builds the zones from them.
    verticalMargin_ = desc.verticalMargin;
    horizontalMargin_ = desc.horizontalMargin;
    return Initialise(desc);
}

void KnobClass::BuildZones() {
    const int w = bitmapWidth_ / 3;
    const int h = bitmapHeight_ / 3;
    for (int i = 0; i < kPositionCount; ++i) {
        const int row = kZoneCell[i][0];
        const int column = kZoneCell[i][1];
        draw::Rect& z = zones_[i];
        z = {column * w, row * h, column * w + w, row * h + h};
        // Margins widen only the outer sides of the grid. For a 90 by 90 picture with margins 5
        // vertical and 10 horizontal, position 1 (top right) grows from {60, 0, 90, 30} to {60,
        // -5, 100, 30}.
        if (row == 0) z.top -= verticalMargin_;
        if (row == 2) z.bottom += verticalMargin_;
        if (column == 2) z.right += horizontalMargin_;
        if (column == 0) z.left -= horizontalMargin_;
    }
}

void KnobClass::HandleMouse(const CockpitMouseEvent& event) {
    // Any event type but 0 turns the knob, so either mouse button will do.
    if (event.type == 0 || !initialised_) return;
    draw::Point p;
    ToLocalPoint(p, &event);
    for (int i = 0; i < kPositionCount; ++i) {
        const draw::Rect& z = zones_[i];
        if (positions_[i] && z.left < p.x && p.x < z.right && z.top < p.y && p.y < z.bottom) {
            SetPosition(i);
            return;
        }
    }
}

void KnobClass::SetPosition(int position) {
    if (!HasPosition(position)) return;
    position_ = position;
    currentImage_ = position;
}

void KnobClass::GetClickZone(draw::Rect& out, int zone) const {
    // A zone number out of range leaves the caller's rectangle as it was.
    if (zone >= 0 && zone < kPositionCount) out = zones_[zone];
}

void KnobClass::DrawClickZone(int zone, draw::Canvas* dc) const {
    if (!dc || zone < 0 || zone >= kPositionCount) return;
    const draw::Rect& z = zones_[zone];
    dc->Rectangle(z.left + x_, z.top + y_, z.right + x_, z.bottom + y_);
    // The margins can carry a zone beyond the picture, so the damage covers the zone itself.
    dc->AddDamage({z.left + x_, z.top + y_, z.right + x_, z.bottom + y_});
}

void KnobClass::DrawClickZones(draw::Canvas* dc) const {
    for (int i = 0; i < kPositionCount; ++i)
        if (positions_[i]) DrawClickZone(i, dc);
}

// Includes the zones of unused positions, which DrawClickZones leaves out.
void KnobClass::DrawAllClickZones(draw::Canvas* dc) const {
    for (int i = 0; i < kPositionCount; ++i) DrawClickZone(i, dc);
}
