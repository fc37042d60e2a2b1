// What flight management asks to be shown beside the route: two reference
// fixes with dashed lines to route points, up to 24 labelled lines, and the
// reception row of the traffic records.
#include <cstring>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "DisplayColours.h"
#include "DisplayMap.h"
#include "DisplayMath.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
// An ident field of a fix or line record, 0-terminated.
void Ident(char (&out)[11], const std::uint8_t* field) {
    // All ten bytes are copied whatever they hold, and the eleventh element takes the terminator,
    // so an ident that fills the whole field still ends properly.
    std::memcpy(out, field, 10);
    out[10] = '\0';
}
}  // namespace

void DisplayMap::DrawFmsExtras() {
    for (int i = 0; i < kFmsFixes; ++i) DrawFmsFix(i);
    for (int j = 0; j < kFmsLines; ++j) DrawFmsLine(j);
}

// Byte 0 of the record tells whether it is in use, byte 1 picks the symbol, the ident starts at
// byte 2, and the position follows as two floats, longitude first. A kind without a case still
// gets its ident and lines.
void DisplayMap::DrawFmsFix(int i) {
    const std::uint8_t* r = GetFmsFix(i);
    if (!r[0]) return;
    const float lon = GetField<float>(r, 12), lat = GetField<float>(r, 16);
    if (!IsValidPosition(lat, lon)) return;
    const draw::Point p = ProjectLatLon(lat, lon);
    if (p.x == 0 && p.y == 0) return;
    switch (r[1]) {
        case 1: case 20: DrawTriangleSymbol(p.x, p.y, Cyan); break;
        case 2: case 8: DrawStar(p.x, p.y, Cyan); break;
        case 3: DrawVorSymbol(p.x, p.y, Cyan); break;
        default: break;
    }
    char ident[11];
    Ident(ident, r + 2);
    base_->DrawTextXY(Sum(p.x, ScaleLength(5)), Sum(p.y, ScaleLength(8)), ident, Black, Cyan, DisplayFont::Small);
    const int count = GetRoutePointCount();
    FmsNdWaypointRecord q;
    for (int k = 0; k < 4; ++k) {
        // Four 16-bit route point ids lie at bytes 20, 22, 24 and 26. Zero marks an empty entry.
        const std::uint16_t id = GetField<std::uint16_t>(r, 20 + 2 * static_cast<std::size_t>(k));
        if (id == 0) continue;
        // The search goes on after a match, so if several route points carry the same id, each one
        // that projects gets its own dashed line.
        for (int n = 0; n < count; ++n) {
            if (!GetRoutePoint(n, q) || q.uniqueId != id || !IsValidPosition(q.latitude, q.longitude)) continue;
            const draw::Point e = ProjectLatLon(q.latitude, q.longitude);
            if (e.x == 0 && e.y == 0) continue;
            base_->DrawDashedLine(draw::Rect{p.x, p.y, e.x, e.y}, 1, Cyan);
        }
    }
}

void DisplayMap::DrawFmsLine(int j) {
    const std::uint8_t* r = GetFmsLine(j);
    if (!r[0]) return;
    const float lon1 = GetField<float>(r, 12), lat1 = GetField<float>(r, 16);
    const float lon2 = GetField<float>(r, 20), lat2 = GetField<float>(r, 24);
    if (!IsValidPosition(lat1, lon1) || !IsValidPosition(lat2, lon2)) return;
    const draw::Point a = ProjectLatLon(lat1, lon1), b = ProjectLatLon(lat2, lon2);
    if ((a.x == 0 && a.y == 0) || (b.x == 0 && b.y == 0)) return;
    base_->DrawDashedLine(draw::Rect{a.x, a.y, b.x, b.y}, 1, Cyan);
    char label[11];
    // There is no kind byte in a line record, so the label starts at byte 1, not at byte 2 as in a
    // fix.
    Ident(label, r + 1);
    DrawDiamondIdent(label, Cyan, a.x, a.y);
}

// Slot 0 starts a new cycle and wipes the marks of the last one. Slots outside 0 to 7 are ignored.
void DisplayMap::CountReceivedSlot() {
    const int slot = GetLastTrafficSlot();
    if (slot == 0) std::memset(receivedSlots_, 0, sizeof receivedSlots_);
    if (slot >= 0 && slot < 8) receivedSlots_[slot] = true;
}

void DisplayMap::DrawReceptionRow() {
    CountReceivedSlot();
    // Set before the option test, so that SkipFrame goes on counting even while the row is hidden.
    slotsCounted_ = true;
    if (!GetTcasOptions()[2]) return;
    for (int k = 0; k < 8; ++k) {
        char text[8];
        FormatText(text, sizeof text, " %d ", k);
        base_->DrawTextXY(centreX_ + 105 + 10 * k, centreY_ + 90, text, Black, receivedSlots_[k] ? Green : Red,
                          DisplayFont::Main);
    }
}
