// DisplayFuel: the drawing of a frame from the SD record.
#include <cstring>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayFuel.h"
#include "DuRecord.h"
#include "SdFuelFields.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdpage::fuel;

namespace {
// Offset added to the block pointer handed over at initialisation; every field offset used below
// counts from there.
constexpr std::size_t kRecord = DuRecord::kSd;

// Copies the bytes out instead of casting the pointer, so an offset that is not aligned for T
// still reads correctly. T must be trivially copyable, and the caller must pass an offset that
// lies inside the record.
template <class T>
T Field(const unsigned char* record, std::size_t offset) {
    T v;
    std::memcpy(&v, record + offset, sizeof v);
    return v;
}

// A pump's feed-line colour; 0 for no line.
draw::Colour FeedColour(std::int32_t state) {
    // The 0 for "no line" is what DrawFeedLines tests, so a state that is to show a line must get
    // a non-zero colour here. State 1 gives green and states 7, 8 and 10 amber; any other, 0
    // included, leaves the pump's lines undrawn.
    switch (state) {
        case 1: return Green;
        case 7: case 8: case 10: return Amber;
        default: return 0;
    }
}

// The tail-transfer valve stands open while the APU is fed or a tail transfer
// runs, unless it is signalled shut.
bool TailValveOpen(const unsigned char* d) {
    // Code 4 is the idle value of both transfer words; any other code, 0 included, counts as
    // running. The shut signal overrides all three reasons to open: with no APU feed, wings code 2
    // and tail code 4 the valve is open, and the same record with the shut byte set gives shut.
    // DrawValves and DrawTransfers both call this, so the valve symbol and the lines beside it
    // agree.
    return (d[kApuFeed] || Field<std::int32_t>(d, kTailToWings) != 4 || Field<std::int32_t>(d, kTailToTail) != 4) &&
           !d[kTailValveShut];
}
}  // namespace

// Passes the page's display to the shared label routine, which leaves the drawing methods to give
// only place, text, colour and flags.
void DisplayFuel::Text(draw::Point p, const char* text, draw::Colour colour, std::uint16_t flags) {
    sdplace::DrawLabel(display_, p, text, colour, flags);
}

// Paints one frame from back to front. The outline goes first because the transfer drawing later
// blacks out small areas and draws over them. DrawValves must run before DrawFeedLines, which
// colours the crossfeed lines from the position stored there.
void DisplayFuel::Update() {
    // usable_ guards the block and display pointers used below; while it is false nothing is read
    // or drawn.
    if (!usable_) return;
    const unsigned char* d = static_cast<const unsigned char*>(block_) + kRecord;
    title_.DrawTitle("FUEL", true);
    outline_.DrawOutline();
    // pumpWord_ turns the pump's index on the page into the index of its four-byte state word in
    // the record. DrawFeedLines uses the same mapping, so a pump and its line follow the same
    // word.
    for (int i = 0; i < kPumpCount; ++i) pump_[i]->Draw(Field<std::int32_t>(d, kPumps + 4 * pumpWord_[i]));
    DrawValves(d);
    DrawQuantities(d);
    DrawFeedLines(d);
    const bool apuFeed = d[kApuFeed] != 0;
    Text(apuText_, "APU", White, DisplayItemFlag::Font160);
    triangle_[kApuFeed].Draw(apuFeed ? Green : White);
    DrawFuelUsed(d);
    DrawTemperatures(d);
    DrawTransfers(d);
    DrawJettison(d);
}

void DisplayFuel::DrawValves(const unsigned char* d) {
    // Each engine valve follows its own master byte: any non-zero value selects position 0, zero
    // selects position 4.
    valve_[kEngine1Valve]->DrawPositionDefault(d[kMasterOn] ? 0 : 4);
    valve_[kEngine2Valve]->DrawPositionDefault(d[kMasterOn + 1] ? 0 : 4);
    valve_[kTailValve]->DrawPositionDefault(TailValveOpen(d) ? 0 : 1);
    // The old position is passed in so that an unknown code keeps it. The result is stored before
    // the valve is drawn and is read again by DrawFeedLines in the same frame.
    crossfeed_ = CrossfeedPosition(Field<std::int32_t>(d, kCrossfeed), crossfeed_);
    valve_[kCrossfeedValve]->DrawPositionDefault(crossfeed_);
}

void DisplayFuel::DrawQuantities(const unsigned char* d) {
    for (int slot = 0; slot < kTankSlots; ++slot) {
        EcamValueItem item;
        item.x = quantity_[slot].x;
        item.y = quantity_[slot].y;
        item.value = Field<float>(d, ValueAt(kTanks, slot));
        item.status = Field<std::int32_t>(d, StatusAt(kTanks, slot));
        // A mid tank shows itself and its inner tank, valid only while both are.
        const int inner = slot == kLeftMid ? kLeftInner : (slot == kRightMid ? kRightInner : -1);
        // The inner tanks still get their own slot as well, so their fuel appears twice on the
        // page. With 1000 in a mid tank and 2000 in its inner tank, the mid slot shows 3000 and
        // the inner slot 2000.
        if (inner >= 0) {
            item.value += Field<float>(d, ValueAt(kTanks, inner));
            // Status 1 is needed on both tanks; if either has another code the sum is marked with
            // status 2, whatever the mid tank's own code was.
            if (!(item.status == 1 && Field<std::int32_t>(d, StatusAt(kTanks, inner)) == 1)) item.status = 2;
        }
        item.background = Black;
        // The inner tanks' figures use the smaller font, the other slots the larger one.
        item.flags = DisplayItemFlag::Centred |
                     (slot == kLeftInner || slot == kRightInner ? DisplayItemFlag::Font160 : DisplayItemFlag::Font213);
        display_->DrawEcamValue(item);
    }
}

// Works out all pump colours first, because each engine's feed depends on three pumps and the
// crossfeed on all eight. Indices 0 to 2 are the left side, 3 to 5 the right side, 6 and 7 the
// centre pumps.
void DisplayFuel::DrawFeedLines(const unsigned char* d) {
    draw::Colour colour[kPumpCount];
    bool anyPump = false;
    for (int i = 0; i < kPumpCount; ++i) {
        colour[i] = FeedColour(Field<std::int32_t>(d, kPumps + 4 * pumpWord_[i]));
        anyPump = anyPump || colour[i] != 0;
    }
    line_[kCentreLeft].DrawIf(colour[6], colour[6] != 0);
    line_[kCentreRight].DrawIf(colour[7], colour[7] != 0);
    // Each side: pump 2's riser, pump 3's with the manifold's inner part, pump 1's with the outer part.
    auto side = [this, &colour](int first, Line riser1, Line riser2, Line riser3, Line outer, Line inner, Line feed) {
        line_[riser2].DrawIf(colour[first + 1], colour[first + 1] != 0);
        line_[riser3].DrawIf(colour[first + 2], colour[first + 2] != 0);
        line_[inner].DrawIf(colour[first + 2], colour[first + 2] != 0);
        line_[riser1].DrawIf(colour[first], colour[first] != 0);
        line_[outer].DrawIf(colour[first], colour[first] != 0);
        // One pump with a line, green or amber, is enough to feed the side. The engine's feed line
        // is drawn green even when the only such pump is amber.
        const bool fed = colour[first] || colour[first + 1] || colour[first + 2];
        line_[feed].DrawIf(Green, fed);
        return fed;
    };
    const bool fed1 = side(0, kLeftRiser1, kLeftRiser2, kLeftRiser3, kLeftManifoldOuter, kLeftManifoldInner, kEngine1Feed);
    const bool fed2 =
        side(3, kRightRiser1, kRightRiser2, kRightRiser3, kRightManifoldOuter, kRightManifoldInner, kEngine2Feed);
    // Position 1 gives green and positions 2, 3 and 5 amber. Other positions leave the colour at
    // 0, and the crossfeed lines are then not drawn.
    draw::Colour cross = 0;
    if (crossfeed_ == 1) cross = Green;
    if (crossfeed_ == 2 || crossfeed_ == 3 || crossfeed_ == 5) cross = Amber;
    // An open crossfeed shows no flow unless at least one pump has a line; the centre pumps count
    // here too.
    if (!cross || !anyPump) return;
    line_[kCrossfeedLeft].Draw(cross);
    line_[kCrossfeedRight].Draw(cross);
    // The upper feed segment is drawn only for an engine whose own side has no pump line, as it is
    // then fed across. With left pumps alone and position 1, both crossfeed lines and engine 2's
    // segment are green, while engine 1's segment is left out.
    line_[kEngine1FeedAbove].DrawIf(cross, !fed1);
    line_[kEngine2FeedAbove].DrawIf(cross, !fed2);
}

void DisplayFuel::DrawFuelUsed(const unsigned char* d) {
    for (int n = 0; n < 2; ++n)
        value_[kFuelUsed1 + n].Draw(Field<float>(d, ValueAt(kFuelUsed, n)), Field<std::int32_t>(d, StatusAt(kFuelUsed, n)));
    value_[kFuelUsedTotal].Draw(Field<float>(d, kFuelUsedTotal), Field<std::int32_t>(d, sdpage::StateOf(kFuelUsedTotal)));
    const std::uint16_t centred = DisplayItemFlag::Font213 | DisplayItemFlag::Centred;
    // The engine digits turn amber while the engine's running byte is zero. Their places are given
    // at scale 1 and converted by At.
    Text(At(250, 7), "1", d[kEngineRunning] ? White : Amber, centred);
    Text(At(550, 7), "2", d[kEngineRunning + 1] ? White : Amber, centred);
    Text(At(400, 20), "KG", Cyan, centred);
    Text(At(400, 60), "F.USED", White, centred);
    value_[kFuelOnBoard].Draw(Field<float>(d, kFob), Field<std::int32_t>(d, sdpage::StateOf(kFob)));
    Text(At(20, 655), "FOB :", White, DisplayItemFlag::Font213);
    Text(At(220, 655), "KG", Cyan, DisplayItemFlag::Font213);
}

void DisplayFuel::DrawTemperatures(const unsigned char* d) {
    // The fourth reading is not in the record: it is the mean of the first and third, so 10 and 14
    // give 12. If either of them is not a finite number the mean is not one either, and both
    // places show XX.
    const float t[4] = {Field<float>(d, ValueAt(kTemperatures, 0)), Field<float>(d, ValueAt(kTemperatures, 1)),
                        Field<float>(d, ValueAt(kTemperatures, 2)),
                        (Field<float>(d, ValueAt(kTemperatures, 0)) + Field<float>(d, ValueAt(kTemperatures, 2))) / 2.0f};
    for (int i = 0; i < 4; ++i) {
        char text[6];
        if (FormatTemperature(t[i], text))
            Text(temperature_[i], text, Cyan, DisplayItemFlag::Font160);
        else
            Text(temperature_[i], "XX", Amber, DisplayItemFlag::Font160);
    }
}

void DisplayFuel::DrawTransfers(const unsigned char* d) {
    // Outer to inner, pointing inboard.
    for (int n = 0; n < 2; ++n) {
        SystemTriangle& t = triangle_[kOuterToInnerLeft + n];
        // The left triangle points right and the right one left. Code 2 uses outline + 1, so
        // SystemTriangle must keep that form numbered directly after each plain direction.
        const int outline = n == 0 ? SystemTriangle::kRight : SystemTriangle::kLeft;
        switch (Field<std::int32_t>(d, kOuterToInner + 4 * n)) {
            case 1: t.SetDirection(outline); t.Draw(Green); break;
            case 2: t.SetDirection(outline + 1); t.Draw(Green); break;
            case 3: t.SetDirection(outline); t.Draw(Amber); break;
            default: break;
        }
    }
    // The gallery and the tail box are drawn in every frame, before the coloured transfer parts
    // that may cover them.
    line_[kTailGallery].DrawThickIf(White, true, true);
    tailBox_.DrawFrameThick(White, true);
    const bool tailValveOpen = TailValveOpen(d);
    line_[kTailBoxToValve].DrawIf(Green, tailValveOpen);
    line_[kValveToGallery].DrawIf(Green, tailValveOpen);
    auto risers = [this](draw::Colour c) {
        line_[kLeftTransferRiser].Draw(c);
        line_[kRightTransferRiser].Draw(c);
    };
    auto pair = [this](int first, int kind, draw::Colour c) {
        for (int i = 0; i < 2; ++i) {
            triangle_[first + i].SetDirection(kind);
            triangle_[first + i].Draw(c);
        }
    };
    // Blacks out two neighbouring rectangles: 0 and 1 for a transfer to the wings, 2 and 3 for one
    // to the tail. It has to come after the risers and before the triangles, or it would wipe the
    // triangles or leave a riser running behind them.
    auto cover = [this](int first) {
        for (int i = first; i < first + 2; ++i) display_->FillRect(cover_[i], Black);
    };
    // Codes 1 and 3 differ only in colour. Code 2 uses the centre riser alone, and the cover comes
    // before that riser so that it is not blanked.
    switch (Field<std::int32_t>(d, kTailToWings)) {
        case 1: risers(Green); cover(0); pair(kTailUpperLeft, SystemTriangle::kUp, Green); break;
        case 2:
            cover(0);
            line_[kCentreTransferRiser].Draw(Green);
            triangle_[kTailCentre].SetDirection(SystemTriangle::kUpFilled);
            triangle_[kTailCentre].Draw(Green);
            break;
        case 3: risers(Amber); cover(0); pair(kTailUpperLeft, SystemTriangle::kUp, Amber); break;
        default: break;
    }
    // Tested independently of the switch above, so when both words hold an active code this one is
    // painted on top. Codes 1 and 2 differ only in the plain or filled triangle.
    switch (Field<std::int32_t>(d, kTailToTail)) {
        case 1: risers(Green); cover(2); pair(kTailLowerLeft, SystemTriangle::kDown, Green); break;
        case 2: risers(Green); cover(2); pair(kTailLowerLeft, SystemTriangle::kDownFilled, Green); break;
        case 3: risers(Amber); cover(2); pair(kTailLowerLeft, SystemTriangle::kDown, Amber); break;
        default: break;
    }
    const std::int32_t centre = Field<std::int32_t>(d, kCentreToWing);
    if (centre >= 1 && centre <= 3) {
        const draw::Colour c = centre == 3 ? Amber : Green;
        triangle_[kCentreToWingLeft].Draw(c);
        triangle_[kCentreToWingRight].Draw(c);
        line_[kCentreToWing].Draw(Green);
    }
}

void DisplayFuel::DrawJettison(const unsigned char* d) {
    for (int n = 0; n < 2; ++n) {
        // One 16-bit word per side: the low byte switches the indication on and the high byte
        // marks a fault. 0x0001 draws green with white text, 0x0101 draws all amber, and 0x0100
        // draws nothing because its low byte is zero.
        const std::uint16_t word = Field<std::uint16_t>(d, kJettison + 2 * n);
        if (!(word & 0xFF)) continue;
        const bool fault = (word >> 8) != 0;
        const draw::Colour c = fault ? Amber : Green;
        SystemTriangle& t = triangle_[kJettisonLeft + n];
        t.SetDirection(SystemTriangle::kDownFilled);
        t.Draw(c);
        line_[kLeftJettisonLine + n].Draw(c);
        Text(jettisonText_[n], "JETTISON", fault ? Amber : White, DisplayItemFlag::Font160);
    }
}
