// The ELEC AC page's paint, in its order: title, generators, APU GEN,
// external power, feed lines, bus plates, transformer-rectifiers, IDGs,
// galley, emergency generator and static inverter, notes.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "DuRecord.h"
#include "ElexAc.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;

namespace {
constexpr std::size_t kPageData = DuRecord::kSdPagePayload;

// Row 0 is voltage and row 1 frequency, matching the units SetUpSourceBox gives the boxes.
SystemBox::Values VoltsAndHertz(const ElecGeneratorCell& c) {
    SystemBox::Values v;
    v.row[0] = {c.voltage.value, BaseDisplay::LetterColour(c.voltage.colour)};
    v.row[1] = {c.frequency.value, BaseDisplay::LetterColour(c.frequency.colour)};
    return v;
}
}  // namespace

void ElexAc::Text(const draw::Point& at, const char* text, draw::Colour colour, std::uint16_t flags) {
    sdplace::DrawLabel(display_, at, text, colour, flags);
}

// source selects the cell in the record and index the box on the page; they are separate because
// the record holds more sources than there are generator boxes. The test index < 2 comes first so
// that APU GEN, with index 2, never reads an IDG cell.
void ElexAc::DrawGenerator(int source, int index) {
    const ElecGeneratorCell& c = data_.generator[source];
    Generator& box = generator_[index];
    if (c.switchedOff)
        box.DrawOff(index < 2 && data_.idg[index].generatorAvailable != 0, index);
    else
        box.Update(Generator::ValuesOf(c));
}

// The powering flag counts only while the source is available; otherwise the triangle is white and
// the box shows its title without values.
void ElexAc::DrawExternal(int i) {
    const std::uint8_t available = i == kExternalA ? data_.extAAvailable : data_.extBAvailable;
    const std::uint8_t powering = i == kExternalA ? data_.extAPowering : data_.extBPowering;
    if (available) {
        extTriangle_[i].Draw(powering ? Green : White);
        extBox_[i].DrawTitled(White, White, VoltsAndHertz(data_.generator[i == kExternalA ? kExtA : kExtB]));
    } else {
        extTriangle_[i].Draw(White);
        extBox_[i].DrawTitle(White);
    }
}

void ElexAc::DrawIdg(int side) {
    const ElecIdgCell& idg = data_.idg[side];
    const IdgPoints& p = idg_[side];
    Text(p.label, "IDG", idg.present ? White : Amber, DisplayItemFlag::Centred | DisplayItemFlag::Font213);
    Text({p.degree.x, displaymath::Sum(p.degree.y, display_->GetFontHeightDifference())}, "&", Cyan,
         DisplayItemFlag::Centred | DisplayItemFlag::Font160);
    // "%d" of the truncated temperature, at most four characters; a value
    // that is no number shows none.
    char text[5] = "";
    // The finite test comes before the conversion to int. 98.7 shows as "98", and 12345 is cut to
    // "1234" by the buffer size.
    if (std::isfinite(idg.temperature.value))
        std::snprintf(text, sizeof text, "%d", displaymath::Trunc(idg.temperature.value));
    DisplayTextItem t;
    t.x = p.temperature.x;
    t.y = p.temperature.y;
    t.text = text;
    t.background = Black;
    t.colour = BaseDisplay::LetterColour(idg.temperature.colour);
    t.flags = DisplayItemFlag::Centred | DisplayItemFlag::Font160;
    display_->DrawTextItemFlashing(t, idg.temperature.flag1 && BaseDisplay::GetFastFlasher());
    // One status at a time, as all three share one point: a disconnect request hides low oil
    // pressure, which hides overtemperature.
    const char* status = idg.disconnectRequested ? "DISC"
                         : idg.lowOilPressure    ? "LO PR"
                         : idg.overTemperature   ? "OVER TEMP"
                                                 : nullptr;
    if (status) Text(p.status, status, Amber, DisplayItemFlag::Centred | DisplayItemFlag::Font213);
}

void ElexAc::DrawGroup(int group) {
    const ElecGeneratorCell& c = data_.generator[group == kEmer ? kEmerGen : kStatInv];
    if (c.loaded) {
        groupBox_[group].DrawTitled(White, BaseDisplay::LetterColourExtended(c.labelColour), VoltsAndHertz(c));
        // Amber wins over the switch state: a source that is not normal is amber even when
        // switched off. A normal one is green when on and white when off.
        groupTriangle_[group].Draw(!c.normal ? Amber : (!c.switchedOff ? Green : White));
    } else {
        groupTriangle_[group].Draw(White);
        Text(groupLabel_[group], group == kEmer ? "EMER GEN" : "STAT INV", White, DisplayItemFlag::Font160);
    }
}

void ElexAc::Update() {
    if (!usable_) return;
    // Copies the whole record first, so the rest of the paint works on one set of values;
    // GetRecord returns this copy until the next paint.
    std::memcpy(&data_, static_cast<const unsigned char*>(block_) + kPageData, sizeof data_);
    title_.DrawTwoTitles("ELEC", "AC");
    DrawGenerator(kGen1, 0);
    DrawGenerator(kGen2, 1);

    const ElecGeneratorCell& apu = data_.generator[kApuGen];
    apuTriangle_.Draw(apu.loaded ? Green : White);
    // The title and triangle are drawn in either case; the values, or the off state, follow only
    // when the contactor flag is set.
    generator_[2].DrawTitle(White);
    if (apu.contactor) DrawGenerator(kApuGen, 2);

    if (!data_.inAir) {
        DrawExternal(kExternalA);
        DrawExternal(kExternalB);
    }
    for (int bit = 0; bit < 20; ++bit)
        if (data_.synopticBits & (1u << bit)) line_[kLineOfBit[bit]].Draw(Green);

    bus_[kAc1].Draw(data_.ac1Powered != 0);
    bus_[kAc2].Draw(data_.ac2Powered != 0);
    bus_[kAcEss].Draw(data_.acEssPowered != 0);

    // A transformer-rectifier without supply is white on the ground and amber in the air.
    const draw::Colour unpowered = data_.inAir ? Amber : White;
    auto tr = [&](int i, bool powered) {
        if (powered)
            tr_[i].DrawColour(Green, White);
        else
            tr_[i].DrawColour(unpowered, unpowered);
    };
    tr(kTr1, data_.ac1Powered != 0);
    tr(kTr2, data_.ac2Powered != 0);
    // TR APU follows AC 2, just as TR 2 does.
    tr(kApuTr, data_.ac2Powered != 0);
    // ESS TR counts as unpowered while the static inverter is on, even with AC ESS powered.
    tr(kEssTr, data_.acEssPowered && !data_.staticInverterOn);

    DrawIdg(0);
    DrawIdg(1);
    const std::uint8_t galley = data_.galleyBits;
    // The lowest set bit wins: 0x06 gives "GALLEY OFF", not the partial shed text.
    const char* galleyText = (galley & 0x01)   ? "COMMERCIAL OFF"
                             : (galley & 0x02) ? "GALLEY OFF"
                             : (galley & 0x04) ? "GALLEY PARTIAL SHED"
                                               : nullptr;
    if (galleyText) Text(galley_, galleyText, White, DisplayItemFlag::Centred | DisplayItemFlag::Font160);
    DrawGroup(kEmer);
    DrawGroup(kInverter);
    // The two notes stand on opposite sides of the AC ESS plate, so both can show at once.
    if (data_.acEssShedShed) Text(shed_, "SHED", Amber, DisplayItemFlag::Font160);
    if (data_.landRecovery) Text(landRecovery_, "LND RCVRY", Green, DisplayItemFlag::Font160);
}
